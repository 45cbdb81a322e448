// The cook's corner: the cook cooks by itself, now and then takes a spice and later tastes. Garlic
// makes a good dish (the hen then gets up for it); chilli spoils it for the rest of the visit. The
// colour machine moves the two spices to the cook or away.
#include "levels/boss/boss.h"

namespace boss {

// The corner: the garlic starts at the cook, the chilli away.
class Man : public Clip {
public:
  Man() {
    cue(1, [this] {
      stop();
      child("garlic").gotoAndStop("pose2");
      Clip& mcmc = child("mcmc");
      mcmc.setMouseEnabled(false);
      mcmc.setMouseChildren(false);
    });
  }
};
TT_CLIP(Man, "boss_man", {}, {"chilli", "garlic", "mcmc", "cook"}, 1);

// A spice: away on frame 1, "pose1" moves it to the cook, "pose2" (standing at the cook) moves it away.
// Whether it stands at the cook is kept on the shell.
class Spice : public Clip {
public:
  Spice(const char* flag, int nearCook, int atCook, int leftCook) : flag_(flag) {
    cue(1, [this] {
      stop();
      root().set(flag_, false);
      set("moving", false);
    });
    cue(2, [this] { set("moving", true); });  // "pose1"
    cue(nearCook, [this] { root().set(flag_, true); });
    cue(atCook, [this] {
      stop();
      set("moving", false);
    });
    cue(atCook + 1, [this] {  // "pose2"
      root().set(flag_, true);
      set("moving", false);
    });
    cue(atCook + 2, [this] { set("moving", true); });
    cue(leftCook, [this] { root().set(flag_, false); });
  }

private:
  const char* flag_;
};
TT_CLIP_AS("boss_chilli", Spice, ("chilliInPlace", 45, 60, 73), {"pose1", "pose2"}, {"chilli", "chilli.btn"}, 73);
TT_CLIP_AS("boss_garlic", Spice, ("garlicInPlace", 24, 49, 66), {"pose1", "pose2"}, {"garlic", "garlic.btn"}, 66);

// The spice itself, which shakes over the pot; its button is the spice's.
class SpiceInner : public Clip {
public:
  explicit SpiceInner(int loopEnd) {
    cue(1, [this] {
      stop();
      child("btn").onPress(this, &SpiceInner::tap);
    });
    cue(loopEnd, [this] { gotoAndPlay("shake"); });
  }
  // Too high for the baby, both of them.
  void tap() {
    Clip& baby = ancestor(3);
    if (!take(*this)) return;
    Held h = held(baby.parent());
    if (h != Held::Nothing) return standardRefusal(baby, h);
    baby.gotoAndPlay("trygetgarlick");
  }
};
TT_CLIP_AS("boss_chilli_in", SpiceInner, (9), {"shake"}, {"btn"}, 9);
TT_CLIP_AS("boss_garlic_in", SpiceInner, (8), {"shake"}, {"btn"}, 8);

// The cook: stirs ("cookLoop"), takes a spice ("takeSpice", "run"), tastes ("taste"), and is done
// ("tasteGood") or cooks on ("tasteBad").
class Cook : public Clip {
public:
  Cook() {
    cue(1, [this] {
      if (!get("needMoreSpices").isSet()) set("needMoreSpices", true);
      Clip& mc = child("mc");
      mc.setMouseEnabled(false);
      mc.setMouseChildren(false);
    });
    cue(36, [this] { decide(); });
    cue(150, [this] { gotoAndPlay(get("hot").truthy() ? "tasteBad" : "tasteGood"); });
    cue(161, [this] {
      set("needMoreSpices", true);
      gotoAndPlay("cookLoop");
    });
    cue(197, [this] { gotoAndPlay("run"); });
    cue(202, [this] {
      spice("chilli").set("moving", true);
      spice("garlic").set("moving", true);
    });
    cue(213, [this] { inner(garlicHere() ? "garlic" : "chilli").gotoAndPlay("shake"); });
    cue(251, [this] {
      bool garlic = garlicHere();
      inner(garlic ? "garlic" : "chilli").gotoAndStop(1);
      set("hot", !garlic);
    });
    cue(256, [this] {
      spice("chilli").set("moving", false);
      spice("garlic").set("moving", false);
    });
    cue(259, [this] {
      if (get("hot").truthy()) child("put").gotoAndStop(2);
    });
    cue(283, [this] { child("smokeAll").gotoAndStop(2); });
    cue(291, [this] {
      gotoAndPlay("cookLoop");
      set("needMoreSpices", false);
    });
    cue(317, [this] {
      ancestor(3).set("mangoout", true);
      babyMouth().gotoAndStop(3);
    });
    cue(389, [this] { babyMouth().gotoAndStop(1); });
    cue(390, [this] { stop(); });
  }

private:
  Clip& spice(const char* name) const { return parent().child(name); }
  Clip& inner(const char* name) const { return spice(name).child(name); }
  bool garlicHere() const { return root().get("garlicInPlace").truthy(); }
  Clip& babyMouth() const { return ancestor(2).path("babybreath.head.mouth"); }

  void decide() {
    if (get("hot").truthy()) return gotoAndPlay("taste");
    if (get("needMoreSpices").truthy()) {
      bool garlic = garlicHere(), chilli = root().get("chilliInPlace").truthy();
      if (!garlic && !chilli) return;  // nothing to take: on into the tasting
      if (chilli && !garlic) return gotoAndPlay("takeSpice");
      return gotoAndPlay(int(random() * 6) == 1 ? "takeSpice" : "cookLoop");
    }
    gotoAndPlay(int(random() * 5) == 1 ? "taste" : "cookLoop");
  }
};
TT_CLIP(Cook, "boss_cook", {"cookLoop", "taste", "tasteBad", "tasteGood", "takeSpice", "run"},
        {"head", "mc", "put", "smokeAll"}, 390);

// The pot: 1 a good dish, 2 burnt red with chilli.
TT_CLIP(StillClip, "boss_pot", {}, {}, 2);

// The steam over the pot: 2 a cloud (dark when the dish is hot), until its puff has risen.
class SmokeAll : public Clip {
public:
  SmokeAll() {
    cue(1, [this] { stop(); });
    cue(2, [this] {
      stop();
      if (parent().get("hot").truthy()) child("smoke").gotoAndStop(2);
    });
  }
};
TT_CLIP(SmokeAll, "boss_smokeall", {}, {"smoke"}, 2);
TT_CLIP(StillClip, "boss_smoke", {}, {"puff"}, 2);

// A puff of steam rising; when it has gone, the steam rests again.
class Puff : public Clip {
public:
  Puff() {
    cue(66, [this] {
      stop();
      ancestor(2).gotoAndStop(1);
    });
  }
};
TT_CLIP(Puff, "boss_puff", {}, {}, 66);

}  // namespace boss
