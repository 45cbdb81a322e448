// Level 2, the garden: the level clip with its flag board, the close-up of the pit and the level's finisher.
#include "levels/garden/garden.h"

namespace garden {

class Level2 : public Clip, public tt::KeepsOwnLock {
public:
  Level2() {
    // 1: the flag board and the level's own lock; plays on into the garden
    cue(1, [this] {
      set("mazInHand", false);
      set("crateInPlace", false);
      set("acting", false);
      set("pimpinhand", false);
      set("chainStatus", int(kChainUp));
    });
    cue(2, [this] { stop(); });  // the garden
    cue(3, [this] { stop(); });  // the garden with the crane panel in front
    cue(4, [this] { stop(); });  // the close-up of the pit
  }
};
TT_CLIP(Level2, "Level2", {}, {"baby", "toolbox", "bush", "pit", "tap", "tractor", "man", "panel", "closeup"}, 4);

// The frog at the bottom of the dry pit: it wants water. Without the hose it only wishes, and the level
// goes back to the garden; with it, the close-up plays on to the end of the level.
class Frog : public Clip {
public:
  Frog() {
    cue(1, [this] { gotoAndPlay(2); });
    cue(2, [this] {
      tt::mouth(*this, 5);
      if (!hoseInHand()) child("s").play();
    });
    cue(57, [this] { tt::mouth(*this, 4); });
    cue(77, [this] {
      if (hoseInHand()) return;
      level().gotoAndStop(2);
      stop();
    });
    cue(78, [this] { parent().play(); });  // the close-up holder
    cue(97, [this] { stop(); });
  }

private:
  Clip& level() const { return ancestor(2); }
  bool hoseInHand() const { return level().get("pimpinhand").truthy(); }
};
TT_CLIP(Frog, "garden_frog", {}, {"hand", "head", "head.mouth", "s"}, 97);
TT_CLIP(StillClip, "garden_frog_mouth", {}, {}, 1);
TT_CLIP(StillClip, "garden_frog_s", {}, {}, 1);

// The close-up holder waits until the frog plays it; its finisher sits on its later frames, so it can
// only start once the frog has the water.
class Closeup : public Clip {
public:
  Closeup() {
    cue(1, [this] { stop(); });
    cue(100, [this] { stop(); });
  }
};
TT_CLIP(Closeup, "garden_closeup", {}, {"frog", "finisher"}, 100);

TT_FINISHER(E, "garden_finisher");

}  // namespace garden
