// The clips that act on their own: the monster, the flower, the fly, and the mushrooms with their worm.
#include "levels/monster/monster.h"

namespace monster {

// ---- the monster `tanin`

class Tanin : public Clip {
public:
  Tanin() {
    cue(1, [this] {
      stop();
      setFlag(*this, "lashonisout", false);
      tt::startFlags(kBoard, root(), "tanin");
      child("btn").onPress(this, &Tanin::tap);
    });
    // "angry": it roars with its tongue in, from the first frame (a roar cut into a lick, at the door or
    // the key, kept the tongue counted out until the face turned at 9)
    cue(2, [this] { setFlag(*this, "lashonisout", false); });
    cue(9, [this] {
      face().gotoAndPlay("angry");
      setFlag(*this, "lashonisout", false);
    });
    cue(28, [this] { gotoAndStop(1); });
    // "lick": the tongue is out from 67 to 130. A lick starts with the tongue in and the monster awake:
    // tapped again mid-lick it kept a tongue it no longer showed out, and tapped where it lay collapsed it
    // stood licking while the key could still be taken from it.
    cue(29, [this] {
      setFlag(*this, "lashonisout", false);
      setFlag(*this, "taninisdead", false);
    });
    cue(67, [this] { setFlag(*this, "lashonisout", true); });
    cue(131, [this] { setFlag(*this, "lashonisout", false); });
    cue(142, [this] { gotoAndStop(1); });
    // "yum": something fell on the tongue
    cue(152, [this] {
      face().gotoAndPlay("yum");
      setFlag(*this, "lashonisout", false);
    });
    cue(167, [this] {
      if (flag(*this, "raal")) gotoAndPlay("die");
    });
    cue(175, [this] { gotoAndStop(1); });
    // "die": the poison works; the baby gasps, then smiles
    cue(191, [this] { setFlag(*this, "taninisdead", true); });
    cue(195, [this] {
      child("head").gotoAndPlay("earsdown");
      child("belly").stop();
    });
    cue(213, [this] { babyMouth().gotoAndStop(3); });
    cue(225, [this] { babyMouth().gotoAndStop(2); });
    cue(231, [this] {
      babyMouth().gotoAndStop(1);  // nothing happens when the baby shows no breathing figure now
      stop();
    });
    // "wakeUp": after the baby has gone through the door
    cue(232, [this] { child("belly").play(); });
    cue(245, [this] {
      face().gotoAndPlay("lookAtDoor");
      stop();
    });
  }
  // No lock: the monster licks whenever it is tapped.
  void tap() { gotoAndPlay("lick"); }

private:
  Clip& face() const { return path("head.face"); }
  Clip& babyMouth() const { return parent().path("baby.babybreath.head.mouth"); }
};
TT_CLIP(Tanin, "monster_tanin", {"angry", "lick", "yum", "die", "wakeUp", "lower"},
        {"btn", "belly", "head", "head.face", "puddle"}, 245);

// The monster's head (also the key-holding baby's `head2`): ears up, or ears down ("earsdown").
class MonsterHead : public Clip {
public:
  MonsterHead() {
    cue(1, [this] { stop(); });
    cue(2, [this] { child("face").gotoAndPlay("die"); });
    cue(12, [this] { stop(); });
  }
};
TT_CLIP(MonsterHead, "monster_head", {"earsdown"}, {"face"}, 12);

// The monster's face: each look ends where the monster would hold it.
class MonsterFace : public Clip {
public:
  MonsterFace() {
    cue(1, [this] { stop(); });
    cue(30, [this] { gotoAndStop(1); });    // end of "angry"
    cue(60, [this] { gotoAndStop(1); });    // end of "yum"
    cue(61, [this] { stop(); });            // "lookAtDoor"
    cue(80, [this] { stop(); });            // end of "die": eyes shut
    cue(120, [this] { gotoAndPlay("again"); });  // "again": snoring, over and over
  }
};
TT_CLIP(MonsterFace, "monster_face", {"angry", "yum", "lookAtDoor", "die", "again"}, {}, 120);

// The puddle by the monster's feet: a drop that misses the tongue sinks into it ("sink").
TT_CLIP_AS("monster_puddle", RestAfter, (20), {"sink"}, {}, 20);

// ---- the flower and the fly

class Flower : public Clip {
public:
  Flower() {
    cue(1, [this] {
      stop();
      child("btn").onPress(this, &Flower::tapFlower);
    });
    // the plain drop
    cue(35, [this] {
      if (flag(*this, "lashonisout")) {
        tanin().gotoAndPlay("yum");
        child("drop").gotoAndStop(child("drop").totalFrames());  // eaten
      } else {
        tanin().child("puddle").gotoAndPlay("sink");
      }
    });
    cue(61, [this] { gotoAndStop(1); });
    // "down": eats what the fly brought
    cue(66, [this] { child("mouth").gotoAndPlay("eat"); });
    cue(81, [this] { gotoAndPlay(1); });
    // "sick": it was the worm
    cue(86, [this] { child("mouth").gotoAndPlay("eat"); });
    cue(118, [this] {
      stop();
      child("btn2").onPress(this, &Flower::tapSick);
    });
    // the poisoned drop
    cue(151, [this] {
      if (flag(*this, "lashonisout")) {
        tanin().gotoAndPlay("yum");
        setFlag(*this, "raal", true);
      } else {
        tanin().child("puddle").gotoAndPlay("sink");
      }
    });
    cue(171, [this] {
      stop();
      gotoAndStop("again");
    });
  }
  // No lock on either button; the first waits while the fly is at the flower.
  void tapFlower() {
    if (flag(*this, "zvuvdone")) play();
  }
  void tapSick() { play(); }

private:
  Clip& tanin() const { return ancestor(2).child("tanin"); }
};
TT_CLIP(Flower, "monster_flower", {"down", "sick", "again"}, {"btn", "btn2", "drop", "mouth", "arm"}, 171);
TT_CLIP(StillClip, "monster_drop", {}, {}, 1);
TT_CLIP(StillClip, "monster_drop_bad", {}, {}, 1);
TT_CLIP_AS("monster_flower_mouth", RestAfter, (14), {"eat"}, {}, 14);

// The fly: trip after trip it carries food to the flower, until it finds the worm waiting.
class Fly : public Clip {
public:
  Fly() {
    cue(1, [this] {
      held().gotoAndStop("empty");
      tt::startFlags(kBoard, root(), "plant.fly");
      tt::startFlags(kBoard, *this, "plant.fly");
    });
    cue(88, [this] { body().gotoAndPlay("headdown"); });
    cue(118, [this] {
      if (!flag(*this, "worm")) held().gotoAndStop(1);  // food
      else held().gotoAndStop("empty");
    });
    cue(144, [this] {
      body().gotoAndPlay("headup");
      if (flag(*this, "worm")) {
        held().gotoAndStop(2);  // the worm
        ancestor(2).path("mushrooms.worm.worm").gotoAndStop("empty");
        set("imdone", true);
      }
    });
    cue(226, [this] { setFlag(*this, "zvuvdone", false); });  // at the flower
    cue(241, [this] { body().gotoAndPlay("headdown"); });
    cue(259, [this] { body().gotoAndPlay("headup"); });
    cue(261, [this] {
      held().gotoAndStop("empty");
      child("fruit").gotoAndStop(done() ? 2 : 1);
    });
    cue(275, [this] { flower().gotoAndPlay(done() ? "sick" : "down"); });
    cue(281, [this] { setFlag(*this, "zvuvdone", true); });
    cue(312, [this] {
      if (done()) gotoAndPlay("done");
    });
    cue(316, [this] { gotoAndPlay(1); });
    cue(350, [this] { stop(); });
  }

private:
  bool done() const { return get("imdone").truthy(); }
  Clip& body() const { return path("zvuv.zvuv"); }
  Clip& held() const { return path("zvuv.zvuv.fruit"); }
  Clip& flower() const { return parent().child("flower"); }
};
TT_CLIP(Fly, "monster_fly", {"done"}, {"zvuv", "zvuv.zvuv", "zvuv.zvuv.fruit", "fruit"}, 350);

// The fly itself: dips its head to take or leave something, and lifts it again.
class FlyBody : public Clip {
public:
  FlyBody() {
    cue(1, [this] { stop(); });
    cue(8, [this] { stop(); });   // head down
    cue(15, [this] { gotoAndStop(1); });
  }
};
TT_CLIP(FlyBody, "monster_zvuv_body", {"headdown", "headup"}, {"fruit"}, 15);
// What the fly holds: 1 food, 2 the worm, "empty" nothing; what lies at the flower: 1 food, 2 the worm.
TT_CLIP(StillClip, "monster_fruit", {"empty"}, {}, 1);
TT_CLIP(StillClip, "monster_fruit_down", {}, {}, 1);

// ---- the mushrooms and the worm

// The mushroom patch. Each frame waits for the next note of the tune; frame 7 has heard it all.
class Mushrooms : public Clip {
public:
  Mushrooms() {
    cue(1, [this] {
      stop();
      set("num", 2);
      for (int k = 1; k <= 5; ++k)
        child("btn" + std::to_string(k)).onPress(this, "note" + std::to_string(k), [this, k] { note(k); });
    });
    cue(2, [this] {
      set("num", 1);
      child("worm").gotoAndStop(2);  // the worm peeks out
    });
    cue(3, [this] { set("num", 1); });
    cue(4, [this] { set("num", 1); });
    cue(5, [this] { set("num", 2); });
    cue(6, [this] { set("num", 3); });
    cue(7, [this] { set("num", 0); });
  }
  // No lock: the mushrooms sing whenever they are tapped.
  void note(int k) {
    // Any note starts a climbing worm over, but not one the fly has carried off: a second worm would
    // sit at the top of the trunk for good, with no fly left to fetch it.
    Clip& climber = path("worm.worm");
    if (climber.alive() && climber.currentLabel() != "empty") climber.gotoAndPlay("out");
    child("m" + std::to_string(k)).gotoAndPlay("hit");
    int num = get("num").integer();
    if (num == k) nextFrame();
    else if (num != 0) gotoAndStop(1);
  }
};
TT_CLIP(Mushrooms, "monster_mushrooms", {}, {"btn1", "btn2", "btn3", "btn4", "btn5", "m1", "m2", "m3", "m4", "m5", "worm", "tune"},
        7);

// A mushroom: squashes and sings its note ("hit").
TT_CLIP_AS("monster_m1", RestAfter, (12), {"hit"}, {}, 12);
TT_CLIP_AS("monster_m2", RestAfter, (12), {"hit"}, {}, 12);
TT_CLIP_AS("monster_m3", RestAfter, (12), {"hit"}, {}, 12);
TT_CLIP_AS("monster_m4", RestAfter, (12), {"hit"}, {}, 12);
TT_CLIP_AS("monster_m5", RestAfter, (12), {"hit"}, {}, 12);

// The mushrooms play the tune back, and the worm comes out.
class Tune : public Clip {
public:
  Tune() {
    const std::pair<int, const char*> notes[] = {{24, "m2"}, {33, "m1"}, {42, "m1"}, {55, "m1"}, {63, "m2"}, {70, "m3"}};
    for (auto [f, m] : notes) cue(f, [this, m = m] { parent().child(m).gotoAndPlay("hit"); });
    cue(77, [this] {
      parent().child("worm").gotoAndStop("out");
      stop();
    });
  }
};
TT_CLIP(Tune, "monster_tune", {}, {}, 77);

// The worm in the ground: 1 hidden, 2 peeking, "out" holding the climbing worm.
TT_CLIP(StillClip, "monster_ground_worm", {"out"}, {"worm"}, 1);

// The worm climbing the tree; it waits under the branch until the way is clear.
class ClimbWorm : public Clip {
public:
  ClimbWorm() {
    cue(40, [this] {
      if (!flag(*this, "climbisclear")) stop();
    });
    cue(138, [this] { setFlag(*this, "worm", true); });  // at the top, where the fly comes
    cue(147, [this] { stop(); });
  }
};
TT_CLIP(ClimbWorm, "monster_climb_worm", {"out", "con", "empty"}, {"wait"}, 147);

// The worm bumping its head on the branch, over and over, until the branch is moved.
class WormWait : public Clip {
public:
  WormWait() {
    cue(49, [this] {
      if (!flag(*this, "climbisclear")) return;
      stop();
      parent().gotoAndPlay("con");
    });
    cue(87, [this] {
      if (!flag(*this, "climbisclear")) return;
      stop();
      parent().play();
    });
  }
};
TT_CLIP(WormWait, "monster_worm_wait", {}, {}, 87);

}  // namespace monster
