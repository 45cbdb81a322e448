// The street can be finished whatever the random draws: the painter's idles, the cat, the pigeon.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/sim.h"

TEST(Street, TheSolutionFinishesTheLevelWithEverySeed) {
  std::ifstream in(std::string(TT_FIXTURE_DIR) + "/../scenarios/street_solution.tts");
  ASSERT_TRUE(in) << "street_solution.tts not found";
  std::stringstream script;
  script << in.rdbuf();
  for (uint32_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    tt::SimOptions o;
    o.seed = seed;
    tt::Sim sim(o);
    ASSERT_TRUE(sim.loaded());
    ASSERT_TRUE(sim.start());
    std::istringstream lines(script.str());
    std::ostringstream out, err;
    EXPECT_EQ(sim.run(lines, "street_solution.tts", out, err), 0) << err.str();
  }
}
