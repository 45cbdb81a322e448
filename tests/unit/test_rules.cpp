// The clip runtime's rules, each as a table of cases that fails when the rule breaks.
#include <gtest/gtest.h>

#include "world.h"

using namespace tt;
using namespace tt::test;

namespace {

// TRoot (1 frame) holds "a" (TA: 10 frames, labels x=5, y=8) and a button "btn" over the whole stage.
// TA holds "k" (TK, 4 frames) on its frames 3..6 and "w" (TW, 2 frames) on all its frames.
const char* kTree = R"({"symbols": {
  "TRoot": {"frames": 1, "layers": [
     [{"from": 1, "child": "btn", "symbol": "Btn"}],
     [{"from": 1, "child": "a", "symbol": "TA"}]]},
  "Btn": {"frames": 1, "hit": {"rect": [0, 0, 840, 530]}},
  "TA": {"frames": 10, "labels": {"x": 5, "y": 8}, "layers": [
     [{"from": 3, "to": 6, "child": "k", "symbol": "TK"}],
     [{"from": 1, "to": 10, "child": "w", "symbol": "TW"}]]},
  "TK": {"frames": 4},
  "TW": {"frames": 2}
}})";

struct Handler : Clip {};

// Runs `fn` as a tap handler on the stage button.
void onTap(World& w, std::function<void()> fn) {
  w.e->root().child("btn").onPress(&w.e->root(), "test", std::move(fn));
}

}  // namespace

TEST(Rules, FirstShowingRunsInnerCuesFirst) {
  World w(kTree);
  w.start("TRoot");
  EXPECT_EQ(traceText(), "w@1 a@1 TRoot@1");
}

TEST(Rules, GotoChangesFrameAtOnceAndItsCueRunsAfterTheScript) {
  // seen: the frame the rest of the script sees; drawn: the frame at the end of the tick
  struct Case { const char* name; std::function<void(Clip&)> go; int seen, drawn; bool playing; const char* trace; };
  std::vector<Case> cases = {
      {"gotoAndStop number", [](Clip& a) { a.gotoAndStop(5); }, 5, 5, false, "tap a@5"},
      {"gotoAndPlay label", [](Clip& a) { a.gotoAndPlay("y"); }, 8, 8, true, "tap a@8"},
      {"two gotos: the last start wins", [](Clip& a) { a.gotoAndStop(5); a.gotoAndPlay(8); }, 8, 8, true, "tap a@8"},
      {"nextFrame stops on the next", [](Clip& a) { a.nextFrame(); }, 2, 2, false, "tap a@2"},
      {"prevFrame at 1 stays", [](Clip& a) { a.prevFrame(); }, 1, 1, false, "tap"},
      // no arrival: no cue of its own, and the clip plays on from where it stands
      {"goto current frame: state only", [](Clip& a) { a.gotoAndPlay(1); }, 1, 2, true, "tap a@2"},
      {"out of range is clamped", [](Clip& a) { a.gotoAndStop(99); }, 10, 10, false, "tap a@10"},
      {"unknown label is ignored", [](Clip& a) { a.gotoAndStop("nope"); }, 1, 1, false, "tap"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    World w(kTree);
    w.start("TRoot");
    Clip& a = w.e->root().child("a");
    a.stop();
    trace().clear();
    int seen = -1;
    onTap(w, [&] {
      c.go(a);
      seen = a.currentFrame();  // the rest of the script sees the new frame
      trace().push_back("tap");
    });
    w.e->press(10, 10);
    w.frames(1);
    EXPECT_EQ(seen, c.seen);
    EXPECT_EQ(a.currentFrame(), c.drawn) << "a frame reached from a handler is drawn before the clip advances";
    EXPECT_EQ(a.isPlaying(), c.playing);
    // cues of the inner clips (w advances, k appears) are not under test here
    std::string t;
    for (auto& s : trace())
      if (s == "tap" || s.rfind("a@", 0) == 0) t += (t.empty() ? "" : " ") + s;
    EXPECT_EQ(t, c.trace);
  }
}

TEST(Rules, GotoInsideACueAndQueuedCuesRunFirstInFirstOut) {
  World w(kTree);
  // a's frame-1 cue sends it on; the target's cue runs after the first cue returns
  actions()["a@1"] = [](Clip& a) {
    a.gotoAndStop(5);
    trace().push_back("after-goto:" + std::to_string(a.currentFrame()));
  };
  actions()["a@5"] = [](Clip& a) { a.root().child("a").child("w").gotoAndStop(2); };
  w.start("TRoot");
  EXPECT_EQ(traceText(), "w@1 a@1 after-goto:5 TRoot@1 k@1 a@5 w@2");
}

TEST(Rules, SendingAClipOnAgainKeepsOnlyItsLastCueInOrder) {
  World w(kTree);
  w.start("TRoot");
  Clip& a = w.e->root().child("a");
  Clip& wc = a.child("w");
  a.stop();
  wc.stop();
  trace().clear();
  onTap(w, [&] {
    a.gotoAndStop(5);
    wc.gotoAndStop(2);
    a.gotoAndStop(8);
  });
  w.e->press(1, 1);
  w.frames(1);
  // k was made on 5 and removed on 8 before its cue could run
  EXPECT_EQ(traceText(), "w@2 a@8");
}

TEST(Rules, TickOrderIsInputTimersAdvanceCallbacksCues) {
  World w(kTree);
  w.start("TRoot");
  Clip& a = w.e->root().child("a");
  trace().clear();
  onTap(w, [&] { trace().push_back("press"); a.child("w").gotoAndStop(2); });
  w.e->setTimer(1, false, [&] { trace().push_back("timer"); });
  a.onEnterFrame([&] { trace().push_back("frame"); });
  w.e->press(1, 1);
  w.frames(1);
  // the press's cue runs before the timer; a advances in (c), its cue runs after the callbacks
  EXPECT_EQ(traceText(), "press w@2 timer frame a@2");
}

TEST(Rules, TimelineChildIsOneInstanceForItsSpan) {
  World w(kTree);
  w.start("TRoot");
  Clip& a = w.e->root().child("a");
  Ref wRef = a.child("w").ref();
  a.child("w").set("mark", true);
  a.gotoAndStop(4);
  w.e->drain();
  Ref k = a.child("k").ref();
  ASSERT_TRUE(k);
  k->set("mark", 7);
  a.gotoAndStop(6);  // a jump within the span
  w.e->drain();
  EXPECT_TRUE(k) << "same instance across a jump within its span";
  a.gotoAndStop(3);
  w.e->drain();
  EXPECT_TRUE(k);
  EXPECT_EQ(a.child("k").get("mark").integer(), 7);
  a.play();
  w.frames(7);  // 4 5 6 7(k gone) 8 9 10
  EXPECT_FALSE(k) << "leaving the span destroys the child";
  EXPECT_TRUE(wRef) << "a child on every frame survives the parent's loop";
  trace().clear();
  w.frames(3);  // 1 2 3: k made afresh
  ASSERT_TRUE(a.child("k").alive());
  EXPECT_FALSE(a.child("k").get("mark").isSet()) << "fresh fields";
  EXPECT_EQ(a.child("k").currentFrame(), 1);
  EXPECT_NE(traceText().find("k@1"), std::string::npos) << "its frame-1 cue runs again";
  EXPECT_TRUE(wRef);
  EXPECT_TRUE(wRef->get("mark").truthy());
}

TEST(Rules, AGotoNeverMakesChildrenOfSkippedFramesNorRunsTheirCues) {
  World w(kTree);
  w.start("TRoot");
  Clip& a = w.e->root().child("a");
  trace().clear();
  a.gotoAndStop(9);  // skips 3..6 where k lives
  w.e->drain();
  EXPECT_EQ(traceText(), "a@9");
  EXPECT_FALSE(a.child("k").alive());
}

TEST(Rules, NewClipsPlayFromFrameOneAndAreNotAdvancedOnTheirFirstFrame) {
  World w(kTree);
  w.start("TRoot");
  Clip& a = w.e->root().child("a");
  w.frames(2);  // a: 1 -> 3: k made on this tick stays on its frame 1
  ASSERT_EQ(a.currentFrame(), 3);
  EXPECT_EQ(a.child("k").currentFrame(), 1);
  EXPECT_TRUE(a.child("k").isPlaying());
  w.frames(1);
  EXPECT_EQ(a.child("k").currentFrame(), 2);
}

TEST(Rules, RemovedClipsAreGoneAtOnceAndScriptsFinishSafely) {
  struct Case { const char* name; std::function<void(Clip&)> remove; };
  std::vector<Case> cases = {
      {"a cue removes its own clip", [](Clip& a) { a.removeSelf(); }},
      {"a cue removes its whole scene", [](Clip& a) { a.parent().child("a").parent().removeChild(a); }},
      {"a cue removes a child while its parent walks", [](Clip& a) { a.child("w").removeSelf(); a.removeSelf(); }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    World w(kTree);
    w.start("TRoot");
    Clip& a = w.e->root().child("a");
    Ref ar = a.ref();
    Ref wr = a.child("w").ref();
    int timerRuns = 0;
    w.e->setTimer(100, true, [&] { ++timerRuns; }, &a);
    bool removed = false;
    a.onEnterFrame([&] { if (removed) ADD_FAILURE() << "callback of a removed clip"; });
    actions()["a@2"] = [&](Clip& self) {
      c.remove(self);
      removed = true;
      self.set("after", true);       // does nothing, and does not crash
      self.gotoAndPlay(7);
      self.child("w").gotoAndStop(2);
      trace().push_back(std::string("alive:") + (self.alive() ? "yes" : "no"));
    };
    trace().clear();
    w.frames(1);
    EXPECT_FALSE(ar);
    EXPECT_FALSE(wr);
    EXPECT_EQ(traceText(), "w@2 a@2 alive:no");
    w.frames(10);
    EXPECT_EQ(timerRuns, 0) << "no timer of a removed clip runs";
    EXPECT_EQ(traceText(), "w@2 a@2 alive:no");
    EXPECT_FALSE(w.e->hitTest(1, 1).target == nullptr);
  }
}

TEST(Rules, APendingCueOfARemovedClipNeverRuns) {
  World w(kTree);
  w.start("TRoot");
  Clip& a = w.e->root().child("a");
  trace().clear();
  onTap(w, [&] {
    a.gotoAndStop(5);     // queues a@5 and k@1
    a.removeSelf();
  });
  w.e->press(1, 1);
  w.frames(2);
  EXPECT_EQ(traceText(), "");
}

TEST(Rules, ChildrenOfAClipSentOnByAHandlerStillAdvance) {
  World w(kTree);
  w.start("TRoot");
  Clip& a = w.e->root().child("a");
  Ref wr = a.child("w").ref();
  onTap(w, [&] { a.gotoAndPlay(4); });
  w.e->press(1, 1);
  w.frames(1);
  EXPECT_EQ(a.currentFrame(), 4);
  EXPECT_EQ(wr->currentFrame(), 2) << "w spans both frames: it plays on";
  EXPECT_EQ(a.child("k").currentFrame(), 1) << "k was made this tick: drawn on its frame 1";
}

TEST(Rules, AbsentClipsDoNothing) {
  World w(kTree);
  w.start("TRoot");
  Clip& none = w.e->root().path("a.nope.deeper");
  EXPECT_FALSE(none.alive());
  none.gotoAndPlay(3);
  none.set("x", 1);
  none.show();
  none.setX(5);
  EXPECT_FALSE(none.get("x").truthy());
  EXPECT_EQ(&none.child("a"), &Clip::absent());
  EXPECT_EQ(&none.parent(), &Clip::absent());
  EXPECT_EQ(w.e->root().path("a.parent.a.w").symbolName(), "TW");
}

TEST(Rules, RemovingAClipStopsItsSounds) {
  World w(R"({"symbols": {
    "TRoot": {"frames": 1, "layers": [[{"from": 1, "child": "a", "symbol": "Noisy"}]]},
    "Noisy": {"frames": 3, "sounds": {"2": "fx/pop"}}}})");
  w.start("TRoot");
  w.frames(1);
  ASSERT_EQ(w.sound->playing().size(), 1u);
  w.e->root().child("a").removeSelf();
  EXPECT_TRUE(w.sound->playing().empty());
}

TEST(Rules, ScriptTakesOverTransformPropertiesItSets) {
  World w(R"({"symbols": {
    "TRoot": {"frames": 10, "layers": [[{"from": 1, "to": 10, "child": "a", "symbol": "Plain",
       "keys": [{"f": 1, "x": 0, "y": 0}, {"f": 10, "x": 90, "y": 180}]}]]},
    "Plain": {"frames": 1}}})");
  w.start("TRoot");
  w.frames(2);
  Clip& a = w.e->root().child("a");
  EXPECT_FLOAT_EQ(a.x(), 10);  // frame 2
  a.setX(500);
  w.frames(3);
  EXPECT_FLOAT_EQ(a.x(), 500) << "x stays where the script put it";
  EXPECT_FLOAT_EQ(a.y(), 80) << "y still follows the timeline";
  a.hide();
  w.frames(1);
  EXPECT_FALSE(a.visible());
}

TEST(Rules, RotationStaysWithinHalfATurn) {
  struct Case { float set, read; };
  for (Case c : std::vector<Case>{{190, -170}, {-190, 170}, {540, 180}, {360, 0}, {-180, 180}, {45, 45}}) {
    World w(kTree);
    w.start("TRoot");
    Clip& a = w.e->root().child("a");
    a.setRotation(c.set);
    EXPECT_FLOAT_EQ(a.rotation(), c.read) << c.set;
  }
}

TEST(Rules, ScriptChildrenGoOnTopAndTheTimelineLeavesThem) {
  World w(kTree);
  w.start("TRoot");
  Clip& a = w.e->root().child("a");
  auto extra = w.e->create("TK");
  extra->setName("extra");
  a.addChild(extra);
  a.gotoAndStop(4);  // k arrives: below the script child
  w.e->drain();
  ASSERT_EQ(a.numChildren(), 3);
  EXPECT_EQ(a.children().back()->name(), "extra");
  EXPECT_EQ(a.children().front()->name(), "k") << "timeline children stack by layer";
  a.gotoAndStop(9);
  w.e->drain();
  EXPECT_TRUE(a.child("extra").alive());
  a.child("w").toTop();
  EXPECT_EQ(a.children().back()->name(), "w");
}

TEST(Rules, AGotoLoopStopsWithAContentError) {
  World w(kTree);
  std::vector<std::string> errors;
  w.e->onContentError = [&](const std::string& m) { errors.push_back(m); };
  w.start("TRoot");
  actions()["a@2"] = [](Clip& a) { a.gotoAndStop(3); };
  actions()["a@3"] = [](Clip& a) { a.gotoAndStop(2); };
  w.frames(1);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("goto loop: a frame"), std::string::npos) << errors[0];
  w.frames(1);  // the game goes on
}

// --- hit testing ---

namespace {
// A stage-wide button "under" below a clip "top" that draws a box and holds a button "inner".
const char* kHit = R"({"symbols": {
  "TRoot": {"frames": 1, "layers": [
     [{"from": 1, "child": "under", "symbol": "Btn"}],
     [{"from": 1, "child": "top", "symbol": "Top", "keys": [{"f": 1, "x": 400, "y": 200}]}]]},
  "Btn": {"frames": 1, "hit": {"rect": [0, 0, 840, 530]}},
  "Small": {"frames": 1, "hit": {"rect": [-20, -20, 40, 40]}},
  "Top": {"frames": 1, "layers": [
     [{"from": 1, "art": "fx/box"}],
     [{"from": 1, "child": "inner", "symbol": "Small", "keys": [{"f": 1, "x": 100}]}]]}
}})";

std::string targetAt(World& w, float x, float y) {
  auto r = w.e->hitTest(x, y);
  return r.target ? r.target->name() : "none";
}
}  // namespace

TEST(Rules, HitTestingFollowsMouseEnabledAndMouseChildren) {
  struct Case { bool enabled, children, visible; const char* onArt; const char* onInner; };
  // top's own art at (400,200), its child button at (500,200)
  std::vector<Case> cases = {
      {true, true, true, "top", "inner"},
      {false, true, true, "", "inner"},      // top never the target; its art goes to its parent (the root)
      {true, false, true, "top", "top"},     // no descendant is the target: top is
      {false, false, true, "under", "under"},  // transparent: the pointer reaches below
      {true, true, false, "under", "under"},   // invisible clips are not hit
  };
  for (auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.enabled) + std::to_string(c.children) + std::to_string(c.visible));
    World w(kHit);
    w.start("TRoot");
    Clip& top = w.e->root().child("top");
    top.setMouseEnabled(c.enabled);
    top.setMouseChildren(c.children);
    top.setVisible(c.visible);
    EXPECT_EQ(targetAt(w, 400, 200), c.onArt);
    EXPECT_EQ(targetAt(w, 500, 200), c.onInner);
    EXPECT_EQ(targetAt(w, 700, 450), "under");
  }
}

TEST(Rules, APressBubblesFromTheTargetThroughItsAncestors) {
  World w(kHit);
  w.start("TRoot");
  Clip& root = w.e->root();
  Clip& top = root.child("top");
  Clip& inner = top.child("inner");
  std::vector<std::string> got;
  inner.onPress(&root, "i", [&] { got.push_back("inner"); });
  inner.onPress(&root, "i", [&] { got.push_back("inner again"); });  // the same handler twice: once
  top.onPress(&root, "t", [&] { got.push_back("top"); });
  root.onPress(&root, "r", [&] { got.push_back("root"); });
  root.child("under").onPress(&root, "u", [&] { got.push_back("under"); });
  w.e->press(500, 200);
  w.frames(1);
  EXPECT_EQ(got, (std::vector<std::string>{"inner", "top", "root"}));
}

TEST(Rules, HandlersOfRemovedClipsAndOwnersNeverRun) {
  World w(kHit);
  w.start("TRoot");
  Clip& root = w.e->root();
  Clip& top = root.child("top");
  int runs = 0;
  // an owner that goes away takes its handler with it
  root.child("under").onPress(&top, "t", [&] { ++runs; });
  top.removeSelf();
  w.e->press(400, 200);
  w.frames(1);
  EXPECT_EQ(runs, 0);
  // a handler that removes the next clip on the bubbling path: that clip's handlers do not run
  World w2(kHit);
  w2.start("TRoot");
  Clip& r2 = w2.e->root();
  r2.child("top").child("inner").onPress(&r2, "x", [&] { r2.child("top").removeSelf(); });
  r2.child("top").onPress(&r2, "y", [&] { ++runs; });
  w2.e->press(500, 200);
  w2.frames(1);
  EXPECT_EQ(runs, 0);
}

// A press that no handler takes is told to the game (once, where it landed); one that a target or
// an ancestor handles, or that a prompt takes, is not.
TEST(Rules, APressNoHandlerTakesIsToldOnce) {
  struct Case { const char* why; float x, y; const char* handlerOn; bool told; };
  std::vector<Case> cases = {
      {"top's art, no handler anywhere", 400, 200, "", true},
      {"the stage button below, no handler", 700, 450, "", true},
      {"the inner button has one", 500, 200, "inner", false},
      {"an ancestor of the target has one", 400, 200, "top", false},
      {"a handler elsewhere does not count", 400, 200, "under", true},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.why);
    World w(kHit);
    w.start("TRoot");
    Clip& root = w.e->root();
    int runs = 0;
    if (*c.handlerOn) root.path(std::string(c.handlerOn) == "inner" ? "top.inner" : c.handlerOn).onPress(&root, "h", [&] { ++runs; });
    std::vector<std::pair<float, float>> told;
    w.e->onUnansweredPress = [&](float x, float y) { told.push_back({x, y}); };
    w.e->press(c.x, c.y);
    w.frames(1);
    EXPECT_EQ(told.size(), c.told ? 1u : 0u);
    if (c.told && !told.empty()) {
      EXPECT_EQ(told[0], std::make_pair(c.x, c.y));
    }
  }
  // a transparent target lets the press reach nothing at all: told as well; a prompt takes it: not told
  World w(kHit);
  w.start("TRoot");
  int told = 0;
  w.e->onUnansweredPress = [&](float, float) { ++told; };
  w.e->root().child("under").hide();
  w.e->press(700, 450);
  w.frames(1);
  EXPECT_EQ(told, 1);
  w.e->showAlert({"t", "m", "a", "b", nullptr, nullptr});
  w.e->press(700, 450);
  w.frames(1);
  EXPECT_EQ(told, 1);
}

TEST(Rules, HitShapesOfEveryKind) {
  HitShape rect{HitShape::Rect, {0, 0, 10, 20}}, ell{HitShape::Ellipse, {0, 0, 10, 5}},
      tri{HitShape::Polygon, {0, 0, 10, 0, 0, 10}};
  struct Case { const HitShape* s; float x, y; bool in; };
  for (auto c : std::vector<Case>{{&rect, 5, 19, true}, {&rect, 10, 5, false}, {&ell, 9, 0, true},
                                  {&ell, 8, 4, false}, {&tri, 2, 2, true}, {&tri, 6, 6, false}})
    EXPECT_EQ(c.s->contains(c.x, c.y), c.in) << c.x << "," << c.y;
}

// --- the tick's bookkeeping: each piece must leave the rules above exactly as they were ---

TEST(Rules, AKeyCursorFollowsAnyOrderOfFrames) {
  // a child keeps the key it stood on; its parent may step, loop or jump anywhere within the span
  Span s;
  s.from = 1;
  s.to = 40;
  for (auto [f, x, ease] : {std::tuple{3, 0.f, 0}, {10, 70.f, 50}, {20, -30.f, -40}, {35, 5.f, 0}}) {
    Key k;
    k.f = f;
    k.x = x;
    k.ease = ease;
    s.keys.push_back(k);
  }
  std::vector<std::vector<int>> runs = {{1, 2, 3, 4, 9, 10, 11, 19, 20, 21, 34, 35, 36, 40},
                                        {40, 1, 40, 1}, {25, 12, 36, 2, 15, 10, 20, 3}};
  for (auto& run : runs) {
    int cursor = 0;
    for (int f : run) EXPECT_FLOAT_EQ(s.at(f, cursor).x, s.at(f).x) << "frame " << f;
  }
}

TEST(Rules, AnOldHandleStaysAbsentWhenItsSpanMakesAChildAgain) {
  // children made again may take the memory of ones gone before: never one that a handle still reads
  World w(kTree);
  w.start("TRoot");
  Clip& a = w.e->root().child("a");
  std::vector<Ref> gone;
  for (int pass = 0; pass < 20; ++pass) {
    a.gotoAndStop(3);  // k made afresh
    w.e->drain();
    ASSERT_TRUE(a.child("k").alive());
    EXPECT_FALSE(a.child("k").get("mark").isSet()) << "pass " << pass;
    EXPECT_EQ(a.child("k").currentFrame(), 1);
    a.child("k").set("mark", pass);
    gone.push_back(a.child("k").ref());
    a.gotoAndStop(8);  // k gone
    w.e->drain();
    w.frames(1);  // freed
  }
  for (auto& r : gone) EXPECT_FALSE(r);
}

TEST(Rules, TheGotoLoopLimitCountsEachFrameOfAClipApart) {
  // a clip sent between two frames by its cues: 1000 runs on each frame in one tick are allowed,
  // the 1001st on either is the loop
  struct Case { int rounds; bool error; };
  for (Case c : {Case{999, false}, Case{1000, false}, Case{1001, true}}) {
    SCOPED_TRACE(c.rounds);
    World w(kTree);
    std::vector<std::string> errors;
    w.e->onContentError = [&](const std::string& m) { errors.push_back(m); };
    w.start("TRoot");
    int runs = 0;
    actions()["a@2"] = [&](Clip& self) { self.gotoAndStop(3); };
    actions()["a@3"] = [&](Clip& self) { if (++runs < c.rounds) self.gotoAndStop(2); };
    w.frames(1);  // a plays onto 2
    EXPECT_EQ(errors.size(), c.error ? 1u : 0u);
  }
}
