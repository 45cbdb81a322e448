// The baby in the middle: every sequence it plays there, its clam, its resting figures, its breath
// bubbles and the bottle it carries.
#include "levels/sea/sea.h"

namespace sea {

Clip& levelOf(const Clip& c) {
  for (const Clip* p = &c; p->alive(); p = &p->parent())
    if (p->symbolName() == "Level4") return const_cast<Clip&>(*p);
  return Clip::absent();
}

class Baby : public Clip {
public:
  Baby() {
    cue(1, [this] {  // rest in the middle
      stop();
      level().set("babyposition", "middle");
      onTap(*this, "btnbig", tapBtnbig);
    });
    cue(29, [this] { rest(); });  // end of "no"
    // "takepnin": the pearl comes out of the clam, and the clam closes again
    cue(69, [this] { child("tzdaf").play(); });
    cue(87, [this] {
      level().set("pnininhand", true);
      release(*this);
    });
    cue(147, [this] { gotoAndPlay("standwithpnin"); });
    // "trrowpninleft": the pearl lands on the left and the stars come out
    cue(188, [this] {
      level().path("leftside.stars.star1").play();
      level().path("leftside.stars.star2").play();
    });
    cue(194, [this] {
      rest();
      level().set("pnininhand", false);
    });
    cue(239, [this] {  // end of "trrowpninbott": the pearl bounces off the bottle
      gotoAndPlay("no");
      level().set("pnininhand", false);
    });
    cue(276, [this] { level().path("rightside.trrowpnin").play(); });  // "trrowpnin": the pearl flies right
    cue(285, [this] {
      rest();
      level().set("pnininhand", false);
    });
    cue(324, [this] {  // end of "nopnin"
      gotoAndPlay("standwithpnin");
      release(*this);
    });
    cue(394, [this] { rest(); });  // end of "trygetright"
    cue(455, [this] { rest(); });  // end of "trygetleft"
    cue(476, [this] {  // end of "jump2right": the right part draws the baby now
      stop();
      level().child("rightside").gotoAndPlay("jumpto");
    });
    cue(494, [this] {  // end of "backfromright"
      rest();
      release(*this);
    });
    cue(520, [this] {  // end of "jump2left"
      stop();
      level().child("leftside").gotoAndPlay("jumpto");
    });
    cue(538, [this] {  // end of "backfromleft"
      rest();
      release(*this);
    });
    cue(553, [this] { level().set("babyposition", "middle"); });  // "backfromleftwithbott"
    cue(560, [this] { release(*this); });                          // every pass of "loopwithbott"
    cue(604, [this] { gotoAndPlay("loopwithbott"); });
    cue(638, [this] { gotoAndPlay("nobott"); });                   // end of "trygetbott"
    cue(662, [this] {  // end of "jumprightwithbott"
      stop();
      level().child("rightside").gotoAndPlay("jumptowithbott");
    });
    cue(685, [this] { gotoAndPlay("loopwithbott"); });  // end of "nobott"
    cue(721, [this] { gotoAndPlay("loopwithbott"); });  // end of "backfromrightbott"
    // "trrowbott": the bottle is thrown back to the left part
    cue(743, [this] { level().path("leftside.bottbasic").gotoAndPlay(1); });
    cue(754, [this] {
      level().set("bottinhand", false);
      level().set("babyposition", "middle");
      gotoAndPlay("no");
    });
  }

private:
  Clip& level() const { return parent(); }
  void rest() { gotoAndStop(1); }
};
TT_CLIP(Baby, "sea_baby",
        {"no", "nopnin", "nobott", "takepnin", "standwithpnin", "trrowpnin", "trrowpninleft", "trrowpninbott",
         "trrowbott", "trygetright", "trygetleft", "trygetbott", "jump2right", "jump2left", "jumprightwithbott",
         "backfromright", "backfromleft", "backfromrightbott", "backfromleftwithbott", "loopwithbott"},
        {"tzdaf", "tzdaf.btn", "tzdaf.btn2", "babybreath", "bott", "hand", "head", "head.mouth", "btnbig"}, 754);

// The clam beside the baby: opens, offers its pearl from frame 27, closes when the baby takes it.
class Clam : public Clip {
public:
  Clam() {
    cue(1, [this] {
      stop();
      onTap(*this, "btn", tapClam);
    });
    cue(2, [this] { release(*this); });  // it opens without holding the lock
    cue(27, [this] { onTap(*this, "btn2", tapPearl); });
    cue(59, [this] { stop(); });  // open, the pearl waiting
  }
};
TT_CLIP(Clam, "sea_tzdaf", {}, {"btn", "btn2"}, 59);

// The baby resting in the middle: a base loop (1..87) and four little variants. It frees the input
// on every pass of its frame 87, once the intro is over.
class Resting : public Clip {
public:
  Resting() {
    auto variant = [this] {
      if (randomInt(0, 9) == 1) gotoAndPlay("go" + std::to_string(randomInt(1, 4)));
    };
    cue(30, variant);
    cue(60, variant);
    cue(87, [this] {
      if (levelOf(*this).get("endintro").truthy()) release(*this);
      gotoAndPlay(1);
    });
    cue(88, [this] { path("head.gabot").gotoAndPlay("think"); });  // "go1": a think
    cue(98, [this] { draw(); });
    cue(118, [this] { again("go1Loop"); });
    for (int f : {132, 180, 256, 288}) cue(f, [this] { gotoAndPlay(1); });
    cue(266, [this] { draw(); });  // "go4": a look around
    cue(282, [this] { again("go4Loop"); });
  }

private:
  // how many times the variant's middle stretch runs: once for 1 or 2, n - 1 times otherwise
  void draw() {
    set("n", randomInt(1, 6));
    set("i", 1);
  }
  void again(const char* loop) {
    set("i", get("i").integer() + 1);
    if (get("i").integer() < get("n").integer()) gotoAndPlay(loop);
  }
};
TT_CLIP(Resting, "sea_rest", {"go1", "go2", "go3", "go4", "go1Loop", "go4Loop"}, {"head", "head.gabot", "head.mouth"},
        288);

// The baby standing with its pearl: frees the input on its frame 87 once the intro is over.
class Resting2 : public Clip {
public:
  Resting2() {
    cue(87, [this] {
      if (levelOf(*this).get("endintro").truthy()) release(*this);
    });
  }
};
TT_CLIP(Resting2, "sea_rest2", {}, {"head"}, 87);

// The baby's head here blinks now and then: its rest loop is frames 1..4, "blink" is 5..8.
TT_CLIP_AS("sea_head", tt::RandomIdle, (1, "blink", 0, tt::drawAbove(0.95), {4, 8}), {"blink"}, {"mouth", "gabot"}, 8);

// The baby's eyebrows: at rest, or raised for a think.
class Gabot : public Clip {
public:
  Gabot() {
    cue(1, [this] { stop(); });
  }
};
TT_CLIP(Gabot, "sea_gabot", {"think"}, {}, 1);

// Breath bubbles rising from the baby: four bubbles, each a little behind the other.
class Breath : public Clip {
public:
  Breath() {
    cue(1, [this] {
      child("l1").gotoAndPlay(1);
      child("l2").gotoAndPlay(5);
      child("l3").gotoAndPlay(10);
      child("l4").gotoAndPlay(15);
    });
    cue(39, [this] { gotoAndPlay("loop"); });
  }
};
TT_CLIP(Breath, "sea_babybreath", {"loop"}, {"l1", "l2", "l3", "l4"}, 39);

// A bottle in the baby's hand: 1 empty, 2 with the crab, 3 closed with the stick; "inwater" floats
// it away. A fresh one shows what the bottle holds.
class HandBottle : public Clip {
public:
  HandBottle() {
    cue(1, [this] {
      stop();
      Board b(*this);
      if (b.allDone()) gotoAndStop(3);
      else if (b.crabIn()) gotoAndStop(2);
    });
    cue(kLast, [this] { stop(); });
  }
  static constexpr int kLast = 60;
};
TT_CLIP(HandBottle, "sea_bott", {"inwater"}, {}, HandBottle::kLast);

}  // namespace sea
