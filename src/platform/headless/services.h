#pragma once
// Headless services: they record what they are asked, on the game clock.
#include <map>

#include "../services.h"

namespace tt {

class HeadlessSound : public SoundService {
public:
  void play(Sound& s, const Clip* owner) override;
  void stopAll() override { playing_.clear(); ++stopAllCount; }
  void stopOwner(const Clip* owner) override;
  void pause(bool p) override { paused_ = p; }
  void update(double nowMs) override;
  std::vector<std::string> playing() const override;
  std::map<std::string, int> started;  // how many times each sound was started (a count: a long run stays flat)
  int stopAllCount = 0;

private:
  // The owner is only compared, never followed, so it may point to a clip that is gone. The time
  // left is in milliseconds.
  struct P { std::string name; const Clip* owner; double left; };
  std::vector<P> playing_;
  double last_ = 0;
  bool paused_ = false;
};

class HeadlessApp : public AppServices {
public:
  HeadlessApp(Platform p, std::string lang) : p_(p), lang_(std::move(lang)) {}
  Platform platform() const override { return p_; }
  std::string language() const override { return lang_; }
  void openLink(const std::string& url) override { links_.push_back(url); }
  // Only sets the flag; the run goes on until the caller looks at exited().
  void exit() override { exited_ = true; }
  bool exited() const override { return exited_; }
  const std::vector<std::string>& linksOpened() const override { return links_; }

private:
  Platform p_;
  std::string lang_;
  std::vector<std::string> links_;
  bool exited_ = false;
};

class HeadlessMemory : public Memory {
public:
  // gives freed memory back, as the game's clearance does, so a long simulated session measures as the game
  void collect() override;
  void finishImminent(int) override { ++imminent; }
  int imminent = 0;
};

}  // namespace tt
