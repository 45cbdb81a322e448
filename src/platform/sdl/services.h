#pragma once
// The SDL2 services of the real game.
#include <memory>
#include <mutex>
#include <vector>

#include "../mix.h"
#include "../services.h"

namespace tt {

class Renderer;

// SDL_mixer opens the device and decodes the sounds into its format; the sum is ours (mix.h), fed
// through the mixer's music hook, because its own channel sum clips when many sounds meet.
class SdlSound : public SoundService {
public:
  // every sound's gain in the mix: the files peak near -12 dBFS, this brings one up to just under the limiter's knee
  static constexpr float kSoundGain = 1.4f;
  SdlSound();  // opens the audio device; without one the game runs silent
  ~SdlSound() override;
  void play(Sound& s, const Clip* owner) override;
  void stopAll() override;
  void stopOwner(const Clip* owner) override;
  void pause(bool p) override;
  std::vector<std::string> playing() const override;

private:
  static void feed(void* self, unsigned char* stream, int len);
  bool open_ = false;
  std::vector<void*> loaded_;
  mutable std::mutex lock_;  // the audio thread mixes while the game plays and stops
  std::unique_ptr<Mixer> mixer_;
  int channels_ = 2;
};

class SdlApp : public AppServices {
public:
  Platform platform() const override;
  std::string language() const override;
  void openLink(const std::string& url) override;
  void exit() override { exited_ = true; }
  bool exited() const override { return exited_; }
  const std::vector<std::string>& linksOpened() const override { return links_; }

private:
  bool exited_ = false;
  std::vector<std::string> links_;
};

class SdlMemory : public Memory {
public:
  explicit SdlMemory(Renderer* r) : r_(r) {}
  void collect() override;
  void finishImminent(int) override {}

private:
  Renderer* r_;
};

// "zh-CN" style code from a language and an optional country.
std::string localeCode(const char* language, const char* country);

}  // namespace tt
