#pragma once
// What every scene is built on: the lock, the entrance marker, mouth cues, the finishers, and the
// calls into the shell. Ambient families are in families.h.
#include "platform/clip.h"
#include "platform/engine.h"

namespace tt {

// The shell's operations a scene may call. GameShell implements it; scenes reach it through the root.
class ShellApi {
public:
  virtual ~ShellApi() = default;
  virtual void finishLevel() = 0;
  virtual void createEndingClip() = 0;
  virtual void loadFirstLevel() = 0;
  virtual void handler2() = 0;
  virtual void doClearance() = 0;
};
ShellApi* shellOf(const Clip& c);  // nullptr when the root is not a shell (tests)

// The lock `acting`, kept on a holder clip: the root for every level but the garden, which keeps
// its own on its level clip.
inline bool lockHeld(const Clip& holder) { return holder.get("acting").truthy(); }
inline void setLock(Clip& holder, bool held) { holder.set("acting", held); }
// A tap handler's first step: false when the lock is held (the tap is dropped), else takes it.
inline bool takeLock(Clip& holder) {
  if (!holder.alive() || lockHeld(holder)) return false;
  setLock(holder, true);
  return true;
}

// A scene that keeps its own copy of the lock on its level clip (the garden) derives from this as well
// as from Clip; everything inside it then takes that lock instead of the shell's.
class KeepsOwnLock {
public:
  virtual ~KeepsOwnLock() = default;
};
// The holder of the lock for any clip of a scene: the nearest ancestor (or the clip itself) that keeps
// its own lock, else the root.
Clip& lockOwner(const Clip& c);
inline bool takeSceneLock(const Clip& c) { return takeLock(lockOwner(c)); }
inline void setSceneLock(const Clip& c, bool held) { setLock(lockOwner(c), held); }

// First entrance: the baby's rest frame plays "enter" once per launch.
inline bool enterOnce(Clip& baby) {
  if (!baby.alive() || baby.get("runningForTheFirstTime").isSet()) return false;
  baby.set("runningForTheFirstTime", false);
  baby.gotoAndPlay("enter");
  return true;
}

// Mouth cue: shapes 1 closed smile, 2 small open, 3 wide open, 4 round, 5 sad.
inline void mouth(Clip& character, int shape) { character.path("head.mouth").gotoAndStop(shape); }

// Level finishers: the small clip at the end of a closing that hands control back to the shell.
struct FinisherKind {
  bool waiting;       // frame 1: to 2 and stop (waits for a cue to play it), else to 2 and play on
  int lastFrame;
  bool stopsSounds;
  bool stopsParent;
  bool ending;        // calls createEndingClip instead of finishLevel
};
namespace finishers {
inline constexpr FinisherKind A{true, 90, true, false, false};
inline constexpr FinisherKind B{true, 62, true, false, false};
inline constexpr FinisherKind C{true, 62, false, false, false};
inline constexpr FinisherKind D{false, 87, true, false, false};
inline constexpr FinisherKind E{false, 86, true, false, false};
inline constexpr FinisherKind F{false, 62, true, false, false};
inline constexpr FinisherKind G{false, 62, true, true, false};
inline constexpr FinisherKind Ending{false, 62, true, false, true};
}  // namespace finishers

class Finisher : public Clip {
public:
  explicit Finisher(FinisherKind k);
  const FinisherKind kind;
};

// TT_FINISHER(A, "street_blackall") registers a symbol as a finisher of that kind.
#define TT_FINISHER(kind, sym)                                                                                     \
  static ::tt::Register TT_CONCAT(reg_, __LINE__)(sym, [] { return ::tt::makeClip<::tt::Finisher>(::tt::finishers::kind); }, \
                                                  ::tt::Needs{{}, {}, ::tt::finishers::kind.lastFrame})

}  // namespace tt
