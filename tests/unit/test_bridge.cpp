// The bridge: the lock puzzle's rules as tables, and the solution with many seeds (the rings' start angles,
// the arm's waits and shirt colours, the eye all come from the draws).
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "app/sim.h"
#include "levels/bridge/bridge.h"
#include "platform/store.h"
#include "shell/game_shell.h"

using bridge::RingTap;

TEST(BridgeLocks, RingTapByAngle) {
  struct Row { bool turning; double angle; RingTap want; };
  const Row rows[] = {
      {true, 0, RingTap::Set},        {true, 9.99, RingTap::Set},    {true, -9.99, RingTap::Set},
      {true, 10, RingTap::Miss},      {true, -10, RingTap::Miss},    // the window is open at both ends
      {true, 10.01, RingTap::Miss},   {true, 45, RingTap::Miss},     {true, 180, RingTap::Miss},
      {true, -179.5, RingTap::Miss},  {false, 0, RingTap::Nothing},  // set, or paused after a miss
      {false, 90, RingTap::Nothing},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("angle " + std::to_string(r.angle) + (r.turning ? " turning" : " still"));
    EXPECT_EQ(bridge::ringTap(r.turning, r.angle, 10), r.want);
  }
}

TEST(BridgeLocks, PieceFallByRings) {
  struct Row { bool c1Set, c2Set, c3Still; double c1Angle; const char* want; };
  const Row rows[] = {
      {true, true, true, 0, "fall3"},      // all three set (or c3 paused after a miss)
      {true, true, false, 0, "fall2"},     {true, false, true, 0, "fall1"},   // c3 counts only after c2
      {true, false, false, 0, "fall1"},    {false, true, true, 50, "fall0"},  // nothing counts before c1
      {false, false, false, 11.9, "quickFall"}, {false, false, false, -11.9, "quickFall"},
      {false, true, true, 12, "fall0"},    {false, false, false, -12, "fall0"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string("want ") + r.want + " at " + std::to_string(r.c1Angle));
    EXPECT_EQ(bridge::fallFor(r.c1Set, r.c2Set, r.c3Still, r.c1Angle), r.want);
  }
}

TEST(Bridge, TheSolutionFinishesTheLevelWithEverySeed) {
  std::ifstream in(std::string(TT_FIXTURE_DIR) + "/../scenarios/bridge_solution.tts");
  ASSERT_TRUE(in) << "bridge_solution.tts not found";
  std::stringstream script;
  script << in.rdbuf();
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    tt::SimOptions o;
    o.seed = seed;
    tt::Sim sim(o);
    ASSERT_TRUE(sim.loaded());
    {
      auto store = tt::Store::open(sim.options().store, tt::GameShell::kStoreName);
      ASSERT_TRUE(store);
      store->set("levelCompleted", 8);
      ASSERT_TRUE(store->flush());
    }
    ASSERT_TRUE(sim.start());
    std::istringstream lines(script.str());
    std::ostringstream out, err;
    EXPECT_EQ(sim.run(lines, "bridge_solution.tts", out, err), 0) << err.str();
  }
}

// A toddler hammering the bridge: random taps everywhere but the return button, for minutes of game time.
// Nothing may crash and no script may address what its symbol lacks; the lock is never left held at rest.
// (The taps lay the towel, cross the bridge and end up hammering the locks board.)
TEST(Bridge, RandomTapsRaiseNoContentErrors) {
  for (uint32_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    tt::SimOptions o;
    o.seed = seed;
    tt::Sim sim(o);
    ASSERT_TRUE(sim.loaded());
    {
      auto store = tt::Store::open(sim.options().store, tt::GameShell::kStoreName);
      ASSERT_TRUE(store);
      store->set("levelCompleted", 8);
      ASSERT_TRUE(store->flush());
    }
    ASSERT_TRUE(sim.start());
    std::istringstream launch(
        "until exists dark2 == false within 400\ntap menu.btns.p8.pol\ntap menu.btns.p8.pol\nexpect scene == Level8\n");
    std::ostringstream out, err;
    ASSERT_EQ(sim.run(launch, "launch", out, err), 0) << err.str();
    std::mt19937 rng(seed * 104729);
    std::uniform_real_distribution<float> x(0, tt::Engine::kStageW), y(0, tt::Engine::kStageH);
    int restsWithLock = 0;
    for (int i = 0; i < 8000; ++i) {
      float px = x(rng), py = y(rng);
      if (px > 90 || py > 90) sim.engine().press(px, py);  // not the return button
      sim.frames(1 + int(rng() % 6));
      tt::Clip& scene = sim.engine().sceneOf ? sim.engine().sceneOf() : tt::Clip::absent();
      if (!scene.alive()) break;  // finished by chance: fine
      tt::Clip& baby = scene.child("baby");
      if (baby.currentFrame() == 1 && !baby.isPlaying() && tt::lockHeld(sim.engine().root())) ++restsWithLock;
    }
    EXPECT_EQ(restsWithLock, 0);
    EXPECT_TRUE(sim.engine().contentErrors().empty()) << sim.engine().contentErrors().front();
  }
}
