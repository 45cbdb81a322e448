// The software canvas: smooth sampling on upright and turned pictures alike, fades, covering
// backgrounds, pictures past the edges and pictures drawn much bigger than their texture.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "platform/art_flat.h"
#include "platform/assets.h"
#include "platform/render.h"
#include "world.h"

using namespace tt;
using namespace tt::test;

namespace {

// fx/box: a 74-unit rounded square, #7fd1b9 inside a 3-unit #4a2e1f outline, centred on 0,0.
std::string scene(bool background, float x, float y, float r, float s, float a) {
  std::string layers = background ? R"([{"from": 1, "art": "fx/bg"}],)" : "";
  return R"({"symbols": {"TRoot": {"frames": 1, "layers": [)" + layers + R"([{"from": 1, "art": "fx/box", "keys":
     [{"f": 1, "x": )" + std::to_string(x) + R"(, "y": )" + std::to_string(y) + R"(, "r": )" + std::to_string(r) +
         R"(, "s": )" + std::to_string(s) + R"(, "a": )" + std::to_string(a) + "}]}]]}}}";
}

// One frame of the scene drawn at the stage's own size (or on an output of w x h, turned or not); pixels
// as 0xAARRGGBB.
struct Canvas {
  SDL_Surface* s = nullptr;
  SDL_Renderer* sdl = nullptr;
  StageFit fit;
  std::unique_ptr<World> world;
  explicit Canvas(const std::string& json, uint32_t before = 0xffff00ffu, int w = 840, int h = 530, bool turned = false) {
    static bool up = [] {
      setenv("SDL_VIDEODRIVER", "dummy", 1);
      return SDL_Init(SDL_INIT_VIDEO) == 0;
    }();
    (void)up;
    world = std::make_unique<World>(json);
    world->start("TRoot");
    s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, before);  // what a frame that skipped its clear would show
    sdl = SDL_CreateSoftwareRenderer(s);
    Renderer r(sdl, world->lib);
    r.setOutputSize(w, h, turned);
    fit = r.fit();
    r.drawInto(s);
    r.draw(*world->e);
  }
  ~Canvas() {
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(s);
  }
  uint32_t at(int x, int y) const { return static_cast<const uint32_t*>(s->pixels)[y * (s->pitch / 4) + x]; }
};

int channel(uint32_t p, int i) { return int(p >> (8 * i) & 255); }
// every colour channel of p within tol of the mix (1 - t) a + t b
bool near(uint32_t p, uint32_t a, uint32_t b, float t, int tol) {
  for (int i = 0; i < 3; ++i)
    if (std::abs(channel(p, i) - int(channel(a, i) * (1 - t) + channel(b, i) * t + 0.5f)) > tol) return false;
  return true;
}

}  // namespace

TEST(Render, HalfAPixelOnBlendsNeighboursUprightOrTurned) {
  // moved half a pixel right, each pixel is the mean of the two it now straddles; a turn too small
  // to see goes through the turned-picture path and must agree with the upright one
  Canvas still(scene(false, 400, 265, 0, 1, 1), 0xfffaf0e1u);
  for (float turn : {0.f, 0.01f}) {
    SCOPED_TRACE(turn);
    Canvas moved(scene(false, 400.5f, 265, turn, 1, 1));
    for (int x = 350; x < 450; ++x)
      ASSERT_TRUE(near(moved.at(x, 265), still.at(x - 1, 265), still.at(x, 265), 0.5f, 3))
          << "x " << x << ": " << std::hex << moved.at(x, 265) << " from " << still.at(x - 1, 265) << " "
          << still.at(x, 265);
  }
}

TEST(Render, FadesCoversAndEdges) {
  const uint32_t sky = 0xffcdeefa, inside = 0xff7fd1b9;
  {
    SCOPED_TRACE("a covering background leaves nothing of what was there");
    Canvas c(scene(true, -500, -500, 0, 1, 1));
    for (int y = 0; y < 530; y += 7)
      for (int x = 0; x < 840; x += 7) ASSERT_NE(c.at(x, y), 0xffff00ffu) << x << "," << y;
    EXPECT_EQ(c.at(10, 10), sky);
  }
  for (float turn : {0.f, 30.f}) {
    SCOPED_TRACE("half faded, turned " + std::to_string(turn));
    Canvas c(scene(true, 400, 200, turn, 1, 0.5f));
    EXPECT_TRUE(near(c.at(400, 200), sky, inside, 0.5f, 3)) << std::hex << c.at(400, 200);
  }
  // turned and grown pictures hanging over every edge: drawn where they show, nothing read or written
  // outside (the sanitizer builds watch that)
  for (auto [x, y] : {std::pair{0.f, 0.f}, {840.f, 530.f}, {-30.f, 265.f}, {420.f, 560.f}}) {
    SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
    Canvas c(scene(true, x, y, 45, 3, 1));
    int ix = std::clamp(int(x), 0, 839), iy = std::clamp(int(y), 0, 529);
    if (ix == int(x) && iy == int(y)) {
      EXPECT_EQ(c.at(ix, iy), inside);
    }
  }
}

TEST(Render, APictureDrawnFourTimesItsSizeStaysSharp) {
  // the outline's edge against the sky: a 4x stretch of the display-scale texture would smear it
  // over about four pixels; a picture rasterised for its size keeps it within two
  Canvas c(scene(true, 420, 265, 0, 4, 1));
  const uint32_t sky = 0xffcdeefa, ink = 0xff4a2e1f;
  int between = 0;
  for (int x = 250; x < 274; ++x)  // the outer edge of the outline, near 266
    if (!near(c.at(x, 265), sky, sky, 0, 6) && !near(c.at(x, 265), ink, ink, 0, 6)) ++between;
  EXPECT_GE(between, 1);
  EXPECT_LE(between, 2);
}

TEST(Render, WhatAWholeStageCoverHidesIsNeitherRasterisedNorDrawn) {
  // fx/box under fx/bg (opaque, the whole stage): only the cover is made, and
  // the frame is the cover, even when the box is blown up over the whole stage
  // too (a menu's background under the dark cover); faded, turned or short of
  // an edge, the cover shows what is under it, which is then made and drawn
  struct Case {
    const char *name;
    float a, r, x;
    size_t textures;
    float boxScale = 1;
  };
  for (const Case &c :
       {Case{"a cover", 1, 0, 0, 1}, Case{"faded", 0.99f, 0, 0, 2},
        Case{"turned", 1, 1, 0, 2},
        Case{"short of the left edge", 1, 0, 2, 2},
        Case{"over a picture as big as the stage", 1, 0, 0, 1, 20}}) {
    SCOPED_TRACE(c.name);
    World w(
        R"({"symbols": {"TRoot": {"frames": 1, "layers": [[{"from": 1, "art": "fx/box", "keys": [{"f": 1, "x": 400, "y": 265, "s": )" +
        std::to_string(c.boxScale) + R"(}]}],
        [{"from": 1, "art": "fx/bg", "keys": [{"f": 1, "x": )" +
        std::to_string(c.x) + R"(, "r": )" + std::to_string(c.r) +
        R"(, "a": )" + std::to_string(c.a) + "}]}]]}}}");
    w.start("TRoot");
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
    SDL_Surface *s = SDL_CreateRGBSurfaceWithFormat(0, 840, 530, 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer *sdl = SDL_CreateSoftwareRenderer(s);
    {
      Renderer r(sdl, w.lib);
      r.setOutputSize(840, 530);
      r.drawInto(s);
      r.draw(*w.e);
      EXPECT_EQ(r.textureCount(), c.textures);
      const uint32_t mid =
          static_cast<const uint32_t *>(s->pixels)[265 * (s->pitch / 4) + 400];
      if (c.textures == 1)
        EXPECT_EQ(mid, 0xffcdeefau) << std::hex << mid;
      w.frames(1); // and on the next frame as well
      r.draw(*w.e);
      EXPECT_EQ(r.textureCount(), c.textures);
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(s);
  }
}

TEST(Render, AFlatPictureIsFilledAsTheRasteriserWouldDrawIt) {
  const std::string head = R"(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="840" height="530" viewBox="0 0 840 530">
)";
  struct Case {
    std::string body;
    int64_t flat;
  };
  for (
      const Case &c :
      {Case{R"(<rect x="0" y="0" width="840" height="530" fill="#1e1420"/>)",
            0x1e1420},
       Case{R"(<rect width="840" height="530" fill="#abc"/>)", 0xaabbcc},
       Case{R"(<rect x="-5" y="0" width="900" height="530" fill="#000000"/>)",
            0},
       Case{R"(<rect x="1" y="0" width="840" height="530" fill="#1e1420"/>)",
            -1},
       Case{
           R"(<rect x="0" y="0" width="840" height="530" fill="#1e1420" stroke="none"/>)",
           -1},
       Case{
           R"(<rect x="0" y="0" width="840" height="530" fill="#1e1420" opacity="0.5"/>)",
           -1},
       Case{R"(<rect x="0" y="0" width="840" height="530" fill="red"/>)", -1},
       Case{
           R"(<rect x="0" y="0" width="840" height="530" fill="#1e1420"/><rect width="9" height="9" fill="#fff"/>)",
           -1},
       Case{
           R"(<g><rect x="0" y="0" width="840" height="530" fill="#1e1420"/></g>)",
           -1}}) {
    SCOPED_TRACE(c.body);
    Art a;
    a.data = head + c.body + "\n</svg>\n";
    ASSERT_EQ(a.check(), "");
    EXPECT_EQ(flatColour(a.data), c.flat);
    if (c.flat < 0)
      continue;
    for (float scale :
         {0.5f, 1.5f, 0.375f}) { // the last one ends between pixels
      SCOPED_TRACE(scale);
      a.flat = -1;
      SDL_Surface *drawn = a.rasterize(scale);
      a.flat = c.flat;
      SDL_Surface *filled = a.rasterize(scale);
      ASSERT_TRUE(drawn && filled);
      ASSERT_EQ(drawn->w, filled->w);
      ASSERT_EQ(drawn->h, filled->h);
      for (int y = 0; y < drawn->h; ++y)
        for (int x = 0; x < drawn->w; ++x) {
          const uint32_t p = static_cast<const uint32_t *>(
              drawn->pixels)[y * (drawn->pitch / 4) + x];
          const uint32_t q = static_cast<const uint32_t *>(
              filled->pixels)[y * (filled->pitch / 4) + x];
          ASSERT_EQ(p, q) << x << "," << y;
        }
      SDL_FreeSurface(drawn);
      SDL_FreeSurface(filled);
    }
  }
}

TEST(Render, TurnedOnAnUprightPhoneTheStageKeepsItsShapeAndTouchesFollowIt) {
  // the box (square, off the middle) on a phone held sideways, and on the same phone upright with the
  // stage turned: as the child sees it, the same shape; a touch on its drawn picture reaches it
  const uint32_t inside = 0xff7fd1b9;
  struct Case { int w, h; bool turned; } cases[] = {{844, 390, false}, {390, 844, true}};
  float seen[2];
  for (int i = 0; i < 2; ++i) {
    const int w = cases[i].w, h = cases[i].h;  // plain names: a lambda may not capture a structured binding (clang)
    const bool turned = cases[i].turned;
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    Canvas c(scene(false, 600, 120, 0, 1, 1), 0xfffaf0e1u, w, h, turned);
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (c.at(x, y) == inside) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    ASSERT_GE(x1, x0) << "the box is not drawn";
    float ew = float(x1 - x0 + 1), eh = float(y1 - y0 + 1);
    seen[i] = turned ? eh / ew : ew / eh;  // turned, the child's across is the screen's down
    // where a landscape app would draw it: the stage's top along the right edge, its left at the top
    float cx = (x0 + x1 + 1) / 2.f, cy = (y0 + y1 + 1) / 2.f;
    EXPECT_NEAR(cx, turned ? w - 120.f * w / 530 : 600.f * w / 840, 2);
    EXPECT_NEAR(cy, turned ? 600.f * h / 840 : 120.f * h / 530, 2);
    auto touched = [&](float px, float py) {
      float sx, sy;
      c.fit.toStage(px / w, py / h, sx, sy);
      return c.world->e->hitTest(sx, sy).object;
    };
    Clip* hit = touched(cx, cy);
    ASSERT_TRUE(hit && hit->isArt()) << "a touch on the box's middle misses it";
    for (auto [px, py] : {std::pair{x0 + 2.f, y0 + 2.f}, {x1 - 2.f, y1 - 2.f}}) EXPECT_EQ(touched(px, py), hit);
    for (auto [px, py] : {std::pair{x0 - 8.f, cy}, {x1 + 8.f, cy}, {cx, y0 - 8.f}, {cx, y1 + 8.f}})
      EXPECT_EQ(touched(px, py), nullptr) << "beside the box at " << px << "," << py;
  }
  EXPECT_NEAR(seen[1] / seen[0], 1, 0.03);
}
