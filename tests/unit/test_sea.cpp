// The sea can be finished whatever the random draws: the resting baby's variants, the fish, the turtle.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/sim.h"
#include "platform/store.h"
#include "shell/game_shell.h"

TEST(Sea, TheSolutionFinishesTheLevelWithEverySeed) {
  std::ifstream in(std::string(TT_FIXTURE_DIR) + "/../scenarios/sea_solution.tts");
  ASSERT_TRUE(in) << "sea_solution.tts not found";
  std::stringstream script;
  script << in.rdbuf();
  for (uint32_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    tt::SimOptions o;
    o.seed = seed;
    tt::Sim sim(o);
    ASSERT_TRUE(sim.loaded());
    // the sea's button is open, as for a player who has finished the tunnel
    auto store = tt::Store::open(sim.options().store, tt::GameShell::kStoreName);
    ASSERT_TRUE(store);
    store->set("levelCompleted", 4);
    ASSERT_TRUE(store->flush());
    ASSERT_TRUE(sim.start());
    std::istringstream lines(script.str());
    std::ostringstream out, err;
    EXPECT_EQ(sim.run(lines, "sea_solution.tts", out, err), 0) << err.str();
  }
}
