// The sea: its solution with several seeds, its tap table cell by cell, the lock, the crab and the pearl, the
// resting baby, and random taps.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>

#include "levels.h"
#include "levels/sea/sea.h"

// The level can be finished whatever the random draws: the resting baby's variants, the fish, the turtle.
TEST(Sea, TheSolutionFinishesTheLevelWithEverySeed) {
  for (uint32_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    // the sea's button is open, as for a player who has finished the tunnel
    EXPECT_EQ(tt::test::solutionWithSeed("sea", 4, seed), "");
  }
}

namespace {

// Into the sea through the menu, the intro over and the lock free.
std::unique_ptr<tt::Sim> enterSea(uint32_t seed = 1) {
  auto sim = tt::test::startGame(seed, 4);
  if (!sim) return nullptr;
  const std::string enter =
      "until exists dark2 == false within 400\ntap menu.btns.p4.pol\nframes 30\ntap menu.btns.p4.pol\nframes 2\n"
      "until field scene endintro == true within 700\nexpect field root acting == false\n";
  if (!tt::test::runScript(*sim, enter, "enter").empty()) return nullptr;
  return sim;
}

// What the baby holds and where it stands, for one tap.
struct State {
  const char* pos = "middle";
  bool pnin = false, bott = false, makel = false, crabIn = false, allDone = false, crabLeft = true;
};
State M() { return {}; }
State Rt() { State s; s.pos = "right"; return s; }
State Lf() { State s; s.pos = "left"; return s; }
State with(State s, bool State::*f) { s.*f = true; return s; }
State crabRight(State s) { s.crabLeft = false; return s; }

using Tap = void (*)(tt::Clip&);
struct Row {
  const char* what;   // which button
  Tap tap;
  const char* on;     // the clip whose handler it is
  State state;
  const char* clip;   // where a sequence should start ("" for none)
  const char* label;
};

// Every clip back at rest, then the state set.
void setUp(tt::Sim& sim, const State& s) {
  for (const char* p : {"scene.baby", "scene.leftside", "scene.rightside", "scene.livyatan", "scene.baby.tzdaf",
                        "scene.rightside.trrowpnin", "scene.leftside.stars.star1", "scene.leftside.stars.star2"})
    sim.resolve(p).gotoAndStop(1);
  sim.frames(1);
  tt::Clip& lv = sim.resolve("scene");
  lv.set("babyposition", s.pos);
  lv.set("pnininhand", s.pnin);
  lv.set("bottinhand", s.bott);
  lv.set("makelinhand", s.makel);
  lv.set("crabinbott", s.crabIn);
  lv.set("alldone", s.allDone);
  sim.resolve("scene.rightside").set("crabOnLeftSide", s.crabLeft);
  sim.resolve("root").set("acting", false);
}

}  // namespace

// The handler table, cell by cell: each tap starts the sequence its row gives for where the baby
// stands and what it holds, on the clip that draws the baby there; where several things are held the
// last start wins.
TEST(Sea, EveryTapStartsWhatTheHandlerTableSays) {
  using S = State;
  const Row rows[] = {
      // the baby's big button
      {"btnbig", sea::tapBtnbig, "scene.baby", with(M(), &S::pnin), "scene.baby", "nopnin"},
      {"btnbig", sea::tapBtnbig, "scene.baby", with(M(), &S::bott), "scene.baby", "nobott"},
      {"btnbig", sea::tapBtnbig, "scene.baby", M(), "scene.baby", "no"},
      {"btnbig", sea::tapBtnbig, "scene.baby", with(Rt(), &S::allDone), "scene.rightside", "nobottkashur"},
      {"btnbig", sea::tapBtnbig, "scene.baby", with(with(Rt(), &S::allDone), &S::makel), "scene.rightside", "nomakel"},
      {"btnbig", sea::tapBtnbig, "scene.baby", with(Rt(), &S::makel), "scene.rightside", "nomakel"},
      {"btnbig", sea::tapBtnbig, "scene.baby", with(with(Rt(), &S::bott), &S::crabIn), "scene.rightside", "dropbottback"},
      {"btnbig", sea::tapBtnbig, "scene.baby", with(Rt(), &S::bott), "scene.rightside", "jump2middelbott"},
      {"btnbig", sea::tapBtnbig, "scene.baby", Rt(), "scene.rightside", "jump2middel"},
      {"btnbig", sea::tapBtnbig, "scene.baby", with(Lf(), &S::bott), "scene.leftside", "backwithbott"},
      {"btnbig", sea::tapBtnbig, "scene.baby", Lf(), "scene.leftside", "jump2middel"},
      // the clam: with a pearl in the hand it stays shut, wherever the baby is
      {"clam", sea::tapClam, "scene.baby.tzdaf", with(M(), &S::pnin), "scene.baby", "nopnin"},
      {"clam", sea::tapClam, "scene.baby.tzdaf", with(Rt(), &S::pnin), "scene.baby", "nopnin"},
      // the pearl
      {"pearl", sea::tapPearl, "scene.baby.tzdaf", with(M(), &S::bott), "scene.baby", "trrowbott"},
      {"pearl", sea::tapPearl, "scene.baby.tzdaf", M(), "scene.baby", "takepnin"},
      {"pearl", sea::tapPearl, "scene.baby.tzdaf", with(Rt(), &S::allDone), "scene.rightside", "nobottkashur"},
      {"pearl", sea::tapPearl, "scene.baby.tzdaf", with(Rt(), &S::makel), "scene.rightside", "nomakel"},
      {"pearl", sea::tapPearl, "scene.baby.tzdaf", with(Rt(), &S::bott), "scene.rightside", "nobott"},
      {"pearl", sea::tapPearl, "scene.baby.tzdaf", Rt(), "scene.rightside", "no"},
      {"pearl", sea::tapPearl, "scene.baby.tzdaf", with(Lf(), &S::bott), "scene.leftside", "bottno"},
      {"pearl", sea::tapPearl, "scene.baby.tzdaf", Lf(), "scene.leftside", "no"},
      // the stick (it does not ask whether the bottle is closed)
      {"stick", sea::tapStick, "scene.stick", with(M(), &S::bott), "scene.baby", "nobott"},
      {"stick", sea::tapStick, "scene.stick", with(M(), &S::pnin), "scene.baby", "nopnin"},
      {"stick", sea::tapStick, "scene.stick", M(), "scene.baby", "no"},
      {"stick", sea::tapStick, "scene.stick", with(with(Rt(), &S::bott), &S::crabIn), "scene.rightside", "withbotttakemakel"},
      {"stick", sea::tapStick, "scene.stick", with(Rt(), &S::bott), "scene.rightside", "nobott"},
      {"stick", sea::tapStick, "scene.stick", Rt(), "scene.rightside", "getmakel"},
      {"stick", sea::tapStick, "scene.stick", with(Rt(), &S::allDone), "scene.rightside", "getmakel"},
      {"stick", sea::tapStick, "scene.stick", with(Lf(), &S::bott), "scene.leftside", "trygetmakelbott"},
      {"stick", sea::tapStick, "scene.stick", Lf(), "scene.leftside", "trygetmakel"},
      // the left part
      {"left", sea::tapLeftBtn, "scene.leftside", with(M(), &S::bott), "scene.baby", "trrowbott"},
      {"left", sea::tapLeftBtn, "scene.leftside", with(M(), &S::pnin), "scene.baby", "trrowpninleft"},
      {"left", sea::tapLeftBtn, "scene.leftside", M(), "scene.baby", "no"},
      {"left", sea::tapLeftBtn, "scene.leftside", with(Rt(), &S::bott), "scene.rightside", "nobott"},
      {"left", sea::tapLeftBtn, "scene.leftside", with(Rt(), &S::makel), "scene.rightside", "nomakel"},
      {"left", sea::tapLeftBtn, "scene.leftside", with(Rt(), &S::allDone), "scene.rightside", "nobottkashur"},
      {"left", sea::tapLeftBtn, "scene.leftside", Rt(), "scene.rightside", "no"},
      {"left", sea::tapLeftBtn, "scene.leftside", Lf(), "", ""},
      {"left", sea::tapLeftBtn, "scene.leftside", with(Lf(), &S::bott), "", ""},
      // the left part while the stars are out
      {"stars", sea::tapLeftBtn2, "scene.leftside", with(M(), &S::pnin), "scene.baby", "nopnin"},
      {"stars", sea::tapLeftBtn2, "scene.leftside", M(), "scene.baby", "jump2left"},
      {"stars", sea::tapLeftBtn2, "scene.leftside", with(Rt(), &S::bott), "scene.rightside", "nobott"},
      {"stars", sea::tapLeftBtn2, "scene.leftside", with(Rt(), &S::makel), "scene.rightside", "nomakel"},
      {"stars", sea::tapLeftBtn2, "scene.leftside", Rt(), "scene.rightside", "no"},
      {"stars", sea::tapLeftBtn2, "scene.leftside", with(Lf(), &S::bott), "scene.leftside", "bottno"},
      {"stars", sea::tapLeftBtn2, "scene.leftside", Lf(), "scene.leftside", "no"},
      // the bottle lying on the left
      {"left bottle", sea::tapLeftBottle, "scene.leftside.bottbasic", with(M(), &S::pnin), "scene.baby", "trrowpninbott"},
      {"left bottle", sea::tapLeftBottle, "scene.leftside.bottbasic", M(), "scene.baby", "trygetleft"},
      {"left bottle", sea::tapLeftBottle, "scene.leftside.bottbasic", with(Rt(), &S::makel), "scene.rightside", "nomakel"},
      {"left bottle", sea::tapLeftBottle, "scene.leftside.bottbasic", Rt(), "scene.rightside", "trytakebacbuk"},
      {"left bottle", sea::tapLeftBottle, "scene.leftside.bottbasic", Lf(), "scene.leftside", "takebott"},
      // the right part
      {"right", sea::tapRightBtn, "scene.rightside", with(M(), &S::bott), "scene.baby", "jumprightwithbott"},
      {"right", sea::tapRightBtn, "scene.rightside", with(M(), &S::pnin), "scene.baby", "nopnin"},
      {"right", sea::tapRightBtn, "scene.rightside", M(), "scene.baby", "jump2right"},
      {"right", sea::tapRightBtn, "scene.rightside", with(Rt(), &S::allDone), "scene.rightside", "nobottkashur"},
      {"right", sea::tapRightBtn, "scene.rightside", with(Rt(), &S::makel), "scene.rightside", "nomakel"},
      {"right", sea::tapRightBtn, "scene.rightside", with(Rt(), &S::bott), "scene.rightside", "nobott"},
      {"right", sea::tapRightBtn, "scene.rightside", Rt(), "scene.rightside", "no"},
      {"right", sea::tapRightBtn, "scene.rightside", with(Lf(), &S::bott), "scene.leftside", "bottno"},
      {"right", sea::tapRightBtn, "scene.rightside", Lf(), "scene.leftside", "no"},
      // the right end of the coral
      {"right end", sea::tapRightBtn2, "scene.rightside", with(M(), &S::bott), "scene.baby", "trygetbott"},
      {"right end", sea::tapRightBtn2, "scene.rightside", with(M(), &S::pnin), "scene.baby", "trrowpnin"},
      {"right end", sea::tapRightBtn2, "scene.rightside", M(), "scene.baby", "trygetright"},
      {"right end", sea::tapRightBtn2, "scene.rightside", with(Rt(), &S::bott), "scene.rightside", "try2getbott"},
      {"right end", sea::tapRightBtn2, "scene.rightside", with(Rt(), &S::makel), "scene.rightside", "nomakel"},
      {"right end", sea::tapRightBtn2, "scene.rightside", with(Rt(), &S::allDone), "scene.rightside", "nobottkashur"},
      {"right end", sea::tapRightBtn2, "scene.rightside", Rt(), "scene.rightside", "try2get"},
      {"right end", sea::tapRightBtn2, "scene.rightside", with(Lf(), &S::bott), "scene.leftside", "bottno"},
      {"right end", sea::tapRightBtn2, "scene.rightside", Lf(), "scene.leftside", "trygetright"},
      // the crab
      {"crab", sea::tapCrab, "scene.rightside", with(M(), &S::bott), "scene.baby", "trygetbott"},
      {"crab", sea::tapCrab, "scene.rightside", with(M(), &S::pnin), "scene.baby", "trrowpnin"},
      {"crab", sea::tapCrab, "scene.rightside", M(), "scene.baby", "trygetright"},
      {"crab", sea::tapCrab, "scene.rightside", with(Rt(), &S::makel), "scene.rightside", "makelcrab"},
      {"crab", sea::tapCrab, "scene.rightside", crabRight(with(Rt(), &S::bott)), "scene.rightside", "change"},
      {"crab", sea::tapCrab, "scene.rightside", with(Rt(), &S::bott), "scene.rightside", "changewithcrab"},
      {"crab", sea::tapCrab, "scene.rightside", crabRight(Rt()), "scene.rightside", "touchShell"},
      {"crab", sea::tapCrab, "scene.rightside", Rt(), "scene.rightside", "touchShellCrab"},
      {"crab", sea::tapCrab, "scene.rightside", with(Lf(), &S::bott), "scene.leftside", "bottno"},
      {"crab", sea::tapCrab, "scene.rightside", Lf(), "scene.leftside", "trygetright"},
      // the bottle set down on the right
      {"bottle", sea::tapBottle, "scene.rightside", with(M(), &S::pnin), "scene.baby", "trrowpnin"},
      {"bottle", sea::tapBottle, "scene.rightside", M(), "scene.baby", "trygetright"},
      {"bottle", sea::tapBottle, "scene.rightside", with(Rt(), &S::makel), "scene.rightside", "makelcrab"},
      {"bottle", sea::tapBottle, "scene.rightside", with(with(Rt(), &S::makel), &S::crabIn), "scene.rightside", "finishim"},
      {"bottle", sea::tapBottle, "scene.rightside", with(Rt(), &S::crabIn), "scene.rightside", "takebott"},
      {"bottle", sea::tapBottle, "scene.rightside", Rt(), "scene.rightside", "no"},
      {"bottle", sea::tapBottle, "scene.rightside", Lf(), "scene.leftside", "trygetright"},
      // the whale
      {"whale", sea::tapWhale, "scene.livyatan", with(Rt(), &S::allDone), "scene.rightside", "endingstory"},
      {"whale", sea::tapWhale, "scene.livyatan", Rt(), "scene.livyatan", "dontshow"},
      {"whale", sea::tapWhale, "scene.livyatan", M(), "scene.livyatan", "dontshow"},
  };
  auto sim = enterSea();
  ASSERT_TRUE(sim);
  for (const Row& r : rows) {
    const State& s = r.state;
    SCOPED_TRACE(std::string(r.what) + " with the baby " + s.pos + (s.pnin ? ", a pearl" : "") +
                 (s.bott ? ", the bottle" : "") + (s.makel ? ", the stick" : "") + (s.crabIn ? ", the crab in" : "") +
                 (s.allDone ? ", all done" : "") + (s.crabLeft ? "" : ", the crab at the right end"));
    setUp(*sim, s);
    r.tap(sim->resolve(r.on));
    if (!*r.clip) {
      for (const char* p : {"scene.baby", "scene.leftside", "scene.rightside"}) EXPECT_EQ(sim->resolve(p).currentFrame(), 1) << p;
      EXPECT_FALSE(sim->resolve("root").get("acting").truthy()) << "the lock stays free";
      continue;
    }
    EXPECT_EQ(sim->resolve(r.clip).currentLabel(), r.label) << r.clip;
    // the whale takes no lock, but the ending it starts holds the input to the end
    bool noLock = std::string(r.what) == "whale" && std::string(r.label) != "endingstory";
    EXPECT_EQ(sim->resolve("root").get("acting").truthy(), !noLock) << "the lock";
  }
  EXPECT_TRUE(sim->engine().contentErrors().empty()) << sim->engine().contentErrors().front();
}

// While the lock is held every tap but the whale's is dropped, whatever the baby holds.
TEST(Sea, TapsWhileTheLockIsHeldAreDroppedButTheWhaleAnswers) {
  auto sim = enterSea();
  ASSERT_TRUE(sim);
  const std::pair<Tap, const char*> taps[] = {
      {sea::tapBtnbig, "scene.baby"},       {sea::tapClam, "scene.baby.tzdaf"},  {sea::tapPearl, "scene.baby.tzdaf"},
      {sea::tapStick, "scene.stick"},       {sea::tapLeftBtn, "scene.leftside"}, {sea::tapLeftBtn2, "scene.leftside"},
      {sea::tapLeftBottle, "scene.leftside.bottbasic"}, {sea::tapRightBtn, "scene.rightside"},
      {sea::tapRightBtn2, "scene.rightside"}, {sea::tapCrab, "scene.rightside"}, {sea::tapBottle, "scene.rightside"}};
  for (State s : {M(), with(M(), &State::pnin), with(Rt(), &State::bott), with(Rt(), &State::makel), Lf()}) {
    for (auto& [tap, on] : taps) {
      SCOPED_TRACE(std::string(on) + " with the baby " + s.pos);
      setUp(*sim, s);
      sim->resolve("root").set("acting", true);
      tap(sim->resolve(on));
      for (const char* p : {"scene.baby", "scene.leftside", "scene.rightside", "scene.baby.tzdaf"}) {
        EXPECT_EQ(sim->resolve(p).currentFrame(), 1) << p;
        EXPECT_FALSE(sim->resolve(p).isPlaying()) << p;
      }
    }
  }
  setUp(*sim, M());
  sim->resolve("root").set("acting", true);
  sea::tapWhale(sim->resolve("scene.livyatan"));
  EXPECT_EQ(sim->resolve("scene.livyatan").currentLabel(), "dontshow");
  EXPECT_TRUE(sim->resolve("root").get("acting").truthy());
}

// The crab and the pearl: where the crab sits x where the pearl lands -> where the crab goes. A pearl
// where the crab sits chases it to the other end; once the bottle stands in place of the coral, a
// pearl into its neck draws the crab in from the right end. Every other throw only uses the pearl up.
TEST(Sea, ThePearlMovesTheCrabAsTheTableSays) {
  struct CrabRow {
    bool crabLeft, bottleInPlace;
    Tap throwAt;        // the crab's button throws at the left end, the right end's button at the right
    const char* flight;
    const char* run;    // what the crab does, "" for nothing
    bool crabLeftAfter, crabInAfter;
  };
  const CrabRow rows[] = {
      {true, false, sea::tapCrab, "leftone", "left2right", false, false},
      {true, false, sea::tapRightBtn2, "rightone", "", true, false},
      {false, false, sea::tapCrab, "leftone", "", false, false},
      {false, false, sea::tapRightBtn2, "rightone", "right2left", true, false},
      {true, true, sea::tapCrab, "bottleft", "", true, false},
      {true, true, sea::tapRightBtn2, "bottright", "", true, false},
      {false, true, sea::tapBottle, "bottleft", "", false, false},
      {false, true, sea::tapRightBtn2, "bottright", "crabgetintobott", true, true},
  };
  auto sim = enterSea();
  ASSERT_TRUE(sim);
  for (const CrabRow& r : rows) {
    SCOPED_TRACE(std::string("the crab at the ") + (r.crabLeft ? "left" : "right") + " end, " +
                 (r.bottleInPlace ? "the bottle set down, " : "") + "the pearl to " + r.flight);
    State s = with(M(), &State::pnin);
    s.crabLeft = r.crabLeft;
    setUp(*sim, s);
    sim->resolve("scene").set("bottinplace", r.bottleInPlace);
    tt::Clip& right = sim->resolve("scene.rightside");
    tt::Clip& flight = sim->resolve("scene.rightside.trrowpnin");
    r.throwAt(right);
    ASSERT_EQ(sim->resolve("scene.baby").currentLabel(), "trrowpnin");
    std::string flew, ran;
    for (int f = 0; f < 400 && (flew.empty() || flight.currentFrame() != 1 || right.currentFrame() != 1); ++f) {
      sim->frames(1);
      if (flew.empty() && !flight.currentLabel().empty()) flew = flight.currentLabel();
      if (ran.empty() && right.currentFrame() > 1) ran = right.currentLabel();
    }
    EXPECT_EQ(flew, r.flight);
    EXPECT_EQ(ran, r.run);
    EXPECT_EQ(right.get("crabOnLeftSide").truthy(), r.crabLeftAfter);
    EXPECT_EQ(sim->resolve("scene").get("crabinbott").truthy(), r.crabInAfter);
    EXPECT_FALSE(sim->resolve("scene").get("pnininhand").truthy()) << "the pearl is used up";
    EXPECT_EQ(right.currentFrame(), 1) << "the right part rests after the crab's run";
    // the crab's run lets the lock go; without one the resting baby does, on its next pass
    for (int f = 0; f < 400 && sim->resolve("root").get("acting").truthy(); ++f) sim->frames(1);
    EXPECT_FALSE(sim->resolve("root").get("acting").truthy());
    if (*r.run) {
      EXPECT_EQ(right.child("crab").currentFrame(), r.crabInAfter ? 3 : r.crabLeftAfter ? 1 : 2)
          << "the crab is drawn where it sits";
    }
  }
}

// A toddler hammering the sea: random taps everywhere but the return button. No script may address
// what its symbol lacks, and no tap may leave the lock held for good.
TEST(Sea, RandomTapsNeverRaiseContentErrorsOrLeaveTheLockHeld) {
  for (uint32_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    auto sim = enterSea(seed);
    ASSERT_TRUE(sim);
    std::mt19937 rng(seed * 7919);
    std::uniform_real_distribution<float> x(0, tt::Engine::kStageW), y(0, tt::Engine::kStageH);
    int held = 0, longest = 0;
    for (int i = 0; i < 4000 && sim->resolve("scene").alive(); ++i) {
      float px = x(rng), py = y(rng);
      if (px < 90 && py < 90) continue;  // the return button
      sim->engine().press(px, py);
      sim->engine().release(px, py);
      for (int n = 1 + int(rng() % 6); n > 0; --n) {
        sim->frames(1);
        held = sim->resolve("root").get("acting").truthy() ? held + 1 : 0;
        longest = std::max(longest, held);
      }
    }
    EXPECT_LT(longest, 24 * 30) << "the lock was held for " << longest << " frames";
    EXPECT_TRUE(sim->engine().contentErrors().empty()) << sim->engine().contentErrors().front();
  }
}

// The resting baby lets the lock go on its frame 87, but only once the intro is over.
TEST(Sea, TheRestingBabyFreesTheInputOnlyAfterTheIntro) {
  auto sim = enterSea();
  ASSERT_TRUE(sim);
  tt::Clip& lv = sim->resolve("scene");
  tt::Clip& rest = sim->resolve("scene.baby.rest");
  lv.set("endintro", false);
  sim->resolve("root").set("acting", true);
  for (int f = 0; f < 300; ++f) sim->frames(1);
  EXPECT_TRUE(sim->resolve("root").get("acting").truthy());
  lv.set("endintro", true);
  rest.gotoAndPlay(80);
  for (int f = 0; f < 20 && rest.currentFrame() != 86; ++f) sim->frames(1);
  ASSERT_EQ(rest.currentFrame(), 86);
  EXPECT_TRUE(sim->resolve("root").get("acting").truthy()) << "not before its frame 87";
  sim->frames(1);
  EXPECT_FALSE(sim->resolve("root").get("acting").truthy()) << "on its frame 87";
  EXPECT_EQ(rest.currentFrame(), 1) << "and on round again";
}

// The thinking and looking-round variants repeat their middle stretch once for a draw of 1 or 2, and
// n - 1 times otherwise.
TEST(Sea, TheRestingVariantsRepeatAsDrawn) {
  auto sim = enterSea();
  ASSERT_TRUE(sim);
  tt::Clip& rest = sim->resolve("scene.baby.rest");
  for (auto [variant, drawAt, loopEnd] : {std::tuple{"go1", 98, 118}, std::tuple{"go4", 266, 282}}) {
    for (int n = 1; n <= 6; ++n) {
      SCOPED_TRACE(std::string(variant) + " with n " + std::to_string(n));
      rest.gotoAndPlay(variant);
      for (int f = 0; f < 100 && rest.currentFrame() != drawAt + 1; ++f) sim->frames(1);
      ASSERT_EQ(rest.currentFrame(), drawAt + 1);
      rest.set("n", n);
      int passes = 0;
      for (int f = 0; f < 400 && rest.currentFrame() != 1; ++f) {
        sim->frames(1);
        if (rest.currentFrame() == loopEnd - 1) ++passes;  // the frame before the decision
      }
      EXPECT_EQ(rest.currentFrame(), 1);
      EXPECT_EQ(passes, std::max(1, n - 1));
    }
  }
}
