// The menu's extras: language pictures, rate and download buttons, the waving baby, the
// butterfly and the title banner, the drifting clouds; and the small clips of the buttons.
#include "platform/engine.h"
#include "scene/families.h"
#include "scene/scene.h"
#include "settings.h"

namespace tt {

// The menu: its download button opens our other game's page.
class ShellMenu : public Clip {
public:
  ShellMenu() {
    cue(1, [this] { child("download_btn").onPress(this, &ShellMenu::download); });
  }
  void download() { settings::openLink(*this, settings::kDownloadUrl); }
};

// The rate button: a language selector that opens this game's review page.
class ShellRate : public LanguageSelector {
public:
  ShellRate() : LanguageSelector(2, 3, 1) {
    cue(1, [this] { onPress(this, &ShellRate::rate); });
  }
  void rate() { settings::openLink(*this, settings::kRateUrl); }
};

// A level button: rests on 1, "over" stops lit on 21, "out" settles on the rest frame 42.
class ShellLevelButton : public Clip {
public:
  ShellLevelButton() {
    cue(1, [this] { stop(); });
    cue(21, [this] { stop(); });
    cue(42, [this] { stop(); });
  }
};

// The padlock of a locked button: still, until a tap shakes it once ("shake").
class ShellLock : public Clip {
public:
  ShellLock() {
    cue(1, [this] { stop(); });
    cue(10, [this] { gotoAndStop(1); });
  }
};

// Pictures that wait on a frame the shell chooses.
class ShellStill : public Clip {
public:
  ShellStill() {
    cue(1, [this] { stop(); });
  }
};

// The waving baby: now and then ("go1", "go2") it waves or giggles; the wave repeats at random.
class ShellBaby : public RandomIdle {
public:
  ShellBaby() : RandomIdle(1, "go", 2, drawAbove(0.96), {3}) {
    cue(4, [this] { mouth(*this, 3); });
    cue(35, [this] { if (random() > 0.2) gotoAndPlay("waveLoop"); });
    cue(40, [this] { gotoAndPlay(1); });
    cue(41, [this] { mouth(*this, 2); });
    cue(81, [this] { gotoAndPlay(1); });
    cue(136, [this] { mouth(*this, 3); });
    cue(146, [this] { mouth(*this, 3); gotoAndPlay(1); });
    cue(147, [this] { mouth(*this, 2); });
    cue(166, [this] { mouth(*this, 1); gotoAndPlay(1); });
    cue(167, [this] { mouth(*this, 3); });
    cue(173, [this] { mouth(*this, 2); });
    cue(178, [this] { mouth(*this, 1); gotoAndPlay(1); });
    cue(179, [this] { mouth(*this, 3); });
    cue(195, [this] { mouth(*this, 1); gotoAndPlay(1); });
    cue(196, [this] { mouth(*this, 3); });
    cue(212, [this] { mouth(*this, 3); gotoAndPlay(1); });
  }
};

// The title banner: picks its special first, then whether to play it (3 in 100).
class ShellLogo : public Clip {
public:
  ShellLogo() {
    cue(1, [this] {
      int which = randomInt(1, 3);
      if (random() >= 0.97) gotoAndPlay("s" + std::to_string(which));
    });
    for (int f : {2, 60, 140, 206}) cue(f, [this] { gotoAndPlay(1); });
  }
};

// The butterfly on its flower; "go3" ends by flying off (its parent plays the flight).
class ShellButterfly : public RandomIdle {
public:
  ShellButterfly() : RandomIdle(1, "go", 3, drawAbove(0.96), {2, 11, 88, 110, 191}, 3) {
    cue(35, [this] { random() < 0.5 ? gotoAndPlay("go1") : gotoAndPlay(1); });
    cue(152, [this] {
      parent().play();
      stop();
    });
  }
};

TT_CLIP(ShellMenu, "shell_menu", {}, {"download_btn", "rate", "baby", "logo", "s.fly", "lang2", "bg.info"}, 1);
TT_CLIP(ShellRate, "shell_rate", {}, {}, 3);
TT_CLIP_AS("shell_lang1", LanguageSelector, (2, 3, 1), {}, {}, 3);
TT_CLIP_AS("shell_lang2", LanguageSelector, (1, 2, 3), {}, {}, 3);
TT_CLIP(ShellLevelButton, "shell_level_button", {"over", "out"}, {"pol.pic1.pic", "pol.txt._txt"}, 42);
TT_CLIP(ShellStill, "shell_pic1", {}, {"pic"}, 2);
TT_CLIP(ShellLock, "shell_lock", {"shake"}, {}, 10);
TT_CLIP(ShellStill, "shell_pic", {}, {}, 9);
TT_CLIP(ShellStill, "shell_baby_mouth", {}, {}, 5);
TT_CLIP(ShellBaby, "shell_baby", {"go1", "go2", "waveLoop"}, {"head.mouth", "hand", "btn"}, 212);
TT_CLIP(ShellLogo, "shell_logo", {"s1", "s2", "s3"}, {"pic"}, 206);
TT_CLIP(ShellButterfly, "shell_butterfly", {"go1", "go2", "go3"}, {}, 191);
TT_CLIP(ShellStill, "shell_s", {}, {"fly"}, 1);
TT_CLIP_AS("shell_btns", InertClip, (true));
TT_CLIP_AS("shell_clouds", InertClip, ());

}  // namespace tt
