// The tunnel can be finished whatever the random draws: the pipe's starting poses above all, and the
// bubbles, the bat and the mouse. The solution scenario's pipe taps fit seed 1; here each seed gets the taps
// its own poses need, and the rest of the scenario runs as written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "app/sim.h"
#include "platform/store.h"
#include "shell/game_shell.h"

namespace {

namespace fs = std::filesystem;

// The frame each piece must show, and its number of positions.
const std::map<std::string, std::pair<int, int>> kPipe = {
    {"p2", {3, 4}},  {"p3", {4, 4}},  {"p4", {3, 4}},  {"p5", {4, 4}},  {"p6", {3, 4}},  {"p7", {2, 2}},
    {"p8", {2, 2}},  {"p9", {2, 2}},  {"p10", {2, 2}}, {"p11", {2, 4}}, {"p12", {1, 4}}, {"p13", {2, 2}},
    {"p14", {1, 4}}, {"p15", {2, 2}}, {"p16", {2, 4}}, {"p17", {1, 2}}, {"p18", {2, 2}}};

struct Script {
  std::string before, after;  // around the pipe's taps
};

Script solution() {
  std::ifstream in(std::string(TT_FIXTURE_DIR) + "/../scenarios/tunnel_solution.tts");
  Script s;
  if (!in) return s;
  std::string line;
  int part = 0;
  while (std::getline(in, line)) {
    if (line == "# pipe begin") part = 1;
    else if (line == "# pipe end") part = 2;
    else if (part == 0) s.before += line + "\n";
    else if (part == 2) s.after += line + "\n";
  }
  return s;
}

}  // namespace

TEST(Tunnel, TheSolutionFinishesTheLevelWithEverySeed) {
  const Script script = solution();
  ASSERT_FALSE(script.before.empty()) << "tunnel_solution.tts not found";
  ASSERT_FALSE(script.after.empty()) << "tunnel_solution.tts has no '# pipe end' marker";
  for (uint32_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const fs::path dir = fs::temp_directory_path() / ("tt-tunnel-" + std::to_string(getpid()) + "-" + std::to_string(seed));
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
      auto so = tt::Store::open(dir.string(), tt::GameShell::kStoreName);
      ASSERT_TRUE(so);
      so->set("levelCompleted", 3);
      ASSERT_TRUE(so->flush());
    }
    tt::SimOptions o;
    o.seed = seed;
    o.store = dir.string();
    tt::Sim sim(o);
    ASSERT_TRUE(sim.loaded());
    ASSERT_TRUE(sim.start());
    std::ostringstream out, err;
    std::istringstream before(script.before);
    ASSERT_EQ(sim.run(before, "tunnel_solution.tts", out, err), 0) << err.str();
    int taps = 0;
    for (const auto& [name, tp] : kPipe) {
      const std::string path = "scene.tunnel.pipe." + name;
      bool ok = false;
      const int frame = std::stoi(sim.query("frame " + path, ok));
      ASSERT_TRUE(ok) << path;
      ASSERT_GE(frame, 1);
      ASSERT_LE(frame, tp.second) << path << " starts outside its positions";
      for (int n = (tp.first - frame + tp.second) % tp.second; n > 0; --n, ++taps) {
        std::string why;
        ASSERT_TRUE(sim.command("tap " + path + ".but", why, out)) << why;
      }
    }
    std::istringstream after(script.after);
    EXPECT_EQ(sim.run(after, "tunnel_solution.tts", out, err), 0) << err.str();
    fs::remove_all(dir);
  }
}
