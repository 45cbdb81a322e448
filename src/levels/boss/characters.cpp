// The room's characters and props that answer the baby: the friend, the parrot behind the door, the dog
// with the key, the mouse and its sacks, the cuckoo clock, the hen with the white rock, the rope's
// closing, the table, and the rock, key and snack the baby handles.
#include "levels/boss/boss.h"

namespace boss {

// The friend behind the door: comes out once, fetches the blue and the white rocks, pulls the rope.
class Albert : public Clip {
public:
  Albert() {
    cue(1, [this] { gotoAndStop(2); });  // behind the door
    cue(16, [this] { baby().gotoAndPlay("friends"); });
    cue(102, [this] { stop(); });  // out, standing
    // "jumptoblue"
    cue(164, [this] {
      room().set("blueStoneInKukia", false);
      Clip& kukia = room().child("kukia");
      kukia.child("bluestone").hide();
      kukia.gotoAndPlay("trrr");
    });
    cue(193, [this] { room().child("kukia").play(); });
    cue(199, [this] { baby().gotoAndPlay("catchblue"); });
    cue(212, [this] { gotoAndStop("homestand"); });
    // "takewithe"
    cue(244, [this] {
      baby().child("lavan").play();
      stop();
    });
    cue(284, [this] { baby().gotoAndPlay("catchwithe"); });
    cue(296, [this] { gotoAndStop("homestand"); });
    // "rope"
    cue(331, [this] {
      stop();
      baby().path("rope.ropein").play();
    });
  }

private:
  Clip& baby() const { return parent(); }
  Clip& room() const { return ancestor(2); }
};
TT_CLIP(Albert, "boss_albert", {"jumptoblue", "takewithe", "rope", "homestand"}, {"bluestone"}, 331);

// The parrot in its window over the door: takes the key off the chain and lets the friend out.
class Menash : public Clip {
public:
  Menash() {
    cue(1, [this] { stop(); });
    cue(27, [this] {  // "takekey"
      parent().path("orangechine.key").hide();
      parent().child("lockbtn").hide();
    });
    cue(57, [this] { child("door").play(); });
    cue(149, [this] {
      stop();
      // the friend comes out from its frame 2, also when an errand has already brought it out: played on
      // from where it stands it would jump for the blue stone unasked
      parent().child("albert").gotoAndPlay(2);
    });
  }
};
TT_CLIP(Menash, "boss_menash", {"takekey"}, {"door"}, 149);

// The door: shut, then swings open and stays open.
class Door : public Clip {
public:
  Door() {
    cue(1, [this] { stop(); });
    cue(30, [this] { stop(); });
  }
};
TT_CLIP(Door, "boss_door", {}, {}, 30);

// The dog on its rug keeps the key until the baby asks for it.
class Shatiach : public Clip {
public:
  Shatiach() {
    cue(1, [this] { stop(); });
    cue(43, [this] {
      child("key").hide();
      parent().child("shatiachbut").hide();
    });
    cue(51, [this] { parent().play(); });  // the baby waits with its hand out
  }
};
TT_CLIP(Shatiach, "boss_shatiach", {}, {"key", "hand", "head"}, 51);

// The mouse in its hole: "takecover" (2) and "takecheese" (50) both leave by frame 70 and rest on 92. The
// cheese is taken from frame 50 on, past frame 2: the mouse counts as in its hole until it has left, so the
// baby that laid the bait leaves the lock to the mouse; and a bait taken while the baby stirs the sacks is
// let go of before the baby lets go itself.
class Mouse : public Clip {
public:
  Mouse() {
    cue(1, [this] {
      stop();
      child("cheese").hide();
      if (!get("flagcheese").isSet()) {  // the yellow rock comes with the mouse, later
        child("yellowrock").hide();
        set("flagcheese", true);
      }
    });
    cue(2, [this] { room().set("mouseinhole", false); });
    cue(70, [this] {
      child("mobody").play();
      release(*this);
    });
    cue(92, [this] {
      stop();
      room().set("mouseinhole", false);
    });
  }

private:
  Clip& room() const { return ancestor(2); }
};
TT_CLIP(Mouse, "boss_mouse", {"takecover", "takecheese"}, {"cheese", "yellowrock", "mobody", "sheker"}, 92);

// The cheese laid at the hole: sniffs for the mouse on every pass until it is in.
class Sheker : public Clip {
public:
  Sheker() {
    cue(1, [this] { stop(); });
    cue(9, [this] {
      if (ancestor(3).get("mouseinhole").truthy()) parent().gotoAndPlay("takecheese");
    });
    cue(14, [this] { gotoAndPlay("loop"); });
  }
};
TT_CLIP(Sheker, "boss_sheker", {"loop"}, {}, 14);

// The mouse running off: rests unseen on frame 1.
TT_CLIP(StillClip, "boss_mobody", {}, {}, 1);
TT_CLIP(HiddenClip, "boss_mousecheese", {}, {}, 1);
TT_CLIP(StillClip, "boss_yellowrock", {}, {}, 1);

// The sacks: stirred, the mouse jumps out with the yellow rock and runs into its hole.
class Sakim : public Clip {
public:
  Sakim() {
    cue(1, [this] { stop(); });
    cue(91, [this] {
      parent().path("mouse.yellowrock").show();
      Clip& room = ancestor(2);
      room.set("mouseinhole", true);
      room.set("yellowinplace", true);
    });
    cue(92, [this] { stop(); });
  }
};
TT_CLIP(Sakim, "boss_sakim", {}, {}, 92);

// The cuckoo clock: pulled, its door opens and the cuckoo shows the blue stone for a while.
class Kukia : public Clip {
public:
  Kukia() {
    cue(1, [this] {
      stop();
      setMouseEnabled(false);
      setMouseChildren(false);
    });
    cue(11, [this] {
      if (!parent().get("blueStoneInKukia").truthy()) child("bluestone").hide();
    });
    cue(16, [this] {
      if (parent().get("showbtn").truthy()) button().show();
    });
    cue(131, [this] { button().hide(); });
    cue(163, [this] { gotoAndStop(1); });
    cue(187, [this] {  // "trrr": the stone is gone
      parent().set("showbtn", false);
      stop();
    });
  }

private:
  Clip& button() const { return parent().path("baby.bluerokebtn"); }
};
TT_CLIP(Kukia, "boss_kukia", {"trrr"}, {"bluestone"}, 187);

// The hen on the high shelf sits on the white rock; she gets up for the friend.
class Lavan : public Clip {
public:
  Lavan() {
    cue(1, [this] {
      stop();
      setMouseEnabled(false);
      setMouseChildren(false);
    });
    cue(92, [this] { parent().child("whitebtn").hide(); });
    cue(205, [this] {
      stop();
      parent().child("albert").play();
    });
  }
};
TT_CLIP(Lavan, "boss_lavan", {}, {}, 205);

// The rope pulled: the roof opens, the baby looks up and smiles, and the level closes.
class RopeIn : public tt::ChainStep {
public:
  RopeIn() : tt::ChainStep(265, 4) {
    cue(1, [this] { stop(); });
    cue(2, [this] { ancestor(2).gotoAndPlay("lookup"); });
    cue(157, [this] { ancestor(2).gotoAndPlay("smileup"); });
  }
};
TT_CLIP(RopeIn, "boss_ropein", {}, {}, 265);

// The table lets taps through to the baby's buttons over it.
TT_CLIP_AS("boss_frontable", tt::InertClip, (), {}, {"redrock", "rockshadow"}, 1);
TT_CLIP(StillClip, "boss_redrock", {}, {}, 1);

// The rock in the baby's hand shows the colour of the rock taken.
class HeldRock : public Clip {
public:
  HeldRock() {
    cue(1, [this] {
      stop();
      gotoAndStop(ancestor(2).get("rockcolor").integer());
    });
  }
};
TT_CLIP(HeldRock, "boss_heldrock", {}, {}, 4);

// The key on the floor, where the baby threw it.
class KeyFlore : public Clip {
public:
  KeyFlore() {
    cue(1, [this] {
      stop();
      child("btn").onPress(this, &KeyFlore::tap);
    });
  }
  void tap() {
    if (!take(*this)) return;
    Clip& baby = parent();
    switch (held(baby.parent())) {
      case Held::Rock: return baby.gotoAndPlay("redrockno");
      case Held::Key: return release(*this);  // the key is in the hand, not on the floor
      case Held::Cheese: return baby.gotoAndPlay("cheeseno");
      case Held::Nothing: return baby.gotoAndPlay("takekeyfromfloor");
    }
  }
};
TT_CLIP(KeyFlore, "boss_keyflore", {}, {"btn"}, 1);

}  // namespace boss
