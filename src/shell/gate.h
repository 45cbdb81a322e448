#pragma once
// The grown-ups' gate: every way out of the game to a store page goes through it. Four dice show
// their pips; the grown-up presses their numbers, in order, among nine keys placed at random. A wrong
// key, a tap beside the panel, the back key or 15 s close it, and nothing opens.
#include <string>

namespace tt {
class Clip;
}

namespace tt::gate {

inline constexpr int kDice = 4;
inline constexpr double kCloseAfterMs = 15000;

// Shows the gate over the game (on the root, on top of everything); once passed it opens url (an
// empty one opens nothing). While a gate is open, asking again changes nothing.
void ask(Clip& from, const std::string& url);
// The gate that is open now, or the absent clip.
Clip& current(const Clip& any);
// Closes the open gate; false when none was open.
bool close(const Clip& any);

}  // namespace tt::gate

namespace tt {
// A small soft star where a touch that nothing took landed; it never takes a touch itself.
void answerTouch(Clip& shell, float x, float y);
}  // namespace tt
