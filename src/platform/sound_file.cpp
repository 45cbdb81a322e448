// Sounds: a sound file's length, and loading a sound by name.
#include "assets.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string_view>
#include <tuple>

#include "assets_io.h"
#include "engine.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace tt {

// Length of a PCM WAV in seconds; -1 for anything else (not RIFF/WAVE, not PCM, no data).
double wavSeconds(const std::string& data) {
  if (data.size() < 12 || data.compare(0, 4, "RIFF") || data.compare(8, 4, "WAVE")) return -1;
  uint64_t p = 12;  // 64 bits: a chunk length near 4 GB must not wrap round to an earlier chunk
  unsigned rate = 0, block = 0;
  bool pcm = false;
  while (p + 8 <= data.size()) {
    std::string id = data.substr(size_t(p), 4);
    uint32_t len;
    std::memcpy(&len, data.data() + p + 4, 4);
    if (id == "fmt " && p + 8 + 16 <= data.size()) {
      uint16_t tag, b;
      std::memcpy(&tag, data.data() + p + 8, 2);
      std::memcpy(&rate, data.data() + p + 12, 4);
      std::memcpy(&b, data.data() + p + 20, 2);
      pcm = tag == 1;
      block = b;
    } else if (id == "data") {
      if (!pcm || !rate || !block) return -1;
      uint64_t n = std::min<uint64_t>(len, data.size() - p - 8);
      return double(n / block) / rate;
    }
    p += 8 + uint64_t(len) + (len & 1);
  }
  return -1;
}

Sound* Library::loadSound(const std::string& name, const std::string& where) {
  auto it = sounds_.find(name);
  if (it != sounds_.end()) return it->second.get();
  if (!plainName(name)) {
    error(where + ": sound \"" + name + "\" is not a plain area/name");
    return nullptr;
  }
  std::string path = findFile(soundFile, name);
  std::string data;
  if (path.empty()) {
    error(where + ": sound \"" + name + "\" not found (" + soundFile(roots_.back(), name) + ")");
    return nullptr;
  }
  if (std::string why = readFile(path, data, kMaxSoundBytes); !why.empty()) {
    error(where + ": sound \"" + name + "\": " + why);
    return nullptr;
  }
  double secs = wavSeconds(data);
  if (secs < 0) {
    error(where + ": sound \"" + name + "\": " + path + " is not a PCM WAV file");
    return nullptr;
  }
  auto s = std::make_unique<Sound>();
  s->name = name;
  s->path = path;
  s->seconds = secs;
  Sound* raw = s.get();
  sounds_[name] = std::move(s);
  return raw;
}

Sound* Library::sound(const std::string& name) {
  auto it = sounds_.find(name);
  return it == sounds_.end() ? nullptr : it->second.get();
}

}  // namespace tt
