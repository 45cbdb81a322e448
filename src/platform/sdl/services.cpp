/*
 * Mixes the game's sounds into one 16-bit stream and answers its platform, language, link and
 * memory requests through SDL. The game thread starts and stops sounds on a mixer that SDL's audio
 * thread drains through a callback, so both sides take the same lock. If the audio device can't be
 * opened in the needed format, the sound calls do nothing.
 */
#include "services.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <malloc.h>

#include "../clip.h"
#include "../render.h"

namespace tt {

SdlSound::SdlSound() {
  if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  // 16-bit stereo exactly (SDL converts if the device wants otherwise); the rate may be the device's
  if (Mix_OpenAudioDevice(22050, AUDIO_S16SYS, 2, 1024, nullptr, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) return;
  // Asks what was really opened, as the device may have changed the rate; the mixer must run at
  // that rate or pitch and speed would be off.
  int rate = 22050, channels = 2;
  Uint16 format = AUDIO_S16SYS;
  Mix_QuerySpec(&rate, &format, &channels);
  if (format != AUDIO_S16SYS || channels < 1) {
    Mix_CloseAudio();
    return;
  }
  channels_ = channels;
  mixer_ = std::make_unique<Mixer>(rate, channels);
  // No SDL_mixer channels are needed, since all sound comes through the music hook.
  Mix_AllocateChannels(0);
  Mix_HookMusic(&SdlSound::feed, this);
  open_ = true;
}

SdlSound::~SdlSound() {
  // A failed constructor has already left nothing to close, and play() loads no chunks while open_
  // is false.
  if (!open_) return;
  Mix_HookMusic(nullptr, nullptr);
  Mix_CloseAudio();  // the callback has stopped: the chunks can go
  for (void* c : loaded_) Mix_FreeChunk(static_cast<Mix_Chunk*>(c));
}

void SdlSound::feed(void* self, unsigned char* stream, int len) {
  auto* me = static_cast<SdlSound*>(self);
  std::lock_guard<std::mutex> g(me->lock_);
  // len is in bytes: 4096 bytes of 16-bit stereo are 4096 / (2 * 2) = 1024 frames.
  size_t frames = size_t(len) / (sizeof(int16_t) * size_t(me->channels_));
  me->mixer_->mix(reinterpret_cast<int16_t*>(stream), frames);
}

void SdlSound::play(Sound& s, const Clip* owner) {
  if (!open_) return;
  // Decoded on first play and kept in s.chunk for later ones; a failed load leaves it null, so the
  // next play tries again.
  if (!s.chunk) {
    s.chunk = Mix_LoadWAV(s.path.c_str());  // decodes the whole Ogg file
    if (!s.chunk) return;
    loaded_.push_back(s.chunk);
  }
  auto* c = static_cast<Mix_Chunk*>(s.chunk);
  size_t frames = c->alen / (sizeof(int16_t) * size_t(channels_));
  // Taken only after decoding, so a slow load doesn't hold up the audio callback.
  std::lock_guard<std::mutex> g(lock_);
  mixer_->play(reinterpret_cast<const int16_t*>(c->abuf), frames, kSoundGain, owner, s.name);
}

void SdlSound::stopAll() {
  if (!open_) return;
  std::lock_guard<std::mutex> g(lock_);
  mixer_->stopAll();
}

void SdlSound::stopOwner(const Clip* owner) {
  if (!open_) return;
  std::lock_guard<std::mutex> g(lock_);
  mixer_->stopOwner(owner);
}

void SdlSound::pause(bool p) {
  if (!open_) return;
  std::lock_guard<std::mutex> g(lock_);
  mixer_->pause(p);
}

std::vector<std::string> SdlSound::playing() const {
  if (!open_) return {};
  std::lock_guard<std::mutex> g(lock_);
  return mixer_->playing();
}

Platform SdlApp::platform() const {
  std::string p = SDL_GetPlatform();
  if (p == "Android") return Platform::Android;
  if (p == "iOS") return Platform::IOS;
  return Platform::Other;
}

// "zh" and "CN" give "zh-CN"; a null or empty country gives just "zh".
std::string localeCode(const char* language, const char* country) {
  std::string s = language ? language : "";
  if (country && *country) s += std::string("-") + country;
  return s;
}

std::string SdlApp::language() const {
  std::string code;
  if (SDL_Locale* l = SDL_GetPreferredLocales()) {
    // The list runs from most to least preferred, so the first entry decides; without one the code
    // stays empty.
    if (l[0].language) code = localeCode(l[0].language, l[0].country);
    SDL_free(l);
  }
  return code;
}

void SdlApp::openLink(const std::string& url) {
  links_.push_back(url);
  SDL_OpenURL(url.c_str());
}

void SdlMemory::collect() {
  ++collections;
  if (r_) r_->dropUnused();
#ifndef __EMSCRIPTEN__
  // Runs after the textures are dropped, so heap memory freed by that can go back to the system
  // too.
  malloc_trim(0);  // a browser's heap never gives memory back anyway
#endif
}

}  // namespace tt
