#pragma once
// Level 5, the island: the flag board, the tap table and what the clips share.
#include <functional>

#include "platform/engine.h"
#include "scene/families.h"
#include "scene/scene.h"

namespace island {

using tt::Clip;

// The level's flag board (on the level clip, all set on its frame 2).
namespace flag {
inline constexpr const char* snakeplace = "snakeplace";          // "left" or "right"
inline constexpr const char* eat = "eat";                        // the bird has had its food
inline constexpr const char* cocuntinplace = "cocuntinplace";    // the coconut lies in the basket
inline constexpr const char* tukioncave = "tukioncave";          // the bird rests by the pot
inline constexpr const char* tukiinplace = "tukiinplace";        // the bird sits in the tree
inline constexpr const char* makushinplace = "makushinplace";    // the basket lies by the rock
inline constexpr const char* babywithmakush = "babywithmakush";  // false, true, or no value once placed
inline constexpr const char* babywithnotza = "babywithnotza";
inline constexpr const char* babywithbond = "babywithbond";
inline constexpr const char* babywithcocunt = "babywithcocunt";
inline constexpr const char* babywithpri = "babywithpri";
inline constexpr const char* alldone = "alldone";                // the coconut hat is made
}  // namespace flag

// The flag board of the island's clips (level5.cpp).
extern const tt::Board kBoard;

// The lock is the shell's.
inline bool take(const Clip& c) { return tt::takeLock(c.root()); }
inline void freeLock(const Clip& c) { tt::setLock(c.root(), false); }

// One row of the tap table: what a tap on an object starts, by what the baby holds.
// An entry is a sequence of the baby (a label), something else (a function), or nothing at all.
struct Act {
  Act() = default;                                   // no reaction: the tap only takes the lock
  Act(const char* label) : label(label) {}           // a sequence of the baby
  Act(std::function<void(Clip& level)> f) : fn(std::move(f)) {}
  const char* label = nullptr;
  std::function<void(Clip& level)> fn;
  bool any() const { return label || fn; }
};
struct TapRow {
  bool testsAlldone;
  Act alldone, makush, notza, bond, cocunt, pri, empty;
};

// The tap rule: dropped while the lock is held; else takes it and starts the entry of every flag that
// holds, in table order (a later start wins), or the empty-handed entry when none does.
void tap(Clip& level, const TapRow& row);

// The rows of the table, one per object.
namespace taps {
extern const TapRow baby, snake, pot, monkey, rock, bob, bond, notza, cocunt, makush;
}

}  // namespace island
