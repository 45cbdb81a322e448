// The street baby: every sequence it plays, its cues by frame number.
#include "levels/street/street.h"

namespace street {

class Babyin : public Clip {
public:
  Babyin() {
    // rest, empty hands
    cue(1, [this] {
      tt::setLock(root(), false);
      stop();
      tt::enterOnce(*this);
    });
    cue(22, [this] { gotoAndStop(1); });  // end of "no"
    cue(51, [this] { gotoAndStop(1); });  // end of "enter"
    // "trytocross": the stick on the ground is drawn with the baby while it walks past
    cue(67, [this] {
      child("makel").hide();
      if (stage().get("makelonthefloor").truthy()) {
        stage().child("makel").hide();
        child("makel").show();
      }
    });
    cue(91, [this] { level().child("car").play(); });
    cue(100, [this] { tt::mouth(*this, 5); });
    cue(114, [this] {
      tt::mouth(*this, 1);
      if (stage().get("makelonthefloor").truthy()) stage().child("makel").show();
    });
    cue(131, [this] { gotoAndPlay("no"); });
    // "takemakel"
    cue(133, [this] { level().set("takemakel", true); });
    cue(146, [this] {  // rest holding the stick
      stop();
      tt::setLock(root(), false);
    });
    // "takecan": is the painter still looking at the bee?
    cue(184, [this] {
      if (!level().get("paintconf").truthy()) {
        painter().gotoAndPlay("mad");
        gotoAndPlay("tryToReach");
      } else {
        gotoAndPlay("painterConf");
      }
    });
    cue(222, [this] {  // end of "tryToReach"
      set("itswork", false);
      gotoAndPlay("backfrompaintman");
    });
    // "painterConf"
    cue(233, [this] {
      if (!level().get("paintconf").truthy()) {
        set("itswork", false);
        gotoAndPlay("backfrompaintman");
        painter().gotoAndPlay("mad");
      } else {
        set("itswork", true);
      }
    });
    cue(236, [this] { painter().child("dli").hide(); });
    cue(254, [this] { stage().child("redcanbig").show(); });
    cue(255, [this] {
      if (get("itswork").truthy()) child("radcanbig").show();
    });
    cue(273, [this] {
      stage().child("makel").hide();
      stage().set("makelonthefloor", false);
    });
    cue(274, [this] { stage().child("makel2").show(); });
    // "backfrompaintman"
    cue(279, [this] {
      if (!get("itswork").truthy()) child("makelback").show();
    });
    cue(301, [this] {
      if (get("itswork").truthy()) {
        gotoAndStop(1);
        level().set("takemakel", false);
      } else {
        painter().child("but").show();
        gotoAndPlay("dropmakel");
      }
    });
    // "dropmakel"
    cue(340, [this] { stage().child("makel").show(); });
    cue(341, [this] {
      stage().child("makel").show();
      level().set("takemakel", false);
      gotoAndStop(1);
    });
    // "shoottapuz": the launcher with nothing to shoot
    cue(407, [this] { stage().child("makelleft").show(); });
    cue(430, [this] { gotoAndStop(1); });
    // "taketapuz"
    cue(455, [this] {
      tt::mouth(*this, 3);
      showColour(child("tapuz"), level());
      level().set("tapuzc", int(kOrange));
    });
    cue(474, [this] { level().set("taketapuz", true); });
    cue(499, [this] { tt::mouth(*this, 1); });
    cue(511, [this] { showColour(child("tapuz"), level()); });
    cue(522, [this] {  // rest holding an orange ("standwithtapuz")
      tt::setLock(root(), false);
      stop();
    });
    cue(552, [this] { gotoAndPlay("standwithtapuz"); });  // end of "notapuz"
    // "green"
    cue(556, [this] { showColour(child("tapuz"), level()); });
    cue(576, [this] { showColour(child("tapuz"), level()); });
    cue(597, [this] { paint(kGreen); });
    cue(624, [this] { gotoAndPlay("standwithtapuz"); });
    // "blue"
    cue(628, [this] { showColour(child("tapuz"), level()); });
    cue(649, [this] { showColour(child("tapuz"), level()); });
    cue(670, [this] { paint(kBlue); });
    cue(698, [this] { gotoAndPlay("standwithtapuz"); });
    // "red"
    cue(703, [this] { showColour(child("tapuz"), level()); });
    cue(724, [this] { showColour(child("tapuz"), level()); });
    cue(745, [this] { paint(kRed); });
    cue(773, [this] { gotoAndPlay("standwithtapuz"); });
    // "shoottapuz2"
    cue(779, [this] {
      stage().child("makelleft").hide();
      showColour(child("tapuz"), level());
    });
    cue(864, [this] {
      // once red for the cars (from "redOrange" on) the light takes no more oranges
      Clip& light = level().child("ramzor");
      if (light.currentFrame() < light.labelFrame("redOrange")) light.gotoAndPlay("hit");
      stage().child("agala").gotoAndStop(1);  // a new orange on the cart
    });
    cue(870, [this] {
      stage().child("makelleft").show();
      level().set("taketapuz", false);
    });
    cue(891, [this] { gotoAndStop(1); });
    // "touchRed"
    cue(894, [this] { child("tapuz").setVisible(level().get("taketapuz").truthy()); });
    cue(1026, [this] {
      if (level().get("taketapuz").truthy()) gotoAndPlay("standwithtapuz");
      else gotoAndStop(1);
    });
    // "great": started by the light, it takes the lock itself
    cue(1027, [this] {
      tt::mouth(*this, 3);
      tt::setLock(root(), true);
      // it may cut a walk short: what that walk took off the stage goes back in its place
      stage().child("makelleft").show();
      if (!level().get("taketapuz").truthy()) stage().child("agala").gotoAndStop(1);
    });
    cue(1074, [this] {
      level().set("pass", true);
      if (level().get("taketapuz").truthy()) gotoAndPlay("standwithtapuz");
      else gotoAndStop(1);
    });
    // "cross": the scene closes behind the baby
    cue(1119, [this] { level().child("blackall").play(); });
    cue(1186, [this] { stop(); });
  }

private:
  Clip& stage() const { return parent(); }
  Clip& level() const { return ancestor(2); }
  Clip& painter() const { return level().child("paintman"); }
  void paint(Colour c) {
    level().set("tapuzc", int(c));
    showColour(child("tapuz"), level());
  }
};
TT_CLIP(Babyin, "street_babyin",
        {"enter", "no", "trytocross", "takemakel", "takecan", "tryToReach", "painterConf", "backfrompaintman",
         "dropmakel", "shoottapuz", "taketapuz", "standwithtapuz", "notapuz", "green", "blue", "red", "shoottapuz2",
         "touchRed", "great", "cross"},
        {"hand", "head", "head.mouth", "makel", "makelback", "radcanbig", "tapuz"}, 1186);

// The orange in the hand, in flight: holds its colour. Its colour clip sits four levels below the level.
TT_CLIP(StillClip, "street_tapuz", {}, {}, 1);

class OrangeColour : public Clip {
public:
  OrangeColour() {
    cue(1, [this] { showColour(*this, ancestor(4)); });
  }
};
TT_CLIP(OrangeColour, "street_orange_colour", {}, {}, 1);

// The stick carried back from the painter shows only when the baby's cue asks for it.
class StickBack : public Clip {
public:
  StickBack() {
    cue(1, [this] { hide(); });
  }
};
TT_CLIP(StickBack, "street_stick_back", {}, {}, 1);

}  // namespace street
