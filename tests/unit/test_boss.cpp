// The Boss room can be finished whatever the random draws: the cook's spice and tasting, the fish, the cat.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/sim.h"
#include "platform/store.h"
#include "shell/game_shell.h"

TEST(Boss, TheSolutionReachesTheEndingWithEverySeed) {
  std::ifstream in(std::string(TT_FIXTURE_DIR) + "/../scenarios/boss_solution.tts");
  ASSERT_TRUE(in) << "boss_solution.tts not found";
  std::stringstream script;
  script << in.rdbuf();
  for (uint32_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    tt::SimOptions o;
    o.seed = seed;
    tt::Sim sim(o);
    ASSERT_TRUE(sim.loaded());
    // the Boss button is open: the store says so before the game starts
    auto store = tt::Store::open(sim.options().store, tt::GameShell::kStoreName);
    ASSERT_TRUE(store);
    store->set("levelCompleted", 9);
    ASSERT_TRUE(store->flush());
    ASSERT_TRUE(sim.start());
    std::istringstream lines(script.str());
    std::ostringstream out, err;
    EXPECT_EQ(sim.run(lines, "boss_solution.tts", out, err), 0) << err.str();
  }
}
