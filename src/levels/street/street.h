#pragma once
// Level 1, the street: shared bits of its clips.
#include "platform/engine.h"
#include "scene/families.h"
#include "scene/scene.h"

namespace street {

using tt::Clip;

// Colours of an orange (and of the light's lamps): the frame a colour clip shows.
enum Colour { kGreen = 1, kBlue = 2, kRed = 3, kOrange = 4 };

// A clip that shows colour `tapuzc` of the level: goes to that frame and stops.
inline void showColour(Clip& c, const Clip& level) { c.gotoAndStop(level.get("tapuzc").integer()); }

// Clips that hold still on their first frame until a cue picks another.
class StillClip : public Clip {
public:
  StillClip() { cue(1, [this] { stop(); }); }
};

}  // namespace street
