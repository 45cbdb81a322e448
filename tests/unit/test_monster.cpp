// The monster level: the solution with every seed, the mushroom tune as a table of tap sequences, and the
// fly, the worm and the flower meeting at every point of the fly's trip.
#include <gtest/gtest.h>

#include <random>

#include "levels.h"

namespace {

// A game at the menu with the monster's button open, the level launched through it.
struct Game {
  tt::Sim sim;
  explicit Game(uint32_t seed) : sim(tt::test::seeded(seed)) {
    EXPECT_TRUE(tt::GameShell::storeProgress(sim.options().store, 7));
    EXPECT_TRUE(sim.start());
    run("until exists dark2 == false within 400\n"
        "tap menu.btns.p7.pol\nframes 2\ntap menu.btns.p7.pol\nframes 2\nexpect scene == Level7\n");
  }
  // Back to the menu and into the level again: a fresh level, with every flag set afresh.
  void relaunch() {
    run("tap btn_R\nframes 2\ntap menu.btns.p7.pol\nframes 2\ntap menu.btns.p7.pol\nframes 2\n"
        "expect scene == Level7\nexpect frame scene.mushrooms == 1\n");
  }
  // Runs script lines; every line must pass.
  void run(const std::string& lines) { ASSERT_EQ(tt::test::runScript(sim, lines, "monster"), ""); }
  std::string q(const std::string& query) {
    bool ok = false;
    std::string v = sim.query(query, ok);
    EXPECT_TRUE(ok) << query;
    return v;
  }
  int frame(const std::string& path) { return std::stoi(q("frame " + path)); }
  void tapNotes(const std::string& notes) {
    for (char k : notes) run(std::string("tap scene.mushrooms.btn") + k + "\n");
  }
};

TEST(Monster, TheSolutionFinishesTheLevelWithEverySeed) {
  for (uint32_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    EXPECT_EQ(tt::test::solutionWithSeed("monster", 7, seed), "");
  }
}

// Taps on mushrooms 1..5, and what the patch does: the frame it waits on, whether the worm peeks
// (after the tune's first right note) and whether the tune brings the worm out.
struct TuneCase {
  const char* taps;
  int frame;
  bool peeks;
  bool out;
};

TEST(Monster, TheMushroomTuneSendsTheWormOutOnlyWhenPlayedInOrder) {
  const TuneCase cases[] = {
      {"211123", 7, true, true},          // the tune
      {"21112", 6, true, false},          // one note short
      {"3211123", 7, true, true},         // a wrong note first, then the tune
      {"54211123", 7, true, true},
      {"2111211123", 1, true, false},     // the fifth note wrong: it starts over, and 1 is not its first note
      {"221112", 2, true, false},         // a repeated first note starts over; it counts again only after
      {"2212111231", 7, true, true},      // ... so the tune may follow it
      {"211124", 1, true, false},         // the last note wrong
      {"211124211123", 7, true, true},    // ... and then the whole tune again
      {"111", 1, false, false},           // never the first note: the worm stays in the ground
      {"2111234512", 7, true, true},      // notes after the tune change nothing
      {"12211123", 1, true, false},       // the second 2 broke the tune that the first began
  };
  Game g(1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.taps);
    g.relaunch();
    g.tapNotes(c.taps);
    EXPECT_EQ(g.frame("scene.mushrooms"), c.frame);
    g.run("frames 90");
    EXPECT_EQ(g.frame("scene.mushrooms.worm"), c.out ? 3 : c.peeks ? 2 : 1);
    EXPECT_EQ(g.q("exists scene.mushrooms.worm.worm"), c.out ? "true" : "false");
    EXPECT_EQ(g.q("errors"), "0");
  }
}

// The worm reaches the top of its climb at some frame w of the fly's trip. Before the fly's cue 144 it
// goes with this trip (before 118 the fly takes no food first; between 118 and 144 it takes food and
// then the worm instead); from 144 on this trip carries food and the next one the worm.
TEST(Monster, TheFlyTakesTheWormOnTheTripThatFindsItWaiting) {
  bool early = false, between = false, late = false;
  for (uint32_t seed : {1u, 2u, 3u}) {
    Game g(seed);
    for (int at : {20, 150, 230, 300}) {
      SCOPED_TRACE("seed " + std::to_string(seed) + ", tune ends at fly frame " + std::to_string(at));
      g.relaunch();
      g.run("tap scene.branches.nest.branch.btn\nuntil field root climbisclear within 60\n"
            "until frame scene.plant.fly == " + std::to_string(at - 6) + " within 400\n");
      g.tapNotes("211123");
      int w = 0, heldAtW = -1, downs = 0, trips = 0;
      bool wasDown = false;
      for (int i = 0; i < 1400 && g.q("field scene.plant.fly imdone") != "true"; ++i) {
        g.run("frames 1");
        int fly = g.frame("scene.plant.fly");
        if (w && fly == 1) ++trips;
        if (!w && g.q("field root worm") == "true") {
          w = fly;
          heldAtW = g.frame("scene.plant.fly.zvuv.zvuv.fruit");
        }
        bool down = g.q("label scene.plant.flower") == "down";
        if (down && !wasDown && w) ++downs;
        wasDown = down;
      }
      ASSERT_GT(w, 0);
      ASSERT_EQ(g.q("field scene.plant.fly imdone"), "true");
      EXPECT_EQ(g.frame("scene.plant.fly"), 144);
      EXPECT_EQ(g.frame("scene.plant.fly.zvuv.zvuv.fruit"), 2);
      EXPECT_EQ(g.q("label scene.mushrooms.worm.worm"), "empty");
      if (w < 118) {
        early = true;
        EXPECT_EQ(trips, 0) << "taken on the trip that found it";
        EXPECT_EQ(downs, 0);
      } else if (w < 144) {
        between = true;
        EXPECT_EQ(heldAtW, 1) << "food first, the worm at 144";
        EXPECT_EQ(trips, 0);
      } else {
        late = true;
        EXPECT_EQ(trips, 1) << "this trip carries food, the next the worm";
        EXPECT_EQ(downs, w < 275 ? 1 : 0) << "the flower eats the food of this trip";
      }
      // the flower eats the worm and turns sick; the fly makes no more trips
      g.run("until exists scene.plant.fly.fruit within 140\nexpect frame scene.plant.fly.fruit == 2\nuntil label scene.plant.flower == sick within 30\n"
            "until frame scene.plant.flower == 118 within 60\nuntil frame scene.plant.fly == 350 within 120\n"
            "frames 400\nexpect frame scene.plant.fly == 350\nexpect frame scene.plant.flower == 118\nexpect errors == 0");
    }
  }
  EXPECT_TRUE(early && between && late) << "the cases cover every part of the trip";
}

// A toddler on the level: taps anywhere, quickly, during walks and flights, for a good while. Nothing may
// address what a clip lacks, and the lock always comes free again.
TEST(Monster, RandomTapsRaiseNoContentErrorsAndKeepItsFlagsTrue) {
  for (uint32_t seed : {1u, 2u}) {
    SCOPED_TRACE(seed);
    Game g(seed);
    std::mt19937 rng(seed * 31);
    std::uniform_real_distribution<float> x(90, 840), y(0, 530);  // not on the return button
    for (int i = 0; i < 2500 && g.q("scene") == "Level7"; ++i) {
      if (rng() % 3 == 0) g.sim.engine().press(x(rng), y(rng));
      g.sim.frames(1 + int(rng() % 3));
      if (g.q("scene") != "Level7") break;
      // the flags the drops and the key read tell what the monster shows: the tongue out (or just caught
      // something), the monster down
      int f = g.frame("scene.tanin");
      if (g.q("field root lashonisout") == "true") {
        ASSERT_TRUE((f >= 67 && f <= 130) || (f >= 143 && f < 152)) << f;
      }
      if (g.q("field root taninisdead") == "true") {
        ASSERT_TRUE(f >= 191 && f <= 246) << f;
      }
    }
    EXPECT_EQ(g.q("errors"), "0");
    if (g.q("scene") == "Level7" && g.q("field root end") != "true") g.run("until field root acting == false within 600");
  }
}

}  // namespace
