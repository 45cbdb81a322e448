#pragma once
// The tap-target audit: at a moment of play, every hit button a child could tap then, how much of it a
// finger reaches through the real hit testing (with everything drawn over it), and how much of its
// picture is on the stage.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine.h"

struct SDL_Surface;

namespace tt {

struct TargetRow {
  std::string state;    // where in which script: "street_solution:18"
  std::string button;   // its path: "scene.tree.right_shuzhi_mc"
  int square = 0;       // side of the largest square a tap reaches, stage units
  int shapeSquare = 0;  // the same for its own shape with nothing over it
  double reachedShare = 1;  // of its own shape (on the stage), the part a tap reaches
  double onStage = 1;   // of its picture, the part on the stage
  bool shortSquare() const;
  bool shortStage() const;
  bool isShort() const { return shortSquare() || shortStage(); }
};

struct AuditRules {
  static constexpr int kSquare = 60;         // a toddler's finger, stage units
  static constexpr double kOnStage = 0.90;   // of a target's picture
  static constexpr int kStep = 2;            // the grid the stage is read on, stage units
};

// What a tap at (x, y) does, for a button while the scene's lock is held: true when it changes anything
// (the tap is taken), false when it is dropped. The audit asks only while the lock is held.
using TapProbe = std::function<bool(const Clip& button, float x, float y)>;

class TargetAudit {
public:
  explicit TargetAudit(Engine& e) : e_(e) {}
  // The live buttons now, one row each. `locked`: the scene's lock is held, so a button is live only
  // where `probe` says its tap is taken.
  std::vector<TargetRow> audit(const std::string& state, bool locked, const TapProbe& probe);
  // The last audit drawn over a picture of the stage (one pixel a stage unit): each button's reachable
  // area tinted, its largest square outlined, the parts of its shape that something covers in red.
  void drawOver(SDL_Surface* s) const;
  size_t lastLive() const { return last_.size(); }

private:
  struct Live {
    const Clip* c;
    std::vector<char> own, reach;  // cells of the box below
    int x0, y0, w, h;              // cell box on the stage grid
    int sqx, sqy, sq;              // the largest reachable square (cells)
  };
  Engine& e_;
  std::vector<Live> last_;
};

// Exact hash of everything a tap could change: every clip's frame, play state, visibility, transform
// and fields, the root's included; the same game state always gives the same value.
size_t stateHash(const Engine& e);

}  // namespace tt

namespace tt {

// Runs every scenario of one level (tests/scenarios/<area>_*.tts), auditing before each tap, and prints
// the table; 1 when a target is short or a scenario fails.
struct AuditRun {
  std::string area;             // "street" ... "boss"
  std::string scenarios;        // the folder of the scripts
  std::string pictures;         // where <area>-taps.png goes (empty: none)
  std::vector<std::string> at;  // draw these moments ("street_solution:18") instead of the busiest one
  bool all = false;             // print every row, not only the short ones and each button's worst
  std::function<bool(const std::string& store, int progress)> storeProgress;
};
int runAudit(const AuditRun& run, std::ostream& out, std::ostream& err);

}  // namespace tt
