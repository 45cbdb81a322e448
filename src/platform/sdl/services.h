#pragma once
// The SDL2 services of the real game.
#include <vector>

#include "../services.h"

namespace tt {

class Renderer;

class SdlSound : public SoundService {
public:
  SdlSound();  // opens the audio device; without one the game runs silent
  ~SdlSound() override;
  void play(Sound& s, const Clip* owner) override;
  void stopAll() override;
  void stopOwner(const Clip* owner) override;
  void pause(bool p) override;
  std::vector<std::string> playing() const override;

private:
  bool open_ = false;
  std::vector<const Clip*> owners_;
  std::vector<std::string> names_;
  std::vector<void*> loaded_;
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
