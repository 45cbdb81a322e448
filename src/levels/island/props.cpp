// The island's other clips: the pot and its parrot, the monkey and the two palms, the rock, the snake,
// the turtle, and the things that live by themselves.
#include "levels/island/island.h"

namespace island {

namespace {
Clip& babyOf(const Clip& level) { return level.child("baby"); }
}  // namespace

// The pot by the fire, with the parrot `tuki`, its seeds, the feather that drops and the smoke.
class Pot : public Clip {
public:
  Pot() {
    cue(1, [this] {
      stop();
      tt::startFlags(kBoard, *this, "pot");
      child("btn").onPress(this, &Pot::tap);
    });
    cue(2, [this] { child("btn").onPress(this, &Pot::tap); });
    // "takepulke": the parrot takes its seeds from the pot and lands beside it
    cue(9, [this] {
      child("tuki").child("pulke").show();
      child("pulke").hide();
      child("btn").onPress(this, &Pot::tap);
    });
    cue(21, [this] { set("land", true); });
    cue(28, [this] {  // "basic": the parrot rests by the pot
      stop();
      level().set(flag::tukioncave, true);
    });
    // "flytotree": the smoke sends it up to the palm; a feather drops
    cue(57, [this] {
      child("notza").play();
      level().set(flag::eat, true);
      child("tuki").child("pulke").gotoAndStop("end");
    });
    cue(69, [this] { set("land", true); });
    cue(80, [this] {
      level().set(flag::tukiinplace, true);
      level().set(flag::tukioncave, false);
    });
    cue(272, [this] { level().set(flag::tukiinplace, false); });
    cue(273, [this] {
      child("tuki").gotoAndPlay(1);
      set("land", false);
    });
    cue(348, [this] { set("land", true); });
    cue(359, [this] { gotoAndStop("basic"); });
    // "flyaway": the monkey scares it off for good, and its ribbon falls
    cue(368, [this] { child("tuki").gotoAndPlay("crazy"); });
    cue(379, [this] { child("tuki").child("pulke").hide(); });
    cue(394, [this] {
      babyOf(level()).child("bond").show();
      level().set(flag::tukiinplace, false);
    });
    cue(396, [this] {
      stop();
      child("tuki").gotoAndStop("empty");
    });
    cue(402, [this] { gotoAndStop("empty"); });
  }
  void tap() { island::tap(level(), taps::pot); }

private:
  Clip& level() const { return parent(); }
};
TT_CLIP(Pot, "pot", {"takepulke", "flytotree", "flyaway", "basic", "empty"},
        {"btn", "tuki", "tuki.pulke", "notza", "tipot", "smoke", "pulke"}, 402);

// The parrot: circles until the pot says it has landed, eats its seeds three times, stands, flies.
class Tuki : public Clip {
public:
  Tuki() {
    cue(1, [this] { tt::startFlags(kBoard, *this, "pot.tuki"); });
    cue(16, [this] { gotoAndPlay(pot().get("land").truthy() ? "lend" : "fly"); });
    cue(28, [this] {
      if (level().get(flag::eat).truthy()) gotoAndPlay("loopstandright");
      level().set(flag::eat, true);
    });
    cue(38, [this] { child("pulke").play(); });
    cue(49, [this] { set("i", get("i").integer() + 1); });
    cue(79, [this] {
      if (get("i").integer() < 4) gotoAndPlay("eat");
    });
    cue(142, [this] { gotoAndPlay("loopstandright"); });
    cue(154, [this] { gotoAndPlay("fullpower"); });
  }

private:
  Clip& pot() const { return parent(); }
  Clip& level() const { return ancestor(2); }
};
TT_CLIP(Tuki, "tuki", {"fly", "lend", "eat", "loopstandright", "fullpower", "crazy", "empty"}, {"pulke"}, 154);

// The seeds in the parrot's beak: hidden until it picks them from the pot; a peck plays one bite;
// "end" is eaten up.
class BirdSeeds : public Clip {
public:
  BirdSeeds() {
    cue(1, [this] {
      stop();
      if (!get("made").isSet()) {
        hide();
        set("made", true);
      }
    });
    cue(8, [this] { gotoAndStop(1); });
  }
};
TT_CLIP(BirdSeeds, "island_tuki_pulke", {"end"}, {}, 8);

// The feather: it falls and lands once; every later play only runs 127..131 and rests again.
class FallingFeather : public Clip {
public:
  FallingFeather() {
    cue(1, [this] { gotoAndStop(2); });
    cue(126, [this] {
      stop();
      babyOf(ancestor(2)).child("notza").show();
    });
    cue(131, [this] { gotoAndStop(127); });
  }
};
TT_CLIP(FallingFeather, "island_pot_notza", {}, {}, 131);

// Splashes when the banana lands in the pot; they make the smoke.
class Drops : public Clip {
public:
  Drops() {
    cue(1, [this] { stop(); });
    cue(3, [this] { parent().child("smoke").play(); });
  }
};
TT_CLIP(Drops, "island_tipot", {}, {}, 3);

// The smoke: a parrot resting by the pot flies up to the palm.
class Smoke : public Clip {
public:
  Smoke() {
    cue(1, [this] { stop(); });
    cue(44, [this] {
      Clip& pot = parent();
      if (!ancestor(2).get(flag::tukioncave).truthy()) return;
      pot.child("tuki").gotoAndPlay(1);
      pot.set("land", false);
      pot.gotoAndPlay("flytotree");
    });
  }
};
TT_CLIP(Smoke, "island_smoke", {}, {}, 44);

// The monkey: idles, scratches and claps now and then, climbs a palm when tapped.
class Monkey : public Clip {
public:
  Monkey() {
    cue(1, [this] {
      if (random() < 0.05) {
        // only some of the idles exist; a missing one is no idle at all
        std::string go = "go" + std::to_string(randomInt(1, 3));
        if (labelFrame(go)) gotoAndPlay(go);
      }
      child("btn").onPress(this, &Monkey::tap);
    });
    cue(4, [this] { gotoAndPlay(1); });
    cue(60, [this] { countLoops(); });
    cue(69, [this] { loopAgain("scratch"); });
    cue(82, [this] { gotoAndPlay(1); });
    cue(99, [this] { countLoops(); });
    cue(104, [this] { loopAgain("clap"); });
    cue(112, [this] { gotoAndPlay(1); });
    cue(171, [this] {  // at the right palm: the palm plays the climb
      parent().child("tree1").gotoAndPlay("climb");
      stop();
    });
    cue(195, [this] {  // at the left palm
      parent().child("tree2").gotoAndPlay("climb");
      stop();
    });
    for (int f : {226, 243, 328, 361, 388}) cue(f, [this] { gotoAndPlay(1); });
  }
  void tap() { island::tap(parent(), taps::monkey); }

private:
  void countLoops() {
    set("loops", randomInt(2, 9));
    set("i", 1);
  }
  void loopAgain(const char* label) {
    set("i", get("i").integer() + 1);
    if (get("i").integer() < get("loops").integer()) gotoAndPlay(label);
  }
};
TT_CLIP(Monkey, "monkey",
        {"go1", "go2", "scratch", "clap", "go2Tree1", "go2Tree2", "backFromTree1", "backFromTree2", "mad", "eatpri",
         "notza"},
        {"btn", "head"}, 388);

// The right palm: the monkey shakes it; a coconut falls unless one already lies in the basket.
class Tree1 : public Clip {
public:
  Tree1() {
    cue(1, [this] { stop(); });
    cue(159, [this] { freeLock(*this); });
    cue(162, [this] {
      Clip& level = parent();
      if (level.get(flag::cocuntinplace).truthy()) return;
      level.child("rock").gotoAndPlay(level.get(flag::makushinplace).truthy() ? "fall2" : "fall1");
    });
    cue(195, [this] { parent().child("monkey").gotoAndPlay("backFromTree1"); });
    cue(218, [this] { gotoAndStop(1); });
  }
};
TT_CLIP(Tree1, "tree1", {"climb"}, {}, 218);

// The left palm: a parrot sitting in it is scared off.
class Tree2 : public Clip {
public:
  Tree2() {
    cue(1, [this] { stop(); });
    cue(117, [this] {
      if (parent().get(flag::tukiinplace).truthy()) parent().child("pot").gotoAndPlay("flyaway");
    });
    cue(130, [this] { freeLock(*this); });
    cue(209, [this] {
      parent().child("monkey").gotoAndPlay("backFromTree2");
      gotoAndStop(1);
    });
  }
};
TT_CLIP(Tree2, "tree2", {"climb"}, {}, 209);

// The rock under the right palm: a coconut bounces off it, or into the basket beside it and stays.
class Rock : public Clip {
public:
  Rock() {
    cue(1, [this] {
      stop();
      child("btn").onPress(this, &Rock::tap);
    });
    cue(23, [this] { gotoAndStop(1); });
    cue(36, [this] { parent().set(flag::cocuntinplace, true); });
    cue(52, [this] { babyOf(parent()).child("cocunt").show(); });
    cue(53, [this] { stop(); });
  }
  void tap() { island::tap(parent(), taps::rock); }
};
TT_CLIP(Rock, "rock", {"fall1", "fall2"}, {"btn"}, 53);

// The snake lies by one palm or the other and only moves when tickled.
class Snake : public Clip {
public:
  Snake() {
    cue(1, [this] {
      parent().set(flag::snakeplace, "left");
      child("btn").onPress(this, &Snake::tap);
    });
    cue(11, [this] { child("snakehead").play(); });
    cue(86, [this] { gotoAndPlay("leftloop"); });
    cue(93, [this] { parent().set(flag::snakeplace, "right"); });
    cue(122, [this] {
      parent().set(flag::snakeplace, "right");
      child("btn2").onPress(this, &Snake::tap);
    });
    cue(132, [this] { child("snakehead").play(); });
    cue(203, [this] { gotoAndPlay("rightloop"); });
    cue(204, [this] { parent().set(flag::snakeplace, "left"); });
  }
  void tap() { island::tap(parent(), taps::snake); }
};
TT_CLIP(Snake, "snake", {"leftloop", "rightloop", "move2Tree1", "move2Tree2"}, {"btn", "btn2", "snakehead"}, 204);

// The snake's head rests until the snake flicks its tongue.
class SnakeHead : public Clip {
public:
  SnakeHead() { cue(1, [this] { stop(); }); }
};
TT_CLIP(SnakeHead, "island_snakehead", {}, {}, 1);

// The turtle `bob`: idles, sometimes looks at the sun; wants something for its head.
class Bob : public Clip {
public:
  Bob() {
    cue(1, [this] {
      gotoAndPlay(randomInt(1, 30));
      child("btn").onPress(this, &Bob::tap);
    });
    cue(39, [this] {
      set("r", random() < 0.5 ? 1 : 2);
      gotoAndPlay("s" + std::to_string(get("r").integer()));
    });
    for (int f : {73, 111, 169, 184}) cue(f, [this] { gotoAndPlay("loop"); });
    cue(217, [this] {  // walked off in its new hat: the level closes
      stop();
      parent().child("sagir").play();
    });
  }
  void tap() { island::tap(parent(), taps::bob); }
};
TT_CLIP(Bob, "bob", {"loop", "s1", "s2", "nopri", "no", "moveaway"}, {"btn", "face"}, 217);

// Things that live by themselves.
TT_CLIP_AS("island_crab", tt::RandomIdle, (1, "s", 8, tt::drawAbove(0.97), {4, 71, 324, 549, 641, 708, 766, 843}),
           {"s1", "s2", "s3", "s4", "s5", "s6", "s7", "s8"}, {}, 843);
TT_CLIP_AS("island_waves", tt::RandomStart, (1, 100));
TT_CLIP_AS("island_sun", tt::RandomIdle, (1, "blink", 0, tt::drawAbove(0.96), {2}), {"blink"}, {}, 2);
// The cover that closes the level lets taps through while it waits.
TT_CLIP_AS("island_cover", tt::InertClip, ());

}  // namespace island
