#pragma once
// Level 6, the cave: shared bits of its clips.
#include "platform/engine.h"
#include "scene/families.h"
#include "scene/scene.h"

namespace cave {

using tt::Clip;

// The flag board of the cave's clips (level6.cpp).
extern const tt::Board kBoard;

// The level keeps four of its flags on the shell, so that they are read and written through the root.
// Each is cleared on the first frame of a chamber clip, before anything can set it.
inline tt::Value shellFlag(const Clip& c, const char* name) { return c.root().get(name); }
inline void setShellFlag(const Clip& c, const char* name, bool v) { c.root().set(name, v); }

// Clips that hold still on their first frame until a cue picks another.
class StillClip : public Clip {
public:
  StillClip() { cue(1, [this] { stop(); }); }
};

// A voice clip: frame 1 is silence; each labelled stretch says its line (with a little picture, which
// never takes a tap) and comes back to rest. `ends` are the last frames of the stretches.
class Voice : public Clip {
public:
  explicit Voice(std::initializer_list<int> ends) {
    cue(1, [this] {
      stop();
      setMouseEnabled(false);
      setMouseChildren(false);
    });
    for (int f : ends) cue(f, [this] { gotoAndStop(1); });
  }
};

// The spider figure on the light board: its hang counter `i` runs up to `loops`. The arm's drop
// and the waking statue set it to one short of the end, so the hang ends at its next pass.
inline void endSpiderHang(Clip& chamber) {
  Clip& spider = chamber.path("game.spider.spider");
  spider.set("i", spider.get("loops").num() - 1);
}

// Where a point of the stage lies in a clip's own coordinates.
void stageToLocal(const Clip& c, float x, float y, float& lx, float& ly);

}  // namespace cave
