// The lock puzzle on the cabinet: three locks, each with three turning rings and a lock piece. Its taps
// do not look at the shell's lock: the baby's jump holds it for the whole puzzle.
#include <cmath>

#include "levels/bridge/bridge.h"

namespace bridge {

RingTap ringTap(bool allowRotate, double angle, double stopRange) {
  if (!allowRotate) return RingTap::Nothing;
  return (angle > -stopRange && angle < stopRange) ? RingTap::Set : RingTap::Miss;
}

std::string fallFor(bool c1Set, bool c2Set, bool c3Still, double c1Angle) {
  if (c1Set) {
    int n = 1;
    if (c2Set) {
      n = 2;
      if (c3Still) n = 3;
    }
    return "fall" + std::to_string(n);
  }
  if (c1Angle > -12 && c1Angle < 12) return "quickFall";
  return "fall0";
}

// The board: counts the opened locks; the third makes the scene play on.
class LocksBoard : public Clip {
public:
  LocksBoard() {
    cue(1, [this] { tt::startFlags(kBoard, *this, "locks"); });
  }
};
TT_CLIP(LocksBoard, "bridge_locks", {}, {"l1", "l2", "l3", "sounds", "l1.circle", "l1.piece", "l2.circle", "l3.circle"}, 1);

// The board's sound effects.
class LockSounds : public Clip {
public:
  LockSounds() {
    cue(1, [this] { stop(); });
    for (int f : {6, 11, 16}) cue(f, [this] { gotoAndStop(1); });
  }
};
TT_CLIP(LockSounds, "bridge_lock_sounds", {"good", "bad", "return"}, {}, 16);

// A ring: turns by its speed, stops when tapped. Its angle is its displayed rotation, kept in -180..180;
// the field `angle` mirrors it for whoever watches.
class Ring : public Clip {
public:
  double angle() const { return rotation(); }
  void setAngle(double a) {
    setRotation(float(a));
    set("angle", double(rotation()));
  }
  bool turning() const { return get("allowRotate").truthy(); }
  bool isSet() const { return !get("rotating").truthy(); }
};
TT_CLIP(Ring, "bridge_ring1", {}, {}, 1);
TT_CLIP(Ring, "bridge_ring2", {}, {}, 1);
TT_CLIP(Ring, "bridge_ring3", {}, {}, 1);

// The three rings of a lock.
class Rings : public Clip {
public:
  Rings() {
    cue(1, [this] {
      for (const char* n : {"c1", "c2", "c3"}) {
        Ring* r = ring(n);
        if (!r) continue;
        r->set("rotating", true);
        r->set("countToMove", 0);
        r->setAngle(random() * 360.0 - 180.0);
        r->set("allowRotate", true);
        tt::Ref rr = r->ref();
        r->onEnterFrame([this, rr] {
          if (rr) tick(static_cast<Ring&>(*rr));
        });
        r->onPress(this, std::string("tap_") + n, [this, rr] {
          if (rr) press(static_cast<Ring&>(*rr));
        });
      }
      set("stopRange", 10);
      set("waitPause", 15);
      const double sign = parent().name() == "l2" ? -1 : 1;  // the middle lock turns the other way
      speed("c1", 2 * sign);
      speed("c2", -3 * sign);
      speed("c3", 7 * sign);
    });
  }
  Ring* ring(const char* n) const { return dynamic_cast<Ring*>(&child(n)); }
  // The lock is open: its rings stay set for good.
  void freeze() {
    for (const char* n : {"c1", "c2", "c3"}) {
      if (Ring* r = ring(n)) {
        r->set("allowRotate", false);
        r->set("rotating", false);
        r->set("countToMove", 0);
        r->setAngle(0);
      }
    }
    set("open", true);
  }

private:
  void speed(const char* n, double v) {
    if (Ring* r = ring(n)) r->set("speed", v);
  }
  Clip& sounds() const { return ancestor(2).child("sounds"); }
  void tick(Ring& r) {
    if (r.turning()) {
      r.setAngle(r.angle() + r.get("speed").num());
      return;
    }
    int wait = r.get("countToMove").integer();
    if (wait > 0) {
      r.set("countToMove", --wait);
      if (wait == 0) {
        sounds().gotoAndPlay("return");
        for (const char* n : {"c1", "c2", "c3"}) {
          if (Ring* o = ring(n)) {
            o->set("allowRotate", true);
            o->set("rotating", true);
          }
        }
      }
    }
  }
  void press(Ring& r) {
    const RingTap t = ringTap(r.turning(), r.angle(), get("stopRange").num());
    if (t == RingTap::Nothing) return;
    r.set("rotating", true);
    r.set("allowRotate", false);
    if (t == RingTap::Set) {
      sounds().gotoAndPlay("good");
      r.setAngle(0);
      r.set("rotating", false);
    } else {
      sounds().gotoAndPlay("bad");
      r.set("countToMove", get("waitPause").integer());
    }
  }
};
TT_CLIP(Rings, "bridge_rings", {}, {"c1", "c2", "c3"}, 1);

// The lock piece: tapped, it falls as far as the set rings let it; all three set, the lock opens.
class LockPiece : public Clip {
public:
  LockPiece() {
    cue(1, [this] {
      stop();
      child("btn").onPress(this, &LockPiece::tap);
    });
    cue(31, [this] {  // open
      stop();
      set("open", true);
      child("btn").hide();  // an open lock's piece counts once
      if (Rings* r = rings()) r->freeze();
      Clip& board = ancestor(2);
      const int picked = board.get("lockPicked").integer() + 1;
      board.set("lockPicked", picked);
      if (picked == 3) board.parent().play();
    });
    for (int f : {66, 101, 135, 160}) cue(f, [this] { gotoAndStop(1); });
    cue(140, [this] { c1().set("allowRotate", false); });  // "quickFall" holds the outer ring still
    cue(148, [this] {
      if (c1().get("rotating").truthy()) c1().set("allowRotate", true);  // a ring set meanwhile stays set
    });
  }
  void tap() {
    if (get("open").truthy()) return;
    Rings* r = rings();
    if (!r) return;
    const Clip& a = r->child("c1");
    const Clip& b = r->child("c2");
    const Clip& c = r->child("c3");
    gotoAndPlay(fallFor(!a.get("rotating").truthy(), !b.get("rotating").truthy(), !c.get("allowRotate").truthy(),
                        a.rotation()));
  }

private:
  Rings* rings() const { return dynamic_cast<Rings*>(&parent().child("circle")); }
  Clip& c1() const { return parent().path("circle.c1"); }
};
TT_CLIP(LockPiece, "bridge_lockpiece", {"fall0", "fall1", "fall2", "fall3", "quickFall"}, {"btn"}, 160);

// The glass over each lock lets the taps through to its rings.
TT_CLIP_AS("bridge_lockglass", tt::InertClip, ());

}  // namespace bridge
