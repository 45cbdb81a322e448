// A toddler hammering the screen: random taps, the back key and the return button, everywhere, for
// minutes of game time. Nothing may crash, and no script may address what its symbol lacks.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "app/sim.h"

using namespace tt;

TEST(Monkey, RandomTapsNeverCrashOrRaiseContentErrors) {
  for (uint32_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    SimOptions o;
    o.seed = seed;
    Sim sim(o);
    ASSERT_TRUE(sim.start());
    std::mt19937 rng(seed * 7919);
    std::uniform_real_distribution<float> x(0, Engine::kStageW), y(0, Engine::kStageH);
    std::set<std::string> scenes;
    for (int i = 0; i < 6000; ++i) {
      int r = int(rng() % 100);
      bool prompt = !sim.engine().alerts().empty();
      if (prompt && r < 20) sim.engine().pressAlertButton(1);  // "go on"; a tap could find "exit"
      else if (!prompt && r < 30) sim.engine().press(x(rng), y(rng));
      else if (r == 30 && sim.engine().alerts().size() < 3) sim.engine().backKey();
      sim.frames(1 + int(rng() % 4));
      Clip& scene = sim.engine().sceneOf ? sim.engine().sceneOf() : Clip::absent();
      if (scene.alive()) scenes.insert(scene.symbolName());
      ASSERT_TRUE(sim.engine().root().alive());
    }
    EXPECT_FALSE(sim.engine().app->exited());
    EXPECT_TRUE(sim.engine().contentErrors().empty()) << sim.engine().contentErrors().front();
    EXPECT_TRUE(scenes.count("Intro") && scenes.count("Level1")) << "the taps reached the story and the street";
  }
}
