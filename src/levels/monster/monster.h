#pragma once
// Level 7, the monster: shared bits of its clips. Every flag of the level lives on the shell (the root).
#include "platform/engine.h"
#include "scene/families.h"
#include "scene/scene.h"

namespace monster {

using tt::Clip;

// The flag board of the monster's clips (level7.cpp).
extern const tt::Board kBoard;

// The level's flags, read and written on the shell.
inline bool flag(const Clip& c, const char* name) { return c.root().get(name).truthy(); }
inline void setFlag(const Clip& c, const char* name, bool v) { c.root().set(name, v); }

// Clips that hold still on their first frame until a cue picks another.
class StillClip : public Clip {
public:
  StillClip() { cue(1, [this] { stop(); }); }
};

// A short action that plays from its label and comes back to rest on frame 1 at `end`.
class RestAfter : public Clip {
public:
  explicit RestAfter(int end) {
    cue(1, [this] { stop(); });
    cue(end, [this] { gotoAndStop(1); });
  }
};

}  // namespace monster
