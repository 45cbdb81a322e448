#pragma once
// The nine levels as the menu orders them, their solution scenarios as lines a running game can take, and a
// fresh game at the menu with a level's button open. Shared by the play-through, the explorer and the levels.
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/sim.h"
#include "platform/headless/services.h"
#include "shell/game_shell.h"

namespace tt::test {

struct LevelInfo {
  int n;              // its menu button
  const char* area;   // its asset folder and scenario prefix
  const char* scene;  // its class
};

inline const std::vector<LevelInfo>& levels() {
  static const std::vector<LevelInfo> all = {
      {1, "street", "Level1"}, {2, "garden", "Level2"},  {3, "tunnel", "Level3"},
      {4, "sea", "Level4"},    {5, "island", "Level5"},  {6, "cave", "Level6"},
      {7, "monster", "Level7"}, {8, "bridge", "Level8"}, {9, "boss", "Level9"}};
  return all;
}

inline std::string scenarioText(const std::string& file) {
  std::ifstream in(std::string(TT_FIXTURE_DIR) + "/../scenarios/" + file);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// In this build: its class, its symbol and its solution scenario.
inline bool present(const LevelInfo& l) {
  return classRegistry().count(l.scene) && !scenarioText(std::string(l.area) + "_solution.tts").empty();
}

// The simulator's options with its draws from `seed`, the rest as a first start has them.
inline SimOptions seeded(uint32_t seed) {
  SimOptions o;
  o.seed = seed;
  return o;
}

// A fresh game on `seed`, started at the menu, with the buttons up to level `open` open as a player who has
// finished the level before has them; nothing is stored for 0 (a first start). Null, and `why`, when it
// does not load, store or start.
inline std::unique_ptr<Sim> startGame(uint32_t seed, int open = 0, std::string* why = nullptr) {
  auto sim = std::make_unique<Sim>(seeded(seed));
  const char* fault = !sim->loaded() ? "the game did not load"
                      : open > 0 && !GameShell::storeProgress(sim->options().store, open) ? "the progress was not stored"
                      : !sim->start() ? "the game did not start"
                                      : nullptr;
  if (!fault) return sim;
  if (why) *why = fault;
  return nullptr;
}

// Runs script text; "" when every line passed, else the simulator's report of the line that failed.
inline std::string runScript(Sim& sim, const std::string& text, const std::string& name) {
  std::istringstream in(text);
  std::ostringstream out, err;
  if (sim.run(in, name, out, err) == 0) return "";
  return err.str().empty() ? name + ": failed" : err.str();
}

// A level's solution scenario on a fresh game on `seed` with its button open (see startGame): "" when every
// line passed, else why not.
inline std::string solutionWithSeed(const std::string& area, int open, uint32_t seed) {
  const std::string file = area + "_solution.tts";
  const std::string text = scenarioText(file);
  if (text.empty()) return file + " not found";
  std::string why;
  auto sim = startGame(seed, open, &why);
  return sim ? runScript(*sim, text, file) : why;
}

// One script line as the simulator reads it.
struct Line {
  std::string text;
  int no;  // in the scenario file
};

inline std::vector<Line> lines(const std::string& text) {
  std::vector<Line> out;
  std::istringstream in(text);
  std::string s;
  for (int no = 1; std::getline(in, s); ++no) out.push_back({s, no});
  return out;
}

// Runs one line; empty when it passed, else the line and why.
inline std::string step(Sim& sim, const std::string& where, const Line& l) {
  std::string why;
  std::ostringstream out;
  if (sim.command(l.text, why, out)) return "";
  return where + ":" + std::to_string(l.no) + ": " + l.text + "\n  " + why;
}

// The tunnel's pipe taps fit the poses of a first start with seed 1. Elsewhere in a run the pieces start
// where the draws put them, so between "# pipe begin" and "# pipe end" each piece is turned until it shows
// the frame that the expects after the block ask of it.
inline std::string turnPipe(Sim& sim, const std::vector<Line>& after) {
  for (auto& l : after) {
    const std::string pre = "expect frame ";
    if (l.text.rfind(pre, 0) != 0) break;
    auto eq = l.text.find(" == ");
    if (eq == std::string::npos) break;
    std::string path = l.text.substr(pre.size(), eq - pre.size());
    std::string want = l.text.substr(eq + 4);
    for (int taps = 0; taps < 4; ++taps) {
      bool ok = false;
      std::string now = sim.query("frame " + path, ok);
      if (!ok) return "pipe: " + now;
      if (now == want) break;
      std::string why;
      if (!sim.tap(path + ".but", why)) return "pipe: " + why;
    }
  }
  return "";
}

// Runs a level's solution from line `from` (1-based) on a running game; empty when every line passed. With
// `untilEnding` it stops once the ending is on (the boss's own scenario goes on into it).
inline std::string runSolution(Sim& sim, const LevelInfo& l, int from = 1, bool untilEnding = false) {
  const std::string file = std::string(l.area) + "_solution.tts";
  auto ls = lines(scenarioText(file));
  bool inPipe = false;
  for (size_t i = 0; i < ls.size(); ++i) {
    if (ls[i].no < from) continue;
    if (ls[i].text == "# pipe begin") {
      inPipe = true;
      continue;
    }
    if (ls[i].text == "# pipe end") {
      inPipe = false;
      std::string e = turnPipe(sim, std::vector<Line>(ls.begin() + i + 1, ls.end()));
      if (!e.empty()) return file + ":" + std::to_string(ls[i].no) + ": " + e;
      continue;
    }
    if (inPipe) continue;
    std::string e = step(sim, file, ls[i]);
    if (!e.empty()) return e;
    bool ok;
    if (untilEnding && sim.query("scene", ok) == "Ending") return "";
  }
  return untilEnding ? file + ": the ending never came" : "";
}

// The line after a level's launch: its first "expect scene == LevelN".
inline int afterLaunch(const LevelInfo& l) {
  for (auto& x : lines(scenarioText(std::string(l.area) + "_solution.tts")))
    if (x.text == std::string("expect scene == ") + l.scene) return x.no + 1;
  return 0;
}

// The solutions count sounds from a first start; a run counts them afresh for every level.
inline void forgetSounds(Sim& sim) {
  if (auto* hs = dynamic_cast<HeadlessSound*>(sim.engine().sound.get())) {
    hs->started.clear();
    hs->stopAllCount = 0;
  }
}

}  // namespace tt::test
