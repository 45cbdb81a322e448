// A toddler hammering the screen: random taps, the back key and the return button, everywhere, for
// minutes of game time. Nothing may crash, and no script may address what its symbol lacks.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "app/sim.h"
#include "shell/game_shell.h"

#include <sstream>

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

// The same toddler in every level: launched from its menu button with the progress that opens it,
// then random taps anywhere, now and then twice on one spot in one frame.
TEST(Monkey, EveryLevelTakesRandomTapsWithoutCrashOrContentErrors) {
  int levels = 0;
  for (int level = 2; level <= 9; ++level) {
    std::string scene = "Level" + std::to_string(level);
    if (!classRegistry().count(scene)) continue;
    ++levels;
    for (uint32_t seed : {1u, 2u}) {
      SCOPED_TRACE(scene + " seed " + std::to_string(seed));
      SimOptions o;
      o.seed = seed;
      Sim sim(o);
      ASSERT_TRUE(GameShell::storeProgress(sim.options().store, level));
      ASSERT_TRUE(sim.start());
      std::istringstream in("until exists dark2 == false within 400\ntap menu.btns.p" + std::to_string(level) +
                            ".pol\nframes 20\ntap menu.btns.p" + std::to_string(level) + ".pol\nframes 30\n");
      std::ostringstream out, err;
      ASSERT_EQ(sim.run(in, "launch", out, err), 0) << err.str();
      bool ok;
      ASSERT_EQ(sim.query("scene", ok), scene);
      std::mt19937 rng(seed * 7919 + level);
      std::uniform_real_distribution<float> x(0, Engine::kStageW), y(0, Engine::kStageH);
      for (int i = 0; i < 3000 && sim.engine().sceneOf && sim.engine().sceneOf().alive(); ++i) {
        int r = int(rng() % 100);
        if (r < 25) {
          float px = x(rng), py = y(rng);
          sim.engine().press(px, py);
          sim.engine().release(px, py);
          if (r < 3) sim.engine().press(px, py);  // the same spot twice in one frame
        }
        sim.frames(1 + int(rng() % 3));
        ASSERT_TRUE(sim.engine().root().alive());
      }
      EXPECT_TRUE(sim.engine().contentErrors().empty()) << sim.engine().contentErrors().front();
      EXPECT_FALSE(sim.engine().app->exited());
    }
  }
  if (!levels) GTEST_SKIP() << "no level beyond the street in this build";
}
