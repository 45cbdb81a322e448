// The things on the tunnel's two halves: the wheel in its five places, the plant, the vent, the door,
// and the floor with the water, the creature and the key.
#include "levels/tunnel/tunnel.h"

namespace tunnel {

void pipeCheck(Clip& level, Clip& scene, Clip& wheelInHole);  // level3.cpp

// A thing that registers its tap on its own button `btn` on its frame 1, where it rests.
class Tappable : public Thing {
protected:
  template <class T>
  void restWith(void (T::*tap)()) {
    cue(1, [this, tap] {
      stop();
      child("btn").onPress(static_cast<T*>(this), tap);
    });
  }
};

// ---------------------------------------------------------------- the wheel

// The wheel at its first place; while the baby carries it, this clip draws the baby with it.
class Galgal : public Tappable {
public:
  Galgal() {
    restWith(&Galgal::tap);
    cue(2, [this] { obj("baby").gotoAndStop("empty"); });  // the baby takes the wheel
    cue(19, [this] { setFlag(flag::galgalinhand, true); });
    cue(30, [this] { release(); });
    cue(97, [this] { gotoAndPlay("standwithgalga"); });  // the carrying loop comes round
    // "putinhole"
    cue(115, [this] {
      obj("galgalinhole").show();
      obj("butr").hide();
    });
    cue(123, [this] {
      setFlag(flag::galgalinhand, false);
      rest("baby");
      release();
    });
    cue(124, [this] { stop(); });
    // "no": the wheel goes back to its place; plays on and comes round to its rest frame
    cue(200, [this] {
      setFlag(flag::galgalinhand, false);
      rest("baby");
      release();
    });
  }
  void tap() {
    if (!take()) return;
    if (is(flag::foodinhand)) return start("plant", "no");
    play();
  }
};
TT_CLIP(Galgal, "tunnel_galgal", {"standwithgalga", "putinhole", "no"}, {"btn"}, 200);

// The wheel set in the hole on the right: turning it lets water into the pipe, if the pipe is whole.
class GalgalInHole : public Tappable {
public:
  GalgalInHole() {
    cue(1, [this] {
      stop();
      tt::startFlags(kBoard, *this, "tunnel.galgalinhole");
      child("btn").onPress(this, &GalgalInHole::tap);
    });
    cue(2, [this] { obj("baby").gotoAndStop("empty"); });
    cue(32, [this] {
      rest("baby");
      if (get("done").truthy()) {
        obj("galgaltake").show();  // the water pushes the wheel up
        hide();
      } else {
        release();  // plays on and comes round to its rest frame
      }
    });
  }
  void tap() {
    if (!take()) return;
    if (right() && !is(flag::foodinhand)) {
      pipeCheck(level(), scene(), *this);
      // From the top: on its last frame the input is free already while the wheel still comes round to
      // its rest, and a tap there must turn it as well.
      gotoAndPlay(2);
    } else if (is(flag::foodinhand)) {
      start("plant", "no");
    } else {
      start("baby", "no");
    }
  }
};
TT_CLIP(GalgalInHole, "tunnel_galgalinhole", {}, {"btn"}, 32);

// The wheel brought up by the flood, floating at the edge.
class GalgalTake : public Tappable {
public:
  GalgalTake() {
    cue(1, [this] {
      stop();
      tt::startFlags(kBoard, *this, "tunnel.galgaltake");
      child("btn").onPress(this, &GalgalTake::tap);
    });
    cue(2, [this] { obj("baby").gotoAndStop("empty"); });
    // The baby walks back with the wheel and only has it (the flag) on its frame 58; its cue 68 frees the
    // input. Freed here, a tap on the turtle in between rode over without the wheel, and the wheel was gone.
    cue(22, [this] { start("baby", "standwithgalgal"); });
    cue(23, [this] {
      if (!get("done").truthy()) return;
      stop();
      hide();
    });
  }
  void tap() {
    if (!take()) return;
    if (right()) {
      if (is(flag::foodinhand)) return start("plant", "no");
      play();
      set("done", true);
    } else if (is(flag::galgalinhand2)) {
      start("babyr", "standwithgalgalno");
    } else {
      start("babyr", "no");
    }
  }
};
TT_CLIP(GalgalTake, "tunnel_galgaltake", {}, {"btn"}, 23);

// The baby setting the wheel into the hole on the left; rests on its empty frame 2.
class Galgal2 : public Thing {
public:
  Galgal2() {
    cue(1, [this] { gotoAndStop(2); });
    // The wheel shows in the valve here, but this clip still draws the baby and `galgalinhand2` holds until
    // 26: the input stays shut till then, or a tap on the turtle rode over with a wheel that is in the valve.
    cue(18, [this] { obj("galgalinhole2").show(); });
    cue(26, [this] {
      release();
      setFlag(flag::galgalinhand2, false);
      obj("babyr").show();
      rest("babyr");
    });
    cue(27, [this] { stop(); });
  }
};
TT_CLIP(Galgal2, "tunnel_galgal2", {}, {}, 27);

// The wheel set in the hole on the left: turning it opens the vent. Turned once, it stays so.
class GalgalInHole2 : public Tappable {
public:
  GalgalInHole2() {
    restWith(&GalgalInHole2::tap);
    cue(2, [this] { obj("babyr").gotoAndStop("empty"); });
    cue(16, [this] { obj("venta").play(); });
    cue(30, [this] { rest("babyr"); });
    cue(33, [this] {
      stop();
      release();
    });
  }
  void tap() {
    if (is(flag::holdkey) || currentFrame() == 33) return;  // nothing more to turn
    if (!take()) return;
    play();
  }
};
TT_CLIP(GalgalInHole2, "tunnel_galgalinhole2", {}, {"btn"}, 33);

// The wheel lying on the floor, where the baby put it down: frame 2 while it is being picked up.
class WheelOnFloor : public Tappable {
public:
  explicit WheelOnFloor(bool left) : left_(left) { restWith(&WheelOnFloor::tap); }
  void tap() { left_ ? tapLeft() : tapRight(); }

private:
  void tapRight() {
    if (!take()) return;
    if (!right()) return start("babyr", "no");
    if (is(flag::foodinhand)) return start("plant", "no");
    start("baby", "takegalgal");
    setFlag(flag::galgalinhand2, true);
    gotoAndStop(2);
  }
  // The wheel on the left takes the lock as well: a tap that sent the baby elsewhere while it bends for the
  // wheel would lose the wheel for good (the baby's cue 221 lets the lock go).
  void tapLeft() {
    if (!take()) return;
    if (right()) return start("baby", "no");
    start("babyr", "takegalgal");
    gotoAndStop(2);
  }
  bool left_;
};
TT_CLIP_AS("tunnel_gal1", WheelOnFloor, (false), {}, {"btn"}, 1);
TT_CLIP_AS("tunnel_galr", WheelOnFloor, (true), {}, {"btn"}, 1);

// ---------------------------------------------------------------- the plant, the vent, the door

// The plant with its fruit; while the baby holds the food, this clip draws the baby with it.
class Plant : public Tappable {
public:
  Plant() {
    restWith(&Plant::tap);
    cue(2, [this] { obj("baby").gotoAndStop("empty"); });  // the baby takes the food
    cue(35, [this] { setFlag(flag::foodinhand, true); });
    cue(48, [this] { release(); });                        // the holding loop "standwithale" runs through here
    cue(109, [this] { gotoAndPlay("standwithale"); });
    cue(136, [this] { gotoAndPlay("standwithale"); });     // end of "no"
    // "food": to the water's edge
    cue(142, [this] {
      if (is(flag::waterup)) gotoAndPlay("faraway");  // the creature is far out: throw it
    });
    cue(164, [this] {
      rest("baby");
      setFlag(flag::foodinhand, false);
      release();
    });
    cue(167, [this] {
      floor().path("tur.head").gotoAndPlay("eat");
      gotoAndStop(1);
    });
    // "faraway"
    cue(193, [this] {
      rest("baby");
      setFlag(flag::foodinhand, false);
      release();
    });
    cue(196, [this] {
      if (is(flag::playonce)) {
        floor().path("tur.head").gotoAndPlay("eat");
      } else {
        floor().gotoAndPlay("swim");
        setFlag(flag::playonce, true);
      }
      gotoAndStop(1);
    });
  }
  void tap() {
    if (!take()) return;
    if (right()) {
      if (is(flag::galgalinhand)) start("galgal", "no");
      else if (is(flag::galgalinhand2)) start("baby", "standwithgalgalno");
      else play();
    } else {
      if (is(flag::galgalinhand2)) start("babyr", "standwithgalgalno");
      if (is(flag::holdkey)) start("babyr", "nokey");
      if (!is(flag::galgalinhand2) && !is(flag::holdkey)) start("babyr", "no");
    }
  }
};
TT_CLIP(Plant, "tunnel_plant", {"standwithale", "no", "food", "faraway"}, {"btn"}, 196);

// The vent on the left: opens once the wheel on the left is turned, and the key drops.
class Venta : public Tappable {
public:
  Venta() {
    restWith(&Venta::tap);
    cue(56, [this] {
      stop();
      floor().child("key").play();
    });
  }
  void tap() {
    if (!take()) return;
    if (right()) return refuseRight();
    if (is(flag::galgalinhand2)) start("babyr", "standwithgalgalno");
    if (is(flag::holdkey)) start("babyr", "nokey");
    if (!is(flag::galgalinhand2) && !is(flag::holdkey)) start("babyr", "no");
  }
};
TT_CLIP(Venta, "tunnel_venta", {}, {"btn"}, 56);

// The locked door on the left; it draws the baby trying it, and unlocking it with the key.
class Door : public Tappable {
public:
  Door() {
    restWith(&Door::tap);
    cue(2, [this] { obj("babyr").hide(); });
    cue(93, [this] {  // end of the try at the locked door
      obj("babyr").show();
      gotoAndStop(1);
      release();
    });
    cue(226, [this] { level().play(); });  // into the closing stretch
    cue(232, [this] { stop(); });          // the door open
  }
  void tap() {
    if (!take()) return;
    if (right()) return refuseRight();
    if (is(flag::galgalinhand2)) start("babyr", "standwithgalgalno");
    if (is(flag::holdkey)) {
      obj("babyr").hide();
      gotoAndPlay("unlockdoor");
    }
    if (!is(flag::galgalinhand2) && !is(flag::holdkey)) play();
  }
};
TT_CLIP(Door, "tunnel_door", {"unlockdoor"}, {"btn"}, 232);

// ---------------------------------------------------------------- the floor, the water and the creature

// The floor: the flood, the creature's swim and the four crossings.
class Floor : public Thing {
public:
  Floor() {
    cue(1, [this] { stop(); });
    // the flood, played on from rest by the pipe check
    cue(85, [this] { child("tur").gotoAndPlay("up"); });
    cue(127, [this] {
      child("turb").gotoAndPlay("loop");
      child("tur").gotoAndPlay("loop");
      setFlag(flag::waterup, true);
    });
    cue(145, [this] {
      stop();
      release();
    });
    // "swim": over to the food, and eat it
    cue(147, [this] { child("tur").gotoAndPlay("swim"); });
    cue(148, [this] { child("turb").gotoAndStop(1); });
    cue(208, [this] {
      stop();
      child("turb").gotoAndPlay("loop");
      child("tur").gotoAndPlay("loop");
      child("tur").child("head").gotoAndPlay("onlyeat");
      child("plant").hide();
    });
    cue(209, [this] {  // "regular": every crossing ends here
      stop();
      release();
    });
    // "jumptoleft"
    cue(228, [this] { splash(); });
    cue(254, [this] { splash(); });
    cue(266, [this] {
      gotoAndStop("regular");
      obj("babyr").show();
      rest("babyr");  // it arrives empty-handed, whatever it held when it last left
      setFlag(flag::babyinrightside, false);
    });
    // "jumptoright"
    cue(288, [this] { splash(); });
    cue(312, [this] { splash(); });
    cue(325, [this] {
      obj("baby").show();
      rest("baby");  // it arrives empty-handed, whatever it held when it last left
      setFlag(flag::babyinrightside, true);
      gotoAndStop("regular");
    });
    // "jumptoleftwithgal"
    cue(330, [this] { obj("baby").hide(); });
    cue(347, [this] { splash(); });
    cue(372, [this] { splash(); });
    cue(387, [this] {
      gotoAndStop("regular");
      obj("babyr").show();
      start("babyr", "loopstandwithgalgal");
      setFlag(flag::babyinrightside, false);
    });
    // "jumptorightwithgal"
    cue(404, [this] { splash(); });
    cue(428, [this] { splash(); });
    cue(441, [this] {
      obj("baby").show();
      setFlag(flag::babyinrightside, true);
      start("baby", "loopstandwithgalgal");
      gotoAndStop("regular");
    });
  }

private:
  void splash() { child("tipot").gotoAndPlay("open"); }
};
TT_CLIP(Floor, "tunnel_floorbg",
        {"swim", "regular", "jumptoleft", "jumptoleftwithgal", "jumptoright", "jumptorightwithgal"},
        {"tur", "tur.head", "tur.hit", "tur.hit.btn", "turb", "key", "tipot"}, 441);

// The creature in the water.
class Tur : public Clip {
public:
  Tur() {
    cue(1, [this] { stop(); });                 // waits in its puddle
    cue(40, [this] { gotoAndPlay("loop"); });   // "up" ends floating
    cue(70, [this] { gotoAndPlay("loop"); });   // floating comes round
    cue(100, [this] { gotoAndPlay("swim"); });  // paddling comes round
  }
};
TT_CLIP(Tur, "tunnel_tur", {"up", "loop", "swim"}, {"head", "hit", "hit.btn"}, 100);

// The creature's button: feeds it, or rides it across once it has been fed from afar.
class TurHit : public InTunnel {
public:
  TurHit() : InTunnel(4) {
    cue(1, [this] {
      stop();
      child("btn").onPress(this, &TurHit::tap);
    });
  }
  void tap() {
    if (!take()) return;
    const bool food = is(flag::foodinhand), fed = is(flag::playonce), wheel2 = is(flag::galgalinhand2);
    if (right()) {
      if (food) start("plant", "food");
      else if (fed) {
      } else if (is(flag::galgalinhand)) start("galgal", "no");
      else start("baby", "no");
      if (wheel2 && !fed) start("baby", "standwithgalgalno");
      if (fed && !food) {
        if (wheel2) {
          start("floorbg", "jumptoleftwithgal");
        } else {
          start("floorbg", "jumptoleft");
          obj("baby").hide();
        }
      }
    } else if (is(flag::holdkey)) {
      start("babyr", "nokey");
    } else if (wheel2) {
      start("floorbg", "jumptorightwithgal");
      obj("babyr").hide();
    } else {
      start("floorbg", "jumptoright");
      obj("babyr").hide();
    }
  }
};
TT_CLIP(TurHit, "tunnel_tur_hit", {}, {"btn"}, 1);

// The creature's head: munches once ("eat", "onlyeat") and holds still again.
class TurHead : public Clip {
public:
  TurHead() {
    cue(1, [this] { stop(); });
  }
};
TT_CLIP(TurHead, "tunnel_tur_head", {"eat", "onlyeat"}, {}, 1);

// The ripples over the flood: take no taps, rest until the floor plays them, and loop.
class Turb : public tt::InertClip {
public:
  Turb() {
    cue(1, [this] { stop(); });
    cue(80, [this] { gotoAndPlay("loop"); });
  }
};
TT_CLIP(Turb, "tunnel_turb", {"loop"}, {}, 80);

// Splashing drops: rest until played. A splash never takes a tap meant for the turtle it flies over.
class Tipot : public Clip {
public:
  Tipot() {
    cue(1, [this] {
      stop();
      setMouseEnabled(false);
      setMouseChildren(false);
    });
  }
};
TT_CLIP(Tipot, "tunnel_tipot", {"open"}, {}, 1);

// ---------------------------------------------------------------- the key

// The key behind the vent: out of reach at rest; once the vent opens it drops into the water, with bubbles.
class Key : public InTunnel {
public:
  Key() : InTunnel(3) {
    cue(1, [this] {
      stop();
      child("btn").onPress(this, &Key::tapHigh);
    });
    cue(2, [this] { startBubbles(); });
    cue(89, [this] { child("key_btn").onPress(this, &Key::tapInWater); });
    cue(151, [this] { gotoAndPlay("loop"); });
  }
  // Up behind the vent: the baby cannot reach it.
  void tapHigh() {
    if (!take()) return;
    if (right()) return refuseRight();
    if (is(flag::galgalinhand2)) return start("babyr", "standwithgalgalno");
    start("babyr", "trytakekey");
  }
  // In the water by the left edge.
  void tapInWater() {
    if (!take()) return;
    if (!right()) start("babyr", "takekey");
    else start("baby", "no");
  }

private:
  // The bubble maker on `__mc`: now and then a little group of bubbles rises from the bottom.
  void startBubbles() {
    Clip& mc = child("__mc");
    if (!mc.alive()) return;
    tt::Ref layer = mc.ref();
    const float border = mc.child("rightBorder").x();
    const float bottom = mc.child("bbl").y();
    auto id = std::make_shared<int>(0);
    *id = mc.onEnterFrame([layer, border, bottom, id] {
      if (!layer || !layer->onDisplay()) {
        if (layer) layer->offEnterFrame(*id);
        return;
      }
      Clip& mc = *layer;
      if (int(mc.random() * 10) != 1) return;
      const int x0 = int(mc.random() * border) + 1;
      const int n = int(mc.random() * 4) + 1;
      for (int i = 0; i < n; ++i) {
        auto b = mc.create("tunnel_bubble");
        if (!b) return;
        Clip& bubble = mc.addChild(b);
        bubble.setX(float(x0 + int(mc.random() * 5) - 3));
        bubble.setY(bottom);
        const float scale = float(int(mc.random() * 70) + 80) / 100.f;
        bubble.setScale(scale);
        const float speed = float(int(mc.random() * 10 + 5)) / 2.f + scale / 200.f;
        tt::Ref me = bubble.ref();
        auto mover = std::make_shared<int>(0);
        *mover = bubble.onEnterFrame([me, speed, mover] {
          if (!me) return;
          me->setY(me->y() - speed);
          if (me->y() < 0) {
            me->offEnterFrame(*mover);
            me->removeSelf();
          }
        });
      }
    });
  }
};
TT_CLIP(Key, "tunnel_key", {"loop"}, {"__mc", "__mc.bbl", "__mc.rightBorder", "key", "btn", "key_btn"}, 151);

}  // namespace tunnel
