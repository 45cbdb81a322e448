// The island baby: every sequence of the level, its cues by frame number, and the things it handles.
#include "levels/island/island.h"

namespace island {

class Baby : public Clip {
public:
  Baby() {
    // rest, empty hands
    cue(1, [this] {
      stop();
      freeLock(*this);
      if (!get("cocuntFlag").isSet()) {  // the coconut, the feather and the band wait to be found
        child("cocunt").hide();
        child("notza").hide();
        child("bond").hide();
        set("cocuntFlag", true);
      }
      child("btn").onPress(this, &Baby::tap);
    });
    // 1 "no"
    cue(32, [this] { gotoAndStop(1); });
    // 2 "takebond", then "loopbond"
    cue(56, [this] {
      child("bond").hide();
      level().set(flag::babywithbond, true);
    });
    cue(105, [this] { freeLock(*this); });
    cue(164, [this] { gotoAndPlay("loopbond"); });
    // 3 "bondcocunt", then "combain" and "loopalldone": the coconut hat
    cue(190, [this] {
      child("cocunt").hide();
      level().set(flag::babywithbond, false);
      level().set(flag::babywithcocunt, false);
      level().set(flag::alldone, true);
    });
    cue(274, [this] {
      hat();
      tt::mouth(*this, 3);
    });
    cue(280, [this] { hat(); });
    cue(291, [this] {
      hat();
      tt::mouth(*this, 2);
      freeLock(*this);
    });
    cue(336, [this] { gotoAndPlay("loopalldone"); });
    // 4 "boballdone": the turtle gets the hat and walks off; the lock stays taken
    cue(363, [this] { turtle().gotoAndPlay(2); });
    cue(364, [this] {
      turtle().gotoAndPlay("moveaway");
      stop();
    });
    // 5 "noalldone"
    cue(395, [this] { freeLock(*this); });
    cue(407, [this] { gotoAndPlay("loopalldone"); });
    // 6 "nobond"
    cue(453, [this] { gotoAndPlay("loopbond"); });
    // 7 "bobbond"
    cue(489, [this] { turtle().gotoAndPlay("nopri"); });
    cue(532, [this] { gotoAndPlay("nobond"); });
    // 8 "monkeybond"
    cue(555, [this] { monkey().gotoAndPlay(2); });
    cue(556, [this] { monkey().gotoAndPlay("mad"); });
    cue(580, [this] {
      child("bond").show();
      level().set(flag::babywithbond, false);
    });
    cue(594, [this] { gotoAndStop(1); });
    // 9 "takecocunet", then "loopcocunet"
    cue(633, [this] {
      child("cocunt").hide();
      level().set(flag::babywithcocunt, true);
    });
    cue(675, [this] { freeLock(*this); });
    cue(718, [this] { gotoAndPlay("loopcocunet"); });
    // 10 "cocunetbond"
    cue(742, [this] { child("bond").hide(); });
    cue(761, [this] {
      level().set(flag::babywithcocunt, false);
      level().set(flag::alldone, true);
    });
    cue(778, [this] { gotoAndPlay("combain"); });
    // 11 "bobcocunet"
    cue(805, [this] { turtle().gotoAndPlay("nopri"); });
    cue(838, [this] { gotoAndPlay("loopcocunet"); });
    // 12 "nococunet": the coconut goes back in the basket; the lock is let go on the rest frame, once the
    // coconut is no longer held (a tap in between would make a hat of a coconut still in the basket)
    cue(899, [this] { child("cocunt").show(); });
    cue(901, [this] {
      level().set(flag::babywithcocunt, false);
      gotoAndStop(1);
    });
    // 13 "touchpot", with "bakefrompot": the bird takes its seeds only the first time
    cue(928, [this] {
      if (level().get(flag::eat).truthy()) gotoAndPlay("bakefrompot");
    });
    cue(932, [this] { level().child("pot").gotoAndPlay("takepulke"); });
    cue(937, [this] { tt::mouth(*this, 5); });
    cue(957, [this] { tt::mouth(*this, 1); });
    cue(979, [this] {
      if (level().get(flag::eat).truthy()) gotoAndPlay("no");
      else gotoAndStop(1);
    });
    // 14 "gotoniger"
    cue(997, [this] { turtle().gotoAndPlay("no"); });
    cue(1034, [this] { gotoAndStop(1); });
    // 15 "takemakush", then "loopmakush"
    cue(1089, [this] { freeLock(*this); });
    cue(1104, [this] { freeLock(*this); });
    cue(1156, [this] { gotoAndPlay("loopmakush"); });
    // 16 "putmakushinplace": the basket by the rock, for good
    cue(1265, [this] {
      child("makush").hide();
      level().child("makush").show();
      level().set(flag::makushinplace, true);
      level().set(flag::babywithmakush, tt::Value());
    });
    cue(1293, [this] { gotoAndStop(1); });
    // 17 "nomakush": the basket goes back where it lay
    cue(1352, [this] { child("makush").gotoAndStop(1); });
    cue(1380, [this] {
      level().set(flag::babywithmakush, false);
      gotoAndStop(1);
    });
    // 18 "takepri", then "looppri"
    cue(1443, [this] { freeLock(*this); });
    cue(1487, [this] { gotoAndPlay("looppri"); });
    // 19 "nopri"
    cue(1515, [this] { freeLock(*this); });
    cue(1528, [this] { gotoAndPlay("looppri"); });
    // 20 "pritobob"
    cue(1560, [this] { turtle().gotoAndPlay("s2"); });
    cue(1568, [this] { turtle().gotoAndPlay("nopri"); });
    cue(1597, [this] { gotoAndPlay("nopri"); });
    // 21 "potpri": the banana goes in the pot
    cue(1621, [this] { level().path("pot.tipot").play(); });
    cue(1629, [this] {
      level().set(flag::babywithpri, false);
      gotoAndStop(1);
    });
    // 22 "pritomonky"
    cue(1660, [this] { monkey().gotoAndPlay(2); });
    cue(1661, [this] { monkey().gotoAndPlay("eatpri"); });
    cue(1669, [this] {
      level().set(flag::babywithpri, false);
      gotoAndStop(1);
    });
    // 23 "takenotza", then "notzaloop"
    cue(1687, [this] { child("notza").hide(); });
    cue(1709, [this] { level().set(flag::babywithnotza, true); });
    cue(1736, [this] { freeLock(*this); });
    cue(1777, [this] { gotoAndPlay("notzaloop"); });
    // 24 "notzano"
    cue(1812, [this] { freeLock(*this); });
    cue(1820, [this] { gotoAndPlay("notzaloop"); });
    // 25 "notzamonkey": the feather makes the monkey sneeze
    cue(1850, [this] { tt::mouth(*this, 3); });
    cue(1861, [this] { monkey().gotoAndPlay(2); });
    cue(1862, [this] { monkey().gotoAndPlay("notza"); });
    cue(1875, [this] { tt::mouth(*this, 1); });
    cue(1901, [this] { gotoAndPlay("notzano"); });
    // 26 "notzabob"
    cue(1921, [this] { turtle().gotoAndPlay(2); });
    cue(1922, [this] { turtle().gotoAndPlay("nopri"); });
    cue(1952, [this] { gotoAndPlay("notzaloop"); });
    // 27 "snakeleft": tickled, the snake slides over to the other tree
    cue(1969, [this] { tt::setLock(root(), true); });
    cue(1997, [this] { level().child("snake").gotoAndPlay("move2Tree1"); });
    cue(2054, [this] { child("notza").show(); });
    cue(2057, [this] {
      level().set(flag::babywithnotza, false);
      gotoAndStop(1);
    });
    // 28 "snakeright"
    cue(2079, [this] { tt::setLock(root(), true); });
    cue(2102, [this] { level().child("snake").gotoAndPlay("move2Tree2"); });
    cue(2159, [this] { child("notza").show(); });
    cue(2162, [this] {
      level().set(flag::babywithnotza, false);
      gotoAndStop(1);
    });
  }
  void tap() { island::tap(level(), taps::baby); }

private:
  Clip& level() const { return parent(); }
  Clip& turtle() const { return level().child("bob"); }
  Clip& monkey() const { return level().child("monkey"); }
  void hat() { child("hat").gotoAndStop(2); }
};
TT_CLIP(Baby, "island_baby",
        {"no", "takebond", "loopbond", "bondcocunt", "combain", "loopalldone", "boballdone", "noalldone", "nobond",
         "bobbond", "monkeybond", "takecocunet", "loopcocunet", "cocunetbond", "bobcocunet", "nococunet", "touchpot",
         "bakefrompot", "gotoniger", "takemakush", "loopmakush", "putmakushinplace", "nomakush", "takepri", "looppri",
         "nopri", "pritobob", "potpri", "pritomonky", "takenotza", "notzaloop", "notzano", "notzamonkey", "notzabob",
         "snakeleft", "snakeright"},
        {"btn", "makush", "makush.btn", "cocunt", "cocunt.btn", "notza", "notza.btn", "bond", "bond.btn", "head",
         "head.mouth", "hat", "hand", "babybreath"},
        2162);

// The things the baby finds lie on the sand, each with its own button; they reach the level two up.
class Item : public Clip {
public:
  explicit Item(const TapRow& row) : row_(row) {
    cue(1, [this] {
      stop();
      child("btn").onPress(this, &Item::tap);
    });
  }
  void tap() { island::tap(ancestor(2), row_); }

private:
  const TapRow& row_;
};
TT_CLIP_AS("island_bond", Item, (taps::bond), {}, {"btn"}, 1);
TT_CLIP_AS("island_notza", Item, (taps::notza), {}, {"btn"}, 1);
TT_CLIP_AS("island_cocunt", Item, (taps::cocunt), {}, {"btn"}, 1);
// The basket: 1 lying on the sand, 2 taken (drawn in the baby's hand).
TT_CLIP_AS("island_makush", Item, (taps::makush), {}, {"btn"}, 2);

// The hat: 1 not made yet, 2 the coconut hat on the head.
class Hat : public Clip {
public:
  Hat() { cue(1, [this] { stop(); }); }
};
TT_CLIP(Hat, "island_hat", {}, {}, 2);

}  // namespace island
