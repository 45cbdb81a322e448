#include "services.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <malloc.h>

#include "../clip.h"
#include "../render.h"

namespace tt {

SdlSound::SdlSound() {
  if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  if (Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) != 0) return;
  Mix_AllocateChannels(24);
  owners_.assign(24, nullptr);
  names_.assign(24, "");
  open_ = true;
}

SdlSound::~SdlSound() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (void* c : loaded_) Mix_FreeChunk(static_cast<Mix_Chunk*>(c));
  Mix_CloseAudio();
}

void SdlSound::play(Sound& s, const Clip* owner) {
  if (!open_) return;
  if (!s.chunk) {
    s.chunk = Mix_LoadWAV(s.path.c_str());
    if (!s.chunk) return;
    loaded_.push_back(s.chunk);
  }
  int ch = Mix_PlayChannel(-1, static_cast<Mix_Chunk*>(s.chunk), 0);
  if (ch < 0 || ch >= int(owners_.size())) return;
  owners_[ch] = owner;
  names_[ch] = s.name;
}

void SdlSound::stopAll() {
  if (open_) Mix_HaltChannel(-1);
}

void SdlSound::stopOwner(const Clip* owner) {
  if (!open_) return;
  for (size_t i = 0; i < owners_.size(); ++i)
    if (owners_[i] == owner && Mix_Playing(int(i))) {
      Mix_HaltChannel(int(i));
      owners_[i] = nullptr;
    }
}

void SdlSound::pause(bool p) {
  if (!open_) return;
  if (p) Mix_Pause(-1);
  else Mix_Resume(-1);
}

std::vector<std::string> SdlSound::playing() const {
  std::vector<std::string> out;
  if (!open_) return out;
  for (size_t i = 0; i < names_.size(); ++i)
    if (Mix_Playing(int(i))) out.push_back(names_[i]);
  return out;
}

Platform SdlApp::platform() const {
  std::string p = SDL_GetPlatform();
  if (p == "Android") return Platform::Android;
  if (p == "iOS") return Platform::IOS;
  return Platform::Other;
}

std::string localeCode(const char* language, const char* country) {
  std::string s = language ? language : "";
  if (country && *country) s += std::string("-") + country;
  return s;
}

std::string SdlApp::language() const {
  std::string code;
  if (SDL_Locale* l = SDL_GetPreferredLocales()) {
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
  malloc_trim(0);  // a browser's heap never gives memory back anyway
#endif
}

}  // namespace tt
