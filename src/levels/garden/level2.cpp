// Level 2, the garden: the level clip with its flag board, the close-up of the pit and the level's finisher.
#include "levels/garden/garden.h"

namespace garden {

// The flag board: every named field of the garden's clips. The lock `acting` is the level's own.
const tt::Board kBoard{"Level2", {
  {"mazInHand", "", tt::kBool, false},               // the baby holds the shears
  {"crateInPlace", "", tt::kBool, false},            // the crate stands by the tractor
  {"acting", "", tt::kBool, false},                  // the lock
  {"pimpinhand", "", tt::kBool, false},              // the closing may run
  {"chainStatus", "", tt::kNumber, int(kChainUp)},   // the crane's chain: up, down, hooked, cover lifted
  {"clickOn", "pit", tt::kText, {}},                 // what the baby goes to the pit for: "cover" or "hook"
  {"closing", "man", tt::kBool, {}},                 // the water has been turned off
  {"where", "panel.ankol", tt::kText, "up"},         // the crane's chain: "up" or "down"
  {"positio", "panel.y1", tt::kNumber, 2},           // each lever's position, 1 to 3
  {"positio", "panel.y2", tt::kNumber, 2},
  {"positio", "panel.y3", tt::kNumber, 2},
  {"work", "panel._but", tt::kNumber, {}},           // what the go button makes the crane do
  {"runningForTheFirstTime", "baby", tt::kBool, {}}, // the entrance has played
}};
const tt::RegisterBoard kRegisterBoard(kBoard);

class Level2 : public Clip, public tt::KeepsOwnLock {
public:
  Level2() {
    // 1: the flag board and the level's own lock; plays on into the garden
    cue(1, [this] {
      tt::startFlags(kBoard, *this);
    });
    cue(2, [this] { stop(); });  // the garden
    cue(3, [this] { stop(); });  // the garden with the crane panel in front
    cue(4, [this] { stop(); });  // the close-up of the pit
  }
};
TT_CLIP(Level2, "Level2", {}, {"baby", "toolbox", "bush", "pit", "tap", "tractor", "man", "panel", "closeup"}, 4);

// The frog at the bottom of the dry pit: it wants water. Without the hose it only wishes, and the level
// goes back to the garden; with it, the close-up plays on to the end of the level.
class Frog : public Clip {
public:
  Frog() {
    cue(1, [this] { gotoAndPlay(2); });
    cue(2, [this] {
      tt::mouth(*this, 5);
      if (!hoseInHand()) child("s").play();
    });
    cue(57, [this] { tt::mouth(*this, 4); });
    cue(77, [this] {
      if (hoseInHand()) return;
      level().gotoAndStop(2);
      stop();
    });
    cue(78, [this] { parent().play(); });  // the close-up holder
    cue(97, [this] { stop(); });
  }

private:
  Clip& level() const { return ancestor(2); }
  bool hoseInHand() const { return level().get("pimpinhand").truthy(); }
};
TT_CLIP(Frog, "garden_frog", {}, {"hand", "head", "head.mouth", "s"}, 97);
TT_CLIP(StillClip, "garden_frog_mouth", {}, {}, 1);
TT_CLIP(StillClip, "garden_frog_s", {}, {}, 1);

// The close-up holder waits until the frog plays it; its finisher sits on its later frames, so it can
// only start once the frog has the water.
class Closeup : public Clip {
public:
  Closeup() {
    cue(1, [this] { stop(); });
    cue(100, [this] { stop(); });
  }
};
TT_CLIP(Closeup, "garden_closeup", {}, {"frog", "finisher"}, 100);

TT_FINISHER(E, "garden_finisher");

}  // namespace garden
