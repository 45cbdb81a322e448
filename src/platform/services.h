#pragma once
// Platform services, each behind an interface: an SDL2 implementation for the game and a
// headless one that records what it was asked (for the simulator and tests).
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tt {

class Clip;

struct Sound {
  std::string name, path;
  double seconds = 0;
  void* chunk = nullptr;  // the backend's loaded data
};

class SoundService {
public:
  virtual ~SoundService() = default;
  virtual void play(Sound& s, const Clip* owner) = 0;
  virtual void stopAll() = 0;
  virtual void stopOwner(const Clip* owner) = 0;  // a removed clip falls silent
  virtual void pause(bool paused) = 0;
  virtual void update(double nowMs) {}
  virtual std::vector<std::string> playing() const = 0;
};

enum class Platform { Android, IOS, Other };

class AppServices {
public:
  virtual ~AppServices() = default;
  virtual Platform platform() const = 0;
  virtual std::string language() const = 0;   // "zh-CN" style
  virtual void openLink(const std::string& url) = 0;
  virtual void exit() = 0;
  virtual bool exited() const = 0;
  virtual const std::vector<std::string>& linksOpened() const = 0;
};

// Interstitial adverts. Events arrive on the game thread, through the listener.
// kind: "interstitialCached", "interstitialFailed", "interstitialShown", "interstitialDismissed",
// "interstitialClosed", "interstitialClicked", and the service's other kinds (more apps, rewarded
// video, in-play, click failed, store sheet, will display video, initialised).
struct AdvertEvent {
  std::string kind;
  std::string location;
  std::string error;
  int reward = 0;
  bool status = false;
};

class Adverts {
public:
  virtual ~Adverts() = default;
  virtual void start(const std::string& appId, const std::string& signature) = 0;
  virtual void cache(const std::string& location) = 0;
  virtual bool hasCached(const std::string& location) const = 0;
  virtual void show(const std::string& location) = 0;
  virtual bool showing() const = 0;
  virtual std::string name() const = 0;
  virtual void setListener(std::function<void(const AdvertEvent&)> fn) = 0;
  virtual void nativeLog(const std::string& line) = 0;
  virtual const std::vector<std::string>& nativeLogLines() const = 0;
  virtual void update() {}             // once per display frame: deliver due events
  // the scriptable fake only
  virtual void close() {}
  virtual void failNext() {}
};

// No provider in this build: never has an advert, and says so through its failed-to-load event.
std::unique_ptr<Adverts> makeNoAdverts();
// The simulator's fake: answers a cache request one display frame later with "cached".
std::unique_ptr<Adverts> makeFakeAdverts();

// Memory clearance: drop cached textures not in use, give freed memory back.
class Memory {
public:
  virtual ~Memory() = default;
  virtual void collect() = 0;
  virtual void finishImminent(int threshold) = 0;
  int collections = 0;
};

}  // namespace tt
