// The washing machine `kvisa`: lit with the brush, loaded with the towel, closed and started.
#include "levels/bridge/bridge.h"

namespace bridge {

class Kvisa : public Clip {
public:
  Kvisa() {
    cue(1, [this] { stop(); });
  }
  // The fire is lit: the machine is on for the rest of the level, its grills and pointer start.
  void turnOn() {
    levelOf(*this).set("machineIsOn", true);
    if (child("grills").currentFrame() == 1) child("grills").gotoAndPlay(2);
    if (child("pointer").currentFrame() == 1) child("pointer").gotoAndPlay(2);
  }
};
TT_CLIP(Kvisa, "kvisa", {},
        {"b1", "b2", "b3", "glassDoor", "glassDoor.tof", "glassDoor.tof.smar", "lowerDoor", "lowerDoor.hole", "machine",
         "grills", "pointer", "ashan"},
        1);

// A push button of the machine: start (b1), glass door (b2), lower door (b3). It answers whatever the
// lock, and plays its press from frame 1; frame 2 acts by the button's number.
class MachineButton : public Clip {
public:
  MachineButton() {
    cue(1, [this] {
      if (!get("pressed").truthy()) stop();
      child("btnSS").onPress(this, &MachineButton::tap);
      child("btn").gotoAndStop(number());
    });
    cue(2, [this] {
      set("pressed", false);
      act();
    });
  }
  void tap() {
    set("pressed", true);  // a press during the last one starts it again
    gotoAndPlay(1);
  }

private:
  int number() const { return name().size() > 1 ? name()[1] - '0' : 0; }
  void act() {
    Clip& kvisa = parent();
    Clip& level = levelOf(*this);
    Clip& door = kvisa.child("glassDoor");
    switch (number()) {
      case 1:
        if (level.get("machineIsOn").truthy()) {
          if (level.get("glassDoorIsOpen").truthy()) return;  // washing with the door open does nothing
          kvisa.child("machine").gotoAndPlay("good");
          door.child("tof").gotoAndPlay(level.get("smartutinmehona").truthy() ? "turnsmartut" : "turnaround");
        } else {
          kvisa.child("machine").gotoAndPlay("bad");
          door.child("tof").gotoAndPlay("brok");
        }
        return;
      case 2: door.gotoAndPlay(level.get("glassDoorIsOpen").truthy() ? "close" : "open"); return;
      case 3:
        if (kvisa.child("lowerDoor").currentFrame() == 2) kvisa.child("lowerDoor").play();
        return;
    }
  }
};
TT_CLIP(MachineButton, "bridge_button", {}, {"btnSS", "btn"}, 2);
TT_CLIP(StillClip, "bridge_button_icon", {}, {}, 1);

// The glass door in front of the drum.
class GlassDoor : public Clip {
public:
  GlassDoor() {
    cue(1, [this] { stop(); });
    cue(2, [this] { levelOf(*this).set("glassDoorIsOpen", true); });  // "open"
    cue(27, [this] {
      stop();
      child("btn").onPress(this, &GlassDoor::tap);
    });
    cue(28, [this] { levelOf(*this).set("glassDoorIsOpen", false); });  // "close"
    cue(73, [this] { stop(); });
  }
  // The drum opening behind the open door.
  void tap() {
    if (!tt::takeLock(root())) return;
    Clip& level = levelOf(*this);
    Clip& baby = level.child("baby");
    const bool left = level.get("leftside").truthy();
    if (level.get("withmivreshet").truthy()) return baby.gotoAndPlay("mivreshetno");
    if (level.get("withavka").truthy()) return baby.gotoAndPlay(left ? "leftavkano" : "avkatof");
    if (level.get("withmagevet").truthy()) {
      if (!level.get("smartutinmehona").truthy()) return baby.gotoAndPlay("magevettotof");
      return tt::setLock(root(), false);  // cannot arise: one towel
    }
    if (level.get("atuf").truthy()) return tt::setLock(root(), false);
    if (level.get("smartutinmehona").truthy()) return baby.gotoAndPlay("magevetfromtof");
    baby.gotoAndPlay(left ? "leftsideno" : "no");
  }
};
TT_CLIP(GlassDoor, "bridge_glassdoor", {"open", "close"}, {"btn", "tof", "tof.smar"}, 73);

// The drum behind the glass door: it turns, and cleans the towel if the powder is in.
class Drum : public Clip {
public:
  Drum() {
    cue(1, [this] {
      stop();
      if (!get("flagSmar").isSet()) {
        child("smar").hide();
        set("flagSmar", true);
      }
    });
    cue(7, [this] { gotoAndStop(1); });   // end of "brok"
    cue(49, [this] { gotoAndStop(1); });  // end of "turnaround"
    cue(89, [this] {                      // "turnsmartut"
      Clip& level = levelOf(*this);
      if (level.get("avkainmachin").truthy()) {
        level.set("situ", "clean");
        level.set("mitlabesh", true);
        showTowelLook(path("smar.smartut"));  // the towel behind the glass is clean now too
      }
    });
  }
};
TT_CLIP(Drum, "bridge_drum", {"brok", "turnaround", "turnsmartut"}, {"smar", "smar.smartut"}, 89);
TT_CLIP(StillClip, "bridge_drumtowel", {}, {"smartut"}, 1);

// The lower door in front of the fire: b3 opens it, it closes again by itself.
class LowerDoor : public Clip {
public:
  LowerDoor() {
    cue(1, [this] { gotoAndStop(2); });
    cue(3, [this] {
      if (levelOf(*this).get("machineIsOn").truthy()) child("hole").gotoAndStop("fire");
      child("btn").onPress(this, &LowerDoor::tap);
    });
    cue(127, [this] { gotoAndStop(2); });
  }
  // The fire hole behind the open door.
  void tap() {
    if (!tt::takeLock(root())) return;
    Clip& level = levelOf(*this);
    Clip& baby = level.child("baby");
    const bool left = level.get("leftside").truthy();
    if (level.get("withmivreshet").truthy()) {
      baby.gotoAndPlay("mivreshetmachine");
      stop();  // holds open for the brush
      return;
    }
    if (level.get("withavka").truthy()) return baby.gotoAndPlay(left ? "leftavkano" : "rightavkano");
    if (level.get("withmagevet").truthy()) return baby.gotoAndPlay("magevetno");
    if (level.get("atuf").truthy()) return tt::setLock(root(), false);
    baby.gotoAndPlay(left ? "leftsideno" : "no");
  }
};
TT_CLIP(LowerDoor, "bridge_lowerdoor", {}, {"btn", "hole"}, 127);

// The fire hole: cold until the brush lights it.
class Hole : public Clip {
public:
  Hole() {
    cue(1, [this] { stop(); });
    cue(2, [this] {  // "light"
      if (auto* k = dynamic_cast<Kvisa*>(&ancestor(2))) k->turnOn();
    });
    cue(27, [this] { parent().gotoAndPlay(85); });  // the door closes on the fire
    cue(28, [this] { stop(); });                    // burning
  }
};
TT_CLIP(Hole, "bridge_hole", {"light", "fire"}, {}, 28);

// The signal lamp: "good" blinks green twice, "bad" blinks red fifteen times.
class Signal : public Clip {
public:
  Signal() {
    cue(1, [this] { stop(); });
    cue(2, [this] { count(3); });   // "good"
    cue(5, [this] { again(3); });
    cue(9, [this] { count(16); });  // "bad"
    cue(12, [this] { again(10); });
  }

private:
  void count(int limit) {
    set("limit", limit);
    set("count", 1);
  }
  void again(int loopTo) {
    set("count", get("count").integer() + 1);
    if (get("count").integer() < get("limit").integer()) gotoAndPlay(loopTo);
    else gotoAndStop(1);
  }
};
TT_CLIP(Signal, "bridge_signal", {"good", "bad"}, {}, 12);

// The grills and the pointer rest until the machine is on, then keep moving.
class Mover : public Clip {
public:
  explicit Mover(int last) {
    cue(1, [this] { stop(); });
    cue(last, [this] { gotoAndPlay(2); });
  }
};
TT_CLIP_AS("bridge_grills", Mover, (13), {}, {}, 13);
TT_CLIP_AS("bridge_pointer", Mover, (48), {}, {}, 48);

// The machine's smoke: starts anywhere in its puffs; on frame 176 it stops once it is off the display.
class Smoke : public tt::RandomStart {
public:
  Smoke() : RandomStart(2, 50) {
    cue(176, [this] {
      if (!onDisplay()) stop();
    });
  }
};
TT_CLIP(Smoke, "bridge_ashan", {}, {}, 176);

}  // namespace bridge
