// Level 7, the monster: the level clip, the door, the key, the branch, the finisher and the clips that
// live by themselves.
#include "levels/monster/monster.h"

namespace monster {

// The flag board: the level's flags, all kept on the shell and each set at the start of the clip named,
// then the clips' own.
const tt::Board kBoard{"Level7", {
  {"worm", "root", tt::kBool, false},                 // the worm waits at the top of its climb
  {"lashonisout", "root", tt::kBool, false},          // the monster's tongue is out
  {"raal", "root", tt::kBool, false},                 // the monster has swallowed the poisoned drop
  {"lastposition", "root", tt::kBool, false},         // the key-holding baby stands at the door
  {"end", "root", tt::kBool, false},                  // the door's chain is broken
  {"taninisdead", "root", tt::kBool, false, "tanin"},     // the monster lies collapsed
  {"keyinhand", "root", tt::kBool, false, "baby"},        // the baby holds the key
  {"climbisclear", "root", tt::kBool, false, "branches.nest.branch"},  // the branch is out of the worm's way
  {"zvuvdone", "root", tt::kBool, true, "plant.fly"},     // the fly is away from the flower
  {"imdone", "plant.fly", tt::kBool, false},              // the fly has found the worm
  {"num", "mushrooms", tt::kNumber, {}},                  // the mushroom the tune has reached
}};
const tt::RegisterBoard kRegisterBoard(kBoard);

class Level7 : public Clip {
public:
  Level7() {
    // frame 1: nothing; the level plays on to its playing frame by itself
    cue(2, [this] {
      tt::startFlags(kBoard, root());
      stop();
    });
  }
};
TT_CLIP(Level7, "Level7", {},
        {"baby", "baby.keybaby", "tanin", "door", "key", "branches.nest.branch", "mushrooms", "plant.flower", "plant.fly",
         "black"},
        2);

// The door the monster guards. Its four answers follow the order of the tests: the monster, the key, the
// last position, the chain.
class Door : public Clip {
public:
  Door() {
    cue(1, [this] {
      stop();
      child("btn").onPress(this, &Door::tap);
    });
    cue(17, [this] {  // the baby has gone through; the monster wakes up behind it
      level().path("baby.keybaby").gotoAndStop("empty");
      level().child("tanin").gotoAndPlay("wakeUp");
    });
    cue(97, [this] {
      stop();
      level().child("black").play();
    });
  }
  void tap() {
    if (!tt::takeLock(root())) return;
    Clip& baby = level().child("baby");
    Clip& keybaby = baby.child("keybaby");
    if (!flag(*this, "taninisdead")) baby.gotoAndPlay("door1");
    else if (!flag(*this, "keyinhand")) baby.gotoAndPlay("door2");
    else if (flag(*this, "lastposition")) keybaby.gotoAndPlay(flag(*this, "end") ? "end" : "door2");
    else keybaby.gotoAndPlay("door");
  }

private:
  Clip& level() const { return parent(); }
};
TT_CLIP(Door, "monster_door", {"open"}, {"btn", "hand", "head", "head.mouth", "chain"}, 97);

// The chain across the door: whole, snapping ("snap"), hanging loose.
class DoorChain : public Clip {
public:
  DoorChain() {
    cue(1, [this] { stop(); });
    cue(16, [this] { stop(); });
  }
};
TT_CLIP(DoorChain, "monster_door_chain", {"snap"}, {}, 16);

// The key lying on the ground; "empty" once the baby has it.
class Key : public Clip {
public:
  Key() {
    cue(1, [this] {
      child("btn").onPress(this, &Key::tap);
      stop();
    });
  }
  void tap() {
    if (!tt::takeLock(root())) return;
    parent().child("baby").gotoAndPlay("key1");
  }
};
TT_CLIP(Key, "monster_key", {"empty"}, {"btn"}, 1);

// The branch lying across the tree trunk, in the worm's way until the baby moves it.
class Branch : public Clip {
public:
  Branch() {
    cue(1, [this] {
      stop();
      tt::startFlags(kBoard, root(), "branches.nest.branch");
      child("btn").onPress(this, &Branch::tap);
    });
    cue(11, [this] { setFlag(*this, "climbisclear", true); });
    cue(23, [this] { stop(); });
  }
  void tap() {
    if (!tt::takeLock(root())) return;
    ancestor(3).child("baby").gotoAndPlay("branch");
  }
};
TT_CLIP(Branch, "monster_branch", {"move"}, {"btn"}, 23);

TT_FINISHER(B, "monster_black");
// The black cover lets taps through while it waits.
TT_CLIP_AS("monster_black_cover", tt::InertClip, ());

// ---- clips that live by themselves

// The butterfly by the door: always starts one of three flutters, each running into the same loop.
class Butterfly : public Clip {
public:
  Butterfly() {
    cue(1, [this] { gotoAndPlay("f" + std::to_string(randomInt(1, 3))); });
    cue(11, [this] { gotoAndPlay("again"); });
    cue(17, [this] { gotoAndPlay("again"); });
  }
};
TT_CLIP(Butterfly, "monster_butterfly", {"f1", "f2", "f3", "again"}, {}, 17);

// A cloud that drifts one of three ways once, and stays there.
class Cloud : public Clip {
public:
  Cloud() {
    cue(1, [this] { gotoAndPlay("f" + std::to_string(randomInt(1, 3))); });
    for (int f : {44, 134, 195}) cue(f, [this] { stop(); });
  }
};
TT_CLIP(Cloud, "monster_cloud", {"f1", "f2", "f3"}, {}, 195);

// The bird in its nest: now and then looks about, flaps or sings.
TT_CLIP_AS("monster_bird", tt::RandomIdle, (1, "s", 3, tt::wholeAbove(0, 99, 95), {4, 103, 242, 297}),
           {"s1", "s2", "s3"}, {}, 297);

// The glint on the lantern: one sparkle as the level opens. On its frame 22 it would send its parent to the
// frame its grandparent shows; it stops on 16 and never gets there by itself.
class Glint : public Clip {
public:
  Glint() {
    cue(1, [this] { gotoAndPlay(2); });
    cue(16, [this] { stop(); });
    cue(22, [this] { parent().gotoAndStop(ancestor(2).currentFrame()); });
  }
};
TT_CLIP(Glint, "monster_glint", {}, {}, 22);
TT_CLIP(StillClip, "monster_lantern", {}, {"glint"}, 1);

}  // namespace monster
