#pragma once
// Level 8, the bridge: a laundry run by a monster. Shared bits of its clips.
#include <string>

#include "platform/engine.h"
#include "scene/families.h"
#include "scene/scene.h"

namespace bridge {

// The flag board of the bridge's clips (level8.cpp).
extern const tt::Board kBoard;

using tt::Clip;

// The level clip, found from any clip inside it (the flags live there). The absent clip outside a level.
Clip& levelOf(const Clip& c);

// A towel display (three parts) shows the towel's look of now: "darty" or "clean".
void showTowelLook(Clip& rag);

// Clips that hold still on their first frame until a cue sends them on.
class StillClip : public Clip {
public:
  StillClip() { cue(1, [this] { stop(); }); }
};

// What a tap on a ring does: nothing (it is not turning), sets it (its mark at the top) or misses.
enum class RingTap { Nothing, Set, Miss };
// The press rule: the window is open at both ends, so exactly +-stopRange is a miss.
RingTap ringTap(bool allowRotate, double angle, double stopRange);
// The lock piece's rule: which fall it plays, by the rings of its lock.
std::string fallFor(bool c1Set, bool c2Set, bool c3Still, double c1Angle);

}  // namespace bridge
