// The Boss baby: rests empty-handed on frame 1 and plays every sequence of the room. Its rest frame
// keeps the lock as it finds it: each sequence that hands control back releases the lock itself.
#include "levels/boss/boss.h"

namespace boss {

Baby::Baby() {
  auto rest = [this] { gotoAndStop(1); };
  auto releaseAndRest = [this, rest] {
    release(*this);
    rest();
  };
  auto loop = [this](const char* label) { return [this, label] { gotoAndPlay(label); }; };

  cue(1, [this] {
    stop();
    if (!get("flagkeyflore").isSet()) {  // the key lies on the floor only once it is thrown there
      child("keyflore").hide();
      set("flagkeyflore", true);
    }
    child("btn2").onPress(this, &Baby::tapTofli);
    child("btn3").onPress(this, &Baby::tapKukia);
    child("btn4").onPress(this, &Baby::tapPush);
    child("redstonbut").onPress(this, &Baby::tapRedrock);
    child("shatiachbut").onPress(this, &Baby::tapShatiach);
    child("holebut").onPress(this, &Baby::tapHole);
    child("sakimbtn").onPress(this, &Baby::tapSakim);
    child("bluerokebtn").onPress(this, &Baby::tapBluerock);
    child("lockbtn").onPress(this, &Baby::tapLock);
    child("whitebtn").onPress(this, &Baby::tapWhite);
  });
  // "trygetred": jumps for something high, in vain
  cue(32, [this] { release(*this); });
  cue(34, rest);
  // "tofli": a bite of the snack, and a new one on the plate
  cue(66, [this] { child("tofli").hide(); });
  cue(116, [this] { tt::mouth(*this, 5); });
  cue(149, [this] { tt::mouth(*this, 1); });
  cue(191, [this] { child("tofli").show(); });
  cue(213, releaseAndRest);
  // "catchwithe": the friend hands the white rock down
  cue(228, [this] {
    room().set("rockcolor", int(kWhite));
    room().set("holdWhiterock", true);
  });
  cue(232, loop("redrockloop"));
  // "catchblue": the friend hands the blue rock down
  cue(248, [this] {
    room().set("rockcolor", int(kBlue));
    room().set("holdBluerock", true);
  });
  cue(252, loop("redrockloop"));
  // "friends": the friend is out
  cue(260, [this] { tt::mouth(*this, 2); });
  cue(296, [this] { room().set("albertinplace", true); });
  cue(328, releaseAndRest);
  // "trygetlock", then "no"
  cue(459, releaseAndRest);
  // "alberttakeblue": the friend jumps for the blue stone; the baby waits for it to come down
  cue(471, [this] { child("albert").gotoAndPlay("jumptoblue"); });
  cue(473, [this] { child("bluerokebtn").hide(); });
  cue(526, rest);
  // "gotohole": who is in the hole?
  cue(564, [this] {
    if (room().get("mouseinhole").truthy()) {
      gotoAndPlay("scard");
      child("mouse").gotoAndPlay("takecover");
    } else if (room().get("yellowinplace").truthy()) {
      room().set("yellowinplace", false);
      gotoAndPlay("takeyellowrock");
    } else {
      gotoAndPlay("nothinginhole");
    }
  });
  cue(625, loop("backfromhole"));  // end of "nothinginhole"
  cue(632, [this] { tt::mouth(*this, 5); });
  cue(648, [this] { tt::mouth(*this, 1); });
  cue(680, releaseAndRest);
  // "takeyellowrock"
  cue(688, [this] {
    room().set("rockcolor", int(kYellow));
    child("mouse").child("yellowrock").hide();
  });
  cue(713, [this] { room().set("holdYellowrock", true); });
  cue(738, loop("redrockloop"));
  // "scard": the mouse jumps out at the baby
  cue(775, loop("no"));
  // "touchorangechain": a tug, and the chain goes up
  cue(819, [this] { child("orangechine").play(); });
  // with the key on its way up, or the parrot opening the door, the friend will come to meet the baby:
  // the lock stays held until "friends" ends, so that no other sequence (nor an errand of the friend) is
  // cut off half-way
  auto releaseUnlessDoorOpening = [this, rest, releaseAndRest] {
    if (doorOpening()) return rest();
    releaseAndRest();
  };
  cue(880, releaseUnlessDoorOpening);
  cue(988, releaseAndRest);   // "trygetorange"
  cue(1101, releaseAndRest);  // "trygetpink"
  cue(1213, releaseAndRest);  // "trygetgarlick"
  // "takecheese": off the red chain, which goes up again
  cue(1233, [this] {
    Clip& chain = child("redchine");
    chain.child("cheesebut").hide();
    chain.child("cheese").hide();
    room().set("holdCheese", true);
  });
  cue(1242, [this] { child("redchine").play(); });
  cue(1254, [this] { release(*this); });  // "cheeseloop"
  cue(1294, loop("cheeseloop"));
  cue(1328, loop("cheeseloop"));  // end of "cheeseno"
  // "cheesehole": the cheese laid at the hole, for the mouse
  cue(1379, [this] { child("mouse").child("cheese").show(); });
  cue(1384, [this] {
    Clip& mouse = child("mouse");
    if (room().get("mouseinhole").truthy()) mouse.gotoAndPlay("takecheese");
    else mouse.child("sheker").play();
  });
  cue(1405, [this] {
    room().set("holdCheese", false);
    if (!room().get("mouseinhole").truthy()) release(*this);  // else the mouse lets go when it leaves
    gotoAndStop(1);
  });
  // "gotosakim": the mouse runs from the sacks into its hole
  cue(1435, [this] {
    child("sakim").play();
    child("sakimbtn").hide();
  });
  cue(1442, [this] { tt::mouth(*this, 5); });
  cue(1466, [this] { tt::mouth(*this, 4); });
  cue(1551, [this] { tt::mouth(*this, 1); });
  cue(1563, releaseAndRest);
  // "takekeyfromshatiach": waits here until the dog gives the key
  cue(1587, [this] { child("shatiach").play(); });
  cue(1590, [this] {
    stop();
    room().set("holdKey", true);
  });
  cue(1620, [this] { release(*this); });  // "keyloop"
  cue(1680, loop("keyloop"));
  // "combainkeyandorange": the key hung on the orange chain
  cue(1741, [this] {
    room().set("holdKey", false);
    child("orangechine").child("key").show();
    room().set("showkey", true);
  });
  cue(1787, releaseAndRest);
  cue(1822, loop("trowkey"));   // end of "keyno"
  cue(1953, loop("keyloop"));   // end of "keykukia"
  cue(2076, loop("trowkey"));   // end of "keylock"
  // "trowkey": down on the floor with it
  cue(2114, [this] { child("keyflore").show(); });
  cue(2116, [this, releaseAndRest] {
    room().set("holdKey", false);
    releaseAndRest();
  });
  // "takekeyfromfloor"
  cue(2158, [this] {
    child("keyflore").hide();
    room().set("holdKey", true);
  });
  cue(2192, loop("keyloop"));
  // "turnkukia": a pull on the clock's weight
  cue(2237, [this] { room().child("kukia").play(); });
  cue(2284, releaseAndRest);
  // "takeRedrock": off the table
  cue(2333, [this] {
    Clip& table = child("frontable");
    table.child("redrock").hide();
    table.child("rockshadow").hide();
    child("redstonbut").hide();
  });
  cue(2359, [this] { release(*this); });  // "redrockloop"
  cue(2423, loop("redrockloop"));
  cue(2512, loop("redrockloop"));  // end of "redrockno"
  cue(2641, loop("redrockloop"));  // end of "rocktokukia"
  cue(2675, loop("redrockloop"));  // end of "rocktoshatiach"
  cue(2792, loop("redrockloop"));  // end of "rocktohole"
  // "putRockInPlace", then "level1" .. "level4" by the slot chosen
  cue(2819, [this] { gotoAndPlay("level" + room().get("koma").text()); });
  cue(2835, [this] { fillSlot(1); });
  cue(2847, loop("backfromroksplace"));
  cue(2861, [this] { fillSlot(2); });
  cue(2877, loop("backfromroksplace"));
  cue(2890, [this] { fillSlot(3); });
  cue(2902, loop("backfromroksplace"));
  cue(2915, [this] { fillSlot(4); });
  cue(2927, loop("backfromroksplace"));
  cue(2954, [this, releaseAndRest] {
    for (const char* f : {"holdRedrock", "holdYellowrock", "holdBluerock", "holdWhiterock"}) room().set(f, false);
    releaseAndRest();
  });
  // "pushthebut"
  cue(2995, [this] { room().path("game.btn").play(); });
  cue(3041, releaseUnlessDoorOpening);  // orange again sends the key up as a tug does
  // "lookup", "smileup": the end
  cue(3042, [this] { tt::mouth(*this, 5); });
  cue(3116, [this] { stop(); });
  cue(3117, [this] { tt::mouth(*this, 3); });
  cue(3136, [this] { stop(); });
}

// The parrot is opening the door, or the key hangs on the orange chain on its way up to it.
bool Baby::doorOpening() const {
  if (child("menash").isPlaying()) return true;
  const Clip& chain = child("orangechine");
  return room().get("showkey").truthy() && chain.isPlaying() && chain.currentFrame() > kOrangeDown;
}

// The rock goes into slot n: the slot's stone shows its colour (stone frame = colour + 1).
void Baby::fillSlot(int n) {
  int c = room().get("rockcolor").integer() + 1;
  room().set("rockcolor", c);
  room().path("game.s" + std::to_string(n) + ".stone").gotoAndStop(c);
}

}  // namespace boss

namespace {
using boss::Baby;
}
TT_CLIP(Baby, "boss_baby",
        {"pushthebut", "turnkukia", "tofli", "takeRedrock", "takekeyfromshatiach", "gotohole", "gotosakim",
         "alberttakeblue", "trygetred", "trygetlock", "no", "rocktokukia", "rocktoshatiach", "rocktohole", "keykukia",
         "keylock", "cheesehole", "redrockno", "keyno", "cheeseno", "takekeyfromfloor", "takecheese", "combainkeyandorange",
         "trygetorange", "touchorangechain", "trygetpink", "trygetgarlick", "putRockInPlace", "friends", "catchblue",
         "catchwithe", "lookup", "smileup", "redrockloop", "keyloop", "cheeseloop", "scard", "takeyellowrock",
         "nothinginhole", "backfromhole", "trowkey", "backfromroksplace", "level1", "level2", "level3", "level4"},
        {"btn2", "btn3", "btn4", "redstonbut", "shatiachbut", "holebut", "sakimbtn", "bluerokebtn", "lockbtn", "whitebtn",
         "tofli", "frontable.redrock", "frontable.rockshadow", "shatiach", "mouse.cheese", "mouse.yellowrock",
         "mouse.sheker", "sakim", "menash.door", "lavan", "albert", "redchine.cheese", "redchine.cheesebut",
         "orangechine.key", "rope.ropein", "man.chilli", "man.garlic", "keyflore", "babybreath.head.mouth", "head.mouth",
         "hand"},
        3136);
