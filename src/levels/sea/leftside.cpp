// The left part of the sea: the baby there, the bottle lying on the sand, and the stars that a pearl
// brings out (the only way over).
#include "levels/sea/sea.h"

namespace sea {

class LeftSide : public Clip {
public:
  LeftSide() {
    cue(1, [this] {  // rest: the baby is not on the left
      stop();
      if (!get("once").isSet()) {
        set("once", true);
        child("bottbasic").gotoAndPlay("loop");
      }
      onTap(*this, "btn", tapLeftBtn);
    });
    cue(2, [this] { onTap(*this, "btn2", tapLeftBtn2); });  // the stars are out (their cue 14 holds it here)
    cue(20, [this] {  // "basicleft", the end of "jumpto"
      stop();
      release(*this);
      levelOf(*this).set("babyposition", "left");
    });
    cue(49, [this] {  // end of "jump2middel"
      levelOf(*this).child("baby").gotoAndPlay("backfromleft");
      starsOut();
      rest();
    });
    cue(77, [this] {  // end of "no"
      release(*this);
      gotoAndPlay("basicleft");
    });
    cue(118, [this] { gotoAndPlay("no"); });  // end of "trygetright" or "trygetmakel"
    cue(152, [this] { gotoAndPlay("no"); });
    cue(171, [this] { child("bottbasic").gotoAndStop("empty"); });  // "takebott": the bottle is in the hand
    cue(179, [this] {
      release(*this);
      gotoAndPlay("loopbott");
    });
    cue(211, [this] { gotoAndPlay("bottno"); });  // end of "trygetmakelbott"
    cue(216, [this] {                             // every pass of "loopbott"
      levelOf(*this).set("bottinhand", true);
      release(*this);
    });
    cue(269, [this] { gotoAndPlay("loopbott"); });
    cue(298, [this] { gotoAndPlay("loopbott"); });  // end of "bottno"
    cue(319, [this] {                               // end of "backwithbott"
      levelOf(*this).child("baby").gotoAndPlay("backfromleftwithbott");
      starsOut();
      rest();
    });
  }

private:
  void rest() { gotoAndStop(1); }
  // the stars fade from their frame 100 and come to rest without passing their frame 99
  void starsOut() {
    path("stars.star1").gotoAndPlay(100);
    path("stars.star2").gotoAndPlay(100);
  }
};
TT_CLIP(LeftSide, "sea_leftside",
        {"jumpto", "basicleft", "jump2middel", "backwithbott", "no", "bottno", "trygetright", "trygetmakel",
         "trygetmakelbott", "takebott", "loopbott"},
        {"bottbasic", "bottbasic.btn", "stars", "stars.star1", "stars.star2", "bott", "hand", "head", "btn", "btn2"},
        319);

// A star: out from frame 14 (the left part offers the jump) to frame 99 (it no longer does).
class Star : public Clip {
public:
  Star() {
    cue(1, [this] { stop(); });
    cue(14, [this] {
      leftside().gotoAndStop(2);
      release(*this);
    });
    cue(99, [this] { leftside().gotoAndStop(1); });
  }

private:
  Clip& leftside() const { return ancestor(2); }
};
TT_CLIP(Star, "sea_star", {}, {}, 100);

// The bottle lying on the left part. Thrown back, it lands again (2..), lets the lock go at 22 and can
// be tapped from 32; it rocks in "loop2"; "empty" when the baby holds it.
class LeftBottle : public Clip {
public:
  LeftBottle() {
    cue(1, [this] { gotoAndPlay(2); });
    cue(5, [this] { child("tipot").play(); });  // bubbles
    cue(22, [this] { release(*this); });
    cue(32, [this] { onTap(*this, "btn", tapLeftBottle); });
    cue(51, [this] { onTap(*this, "btn", tapLeftBottle); });
    cue(91, [this] { gotoAndPlay("loop2"); });
  }
};
TT_CLIP(LeftBottle, "sea_bottbasic_left", {"loop", "loop2", "empty"}, {"bott", "tipot", "btn"}, 91);

// Bubbles out of the bottle: rest on 1, one puff when played.
TT_CLIP(StillClip, "sea_tipot", {}, {}, 1);

}  // namespace sea
