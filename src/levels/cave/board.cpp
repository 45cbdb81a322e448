// The light board's clips: the stones, the beams, the pieces and the spider switch.
#include "levels/cave/board.h"

namespace cave {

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
TT_CLIP(Triple, "cave_triple", {"p1", "p2", "p3", "p4"}, {"btn1", "btn2", "btn3", "btn4"}, 23);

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
