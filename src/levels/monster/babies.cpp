// The monster level's two babies: the baby that walks to the branch, the door and the key, and the
// key-holding baby that carries the story once the key is taken. Their cues by frame number.
#include "levels/monster/monster.h"

namespace monster {

class Baby : public Clip {
public:
  Baby() {
    // rest
    cue(1, [this] {
      stop();
      // Back at rest with the key (sent off by the branch, or by the door once the monster woke): the key
      // goes back on the ground. Gone from the hand and from its place, it could only be fetched by
      // tapping the bare spot where it lay.
      if (flag(*this, "keyinhand")) {
        Clip& key = level().child("key");
        if (key.alive()) key.gotoAndStop(1);
      }
      tt::startFlags(kBoard, root(), "baby");
      tt::setLock(root(), false);
    });
    // "door2": the monster sleeps but the baby has no key
    cue(31, [this] { gotoAndStop(1); });
    // "branch": moves the branch out of the worm's way
    cue(52, [this] {
      level().path("branches.nest.branch").gotoAndPlay("move");
      tt::mouth(*this, 3);
    });
    cue(83, [this] { tt::mouth(*this, 1); });
    cue(98, [this] { gotoAndStop(1); });
    // "door1": the monster is awake and will not let the baby by
    cue(112, [this] { tanin().gotoAndPlay("angry"); });
    cue(119, [this] { tt::mouth(*this, 5); });
    cue(134, [this] { tt::mouth(*this, 4); });
    cue(141, [this] { gotoAndPlay("scare2back"); });
    // "scare2back"
    cue(177, [this] { tt::mouth(*this, 5); });
    cue(181, [this] { tt::mouth(*this, 4); });
    cue(188, [this] { tt::mouth(*this, 5); });
    cue(196, [this] { tt::mouth(*this, 4); });
    cue(206, [this] { tt::mouth(*this, 1); });
    cue(234, [this] { gotoAndStop(1); });
    // "key1": only a sleeping monster lets the key go
    cue(271, [this] {
      if (flag(*this, "taninisdead")) gotoAndStop("key2");
    });
    cue(276, [this] { tanin().gotoAndPlay("angry"); });
    cue(286, [this] { tt::mouth(*this, 5); });
    cue(301, [this] { tt::mouth(*this, 4); });
    cue(327, [this] {
      tt::mouth(*this, 1);
      gotoAndStop(1);
    });
    // "key2": the key-holding baby takes over; the lock stays taken until it lets go
    cue(333, [this] { setFlag(*this, "keyinhand", true); });
  }

private:
  Clip& level() const { return parent(); }
  Clip& tanin() const { return level().child("tanin"); }
};
TT_CLIP(Baby, "monster_baby", {"door2", "branch", "door1", "scare2back", "key1", "key2", "nobuts"},
        {"babybreath", "babybreath.head.mouth", "hand", "head", "head.mouth", "keybaby"}, 333);

class KeyBaby : public Clip {
public:
  KeyBaby() {
    // entry: picks the key up
    cue(1, [this] { level().child("key").gotoAndStop("empty"); });
    cue(31, [this] { tt::setLock(root(), false); });
    cue(36, [this] { tt::mouth(*this, 4); });
    cue(59, [this] { tt::mouth(*this, 1); });
    cue(117, [this] { gotoAndPlay("again"); });
    // holding loop "again": every pass lets go of the lock
    cue(152, [this] { tt::setLock(root(), false); });
    cue(171, [this] { gotoAndPlay("again"); });
    // "door": climbs onto the sleeping monster's head, by the door
    cue(181, [this] {
      child("head2").gotoAndStop(child("head2").totalFrames());
      level().child("tanin").gotoAndStop("lower");
      // laid down asleep to be climbed on, even if a tap had just got it up to lick
      setFlag(*this, "taninisdead", true);
    });
    cue(182, [this] { child("head2").child("face").gotoAndPlay("again"); });
    cue(188, [this] { tt::mouth(*this, 5); });
    cue(193, [this] { tt::mouth(*this, 4); });
    cue(211, [this] { tt::mouth(*this, 5); });
    cue(217, [this] { tt::mouth(*this, 4); });
    cue(233, [this] { tt::mouth(*this, 1); });
    cue(250, [this] {  // "stand": the last position, with its two choices
      stop();
      setFlag(*this, "lastposition", true);
      tt::setLock(root(), false);
      child("btn1").onPress(this, &KeyBaby::tapChain);
      child("btn2").onPress(this, &KeyBaby::tapKeyhole);
    });
    // "door2": the chain still holds the door
    cue(283, [this] { gotoAndPlay("stand"); });
    // "key2": the key turns, but the chain holds
    cue(319, [this] { tt::mouth(*this, 5); });
    cue(323, [this] { tt::mouth(*this, 4); });
    cue(330, [this] { tt::mouth(*this, 5); });
    cue(338, [this] { tt::mouth(*this, 4); });
    cue(348, [this] { tt::mouth(*this, 1); });
    cue(376, [this] { gotoAndStop("stand"); });
    // "jumpnbreak": jumps, hangs on the chain and breaks it
    cue(395, [this] { gotoAndPlay("chainagain"); });
    cue(403, [this] { parent().gotoAndStop("nobuts"); });
    cue(438, [this] { tt::mouth(*this, 5); });
    cue(460, [this] { level().path("door.chain").gotoAndPlay("snap"); });  // the chain gives way under the baby
    cue(471, [this] { tt::mouth(*this, 1); });
    cue(495, [this] {
      stop();
      tt::setLock(root(), false);
      setFlag(*this, "end", true);
    });
    // "end": opens the door; the lock stays taken, the level closes
    cue(519, [this] { level().child("door").gotoAndPlay("open"); });
    cue(535, [this] { stop(); });
  }
  void tapChain() {
    if (tt::takeLock(root())) gotoAndPlay("jumpnbreak");
  }
  void tapKeyhole() {
    if (tt::takeLock(root())) gotoAndPlay("key2");
  }

private:
  Clip& level() const { return ancestor(2); }
};
TT_CLIP(KeyBaby, "monster_keybaby",
        {"again", "door", "stand", "door2", "key2", "jumpnbreak", "chainagain", "end", "empty"},
        {"babybreath", "hand", "head", "head.mouth", "head2", "head2.face", "btn1", "btn2"}, 535);

// The baby breathing at rest (on the baby's rest frame and in the last position).
TT_CLIP(Clip, "monster_babybreath", {}, {"head", "head.mouth"}, 1);

// The baby's legs, body, arms and the key in its hand let taps through: a baby by the mushrooms or on
// the key's spot never hides them.
TT_CLIP_AS("monster_piece_baby_leg", tt::InertClip, ());
TT_CLIP_AS("monster_piece_baby_body", tt::InertClip, ());
TT_CLIP_AS("monster_piece_baby_arm", tt::InertClip, ());
TT_CLIP_AS("monster_piece_key_held", tt::InertClip, ());

}  // namespace monster
