#pragma once
// Level 3, the tunnel: what its clips share. The flag board lives on `Level3`; every clip reaches it by
// climbing a fixed number of levels, and takes the shell's lock.
#include "platform/engine.h"
#include "scene/families.h"
#include "scene/scene.h"

namespace tunnel {

using tt::Clip;

// The flag board of `Level3`. Named once here, so a misspelt flag is a compile error.
namespace flag {
inline constexpr const char* foodinhand = "foodinhand";        // the baby holds the food from the plant
inline constexpr const char* galgalinhand = "galgalinhand";    // the baby carries the wheel from its first place
inline constexpr const char* galgalinhand2 = "galgalinhand2";  // the baby carries the wheel again, either half
inline constexpr const char* babyinrightside = "babyinrightside";  // `baby` shown; false: `babyr` shown
inline constexpr const char* waterup = "waterup";              // the floor is flooded
inline constexpr const char* playonce = "playonce";            // the creature has swum over once; it ferries now
inline constexpr const char* holdkey = "holdkey";              // the baby holds the key
}  // namespace flag

// The flag board of the tunnel's clips (level3.cpp).
extern const tt::Board kBoard;

// A clip `depth` levels below `Level3` (1: the tunnel scene clip, 2: the things on it, 3: the key, ...).
class InTunnel : public Clip {
protected:
  explicit InTunnel(int depth) : depth_(depth) {}
  Clip& level() const { return ancestor(depth_); }
  Clip& scene() const { return ancestor(depth_ - 1); }
  Clip& obj(const std::string& name) const { return scene().child(name); }
  Clip& floor() const { return obj("floorbg"); }
  bool is(const char* f) const { return level().get(f).truthy(); }
  void setFlag(const char* f, bool v) const { level().set(f, v); }
  bool right() const { return is(flag::babyinrightside); }
  bool take() const { return tt::takeLock(root()); }
  void release() const { tt::setLock(root(), false); }
  // `clip` goes to `label` and plays (an arrow in the handler table).
  void start(const std::string& clip, const char* label) const { obj(clip).gotoAndPlay(label); }
  void rest(const std::string& clip) const { obj(clip).gotoAndStop(1); }
  // The refusal on the right half for most things there, by what the baby holds.
  void refuseRight() const {
    if (is(flag::foodinhand)) start("plant", "no");
    if (is(flag::galgalinhand2)) start("baby", "standwithgalgalno");
    if (is(flag::galgalinhand)) start("galgal", "no");
    if (!is(flag::foodinhand) && !is(flag::galgalinhand2) && !is(flag::galgalinhand)) start("baby", "no");
  }

private:
  int depth_;
};

// A thing on the tunnel scene clip that answers taps on its own button `btn`.
class Thing : public InTunnel {
protected:
  Thing() : InTunnel(2) {}
};

}  // namespace tunnel
