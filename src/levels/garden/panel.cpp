// The crane panel in the tractor's cab: the crane, three levers, the go button, the shake and the way out.
// A new panel is made at each visit; it sets the crane from the level's `chainStatus`.
#include "levels/garden/garden.h"

namespace garden {

namespace {
Clip& levelOf(const Clip& panelChild) { return panelChild.ancestor(2); }
}  // namespace

class Panel : public Clip {
public:
  Panel() {
    cue(1, [this] {
      tt::setSceneLock(*this, false);
      if (chainStatus(level()) == kChainUp) child("ankol").gotoAndStop(1);
      else child("ankol").gotoAndStop("chainDown");
      // `box` covers the cab so that taps do not reach the garden behind; it does nothing itself
      // (and shows no hand cursor: there is none on a touch screen).
      child("back_btn").onPress(this, &Panel::tapBack);
    });
  }
  void tapBack() {
    if (!tt::takeSceneLock(*this)) return;
    Clip& lvl = level();
    lvl.child("baby").gotoAndPlay("backfrombox");
    lvl.set("crateInPlace", true);
    lvl.gotoAndStop(2);
    lvl.path("baby.box").show();
    if (chainStatus(lvl) == kCoverLifted) lvl.child("tractor").nextFrame();
  }

private:
  Clip& level() const { return parent(); }
};
TT_CLIP(Panel, "garden_panel", {}, {"ankol", "y1", "y2", "y3", "_but", "shake", "back_btn", "box"}, 1);

// The crane: `where` says whether its chain is up or down.
class Crane : public Clip {
public:
  Crane() {
    cue(1, [this] {
      stop();
      tt::startFlags(kBoard, *this, "panel.ankol");
    });
    cue(49, [this] {  // end of "down": the chain is in the pit
      stop();
      set("where", "down");
      tt::setSceneLock(*this, false);
      levelOf(*this).set("chainStatus", int(kChainDown));
      levelOf(*this).path("pit.chain").gotoAndStop(1);
    });
    cue(50, [this] {  // "chainDown"
      stop();
      set("where", "down");
    });
    cue(104, [this] {  // end of "up": the empty chain is back up
      gotoAndStop(1);
      tt::setSceneLock(*this, false);
      levelOf(*this).set("chainStatus", int(kChainUp));
      levelOf(*this).path("pit.chain").gotoAndStop(2);
    });
    cue(107, [this] { levelOf(*this).set("chainStatus", int(kCoverLifted)); });  // "upwithcover": it comes up
    cue(180, [this] {
      Clip& lvl = levelOf(*this);
      lvl.child("pit").gotoAndStop("connectedUp");
      lvl.child("tractor").nextFrame();
      tt::setSceneLock(*this, false);
    });
    cue(266, [this] { gotoAndPlay("loop"); });  // the cover swings on the chain
  }
};
TT_CLIP(Crane, "garden_crane", {"down", "chainDown", "up", "upwithcover", "loop"}, {}, 266);

// A lever rests on 1, 10, 20 and 30 (positions 2, 3, 2, 1); a tap on the button of its resting frame
// moves it on to the next. Levers move whatever the crane is doing.
class Lever : public Clip {
public:
  Lever() {
    rest(1, 2, "b1");
    rest(10, 3, "b2");
    rest(20, 2, "b3");
    rest(30, 1, "b4");
  }
  void tap() { play(); }

private:
  void rest(int frame, int position, const char* button) {
    cue(frame, [this, position, button] {
      stop();
      set("positio", position);
      child(button).onPress(this, &Lever::tap);
    });
  }
};
TT_CLIP(Lever, "garden_lever", {}, {"b1", "b2", "b3", "b4"}, 30);

// The go button reads the levers: 1, 2, 3 is "up", 2, 1, 1 is "down", anything else nothing.
class GoButton : public Clip {
public:
  enum Work { kNothing = 0, kUp = 1, kDown = 2 };
  static Work workFor(int a, int b, int c) {
    if (a == 1 && b == 2 && c == 3) return kUp;
    if (a == 2 && b == 1 && c == 1) return kDown;
    return kNothing;
  }
  GoButton() {
    cue(1, [this] {
      stop();
      onPress(this, &GoButton::tap);
    });
    cue(4, [this] { act(); });
  }
  void tap() {
    if (!tt::takeSceneLock(*this)) return;
    auto pos = [this](const char* lever) { return parent().child(lever).get("positio").integer(); };
    set("work", int(workFor(pos("y1"), pos("y2"), pos("y3"))));
    // From the top: a press as the button springs back after a wrong one must go down and act as well.
    gotoAndPlay(2);
  }

private:
  void act() {
    Clip& panel = parent();
    Clip& crane = panel.child("ankol");
    // A shake starts again from the top even when the last one is still running out, so that it reaches
    // its frame 15 and lets the input go.
    auto shake = [&panel] { panel.child("shake").gotoAndPlay(2); };
    const bool up = crane.get("where").text() == "up";
    const int status = chainStatus(panel.parent());
    switch (get("work").integer()) {
      case kUp:
        if (!up && status == kChainDown) return crane.gotoAndPlay("up");          // the empty chain comes up
        if (!up && status == kHooked) return crane.gotoAndPlay("upwithcover");    // the cover comes up
        return shake();
      case kDown:
        if (up) return crane.gotoAndPlay("down");
        return shake();
      default:
        shake();
        tt::setSceneLock(*this, false);
    }
  }
};
TT_CLIP(GoButton, "garden_gobutton", {}, {}, 4);

// The panel grumbles at a wrong move and lets the player try again.
class Shake : public Clip {
public:
  Shake() {
    cue(1, [this] { stop(); });
    // A wrong press frees the input at once (the go button's frame 4), so a second, right press can start
    // the crane while the panel still shakes; that move keeps the input until its own end.
    cue(15, [this] {
      if (!craneMoving()) tt::setSceneLock(*this, false);
    });
  }

private:
  bool craneMoving() const {
    const Clip& crane = parent().child("ankol");
    return crane.isPlaying() && crane.currentFrame() < crane.labelFrame("loop");
  }
};
TT_CLIP(Shake, "garden_shake", {}, {}, 15);

}  // namespace garden
