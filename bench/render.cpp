// One full frame through the software renderer: a full-screen background and 100 turned, scaled,
// faded sprites of one texture, at a tablet's 1280 x 800.
#include <benchmark/benchmark.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "common.h"

namespace {

using nlohmann::json;

void BM_RenderFrame(benchmark::State& state) {
  bench::TempAssets dir;
  // a background covers the stage: an opaque picture
  dir.art("bench", "bg", bench::svg(1, 0, 0, tt::Engine::kStageW, tt::Engine::kStageH, 40, true));
  // 85.3 units at the 1.5 raster scale of a 1280 x 800 output: a 128 x 128 texture
  dir.art("bench", "sprite", bench::svg(2, -128 / 3.f, -128 / 3.f, 256 / 3.f, 256 / 3.f));
  std::mt19937 rng(5);
  auto u = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  // range(0): with the background, range(1): sprites; the parts alone show what each costs
  json layers = json::array();
  if (state.range(0)) layers.push_back(json::array({{{"from", 1}, {"art", "bench/bg"}}}));
  for (int i = 0; i < state.range(1); ++i)
    layers.push_back(json::array({{{"from", 1}, {"art", "bench/sprite"},
                                   {"keys", json::array({{{"f", 1}, {"x", u(0, 840)}, {"y", u(0, 530)},
                                                          {"r", u(-180, 180)}, {"s", u(0.5f, 1.5f)},
                                                          {"a", u(0.3f, 1)}}})}}}));
  json doc = {{"symbols", {{"bench_render_root", {{"frames", 1}, {"layers", layers}}}}}};
  tt::Library lib;
  if (!lib.loadString(doc.dump(), "bench/render.json", dir.root.string()))
    return state.SkipWithError(bench::firstError(lib).c_str());
  auto e = bench::engine(lib);
  e->start("bench_render_root");
  bench::Screen screen;
  if (!screen.sdl) return state.SkipWithError(SDL_GetError());
  tt::Renderer r(screen.sdl, lib);
  r.setOutputSize(1280, 800);
  r.drawInto(screen.surface);
  const tt::Art* sprite = lib.art("bench/sprite");
  if (!e->root().alive()) return state.SkipWithError("no frame to draw");
  if (sprite && int(std::ceil(sprite->vw * r.scale())) != 128) return state.SkipWithError("sprite texture is not 128 px");
  r.draw(*e);  // textures made before the clock starts
  SDL_RenderFlush(screen.sdl);
  for (auto _ : state) {
    r.draw(*e);
    SDL_RenderFlush(screen.sdl);  // the software renderer rasterises the queued quads here
  }
  state.counters["draw_calls"] = r.drawCalls();
}
BENCHMARK(BM_RenderFrame)->ArgNames({"bg", "sprites"})->Args({1, 100})->Args({1, 0})->Args({0, 100})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
