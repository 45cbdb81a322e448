// The garden baby: every sequence it plays, its cues by frame number.
#include "levels/garden/garden.h"

namespace garden {

class Baby : public Clip {
public:
  Baby() {
    // rest, empty hands
    cue(1, [this] {
      stop();
      tt::mouth(character(), 1);
      level().set("mazInHand", false);
      tt::setSceneLock(*this, false);
      tt::enterOnce(*this);
      child("box").setVisible(level().get("crateInPlace").truthy());
      if (firstRun_) {  // the hose only lies on the ground once the gardener puts it down
        firstRun_ = false;
        child("btzinor").hide();
      }
    });
    cue(22, [this] { gotoAndStop(1); });   // end of "backfrombox" and "enter"
    cue(49, [this] { gotoAndStop(1); });   // end of "tractorNoCrate"
    cue(65, [this] { gotoAndPlay("standWithMaz"); });  // end of "backWithMaz"
    cue(69, [this] {                       // "standWithMaz": the shears in hand
      tt::setSceneLock(*this, false);
      level().set("mazInHand", true);
    });
    cue(109, [this] { gotoAndPlay("standWithMaz"); });
    cue(139, [this] { gotoAndPlay("standWithMaz"); });  // end of "mazNo"
    cue(156, [this] { gotoAndPlay("standWithMaz"); });
    cue(180, [this] {                      // end of "cutBush": the bush shows the cutting
      stop();
      level().child("bush").gotoAndPlay("cutBush");
    });
    // "backFromBush": sad to put the shears away, then "oh!" at the crate
    cue(204, [this] { tt::mouth(character(), 5); });
    cue(270, [this] { tt::mouth(character(), 4); });
    cue(329, [this] {
      tt::setSceneLock(*this, false);
      gotoAndStop(1);
    });
    cue(343, [this] { level().child("bush").gotoAndPlay("shake"); });  // "touchBuch"
    cue(445, [this] { gotoAndStop(1); });
    cue(461, [this] {                      // end of "pushCrate": the crate shows the pulling
      stop();
      Clip& bush = level().child("bush");
      bush.child("crate").gotoAndPlay("push");
      bush.nextFrame();
    });
    cue(473, [this] { gotoAndStop(1); });  // end of "backFromCrate"
    cue(489, [this] {                      // end of "goToPit"
      stop();
      level().child("pit").gotoAndPlay("enter");
    });
    cue(503, [this] { gotoAndStop(1); });  // end of "backFromPit"
    cue(517, [this] {                      // end of "gotoToolbox"
      stop();
      level().child("toolbox").gotoAndPlay("enter");
    });
    cue(535, [this] {                      // end of "gotoTap"
      stop();
      level().child("tap").gotoAndPlay("enter");
    });
    cue(549, [this] { gotoAndStop(1); });  // end of "backFromTap"
    cue(568, [this] {                      // end of "taketzinor": the gardener's hose scene takes over
      Clip& hose = level().path("man.tzinor");
      if (hose.alive()) hose.play();
      stop();
    });
    cue(621, [this] {  // end of "getintothetractor": into the cab
      level().nextFrame();
      // The baby waits in the cab for the way out. Played on, it would come round to its rest frame
      // and free the lock while the crane is working.
      stop();
    });
  }

private:
  Clip& level() const { return parent(); }
  // The character's head lives in `_mc`; mouth cues shape it there.
  Clip& character() const { return child("_mc"); }
  bool firstRun_ = true;  // its frame 1 has not shown yet
};
TT_CLIP(Baby, "garden_baby",
        {"enter", "tractorNoCrate", "backfrombox", "backWithMaz", "standWithMaz", "mazNo", "cutBush", "backFromBush",
         "touchBuch", "pushCrate", "backFromCrate", "goToPit", "backFromPit", "gotoToolbox", "gotoTap", "backFromTap",
         "taketzinor", "getintothetractor"},
        {"_mc", "_mc.head", "_mc.head.mouth", "hand", "box", "btzinor", "btzinor.bbb"}, 621);

// The hose on the ground, once the gardener has put it down.
class Hose : public Clip {
public:
  Hose() {
    cue(1, [this] { child("bbb").onPress(this, &Hose::tap); });
  }
  void tap() {
    Clip& level = ancestor(2);
    Clip& baby = parent();
    if (tt::lockHeld(tt::lockOwner(*this))) return;
    if (holdsShears(level)) return baby.gotoAndPlay("mazNo");  // without taking the lock
    tt::takeSceneLock(*this);
    baby.gotoAndPlay("taketzinor");
  }
};
TT_CLIP(Hose, "garden_btzinor", {}, {"bbb"}, 1);

// The crate by the tractor is only a picture: taps on it reach the tractor behind.
TT_CLIP_AS("garden_box", tt::InertClip, ());

}  // namespace garden
