// The intro and the ending on the game's own assets, under a stand-in shell that records its calls.
#include <gtest/gtest.h>
#include <unistd.h>

#include <stdexcept>

#include <filesystem>
#include <fstream>
#include <set>

#include "app/sim.h"
#include "scene/scene.h"
#include "shell/settings.h"

using namespace tt;

namespace {

// Both the root clip of the simulation and the scenes' way out. Calls are kept in order as text,
// so one comparison of the whole list proves which calls came, how often and in what state.
class StoryShell : public Clip, public ShellApi {
public:
  void finishLevel() override { calls.push_back("finishLevel"); }
  void createEndingClip() override { calls.push_back("createEndingClip"); }
  // The frame is read before the story is removed, as its name leads nowhere afterwards. An intro
  // standing on 577 is recorded as "loadFirstLevel@577".
  void loadFirstLevel() override {
    calls.push_back("loadFirstLevel@" + std::to_string(child("story").currentFrame()));
    child("story").removeSelf();
  }
  // Notes whether the menu was showing at the moment of the call, which lets a test tell "menu
  // first, then handler2" from the other order.
  void handler2() override {
    calls.push_back(std::string("handler2 menu ") + (child("menu").visible() ? "shown" : "hidden"));
    child("story").removeSelf();
  }
  // Leaves no record, so a scene calling this goes unnoticed by the tests that compare calls.
  void doClearance() override {}
  std::vector<std::string> calls;
};
// The same name has to stand in stub.json and in Story's SimOptions, or the cast in Story's
// constructor finds no StoryShell.
TT_CLIP(StoryShell, "StoryTestShell");

std::string stubAssets() {
  // one folder per test process: CTest runs them side by side
  auto dir = std::filesystem::temp_directory_path() / ("tt_story_test-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // the folder's path is handed out.
  std::ofstream(dir / "stub.json") << R"({"symbols": {"StoryTestShell": {}, "story_test_menu": {}}})";
  return dir.string();
}

// A stand-in shell with a hidden menu and one scene placed where the real shell puts it.
struct Story {
  Sim sim;
  // Not owned: it points at the root clip inside sim and is good only as long as sim is.
  StoryShell* shell = nullptr;
  Story(const std::string& scene, float x, float y, uint32_t seed = 1)
      : sim(SimOptions{{TT_ASSET_DIR, stubAssets()}, "StoryTestShell", "", seed}) {
    EXPECT_TRUE(sim.loaded());
    EXPECT_TRUE(sim.start());
    shell = dynamic_cast<StoryShell*>(&sim.engine().root());
    // ASSERT_* cannot be used in a constructor, so a throw is what ends the test before the null
    // pointer is used.
    if (!shell) throw std::runtime_error("the stand-in shell did not start");
    auto menu = shell->create("story_test_menu");
    menu->setName("menu");
    // Starts hidden, so "menu shown" in a record can only come from the scene having shown it.
    menu->hide();
    shell->addChild(menu);
    auto s = shell->create(scene);
    // The shell's calls and the tests' paths find the scene under this name, whichever symbol it
    // is made from.
    s->setName("story");
    s->setX(x);
    s->setY(y);
    shell->addChild(s);
    sim.engine().drain();
  }
  Clip& at(const std::string& p) { return sim.resolve(p); }
  void frames(int n) { sim.frames(n); }
  // The reason for a failed tap is dropped; callers get only the result.
  bool tap(const std::string& p) {
    std::string why;
    return sim.tap(p, why);
  }
  const std::vector<std::string>& links() { return sim.engine().app->linksOpened(); }
};

}  // namespace

TEST(StoryIntro, WaitsOnFrame1ThenHandsOverToLevel1OnceAfterItsClosingClip) {
  Story st("Intro", 274, 199);
  st.frames(30);
  EXPECT_EQ(st.at("story").currentFrame(), 1) << "waits for the shell's timer";
  st.at("story").gotoAndPlay(2);
  int shown = 0;
  // Ends at the first recorded call; the cap makes an intro that never hands over fail instead of
  // hang.
  for (int i = 0; i < 700 && st.shell->calls.empty(); ++i) {
    st.frames(1);
    // Keeps only the first frame on which the closing clip is there. From 510, a countdown of 82
    // outlasts the 67 frames left to 577, so the intro is already standing still at the handover.
    if (!shown && st.at("story.closing").alive()) shown = st.at("story").currentFrame();
    if (st.at("story").currentFrame() == 387) {
      EXPECT_EQ(st.at("story.baby").currentLabel(), "turnhead");
    }
  }
  EXPECT_EQ(shown, 510);
  // the intro stopped on 577 and the closing clip counted down 82 frames from its first showing
  ASSERT_EQ(st.shell->calls, std::vector<std::string>{"loadFirstLevel@577"});
  st.frames(200);
  EXPECT_EQ(st.shell->calls.size(), 1u);
  EXPECT_TRUE(st.sim.engine().contentErrors().empty());
}

TEST(StoryIntro, TheBabyTurnsLooksSadAndStopsOn193) {
  Story st("Intro", 274, 199);
  st.at("story").gotoAndPlay(2);
  st.frames(386 + 8);  // eight frames into "turnhead": the mouth has gone sad
  Ref baby = st.at("story.baby").ref();  // a handle: the baby leaves with its span
  ASSERT_TRUE(baby);
  EXPECT_GE(baby->currentFrame(), 54);
  EXPECT_EQ(baby->path("head.mouth").currentFrame() >= 5, true);
  int frames = 0;
  // The handle is tested first because it turns false once the baby is gone. The assertion below
  // then tells a baby that left from one that stopped.
  while (baby && baby->isPlaying() && frames < 300) {
    st.frames(1);
    ++frames;
  }
  ASSERT_TRUE(baby) << "the baby stops before the closing clip takes over";
  EXPECT_EQ(baby->currentFrame(), 193);
  EXPECT_FALSE(baby->isPlaying());
}

TEST(StoryIntro, LeavingBeforeTheEndNeverStartsLevel1) {
  Story st("Intro", 274, 199);
  st.at("story").gotoAndPlay(2);
  // Starting from frame 2 this lands past 510, where the closing clip appears, and short of the
  // handover.
  st.frames(540);  // the closing clip is counting down
  ASSERT_TRUE(st.at("story.closing").alive());
  st.shell->handler2();
  // Longer than the 82-frame countdown, so one that outlived the story would show up as a second
  // call.
  st.frames(200);
  EXPECT_EQ(st.shell->calls, std::vector<std::string>{"handler2 menu hidden"});
}

TEST(StoryIntro, AmbientFiguresFollowTheirFamiliesForSeveralSeeds) {
  std::set<int> fly1, fly2;
  int longCat = 0, shortCat = 0;
  for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    Story st("Intro", 274, 199, seed);
    // Read before any frame is run, so these are the starting frames drawn from the seed.
    fly1.insert(st.at("story.fly1").currentFrame());
    fly2.insert(st.at("story.fly2").currentFrame());
    EXPECT_GE(st.at("story.fly1").currentFrame(), 3);
    EXPECT_LE(st.at("story.fly1").currentFrame(), 22);
    EXPECT_GE(st.at("story.fly2").currentFrame(), 3);
    EXPECT_LE(st.at("story.fly2").currentFrame(), 32);
    for (int i = 0; i < 2000; ++i) {
      st.frames(1);
      int cat = st.at("story.cat").currentFrame();
      // Counts passes over all seeds: frame 1 comes once in each pass, frame 6 only when frame 5
      // does not send the cat back. The expected ratio is about 0.05, and the bounds below leave
      // room for chance.
      if (cat == 6) ++longCat;
      if (cat == 1) ++shortCat;
      int balloon = st.at("story.balloon").currentFrame();
      ASSERT_TRUE(balloon >= 3 && balloon <= 82) << "the balloon only ever sways: " << balloon;
    }
  }
  EXPECT_GT(fly1.size(), 1u) << "copies start at different frames";
  EXPECT_GT(fly2.size(), 1u);
  // 0.95 back to frame 1 on frame 5: the stretch shows about once in twenty passes
  double share = double(longCat) / double(shortCat);
  EXPECT_GT(share, 0.02);
  EXPECT_LT(share, 0.09);
}

TEST(StoryEnding, TheStarJumpsExactlyTwiceAfterTheBabySpeaks) {
  Story st("Ending", 420, 264);
  Clip& s = st.at("story.rate.s");
  int jumps = 0;
  int firstJump = 0;
  for (int i = 0; i < 600; ++i) {
    int before = s.currentFrame();
    st.frames(1);
    // Counts arrivals on frame 2, so resting there for several frames is still one jump.
    if (s.currentFrame() == 2 && before != 2) {
      ++jumps;
      if (!firstJump) firstJump = st.at("story.rate").currentFrame();
    }
  }
  EXPECT_EQ(jumps, 2);
  EXPECT_GE(firstJump, 221) << "not before the baby has spoken";
  EXPECT_EQ(s.currentFrame(), 40);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(s.get("i").integer(), 3);
  EXPECT_EQ(st.at("story.rate.baby").currentFrame(), 222);
  EXPECT_EQ(st.at("story.rate.baby").path("head.mouth").currentFrame(), 2);
}

TEST(StoryEnding, RateButtonOpensTheReviewPageOnlyFrom399) {
  Story st("Ending", 420, 264);
  st.frames(300);
  // A successful tap says only that the button took it; whether it did anything shows in the
  // links.
  EXPECT_TRUE(st.tap("story.rate.rate_btn"));
  EXPECT_TRUE(st.links().empty()) << "dead before frame 399";
  for (int i = 0; i < 200 && st.at("story.rate").currentFrame() < 399; ++i) st.frames(1);
  // Further frames prove that the scene stays on 399 and does not merely pass through it.
  st.frames(30);
  EXPECT_EQ(st.at("story.rate").currentFrame(), 399);
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_TRUE(st.tap("story.rate.rate_btn"));
    if (!settings::kParentGate) continue;
    // a grown-up passes the gate: the dice's numbers, in order
    ASSERT_TRUE(st.at("gate").alive()) << "the link waits behind the grown-ups' gate";
    // With an address set, the first pass expects 0 links here and the second 1, the one opened by
    // the pass before.
    EXPECT_EQ(st.links().size(), *settings::kRateUrl ? size_t(pass) : 0u) << "nothing opens before it is passed";
    // Each die's current frame names the key to press: if d1 stands on frame 3, k3 is tapped.
    for (int d = 1; d <= 4; ++d)
      EXPECT_TRUE(st.tap("gate.panel.k" + std::to_string(st.at("gate.panel.d" + std::to_string(d)).currentFrame())));
    EXPECT_FALSE(st.at("gate").alive());
  }
  if (!*settings::kRateUrl) {
    EXPECT_TRUE(st.links().empty()) << "a build without the address opens nothing, as the menu's button";
  } else {
    // Must stop the test on a wrong size, since the next line reads the first element.
    ASSERT_EQ(st.links().size(), 2u) << "every tap opens it again";
    EXPECT_EQ(st.links()[0], settings::kRateUrl) << "the same address as the menu's rate button";
  }
  // Opening the link does not leave the ending: the shell hears nothing.
  EXPECT_TRUE(st.shell->calls.empty());
}

TEST(StoryEnding, ReturnButtonShowsTheMenuThenCallsHandler2FromTheStart) {
  Story st("Ending", 420, 264);
  st.frames(2);  // the party is still fading in
  EXPECT_TRUE(st.tap("story.back.btn"));
  EXPECT_EQ(st.shell->calls, std::vector<std::string>{"handler2 menu shown"});
  EXPECT_TRUE(st.links().empty());
}

TEST(StoryEnding, ConfettiSizesAreDrawnEachWayWithinRange) {
  Story st("Ending", 420, 264);
  std::set<float> xs;
  for (int i = 0; i < 240; ++i) {
    st.frames(1);
    for (auto& c : st.at("story.confetti").children()) {
      ASSERT_GE(c->scaleX(), 0.2f);
      ASSERT_LT(c->scaleX(), 0.9f);
      ASSERT_GE(c->scaleY(), 0.2f);
      ASSERT_LT(c->scaleY(), 0.9f);
      // If one draw served both scales, every difference would be 0 and the set would hold a
      // single value.
      xs.insert(c->scaleX() - c->scaleY());
    }
  }
  EXPECT_GT(xs.size(), 5u) << "the two scales are drawn independently";
}
