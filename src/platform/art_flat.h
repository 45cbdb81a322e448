#pragma once
// A picture that is one flat colour over its whole viewBox (a cover, a black screen) is filled
// straight in: rasterising a million pixels of one rectangle costs a frame or two on a phone.
#include <cstdint>
#include <string>

struct SDL_Surface;

namespace tt {

// 0xRRGGBB when the SVG is only an <svg> holding one opaque <rect> over all of its viewBox with a
// plain #rrggbb or #rgb fill; -1 for anything else (those go through the rasteriser).
int64_t flatColour(const std::string& svg);
// A w x h ARGB picture of that colour (the caller frees it); nullptr when none can be made.
SDL_Surface* flatPicture(uint32_t rgb, int w, int h);

}  // namespace tt
