// The street's other clips: the traffic light and its timer, the painter, the bee, the tree, the car,
// and the figures that live by themselves.
#include "levels/street/street.h"

namespace street {

namespace {
Clip& babyinOf(const Clip& level) { return level.path("baby.babyin"); }
}  // namespace

// The traffic light by the road. It shows the colour of the orange that hits it.
class Ramzor : public Clip {
public:
  Ramzor() {
    cue(1, [this] {
      stop();
      child("deng_mc").onPress(this, &Ramzor::tap);
    });
    cue(75, [this] { gotoAndStop(1); });  // end of "red"
    // "hit": the orange bursts in its own colour
    cue(76, [this] { showColour(child("splat"), parent()); });
    cue(82, [this] { showColour(child("tapuz"), parent()); });
    cue(83, [this] { lamps(); });
    cue(98, [this] {
      if (parent().get("tapuzc").integer() == kRed) gotoAndPlay("redOrange");
    });
    cue(145, [this] { parent().set("taketapuz", false); });
    cue(157, [this] { gotoAndStop(1); });
    // "redOrange": the cars must stop; the light stays so for the rest of the level
    cue(158, [this] { lamps(); });
    cue(173, [this] {
      stop();
      babyinOf(parent()).gotoAndPlay("great");
    });
  }
  void tap() {
    if (!tt::takeLock(root())) return;
    const Clip& level = parent();
    if (level.get("takemakel").truthy()) babyinOf(level).gotoAndPlay("dropmakel");
    else if (level.get("taketapuz").truthy()) babyinOf(level).gotoAndPlay("notapuz");
    else babyinOf(level).gotoAndPlay("no");
  }

private:
  void lamps() {
    for (const char* c : {"tapuz", "light", "light2"}) showColour(child(c), parent());
  }
};
TT_CLIP(Ramzor, "ramzor", {"red", "hit", "redOrange"}, {"tapuz", "light", "light2", "deng_mc", "splat"}, 173);
TT_CLIP(StillClip, "street_light", {}, {}, 1);
TT_CLIP(StillClip, "street_light_tapuz", {}, {}, 1);
TT_CLIP(StillClip, "street_light_splat", {}, {}, 1);

// The light timer, in the sky: changes the light once, a while after the level opens.
class LightTimer : public Clip {
public:
  LightTimer() {
    cue(1, [this] { ancestor(2).child("ramzor").gotoAndStop("red"); });
    cue(91, [this] {
      Clip& level = ancestor(2);
      if (level.alive() && level.child("ramzor").alive()) level.child("ramzor").gotoAndPlay("red");
    });
    cue(98, [this] {
      stop();
      if (onDisplay()) parent().nextFrame();
    });
  }
};
TT_CLIP(LightTimer, "street_lighttimer", {}, {}, 98);

// The sky holds the light timer on its frame 1, and rests on frame 2 once it has run.
class Sky : public Clip {
public:
  Sky() {
    cue(1, [this] { stop(); });
    cue(2, [this] { stop(); });
  }
};
TT_CLIP(Sky, "street_sky", {}, {"lighttimer"}, 2);

// The painter: paints, and guards his red can.
class Paintman : public Clip {
public:
  Paintman() {
    tt::stopOffStage(*this, 2);
    cue(1, [this] { child("but").onPress(this, &Paintman::tap); });
    cue(68, [this] { idle(); });
    cue(142, [this] { idle(); });
    cue(145, [this] { child("but").hide(); });  // "s2": he steps back and cannot be tapped
    cue(178, [this] {
      // once the can is won he stays out of reach
      if (!won()) child("but").show();
      gotoAndPlay(1);
    });
    // "conf": the bee may find him stepping back, past the cue that shows his button again
    cue(179, [this] {
      if (!won()) child("but").show();
    });
    cue(295, [this] {  // end of "mad" and "conf"
      if (won()) child("but").hide();
      else gotoAndPlay(1);
    });
  }
  void tap() {
    if (!tt::takeLock(root())) return;
    babyinOf(parent()).gotoAndPlay(parent().get("takemakel").truthy() ? "takecan" : "touchRed");
  }

private:
  bool won() const { return babyinOf(parent()).get("itswork").truthy(); }
  void idle() { gotoAndPlay(random() < 0.5 ? "s1" : "s2"); }
};
TT_CLIP(Paintman, "paintman", {"s1", "s2", "mad", "conf"}, {"dli", "but"}, 295);

// The bee: tapped, it flies to the painter and back; once the can is won it flies away for good.
class Bee : public Clip {
public:
  Bee() {
    tt::stopOffStage(*this, 2);
    cue(30, [this] { gotoAndPlay(1); });
    cue(73, [this] {
      parent().child("paintman").gotoAndPlay("conf");
      parent().set("paintconf", true);
    });
    cue(174, [this] { parent().set("paintconf", false); });
    cue(199, [this] {
      if (won()) child("flyaway").gotoAndStop(2);
    });
    cue(232, [this] {
      if (won()) gotoAndStop("empty");
      else gotoAndStop(1);
    });
  }

private:
  bool won() const { return babyinOf(parent()).get("itswork").truthy(); }
};
TT_CLIP(Bee, "bee_mc", {"fly", "empty"}, {"flyaway"}, 232);
TT_CLIP(StillClip, "street_bee_flyaway", {}, {}, 1);

// The tree: its branch breaks off when tapped, lock or no lock.
class Tree : public Clip {
public:
  Tree() {
    cue(1, [this] {
      stop();
      child("right_shuzhi_mc").onPress(this, &Tree::tap);
    });
    cue(29, [this] {
      stop();
      parent().path("baby.makel").show();
    });
  }
  void tap() {
    gotoAndPlay("break");
    parent().child("baby").set("makelonthefloor", true);
  }
};
TT_CLIP(Tree, "street_tree", {"break"}, {"right_shuzhi_mc"}, 29);

// The car waits off the road until the baby's cue sends it by.
TT_CLIP(StillClip, "car", {}, {}, 1);

// Figures that live by themselves.
TT_CLIP_AS("street_pot", tt::RandomStill, ());
TT_CLIP_AS("street_pigeon", tt::RandomStart, (2, 100));
TT_CLIP_AS("street_cat", tt::RandomIdle, (1, "s", 5, tt::wholeAbove(0, 99, 96), {4, 249, 502, 521, 613, 790}, 2),
           {"s1", "s2", "s3", "s4", "s5"}, {}, 790);
TT_CLIP_AS("street_cloud1", tt::RandomIdle, (1, "s", 3, tt::drawAbove(0.97), {2, 60, 140, 206}),
           {"s1", "s2", "s3"}, {}, 206);

}  // namespace street

namespace street {
// The black cover lets taps through while it waits.
TT_CLIP_AS("street_black", tt::InertClip, ());
}  // namespace street
