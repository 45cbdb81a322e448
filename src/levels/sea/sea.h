#pragma once
// Level 4, the sea: what its clips share. The baby stands in the middle (`baby`), or on the left part
// (`leftside` draws it there) or on the right part (`rightside`); `babyposition` says which.
#include <string>

#include "platform/engine.h"
#include "scene/families.h"
#include "scene/scene.h"

namespace sea {

// The flag board of the sea's clips (level4.cpp).
extern const tt::Board kBoard;

using tt::Clip;

// The level clip, from any clip inside it (the absent clip when there is none).
Clip& levelOf(const Clip& c);

// The flag board on Level4, read by the taps and cues.
struct Board {
  Clip& lv;
  explicit Board(const Clip& c) : lv(levelOf(c)) {}
  bool has(const char* flag) const { return lv.get(flag).truthy(); }
  bool pnin() const { return has("pnininhand"); }    // a pearl in the hand
  bool bott() const { return has("bottinhand"); }    // the bottle in the hand
  bool makel() const { return has("makelinhand"); }  // the stick in the hand
  bool crabIn() const { return has("crabinbott"); }
  bool allDone() const { return has("alldone"); }    // the bottle is closed with the crab in it
  std::string pos() const { return lv.get("babyposition").text(); }
  bool middle() const { return pos() == "middle"; }
  bool right() const { return pos() == "right"; }
  bool left() const { return pos() == "left"; }
  Clip& baby() const { return lv.child("baby"); }
  Clip& leftside() const { return lv.child("leftside"); }
  Clip& rightside() const { return lv.child("rightside"); }
};

// Every lock of the sea is the shell's.
inline void release(const Clip& c) { tt::setLock(c.root(), false); }
inline void lock(const Clip& c) { tt::setLock(c.root(), true); }

// A clip that holds still on its first frame until a cue picks another.
class StillClip : public Clip {
public:
  StillClip() { cue(1, [this] { stop(); }); }
};

// The tap handlers (taps.cpp), one per hit button; each clip registers its own on its frame 1.
void tapBtnbig(Clip& baby);
void tapClam(Clip& tzdaf);
void tapPearl(Clip& tzdaf);
void tapStick(Clip& stick);
void tapLeftBtn(Clip& leftside);
void tapLeftBtn2(Clip& leftside);
void tapLeftBottle(Clip& bottbasic);
void tapRightBtn(Clip& rightside);
void tapRightBtn2(Clip& rightside);
void tapCrab(Clip& rightside);
void tapBottle(Clip& rightside);
void tapWhale(Clip& livyatan);

// Registers a handler on a button child; registering again has no further effect.
inline void onTap(Clip& owner, const char* button, void (*fn)(Clip&)) {
  owner.child(button).onPress(&owner, button, [&owner, fn] { fn(owner); });
}

}  // namespace sea
