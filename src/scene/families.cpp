/*
 * Builds the small self-running clips by hanging lambdas on frame numbers in each constructor, so
 * nothing happens until the playhead reaches a cued frame. The chance tests are closures that draw
 * from the clip they are handed, at the moment the cue runs, so each visit to the frame draws
 * afresh. Cues capture their parameters by value because they outlive the constructor call.
 */
#include "families.h"

namespace tt {

Test drawAbove(double p) { return [p](Clip& c) { return c.random() > p; }; }
Test drawAtLeast(double p) { return [p](Clip& c) { return c.random() >= p; }; }
Test drawBelow(double p) { return [p](Clip& c) { return c.random() < p; }; }
Test wholeAbove(int lo, int hi, int k) { return [=](Clip& c) { return c.randomInt(lo, hi) > k; }; }
Test wholeEquals(int lo, int hi, int k) { return [=](Clip& c) { return c.randomInt(lo, hi) == k; }; }

IdleRestarter::IdleRestarter(int F, Test goBack) {
  cue(F, [this, goBack] {
    // When the test fails nothing is called, so the clip simply plays past F.
    if (goBack(*this)) gotoAndPlay(1);
  });
}

RandomStart::RandomStart(int first, int n) {
  // randomInt includes both ends, hence n - 1: first 5 and n 3 give frame 5, 6 or 7.
  cue(1, [this, first, n] { gotoAndPlay(first + randomInt(0, n - 1)); });
}

RandomStill::RandomStill() {
  cue(1, [this] {
    stop();
    gotoAndStop(randomInt(1, totalFrames()));
  });
}

FrameFollower::FrameFollower(int levels, int at) {
  cue(at, [this, levels] { gotoAndStop(ancestor(levels).currentFrame()); });
}

InertClip::InertClip(bool selfOnly) {
  cue(1, [this, selfOnly] {
    setMouseEnabled(false);
    if (!selfOnly) setMouseChildren(false);
  });
}

// Codes must match in full: "zh-HK" or plain "zh" gets `other`.
int LanguageSelector::pick(const std::string& code, int cn, int tw, int other) {
  if (code == "zh-CN") return cn;
  if (code == "zh-TW") return tw;
  return other;
}

LanguageSelector::LanguageSelector(int cn, int tw, int other) {
  cue(1, [this, cn, tw, other] {
    stop();
    std::string code = engine().app ? engine().app->language() : "";
    gotoAndStop(pick(code, cn, tw, other));
  });
}

RandomIdle::RandomIdle(int D, std::string prefix, int n, Test chance, std::vector<int> backTo1, int offStage) {
  if (offStage) stopOffStage(*this, offStage);
  cue(D, [this, prefix, n, chance] {
    if (!chance(*this)) return;
    gotoAndPlay(n > 0 ? prefix + std::to_string(randomInt(1, n)) : prefix);
  });
  // A frame equal to D is skipped, so a return to frame 1 cannot override the special chosen
  // there.
  for (int f : backTo1)
    if (f != D) cue(f, [this] { gotoAndPlay(1); });
}

void stopOffStage(Clip& c, int F) { c.restOnRemoval = F; }

OffStageStopper::OffStageStopper(int F) { stopOffStage(*this, F); }

ChainStep::ChainStep(int F, int levels, bool stopSelf, bool onlyOnDisplay) {
  cue(F, [this, levels, stopSelf, onlyOnDisplay] {
    // Leaving here also skips the stop below, so a clip off the display keeps its play state even
    // with stopSelf.
    if (onlyOnDisplay && !onDisplay()) return;
    ancestor(levels).nextFrame();
    if (stopSelf) stop();
  });
}

}  // namespace tt
