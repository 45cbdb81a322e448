#pragma once
// Level 2, the garden: shared bits of its clips. The level keeps its own lock `acting` (tt::KeepsOwnLock),
// so every clip here takes and releases it with tt::takeSceneLock / tt::setSceneLock.
#include "platform/engine.h"
#include "scene/families.h"
#include "scene/scene.h"

namespace garden {

using tt::Clip;

// What the chain of the crane is doing (`chainStatus` on the level).
// The flag board of the garden's clips (level2.cpp).
extern const tt::Board kBoard;

enum ChainStatus { kChainUp = 1, kChainDown = 2, kHooked = 3, kCoverLifted = 4 };

// The baby holds the shears: every tap but the bush's then refuses.
inline bool holdsShears(const Clip& level) { return level.get("mazInHand").truthy(); }
inline int chainStatus(const Clip& level) { return level.get("chainStatus").integer(); }

// Clips that hold still on their first frame until a cue picks another.
class StillClip : public Clip {
public:
  StillClip() { cue(1, [this] { stop(); }); }
};

}  // namespace garden
