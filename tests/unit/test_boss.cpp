// The Boss room: the solution with many seeds, the colour machine's mixing rule as a table of slot pairs,
// colours and what the push button does with them, and the cook with its two spices.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "levels.h"

namespace {

std::string solution() { return tt::test::scenarioText("boss_solution.tts"); }

// The lines of the solution before the one that starts with `marker`.
std::string solutionUpTo(const std::string& marker) {
  std::istringstream in(solution());
  std::string line, out;
  while (std::getline(in, line) && line.rfind(marker, 0) != 0) out += line + "\n";
  return out;
}

// The game in the simulator with the Boss button open, driven by script lines.
struct Boss {
  tt::Sim sim;
  explicit Boss(uint32_t seed = 1) : sim(tt::test::seeded(seed)) {
    started = sim.loaded() && tt::GameShell::storeProgress(sim.options().store, 9) && sim.start();
  }
  // Runs script lines; the first failing line is the result's text, "" when all passed.
  std::string run(const std::string& lines) { return tt::test::runScript(sim, lines, "boss"); }
  std::string q(const std::string& query) {
    bool ok = true;
    std::string v = sim.query(query, ok);
    return ok ? v : "(bad query: " + query + ")";
  }
  tt::Clip& at(const std::string& path) { return sim.resolve(path); }
  bool started = false;
};

const char* const kLaunch =
    "until exists dark2 == false within 400\n"
    "tap menu.btns.p9.pol\n"
    "tap menu.btns.p9.pol\n"
    "until frame scene == 2 within 5\n";

}  // namespace

TEST(Boss, TheSolutionReachesTheEndingWithEverySeed) {
  std::string script = solution();
  ASSERT_FALSE(script.empty()) << "boss_solution.tts not found";
  for (uint32_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Boss b(seed);
    ASSERT_TRUE(b.started);
    EXPECT_EQ(b.run(script), "");
  }
}

// All four rocks in the machine (red s1, yellow s2, blue s3, white s4), every slot off, the dish done.
class Machine : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(b.started);
    ASSERT_EQ(b.run(solutionUpTo("# 12.")), "");
    ASSERT_EQ(b.run("tap scene.room.game.s1.btn2\n"
                    "tap scene.room.game.s2.btn2\n"
                    "until frame scene.room.game.s2 == 1 within 20\n"
                    "expect frame scene.room.game.btn.colors == 11\n"
                    "expect field root acting == false\n"),
              "");
  }
  // Switches on the slots in this order and waits until the last is on.
  std::string on(std::initializer_list<int> slots) {
    std::string s;
    int last = 0;
    for (int n : slots) s += "tap scene.room.game.s" + std::to_string(last = n) + ".btn1\n";
    if (last) s += "until frame scene.room.game.s" + std::to_string(last) + " == 11 within 20\n";
    return b.run(s);
  }
  std::string off(std::initializer_list<int> slots) {
    std::string s;
    for (int n : slots) s += "tap scene.room.game.s" + std::to_string(n) + ".btn2\n";
    return b.run(s + "frames 10\n");
  }
  std::string push() {
    return b.run("tap scene.room.baby.btn4\n"
                 "until label scene.room.baby == pushthebut within 2\n"
                 "until field root acting == false within 120\n");
  }
  std::string frame(const std::string& path) { return b.q("frame scene.room." + path); }
  Boss b{3};
};

// What the push button did: which of the chains, the rope and the spices moved.
struct Effect {
  const char* name;
  const char* redchine;     // "down" flags after the push
  const char* orangechine;
  const char* rope;
  const char* chilliAtCook;  // the shell's flags after the push has played out
  const char* garlicAtCook;
};
constexpr Effect kNothing{"nothing", "false", "false", "false", "false", "true"};
constexpr Effect kRedChain{"red chain down", "true", "false", "false", "false", "true"};
constexpr Effect kOrangeChain{"orange chain down", "false", "true", "false", "false", "true"};
constexpr Effect kRope{"rope down", "false", "false", "true", "false", "true"};
constexpr Effect kChilli{"chilli to the cook", "false", "false", "false", "true", "true"};
constexpr Effect kGarlic{"garlic away", "false", "false", "false", "false", "false"};

struct Row {
  int a, b;      // slots switched on (0: none)
  int colour;    // on the button and in the tank
  int pair;      // the water's pair code
  const Effect* effect;
};
// red s1, yellow s2, blue s3, white s4
const Row kTable[] = {
    {0, 0, 11, 7, &kNothing},   {1, 0, 1, 7, &kRedChain},  {2, 0, 2, 7, &kNothing},   {3, 0, 3, 7, &kNothing},
    {4, 0, 4, 7, &kNothing},    {1, 2, 5, 3, &kOrangeChain}, {1, 3, 6, 2, &kChilli},  {2, 3, 7, 5, &kGarlic},
    {1, 4, 8, 1, &kRope},       {2, 4, 9, 4, &kNothing},   {3, 4, 10, 6, &kNothing},
};

TEST_F(Machine, EverySlotPairMixesItsColourAndThePushButtonActsOnIt) {
  for (const Row& r : kTable) {
    SCOPED_TRACE("slots " + std::to_string(r.a) + "+" + std::to_string(r.b) + " -> " + r.effect->name);
    // either order of switching on gives the same colour
    for (int order = 0; order < (r.b ? 2 : 1); ++order) {
      if (r.a) {
        ASSERT_EQ(order ? on({r.b, r.a}) : r.b ? on({r.a, r.b}) : on({r.a}), "");
      }
      EXPECT_EQ(frame("game.btn.colors"), std::to_string(r.colour));
      EXPECT_EQ(frame("game.water.w2.colors"), std::to_string(r.colour));
      EXPECT_EQ(frame("game.water.mask2"), std::to_string(r.pair));
      int hi = r.b ? r.b : r.a, lo = r.a;
      EXPECT_EQ(frame("game.water.mask1"), std::to_string(hi ? hi : 1));
      EXPECT_EQ(frame("game.water.mask3"), std::to_string(lo ? lo : 1));
      if (r.b) {
        EXPECT_EQ(frame("game.water.w3.colors"), std::to_string(r.a)) << "the first slot's colour feeds the tube";
      }
      if (order == 0 && r.b) {
        ASSERT_EQ(off({r.a, r.b}), "");
      }
    }
    ASSERT_EQ(push(), "");
    ASSERT_EQ(b.run("frames 70\n"), "");  // the chain, the rope or the spice has arrived
    EXPECT_EQ(b.q("field scene.room.baby.redchine down"), r.effect->redchine);
    EXPECT_EQ(b.q("field scene.room.baby.orangechine down"), r.effect->orangechine);
    EXPECT_EQ(b.q("field scene.room.baby.rope down"), r.effect->rope);
    EXPECT_EQ(b.q("field root chilliInPlace"), r.effect->chilliAtCook);
    EXPECT_EQ(b.q("field root garlicInPlace"), r.effect->garlicAtCook);
    if (r.effect != &kNothing) {
      // the same colour again takes it back
      ASSERT_EQ(push(), "");
      ASSERT_EQ(b.run("frames 90\n"), "");
      EXPECT_EQ(b.q("field scene.room.baby.redchine down"), "false");
      EXPECT_EQ(b.q("field scene.room.baby.orangechine down"), "false");
      EXPECT_EQ(b.q("field scene.room.baby.rope down"), "false");
      EXPECT_EQ(b.q("field root chilliInPlace"), "false");
      EXPECT_EQ(b.q("field root garlicInPlace"), "true");
    }
    if (r.a) {
      ASSERT_EQ(r.b ? off({r.a, r.b}) : off({r.a}), "");
    }
    EXPECT_EQ(frame("game.btn.colors"), "11");
  }
}

// Sent up again, a chain or the rope is no longer down while it is on its way up: a tap on it the moment
// the baby is back from the button is the empty-handed refusal, not a tug on something that has gone.
TEST_F(Machine, AChainOrTheRopeOnItsWayUpCountsAsUp) {
  struct Case {
    int a, b;
    const char* clip;
    const char* button;
    const char* refusal;
  } cases[] = {{1, 0, "redchine", "redchine.cheesebut.btn", "trygetred"},
               {1, 2, "orangechine", "orangechine.but.btn", "trygetorange"},
               {1, 4, "rope", "rope.but.btn", "trygetpink"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip);
    ASSERT_EQ(c.b ? on({c.a, c.b}) : on({c.a}), "");
    ASSERT_EQ(push(), "");
    ASSERT_EQ(b.run(std::string("until field scene.room.baby.") + c.clip + " down == true within 100\n"), "");
    ASSERT_EQ(push(), "");
    EXPECT_EQ(b.q(std::string("playing scene.room.baby.") + c.clip), "true") << "still on its way up";
    EXPECT_EQ(b.q(std::string("field scene.room.baby.") + c.clip + " down"), "false");
    ASSERT_EQ(b.run(std::string("tap scene.room.baby.") + c.button + "\n"), "");
    EXPECT_EQ(b.q("label scene.room.baby"), c.refusal);
    ASSERT_EQ(b.run("until field root acting == false within 200\nframes 20\n"), "");
    EXPECT_EQ(b.q(std::string("frame scene.room.baby.") + c.clip), "2") << "up, and staying up";
    ASSERT_EQ(c.b ? off({c.a, c.b}) : off({c.a}), "");
  }
}

// The garlic stands at the cook, right beside the machine, for most of the visit; its button is above the
// machine's, so where they met a tap on the first slot sent the baby to the spices instead. Every part of
// the first slot's button switches it on.
TEST(BossSlots, TheFirstSlotTakesTapsAllOverWithTheGarlicAtTheCook) {
  Boss b;
  ASSERT_EQ(b.run(solutionUpTo("# 3.")), "");  // red in the first slot, the baby at rest
  ASSERT_EQ(b.q("field root garlicInPlace"), "true");
  int x = std::stoi(b.q("x scene.room.game.s1.btn1")), y = std::stoi(b.q("y scene.room.game.s1.btn1"));
  for (int dy : {-26, 0, 26}) {
    for (int dx : {-26, 0, 26}) {
      SCOPED_TRACE(std::to_string(dx) + "," + std::to_string(dy));
      std::string px = std::to_string(x + dx), py = std::to_string(y + dy);
      ASSERT_EQ(b.run("press " + px + " " + py + "\nrelease " + px + " " + py + "\n"), "");
      EXPECT_EQ(b.q("field root acting"), "false") << "no sequence of the baby";
      ASSERT_EQ(b.run("until frame scene.room.game.s1 == 11 within 20\n"
                      "tap scene.room.game.s1.btn2\n"
                      "until frame scene.room.game.s1 == 1 within 20\n"),
                "");
    }
  }
}

TEST_F(Machine, AThirdSlotOnSwitchesOffTheOneOnLongest) {
  ASSERT_EQ(on({1, 2, 3}), "");
  ASSERT_EQ(b.run("frames 10\n"), "");
  EXPECT_EQ(frame("game.s1"), "1") << "red was on first";
  EXPECT_EQ(frame("game.btn.colors"), "7");
  // off and on again makes a slot the newest: now blue (s3) is the oldest
  ASSERT_EQ(off({2}), "");
  ASSERT_EQ(on({2, 4}), "");
  ASSERT_EQ(b.run("frames 10\n"), "");
  EXPECT_EQ(frame("game.s3"), "1");
  EXPECT_EQ(frame("game.btn.colors"), "9");
  EXPECT_EQ(b.q("field scene.room.game clickNumber"), "7") << "two in the solution, five here";
}

TEST_F(Machine, ASpiceStillMovingIsNotMovedAgain) {
  ASSERT_EQ(on({1, 3}), "");
  b.at("scene.room.baby.man.chilli").set("moving", true);  // as while the cook carries it
  ASSERT_EQ(push(), "");
  EXPECT_EQ(frame("baby.man.chilli"), "1");
  EXPECT_EQ(b.q("field root chilliInPlace"), "false");
}

// Away on its shelf the chilli must read as a thing of its own: above the cook's head it stood on the chef's
// hat and looked like part of it. The hat reaches 34 units each way from the head, the chilli 14.
TEST(BossCook, TheChilliAwayStandsClearOfTheCooksHat) {
  Boss b;
  ASSERT_EQ(b.run(kLaunch), "");
  ASSERT_EQ(b.q("field root chilliInPlace"), "false");
  int chilli = std::stoi(b.q("x scene.room.baby.man.chilli.chilli"));
  int head = std::stoi(b.q("x scene.room.baby.man.cook.head"));
  EXPECT_GT(std::abs(chilli - head), 34 + 14);
}

namespace {

// Into the room with the garlic sent away and the chilli on its way to the cook; "" when the launch passed.
std::string launchWithTheChilliAlone(Boss& b) {
  std::string why = b.run(kLaunch);
  if (!why.empty()) return why;
  b.at("scene.room.baby.man.garlic").gotoAndPlay("pose2");
  b.at("scene.room.baby.man.chilli").gotoAndPlay("pose1");
  return "";
}

}  // namespace

// The cook: garlic makes the dish, chilli spoils it.
TEST(BossCook, WithNeitherSpiceAtTheCookItTastesAtOnceAndTheDishIsGood) {
  Boss b;
  ASSERT_EQ(b.run(kLaunch), "");
  b.at("scene.room.baby.man.garlic").gotoAndPlay("pose2");  // away before the cook's first choice
  ASSERT_EQ(b.run("until field root garlicInPlace == false within 20\n"
                  "until label scene.room.baby.man.cook == taste within 40\n"
                  "until field scene.room mangoout == true within 300\n"
                  "expect frame scene.room.baby.man.cook == 317\n"
                  "expect field? scene.room.baby.man.cook hot == none\n"
                  "expect frame scene.room.baby.man.cook.put == 1\n"),
            "");
}

TEST(BossCook, ChilliAloneAtTheCookSpoilsTheDishForTheRestOfTheVisit) {
  Boss b;
  ASSERT_EQ(launchWithTheChilliAlone(b), "");
  ASSERT_EQ(b.run("until field root chilliInPlace == true within 60\n"
                  "until frame scene.room.baby.man.chilli == 60 within 20\n"),
            "");
  // the cook starts again with both spices settled, before it has taken any
  b.at("scene.room.baby.man.cook").gotoAndPlay("cookLoop");
  ASSERT_EQ(b.run("until label scene.room.baby.man.cook == takeSpice within 40\n"
                  "until frame scene.room.baby.man.chilli.chilli > 1 within 100\n"
                  "until field? scene.room.baby.man.cook hot == true within 100\n"
                  "until frame scene.room.baby.man.cook.put == 2 within 20\n"
                  "until frame scene.room.baby.man.cook.smokeAll == 2 within 40\n"
                  "expect frame scene.room.baby.man.cook.smokeAll.smoke == 2\n"
                  "until label scene.room.baby.man.cook == tasteBad within 400\n"
                  "frames 3000\n"
                  "expect field scene.room mangoout == false\n"
                  "expect field scene.room.baby.man.cook hot == true\n"),
            "");
  // the hen stays put: the baby only shakes its head
  ASSERT_EQ(b.run("until field root acting == false within 10\n"
                  "tap scene.room.baby.whitebtn\n"
                  "expect label scene.room.baby == no\n"
                  "expect frame scene.room.baby.albert == 2\n"),
            "");
}

TEST(BossCook, OnceTheGarlicIsInTheCookOnlyTastes) {
  for (uint32_t seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Boss b(seed);
    ASSERT_EQ(b.run(kLaunch), "");
    ASSERT_EQ(b.run("until label scene.room.baby.man.cook == run within 3000\n"
                    "until frame scene.room.baby.man.garlic.garlic > 1 within 20\n"
                    "until frame scene.room.baby.man.cook == 2 within 100\n"
                    "expect field scene.room.baby.man.cook needMoreSpices == false\n"
                    "expect field scene.room.baby.man.cook hot == false\n"
                    "expect frame scene.room.baby.man.cook.put == 1\n"
                    "until field scene.room mangoout == true within 5000\n"
                    "expect frame scene.room.baby.man.cook == 317\n"
                    "expect frame scene.room.baby.babybreath.head.mouth == 3\n"
                    "until frame scene.room.baby.man.cook == 390 within 80\n"
                    "expect frame scene.room.baby.babybreath.head.mouth == 1\n"
                    "frames 30\n"
                    "expect frame scene.room.baby.man.cook == 390\n"),
              "");
  }
}

TEST(BossCook, LeavingAndComingBackPutsTheSpicesBack) {
  Boss b;
  ASSERT_EQ(launchWithTheChilliAlone(b), "");
  ASSERT_EQ(b.run("frames 80\n"
                  "expect field root chilliInPlace == true\n"
                  "expect field root garlicInPlace == false\n"
                  "tap btn_R\n"
                  "expect field root chilliInPlace == true\n"
                  "tap menu.btns.p9.pol\n"
                  "tap menu.btns.p9.pol\n"
                  "until frame scene == 2 within 5\n"
                  "expect field root chilliInPlace == false\n"
                  "expect field root garlicInPlace == true\n"
                  "expect frame scene.room.baby.man.garlic == 50\n"
                  "expect frame scene.room.baby.man.chilli == 1\n"),
            "");
}

// The friend: its arrival and its errands hold the lock until the baby has what it brings.
TEST(BossFriend, ComingOutHoldsTheLockUntilTheBabyHasMetIt) {
  Boss b;
  ASSERT_EQ(b.run(solutionUpTo("# 8.")), "");
  ASSERT_EQ(b.run("tap scene.room.baby.orangechine.but.btn\n"
                  "until field scene.room showkey == true within 100\n"
                  "until field root acting == false within 100\n"
                  "tap scene.room.baby.orangechine.but.btn\n"
                  "until frame scene.room.baby == 1 within 120\n"
                  "expect playing scene.room.baby.menash\n"
                  "expect field root acting == true\n"
                  "tap scene.room.baby.btn2\n"
                  "tap scene.room.baby.holebut\n"
                  "tap scene.room.baby.btn4\n"
                  "expect frame scene.room.baby == 1\n"
                  "until frame scene.room.baby.menash.door == 30 within 100\n"
                  "until label scene.room.baby == friends within 200\n"
                  "expect field root acting == true\n"
                  "until frame scene.room.baby.albert == 102 within 100\n"
                  "until frame scene.room.baby == 1 within 100\n"
                  "expect field scene.room albertinplace == true\n"
                  "expect field root acting == false\n"
                  "expect visible scene.room.baby.lockbtn == false\n"),
            "");
}

TEST(BossFriend, TheBlueStoneFromTheClockComesDownOnceAndTheClockIsEmptyAfter) {
  Boss b;
  ASSERT_EQ(b.run(solutionUpTo("# 9.")), "");
  ASSERT_EQ(b.run("tap scene.room.baby.btn3\n"
                  "until visible scene.room.baby.bluerokebtn within 100\n"
                  "until field root acting == false within 100\n"
                  "tap scene.room.baby.bluerokebtn\n"
                  "expect playing scene.room.kukia == false\n"
                  "until label scene.room.baby.albert == jumptoblue within 20\n"
                  "until visible scene.room.baby.bluerokebtn == false within 5\n"
                  // the baby rests while the friend jumps: the lock stays held, taps are dropped
                  "until frame scene.room.baby == 1 within 60\n"
                  "expect field root acting == true\n"
                  "tap scene.room.baby.btn2\n"
                  "tap scene.room.game.s3.btn1\n"
                  "expect frame scene.room.baby == 1\n"
                  "until label scene.room.kukia == trrr within 80\n"
                  "expect field scene.room blueStoneInKukia == false\n"
                  "until frame scene.room.kukia == 187 within 30\n"
                  "expect field scene.room showbtn == false\n"
                  "until label scene.room.baby == catchblue within 40\n"
                  "until field root acting == false within 30\n"
                  "expect field scene.room holdBluerock == true\n"
                  "until frame scene.room.baby.albert == 102 within 40\n"
                  "until frame scene.room.kukia == 1 within 40\n"
                  // put it away, then turn the clock again: no stone, no button
                  "tap scene.room.game.s3.btn1\n"
                  "until frame scene.room.baby == 1 within 200\n"
                  "tap scene.room.baby.btn3\n"
                  "until frame scene.room.kukia == 20 within 80\n"
                  "expect visible scene.room.kukia.bluestone == false\n"
                  "expect visible scene.room.baby.bluerokebtn == false\n"
                  "until frame scene.room.kukia == 1 within 200\n"
                  "expect visible scene.room.baby.bluerokebtn == false\n"),
            "");
}

TEST(BossFriend, SentUpByThePushButtonTheKeyStillHoldsTheLockForTheFriend) {
  Boss b;
  ASSERT_EQ(b.run(solutionUpTo("# 8.")), "");
  ASSERT_EQ(b.run("tap scene.room.baby.orangechine.but.btn\n"
                  "until field scene.room showkey == true within 100\n"
                  "until field root acting == false within 100\n"
                  // orange is still on: the button sends the chain up with the key on it
                  "tap scene.room.baby.btn4\n"
                  "until label scene.room.baby.menash == takekey within 200\n"
                  "expect field root acting == true\n"
                  "until frame scene.room.baby == 1 within 60\n"
                  "expect field root acting == true\n"
                  "tap scene.room.baby.btn2\n"
                  "expect frame scene.room.baby == 1\n"
                  "until label scene.room.baby == friends within 300\n"
                  "until frame scene.room.baby == 1 within 100\n"
                  "expect field scene.room albertinplace == true\n"
                  "expect field root acting == false\n"
                  "expect visible scene.room.baby.tofli\n"),
            "");
}

// The same, with the tap on the hen the moment the baby is back from the button, while the key is still on
// its way up: the friend must not be sent for the white rock then, or the parrot calls it back to the door
// half-way, the hen's rock never comes down and the pink rope can never be made.
TEST(BossFriend, SentUpByThePushButtonTheKeyKeepsTheHenWaitingUntilTheFriendIsOut) {
  Boss b;
  ASSERT_EQ(b.run(solutionUpTo("# 8.")), "");
  ASSERT_EQ(b.run("tap scene.room.baby.orangechine.but.btn\n"
                  "until field scene.room showkey == true within 100\n"
                  "until field root acting == false within 100\n"
                  "until field scene.room mangoout == true within 9000\n"
                  "until field root acting == false within 10\n"
                  "tap scene.room.baby.btn4\n"
                  "until frame scene.room.baby == 1 within 200\n"
                  "expect label scene.room.baby.menash == \"\"\n"
                  "tap scene.room.baby.whitebtn\n"
                  "expect frame scene.room.baby.albert == 2\n"
                  "until label scene.room.baby == friends within 300\n"
                  "until field root acting == false within 100\n"
                  "expect visible scene.room.baby.whitebtn\n"
                  "tap scene.room.baby.whitebtn\n"
                  "until label scene.room.baby == catchwithe within 400\n"
                  "until field root acting == false within 60\n"
                  "expect field scene.room holdWhiterock == true\n"),
            "");
}

// The friend's spot is under the chains and the rope: what they bring down must show in front of it, and
// take the tap there. Behind the friend, the rope came down with its handle out of sight, and a tap on the
// handle went to the friend: the last step of the room only worked on the handle's rim.
TEST(BossFriend, TheChainsAndTheRopeHangInFrontOfTheFriend) {
  Boss b;
  ASSERT_EQ(b.run(solutionUpTo("# 13.")), "");
  ASSERT_EQ(b.q("frame scene.room.baby.albert"), "102") << "out, at its spot";
  int friendDepth = std::stoi(b.q("depth scene.room.baby.albert"));
  for (const char* hanging : {"redchine", "orangechine", "rope"}) {
    EXPECT_GT(std::stoi(b.q(std::string("depth scene.room.baby.") + hanging)), friendDepth) << hanging;
  }
  std::string x = b.q("x scene.room.baby.rope.but.btn"), y = b.q("y scene.room.baby.rope.but.btn");
  ASSERT_EQ(b.run("press " + x + " " + y + "\n"), "");
  EXPECT_EQ(b.q("frame scene.room.baby.albert"), "297") << "a tap on the middle of the rope's handle starts \"rope\"";
}

// The rows of the handler table that play cannot reach (their button is gone while that item is held): should
// such a tap come, the lock is let go again and nothing starts.
TEST(BossTaps, ARowThatCannotAriseLetsTheLockGo) {
  struct Case {
    const char* hold;
    const char* button;
  } cases[] = {{"holdKey", "scene.room.baby.shatiachbut"},
               {"holdCheese", "scene.room.baby.redchine.cheesebut.btn"},
               {"holdKey", "scene.room.baby.keyflore.btn"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " with " + c.hold);
    Boss b;
    ASSERT_EQ(b.run(kLaunch), "");
    b.at("scene.room").set(c.hold, true);
    b.at("scene.room.baby.keyflore").show();
    ASSERT_EQ(b.run(std::string("tap ") + c.button + "\n"
                    "expect field root acting == false\n"
                    "expect frame scene.room.baby == 1\n"
                    "expect playing scene.room.baby == false\n"),
              "");
  }
}

TEST(Boss, FinishedASecondTimeTheEndingStartsAgainFromItsStart) {
  const std::string all = tt::test::scenarioText("boss_short_path.tts");
  ASSERT_FALSE(all.empty());
  // the room part of the short way: from the first tap in the room to the ending
  std::istringstream lines(all);
  std::string line, room;
  bool inRoom = false;
  while (std::getline(lines, line)) {
    if (line == "tap scene.room.baby.redstonbut") inRoom = true;
    if (inRoom) room += line + "\n";
    if (line.rfind("until scene == Ending", 0) == 0) break;
  }
  Boss b;
  ASSERT_EQ(b.run(all), "");  // ends in a fresh room
  ASSERT_EQ(b.run(room), "");
  EXPECT_EQ(b.q("scene"), "Ending");
  EXPECT_LT(std::stoi(b.q("frame scene.rate")), 40) << "the ending plays from its start";
}

// A toddler on the room's buttons: random taps on everything that can be tapped, quickly or not. Whatever
// the order, the baby at rest holds nothing, it never holds two things, and no rock is ever in two slots.
TEST(BossToddler, RandomTapsNeverMakeTheBabyHoldTwoThingsOrARockTwice) {
  const char* const buttons[] = {
      "scene.room.baby.btn2", "scene.room.baby.btn3", "scene.room.baby.btn4", "scene.room.baby.redstonbut",
      "scene.room.baby.shatiachbut", "scene.room.baby.holebut", "scene.room.baby.sakimbtn",
      "scene.room.baby.bluerokebtn", "scene.room.baby.lockbtn", "scene.room.baby.whitebtn",
      "scene.room.baby.keyflore.btn", "scene.room.baby.redchine.cheesebut.btn", "scene.room.baby.orangechine.but.btn",
      "scene.room.baby.man.chilli.chilli.btn", "scene.room.baby.man.garlic.garlic.btn", "scene.room.game.s1.btn1",
      "scene.room.game.s2.btn1", "scene.room.game.s3.btn1", "scene.room.game.s4.btn1", "scene.room.game.s1.btn2",
      "scene.room.game.s2.btn2", "scene.room.game.s3.btn2", "scene.room.game.s4.btn2"};
  const char* const holds[] = {"holdRedrock", "holdYellowrock", "holdBluerock", "holdWhiterock", "holdKey", "holdCheese"};
  for (uint32_t seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Boss b(seed);
    ASSERT_EQ(b.run(kLaunch), "");
    std::mt19937 rng(seed);
    int taps = 0;
    for (int step = 0; step < 3000 && b.q("scene") == "Level9"; ++step) {
      std::string why;
      const char* path = buttons[rng() % (sizeof buttons / sizeof *buttons)];
      if (b.sim.tap(path, why)) ++taps;  // hidden or covered buttons simply take no tap
      b.sim.frames(int(rng() % 40));
      int held = 0;
      for (const char* h : holds) held += b.q(std::string("field scene.room ") + h) == "true";
      ASSERT_LE(held, 1) << "after " << path << " at step " << step;
      if (b.q("frame scene.room.baby") == "1") {
        ASSERT_EQ(held, 0) << "at rest after " << path << " at step " << step;
      }
      int stones[6] = {};
      for (int n = 1; n <= 4; ++n) ++stones[std::stoi(b.q("frame scene.room.game.s" + std::to_string(n) + ".stone"))];
      for (int c = 2; c <= 5; ++c) ASSERT_LE(stones[c], 1) << "a rock in two slots after " << path;
    }
    EXPECT_GT(taps, 500);
    EXPECT_EQ(b.q("errors"), "0");
  }
}
