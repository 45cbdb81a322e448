// The cave's entrance: the baby walks up to a round stone door with eight shells on nine places. Drag the
// shells, one at a time, into the empty place until each lies where the door wants it; then the door opens.
#include <array>
#include <cmath>
#include <string>

#include "levels/cave/cave.h"

namespace cave {

// The entrance scene: the baby walks in and waits; the puzzle's closing plays it on into the cave.
class Entrance : public Clip {
public:
  Entrance() {
    cue(153, [this] {
      stop();
      path("babywalk.baby").gotoAndPlay(2);
    });
    cue(200, [this] { stop(); });
  }
};
TT_CLIP(Entrance, "cave_entrance", {}, {"babywalk", "babywalk.baby", "puzzle"}, 200);

// The walking baby: four walk cycles, then it stands.
class BabyWalk : public Clip {
public:
  BabyWalk() {
    cue(1, [this] {
      if (!get("i").isSet()) set("i", 1);
      set("i", get("i").integer() + 1);
      if (get("i").integer() > 5) {
        stop();
        child("baby").gotoAndPlay("stand");
      }
    });
  }
};
TT_CLIP(BabyWalk, "cave_babywalk", {}, {"baby"}, 1);

// The baby figure at the entrance: stands, and now and then does one of eight little things.
TT_CLIP_AS("cave_babyfig", tt::RandomIdle, (1, "s", 8, tt::wholeAbove(0, 99, 97), {4, 71, 324, 549, 641, 708, 766, 843}),
           {"stand", "s1", "s2", "s3", "s4", "s5", "s6", "s7", "s8"}, {}, 843);

// The puzzle holder: the door comes alive (drags do not count yet), waits for moves, and opens.
class Puzzle : public Clip {
public:
  Puzzle() {
    cue(1, [this] {
      set("allowPlaying", false);
      gotoAndPlay(2);
    });
    cue(95, [this] {
      stop();
      set("allowPlaying", true);
    });
    cue(96, [this] {  // "open"
      set("allowPlaying", false);
      stopAllSounds();
    });
    cue(163, [this] { parent().play(); });
    cue(211, [this] { ancestor(2).nextFrame(); });
  }
};
TT_CLIP(Puzzle, "cave_puzzle", {"open"}, {"game", "heads"}, 211);

// How many shells are right: frame N shows N - 1.
TT_CLIP(StillClip, "cave_heads", {}, {}, 1);
// The door's voice: "good", "bad" and five hints.
TT_CLIP_AS("cave_voice", Voice, ({25, 49, 73, 97, 121, 145, 169}), {"good", "bad", "try1", "try2", "try3", "try4", "try5"}, {}, 169);

// The shell board: nine places (markers b1..b9), eight shells, one place empty.
class ShellBoard : public Clip {
public:
  static constexpr int kPlaces = 9;
  // The shell that must lie on each place; 0: the place must be empty.
  static constexpr std::array<int, kPlaces + 1> kCombination{0, 5, 4, 6, 2, 0, 8, 3, 1, 7};

  ShellBoard() {
    cue(1, [this] { setUp(); });
  }

  Clip& holder() const { return parent(); }
  Clip& marker(int place) const { return child("b" + std::to_string(place)); }
  int shellIn(int place) const { return shellInLocation_[place]; }
  void setShellIn(int place, int shell) {
    shellInLocation_[place] = shell;
    publish();
  }

  // The straight-line distance between two points.
  static float distance(float x1, float y1, float x2, float y2) { return std::hypot(x2 - x1, y2 - y1); }

  // After a completed move: count the shells on their places and answer.
  void chkBoard() {
    set("trys", get("trys").integer() + 1);
    int old = get("sum").integer(), sum = 0;
    for (int k = 1; k <= kPlaces; ++k)
      if (shellInLocation_[k] == combination_[k]) {
        ++sum;
        if (combination_[k] == 0) --sum;  // the empty place does not count
      }
    set("sum", sum);
    if (sum > old) child("sounds").gotoAndPlay("good");
    if (sum < old) child("sounds").gotoAndPlay("bad");
    holder().child("heads").gotoAndStop(sum + 1);
    if (sum == get("shellsNum").integer()) {
      set("sum", 0);
      for (int n = 1; n <= 8; ++n) child("s" + std::to_string(n)).gotoAndPlay("fall");
      holder().gotoAndPlay("open");
      return;
    }
    int trys = get("trys").integer();
    if (trys == 20) child("sounds").gotoAndPlay("try1");
    if (trys > 25 && int(random() * 18) == 1) child("sounds").gotoAndPlay("try" + std::to_string(randomInt(1, 5)));
  }

private:
  void setUp() {
    tt::startFlags(kBoard, *this, "entrance.puzzle.game");
    for (int k = 1; k <= 8; ++k) shellInLocation_[k] = k;
    shellInLocation_[9] = 0;
    combination_ = kCombination;
    publish();
    for (int n = 1; n <= 8; ++n) {
      Clip& s = child("s" + std::to_string(n));
      s.setX(marker(n).x());
      s.setY(marker(n).y());
      s.toTop();
      s.set("inLocation", n);
      s.onPress(this, "down", [this, r = s.ref()] { mouseDown(r); });
    }
  }

  // The lists are the board's own; the fields show them to whoever looks (one digit a place).
  void publish() {
    std::string in, comb;
    for (int k = 1; k <= kPlaces; ++k) {
      in += char('0' + shellInLocation_[k]);
      comb += char('0' + combination_[k]);
    }
    set("shellInLocation", in);
    set("combination", comb);
  }

  // A press on a shell: it follows the pointer until the release, lifted only once play is allowed.
  void mouseDown(const tt::Ref& shell) {
    if (!shell) return;
    // A shell pressed again between its landing (33) and its count (37) would skip that move's count: a
    // last move tapped twice left the board right and the door shut. The landed move counts first.
    int f = shell->currentFrame();
    if (f >= 33 && f < 37) {
      chkBoard();
      if (!holder().get("allowPlaying").truthy() || shell->currentFrame() != f) return;  // solved: falling
    }
    currentMC_ = shell;
    if (holder().get("allowPlaying").truthy()) shell->gotoAndPlay("drag");
    dragging_ = true;
    auto self = std::weak_ptr<Clip>(shared_from_this());
    engine().onPointerMove = [self](float x, float y) {
      if (auto b = self.lock(); b && b->alive()) static_cast<ShellBoard&>(*b).move(x, y);
    };
    engine().onPointerUp = [self](float, float) {
      if (auto b = self.lock(); b && b->alive()) static_cast<ShellBoard&>(*b).mouseUp();
    };
  }
  void move(float x, float y) {
    if (!currentMC_) return;
    float lx, ly;
    stageToLocal(*this, x, y, lx, ly);
    currentMC_->setX(lx);
    currentMC_->setY(ly);
  }
  // The release ends the drag of the shell that was pressed, wherever the pointer is let go.
  void mouseUp() {
    if (currentMC_ && holder().get("allowPlaying").truthy()) currentMC_->gotoAndPlay("stopDrag");
    unhook();
  }
  void unhook() {
    if (!dragging_) return;
    dragging_ = false;
    engine().onPointerMove = nullptr;
    engine().onPointerUp = nullptr;
  }
  void onRemoved() override { unhook(); }

  std::array<int, kPlaces + 1> shellInLocation_{}, combination_{};
  tt::Ref currentMC_;
  bool dragging_ = false;
};
TT_CLIP(ShellBoard, "cave_shells", {},
        {"b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8", "b9", "s1", "s2", "s3", "s4", "s5", "s6", "s7", "s8", "sounds"}, 1);

// A shell: lifted while dragged, then it lands in the empty place or slides back to its own.
class Shell : public Clip {
public:
  Shell() {
    cue(1, [this] {
      stop();
      set("num", name().size() > 1 ? name()[1] - '0' : 0);
      child("shell").gotoAndStop(get("num").integer());
    });
    cue(10, [this] { toTop(); });
    cue(14, [this] { stop(); });
    cue(23, [this] {
      ShellBoard* b = board();
      if (!b) return;
      Clip& m = b->marker(b->get("emptyLocation").integer());
      set("dist", ShellBoard::distance(x(), y(), m.x(), m.y()));
      if (get("dist").num() < b->get("distToDrop").num()) gotoAndPlay("newPlace");
      else gotoAndPlay("back");
    });
    cue(33, [this] {
      ShellBoard* b = board();
      if (!b) return;
      int empty = b->get("emptyLocation").integer(), from = get("inLocation").integer();
      setX(b->marker(empty).x());
      setY(b->marker(empty).y());
      set("newLocation", empty);
      b->setShellIn(empty, get("num").integer());
      b->setShellIn(from, 0);
      b->set("emptyLocation", from);
      set("inLocation", empty);
    });
    cue(37, [this] {
      stop();
      if (ShellBoard* b = board()) b->chkBoard();
    });
    cue(44, [this] {
      if (ShellBoard* b = board()) {
        Clip& m = b->marker(get("inLocation").integer());
        setX(m.x());
        setY(m.y());
      }
      gotoAndStop(1);
    });
    // the eight shells fall together but out of step
    cue(72, [this] { gotoAndPlay(currentFrame() + int(random() * 25)); });
    cue(118, [this] { stop(); });
  }

private:
  ShellBoard* board() const { return dynamic_cast<ShellBoard*>(&parent()); }
};
TT_CLIP(Shell, "cave_shell", {"drag", "stopDrag", "newPlace", "back", "fall"}, {"shell"}, 118);
TT_CLIP(StillClip, "cave_shellpic", {}, {}, 1);

}  // namespace cave
