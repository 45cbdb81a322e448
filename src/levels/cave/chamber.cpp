// The cave's chamber: an arm snatches the diamond from its little door; light from the board makes it
// drop it, the baby carries it to the statue, the light wakes the statue and the floor opens the way out.
#include "levels/cave/cave.h"

namespace cave {

namespace {
Clip& babyOf(const Clip& chamber) { return chamber.child("baby"); }
void startBaby(const Clip& chamber, const char* label) { babyOf(chamber).gotoAndPlay(label); }
}  // namespace

// The chamber: its opening plays with taps shut, then it waits.
class Chamber : public Clip {
public:
  Chamber() {
    cue(1, [this] {
      child("yahalom").gotoAndStop(2);
      tt::setLock(root(), true);
    });
    cue(208, [this] { tt::setLock(root(), false); });
    cue(262, [this] { stop(); });
  }
};
TT_CLIP(Chamber, "cave_chamber", {},
        {"baby", "yahalomdoor", "door", "zeroa", "zeroa.yad", "yahalom", "statue", "floor", "runes", "game"}, 262);

// The chamber baby: every sequence it plays, its cues by frame number.
class ChamberBaby : public Clip {
public:
  ChamberBaby() {
    // rest
    cue(1, [this] {
      // a baby sent back to rest with the diamond still in its hand lets it fall where it stands
      if (shellFlag(*this, "babyHoldDiamond").truthy()) chamber().child("yahalom").gotoAndStop(1);
      stop();
      tt::startFlags(kBoard, root(), "chamber.baby");
      tt::setLock(root(), false);
    });
    // "takeyahalom": opens the little door, and the arm comes for the diamond
    cue(88, [this] {
      chamber().child("door").play();
      chamber().child("yahalomdoor").play();
    });
    cue(142, [this] { gotoAndStop(1); });
    // "pickDiamond"
    cue(148, [this] {
      chamber().child("yahalom").gotoAndStop(2);
      setShellFlag(*this, "babyHoldDiamond", true);
    });
    cue(157, [this] { tt::setLock(root(), false); });
    cue(175, [this] { gotoAndPlay("holdDiamond"); });
    // "holdDiamond", the holding loop
    cue(190, [this] { gotoAndPlay("holdDiamond"); });
    // "placeDiamond"
    cue(257, [this] {
      chamber().child("statue").gotoAndStop(2);
      setShellFlag(*this, "babyHoldDiamond", false);
    });
    cue(297, [this] { gotoAndStop(1); });
    // "touchHand"
    cue(306, [this] { scareArm(); });
    cue(309, [this] { tt::mouth(*this, 5); });
    cue(324, [this] { tt::mouth(*this, 4); });
    cue(338, [this] {
      tt::mouth(*this, 1);
      gotoAndStop(1);
    });
    // "touchStatue", "backFromStatue"
    cue(395, [this] { gotoAndPlay("backFromStatue"); });
    cue(431, [this] { tt::mouth(*this, 5); });
    cue(441, [this] { tt::mouth(*this, 1); });
    cue(446, [this] { gotoAndPlay(1); });
    // "exitStage": never lets the lock go; the black cover ends the level
    cue(447, [this] { tt::mouth(*this, 3); });
    cue(460, [this] { chamber().parent().child("black").gotoAndPlay(3); });
    cue(497, [this] { stop(); });
  }

private:
  Clip& chamber() const { return parent(); }
  void scareArm();
};
TT_CLIP(ChamberBaby, "cave_baby",
        {"takeyahalom", "pickDiamond", "holdDiamond", "placeDiamond", "touchHand", "touchStatue", "backFromStatue", "exitStage"},
        {"baby", "baby.head.mouth", "head.mouth", "hand"}, 497);

// The little door that holds the diamond: shut, opens (2..14), and empty once the arm has it (15).
class YahalomDoor : public Clip {
public:
  YahalomDoor() {
    cue(1, [this] {
      stop();
      child("btn").onPress(this, &YahalomDoor::tap);
    });
    cue(14, [this] { stop(); });
  }
  void tap() {
    if (!tt::takeLock(root())) return;
    startBaby(parent(), "takeyahalom");
  }
};
TT_CLIP(YahalomDoor, "cave_yahalomdoor", {}, {"btn"}, 14);

// The hatch the arm comes out of.
class Door : public Clip {
public:
  Door() {
    cue(1, [this] { stop(); });
    cue(54, [this] {
      stop();
      parent().child("zeroa").play();
    });
    cue(55, [this] { stop(); });
  }
};
TT_CLIP(Door, "cave_door", {}, {}, 55);

// The arm: takes the diamond, holds it in "loop", shakes at the baby ("scare"), lets go ("drop").
class Zeroa : public Clip {
public:
  static constexpr int kDrop = 251;
  Zeroa() {
    cue(1, [this] {
      stop();
      tt::startFlags(kBoard, root(), "chamber.zeroa");
    });
    cue(2, [this] { child("yad").play(); });
    cue(13, [this] { parent().child("yahalomdoor").nextFrame(); });  // the diamond leaves its door
    cue(16, [this] { setShellFlag(*this, "holdingDiamond", true); });
    cue(23, [this] { child("btn").onPress(this, &Zeroa::tap); });
    cue(60, [this] { child("btn").onPress(this, &Zeroa::tap); });
    cue(222, [this] { gotoAndPlay("loop"); });
    cue(223, [this] { child("yad").gotoAndPlay("scare"); });
    cue(250, [this] { gotoAndPlay("loop"); });
    cue(251, [this] {
      child("yad").gotoAndPlay("drop");
      endSpiderHang(parent());
    });
    cue(267, [this] { stop(); });
    cue(268, [this] { stop(); });
  }
  // Touching the hand: the baby pokes it, lock or no lock; but a baby on its way down the hole is not
  // called back out of it, under the closing cover.
  void tap() {
    Clip& baby = parent().child("baby");
    int out = baby.labelFrame("exitStage");
    if (baby.alive() && out > 0 && baby.currentFrame() >= out) return;
    startBaby(parent(), "touchHand");
  }
  // The arm shakes at the baby while it holds the diamond. Once it has let go it stays as it is:
  // shaking would send it back to holding a diamond that lies on the floor, or cut its drop short.
  void scare() {
    if (currentFrame() >= kDrop) return;
    gotoAndPlay("scare");
  }
};
TT_CLIP(Zeroa, "cave_zeroa", {"loop", "scare", "drop"}, {"yad", "btn"}, 268);

void ChamberBaby::scareArm() {
  if (auto* arm = dynamic_cast<Zeroa*>(&chamber().child("zeroa"))) arm->scare();
}

// The hand: waits until the arm comes out, holds the diamond, shakes, and lets it fall.
class Yad : public Clip {
public:
  Yad() {
    cue(1, [this] { gotoAndStop(2); });
    cue(105, [this] { gotoAndPlay("loop"); });
    cue(131, [this] { gotoAndPlay("loop"); });
    cue(168, [this] {
      stop();
      ancestor(2).child("yahalom").gotoAndStop(1);  // the diamond lies on the floor
      parent().nextFrame();                          // the arm without it
    });
  }
};
TT_CLIP(Yad, "cave_yad", {"loop", "scare", "drop"}, {}, 168);

// The diamond on the floor: frame 1 there, frame 2 not.
class Yahalom : public Clip {
public:
  Yahalom() {
    cue(1, [this] {
      stop();
      child("btn").onPress(this, &Yahalom::tap);
    });
    cue(2, [this] { stop(); });
  }
  // Picking it up does not wait for the lock.
  void tap() { startBaby(parent(), "pickDiamond"); }
};
TT_CLIP(Yahalom, "cave_yahalom", {}, {"btn"}, 2);

// The statue: empty (1), holding the diamond (2), awake (3).
class Statue : public Clip {
public:
  Statue() {
    cue(1, [this] {
      stop();
      tt::startFlags(kBoard, root(), "chamber.statue");
      child("btn").onPress(this, &Statue::tap);
    });
    cue(2, [this] { setShellFlag(*this, "statueHoldsDiamond", true); });
    cue(3, [this] {
      stop();
      setShellFlag(*this, "spiderStopActing", true);
      endSpiderHang(parent());
    });
  }
  void tap() {
    if (!tt::takeLock(root())) return;
    startBaby(parent(), shellFlag(*this, "babyHoldDiamond").truthy() ? "placeDiamond" : "touchStatue");
  }
};
TT_CLIP(Statue, "cave_statue", {}, {"btn", "awake"}, 3);

// The statue waking: the runes light up, and the floor opens.
class Awake : public Clip {
public:
  Awake() {
    cue(15, [this] { ancestor(2).child("runes").gotoAndPlay(2); });
    cue(134, [this] {
      stop();
      ancestor(2).child("floor").play();
    });
  }
};
TT_CLIP(Awake, "cave_awake", {}, {}, 134);

// The runes on the wall rest dark until the statue wakes.
TT_CLIP(StillClip, "cave_runes", {}, {}, 1);

// The floor that opens into the way out; it takes taps once open.
class Floor : public Clip {
public:
  Floor() {
    cue(1, [this] { stop(); });
    cue(52, [this] { parent().path("baby.baby.head.mouth").gotoAndStop(3); });
    cue(56, [this] {
      stop();
      child("btn").onPress(this, &Floor::tap);
    });
  }
  void tap() {
    if (!tt::takeLock(root())) return;
    startBaby(parent(), "exitStage");
  }
};
TT_CLIP(Floor, "cave_floor", {}, {"btn"}, 56);

}  // namespace cave
