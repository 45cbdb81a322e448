#pragma once
// The browser's side of the main loop: the page calls the game once a frame, and may ask what it shows.
#include <functional>

namespace tt {
class Engine;
// Runs `step` on the browser's frame callback; never returns.
[[noreturn]] void runInBrowser(Engine& engine, std::function<void()> step);
// Whether the page wants the stage turned on an upright screen (a touch screen: a phone held upright
// where the browser would not lock it sideways).
bool webTurnsUpright();
}  // namespace tt
