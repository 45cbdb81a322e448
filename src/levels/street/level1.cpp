// Level 1, the street: the level clip, the baby's stage and the things on it, and every tap.
#include "levels/street/street.h"

namespace street {

// The flag board: every named field of the street's clips.
const tt::Board kBoard{"Level1", {
  {"tapuzc", "", tt::kNumber, int(kOrange)},         // the colour of the orange in hand
  {"paintconf", "", tt::kBool, false},               // the bee distracts the painter
  {"taketapuz", "", tt::kBool, {}},                  // the baby holds an orange
  {"takemakel", "", tt::kBool, {}},                  // the baby holds the stick
  {"pass", "", tt::kBool, {}},                       // the road may be crossed
  {"makelonthefloor", "baby", tt::kBool, false},     // the broken-off stick lies on the ground
  {"itswork", "baby.babyin", tt::kBool, {}},         // the red can was won
  {"runningForTheFirstTime", "baby.babyin", tt::kBool, {}},  // the entrance has played
}};
const tt::RegisterBoard kRegisterBoard(kBoard);

namespace {
// What the baby holds decides every tap.
bool holdsStick(const Clip& level) { return level.get("takemakel").truthy(); }
bool holdsOrange(const Clip& level) { return level.get("taketapuz").truthy(); }
}  // namespace

class Level1 : public Clip {
public:
  Level1() {
    cue(1, [this] { stop(); });
    cue(2, [this] {  // reached by the shell's launch timer
      tt::startFlags(kBoard, *this);
      child("bee_mc").onPress(this, &Level1::tapBee);
    });
  }
  // The bee flies off to the painter at any time, lock or no lock.
  void tapBee() { child("bee_mc").gotoAndPlay("fly"); }
};
TT_CLIP(Level1, "Level1", {}, {"baby", "baby.babyin", "ramzor", "paintman", "bee_mc", "car", "blackall"}, 2);

// The baby's stage: holds the lock through the entrance.
class Stage : public Clip {
public:
  Stage() {
    cue(1, [this] {
      tt::setLock(root(), true);
      tt::startFlags(kBoard, *this, "baby");
      child("makel").hide();
      child("makel2").hide();
      child("redcanbig").hide();
      stop();
    });
  }
};
TT_CLIP(Stage, "street_baby", {}, {"babyin", "makel", "makel2", "makelleft", "agala", "redcanbig", "crossing"}, 1);

// A clip on the stage: reaches the level, the baby and the lock.
class OnStage : public Clip {
protected:
  Clip& level() const { return ancestor(2); }
  Clip& babyin() const { return parent().child("babyin"); }
  bool take() { return tt::takeLock(root()); }
  void start(const char* label) { babyin().gotoAndPlay(label); }
};

// The stick on the ground.
class Makel : public OnStage {
public:
  Makel() {
    cue(1, [this] { child("shuzhi_mc").onPress(this, &Makel::tap); });
  }
  void tap() {
    if (!take()) return;
    if (holdsOrange(level())) return start("notapuz");
    start("takemakel");
    hide();
  }
};
TT_CLIP(Makel, "street_makel", {}, {"shuzhi_mc"}, 1);

// The launcher lying at the left.
class MakelLeft : public OnStage {
public:
  MakelLeft() {
    tt::stopOffStage(*this, 2);
    cue(1, [this] { child("btn").onPress(this, &MakelLeft::tap); });
  }
  void tap() {
    if (!take()) return;
    if (holdsStick(level())) return start("dropmakel");
    if (holdsOrange(level())) return start("shoottapuz2");
    start("shoottapuz");
    hide();
  }
};
TT_CLIP(MakelLeft, "street_makelleft", {}, {"btn"}, 1);

// The orange cart: frame 1 with an orange, frame 2 empty.
class Agala : public OnStage {
public:
  Agala() {
    cue(1, [this] {
      stop();
      child("btn").onPress(this, &Agala::tap);
    });
  }
  void tap() {
    if (!take()) return;
    if (holdsStick(level())) return start("dropmakel");
    start("taketapuz");
    gotoAndStop(2);
  }
};
TT_CLIP(Agala, "street_agala", {}, {"btn"}, 2);

// A paint can: dips the orange in its colour.
class PaintCan : public OnStage {
public:
  explicit PaintCan(const char* dip) : dip_(dip) {
    cue(1, [this] { child("btn").onPress(this, &PaintCan::tap); });
  }
  void tap() {
    if (!take()) return;
    if (holdsStick(level())) return start("dropmakel");
    start(holdsOrange(level()) ? dip_ : "no");
  }

private:
  const char* dip_;
};
TT_CLIP_AS("street_greencan", PaintCan, ("green"), {}, {"btn"}, 1);
TT_CLIP_AS("street_bluecan", PaintCan, ("blue"), {}, {"btn"}, 1);
TT_CLIP_AS("street_redcanbig", PaintCan, ("red"), {}, {"btn"}, 1);

// The crossing: the road may only be crossed once the light has shown red.
class Crossing : public OnStage {
public:
  Crossing() {
    cue(1, [this] {
      stop();
      child("btn").onPress(this, &Crossing::tap);
    });
    cue(5, [this] {
      // the light may have turned red meanwhile: then the baby is glad first, and that opens the road
      Clip& baby = babyin();
      const int f = baby.currentFrame();
      if (f >= baby.labelFrame("great") && f < baby.labelFrame("cross")) return;
      baby.gotoAndPlay("trytocross");
    });
  }
  void tap() {
    if (!take()) return;
    if (holdsStick(level())) return start("dropmakel");
    if (holdsOrange(level())) return start("notapuz");
    if (level().get("pass").truthy()) {
      stop();
      start("cross");
    } else {
      play();  // frame 5 sends the baby to try
    }
  }
};
TT_CLIP(Crossing, "street_crossing", {}, {"btn"}, 5);

TT_FINISHER(A, "blackall");

}  // namespace street
