// Level 8, the bridge: the level clip with its flag board, the background sound and the closing clip.
#include "levels/bridge/bridge.h"

namespace bridge {

// The flag board: the level's flags, then the clips' own.
const tt::Board kBoard{"Level8", {
  {"shirt", "", tt::kNumber, 0},                  // colour of the shirt in the arm, 1 to 16
  {"cleandarty", "", tt::kNumber, 16},            // the top colour the arm may draw: 8 clean only, 16 dirty too
  {"clean", "", tt::kBool, true},                 // the item in the arm is clean
  {"machineIsOn", "", tt::kBool, false},
  {"glassDoorIsOpen", "", tt::kBool, false},
  {"situ", "", tt::kText, "darty"},               // the towel's look: "darty" or "clean"
  {"mitlabesh", "", tt::kBool, false},            // the towel has been washed clean
  {"withmivreshet", "", tt::kBool, false},        // the baby holds the brush
  {"withavka", "", tt::kBool, false},             // the baby holds the powder
  {"withmagevet", "", tt::kBool, false},          // the baby holds the towel
  {"atuf", "", tt::kBool, false},                 // the baby is wrapped in the towel
  {"magevetontof", "", tt::kBool, false},         // the towel bridges the mixer drum
  {"openbox", "", tt::kBool, false},              // the cabinet is open
  {"smartutinkvisa", "", tt::kBool, false},       // the towel lies in the tub for the arm
  {"smartutinmehona", "", tt::kBool, false},      // the towel is in the washing machine
  {"babyputsmartutinkvisa", "", tt::kBool, false},  // the baby has just laid the towel in the tub
  {"leftside", "", tt::kBool, false},             // the baby stands beyond the mixer
  {"avkainmachin", "", tt::kBool, {}},            // the powder has gone into the tub
  {"flagAvkaout", "baby", tt::kBool, {}},         // its frame 1 has shown
  {"flagSmar", "kvisa.glassDoor.tof", tt::kBool, {}},
  {"flagBaby", "zeroa", tt::kBool, {}},
  {"shirt", "closing", tt::kNumber, {}},          // the shirt the baby tries on
  {"pressed", "kvisa.b1", tt::kBool, {}},         // each button b1 to b3: pressed while it works
  {"count", "kvisa.machine", tt::kNumber, {}},    // the signal's blinks so far, of `limit`
  {"limit", "kvisa.machine", tt::kNumber, {}},
  {"lockPicked", "locks", tt::kNumber, 0},        // locks opened
  {"open", "locks.l1.piece", tt::kBool, {}},      // each lock's piece: the lock is open
  {"open", "locks.l1.circle", tt::kBool, {}},     // the lock is open: the rings stand still
  {"stopRange", "locks.l1.circle", tt::kNumber, {}},  // each lock's rings: how near the mark a ring stops
  {"waitPause", "locks.l1.circle", tt::kNumber, {}},
  {"angle", "locks.l1.circle.c1", tt::kNumber, {}},   // each ring c1 to c3 of each lock
  {"speed", "locks.l1.circle.c1", tt::kNumber, {}},
  {"rotating", "locks.l1.circle.c1", tt::kBool, {}},
  {"allowRotate", "locks.l1.circle.c1", tt::kBool, {}},
  {"countToMove", "locks.l1.circle.c1", tt::kNumber, {}},
  {"angle", "locks.l1.circle.c2", tt::kNumber, {}},
  {"speed", "locks.l1.circle.c2", tt::kNumber, {}},
  {"rotating", "locks.l1.circle.c2", tt::kBool, {}},
  {"allowRotate", "locks.l1.circle.c2", tt::kBool, {}},
  {"countToMove", "locks.l1.circle.c2", tt::kNumber, {}},
  {"angle", "locks.l1.circle.c3", tt::kNumber, {}},
  {"speed", "locks.l1.circle.c3", tt::kNumber, {}},
  {"rotating", "locks.l1.circle.c3", tt::kBool, {}},
  {"allowRotate", "locks.l1.circle.c3", tt::kBool, {}},
  {"countToMove", "locks.l1.circle.c3", tt::kNumber, {}},
}};
const tt::RegisterBoard kRegisterBoard(kBoard);

class Level8 : public Clip {
public:
  Level8() {
    cue(1, [this] {
      // the flag board, once per launch ("home" is frame 2 and nothing comes back here)
      tt::startFlags(kBoard, *this);
    });
    cue(2, [this] { stop(); });  // "home"
    // the lock stretch: the laundry holds its breath while the locks are picked
    cue(16, [this] {
      child("zeroa").stop();
      child("eyemonster").stop();
      path("kvisa.ashan").gotoAndStop(30);
      child("bgsound").gotoAndStop(20);
    });
    cue(25, [this] { stop(); });  // the locks board waits for the third lock
    cue(33, [this] {
      child("zeroa").play();
      child("eyemonster").play();
      path("kvisa.ashan").play();
      child("bgsound").play();
    });
    cue(43, [this] { child("baby").gotoAndPlay("backfromlocks"); });
    cue(49, [this] { gotoAndStop("home"); });
    // the finish stretch
    cue(66, [this] { child("bgsound").gotoAndStop(20); });
    cue(79, [this] {
      stop();
      stopAllSounds();
    });
  }
};
TT_CLIP(Level8, "Level8", {"home", "finish"},
        {"baby", "kvisa", "kvisa.ashan", "zeroa", "tof", "tof.tofinside", "kolav", "eyemonster", "bgsound"}, 79);

Clip& levelOf(const Clip& c) {
  for (const Clip* p = &c; p->alive(); p = &p->parent())
    if (dynamic_cast<const Level8*>(p)) return const_cast<Clip&>(*p);
  return Clip::absent();
}

// The laundry's hum: frame 1 starts it, frame 20 is where the scene parks it.
class BgSound : public Clip {};
TT_CLIP(BgSound, "bridge_bgsound", {}, {}, 20);

// The closing: the baby tries on three clean shirts and shows off the last one; the finisher inside it
// comes in late enough to end the level only after the show (frame 321).
class Closing : public Clip {
public:
  Closing() {
    cue(1, [this] { set("shirt", 3); });
    cue(26, [this] { set("shirt", 4); });
    cue(50, [this] { set("shirt", 7); });
    cue(129, [this] { gotoAndPlay("zoomshow"); });
    cue(321, [this] { stop(); });
  }
};
TT_CLIP(Closing, "bridge_closing", {"zoomshow"}, {"babybreath", "blackall", "hand", "head", "head.mouth", "finisher"}, 321);

TT_FINISHER(D, "bridge_finisher");

}  // namespace bridge
