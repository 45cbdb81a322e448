// The cave: its solution with several seeds, and the light board's check as a table of poses.
#include <gtest/gtest.h>

#include <random>

#include "levels.h"
#include "levels/cave/board.h"

namespace {

TEST(Cave, TheSolutionFinishesTheLevelWithEverySeed) {
  for (uint32_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    // An empty string is the pass result. EXPECT rather than ASSERT lets the remaining seeds run
    // after one fails, and the trace says which seed it was.
    EXPECT_EQ(tt::test::solutionWithSeed("cave", 6, seed), "");
  }
}

// A toddler in the cave: presses, drags and lets go anywhere, on the shell door and in the chamber.
// Nothing may crash, and no script may address what its symbol lacks.
TEST(Cave, RandomDragsAndTapsRaiseNoContentErrors) {
  // the solution's lines up to the chamber
  std::string sol = tt::test::scenarioText("cave_solution.tts");
  // The marker must match the scenario's text exactly. If find misses, it returns npos and substr
  // keeps the whole solution, so the taps would no longer start at the chamber's entry.
  std::string toChamber = sol.substr(0, sol.find("until frame scene == 3 within 130"));
  toChamber += "until frame scene == 3 within 130\n";
  for (bool inChamber : {false, true}) {
    SCOPED_TRACE(inChamber ? "chamber" : "entrance");
    std::string why;
    auto game = tt::test::startGame(3, 6, &why);
    ASSERT_TRUE(game) << why;
    tt::Sim& sim = *game;
    // The entrance pass stops the same script earlier, at its "# nine moves" comment, so the shell
    // door is still unsolved when the random input begins.
    ASSERT_EQ(tt::test::runScript(sim, inChamber ? toChamber : toChamber.substr(0, toChamber.find("# nine moves")),
                                  "to the cave"),
              "");
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> x(0, tt::Engine::kStageW), y(85, tt::Engine::kStageH);
    for (int i = 0; i < 1500 && sim.engine().sceneOf().alive(); ++i) {
      // Of ten draws, 0-2 press, 3-6 move, 7-8 release and 9 only lets time pass. Presses and
      // releases are not paired, so a release may come with nothing held and a press may follow a
      // press.
      int r = int(rng() % 10);
      if (r < 3) sim.engine().press(x(rng), y(rng));
      else if (r < 7) sim.engine().move(x(rng), y(rng));
      else if (r < 9) sim.engine().release(x(rng), y(rng));
      sim.frames(1 + int(rng() % 3));
    }
    EXPECT_TRUE(sim.engine().contentErrors().empty()) << sim.engine().contentErrors().front();
  }
}

// A chamber on its own in the shell's container: the board, the arm and the statue, with the shell's flags.
class Board : public ::testing::Test {
protected:
  void SetUp() override {
    sim = std::make_unique<tt::Sim>(tt::SimOptions{});
    ASSERT_TRUE(sim->loaded());
    ASSERT_TRUE(sim->start());
    auto c = sim->engine().create("cave_chamber");
    sim->engine().root().child("c_mc").addChild(c);
    chamber = c->ref();
    sim->frames(1);
    // The cast gives null if the child is of another class. The assert then stops the test before
    // its body, where the helpers would dereference the pointer.
    board = dynamic_cast<cave::LightBoard*>(&chamber->child("game"));
    ASSERT_NE(board, nullptr);
  }
  tt::Clip& node(int n) { return board->child("a" + std::to_string(n)); }
  // poses[0] belongs to a1 and poses[10] to a11. A value of 4 for a1 sends its "triple" child to
  // the label "p4". No light changes here until check() runs.
  void setPoses(const std::array<int, 11>& poses) {
    for (int n = 1; n <= 11; ++n) node(n).child("triple").gotoAndStop("p" + std::to_string(poses[n - 1]));
    sim->engine().drain();
  }
  // Beams and nodes use opposite frames: a beam is lit on frame 1, a node on frame 2. Only the
  // source beam l0 and node a1 are switched here; the rest follows at the next check().
  void light(bool on) {
    board->child("l0").gotoAndStop(on ? 1 : 2);
    node(1).gotoAndStop(on ? 2 : 1);
    sim->engine().drain();
  }
  void check() {
    board->checkBoard();
    sim->engine().drain();
  }
  // Names come out in number order, not in the order the light reached them, so a route that goes
  // a4, a11, a7 still reads "a4 a7 a11".
  std::string litNodes() {
    std::string s;
    for (int n = 1; n <= 11; ++n)
      if (node(n).currentFrame() == 2) s += (s.empty() ? "a" : " a") + std::to_string(n);
    return s;
  }
  // l0 comes first and the others follow the order of kBeams, so the expected strings in the table
  // must list beams in that order too.
  std::string litBeams() {
    std::string s = board->child("l0").currentFrame() == 1 ? "l0" : "";
    for (const char* b : cave::board::kBeams)
      if (board->child(b).currentFrame() == 1) s += (s.empty() ? "" : " ") + std::string(b);
    return s;
  }
  tt::Clip& root() { return sim->engine().root(); }

  std::unique_ptr<tt::Sim> sim;
  // Declared after sim, so it is destroyed before the engine it refers into. The board pointer
  // below owns nothing and is valid only while the chamber lives.
  tt::Ref chamber;
  cave::LightBoard* board = nullptr;
};

TEST_F(Board, StartsDark) {
  EXPECT_EQ(litNodes(), "");
  EXPECT_EQ(litBeams(), "");
  // The same poses as the first row of the table in the next test.
  int p[] = {4, 3, 4, 4, 2, 3, 4, 1, 2, 2, 2};
  for (int n = 1; n <= 11; ++n) EXPECT_EQ(node(n).get("pose").integer(), p[n - 1]) << "a" << n;
}

// Poses of a1..a11, with the light on, and what the check lights. The rules run in a fixed order, so
// light that reaches a node late (through chk6 and chk7 at the end) does not run on from it.
TEST_F(Board, ChecksPosesInItsOrder) {
  // In a beam's name the number after p is often the node's pose, but not always: with a5 in pose
  // 1, the row "round the back, a5 pose 1" expects both l5p1 and l5p4.
  struct Row { const char* what; std::array<int, 11> poses; const char* nodes; const char* beams; };
  const Row rows[] = {
      {"starting poses", {4, 3, 4, 4, 2, 3, 4, 1, 2, 2, 2}, "a1", "l0"},
      {"a1 to a2, a2 a dead end", {1, 3, 4, 4, 2, 3, 4, 1, 2, 2, 2}, "a1 a2", "l0 l1p1 l2p3"},
      {"a1 to the side branch", {2, 3, 4, 4, 2, 3, 4, 1, 2, 2, 2}, "a1 a8 a9", "l0 l1p2 l8p1"},
      {"side branch, a8 a dead end", {2, 3, 4, 4, 2, 3, 4, 4, 2, 2, 2}, "a1 a8", "l0 l1p2 l8p4"},
      {"side branch to a9's end", {2, 3, 4, 4, 2, 3, 4, 1, 3, 2, 2}, "a1 a8 a9", "l0 l1p2 l8p1 l9p3"},
      {"the drop route", {1, 2, 3, 1, 3, 3, 4, 1, 2, 4, 2}, "a1 a2 a3 a4 a5 a10", "l0 l1p1 l2p2 l3p3 l4p1 l5p3 l10p4"},
      {"drop route, a10 the other way", {1, 2, 3, 1, 3, 3, 4, 1, 2, 1, 2}, "a1 a2 a3 a4 a5 a10", "l0 l1p1 l2p2 l3p3 l4p1 l5p3 l10p1"},
      {"the statue route", {1, 2, 3, 1, 4, 3, 2, 1, 2, 2, 4}, "a1 a2 a3 a4 a5 a6 a7 a11",
       "l0 l1p1 l2p2 l3p3 l4p1 l5p4 l6p3 l7p2 l11p1 l11p4"},
      {"statue route, a6 wrong", {1, 2, 3, 1, 4, 2, 2, 1, 2, 2, 4}, "a1 a2 a3 a4 a5 a6", "l0 l1p1 l2p2 l3p3 l4p1 l5p4"},
      {"statue route, a7 wrong", {1, 2, 3, 1, 4, 3, 1, 1, 2, 2, 4}, "a1 a2 a3 a4 a5 a6 a7",
       "l0 l1p1 l2p2 l3p3 l4p1 l5p4 l6p3 l7p1"},
      {"statue route, a11 wrong", {1, 2, 3, 1, 4, 3, 2, 1, 2, 2, 2}, "a1 a2 a3 a4 a5 a6 a7 a11",
       "l0 l1p1 l2p2 l3p3 l4p1 l5p4 l6p3 l7p2 l11p1"},
      {"a4 to a11, a11 a dead end", {1, 2, 3, 4, 2, 3, 4, 1, 2, 2, 2}, "a1 a2 a3 a4 a11", "l0 l1p1 l2p2 l3p3 l4p4 l11p2"},
      {"a4 to a11 to a7", {1, 2, 3, 4, 2, 3, 4, 1, 2, 2, 1}, "a1 a2 a3 a4 a7 a11", "l0 l1p1 l2p2 l3p3 l4p4 l11p1"},
      {"round the back to a5: too late for a10", {1, 2, 3, 4, 3, 3, 2, 1, 2, 2, 1}, "a1 a2 a3 a4 a5 a6 a7 a11",
       "l0 l1p1 l2p2 l3p3 l4p4 l5p4 l7p2 l11p1"},
      {"round the back, a5 pose 1", {1, 2, 3, 4, 1, 3, 2, 1, 2, 2, 1}, "a1 a2 a3 a4 a5 a6 a7 a11",
       "l0 l1p1 l2p2 l3p3 l4p4 l5p1 l5p4 l7p2 l11p1"},
      {"a4 to a11 to a7, a7 a dead end", {1, 2, 3, 4, 2, 3, 3, 1, 2, 2, 1}, "a1 a2 a3 a4 a7 a11",
       "l0 l1p1 l2p2 l3p3 l4p4 l7p3 l11p1"},
  };
  light(true);
  // The board is not reset between rows, so each check must also clear what the previous row lit.
  // After the drop routes, for instance, a10 has to be dark again for the statue route.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    setPoses(r.poses);
    check();
    EXPECT_EQ(litNodes(), r.nodes);
    EXPECT_EQ(litBeams(), r.beams);
  }
  // the light goes off: the same check darkens everything
  light(false);
  // light(false) darkened only l0 and a1. The last row left a2, a3, a4, a7 and a11 lit, and it is
  // this check that has to put them out.
  check();
  EXPECT_EQ(litNodes(), "");
  EXPECT_EQ(litBeams(), "");
}

TEST_F(Board, TheDropRouteDropsOnlyAHeldDiamond) {
  tt::Clip& arm = chamber->child("zeroa");
  light(true);
  setPoses({1, 2, 3, 1, 3, 3, 4, 1, 2, 4, 2});
  root().set("holdingDiamond", false);
  check();
  EXPECT_EQ(arm.currentFrame(), 1) << "no diamond held: the arm stays in";
  root().set("holdingDiamond", true);
  check();
  // The check itself takes the diamond flag down as it sends the arm to "drop". That makes the
  // drop happen once, though the route stays lit.
  EXPECT_FALSE(root().get("holdingDiamond").truthy());
  EXPECT_EQ(arm.currentLabel(), "drop");
  sim->frames(3);
  // Once the arm has moved past the label, a second drop would show as a jump back to it, so an
  // unchanged frame means the check left the arm alone.
  int f = arm.currentFrame();
  check();
  EXPECT_EQ(arm.currentFrame(), f) << "lit again after the drop: nothing more";
}

TEST_F(Board, TheStatueRouteWakesOnlyAStatueWithTheDiamond) {
  tt::Clip& statue = chamber->child("statue");
  light(true);
  setPoses({1, 2, 3, 1, 4, 3, 2, 1, 2, 2, 4});
  check();
  EXPECT_EQ(statue.currentFrame(), 1) << "empty statue";
  root().set("statueHoldsDiamond", true);
  check();
  EXPECT_EQ(statue.currentFrame(), 1) << "the flag alone is not enough";
  // Waking needs both the root flag and the statue standing on frame 2. The frame is set by hand
  // here, and the next check moves the statue on to frame 3.
  statue.gotoAndStop(2);
  sim->engine().drain();
  check();
  EXPECT_EQ(statue.currentFrame(), 3);
  EXPECT_TRUE(root().get("spiderStopActing").truthy());
}

// The hint voice speaks only while the light is on, about once in 25 checks.
TEST_F(Board, HintsOnlyWithTheLightOn) {
  tt::Clip& voice = board->child("sounds");
  for (int i = 0; i < 300; ++i) check();
  EXPECT_EQ(voice.currentFrame(), 1);
  light(true);
  int hints = 0;
  for (int i = 0; i < 300; ++i) {
    // Back to frame 1 before each check, or one hint would leave the voice off that frame and be
    // counted again on later passes.
    voice.gotoAndStop(1);
    check();
    if (voice.currentFrame() != 1) ++hints;
  }
  // One in 25 over 300 checks gives about 12 hints. The bounds accept 3 to 29, which leaves room
  // for chance but catches a voice that is nearly silent or speaks far too often.
  EXPECT_GT(hints, 2);
  EXPECT_LT(hints, 30);
}

}  // namespace
