// The colour machine: four slots for the rocks, at most two on at a time; their colours mix into one,
// shown on the push button and in the water, and the push button acts by that colour. Also the two
// chains and the rope that the button lowers, with their buttons.
#include "levels/boss/boss.h"

namespace boss {

namespace {
Clip& roomOfChain(const Clip& chain) { return chain.parent().parent(); }
}  // namespace

class Game : public Clip {
public:
  Game() {
    cue(1, [this] {
      stop();
      set("clickNumber", 0);
      path("btn.colors").gotoAndStop(int(kNone));
    });
  }
  Clip& slot(int n) const { return child("s" + std::to_string(n)); }
  static bool on(const Clip& s) { return s.get("activeStone").truthy(); }

  // The mixing rule: the colours of the slots that are on, mixed, on the button and in the water.
  void chkColors() {
    int first = kNone, second = kNone;
    int count = 0, highest = 0, lowest = 0;
    for (int n = 1; n <= 4; ++n) {
      const Clip& s = slot(n);
      if (!on(s)) continue;
      int c = s.child("stone").currentFrame() - 1;
      if (first == kNone) first = c;
      else second = c;
      ++count;
      highest = n;
      if (!lowest) lowest = n;
    }
    int mixed = mix(first, second);
    path("btn.colors").gotoAndStop(mixed);
    Clip& water = child("water");
    water.path("w2.colors").gotoAndStop(mixed);
    water.child("mask1").gotoAndStop(highest ? highest : 1);
    if (count >= 2) {
      // the pair of slots that are on; the last test that holds wins
      int code = 7;
      auto both = [this](int a, int b) { return on(slot(a)) && on(slot(b)); };
      if (both(1, 4)) code = 1;
      if (both(1, 3)) code = 2;
      if (both(1, 2)) code = 3;
      if (both(2, 4)) code = 4;
      if (both(2, 3)) code = 5;
      if (both(3, 4)) code = 6;
      water.child("mask2").gotoAndStop(code);
      water.path("w3.colors").gotoAndStop(first);
    } else {
      water.child("mask2").gotoAndStop(7);
    }
    if (count == 0) {
      water.child("mask3").gotoAndStop(1);
      water.child("mask1").gotoAndStop(1);
    } else {
      water.child("mask3").gotoAndStop(lowest);
    }
  }
};
TT_CLIP(Game, "boss_game", {}, {"s1", "s2", "s3", "s4", "btn", "btn.colors", "water"}, 1);

// A slot: empty, filled (off), or on. Its number is the second letter of its name.
class Slot : public Clip {
public:
  Slot() {
    cue(1, [this] {
      stop();
      set("activeStone", false);
      child("btn1").onPress(this, &Slot::tapIn);
    });
    cue(2, [this] { switchOn(); });  // "in"
    cue(11, [this] {
      stop();
      if (Game* g = game()) g->chkColors();
      child("btn2").onPress(this, &Slot::tapOut);
    });
    cue(12, [this] {  // "out"
      set("activeStone", false);
      if (Game* g = game()) g->chkColors();
    });
    cue(20, [this] { gotoAndStop(1); });
  }

  // Puts a rock in (the lock is asked only then), or switches a filled slot on.
  void tapIn() {
    Clip& room = parent().parent();
    if (holdsRock(room)) {
      if (child("stone").currentFrame() != 1 || !take(*this)) return;
      room.set("koma", name().substr(1));
      room.child("baby").gotoAndPlay("putRockInPlace");
      return;
    }
    if (child("stone").currentFrame() > 1) gotoAndPlay("in");
  }
  void tapOut() { gotoAndPlay("out"); }

private:
  Game* game() const { return dynamic_cast<Game*>(&parent()); }
  // On: the newest on; if that makes three, the one switched on longest ago goes off.
  void switchOn() {
    set("activeStone", true);
    Game* gp = game();
    if (!gp) return;
    Game& g = *gp;
    int click = g.get("clickNumber").integer() + 1;
    g.set("clickNumber", click);
    set("clickNumber", click);
    int lowest = click;
    Clip* candidate = &g.slot(1);
    int count = 0;
    for (int n = 1; n <= 4; ++n) {
      Clip& s = g.slot(n);
      if (!Game::on(s)) continue;
      ++count;
      if (s.get("clickNumber").integer() < lowest) {
        lowest = s.get("clickNumber").integer();
        candidate = &s;
      }
    }
    if (count > 2) candidate->gotoAndPlay("out");
  }
};
TT_CLIP(Slot, "boss_slot", {"in", "out"}, {"stone", "btn1", "btn2"}, 20);

// The stone in a slot: 1 empty, colour n on frame n + 1.
TT_CLIP(StillClip, "boss_stone", {}, {}, 5);
// Colour pictures, one frame per colour number.
TT_CLIP(StillClip, "boss_colors", {}, {}, 11);
TT_CLIP(StillClip, "boss_mask1", {}, {}, 4);
TT_CLIP(StillClip, "boss_mask2", {}, {}, 7);
TT_CLIP(StillClip, "boss_mask3", {}, {}, 4);

// The water over the machine: starts clear.
class Water : public Clip {
public:
  Water() {
    cue(1, [this] {
      stop();
      for (const char* w : {"w1.colors", "w2.colors", "w3.colors"}) path(w).gotoAndStop(int(kNone));
      child("mask2").gotoAndStop(7);
    });
  }
};
TT_CLIP(Water, "boss_water", {}, {"w1.colors", "w2.colors", "w3.colors", "mask1", "mask2", "mask3"}, 1);
TT_CLIP(StillClip, "boss_waterpart", {}, {"colors"}, 1);

// The push button: pressed by the baby, it acts by the colour it shows.
class PushButton : public Clip {
public:
  PushButton() {
    cue(1, [this] { stop(); });
    cue(12, [this] { act(child("colors").currentFrame()); });
  }

private:
  void act(int colour) {
    Clip& baby = parent().parent().child("baby");
    switch (colour) {
      case kRed: return baby.child("redchine").play();
      case kOrange: return baby.child("orangechine").play();
      case kRedBlue: return moveSpice(baby.path("man.chilli"), "chilliInPlace");
      case kYellowBlue: return moveSpice(baby.path("man.garlic"), "garlicInPlace");
      case kPink: return baby.child("rope").play();
      default: return;
    }
  }
  // A spice standing still goes away from the cook, or to the cook.
  void moveSpice(Clip& spice, const char* inPlace) {
    if (spice.get("moving").truthy()) return;
    spice.gotoAndPlay(root().get(inPlace).truthy() ? "pose2" : "pose1");
  }
};
TT_CLIP(PushButton, "boss_pushbtn", {}, {"colors"}, 12);

// The chains and the rope: up on frame 2, down on their down frame, up again when played once more.
class Hanging : public Clip {
public:
  Hanging(int downFrame, const char* button) {
    cue(1, [this, button] {
      set("down", false);
      gotoAndStop(2);
      path(button).onPress(this, &Hanging::tap);
    });
    cue(downFrame, [this] {
      stop();
      set("down", true);
    });
    // on its way up it is no longer down: a tap then must not reach for what has gone
    cue(downFrame + 1, [this] { set("down", false); });
  }
  virtual void tap() = 0;

protected:
  Clip& baby() const { return parent(); }
  Clip& room() const { return roomOfChain(*this); }
  bool down() const { return get("down").truthy(); }
  void start(const char* label) { baby().gotoAndPlay(label); }
};

// The red chain with the cheese at its end.
class RedChain : public Hanging {
public:
  RedChain() : Hanging(kRedDown, "cheesebut.btn") {}
  void tap() override {
    if (!take(*this)) return;
    switch (held(room())) {
      case Held::Rock: return start("redrockno");
      case Held::Key: return start("keyno");
      case Held::Cheese: return release(*this);  // the cheese is already off the chain
      case Held::Nothing: return start(down() ? "takecheese" : "trygetred");
    }
  }
};
TT_CLIP(RedChain, "boss_redchine", {}, {"cheese", "cheesebut.btn"}, 50);

// The orange chain: the key hung on it goes up to the parrot.
class OrangeChain : public Hanging {
public:
  OrangeChain() : Hanging(kOrangeDown, "but.btn") {
    cue(89, [this] {  // at the top
      if (room().get("showkey").truthy()) {
        room().set("showkey", false);
        baby().child("menash").gotoAndPlay("takekey");
        // the parrot opens the door and the friend comes to meet the baby: nothing else may start until
        // "friends" has let go of the lock, or the friend would cut it off half-way
        take(*this);
      }
    });
  }
  void tap() override {
    if (!take(*this)) return;
    switch (held(room())) {
      case Held::Rock: return start("redrockno");
      case Held::Key: return start(down() ? "combainkeyandorange" : "keyno");
      case Held::Cheese: return start("cheeseno");
      case Held::Nothing: return start(down() ? "touchorangechain" : "trygetorange");
    }
  }
};
TT_CLIP(OrangeChain, "boss_orangechine", {}, {"key", "but.btn"}, 89);

// The pink rope.
class Rope : public Hanging {
public:
  Rope() : Hanging(kRopeDown, "but.btn") {}
  void tap() override {
    if (!take(*this)) return;
    Held h = held(room());
    if (h != Held::Nothing) return standardRefusal(baby(), h);
    if (!down()) return start("trygetpink");
    baby().child("albert").gotoAndPlay("rope");
  }
};
TT_CLIP(Rope, "boss_rope", {}, {"ropein", "but.btn"}, 40);

// The key that hangs on the orange chain shows only once the baby has hung it there.
TT_CLIP(HiddenClip, "boss_chainkey", {}, {}, 1);
TT_CLIP(StillClip, "boss_chaincheese", {}, {}, 1);
TT_CLIP(StillClip, "boss_btnclip", {}, {"btn"}, 1);

}  // namespace boss
