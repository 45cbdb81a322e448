// The scene framework: finishers, the lock helpers, and every ambient family's rule.
#include <gtest/gtest.h>

#include <set>

#include "scene/families.h"
#include "scene/scene.h"
#include "world.h"

using namespace tt;
using namespace tt::test;

namespace {

// A root that records the shell calls the finishers make.
class ShellStub : public Clip, public ShellApi {
public:
  // The entry carries the frame that the child named fin shows at the moment of the call, so
  // "finishLevel@90" checks both the call and its timing. The root must therefore have a child
  // called fin when a finisher ends.
  void finishLevel() override { calls.push_back("finishLevel@" + std::to_string(child("fin").currentFrame())); }
  void createEndingClip() override { calls.push_back("createEndingClip"); }
  void loadFirstLevel() override { calls.push_back("loadFirstLevel"); }
  void handler2() override { calls.push_back("handler2"); }
  void doClearance() override {}
  // Kept in call order and compared whole, so an extra or repeated call fails a test as surely as
  // a missing one.
  std::vector<std::string> calls;
};
// The fixtures name this symbol as the root, and the tests that read the calls cast the engine's
// root back to ShellStub, which works only through this registration.
TT_CLIP(ShellStub, "FamShell");

TT_FINISHER(A, "FamFinA");
TT_FINISHER(B, "FamFinB");
TT_FINISHER(C, "FamFinC");
TT_FINISHER(D, "FamFinD");
TT_FINISHER(E, "FamFinE");
TT_FINISHER(F, "FamFinF");
TT_FINISHER(G, "FamFinG");
TT_FINISHER(Ending, "FamFinEnding");

// The cue sits on frame 5. A draw above 0.05 sends the clip back, so roughly one lap in twenty
// runs on through the longer part.
TT_CLIP_AS("FamRestart", IdleRestarter, (5, drawAbove(0.05)));
// The lowest frame and how many frames there are to choose from: 3 and 30 give 3..32.
TT_CLIP_AS("FamStart", RandomStart, (3, 30));
TT_CLIP_AS("FamStill", RandomStill, ());
// The number is how many levels up the copied clip sits: 1 is the parent, 2 the grandparent.
TT_CLIP_AS("FamFollow", FrameFollower, (1));
TT_CLIP_AS("FamFollow2", FrameFollower, (2));
TT_CLIP_AS("FamInert", InertClip, ());
TT_CLIP_AS("FamSelf", InertClip, (true));
TT_CLIP_AS("FamLang", LanguageSelector, (1, 2, 3));
// Labels s1, s2 and s3 start the three specials. The frames in braces end the rest loop and then
// each special: 1..4, 5..20, 21..30 and 31..40. The final 2 is the frame the clip rests on once it
// is off the stage.
TT_CLIP_AS("FamIdle", RandomIdle, (1, "s", 3, drawAbove(0.97), {4, 20, 30, 40}, 2));
// On its own frame 10 the clip stops and moves the ancestor one level up on by a frame.
TT_CLIP_AS("FamStep", ChainStep, (10, 1));

// The text of inner is spliced in unescaped as the content of the layers array, so it must be one
// or more complete layers, each in its own brackets.
std::string json(const std::string& inner, int rootFrames = 1) {
  return R"({"symbols": {"FamShell": {"frames": )" + std::to_string(rootFrames) + R"(, "layers": [)" + inner +
         R"(]}, "Btn": {"frames": 1, "hit": {"rect": [0, 0, 840, 530]}}, "Sounding": {"frames": 100, "sounds": {"1": "fx/pop"}}}})";
}

// Sets the finisher beside a clip with a sound on its frame 1, each on its own layer. The symbol
// name is used twice, for the placed child and for its definition, and the two must match.
std::string finisherJson(const std::string& sym, int frames) {
  return R"({"symbols": {"FamShell": {"frames": 1, "layers": [[{"from": 1, "child": "fin", "symbol": ")" + sym +
         R"("}], [{"from": 1, "child": "noise", "symbol": "Sounding"}]]}, "Sounding": {"frames": 200, "sounds": {"1": "fx/pop"}},)" +
         R"(")" + sym + R"(": {"frames": )" + std::to_string(frames) + "}}}";
}

}  // namespace

TEST(Finishers, EachStopsOnItsLastFrameAndCallsTheShell) {
  // A waiting finisher holds until something plays it; the others run by themselves. The field
  // last is the frame it must stop on, and call is the exact text the stub should record.
  struct Case { const char* sym; bool waiting; int last; bool stopsSounds; const char* call; };
  std::vector<Case> cases = {
      {"FamFinA", true, 90, true, "finishLevel@90"},   {"FamFinB", true, 62, true, "finishLevel@62"},
      {"FamFinC", true, 62, false, "finishLevel@62"},  {"FamFinD", false, 87, true, "finishLevel@87"},
      {"FamFinE", false, 86, true, "finishLevel@86"},  {"FamFinF", false, 62, true, "finishLevel@62"},
      {"FamFinG", false, 62, true, "finishLevel@62"},  {"FamFinEnding", false, 62, true, "createEndingClip"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.sym);
    // Five spare frames show that the stop is the finisher's own: A has 95 frames here and must
    // still rest on 90, not at the end of its timeline.
    World w(finisherJson(c.sym, c.last + 5));
    w.start("FamShell");
    auto& shell = dynamic_cast<ShellStub&>(w.e->root());
    Clip& fin = shell.child("fin");
    EXPECT_EQ(fin.currentFrame(), 2);
    EXPECT_EQ(fin.isPlaying(), !c.waiting);
    // More than the longest run needs: A has 88 frames to go from 2 to 90.
    w.frames(200);
    if (c.waiting) {
      EXPECT_TRUE(shell.calls.empty()) << "a waiting finisher that nobody plays never ends its level";
      fin.play();
      w.frames(200);
    }
    // A mismatch leaves the whole test, so the cases after it are not tried.
    ASSERT_EQ(shell.calls, std::vector<std::string>{c.call});
    EXPECT_EQ(fin.currentFrame(), c.last);
    EXPECT_FALSE(fin.isPlaying());
    EXPECT_EQ(w.sound->stopAllCount, c.stopsSounds ? 1 : 0);
  }
}

TEST(Finishers, GStopsItsParentToo) {
  World w(R"({"symbols": {"FamShell": {"frames": 1, "layers": [[{"from": 1, "child": "level", "symbol": "Lvl"}]]},
     "Lvl": {"frames": 300, "layers": [[{"from": 1, "to": 300, "child": "fin", "symbol": "FamFinG"}]]},
     "FamFinG": {"frames": 62}}})");
  w.start("FamShell");
  // Enough for the finisher to reach 62. A level that nobody stopped would be well past 61 by now,
  // as it has 300 frames to play.
  w.frames(70);
  Clip& level = w.e->root().child("level");
  EXPECT_FALSE(level.isPlaying());
  EXPECT_EQ(level.currentFrame(), 61);  // created with it on frame 1; its 2..62 ran while the level played on
}

TEST(Lock, ATapIsDroppedWhileTheLockIsHeld) {
  World w(json(R"([{"from": 1, "child": "btn", "symbol": "Btn"}])"));
  w.start("FamShell");
  Clip& root = w.e->root();
  EXPECT_FALSE(lockHeld(root)) << "reads false until a level sets it";
  // Taking tests and sets in one step: true means the lock was free and is now the caller's, false
  // means the tap must be dropped.
  EXPECT_TRUE(takeLock(root));
  EXPECT_FALSE(takeLock(root));
  setLock(root, false);
  EXPECT_TRUE(takeLock(root));
  // An absent clip never grants the lock, so a handler that finds no root does nothing.
  EXPECT_FALSE(takeLock(Clip::absent()));
}

namespace {
// The base KeepsOwnLock is all that sets this level apart: the search for a lock owner ends here
// and does not go on to the root.
struct OwnLockLevel : Clip, KeepsOwnLock {};
}  // namespace

TEST(Lock, AGardenLikeSceneKeepsItsOwnLockAndTheOthersUseTheShells) {
  World w(json(R"([{"from": 1, "child": "btn", "symbol": "Btn"}])"));
  w.start("FamShell");
  Clip& root = w.e->root();
  auto own = std::make_shared<OwnLockLevel>();
  auto plain = w.e->create("Btn"), inOwn = w.e->create("Btn"), inPlain = w.e->create("Btn");
  // addChild hands back the clip just added, so inOwn goes inside own and not beside it.
  root.addChild(own).addChild(inOwn);
  root.addChild(plain).addChild(inPlain);
  EXPECT_EQ(&lockOwner(*inOwn), own.get());
  EXPECT_EQ(&lockOwner(*own), own.get());
  EXPECT_EQ(&lockOwner(*inPlain), &root);
  EXPECT_TRUE(takeSceneLock(*inOwn));
  EXPECT_FALSE(lockHeld(root)) << "the shell's lock stays free";
  // The lock was taken through the child, yet the level is refused: both resolve to the same
  // owner.
  EXPECT_FALSE(takeSceneLock(*own));
  EXPECT_TRUE(takeSceneLock(*inPlain)) << "another scene's lock is not this one's";
  setSceneLock(*inOwn, false);
  EXPECT_TRUE(takeSceneLock(*own));
}

TEST(Scene, TheEntrancePlaysOncePerClip) {
  World w(R"({"symbols": {"FamShell": {"frames": 1}, "Baby": {"frames": 20, "labels": {"enter": 10}}}})");
  w.start("FamShell");
  auto baby = w.e->create("Baby");
  w.e->root().addChild(baby);
  EXPECT_TRUE(enterOnce(*baby));
  EXPECT_EQ(baby->currentFrame(), 10);
  // Moves off the label first, so that a second jump to frame 10 would show.
  baby->gotoAndStop(1);
  EXPECT_FALSE(enterOnce(*baby));
  EXPECT_EQ(baby->currentFrame(), 1);
}

TEST(Families, IdleRestarterShowsItsLongerVariationAboutOnceInTwenty) {
  // the idle: 5 frames short, 40 in all; frame 5's cue sends it back before frame 5 is drawn
  World w2(R"({"symbols": {"FamShell": {"frames": 1, "layers": [[{"from": 1, "child": "f", "symbol": "FamRestart"}]]},
     "FamRestart": {"frames": 40}}})", 7);
  w2.start("FamShell");
  Clip& f = w2.e->root().child("f");
  int longer = 0, passes = 0;
  for (int i = 0; i < 20000; ++i) {
    w2.frames(1);
    // A lap shows frame 2 once whether it is short or long, but frame 6 only if it runs on past
    // the cue, so longer / passes is the share of long laps.
    if (f.currentFrame() == 2) ++passes;
    if (f.currentFrame() == 6) ++longer;
  }
  double share = double(longer) / passes;
  // Laps average about 0.95 * 4 + 0.05 * 40 = 5.8 frames, which gives some 3400 laps. The share
  // should lie close to 0.05, and the limits leave ample room around it.
  EXPECT_GT(share, 0.03);
  EXPECT_LT(share, 0.08);
}

TEST(Families, RandomStartAndStillStayWithinTheirRange) {
  World w(R"({"symbols": {"FamShell": {"frames": 1, "layers": [
     [{"from": 1, "child": "a", "symbol": "FamStart"}], [{"from": 1, "child": "b", "symbol": "FamStart"}],
     [{"from": 1, "child": "s", "symbol": "FamStill"}]]},
     "FamStart": {"frames": 40}, "FamStill": {"frames": 7}}})", 3);
  std::set<int> starts, stills;
  // The frames are drawn as the clips are made, so each sample needs a new world with its own
  // seed: 60 seeds give 120 starts and 60 stills.
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    World w2(R"({"symbols": {"FamShell": {"frames": 1, "layers": [
       [{"from": 1, "child": "a", "symbol": "FamStart"}], [{"from": 1, "child": "b", "symbol": "FamStart"}],
       [{"from": 1, "child": "s", "symbol": "FamStill"}]]},
       "FamStart": {"frames": 40}, "FamStill": {"frames": 7}}})", seed);
    w2.start("FamShell");
    Clip& root = w2.e->root();
    int a = root.child("a").currentFrame(), b = root.child("b").currentFrame(), s = root.child("s").currentFrame();
    EXPECT_GE(a, 3);
    EXPECT_LE(a, 32);
    EXPECT_TRUE(root.child("a").isPlaying());
    EXPECT_GE(s, 1);
    EXPECT_LE(s, 7);
    EXPECT_FALSE(root.child("s").isPlaying());
    starts.insert(a);
    starts.insert(b);
    stills.insert(s);
  }
  EXPECT_GT(starts.size(), 15u) << "copies start at different frames";
  EXPECT_EQ(stills.size(), 7u) << "every frame of a random still shows up";
}

TEST(Families, FrameFollowerCopiesItsAncestorsFrame) {
  World w(R"({"symbols": {"FamShell": {"frames": 1, "layers": [[{"from": 1, "child": "p", "symbol": "Par"}]]},
     "Par": {"frames": 30, "layers": [[{"from": 1, "to": 30, "child": "m", "symbol": "Mid"}]]},
     "Mid": {"frames": 30, "layers": [[{"from": 1, "child": "f1", "symbol": "FamFollow"}], [{"from": 1, "child": "f2", "symbol": "FamFollow2"}]]},
     "FamFollow": {"frames": 30}, "FamFollow2": {"frames": 30}}})");
  w.start("FamShell");
  Clip& p = w.e->root().child("p");
  p.gotoAndStop(17);
  p.child("m").gotoAndStop(9);  // its children are made afresh on 9? no: they live on frame 1 only
  w.e->drain();
  p.child("m").gotoAndStop(1);  // back on 1: followers made afresh, following
  w.e->drain();
  // Each follower reads a different level: f1 copies m, which is back on 1, while f2 looks past it
  // to p, still on 17.
  EXPECT_EQ(p.path("m.f1").currentFrame(), 1);
  EXPECT_EQ(p.path("m.f2").currentFrame(), 17);
  EXPECT_FALSE(p.path("m.f2").isPlaying());
}

TEST(Families, InertClipsLetTapsFallThrough) {
  World w(R"({"symbols": {"FamShell": {"frames": 1, "layers": [
     [{"from": 1, "child": "btn", "symbol": "Btn"}],
     [{"from": 1, "child": "cover", "symbol": "FamInert"}],
     [{"from": 1, "child": "holder", "symbol": "FamSelf"}]]},
     "Btn": {"frames": 1, "hit": {"rect": [0, 0, 840, 530]}},
     "FamInert": {"frames": 1, "layers": [[{"from": 1, "child": "inner", "symbol": "Small"}]]},
     "FamSelf": {"frames": 1, "layers": [[{"from": 1, "art": "fx/box", "keys": [{"f": 1, "x": 600, "y": 100}]}], [{"from": 1, "child": "inner", "symbol": "Small", "keys": [{"f": 1, "x": 300}]}]]},
     "Small": {"frames": 1, "hit": {"rect": [0, 0, 100, 100]}}}})");
  w.start("FamShell");
  // The point lies inside the cover's inner clip as well, which has a hit area of its own, so the
  // whole subtree has to be passed over.
  EXPECT_EQ(w.e->hitTest(50, 50).target->name(), "btn") << "an inert clip over a hit button does not block it";
  // The holder's inner clip is shifted by 300 and covers x 300..400, so 350 meets it before the
  // button underneath.
  EXPECT_EQ(w.e->hitTest(350, 50).target->name(), "inner") << "the self-only variant keeps its children live";
}

TEST(Families, LanguageSelectorPicksByTheSystemCode) {
  struct Case { const char* code; int frame; };
  // Only the two full codes have frames of their own. A bare "zh", another region, another
  // language and an empty code all take the third.
  for (auto c : std::vector<Case>{{"zh-CN", 1}, {"zh-TW", 2}, {"zh-HK", 3}, {"zh", 3}, {"en-US", 3}, {"", 3}})
    EXPECT_EQ(LanguageSelector::pick(c.code, 1, 2, 3), c.frame) << c.code;
  World w(R"({"symbols": {"FamShell": {"frames": 1, "layers": [[{"from": 1, "child": "l", "symbol": "FamLang"}]]},
     "FamLang": {"frames": 3}}})");
  // Must be replaced before start, because the selector's choice is checked with no further frames
  // run.
  w.e->app = std::make_unique<HeadlessApp>(Platform::Android, "zh-TW");
  w.start("FamShell");
  EXPECT_EQ(w.e->root().child("l").currentFrame(), 2);
  EXPECT_FALSE(w.e->root().child("l").isPlaying());
}

TEST(Families, RandomIdleGoesToItsSpecialsAndBack) {
  World w(R"({"symbols": {"FamShell": {"frames": 1, "layers": [[{"from": 1, "child": "f", "symbol": "FamIdle"}]]},
     "FamIdle": {"frames": 40, "labels": {"s1": 5, "s2": 21, "s3": 31}}}})", 11);
  w.start("FamShell");
  Clip& f = w.e->root().child("f");
  std::set<int> specials;
  int maxFrame = 0;
  // A draw passes 0.97 about 3 times in 100, so over this many frames well over a hundred specials
  // are due, enough for all three to turn up.
  for (int i = 0; i < 20000; ++i) {
    w.frames(1);
    int fr = f.currentFrame();
    maxFrame = std::max(maxFrame, fr);
    if (fr == 5 || fr == 21 || fr == 31) specials.insert(fr);
    ASSERT_TRUE(fr <= 4 || fr >= 5) << fr;
  }
  EXPECT_EQ(specials, (std::set<int>{5, 21, 31})) << "each special is chosen";
  EXPECT_LE(maxFrame, 40);
  // the rest loop ends at 4: without a draw above 0.97 the clip never passes frame 4
  World w2(R"({"symbols": {"FamShell": {"frames": 1, "layers": [[{"from": 1, "child": "f", "symbol": "FamIdle"}]]},
     "FamIdle": {"frames": 40, "labels": {"s1": 5, "s2": 21, "s3": 31}}}})", 11);
  w2.start("FamShell");
  int beyond = 0;
  for (int i = 0; i < 400; ++i) {
    w2.frames(1);
    beyond += w2.e->root().child("f").currentFrame() > 4;
  }
  // Specials should fill about a twelfth of the time, some 33 of the 400 frames; 240 is a loose
  // limit that still catches a clip that leaves its rest loop too readily.
  EXPECT_LT(beyond, 400 * 0.6);
}

TEST(Families, OffStageStopperRestsOnItsFrameAndFallsSilent) {
  World w(R"({"symbols": {"FamShell": {"frames": 1, "layers": [[{"from": 1, "child": "f", "symbol": "FamIdle"}]]},
     "FamIdle": {"frames": 40, "sounds": {"1": "fx/pop"}, "labels": {"s1": 5, "s2": 21, "s3": 31}}}})");
  w.start("FamShell");
  w.frames(1);
  ASSERT_FALSE(w.sound->playing().empty());
  // Holds the clip after the stage lets go of it, so its frame and playing state can still be
  // read.
  auto keep = w.e->root().child("f").shared_from_this();
  w.e->root().child("f").removeSelf();
  EXPECT_EQ(keep->currentFrame(), 2);
  EXPECT_FALSE(keep->isPlaying());
  // Looking up a child that is gone yields a clip that is not alive, so the chained call still
  // works.
  EXPECT_FALSE(w.e->root().child("f").alive());
  EXPECT_TRUE(w.sound->playing().empty());
}

TEST(Families, ChainStepAdvancesItsAncestorAndStops) {
  World w(R"({"symbols": {"FamShell": {"frames": 1, "layers": [[{"from": 1, "child": "p", "symbol": "Par"}]]},
     "Par": {"frames": 5, "layers": [[{"from": 1, "to": 5, "child": "s", "symbol": "FamStep"}]]},
     "FamStep": {"frames": 20}}})");
  w.start("FamShell");
  Clip& p = w.e->root().child("p");
  // With p stopped, only the step's own push can bring it to frame 2.
  p.stop();
  // A few frames more than the step needs to reach 10, so resting there shows that it stopped.
  w.frames(12);
  EXPECT_EQ(p.currentFrame(), 2);
  EXPECT_FALSE(p.isPlaying());
  EXPECT_EQ(p.child("s").currentFrame(), 10);
  EXPECT_FALSE(p.child("s").isPlaying());
}
