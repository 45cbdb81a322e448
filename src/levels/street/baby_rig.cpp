// The common baby pieces every scene reuses (assets/common/baby.json).
#include "platform/engine.h"
#include "scene/families.h"

namespace {

// The mouth holds the shape a cue gave it.
class BabyMouth : public tt::Clip {
public:
  BabyMouth() { cue(1, [this] { stop(); }); }
};
TT_CLIP(BabyMouth, "baby_mouth", {}, {}, 1);

}  // namespace

// The head blinks now and then: its rest loop is frames 1..4, "blink" is 5..8.
TT_CLIP_AS("baby_head", tt::RandomIdle, (1, "blink", 0, tt::drawAbove(0.95), {4, 8}), {"blink"}, {"mouth"}, 8);
