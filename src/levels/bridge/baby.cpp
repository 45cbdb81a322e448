// The bridge baby: one long clip with every sequence, its cues by frame number, and the taps on the
// things it draws (towel, brush, mixer, cabinet, powder, laundry tub).
#include "levels/bridge/bridge.h"

namespace bridge {

namespace {
// What the baby holds decides every tap.
enum class Held { Nothing, Brush, Powder, Towel, Wrapped };
Held heldBy(const Clip& level) {
  if (level.get("withmivreshet").truthy()) return Held::Brush;
  if (level.get("withavka").truthy()) return Held::Powder;
  if (level.get("withmagevet").truthy()) return Held::Towel;
  if (level.get("atuf").truthy()) return Held::Wrapped;
  return Held::Nothing;
}
}  // namespace

class BridgeBaby : public Clip {
public:
  BridgeBaby() {
    // rest: right side, empty-handed
    cue(1, [this] {
      stop();
      tt::setLock(root(), false);
      if (!get("flagAvkaout").isSet()) {
        child("avkaout").hide();
        set("flagAvkaout", true);
        // the baby's own pieces let taps through to what stands behind it
        for (const char* n : {"legL", "legR", "babybreath", "head", "armL", "armR", "hand"}) {
          child(n).setMouseEnabled(false);
          child(n).setMouseChildren(false);
        }
      }
      child("magevetbut").onPress(this, &BridgeBaby::tapTowel);
      child("mivreshetbut").onPress(this, &BridgeBaby::tapBrush);
      child("btn").onPress(this, &BridgeBaby::tapMixer);
      child("aronbut").onPress(this, &BridgeBaby::tapCabinet);
      child("avkabut").onPress(this, &BridgeBaby::tapPowder);
      child("btn6").onPress(this, &BridgeBaby::tapTub);
    });
    cue(35, [this] { rest(); });   // end of "no"
    cue(188, [this] { rest(); });  // end of "touchmearbel"
    // "jump2left": over the towel bridge to the cabinet
    cue(251, [this] { level().set("leftside", true); });
    cue(275, [this] {
      if (level().get("openbox").truthy()) gotoAndPlay("leftside");
    });
    cue(288, [this] {  // the cabinet is locked: the scene shows the locks, the lock still held
      stop();
      level().play();
    });
    // "backfromlocks"
    cue(292, [this] {
      child("aron").play();
      child("aronbut").hide();
    });
    // "leftside": waits on the left
    cue(302, [this] { tt::setLock(root(), false); });
    cue(364, [this] { gotoAndPlay("leftside"); });
    cue(395, [this] { gotoAndPlay("leftside"); });  // end of "leftsideno"
    // "jumptoright"
    cue(424, [this] { level().set("leftside", false); });
    cue(465, [this] { rest(); });
    // "takeavka"
    cue(496, [this] {
      child("avkabut").hide();
      path("aron.avka").hide();
    });
    // "leftavkastand"
    cue(528, [this] { tt::setLock(root(), false); });
    cue(586, [this] { gotoAndPlay("leftavkastand"); });
    cue(617, [this] { gotoAndPlay("leftavkastand"); });  // end of "leftavkano"
    // "jumprightavka"
    cue(651, [this] { level().set("leftside", false); });
    // "rightavkastand"
    cue(688, [this] { tt::setLock(root(), false); });
    cue(760, [this] { gotoAndPlay("rightavkastand"); });
    cue(792, [this] { gotoAndPlay("rightavkastand"); });  // end of "rightavkano"
    cue(834, [this] { child("avkaout2").gotoAndPlay(2); });  // "avkatof": the powder spills
    cue(897, [this] { gotoAndPlay("rightavkastand"); });
    cue(938, [this] { child("avkaout2").gotoAndPlay(2); });  // "avkatomearbel": spills again
    cue(1001, [this] { gotoAndPlay("rightavkastand"); });
    // "avkatogigit": the powder goes into the tub for the machine
    cue(1042, [this] { child("avkaout2").play(); });
    cue(1057, [this] { level().set("avkainmachin", true); });
    cue(1101, [this] { level().set("withavka", false); });
    cue(1148, [this] { rest(); });
    // "trygetavka": the cabinet is out of reach across the mixer
    cue(1186, [this] { tt::mouth(*this, 5); });
    cue(1195, [this] { tt::mouth(*this, 1); });
    cue(1257, [this] { rest(); });
    // "takegerev": a sock from the tub, looked at and put back
    cue(1297, [this] { tt::mouth(*this, 4); });
    cue(1308, [this] { tt::mouth(*this, 5); });
    cue(1327, [this] { tt::mouth(*this, 1); });
    cue(1375, [this] { rest(); });
    // "takemagevet": the dirty towel off the floor
    cue(1379, [this] { child("magevetbut").hide(); });
    cue(1425, [this] { child("smartut").hide(); });
    cue(1438, [this] { path("smar.smartut").gotoAndPlay("hold"); });
    cue(1448, [this] { level().set("withmagevet", true); });
    // "magevetloop": waits with the towel
    cue(1471, [this] {
      path("smar.smartut").gotoAndPlay("hold");
      tt::setLock(root(), false);
    });
    cue(1538, [this] { gotoAndPlay("magevetloop"); });
    // "magevetfromtof": the towel out of the machine
    cue(1563, [this] { level().set("withmagevet", true); });
    cue(1584, [this] { drumTowel().hide(); });
    cue(1624, [this] {
      level().set("smartutinmehona", false);
      gotoAndPlay("magevetloop");
    });
    // "takecover": wrapped in the clean towel, the baby waits in the tub for the arm
    cue(1699, [this] {
      stop();
      Clip& fig = level().path("zeroa.baby");
      fig.show();
      fig.gotoAndPlay("showin");
    });
    // "magevettotof": the towel into the machine
    cue(1755, [this] { level().set("withmagevet", false); });
    cue(1762, [this] { drumTowel().show(); });
    cue(1784, [this] {
      level().set("smartutinmehona", true);
      rest();
    });
    // "takemagevetfrommearbel": the towel off the mixer; the blades turn again
    cue(1835, [this] {
      Clip& tof = level().child("tof");
      tof.gotoAndStop(1);
      level().set("withmagevet", true);
      tof.child("tofinside").gotoAndStop(1);
      level().set("cleandarty", 16);
    });
    cue(1879, [this] { gotoAndPlay("magevetloop"); });
    cue(1914, [this] { gotoAndPlay("magevetloop"); });  // end of "magevetno"
    cue(1994, [this] { gotoAndPlay("magevetloop"); });  // end of "magevettryavka"
    cue(2113, [this] { gotoAndPlay("magevetloop"); });  // end of "magevetmearbel"
    // "magevetkvisa": the towel into the tub, for the arm
    cue(2180, [this] { level().path("zeroa.smar").show(); });
    cue(2182, [this] { level().set("withmagevet", false); });
    cue(2215, [this] { level().set("babyputsmartutinkvisa", true); });
    cue(2218, [this] { rest(); });
    // "takemivreshet"
    cue(2226, [this] { child("mivreshetbut").hide(); });
    cue(2241, [this] { child("mivreshet").hide(); });
    cue(2259, [this] { level().set("withmivreshet", true); });
    // "mivreshetloop": waits with the brush
    cue(2293, [this] { tt::setLock(root(), false); });
    cue(2352, [this] { gotoAndPlay("mivreshetloop"); });
    // "mivreshetmachine": the brush lights the fire; it is used up
    cue(2390, [this] {
      Clip& door = level().path("kvisa.lowerDoor");
      door.stop();
      door.child("hole").gotoAndPlay("light");
    });
    cue(2416, [this] {
      level().set("withmivreshet", false);
      rest();
    });
    cue(2562, [this] { gotoAndPlay("mivreshetloop"); });  // end of "mivreshetno"
    // "mivershetkvisa": the brush goes back to its place
    cue(2594, [this] { child("mivreshet2").play(); });
    cue(2623, [this] {
      child("mivreshet").show();
      level().set("withmivreshet", false);
      child("mivreshetbut").show();
      rest();
    });
    cue(2659, [this] { gotoAndPlay("mivreshetloop"); });  // end of "mivreshettof"
  }

  // --- taps on the things the baby draws ---
  void tapTowel() {
    if (!tt::takeLock(root())) return;
    switch (heldBy(level())) {
      case Held::Brush: return start("mivreshetno");
      case Held::Nothing: return start("takemagevet");
      default: return cannotArise();
    }
  }
  void tapBrush() {
    if (!tt::takeLock(root())) return;
    switch (heldBy(level())) {
      case Held::Powder: return start(left() ? "leftavkano" : "rightavkano");
      case Held::Towel: return start("magevetno");
      case Held::Nothing: return start(left() ? "leftsideno" : "takemivreshet");
      default: return cannotArise();
    }
  }
  void tapMixer() {
    if (!tt::takeLock(root())) return;
    switch (heldBy(level())) {
      case Held::Brush: return start("mivreshettof");
      case Held::Powder: return start(left() ? "jumprightavka" : "avkatomearbel");
      case Held::Towel: return start("magevetmearbel");
      case Held::Nothing:
        if (left()) return start("jumptoright");
        if (level().get("magevetontof").truthy()) {
          level().set("magevetontof", false);
          return start("takemagevetfrommearbel");
        }
        return start("touchmearbel");
      default: return cannotArise();
    }
  }
  void tapCabinet() {
    if (!tt::takeLock(root())) return;
    switch (heldBy(level())) {
      case Held::Brush: return start("mivreshetno");
      case Held::Towel: return start("magevettryavka");
      case Held::Nothing: return start(level().get("magevetontof").truthy() ? "jump2left" : "trygetavka");
      default: return cannotArise();
    }
  }
  void tapPowder() {
    if (!tt::takeLock(root())) return;
    switch (heldBy(level())) {
      case Held::Brush: return start("mivreshetno");
      case Held::Towel: return start("magevetno");
      case Held::Nothing:
        if (left()) {
          start("takeavka");
          child("avkabut").hide();
          level().set("withavka", true);
          return;
        }
        return start(level().get("magevetontof").truthy() ? "jump2left" : "trygetavka");
      default: return cannotArise();
    }
  }
  void tapTub() {
    if (!tt::takeLock(root())) return;
    switch (heldBy(level())) {
      case Held::Brush:
        level().set("withmivreshet", false);
        return start("mivershetkvisa");
      case Held::Powder: return start(left() ? "leftavkano" : "avkatogigit");
      case Held::Towel: return start(level().get("mitlabesh").truthy() ? "takecover" : "magevetkvisa");
      case Held::Nothing: return start(left() ? "leftsideno" : "takegerev");
      default: return cannotArise();
    }
  }

private:
  Clip& level() const { return parent(); }
  bool left() const { return level().get("leftside").truthy(); }
  Clip& drumTowel() const { return level().path("kvisa.glassDoor.tof.smar"); }
  void rest() { gotoAndStop(1); }
  void start(const char* label) { gotoAndPlay(label); }
  // a tap the item rules exclude: let the lock go again, do nothing
  void cannotArise() { tt::setLock(root(), false); }
};
TT_CLIP(BridgeBaby, "bridge_baby",
        {"no", "touchmearbel", "jump2left", "backfromlocks", "leftside", "leftsideno", "jumptoright", "takeavka",
         "leftavkastand", "leftavkano", "jumprightavka", "rightavkastand", "rightavkano", "avkatof", "avkatomearbel",
         "avkatogigit", "trygetavka", "takegerev", "takemagevet", "magevetloop", "magevetfromtof", "takecover",
         "magevettotof", "takemagevetfrommearbel", "magevetno", "magevettryavka", "magevetmearbel", "magevetkvisa",
         "takemivreshet", "mivreshetloop", "mivreshetmachine", "mivreshetno", "mivershetkvisa", "mivreshettof"},
        {"magevetbut", "mivreshetbut", "btn", "aronbut", "avkabut", "btn6", "smartut", "mivreshet", "mivreshet2", "aron",
         "aron.avka", "avkaout", "head", "head.mouth", "babybreath", "hand", "legL", "legR", "armL", "armR"},
        2659);

// The cabinet on the left: closed until the locks are picked.
class Aron : public Clip {
public:
  Aron() {
    cue(1, [this] { stop(); });
    cue(18, [this] { levelOf(*this).set("openbox", true); });
    cue(30, [this] { stop(); });
    cue(31, [this] { stop(); });
  }
};
TT_CLIP(Aron, "bridge_aron", {}, {"avka"}, 31);

// The towel, wherever it shows: its three parts take the towel's look of the moment it appears.
class Rag : public Clip {
public:
  Rag() {
    cue(1, [this] {
      stop();
      showTowelLook(*this);
    });
    cue(37, [this] { gotoAndPlay("hold"); });
  }
};

void showTowelLook(Clip& rag) {
  std::string look = levelOf(rag).get("situ").text();
  if (look != "clean") look = "darty";  // before the board is set, the towel is dirty
  for (const char* v : {"v1", "v2", "v3"}) rag.path(std::string(v) + ".smartut").gotoAndStop(look);
}
TT_CLIP(Rag, "bridge_rag", {"hold"}, {"v1.smartut", "v2.smartut", "v3.smartut"}, 37);
TT_CLIP(StillClip, "bridge_rag_part", {"darty", "clean"}, {}, 1);

// Spilt powder and the brush put back: they rest until a cue plays them.
TT_CLIP(StillClip, "bridge_avkaout", {}, {}, 1);
TT_CLIP(StillClip, "bridge_avkaout2", {}, {}, 1);
TT_CLIP(StillClip, "bridge_mivreshet2", {}, {}, 1);

// What the baby carries lets taps through, like the baby itself: a held towel or box never hides the brush.
TT_CLIP_AS("bridge_smar", tt::InertClip, ());
TT_CLIP_AS("bridge_held_powder", tt::InertClip, ());
TT_CLIP_AS("bridge_held_brush", tt::InertClip, ());
TT_CLIP_AS("bridge_held_sock", tt::InertClip, ());

}  // namespace bridge
