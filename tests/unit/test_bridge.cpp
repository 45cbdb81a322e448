// The bridge: the lock puzzle's rules as tables, and the solution with many seeds (the rings' start angles,
// the arm's waits and shirt colours, the eye all come from the draws).
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "levels.h"
#include "levels/bridge/bridge.h"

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
  // 1..12, and seeds where the arm's cycle ends while the baby walks back from the tub (73, 101) or
  // where it lifts the wrapped baby before the script looks for it (57, 140).
  std::vector<uint32_t> seeds;
  for (uint32_t seed = 1; seed <= 12; ++seed) seeds.push_back(seed);
  for (uint32_t seed : {57u, 73u, 101u, 140u}) seeds.push_back(seed);
  for (uint32_t seed : seeds) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    EXPECT_EQ(tt::test::solutionWithSeed("bridge", 8, seed), "");
  }
}

// A toddler hammering the bridge: random taps everywhere but the return button, for minutes of game time.
// Nothing may crash and no script may address what its symbol lacks; the lock is never left held at rest.
// (The taps lay the towel, cross the bridge and end up hammering the locks board.)
TEST(Bridge, RandomTapsRaiseNoContentErrors) {
  for (uint32_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::string why;
    auto game = tt::test::startGame(seed, 8, &why);
    ASSERT_TRUE(game) << why;
    tt::Sim& sim = *game;
    ASSERT_EQ(tt::test::runScript(sim,
                                  "until exists dark2 == false within 400\ntap menu.btns.p8.pol\ntap menu.btns.p8.pol\n"
                                  "expect scene == Level8\n",
                                  "launch"),
              "");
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

// A towel laid in the tub while the arm idles: the arm's next cycle still takes a shirt, and only the one
// after it the towel. Whether the laying falls in the idle loop depends on the take timer's draw, so this
// goes over seeds and insists that some of them did meet the arm idling.
TEST(Bridge, ATowelLaidWhileTheArmIdlesWaitsOneMoreCycle) {
  int idle = 0;
  for (uint32_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::string why;
    auto game = tt::test::startGame(seed, 8, &why);
    ASSERT_TRUE(game) << why;
    tt::Sim& sim = *game;
    auto run = [&](const std::string& lines) { return tt::test::runScript(sim, lines, "towel"); };
    auto q = [&](const std::string& query) {
      bool ok = false;
      std::string v = sim.query(query, ok);
      EXPECT_TRUE(ok) << query;
      return v;
    };
    // the towel in hand, then laid just as the arm comes back to its idle loop
    ASSERT_EQ(run("until exists dark2 == false within 400\ntap menu.btns.p8.pol\ntap menu.btns.p8.pol\n"
                  "expect scene == Level8\ntap scene.baby.magevetbut\nuntil field root acting == false within 300\n"
                  "until label scene.zeroa == take within 400\nuntil frame scene.zeroa == 1 within 300\n"
                  "tap scene.baby.btn6\nuntil field scene babyputsmartutinkvisa == true within 150\n"),
              "");
    if (std::stoi(q("frame scene.zeroa")) > 43) continue;  // the arm was quicker: the scenario's case
    ++idle;
    ASSERT_EQ(run("until label scene.zeroa == take within 300\nframes 6\n"), "");
    EXPECT_EQ(q("frame scene.zeroa.beged"), "1");  // a shirt
    EXPECT_EQ(q("field scene smartutinkvisa"), "false");
    ASSERT_EQ(run("until field scene smartutinkvisa == true within 300\nuntil label scene.zeroa == take within 300\n"
                  "frames 6\n"),
              "");
    EXPECT_EQ(q("frame scene.zeroa.beged"), "2");  // the towel
  }
  EXPECT_GT(idle, 0);
}
