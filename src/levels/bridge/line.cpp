// The monster's laundry line, which runs by itself: the arm, the eye, the garments and shirts, the mixer
// drum and its blades, the hanger, the wrapped baby, and the scene's ambient clips.
#include "levels/bridge/bridge.h"

namespace bridge {

namespace {
// At each return to the idle loop, a towel the baby has just laid in the tub becomes the tub's towel.
void handOnTowel(Clip& level) {
  if (level.get("babyputsmartutinkvisa").truthy()) {
    level.set("smartutinkvisa", true);
    level.set("babyputsmartutinkvisa", false);
  }
}
}  // namespace

// The arm: takes one item at a time out of the tub, shows it to the eye, hangs clean ones and throws
// dirty ones into the mixer; once the baby is wrapped in the towel, it takes the baby.
class Zeroa : public Clip {
public:
  Zeroa() {
    cue(1, [this] {
      if (!get("flagBaby").isSet()) {
        child("baby").hide();
        child("smar").hide();
        set("flagBaby", true);
      }
    });
    cue(43, [this] { 
      if (level().get("atuf").truthy()) gotoAndPlay("pickupbaby");
      else gotoAndPlay(1);
     });
    // "take"
    cue(47, [this] {
      eye().gotoAndPlay("shirt");
      level().set("shirt", randomInt(1, level().get("cleandarty").integer()));
    });
    cue(54, [this] {
      if (level().get("smartutinkvisa").truthy()) child("smar").gotoAndPlay("take");
    });
    cue(66, [this] { child("cover").stop(); });
    cue(100, [this] {
      if (level().get("clean").truthy()) eye().gotoAndPlay("fine");
    });
    cue(105, [this] {
      if (!level().get("clean").truthy()) gotoAndPlay("trow");
    });
    cue(133, [this] { level().child("kolav").play(); });  // one step on
    cue(159, [this] { child("cover").play(); });
    for (int f : {164, 212, 213}) cue(f, [this] { backToIdle(); });
    // "trow"
    cue(180, [this] { level().child("tof").gotoAndPlay(level().get("smartutinkvisa").truthy() ? "smartut" : "beged"); });
    cue(204, [this] { child("cover").play(); });
    // "pickupbaby"
    cue(218, [this] { eye().gotoAndPlay("shirt"); });
    cue(233, [this] {
      child("baby").gotoAndPlay("pickup");
      level().set("atuf", false);
    });
    cue(270, [this] { eye().gotoAndPlay("fine"); });
    cue(301, [this] {
      child("baby").play();
      level().set("atuf", false);
    });
    cue(309, [this] { level().child("kolav").gotoAndPlay("baby"); });
  }

private:
  Clip& level() const { return parent(); }
  Clip& eye() const { return level().child("eyemonster"); }
  void backToIdle() {
    gotoAndPlay(1);
    handOnTowel(level());
  }
};
TT_CLIP(Zeroa, "zeroa", {"take", "trow", "pickupbaby"}, {"baby", "beged", "cover", "smar", "taketimer"}, 309);

// The take timer, on the arm's idle frames only: sends the arm to take the next item.
class TakeTimer : public tt::RandomStart {
public:
  TakeTimer() : RandomStart(1, 120) {
    cue(200, [this] {
      // the arm holds still while the locks are picked
      if (parent().isPlaying()) parent().gotoAndPlay("take");
    });
  }
};
TT_CLIP(TakeTimer, "bridge_taketimer", {}, {}, 200);

// A garment: a shirt, or the towel when the towel is what lies in the tub.
class Beged : public Clip {
public:
  Beged() {
    cue(1, [this] {
      Clip& level = levelOf(*this);
      if (level.get("smartutinkvisa").truthy()) {
        level.set("clean", false);
        gotoAndStop(2);
      } else {
        stop();
      }
    });
  }
};
TT_CLIP(Beged, "bridge_beged", {}, {"begedin", "smartut"}, 2);

// A shirt in one of 16 colours: its three parts take the colour `shirt` of its third ancestor.
class Begedin : public Clip {
public:
  Begedin() {
    cue(1, [this] {
      const int colour = ancestor(3).get("shirt").integer();
      for (const char* f : {"f1", "f2", "f3"}) path(std::string(f) + ".color").gotoAndStop(colour);
    });
  }
};
TT_CLIP(Begedin, "bridge_begedin", {}, {"f1.color", "f2.color", "f3.color"}, 1);

// A colour part: colours 1..8 are clean, 9..16 dirty.
class ColourPart : public Clip {
public:
  ColourPart() {
    cue(1, [this] { stop(); });
    for (int f = 1; f <= 16; ++f) cue(f, [this, f] { levelOf(*this).set("clean", f <= 8); });
  }
};
TT_CLIP(ColourPart, "bridge_color", {}, {}, 16);
TT_CLIP_AS("bridge_color_fill", tt::FrameFollower, (1), {}, {}, 1);
TT_CLIP_AS("bridge_color_shade", tt::FrameFollower, (2), {}, {}, 1);

// The towel lying in the tub for the arm to take.
class PickupTowel : public Clip {
public:
  PickupTowel() {
    cue(1, [this] { stop(); });
    cue(6, [this] { stop(); });
    cue(15, [this] { hide(); });  // "take": the arm has it
  }
};
TT_CLIP(PickupTowel, "bridge_pickuptowel", {"take"}, {"smartut"}, 15);

// The mixer drum: dirty laundry is thrown in; the towel lies on it and stops its blades: the bridge.
class MixerDrum : public Clip {
public:
  MixerDrum() {
    cue(1, [this] { stop(); });
    cue(28, [this] { gotoAndStop(1); });  // end of "beged"
    cue(38, [this] {                      // "smartut": from now on every shirt is clean
      Clip& level = parent();
      level.set("smartutinkvisa", false);
      level.set("cleandarty", 8);
    });
    cue(73, [this] {
      stop();
      parent().set("magevetontof", true);
      child("tofinside").gotoAndStop(2);
    });
  }
};
TT_CLIP(MixerDrum, "bridge_tof", {"beged", "smartut"}, {"beged", "smartut", "tofinside"}, 73);

// The blades: frame 1 turns them, frame 2 holds them still.
class Blades : public Clip {
public:
  Blades() {
    cue(1, [this] {
      stop();
      each([](Clip& a) { a.play(); });
    });
    cue(2, [this] {
      each([](Clip& a) { a.stop(); });
    });
  }

private:
  template <class F>
  void each(F f) {
    for (int i = 1; i <= 8; ++i) f(child("a" + std::to_string(i)));
  }
};
TT_CLIP(Blades, "bridge_tofinside", {}, {"a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8"}, 2);

// The hanger: carries one clean shirt on at each step, and at last the wrapped baby.
class Kolav : public Clip {
public:
  Kolav() {
    cue(1, [this] { gotoAndPlay(2); });
    cue(61, [this] { stop(); });
    cue(94, [this] { gotoAndPlay(1); });
    // "baby"
    cue(100, [this] { child("baby").gotoAndStop("end"); });
    cue(118, [this] { parent().gotoAndPlay("finish"); });
    cue(125, [this] { stop(); });
  }
};
TT_CLIP(Kolav, "kolav", {"baby"}, {"beged", "baby"}, 125);

// The baby wrapped in the towel, in the arm and on the hanger.
class Wrapped : public Clip {
public:
  Wrapped() {
    cue(1, [this] { stop(); });
    cue(7, [this] { levelOf(*this).set("atuf", true); });
    for (int f : {25, 43, 63}) cue(f, [this] { stop(); });
  }
};
TT_CLIP(Wrapped, "bridge_wrapped", {"showin", "pickup", "end"}, {"hand", "head", "head.mouth"}, 63);

// The monster's eye looks at every item the arm brings.
class EyeMonster : public Clip {
public:
  EyeMonster() {
    cue(72, [this] { gotoAndPlay(1); });
    cue(83, [this] { path("eye.ishon").gotoAndPlay("look"); });  // "shirt"
    cue(143, [this] { gotoAndPlay(1); });
    cue(190, [this] { gotoAndPlay(1); });  // end of "fine"
    cue(205, [this] { gotoAndPlay(1); });  // end of "close"
  }
};
TT_CLIP(EyeMonster, "eyemonster", {"shirt", "fine", "close"}, {"eye", "eye.ishon"}, 205);

// The eyeball rolls about by itself.
class EyeBall : public tt::RandomStart {
public:
  EyeBall() : RandomStart(1, 50) {
    cue(66, [this] { gotoAndPlay(random() < 0.5 ? "s1" : "s2"); });
    for (int f : {126, 191, 280}) cue(f, [this] { gotoAndPlay(1); });
  }
};
TT_CLIP(EyeBall, "bridge_eyeball", {"s1", "s2"}, {"ishon", "blinktimer"}, 280);

// The blink timer, inside the eyeball.
class BlinkTimer : public tt::RandomStart {
public:
  BlinkTimer() : RandomStart(1, 100) {
    cue(139, [this] {
      parent().child("ishon").gotoAndPlay("down");
      Clip& eye = ancestor(2);
      if (eye.isPlaying()) eye.gotoAndPlay("close");  // not while the locks are picked
    });
  }
};
TT_CLIP(BlinkTimer, "bridge_blinktimer", {}, {}, 139);
TT_CLIP(StillClip, "bridge_ishon", {"look", "down"}, {}, 1);

// Ambient: a bubble cluster on the machine (A), a mouse in the wall (B), a dripping tap.
TT_CLIP_AS("bridge_bubbles", tt::RandomIdle, (1, "s", 3, tt::wholeEquals(0, 99, 97), {2, 60, 140, 206}),
           {"s1", "s2", "s3"}, {}, 206);
TT_CLIP_AS("bridge_mouse", tt::RandomIdle, (1, "s", 5, tt::wholeAbove(0, 99, 95), {4, 156, 189, 280, 420}),
           {"s1", "s2", "s3", "s4", "s5"}, {}, 420);
class Drip : public Clip {
public:
  Drip() {
    cue(7, [this] { gotoAndPlay(1); });
  }
};
TT_CLIP(Drip, "bridge_drip", {}, {}, 7);

}  // namespace bridge
