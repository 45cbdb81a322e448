// The garden's things: the toolbox, the bush with its crate and leaves, the pit and its hook, the water tap,
// the gardener with his hose scene, the tractor, and the figures that live by themselves.
#include "levels/garden/garden.h"

namespace garden {

namespace {
// A clip placed directly on the level.
struct OnLevel : Clip {
  Clip& level() const { return parent(); }
  Clip& baby() const { return level().child("baby"); }
  void start(const char* label) const { baby().gotoAndPlay(label); }
};
}  // namespace

// The toolbox, with the pruning shears inside.
class Toolbox : public OnLevel {
public:
  Toolbox() {
    cue(1, [this] {
      stop();
      child("btn1").onPress(this, &Toolbox::tapBox);
    });
    cue(36, [this] {  // open: the shears wait to be taken
      stop();
      child("btn2").onPress(this, &Toolbox::tapShears);
    });
    cue(66, [this] {
      stop();
      start("backWithMaz");
    });
  }
  void tapBox() {
    if (!tt::takeSceneLock(*this)) return;
    start("gotoToolbox");
  }
  // The shears answer while the baby's walk holds the lock: they are its goal.
  void tapShears() { play(); }
};
TT_CLIP(Toolbox, "garden_toolbox", {"enter"}, {"hand", "head", "btn1", "btn2"}, 66);

// The bush, hiding a crate.
class Bush : public OnLevel {
public:
  Bush() {
    cue(1, [this] {
      stop();
      child("btn").onPress(this, &Bush::tapBush);
    });
    cue(41, [this] { gotoAndStop(1); });  // end of "shake"
    cue(114, [this] { start("backFromBush"); });
    cue(123, [this] {  // cut: the crate shows
      stop();
      child("btn2").onPress(this, &Bush::tapCrate);
    });
  }
  void tapBush() {
    if (!tt::takeSceneLock(*this)) return;
    start(holdsShears(level()) ? "cutBush" : "touchBuch");
  }
  void tapCrate() {
    if (!tt::takeSceneLock(*this)) return;
    start("pushCrate");
  }
};
TT_CLIP(Bush, "garden_bush", {"shake", "cutBush"}, {"crate", "flyale", "btn", "btn2", "head"}, 123);

// The crate in the bush; "push" takes it to the tractor.
class Crate : public Clip {
public:
  Crate() {
    cue(1, [this] { stop(); });
    cue(140, [this] {
      Clip& level = ancestor(2);
      level.set("crateInPlace", true);
      level.child("baby").gotoAndPlay("backFromCrate");
      level.path("baby.box").show();
      stop();
    });
  }
};
TT_CLIP(Crate, "garden_crate", {"push"}, {}, 140);

// A leaf cut off the bush flies once, one of five ways.
class Leaf : public Clip {
public:
  explicit Leaf(std::vector<int> ends) {
    cue(1, [this] { gotoAndPlay("s" + std::to_string(randomInt(1, 5))); });
    for (int f : ends) cue(f, [this] { stop(); });
  }
};
TT_CLIP_AS("garden_leaf_a", Leaf, (std::vector<int>{16, 43, 64, 86, 114}), {"s1", "s2", "s3", "s4", "s5"}, {}, 114);
TT_CLIP_AS("garden_leaf_b", Leaf, (std::vector<int>{13, 29, 48, 67, 84}), {"s1", "s2", "s3", "s4", "s5"}, {}, 84);

// The covered pit under the crane. `clickOn` says whether the baby came for the cover or the hook.
class Pit : public OnLevel {
public:
  Pit() {
    cue(1, [this] {
      stop();
      switch (chainStatus(level())) {
        case kChainUp: child("chain").gotoAndStop(2); break;
        case kChainDown: child("chain").gotoAndStop(1); break;
        case kHooked: gotoAndStop("connectedDown"); break;
        case kCoverLifted: gotoAndStop("connectedUp"); break;
      }
      child("btn").onPress(this, &Pit::tapCover);
    });
    cue(13, [this] {  // the baby is at the pit
      if (get("clickOn").text() == "cover") gotoAndPlay("tryToOpen");
      else if (child("chain").currentFrame() == 1) gotoAndPlay("connectHook");
      else gotoAndPlay("reachHook");
    });
    cue(30, [this] { path("head.gabot").gotoAndPlay("try"); });
    cue(87, [this] { backToRest(); });   // end of "tryToOpen": too heavy
    cue(147, [this] { backToRest(); });  // end of "reachHook": too high
    cue(224, [this] {                    // end of "connectHook"
      start("backFromPit");
      gotoAndStop("connectedDown");
      level().set("chainStatus", int(kHooked));
    });
    cue(238, [this] { child("hole").onPress(this, &Pit::tapHole); });
  }
  void tapCover() { come("cover"); }
  // The crack under the hooked cover: a peek into the pit.
  void tapHole() {
    if (!tt::takeSceneLock(*this)) return;
    level().gotoAndStop(4);
  }
  void come(const char* what) {
    if (!tt::takeSceneLock(*this)) return;
    if (holdsShears(level())) return start("mazNo");
    set("clickOn", what);
    start("goToPit");
  }

private:
  void backToRest() {
    start("backFromPit");
    gotoAndStop(1);
  }
};
TT_CLIP(Pit, "garden_pit", {"enter", "tryToOpen", "reachHook", "connectHook", "connectedDown", "connectedUp"},
        {"hand", "head", "head.gabot", "chain", "hook", "hook.cc", "btn", "hole"}, 238);
TT_CLIP(StillClip, "garden_chain", {}, {}, 2);

// The hook at the end of the chain. Its button goes where the hook hangs: high under the crane, or down
// on the ground by the cover, so that it never lies over the cover where no hook is.
class Hook : public Clip {
public:
  Hook() {
    cue(1, [this] {
      stop();
      child("cc").onPress(this, &Hook::tap);
      follow();
      onEnterFrame([this] { follow(); });
    });
  }
  void follow() {
    const bool lowered = parent().child("chain").currentFrame() == 1;
    child("cc").setY(lowered ? 22 : -22);
  }
  void tap() {
    Clip& pit = parent();
    if (auto* p = dynamic_cast<Pit*>(&pit)) p->come("hook");
  }
};
TT_CLIP(Hook, "garden_hook", {}, {"cc"}, 1);

// The baby's eyebrows at the pit: knit while it tries to lift the cover.
class Gabot : public Clip {
public:
  Gabot() {
    cue(1, [this] { stop(); });
    cue(40, [this] { gotoAndStop(1); });
  }
};
TT_CLIP(Gabot, "garden_gabot", {"try"}, {}, 40);
TT_CLIP_AS("garden_pit_head", tt::RandomIdle, (1, "blink", 0, tt::drawAbove(0.95), {4, 8}), {"blink"}, {"mouth", "gabot"}, 8);

// The water tap that feeds the gardener's hose.
class Tap : public OnLevel {
public:
  Tap() {
    cue(1, [this] {
      stop();
      child("btn").onPress(this, &Tap::tap);
    });
    cue(125, [this] { level().child("man").set("closing", true); });  // the water is off
    cue(184, [this] {
      stop();
      start("backFromTap");
    });
  }
  void tap() {
    if (tt::lockHeld(tt::lockOwner(*this))) return;
    if (holdsShears(level())) return start("mazNo");  // without taking the lock
    tt::takeSceneLock(*this);
    start("gotoTap");
  }
};
TT_CLIP(Tap, "garden_tap", {"enter"}, {"hand", "head", "btn"}, 184);

// The gardener waters until the water stops; then he puts his hose down and idles.
class Man : public OnLevel {
public:
  Man() {
    tt::stopOffStage(*this, 2);
    cue(1, [this] {
      if (get("closing").truthy()) gotoAndPlay("closewater");
      else gotoAndPlay(randomInt(1, 50));
    });
    cue(132, [this] { gotoAndPlay(1); });  // the watering loop
    cue(217, [this] { baby().child("btzinor").show(); });  // the hose lies on the ground
    cue(322, [this] {
      if (random() < 0.5) gotoAndPlay("loop");
    });
    cue(359, [this] {
      if (random() < 0.5) gotoAndPlay("loop3");
    });
    cue(360, [this] { gotoAndPlay("loop2"); });
  }
};
TT_CLIP(Man, "garden_man", {"closewater", "loop", "loop2", "loop3"}, {"tzinor"}, 360);

// The hose scene: the baby sprays the hose's water at the pit. Into the open pit it goes to the frog;
// on the closed cover it only splashes, and the baby comes back.
class HoseScene : public Clip {
public:
  HoseScene() {
    cue(1, [this] { stop(); });  // waits for the baby
    cue(30, [this] {
      Clip& level = ancestor(2);
      if (chainStatus(level) != kCoverLifted) return;
      level.set("pimpinhand", true);
      level.gotoAndStop(4);
      stop();
    });
    cue(100, [this] { ancestor(2).child("baby").gotoAndPlay("backFromTap"); });
  }
};
TT_CLIP(HoseScene, "garden_hose_scene", {}, {"hand", "head", "tzinor"}, 100);

// The tractor: the way up into the cab, where the crane is worked.
class Tractor : public OnLevel {
public:
  Tractor() {
    cue(1, [this] {
      stop();
      child("b").onPress(this, &Tractor::tap);
    });
    cue(2, [this] { stop(); });
    cue(3, [this] { stop(); });
  }
  void tap() {
    if (!tt::takeSceneLock(*this)) return;
    if (holdsShears(level())) return start("mazNo");
    start(level().get("crateInPlace").truthy() ? "getintothetractor" : "tractorNoCrate");
  }
};
TT_CLIP(Tractor, "garden_tractor", {}, {"b"}, 3);

// Figures that live by themselves.
TT_CLIP_AS("garden_flowerpot", tt::RandomStill, ());

// The gnome stands still; off the display it rests on its frame 2.
class Gnome : public Clip {
public:
  Gnome() {
    tt::stopOffStage(*this, 2);
    cue(1, [this] { stop(); });
  }
};
TT_CLIP(Gnome, "garden_gnome", {}, {}, 1);

// The sunflower bobs when tapped, busy baby or not.
class Sunflower : public Clip {
public:
  Sunflower() {
    cue(1, [this] {
      stop();
      child("btn").onPress(this, &Sunflower::tap);
    });
  }
  void tap() { play(); }
};
TT_CLIP(Sunflower, "garden_sunflower", {}, {"btn"}, 1);

// Starts the butterfly part way round its flight.
class Butterflies : public Clip {
public:
  Butterflies() {
    cue(1, [this] { child("f_mc").gotoAndPlay(15); });
  }
};
TT_CLIP(Butterflies, "garden_butterflies", {}, {"f_mc"}, 1);

}  // namespace garden
