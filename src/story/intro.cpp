// The story before the street: the baby at home misses its friend, sheds a tear and sets off.
#include "platform/engine.h"
#include "scene/families.h"
#include "scene/scene.h"

namespace tt {

// The whole story; waits on frame 1 until the shell's timer sends it on.
class Intro : public Clip {
public:
  Intro() {
    cue(1, [this] { stop(); });
    cue(2, [this] { play(); });
    cue(387, [this] { child("baby").gotoAndPlay("turnhead"); });
    cue(577, [this] { stop(); });
  }
};
TT_CLIP(Intro, "Intro", {}, {"baby"}, 577);

namespace {

// The baby idles on the rug until the story turns its head towards the friend's picture.
class StoryBaby : public Clip {
public:
  StoryBaby() {
    cue(45, [this] { gotoAndPlay(1); });
    cue(54, [this] { path("head.mouth").gotoAndPlay("sad"); });
    cue(56, [this] { path("head.mouth").gotoAndPlay("sad"); });
    cue(66, [this] { path("head.mouth").gotoAndStop("sad"); });  // the lip has trembled; it stays sad
    cue(193, [this] { stop(); });
  }
};
TT_CLIP(StoryBaby, "story_baby", {"turnhead"}, {"head.mouth"}, 193);
// its head and walk are the common baby's (assets/common); the mouth's "sad" trembles once from 5 to 16

// The room's little life: the cat dozes and sometimes stretches, the clock sometimes spins round.
TT_CLIP_AS("story_cat", IdleRestarter, (5, drawAbove(0.05)), {}, {}, 5);
TT_CLIP_AS("story_clock", IdleRestarter, (26, drawAbove(0.1)), {}, {}, 26);
// Two butterflies outside the window, never flapping in step.
TT_CLIP_AS("story_butterfly_a", RandomStart, (3, 20), {}, {}, 1);
TT_CLIP_AS("story_butterfly_b", RandomStart, (3, 30), {}, {}, 1);
// The cat's tail flicks now and then, the bird on the sill hops, flies a loop or pecks.
TT_CLIP_AS("story_cat_tail", RandomIdle, (1, "go", 9, drawAbove(0.9), {2, 15, 28, 41, 66, 74, 81, 88, 99, 117}),
           {"go1", "go2", "go3", "go4", "go5", "go6", "go7", "go8", "go9"}, {}, 117);
TT_CLIP_AS("story_bird", RandomIdle, (1, "s", 3, drawAbove(0.97), {2, 60, 140, 206}), {"s1", "s2", "s3"}, {}, 206);

// The balloon by the sofa sways, picking a new sway each time; its drift away up ends still.
class StoryBalloon : public RandomStart {
public:
  StoryBalloon() : RandomStart(3, 70) {
    for (int f : {19, 37, 60, 82}) cue(f, [this] { gotoAndPlay(1); });
    cue(218, [this] { stop(); });
  }
};
TT_CLIP(StoryBalloon, "story_balloon", {}, {}, 218);

// Outside the door: the baby walks off down the path, and then the street begins.
class StoryClosing : public Clip {
public:
  StoryClosing() {
    cue(83, [this] {
      stop();
      if (ShellApi* s = shellOf(*this)) s->loadFirstLevel();
    });
  }
};
TT_CLIP(StoryClosing, "story_closing", {}, {}, 83);

}  // namespace
}  // namespace tt
