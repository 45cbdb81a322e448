#pragma once
// Level 9, Boss: shared bits of its clips. The room clip (the level's only child on its playing
// frame) keeps the flag board; the baby clip draws almost every prop of the room.
#include <string>

#include "platform/engine.h"
#include "scene/families.h"
#include "scene/scene.h"

namespace boss {

using tt::Clip;

// The flag board of the boss's clips (level9.cpp).
extern const tt::Board kBoard;

// Colour numbers of the machine: a rock alone, the mixes of two, and none.
enum Colour {
  kRed = 1, kYellow = 2, kBlue = 3, kWhite = 4,
  kOrange = 5, kRedBlue = 6, kYellowBlue = 7, kPink = 8, kYellowWhite = 9, kBlueWhite = 10,
  kNone = 11
};
// The frames on which the red chain, the orange chain and the rope hang down.
constexpr int kRedDown = 50, kOrangeDown = 45, kRopeDown = 40;

// The mix of two colours (either order); one colour alone stays itself; none gives kNone.
int mix(int first, int second);

// What the baby holds, read from the flag board on the room clip.
enum class Held { Nothing, Rock, Key, Cheese };
bool holdsRock(const Clip& room);
Held held(const Clip& room);

// The refusal most buttons give for a full hand: a rock, the key or the cheese.
void standardRefusal(Clip& baby, Held h);

// The shell's lock, which this level uses.
inline bool take(const Clip& c) { return tt::takeLock(c.root()); }
inline void release(const Clip& c) { tt::setLock(c.root(), false); }

// Clips that hold still on their first frame until a cue picks another.
class StillClip : public Clip {
public:
  StillClip() { cue(1, [this] { stop(); }); }
};

// Clips hidden when they first show; a cue shows them.
class HiddenClip : public Clip {
public:
  HiddenClip() { cue(1, [this] { stop(); hide(); }); }
};

// The baby clip: its cues (baby.cpp) and the ten hit buttons it registers (taps.cpp).
class Baby : public Clip {
public:
  Baby();
  void tapTofli();
  void tapKukia();
  void tapPush();
  void tapRedrock();
  void tapShatiach();
  void tapHole();
  void tapSakim();
  void tapBluerock();
  void tapLock();
  void tapWhite();
  void start(const std::string& label) { gotoAndPlay(label); }

private:
  Clip& room() const { return parent(); }
  bool doorOpening() const;
  void fillSlot(int n);
};

}  // namespace boss
