// The light board in the chamber: eleven floating stones with a turning piece each, joined by beams.
// While the spider hangs, light enters a1 and runs from stone to stone as far as the pieces let it.
#include <array>
#include <string>

#include "levels/cave/cave.h"

namespace cave {

namespace {
const std::array<const char*, 25> kBeams{"l1p1", "l1p2", "l2p2", "l2p3", "l3p3", "l3p4", "l4p1", "l4p4", "l5p1",
                                         "l5p3", "l5p4", "l6p2", "l6p3", "l7p1", "l7p2", "l7p3", "l8p1", "l8p4",
                                         "l9p3", "l9p4", "l10p1", "l10p4", "l11p1", "l11p2", "l11p4"};
// The pose each piece starts in, a1..a11.
const std::array<const char*, 11> kStartPose{"p4", "p3", "p4", "p4", "p2", "p3", "p4", "p1", "p2", "p2", "p2"};
}  // namespace

// A node: frame 1 dark, frame 2 lit.
class Node : public Clip {
public:
  Node() {
    cue(1, [this] { stop(); });
    cue(2, [this] { stop(); });
  }
};
TT_CLIP(Node, "cave_node", {}, {"triple"}, 2);

// A beam: frame 1 lit, frame 2 dark. It starts dark.
class Beam : public Clip {
public:
  Beam() {
    cue(1, [this] {
      if (!made_) {
        made_ = true;
        gotoAndStop(2);
      } else {
        stop();
      }
    });
    cue(2, [this] { stop(); });
  }

private:
  bool made_ = false;
};
TT_CLIP(Beam, "cave_beam", {}, {}, 2);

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
    for (const char* b : kBeams) child(b).gotoAndStop(2);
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
    for (int n = 1; n <= 11; ++n) node(n).child("triple").gotoAndStop(kStartPose[n - 1]);
  }
  // The floating: a spring about the node's height, with nothing to slow it.
  static void loop(Clip& a) {
    a.set("yMov", a.get("yMov").num() + (a.get("floatCenter").num() - a.y()) * a.get("stiffness").num());
    a.setY(a.y() + float(a.get("yMov").num()));
  }
};
TT_CLIP(LightBoard, "cave_board", {},
        {"a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "a9", "a10", "a11", "l0", "l1p1", "l1p2", "l2p2", "l2p3",
         "l3p3", "l3p4", "l4p1", "l4p4", "l5p1", "l5p3", "l5p4", "l6p2", "l6p3", "l7p1", "l7p2", "l7p3", "l8p1",
         "l8p4", "l9p3", "l9p4", "l10p1", "l10p4", "l11p1", "l11p2", "l11p4", "sounds", "spider", "spider.spider"},
        1);

TT_CLIP_AS("cave_hint", Voice, ({25, 49, 73, 97, 121}), {"try1", "try2", "try3", "try4", "try5"}, {}, 121);

// A piece: four poses, stop frames 1, 8, 15, 22; the new pose counts from the first frame of a turn.
class Triple : public Clip {
public:
  Triple() {
    cue(1, [this] { rest(1, "btn1"); check(); });
    cue(2, [this] { turn(2); });
    cue(8, [this] { rest(2, "btn2"); });
    cue(9, [this] { turn(3); });
    cue(15, [this] { rest(3, "btn3"); });
    cue(16, [this] { turn(4); });
    cue(22, [this] { rest(4, "btn4"); });
    cue(23, [this] { turn(1); });
  }
  // A tap turns the piece on; a tap during a turn changes nothing.
  void tap() { play(); }

private:
  void setPose(int p) { parent().set("pose", p); }
  void check() {
    if (auto* b = dynamic_cast<LightBoard*>(&ancestor(2))) b->checkBoard();
  }
  void turn(int p) {
    setPose(p);
    check();
  }
  void rest(int p, const char* btn) {
    setPose(p);
    stop();
    child(btn).onPress(this, &Triple::tap);
  }
};
TT_CLIP(Triple, "cave_triple", {"p1", "p2", "p3", "p4"}, {"btn1"}, 23);

// The spider switch: lowered, the spider lights the board; it hangs a while and climbs back.
class SpiderSwitch : public Clip {
public:
  SpiderSwitch() {
    cue(1, [this] {
      stop();
      child("btn").onPress(this, &SpiderSwitch::tap);
    });
    cue(2, [this] { child("spider").gotoAndPlay("down"); });
    cue(12, [this] {
      parent().child("l0").gotoAndStop(1);
      parent().child("a1").gotoAndStop(2);
      check();
    });
    cue(48, [this] { stop(); });
    cue(49, [this] { child("spider").gotoAndPlay("up"); });
    cue(84, [this] {
      parent().child("l0").gotoAndStop(2);
      parent().child("a1").gotoAndStop(1);
      check();
    });
  }
  // No lock: it answers until the statue has woken.
  void tap() {
    if (!shellFlag(*this, "spiderStopActing").truthy()) play();
  }

private:
  void check() {
    if (auto* b = dynamic_cast<LightBoard*>(&parent())) b->checkBoard();
  }
};
TT_CLIP(SpiderSwitch, "cave_spiderswitch", {"up"}, {"btn", "spider"}, 84);

// The spider itself: idles, lets itself down, hangs for `loops` - 1 passes and climbs back.
class Spider : public Clip {
public:
  Spider() {
    cue(25, [this] { gotoAndPlay(1); });
    cue(43, [this] {
      set("loops", 11);
      set("i", 1);
    });
    cue(65, [this] {
      set("i", get("i").num() + 1);
      if (get("i").num() < get("loops").num()) gotoAndPlay("downLoop");
      else parent().gotoAndPlay("up");
    });
  }
};
TT_CLIP(Spider, "cave_spider", {"down", "downLoop", "up"}, {}, 65);

}  // namespace cave
