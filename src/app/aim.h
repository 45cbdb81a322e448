#pragma once
// Where a child taps a clip: the simulator's `tap` and the browser build's test hook both aim here.
#include "platform/engine.h"
#include "platform/geometry.h"

namespace tt {

struct Aim {
  bool reaches = false;  // x, y reaches the clip through hit testing
  bool onStage = false;  // some point tried lies on the stage (x, y: the one nearest the middle)
  float x = 0, y = 0;
};

// The middle and an 8 x 8 grid over each picture and hit shape of `c` that shows, those on the stage;
// a child aims at the middle of what it sees, so of the points that reach `c` the one nearest the
// middle of its shapes on the stage.
Aim aimAt(const Engine& e, const Clip& c);

// The clip's transform on the stage (its own and every ancestor's).
Mat worldOf(const Clip& c);

}  // namespace tt
