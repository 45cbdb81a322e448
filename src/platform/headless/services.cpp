/*
 * Plays nothing aloud: each started sound is held with its length in milliseconds, and update()
 * counts it down by the time since the last call.
 */
#include "services.h"

#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tt {

void HeadlessSound::play(Sound& s, const Clip* owner) {
  ++started[s.name];
  playing_.push_back({s.name, owner, s.seconds * 1000});
}

void HeadlessSound::stopOwner(const Clip* owner) {
  playing_.erase(std::remove_if(playing_.begin(), playing_.end(), [&](auto& p) { return p.owner == owner; }),
                 playing_.end());
}

void HeadlessSound::update(double nowMs) {
  double dt = nowMs - last_;
  last_ = nowMs;
  // The clock has already moved on, so time spent paused is not charged to the sounds on resuming.
  if (paused_) return;
  for (auto& p : playing_) p.left -= dt;
  playing_.erase(std::remove_if(playing_.begin(), playing_.end(), [](auto& p) { return p.left <= 0; }), playing_.end());
}

void HeadlessMemory::collect() {
  ++collections;
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

std::vector<std::string> HeadlessSound::playing() const {
  std::vector<std::string> out;
  for (auto& p : playing_) out.push_back(p.name);
  return out;
}

}  // namespace tt
