// Sounds: a sound file's length, and loading a sound by name.
#include "assets.h"

#include <ogg/ogg.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "assets_ahead.h"
#include "assets_io.h"
#include "engine.h"

namespace tt {

namespace {

// The file's bytes as the decoder's seekable stream.
struct OggBytes {
  const std::string& data;
  size_t pos = 0;
};

size_t readMemory(void* out, size_t size, size_t count, void* m) {
  auto& mem = *static_cast<OggBytes*>(m);
  size_t n = size ? std::min(count, (mem.data.size() - mem.pos) / size) : 0;
  std::memcpy(out, mem.data.data() + mem.pos, n * size);
  mem.pos += n * size;
  return n;
}

int seekMemory(void* m, ogg_int64_t offset, int whence) {
  auto& mem = *static_cast<OggBytes*>(m);
  ogg_int64_t base = whence == SEEK_CUR ? ogg_int64_t(mem.pos) : whence == SEEK_END ? ogg_int64_t(mem.data.size()) : 0;
  if (offset < -base || offset > ogg_int64_t(mem.data.size()) - base) return -1;
  mem.pos = size_t(base + offset);
  return 0;
}

long tellMemory(void* m) { return long(static_cast<OggBytes*>(m)->pos); }

// Whether the stream ends on an intact page marked as its last, at the end of the file: one cut
// short (a copy that stopped) ends on a page of the middle, or on half a page. The last page is at
// most 65307 bytes, so twice that from the end holds it whole.
bool endsOnLastPage(const std::string& data) {
  size_t from = data.size() > 2 * 65307 ? data.size() - 2 * 65307 : 0, n = data.size() - from;
  ogg_sync_state sync;
  ogg_sync_init(&sync);
  char* buf = ogg_sync_buffer(&sync, long(n));
  if (!buf) {
    ogg_sync_clear(&sync);
    return false;
  }
  std::memcpy(buf, data.data() + from, n);
  ogg_sync_wrote(&sync, long(n));
  ogg_page page;
  size_t at = 0, end = 0;
  bool last = false;
  for (long step; (step = ogg_sync_pageseek(&sync, &page)) != 0; at += size_t(std::labs(step)))
    if (step > 0) {
      end = at + size_t(step);
      last = ogg_page_eos(&page);
    }
  ogg_sync_clear(&sync);
  return last && end == n;
}

}  // namespace

double oggSeconds(const std::string& data, std::string* why) {
  auto fail = [&](const char* what) {
    if (why) *why = what;
    return -1.0;
  };
  if (data.size() > size_t(std::numeric_limits<long>::max() / 2)) return fail("is too big to be a sound");
  OggBytes mem{data};
  OggVorbis_File vf;
  ov_callbacks io{readMemory, seekMemory, nullptr, tellMemory};
  if (ov_open_callbacks(&mem, &vf, nullptr, 0, io) != 0) return fail("is not an Ogg Vorbis file");
  vorbis_info* info = ov_info(&vf, -1);
  bool sound = info && info->channels > 0 && info->rate > 0;
  double secs = sound ? ov_time_total(&vf, -1) : -1;
  ov_clear(&vf);
  if (!sound) return fail("is not an Ogg Vorbis file");
  if (!endsOnLastPage(data)) return fail("is cut short: it does not end on its stream's last page");
  if (!(secs > 0)) return fail("holds no sound");
  if (secs > kMaxSoundSeconds) return fail("says it lasts longer than any sound of the game may");
  return secs;
}

Sound* Library::loadSound(const std::string& name, const std::string& where) {
  auto it = sounds_.find(name);
  if (it != sounds_.end()) return it->second.get();
  if (!plainName(name)) {
    error(where + ": sound \"" + name + "\" is not a plain area/name");
    return nullptr;
  }
  std::string path = findFile(soundFile, name);
  if (path.empty()) {
    error(where + ": sound \"" + name + "\" not found (" + soundFile(roots_.back(), name) + ")");
    return nullptr;
  }
  // read and timed ahead at the load's start, or here
  std::unique_ptr<SoundAhead> got = ahead_ ? ahead_->takeSound(path) : nullptr;
  if (!got) {
    got = std::make_unique<SoundAhead>();
    std::string data;
    got->readError = readFile(path, data, kMaxSoundBytes);
    if (got->readError.empty()) got->seconds = oggSeconds(data, &got->why);
  }
  if (!got->readError.empty()) {
    error(where + ": sound \"" + name + "\": " + got->readError);
    return nullptr;
  }
  const std::string& why = got->why;
  double secs = got->seconds;
  if (secs < 0) {
    error(where + ": sound \"" + name + "\": " + path + " " + why);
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
