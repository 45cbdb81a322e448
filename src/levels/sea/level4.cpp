// Level 4, the sea: the level clip with its flag board and clearance timer, the stick, the whale, the
// intro, the closing, and the clips that live by themselves.
#include "levels/sea/sea.h"

namespace sea {

// The flag board: the level's flags, then the clips' own.
const tt::Board kBoard{"Level4", {
  {"babyposition", "", tt::kText, "middle"},    // where the baby is: "middle", "left" or "right"
  {"endintro", "", tt::kBool, false},           // the intro has ended
  {"pnininhand", "", tt::kBool, false},         // the baby holds a pearl
  {"bottinhand", "", tt::kBool, false},         // the baby holds the bottle
  {"bottinplace", "", tt::kBool, false},        // the bottle stands on the right part
  {"crabinbott", "", tt::kBool, false},         // the crab is in the bottle
  {"alldone", "", tt::kBool, false},            // the bottle is closed with the crab in it
  {"makelinhand", "", tt::kBool, false},        // the baby holds the stick
  {"timer", "", tt::kNumber, {}},               // the clearance timer, once started
  {"i", "baby.rest", tt::kNumber, {}},          // the resting figure's passes, of the `n` drawn
  {"n", "baby.rest", tt::kNumber, {}},
  {"once", "leftside", tt::kBool, {}},          // its frame 1 has shown
  {"once", "rightside", tt::kBool, {}},
  {"trrow", "rightside", tt::kText, "left"},    // where the pearl flies from: "left" or "right"
  {"crabOnLeftSide", "rightside", tt::kBool, {}},  // the crab is on the coral's left
}};
const tt::RegisterBoard kRegisterBoard(kBoard);

class Level4 : public Clip {
public:
  Level4() {
    cue(2, [this] {  // the level plays on to here by itself and waits for taps
      stop();
      tt::startFlags(kBoard, *this);
      lock(*this);  // taps wait for the end of the intro
      startTimer();
    });
    cue(41, [this] { stop(); });  // the end of the closing stretch
  }

private:
  // Every 10 s, while the level is on the display, memory is cleared; once it is gone the timer
  // stops itself at its next tick.
  void startTimer() {
    if (get("timer").isSet()) return;
    tt::Ref self = ref();
    auto id = std::make_shared<int>(0);
    *id = engine().setTimer(10000, true, [self, id, &eng = engine()] { tm(self, *id, eng); });
    set("timer", *id);
  }
  static void tm(const tt::Ref& self, int id, tt::Engine& eng) {
    if (!self || !self->onDisplay()) {
      eng.cancelTimer(id);
      return;
    }
    if (tt::ShellApi* s = tt::shellOf(*self)) s->doClearance();
    if (eng.memory) {
      eng.memory->finishImminent(1);
      eng.memory->collect();
    }
  }
};
TT_CLIP(Level4, "Level4", {"ending"},
        {"baby", "leftside", "rightside", "stick", "livyatan", "intro", "baby.tzdaf", "baby.babybreath",
         "leftside.bottbasic", "leftside.stars", "rightside.trrowpnin"},
        41);

// The stick: waits out of sight until the intro brings it ("enter"); "drop" when the baby lets it fall;
// "empty" while the baby holds it.
class Stick : public Clip {
public:
  Stick() {
    cue(1, [this] { gotoAndStop(2); });
    cue(31, [this] {  // it lies on the sand and can be taken
      parent().set("makelinhand", false);
      onTap(*this, "btn", tapStick);
    });
    cue(94, [this] { gotoAndPlay("loop"); });
  }
};
TT_CLIP(Stick, "sea_stick", {"enter", "drop", "loop", "empty"}, {"btn"}, 94);

// The whale: rests far off; "dontshow" ducks away and back, "show" swims up and closes the level.
class Whale : public Clip {
public:
  Whale() {
    cue(1, [this] {
      stop();
      onTap(*this, "btn", tapWhale);
    });
    cue(53, [this] { gotoAndStop(1); });
    cue(146, [this] {
      stop();
      parent().gotoAndPlay("ending");
    });
  }
};
TT_CLIP(Whale, "sea_livyatan", {"dontshow", "show"}, {"btn"}, 146);

// The intro: the octopus says hello and brings the stick; the input waits until it has gone.
class Intro : public Clip {
public:
  Intro() {
    cue(1, [this] {
      gotoAndPlay(2);
      breath().hide();
    });
    cue(42, [this] { lock(*this); });
    cue(558, [this] {
      tt::mouth(*this, 5);
      parent().child("stick").gotoAndPlay("enter");
    });
    cue(576, [this] { tt::mouth(*this, 5); });
    cue(615, [this] {
      stop();
      parent().set("endintro", true);
      breath().show();
      release(*this);
    });
  }

private:
  Clip& breath() const { return parent().path("baby.babybreath"); }
};
TT_CLIP(Intro, "sea_intro", {}, {"hand", "head", "head.mouth"}, 615);

// The closing: it stops the level and hands back to the shell.
TT_FINISHER(G, "sea_finisher");

// A long loop of light and far fish behind everything; it rests on 45 once off the display.
class BackgroundLoop : public tt::OffStageStopper {
public:
  BackgroundLoop() : tt::OffStageStopper(45) {
    cue(1800, [this] { gotoAndPlay(1); });
  }
};
TT_CLIP(BackgroundLoop, "sea_rays", {}, {}, 1800);

// The fish that now and then does one of three things; the turtle with five.
TT_CLIP_AS("sea_fish", tt::RandomIdle, (1, "s", 3, tt::drawAbove(0.97), {2, 60, 140, 206}), {"s1", "s2", "s3"}, {},
           206);
TT_CLIP_AS("sea_turtle", tt::RandomIdle, (1, "s", 5, tt::wholeAbove(0, 99, 97), {4, 71, 324, 549, 641, 708}),
           {"s1", "s2", "s3", "s4", "s5"}, {}, 708);

}  // namespace sea
