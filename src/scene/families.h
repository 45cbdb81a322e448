#pragma once
// The ambient clip families: small clips that live by themselves. Each is a class taking its
// parameters; a scene registers its symbols with TT_CLIP_AS(symbol, Family, (parameters)).
#include <functional>
#include <string>
#include <vector>

#include "platform/clip.h"
#include "platform/engine.h"

namespace tt {

// A chance test on the clip's random source, e.g. draw([](double d) { return d > 0.05; }).
using Test = std::function<bool(Clip&)>;
Test drawAbove(double p);                 // a draw in [0, 1) above p
Test drawAtLeast(double p);
Test drawBelow(double p);
Test wholeAbove(int lo, int hi, int k);   // a whole number drawn from lo..hi is above k
Test wholeEquals(int lo, int hi, int k);

// On frame F the test decides: back to frame 1 (the short idle again), or on through the longer variation.
class IdleRestarter : public Clip {
public:
  IdleRestarter(int F, Test goBack);
};

// On frame 1 goes to a frame drawn from first..first+n-1 and plays.
class RandomStart : public Clip {
public:
  RandomStart(int first, int n);
};

// On frame 1 stops on a frame drawn from all its frames.
class RandomStill : public Clip {
public:
  RandomStill();
};

// On frame `at` goes to the frame its ancestor (1 parent, 2 grandparent) shows, and stops.
class FrameFollower : public Clip {
public:
  explicit FrameFollower(int levels, int at = 1);
};

// On frame 1 switches off mouse input for itself and (unless selfOnly) for everything inside it.
class InertClip : public Clip {
public:
  explicit InertClip(bool selfOnly = false);
};

// On frame 1 stops on the frame for the device's language: "zh-CN", "zh-TW", or any other code.
class LanguageSelector : public Clip {
public:
  LanguageSelector(int cn, int tw, int other);
  static int pick(const std::string& code, int cn, int tw, int other);
};

// Plays a rest stretch from frame 1; on frame D the test may send it to one of n labelled specials
// (prefix + 1..n, or a single label when n is 0 and prefix is the label), chosen uniformly. Each of
// `backTo1` sends it back to frame 1. offStage > 0 adds the off-stage stopper to that frame.
class RandomIdle : public Clip {
public:
  RandomIdle(int D, std::string prefix, int n, Test chance, std::vector<int> backTo1, int offStage = 0);
};

// Off-stage stopper: once the clip leaves the display it rests on frame F, stopped and silent.
class OffStageStopper : public Clip {
public:
  explicit OffStageStopper(int F);
};
// The same rule for any clip (call in its constructor).
void stopOffStage(Clip& c, int F);

// On frame F advances its ancestor (1 parent, ...) by one frame; stops itself when asked.
// onlyOnDisplay: does nothing while the clip is off the display.
class ChainStep : public Clip {
public:
  ChainStep(int F, int levels, bool stopSelf = true, bool onlyOnDisplay = false);
};

#define TT_CLIP_AS(sym, cls, args, ...) \
  static ::tt::Register TT_CONCAT(reg_, __LINE__)(sym, [] { return std::shared_ptr<::tt::Clip>(new cls args); }, ::tt::Needs{__VA_ARGS__})

}  // namespace tt
