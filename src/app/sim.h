#pragma once
// The simulator: the same game, headless, driven by a script on virtual time.
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/engine.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace tt {

struct SimOptions {
  std::vector<std::string> assets;  // asset folders; the game's own when empty
  std::string root = "GameShell";
  std::string store;                // store folder; a fresh temporary one when empty
  uint32_t seed = 1;
  std::string lang = "en-US";
  Platform os = Platform::Other;
  bool fakeAds = false;
  int shotW = 840, shotH = 530;
  std::string outDir;               // where a script's relative shot names go; else beside the script
};

class Sim {
public:
  explicit Sim(SimOptions o);
  ~Sim();
  bool loaded() const { return loaded_; }
  // what stops the start: the load's faults and the scripted symbols' unmet needs
  const std::vector<std::string>& loadErrors() const { return startFaults_; }
  std::vector<std::string> check() const;  // asset faults and script/symbol mismatches
  bool start();                              // puts the root on the display

  // Runs a script; returns 0 when every line passed, 1 on the first failure (printed to `err`).
  int run(std::istream& in, const std::string& name, std::ostream& out, std::ostream& err);
  // One command line; false with `why` on failure.
  bool command(const std::string& line, std::string& why, std::ostream& out);
  std::string query(const std::string& q, bool& ok);
  bool eval(const std::string& expr, std::string& actual, bool& ok);
  Clip& resolve(const std::string& path);                     // the absent clip when there is none
  Clip& resolve(const std::string& path, std::string& why);   // ... and why: the first missing name
  bool tap(const std::string& path, std::string& why);
  void frames(int n);
  bool shot(const std::string& file);
  // The frame drawn, then `over` drawn on the picture before it is written.
  bool shot(const std::string& file, const std::function<void(SDL_Surface*)>& over);
  // Called before every `tap` line of a script runs, with "script:line".
  std::function<void(const std::string& where)> beforeTap;
  void dump(std::ostream& out);

  Engine& engine() { return *engine_; }
  Library& library() { return lib_; }
  const SimOptions& options() const { return o_; }

private:
  SimOptions o_;
  Library lib_;
  std::unique_ptr<Engine> engine_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdlr_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  bool loaded_ = false;
  std::vector<std::string> startFaults_;
  std::string tmpStore_;
  std::string scriptDir_;
};

}  // namespace tt
