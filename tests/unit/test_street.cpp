// The street can be finished whatever the random draws: the painter's idles, the cat, the pigeon.
#include <gtest/gtest.h>

#include "levels.h"

TEST(Street, TheSolutionFinishesTheLevelWithEverySeed) {
  for (uint32_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    EXPECT_EQ(tt::test::solutionWithSeed("street", 0, seed), "");
  }
}

namespace {
// Through the menu and the intro's skip into the street, the lock free; "" when it got there.
std::string enterStreet(tt::Sim& sim) {
  return tt::test::runScript(sim,
                             "until exists dark2 == false within 400\ntap menu.btns.p1.pol\nframes 30\n"
                             "tap menu.btns.p1.pol\nframes 10\ntap skip\nframes 1\n"
                             "until field root acting == false within 120\n",
                             "enter");
}
}  // namespace

// A child sends the bee whenever it rests, whatever the painter is doing: while the bee distracts him
// and the can is not won, he can always be tapped (also when the bee finds him stepping back).
TEST(Street, ThePainterCanBeTappedWheneverTheBeeDistractsHim) {
  int distractedFromStepBack = 0;
  for (uint32_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    auto game = tt::test::startGame(seed);
    ASSERT_TRUE(game);
    tt::Sim& sim = *game;
    ASSERT_EQ(enterStreet(sim), "");
    tt::Clip& painter = sim.resolve("scene.paintman");
    tt::Clip& bee = sim.resolve("scene.bee_mc");
    int wait = 0, lastFrame = 0;
    for (int f = 0; f < 24 * 90; ++f) {
      if (bee.currentFrame() <= 30 && ++wait > int(seed * 7 % 40)) {  // odd moments, one per seed
        std::string why;
        ASSERT_TRUE(sim.tap("scene.bee_mc", why)) << why;
        wait = 0;
      } else sim.frames(1);
      int pf = painter.currentFrame();
      if (pf >= 179 && pf <= 295) {
        EXPECT_TRUE(painter.child("but").visible()) << "painter frame " << pf << " at " << sim.engine().now() << " ms";
        if (pf == 179 && lastFrame >= 145 && lastFrame <= 178) ++distractedFromStepBack;
      }
      lastFrame = pf;
    }
  }
  EXPECT_GT(distractedFromStepBack, 0) << "no seed had the bee find the painter stepping back";
}
