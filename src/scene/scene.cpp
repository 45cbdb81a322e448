#include "scene.h"

namespace tt {

ShellApi* shellOf(const Clip& c) { return dynamic_cast<ShellApi*>(&c.root()); }

Finisher::Finisher(FinisherKind k) : kind(k) {
  cue(1, [this] { kind.waiting ? gotoAndStop(2) : gotoAndPlay(2); });
  cue(kind.lastFrame, [this] {
    stop();
    if (kind.stopsParent) parent().stop();
    if (kind.stopsSounds) stopAllSounds();
    if (ShellApi* s = shellOf(*this)) kind.ending ? s->createEndingClip() : s->finishLevel();
  });
}

}  // namespace tt
