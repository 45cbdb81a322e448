// Level 8, the bridge: the level clip with its flag board, the background sound and the closing clip.
#include "levels/bridge/bridge.h"

namespace bridge {

class Level8 : public Clip {
public:
  Level8() {
    cue(1, [this] {
      // the flag board, once per launch ("home" is frame 2 and nothing comes back here)
      set("shirt", 0);
      set("cleandarty", 16);
      set("clean", true);
      set("machineIsOn", false);
      set("glassDoorIsOpen", false);
      set("situ", "darty");
      set("mitlabesh", false);
      set("withmivreshet", false);
      set("withavka", false);
      set("withmagevet", false);
      set("atuf", false);
      set("magevetontof", false);
      set("openbox", false);
      set("smartutinkvisa", false);
      set("smartutinmehona", false);
      set("babyputsmartutinkvisa", false);
      set("leftside", false);
    });
    cue(2, [this] { stop(); });  // "home"
    // the lock stretch: the laundry holds its breath while the locks are picked
    cue(16, [this] {
      child("zeroa").stop();
      child("eyemonster").stop();
      path("kvisa.ashan").gotoAndStop(30);
      child("bgsound").gotoAndStop(20);
    });
    cue(25, [this] { stop(); });  // the locks board waits for the third lock
    cue(33, [this] {
      child("zeroa").play();
      child("eyemonster").play();
      path("kvisa.ashan").play();
      child("bgsound").play();
    });
    cue(43, [this] { child("baby").gotoAndPlay("backfromlocks"); });
    cue(49, [this] { gotoAndStop("home"); });
    // the finish stretch
    cue(66, [this] { child("bgsound").gotoAndStop(20); });
    cue(79, [this] {
      stop();
      stopAllSounds();
    });
  }
};
TT_CLIP(Level8, "Level8", {"home", "finish"},
        {"baby", "kvisa", "kvisa.ashan", "zeroa", "tof", "tof.tofinside", "kolav", "eyemonster", "bgsound"}, 79);

Clip& levelOf(const Clip& c) {
  for (const Clip* p = &c; p->alive(); p = &p->parent())
    if (dynamic_cast<const Level8*>(p)) return const_cast<Clip&>(*p);
  return Clip::absent();
}

// The laundry's hum: frame 1 starts it, frame 20 is where the scene parks it.
class BgSound : public Clip {};
TT_CLIP(BgSound, "bridge_bgsound", {}, {}, 20);

// The closing: the baby tries on three clean shirts and shows off the last one; the finisher inside it
// comes in late enough to end the level only after the show (frame 321).
class Closing : public Clip {
public:
  Closing() {
    cue(1, [this] { set("shirt", 3); });
    cue(26, [this] { set("shirt", 4); });
    cue(50, [this] { set("shirt", 7); });
    cue(129, [this] { gotoAndPlay("zoomshow"); });
    cue(321, [this] { stop(); });
  }
};
TT_CLIP(Closing, "bridge_closing", {"zoomshow"}, {"babybreath", "blackall", "hand", "head", "head.mouth", "finisher"}, 321);

TT_FINISHER(D, "bridge_finisher");

}  // namespace bridge
