#pragma once
// The light board in the chamber (the chamber's `game`): eleven floating stones with a turning piece each,
// joined by beams. While the spider hangs, light enters a1 and runs from stone to stone as far as the
// pieces let it.
#include <array>
#include <string>

#include "levels/cave/cave.h"

namespace cave {

namespace board {
inline const std::array<const char*, 25> kBeams{"l1p1", "l1p2", "l2p2", "l2p3", "l3p3", "l3p4", "l4p1", "l4p4", "l5p1",
                                         "l5p3", "l5p4", "l6p2", "l6p3", "l7p1", "l7p2", "l7p3", "l8p1", "l8p4",
                                         "l9p3", "l9p4", "l10p1", "l10p4", "l11p1", "l11p2", "l11p4"};
// The pose each piece starts in, a1..a11.
inline const std::array<const char*, 11> kStartPose{"p4", "p3", "p4", "p4", "p2", "p3", "p4", "p1", "p2", "p2", "p2"};
}  // namespace board

class LightBoard : public Clip {
public:
  LightBoard() {
    cue(1, [this] { setUp(); });
  }

  // Recomputes the light from the poses and the switch, from scratch, in this order.
  void checkBoard() {
    // 1. now and then a hint, while the light is on
    if (beamLit("l0") && int(random() * 25) == 1)
      child("sounds").gotoAndPlay("try" + std::to_string(randomInt(1, 5)));
    // 2. everything dark but a1 and l0, which the switch sets
    for (const char* b : board::kBeams) child(b).gotoAndStop(2);
    for (int n = 2; n <= 11; ++n) node(n).gotoAndStop(1);
    // 3..7. the main run
    if (nodeLit(1)) {
      if (pose(1) == 1) light(2, "l1p1");
      if (pose(1) == 2) light(8, "l1p2");
    }
    if (nodeLit(2)) {
      if (pose(2) == 2) light(3, "l2p2");
      if (pose(2) == 3) lightBeam("l2p3");
    }
    if (nodeLit(3)) {
      if (pose(3) == 3) light(4, "l3p3");
      if (pose(3) == 4) lightBeam("l3p4");
    }
    if (nodeLit(4)) {
      if (pose(4) == 1) light(5, "l4p1");
      if (pose(4) == 4) light(11, "l4p4");
    }
    if (nodeLit(5)) {
      if (pose(5) == 3) light(10, "l5p3");
      if (pose(5) == 4) light(6, "l5p4");
    }
    // 8.
    chk6();
    chk7();
    // 9, 10. the side branch
    if (nodeLit(8)) {
      if (pose(8) == 1) light(9, "l8p1");
      if (pose(8) == 4) lightBeam("l8p4");
    }
    if (nodeLit(9)) {
      if (pose(9) == 3) lightBeam("l9p3");
      if (pose(9) == 4) lightBeam("l9p4");
    }
    // 11. the light on the arm makes it drop the diamond
    if (nodeLit(10)) {
      if (pose(10) == 1) lightBeam("l10p1");
      if (pose(10) == 4) {
        lightBeam("l10p4");
        if (shellFlag(*this, "holdingDiamond").truthy()) {
          setShellFlag(*this, "holdingDiamond", false);
          parent().child("zeroa").gotoAndPlay("drop");
        }
      }
    }
    // 12. the light on the statue wakes it, if it holds the diamond
    if (nodeLit(11)) {
      if (beamLit("l4p4")) {
        if (pose(11) == 1) light(7, "l11p1");
        if (pose(11) == 2) lightBeam("l11p2");
      }
      if (beamLit("l11p1") && pose(11) == 4) {
        lightBeam("l11p4");
        Clip& statue = parent().child("statue");
        if (shellFlag(*this, "statueHoldsDiamond").truthy() && statue.currentFrame() == 2) statue.gotoAndStop(3);
      }
    }
    // 13.
    chk7();
    chk6();
  }

private:
  Clip& node(int n) const { return child("a" + std::to_string(n)); }
  int pose(int n) const { return node(n).get("pose").integer(); }
  bool nodeLit(int n) const { return node(n).currentFrame() == 2; }
  bool beamLit(const char* b) const { return child(b).currentFrame() == 1; }
  void lightNode(int n) { node(n).gotoAndStop(2); }
  void lightBeam(const char* b) { child(b).gotoAndStop(1); }
  void light(int n, const char* b) {
    lightNode(n);
    lightBeam(b);
  }

  void chk6() {
    if (!nodeLit(6)) return;
    if (beamLit("l7p2") && pose(6) == 3) {
      light(5, "l5p4");
      if (pose(5) == 1) lightBeam("l5p1");
      if (pose(5) == 4) lightBeam("l4p1");
    }
    if (pose(6) == 3 && beamLit("l5p4") && pose(1) == 1 && pose(2) == 2 && pose(3) == 3 && pose(4) == 1 && pose(5) == 4)
      light(7, "l6p3");
  }
  void chk7() {
    if (!nodeLit(7)) return;
    if (nodeLit(11)) {
      if (pose(7) == 3) lightBeam("l7p3");
      if (pose(7) == 2) light(6, "l7p2");
    }
    if (nodeLit(6)) {
      if (pose(7) == 1) lightBeam("l7p1");
      if (pose(7) == 2) light(11, "l11p1");
    }
  }

  void setUp() {
    for (int n = 1; n <= 11; ++n) {
      Clip& a = node(n);
      a.set("stiffness", int(random() * 10) / 1000.0 + 0.001);
      a.set("floatCenter", a.y());
      a.set("floatRange", 12);
      a.setY(a.y() + int(random() * a.get("floatRange").num()));
      a.set("yMov", 0);
      a.onEnterFrame([r = a.ref()] {
        if (r) loop(*r);
      });
    }
    for (int n = 1; n <= 11; ++n) node(n).child("triple").gotoAndStop(board::kStartPose[n - 1]);
  }
  // The floating: a spring about the node's height, with nothing to slow it.
  static void loop(Clip& a) {
    a.set("yMov", a.get("yMov").num() + (a.get("floatCenter").num() - a.y()) * a.get("stiffness").num());
    a.setY(a.y() + float(a.get("yMov").num()));
  }
};

}  // namespace cave
