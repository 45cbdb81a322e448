// The ending: the baby comes home to a party with its friends, and a star asks to be rated.
#include "platform/engine.h"
#include "scene/families.h"
#include "scene/scene.h"
#include "shell/settings.h"

namespace tt {

// The party plays by itself; its clips do all the work.
class Ending : public Clip {};
TT_CLIP(Ending, "Ending");

// The ending's only field: the star's jumps so far.
const Board kEndingBoard{"Ending", {{"i", "rate.s", kNumber, 1}}};
const RegisterBoard kRegisterEndingBoard(kEndingBoard);

namespace {

// The closing page: the baby walks in and talks, the star jumps, then the star rates the game.
class RateClip : public Clip {
public:
  RateClip() {
    cue(399, [this] {
      stop();
      child("rate_btn").onPress(this, &RateClip::rate);
    });
  }
  void rate() {
    settings::openLink(*this, settings::kRateUrl);  // the menu's rule: no address, nothing opens
  }
};
TT_CLIP(RateClip, "story_rate", {}, {"baby", "s", "rate_btn"}, 399);

// The baby walks in, waves, says hello, and then points the star into jumping.
class EndingBaby : public Clip {
public:
  EndingBaby() {
    cue(1, [this] { gotoAndPlay(2); });
    cue(198, [this] { mouth(*this, 3); });
    cue(208, [this] { mouth(*this, 2); });
    cue(213, [this] { mouth(*this, 3); });
    cue(222, [this] {
      stop();
      mouth(*this, 2);
      parent().child("s").gotoAndPlay("jump");
    });
  }
};
TT_CLIP(EndingBaby, "story_end_baby", {}, {"hand", "head.mouth"}, 222);

// The star waits, jumps twice when the baby has spoken, and stays put for the tap.
class JumpingStar : public Clip {
public:
  JumpingStar() {
    cue(1, [this] {
      startFlags(kEndingBoard, *this, "rate.s");
      stop();
    });
    cue(40, [this] {
      set("i", get("i").integer() + 1);
      if (get("i").integer() < 3) {
        gotoAndPlay("jump");
      } else {
        parent().child("black").play();
        stop();
      }
    });
  }
};
TT_CLIP(JumpingStar, "story_star", {"jump"}, {}, 40);

// The friend at the party table cheers once and then keeps waving.
class PartyFriend : public Clip {
public:
  PartyFriend() {
    cue(1, [this] { gotoAndPlay(2); });
    cue(37, [this] { mouth(*this, 3); });
    cue(69, [this] { gotoAndPlay("loop"); });
  }
};
TT_CLIP(PartyFriend, "story_friend", {"loop"}, {"hand", "head.mouth"}, 69);

// The party fades in from dark and rests on 47; played on later it would step the party on.
class EndingFade : public ChainStep {
public:
  EndingFade() : ChainStep(101, 1, false) {
    cue(47, [this] { stop(); });
    cue(166, [this] { stop(); });
  }
};
TT_CLIP(EndingFade, "story_fade", {}, {}, 166);

// Every handful of confetti comes down squashed or stretched its own way.
class Confetti : public Clip {
public:
  Confetti() {
    cue(1, [this] {
      setScaleX(float(0.2 + 0.7 * random()));
      setScaleY(float(0.2 + 0.7 * random()));
    });
  }
};
TT_CLIP(Confetti, "story_confetti", {}, {}, 1);

// Home to the menu, live from the first moment of the party.
class ReturnButton : public Clip {
public:
  ReturnButton() {
    cue(1, [this] { child("btn").onPress(this, &ReturnButton::back); });
  }
  void back() {
    root().child("menu").show();
    if (ShellApi* s = shellOf(*this)) s->handler2();
  }
};
TT_CLIP(ReturnButton, "story_return", {}, {"btn"}, 1);

}  // namespace
}  // namespace tt
