// The garden: the solution with many seeds, and the crane panel as a table of moves and outcomes.
#include <gtest/gtest.h>

#include <array>
#include <random>

#include "levels.h"

namespace {

// A simulator whose store opens the garden's button, as the garden scenarios start.
struct GardenSim {
  explicit GardenSim(uint32_t seed) : sim(tt::test::seeded(seed)) {
    ok = tt::GameShell::storeProgress(sim.options().store, 2) && sim.loaded() && sim.start();
  }
  // Runs script lines; the first failing line fails the test with its reason.
  bool run(const std::string& lines) {
    const std::string why = tt::test::runScript(sim, lines, "garden");
    if (why.empty()) return true;
    ADD_FAILURE() << why;
    return false;
  }
  tt::Sim sim;
  bool ok = false;
};

const char* kLaunch =
    "until exists dark2 == false within 400\n"
    "tap menu.btns.p2.pol\n"
    "tap menu.btns.p2.pol\n"
    "expect scene == Level2\n"
    "until frame scene == 2 within 30\n"
    "until frame scene.baby == 1 within 60\n";

}  // namespace

TEST(Garden, TheSolutionFinishesTheLevelWithEverySeed) {
  for (uint32_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    EXPECT_EQ(tt::test::solutionWithSeed("garden", 2, seed), "");
  }
}

namespace {

// Taps a lever on from the middle (2) to `position`: one tap shows 3, three show 1.
std::string setLever(const std::string& lever, int position) {
  static const int rest[] = {1, 10, 20, 30};
  const int taps = position == 3 ? 1 : position == 1 ? 3 : 0;
  std::string s;
  for (int i = 0; i < taps; ++i)
    s += "tap scene.panel." + lever + ".b" + std::to_string(i + 1) + "\nuntil frame scene.panel." + lever +
         " == " + std::to_string(rest[i + 1]) + " within 12\n";
  return s + "expect field scene.panel." + lever + " positio == " + std::to_string(position) + "\n";
}

enum class Crane { Shakes, ShakesFreeAtOnce, Lowers, RaisesEmpty, LiftsCover };

struct Row {
  int chainStatus;            // what the level says when the cab is entered
  std::array<int, 3> levers;  // y1, y2, y3
  Crane outcome;
  int chainStatusAfter;
};

// The go button: levers 1, 2, 3 mean "up", 2, 1, 1 "down", anything else nothing. The crane's `where`
// comes from `chainStatus` (1: up, else down). Rows that move the pit come before the cover is lifted.
const Row kRows[] = {
    {1, {2, 2, 2}, Crane::ShakesFreeAtOnce, 1},
    {1, {1, 2, 3}, Crane::Shakes, 1},           // up, but the chain is up already
    {1, {2, 1, 1}, Crane::Lowers, 2},
    {2, {3, 3, 3}, Crane::ShakesFreeAtOnce, 2},
    {2, {2, 1, 1}, Crane::Shakes, 2},           // down, but the chain is down already
    {2, {1, 2, 3}, Crane::RaisesEmpty, 1},      // nothing on the hook: the chain comes up empty
    {3, {1, 2, 2}, Crane::ShakesFreeAtOnce, 3},
    {3, {2, 1, 1}, Crane::Shakes, 3},
    {3, {1, 2, 3}, Crane::LiftsCover, 4},
    {4, {1, 2, 3}, Crane::Shakes, 4},           // the cover is up already
    {4, {2, 1, 1}, Crane::Shakes, 4},
    {4, {2, 1, 3}, Crane::ShakesFreeAtOnce, 4},
};

std::string outcomeLines(const Row& r) {
  switch (r.outcome) {
    case Crane::ShakesFreeAtOnce:
      return "until playing scene.panel.shake within 6\nexpect field scene acting == false\n"
             "until frame scene.panel.shake == 1 within 25\n";
    case Crane::Shakes:
      return "until playing scene.panel.shake within 6\nexpect field scene acting == true\n"
             "until field scene acting == false within 16\nexpect frame scene.panel.shake == 15\n";
    case Crane::Lowers:
      return "until frame scene.panel.ankol == 49 within 60\nexpect field scene.panel.ankol where == down\n"
             "expect frame scene.pit.chain == 1\nexpect field scene acting == false\n";
    case Crane::RaisesEmpty:
      return "until label scene.panel.ankol == up within 6\nuntil frame scene.panel.ankol == 1 within 60\n"
             "expect field scene.panel.ankol where == up\nexpect frame scene.pit.chain == 2\n"
             "expect field scene acting == false\n";
    case Crane::LiftsCover:
      return "until frame scene.panel.ankol == 107 within 10\nexpect field scene chainStatus == 4\n"
             "expect field scene acting == true\nuntil frame scene.panel.ankol == 180 within 80\n"
             "expect label scene.pit == connectedUp\nexpect field scene acting == false\n"
             "until label scene.panel.ankol == loop within 3\n";
  }
  return "";
}

}  // namespace

TEST(Garden, CranePanelTable) {
  GardenSim g(1);
  ASSERT_TRUE(g.ok);
  ASSERT_TRUE(g.run(kLaunch));
  tt::Clip& level = g.sim.resolve("scene");
  level.set("crateInPlace", true);  // the crate stands by the tractor
  for (const Row& r : kRows) {
    SCOPED_TRACE("chainStatus " + std::to_string(r.chainStatus) + ", levers " + std::to_string(r.levers[0]) +
                 std::to_string(r.levers[1]) + std::to_string(r.levers[2]));
    level.set("chainStatus", r.chainStatus);
    std::string s = "tap scene.tractor.b\nuntil frame scene == 3 within 80\nexpect field scene acting == false\n";
    // a new panel: the crane set from chainStatus, the levers in the middle
    s += r.chainStatus == 1 ? "expect frame scene.panel.ankol == 1\nexpect field scene.panel.ankol where == up\n"
                            : "expect frame scene.panel.ankol == 50\nexpect field scene.panel.ankol where == down\n";
    for (const char* y : {"y1", "y2", "y3"}) s += std::string("expect field scene.panel.") + y + " positio == 2\n";
    s += setLever("y1", r.levers[0]) + setLever("y2", r.levers[1]) + setLever("y3", r.levers[2]);
    s += "tap scene.panel._but\nexpect field scene acting == true\n" + outcomeLines(r);
    s += "expect field scene chainStatus == " + std::to_string(r.chainStatusAfter) + "\n";
    s += "tap scene.panel.back_btn\nexpect frame scene == 2\nuntil frame scene.baby == 1 within 40\n";
    ASSERT_TRUE(g.run(s));
  }
  EXPECT_TRUE(g.run("expect errors == 0\n"));
}

// Each tap moves a lever on one resting frame: 2, 3, 2, 1 and round to 2; taps while it moves are lost.
TEST(Garden, LeverCyclesThroughItsPositions) {
  GardenSim g(1);
  ASSERT_TRUE(g.ok);
  ASSERT_TRUE(g.run(kLaunch));
  g.sim.resolve("scene").set("crateInPlace", true);
  ASSERT_TRUE(g.run("tap scene.tractor.b\nuntil frame scene == 3 within 80\n"));
  const int rest[] = {1, 10, 20, 30, 1};
  const int position[] = {2, 3, 2, 1, 2};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE("tap " + std::to_string(i + 1));
    std::string f = std::to_string(rest[i + 1]);
    ASSERT_TRUE(g.run("tap scene.panel.y2.b" + std::to_string(i + 1) +
                      "\nframes 2\nexpect field scene.panel.y2 positio == " + std::to_string(position[i]) +
                      "\nexpect exists scene.panel.y2.b" + std::to_string(i + 1) + " == false\n"
                      "until frame scene.panel.y2 == " + f + " within 12\nexpect playing scene.panel.y2 == false\n"
                      "expect field scene.panel.y2 positio == " + std::to_string(position[i + 1]) + "\n"));
  }
}

// A toddler hammering the garden: random taps anywhere but the return button, for minutes of game time.
// No script may address what its symbol lacks, and the level keeps answering.
TEST(Garden, RandomTapsRaiseNoContentErrors) {
  for (uint32_t seed : {1u, 2u}) {
    SCOPED_TRACE(seed);
    GardenSim g(seed);
    ASSERT_TRUE(g.ok);
    ASSERT_TRUE(g.run(kLaunch));
    std::mt19937 rng(seed * 104729);
    std::uniform_real_distribution<float> x(0, tt::Engine::kStageW), y(0, tt::Engine::kStageH);
    for (int i = 0; i < 4000; ++i) {
      float px = x(rng), py = y(rng);
      if (px < 100 && py < 100) continue;  // the return button
      if (rng() % 3 == 0) g.sim.engine().press(px, py);
      g.sim.frames(1 + int(rng() % 6));
      ASSERT_TRUE(g.sim.resolve("scene").alive()) << "the garden is still running";
    }
    EXPECT_TRUE(g.sim.engine().contentErrors().empty()) << g.sim.engine().contentErrors().front();
  }
}

// A child presses go with the levers one short of a move, turns that lever at once and presses go again
// while the panel still shakes: the crane moves, and the shake ending must not free the input under it
// (the back button would leave the cab mid-move: the chain stays up, or the cover hangs from the crane
// while the pit still shows it lying).
TEST(Garden, ASecondPressDuringTheShakeKeepsTheInputShutWhileTheCraneMoves) {
  struct Race {
    int chainStatus;
    const char* levers;    // taps that leave the levers one turn short
    const char* lastTurn;  // that turn, made as the first press shakes
    int craneDone;         // the crane frame that ends the move and frees the input
  };
  const Race races[] = {
      // 2, 1, 2 shakes; y3 on to 1 gives 2, 1, 1: down
      {1,
       "tap scene.panel.y2.b1\nuntil frame scene.panel.y2 == 10 within 12\ntap scene.panel.y2.b2\n"
       "until frame scene.panel.y2 == 20 within 12\ntap scene.panel.y2.b3\nuntil frame scene.panel.y2 == 30 within 12\n"
       "tap scene.panel.y3.b1\nuntil frame scene.panel.y3 == 10 within 12\ntap scene.panel.y3.b2\n"
       "until frame scene.panel.y3 == 20 within 12\n",
       "tap scene.panel.y3.b3\nuntil frame scene.panel.y3 == 30 within 12\n", 49},
      // 1, 2, 2 shakes; y3 on to 3 gives 1, 2, 3: the cover comes up
      {3,
       "tap scene.panel.y1.b1\nuntil frame scene.panel.y1 == 10 within 12\ntap scene.panel.y1.b2\n"
       "until frame scene.panel.y1 == 20 within 12\ntap scene.panel.y1.b3\nuntil frame scene.panel.y1 == 30 within 12\n",
       "tap scene.panel.y3.b1\nuntil frame scene.panel.y3 == 10 within 12\n", 180},
  };
  for (const Race& r : races) {
    SCOPED_TRACE("chainStatus " + std::to_string(r.chainStatus));
    GardenSim g(1);
    ASSERT_TRUE(g.ok);
    ASSERT_TRUE(g.run(kLaunch));
    g.sim.resolve("scene").set("crateInPlace", true);
    g.sim.resolve("scene").set("chainStatus", r.chainStatus);
    ASSERT_TRUE(g.run(std::string("tap scene.tractor.b\nuntil frame scene == 3 within 80\n") + r.levers +
                      "tap scene.panel._but\nuntil playing scene.panel.shake within 6\n" + r.lastTurn +
                      "expect playing scene.panel.shake\ntap scene.panel._but\n"
                      "until playing scene.panel.ankol within 6\nuntil frame scene.panel.shake == 1 within 20\n"
                      "expect field scene acting == true\ntap scene.panel.back_btn\nexpect frame scene == 3\n"
                      "until frame scene.panel.ankol == " + std::to_string(r.craneDone) + " within 200\n"
                      "expect field scene acting == false\nexpect errors == 0\n"));
  }
}

// A wrong press frees the input on the go button's frame 4 and the panel shakes on to its frame 20. A second
// press with the levers on a move the crane cannot make shakes too and keeps the input until the shake's frame
// 15: pressed as the first shake runs out, it only let the shake play on, which wrapped to its rest and stopped
// there with the input still shut, and the child was locked in the cab for good.
TEST(Garden, AShakeThatHoldsTheInputStartedAsAnotherRunsOutStillFreesIt) {
  for (int at : {12, 14, 15, 16, 17, 18, 19}) {  // the first shake's frame as go is pressed again
    SCOPED_TRACE("second press at the shake's frame " + std::to_string(at));
    GardenSim g(1);
    ASSERT_TRUE(g.ok);
    ASSERT_TRUE(g.run(kLaunch));
    g.sim.resolve("scene").set("crateInPlace", true);
    // levers 1, 2, 2 (nothing: the input comes free at once), then y3 on to 3: 1, 2, 3 is "up", and the chain
    // is up already, so the crane shakes holding the input
    ASSERT_TRUE(g.run("tap scene.tractor.b\nuntil frame scene == 3 within 80\n" + setLever("y1", 1) +
                      "tap scene.panel._but\nuntil field scene acting == false within 6\n"
                      "expect playing scene.panel.shake\ntap scene.panel.y3.b1\n"
                      "until frame scene.panel.shake == " + std::to_string(at) + " within 30\n"
                      "expect field scene.panel.y3 positio == 3\nexpect field scene acting == false\n"
                      "tap scene.panel._but\nuntil frame scene.panel.shake == 1 within 30\n"
                      "until field scene acting == false within 40\n"
                      "tap scene.panel.back_btn\nexpect frame scene == 2\n"));
  }
}

// A wrong press frees the input on the go button's frame 4, while the button still springs back (5..8). A
// second press then takes the input too, so it must be seen and heard: the button goes down again and acts.
// As a plain play it only let the spring-back run on to the rest frame: no click, no act.
TEST(Garden, TheGoButtonPressedAgainAsItSpringsBackIsAPressToo) {
  for (int wait : {0, 1, 2, 3}) {  // frames after the first press frees the input
    SCOPED_TRACE("second press " + std::to_string(wait) + " frames after the first frees the input");
    GardenSim g(1);
    ASSERT_TRUE(g.ok);
    ASSERT_TRUE(g.run(kLaunch));
    g.sim.resolve("scene").set("crateInPlace", true);
    ASSERT_TRUE(g.run("tap scene.tractor.b\nuntil frame scene == 3 within 80\n"
                      "tap scene.panel._but\nuntil field scene acting == false within 6\n"
                      "expect frame scene.panel._but == 4\nexpect started garden/button == 1\n"
                      "frames " + std::to_string(wait) + "\n"
                      "expect playing scene.panel._but\n"
                      "tap scene.panel._but\nexpect started garden/button == 2\n"
                      "until frame scene.panel._but == 4 within 4\n"
                      "until frame scene.panel._but == 1 within 8\n"
                      "until field scene acting == false within 30\n"
                      "tap scene.panel.back_btn\nexpect frame scene == 2\n"));
  }
}
