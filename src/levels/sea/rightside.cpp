// The right part of the sea: the baby there, the coral with the crab, the bottle set down in place of
// the coral, and the pearl's flight from the middle.
#include "levels/sea/sea.h"

namespace sea {

class RightSide : public Clip {
public:
  RightSide() {
    cue(1, [this] {  // rest: the baby is not on the right
      stop();
      tt::startFlags(kBoard, *this, "rightside");
      if (!get("once").isSet()) {
        set("once", true);
        set("crabOnLeftSide", true);
        child("bottbasic").hide();
      }
      onTap(*this, "crabut", tapCrab);
      onTap(*this, "bottbut", tapBottle);
      onTap(*this, "btn2", tapRightBtn2);
      onTap(*this, "btn", tapRightBtn);
    });
    // the crab's runs, while the baby stands in the middle
    cue(4, [this] { lock(*this); });  // "left2right"
    cue(79, [this] {
      set("crabOnLeftSide", false);
      release(*this);
      rest();
    });
    cue(81, [this] { lock(*this); });  // "right2left"
    cue(153, [this] {
      set("crabOnLeftSide", true);
      release(*this);
      rest();
    });
    cue(171, [this] {  // "basicRight", the end of "jumpto": every sequence that ends here frees the input
      stop();
      board().set("babyposition", "right");
      release(*this);
    });
    cue(215, [this] { gotoAndPlay("no"); });  // end of "try2get"
    // "getmakel"
    cue(242, [this] {
      board().set("makelinhand", true);
      stick().hide();
      stick().gotoAndStop("empty");
    });
    cue(256, [this] { gotoAndPlay("loopmakel"); });
    cue(259, [this] { release(*this); });  // every pass of "loopmakel"
    cue(319, [this] { gotoAndPlay("loopmakel"); });
    // "finishim": the stick closes the bottle with the crab in it
    cue(340, [this] {
      child("bottbasic").hide();
      child("bott").gotoAndStop(2);
    });
    cue(350, [this] { child("bott").gotoAndStop(2); });
    cue(375, [this] {
      child("bott").gotoAndStop(3);
      board().set("alldone", true);
      board().set("bottinhand", false);
      board().set("makelinhand", false);
      child("bottbut").hide();
    });
    cue(394, [this] { release(*this); });  // every pass of "loopbottkashur"
    cue(443, [this] { gotoAndPlay("loopbottkashur"); });
    cue(479, [this] { gotoAndPlay("loopbottkashur"); });  // end of "nobottkashur"
    // "endingstory": the bottle goes into the water and the whale comes
    cue(502, [this] { child("bott").gotoAndPlay("inwater"); });
    cue(532, [this] {
      stop();
      board().child("livyatan").gotoAndPlay("show");
    });
    cue(588, [this] { gotoAndPlay("loopmakel"); });  // end of "nomakel"
    // "makelcrab": the crab snaps at the stick, and the baby drops it
    cue(633, [this] {
      board().set("makelinhand", false);
      stick().show();
      stick().gotoAndPlay("drop");
    });
    cue(640, [this] { gotoAndStop("basicRight"); });
    cue(663, [this] {  // end of "jump2middel"
      board().child("baby").gotoAndPlay("backfromright");
      rest();
    });
    cue(691, [this] { basicRight(); });  // end of "no"
    cue(741, [this] { basicRight(); });  // end of "trytakebacbuk"
    cue(755, [this] { board().set("babyposition", "right"); });  // "jumptowithbott"
    cue(760, [this] {                                            // every pass of "loopbott"
      if (board().get("crabinbott").truthy()) child("bott").gotoAndStop(2);
      release(*this);
    });
    cue(813, [this] { gotoAndPlay("loopbott"); });
    cue(837, [this] {  // end of "jump2middelbott"
      board().child("baby").gotoAndPlay("backfromrightbott");
      board().set("babyposition", "middle");
      rest();
    });
    cue(884, [this] { gotoAndPlay("nobott"); });   // end of a try with the bottle
    cue(914, [this] { gotoAndPlay("loopbott"); });  // end of "nobott"
    // "dropbottback": the bottle with the crab goes back to the left part
    cue(936, [this] { tt::mouth(*this, 5); });
    cue(970, [this] { tt::mouth(*this, 4); });
    cue(986, [this] {
      tt::mouth(*this, 1);
      board().set("bottinhand", false);
    });
    cue(990, [this] { board().path("leftside.bottbasic").gotoAndPlay(2); });
    cue(1010, [this] { gotoAndPlay("no"); });
    // "change": the bottle goes where the coral was
    cue(1057, [this] {
      child("crabut").hide();
      child("almog").hide();
      child("alomogshadow").hide();
      child("bottbut").show();
    });
    cue(1076, [this] {
      child("bottbasic").show();
      board().set("bottinplace", true);
      board().set("bottinhand", false);
    });
    cue(1090, [this] { gotoAndStop("basicRight"); });
    // "takebott": the bottle with the crab is picked up again
    cue(1102, [this] {
      child("bottbasic").hide();
      child("bott").gotoAndStop(2);
    });
    cue(1116, [this] {
      child("bottbut").hide();
      gotoAndPlay("loopbott");
      board().set("bottinhand", true);
    });
    // "withbotttakemakel": the baby lifts the stick, finds its hands full, and "kshira" sets the bottle
    // down again; the stick goes back where it lay
    cue(1120, [this] { child("bott").gotoAndStop(2); });
    cue(1138, [this] { child("bott").gotoAndStop(2); });
    cue(1164, [this] { stick().hide(); });
    cue(1180, [this] { gotoAndPlay("kshira"); });
    cue(1188, [this] { child("bott").gotoAndStop(2); });
    cue(1204, [this] {
      child("bottbut").show();
      child("bottbasic").show();
      board().set("bottinplace", true);
      board().set("bottinhand", false);
      stick().show();
    });
    cue(1218, [this] { gotoAndStop("basicRight"); });
    cue(1296, [this] {  // end of "crabgetintobott": the crab has crept into the bottle
      set("crabOnLeftSide", true);
      child("bottbasic").gotoAndStop(2);
      board().set("crabinbott", true);
      rest();
      release(*this);
    });
    cue(1396, [this] { gotoAndStop("basicRight"); });  // end of "touchShell"
    cue(1441, [this] { tt::mouth(*this, 5); });        // "touchShellCrab": pinched
    cue(1476, [this] { tt::mouth(*this, 4); });
    cue(1496, [this] { basicRight(); });
  }

private:
  Clip& board() const { return parent(); }
  Clip& stick() const { return parent().child("stick"); }
  void rest() { gotoAndStop(1); }
  void basicRight() {
    gotoAndPlay("basicRight");
    release(*this);
  }
};
TT_CLIP(RightSide, "sea_rightside",
        {"jumpto", "jumptowithbott", "basicRight", "jump2middel", "jump2middelbott", "dropbottback", "no", "nobott",
         "nomakel", "nobottkashur", "try2get", "try2getbott", "trytakebacbuk", "getmakel", "loopmakel",
         "withbotttakemakel", "makelcrab", "change", "changewithcrab", "touchShell", "touchShellCrab", "takebott",
         "finishim", "loopbott", "loopbottkashur", "kshira", "left2right", "right2left", "crabgetintobott",
         "endingstory"},
        {"almog", "alomogshadow", "crabut", "bottbasic", "bottbut", "bott", "hand", "head", "head.mouth", "btn", "btn2",
         "trrowpnin"},
        1496);

// The pearl's flight from the middle, to an end of the coral or of the bottle set down there. A pearl
// thrown where the crab sits chases it to the other end; thrown into the bottle while the crab sits at
// the right end, it draws the crab in. Any other throw only uses the pearl up.
class Flight : public Clip {
public:
  Flight() {
    cue(1, [this] { stop(); });
    cue(2, [this] {
      bool left = rightside().get("trrow").text() == "left";
      if (!levelOf(*this).get("bottinplace").truthy()) gotoAndPlay(left ? "leftone" : "rightone");
      else gotoAndPlay(left ? "bottleft" : "bottright");
    });
    for (int f : {5, 56, 106, 156}) cue(f, [this] { levelOf(*this).set("pnininhand", false); });
    cue(12, [this] {  // "leftone"
      if (crabLeft()) rightside().gotoAndPlay("left2right");
    });
    cue(62, [this] {  // "rightone"
      if (!crabLeft()) rightside().gotoAndPlay("right2left");
    });
    cue(162, [this] {  // "bottright"
      if (!crabLeft()) rightside().gotoAndPlay("crabgetintobott");
    });
    for (int f : {53, 104, 154, 204}) cue(f, [this] { gotoAndStop(1); });
  }

private:
  Clip& rightside() const { return parent(); }
  bool crabLeft() const { return rightside().get("crabOnLeftSide").truthy(); }
};
TT_CLIP(Flight, "sea_trrowpnin", {"leftone", "rightone", "bottleft", "bottright"}, {}, 204);

// The crab's picture where it sits: 1 at the left end of the coral, 2 at the right end, 3 nowhere (in
// the bottle). Before the right part has first rested, the crab is at the left end.
class CrabSpot : public Clip {
public:
  CrabSpot() {
    cue(1, [this] {
      stop();
      const Clip& r = parent();
      if (levelOf(*this).get("crabinbott").truthy()) gotoAndStop(3);
      else if (r.get("crabOnLeftSide").isSet() && !r.get("crabOnLeftSide").truthy()) gotoAndStop(2);
    });
  }
};
TT_CLIP(CrabSpot, "sea_crab", {}, {}, 3);

// The bottle set down on the right: 1 empty, 2 with the crab.
TT_CLIP(StillClip, "sea_bottbasic_right", {}, {}, 2);

}  // namespace sea
