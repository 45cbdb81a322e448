/*
 * Finds the shell and the lock's holder by casting clips to the interfaces they may also
 * implement, and runs the finishers that return control to the shell.
 */
#include "scene.h"

namespace tt {

ShellApi* shellOf(const Clip& c) { return dynamic_cast<ShellApi*>(&c.root()); }

Clip& lockOwner(const Clip& c) {
  for (const Clip* p = &c; p->alive(); p = &p->parent())
    if (dynamic_cast<const KeepsOwnLock*>(p)) return const_cast<Clip&>(*p);
  return c.root();
}

Finisher::Finisher(FinisherKind k) : kind(k) {
  cue(1, [this] { kind.waiting ? gotoAndStop(2) : gotoAndPlay(2); });
  cue(kind.lastFrame, [this] {
    stop();
    if (kind.stopsParent) parent().stop();
    if (kind.stopsSounds) stopAllSounds();
    // Under a root that is no shell, the finisher just stops.
    if (ShellApi* s = shellOf(*this)) kind.ending ? s->createEndingClip() : s->finishLevel();
  });
}

}  // namespace tt
