#pragma once
// What the benchmarks share: made-up art, a scratch asset folder, a headless engine and an offscreen
// software renderer the size of a tablet screen.
#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "platform/assets.h"
#include "platform/engine.h"
#include "platform/headless/services.h"
#include "platform/render.h"

namespace bench {

namespace fs = std::filesystem;

// An SVG of `shapes` filled shapes in the viewBox (x, y, w, h), in the game's chunky style: blobs,
// circles, rounded rects and outlined strokes. The same seed makes the same picture.
inline std::string svg(unsigned seed, float x, float y, float w, float h, int shapes = 40, bool opaque = false) {
  static const char* kInk[] = {"#4a2e1f", "#f5a54a", "#d9822b", "#7fd1b9", "#e86a5c", "#fff6e6", "#6b8fd6", "#a3c55b"};
  std::mt19937 rng(seed);
  auto u = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  auto ink = [&] { return kInk[rng() % 8]; };
  std::string s = "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + std::to_string(w) +
                  "\" height=\"" + std::to_string(h) + "\" viewBox=\"" + std::to_string(x) + " " +
                  std::to_string(y) + " " + std::to_string(w) + " " + std::to_string(h) + "\">\n";
  auto px = [&] { return std::to_string(u(x, x + w)); };
  auto py = [&] { return std::to_string(u(y, y + h)); };
  const float r = std::min(w, h);
  if (opaque)
    s += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" + std::to_string(w) +
         "\" height=\"" + std::to_string(h) + "\" fill=\"#cdeefa\"/>\n";
  for (int i = 0; i < shapes - (opaque ? 1 : 0); ++i) {
    switch (i % 4) {
      case 0:
        s += "<circle cx=\"" + px() + "\" cy=\"" + py() + "\" r=\"" + std::to_string(u(0.05f, 0.2f) * r) +
             "\" fill=\"" + ink() + "\"/>\n";
        break;
      case 1:
        s += "<rect x=\"" + px() + "\" y=\"" + py() + "\" width=\"" + std::to_string(u(0.1f, 0.4f) * w) +
             "\" height=\"" + std::to_string(u(0.1f, 0.4f) * h) + "\" rx=\"" + std::to_string(0.05f * r) +
             "\" fill=\"" + ink() + "\" fill-opacity=\"0.85\"/>\n";
        break;
      case 2:
        s += "<path d=\"M " + px() + " " + py() + " C " + px() + " " + py() + " " + px() + " " + py() + " " + px() +
             " " + py() + " C " + px() + " " + py() + " " + px() + " " + py() + " " + px() + " " + py() +
             " Z\" fill=\"" + ink() + "\"/>\n";
        break;
      default:
        s += "<path d=\"M " + px() + " " + py() + " Q " + px() + " " + py() + " " + px() + " " + py() +
             "\" fill=\"none\" stroke=\"" + ink() + "\" stroke-width=\"" + std::to_string(0.04f * r) +
             "\" stroke-linecap=\"round\"/>\n";
    }
  }
  return s + "</svg>\n";
}

// A scratch asset folder, removed when it goes out of scope.
struct TempAssets {
  fs::path root;
  TempAssets() {
    std::string t = (fs::temp_directory_path() / "tinytrek-bench-XXXXXX").string();
    root = mkdtemp(t.data()) ? fs::path(t) : fs::path();
  }
  ~TempAssets() {
    std::error_code ec;
    if (!root.empty()) fs::remove_all(root, ec);
  }
  // art "area/name" lands where the loader looks for it
  void art(const std::string& area, const std::string& name, const std::string& text) const {
    write(area + "/art/" + name + ".svg", text);
  }
  void write(const std::string& rel, const std::string& text) const {
    fs::create_directories((root / rel).parent_path());
    std::ofstream(root / rel, std::ios::binary) << text;
  }
};

// SDL with no window: the software renderer draws into a plain surface.
inline void sdlUp() {
  static bool up = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    return SDL_Init(SDL_INIT_VIDEO) == 0;
  }();
  (void)up;
}

struct Screen {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
  Screen(int w = 1280, int h = 800) {
    sdlUp();
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  }
  ~Screen() {
    if (sdl) SDL_DestroyRenderer(sdl);
    if (surface) SDL_FreeSurface(surface);
  }
};

// An engine as the game sets it up, minus the window and the speakers.
inline std::unique_ptr<tt::Engine> engine(tt::Library& lib) {
  auto e = std::make_unique<tt::Engine>(lib, 1);
  e->sound = std::make_unique<tt::HeadlessSound>();
  e->app = std::make_unique<tt::HeadlessApp>(tt::Platform::Other, "en-US");
  e->memory = std::make_unique<tt::HeadlessMemory>();
  e->onContentError = [](const std::string&) {};
  return e;
}

inline std::string firstError(const tt::Library& lib) { return lib.errors().empty() ? "" : lib.errors().front(); }

}  // namespace bench
