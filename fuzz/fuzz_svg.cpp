// Pictures: what passes the loader's checks is rasterised small, as the game would draw it.
#include <SDL.h>

#include <algorithm>
#include <string>

#include "platform/art_flat.h"
#include "platform/assets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tt::Art a;
  a.data.assign(reinterpret_cast<const char*>(data), size);
  if (a.data.find("<svg") == std::string::npos || !a.check().empty()) return 0;
  a.flat = tt::flatColour(a.data);  // as the loader does
  if (SDL_Surface* s = a.rasterize(16.f / std::max(a.vw, a.vh))) SDL_FreeSurface(s);
  return 0;
}
