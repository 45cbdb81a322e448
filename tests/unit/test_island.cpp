// The island through the real menu: the solution with many seeds (the monkey's, the parrot's, the crab's and
// the turtle's draws), and the chain of causes as a table of (state, tap) -> next state.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/sim.h"
#include "shell/game_shell.h"

namespace {

// A simulator whose store opens the island's button.
struct Island {
  explicit Island(uint32_t seed) {
    dir = std::filesystem::temp_directory_path() / ("island_test_" + std::to_string(::getpid()) + "_" + std::to_string(seed));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    ok = tt::GameShell::storeProgress(dir.string(), 5);
    tt::SimOptions o;
    o.seed = seed;
    o.store = dir.string();
    sim = std::make_unique<tt::Sim>(o);
    ok = ok && sim->loaded() && sim->start();
  }
  ~Island() {
    sim.reset();
    std::filesystem::remove_all(dir);
  }
  int run(const std::string& script, const std::string& name, std::string* why = nullptr) {
    std::istringstream in(script);
    std::ostringstream out, err;
    int rc = sim->run(in, name, out, err);
    if (why) *why = err.str();
    return rc;
  }
  std::filesystem::path dir;
  std::unique_ptr<tt::Sim> sim;
  bool ok = false;
};

std::string readScenario(const std::string& name) {
  std::ifstream in(std::string(TT_FIXTURE_DIR) + "/../scenarios/" + name);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

TEST(Island, TheSolutionFinishesTheLevelWithEverySeed) {
  const std::string script = readScenario("island_solution.tts");
  ASSERT_FALSE(script.empty()) << "island_solution.tts not found";
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Island island(seed);
    ASSERT_TRUE(island.ok);
    std::string why;
    EXPECT_EQ(island.run(script, "island_solution.tts", &why), 0) << why;
  }
}
