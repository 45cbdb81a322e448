// A scene launch: the scene's clips made and its first frame drawn, with its textures made on the
// spot (cold) or found in the cache (warm).
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "common.h"

namespace {

using nlohmann::json;
// The props have 15 x 3 = 45 picture slots but share 30 arts, so some textures serve two slots.
// With the background that makes 31 textures, and the scene, its background, 15 props and 45 parts
// make 62 clips.
constexpr int kProps = 15, kPropParts = 3, kArts = 30;

// bench_scene: a background picture and 15 props of 3 pictures each, 62 clips, 31 textures
struct Launch {
  // Members are destroyed in reverse order, so the engine goes before the library it was built on,
  // and the folder is removed last.
  bench::TempAssets dir;
  tt::Library lib;
  std::unique_ptr<tt::Engine> e;
  bench::Screen screen;
  bool ok = false;
  Launch() {
    // The fixed seed gives the cold and warm runs the same scene, so their times can be compared.
    std::mt19937 rng(9);
    auto u = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    dir.art("bench", "scene_bg", bench::svg(11, 0, 0, tt::Engine::kStageW, tt::Engine::kStageH));
    for (int i = 0; i < kArts; ++i) {
      float w = u(60, 200), h = u(60, 200);
      // The view box puts the origin at the middle of the picture's bottom edge.
      dir.art("bench", "part" + std::to_string(i), bench::svg(20 + i, -w / 2, -h, w, h));
    }
    json syms, scene = json::array({json::array({{{"from", 1}, {"to", 48}, {"art", "bench/scene_bg"}}})});
    for (int p = 0; p < kProps; ++p) {
      json parts = json::array();
      // The modulus wraps the slots round the arts: prop 9 takes parts 27 to 29, and prop 10
      // starts again at part 0.
      for (int k = 0; k < kPropParts; ++k)
        parts.push_back(json::array({{{"from", 1}, {"to", 24}, {"art", "bench/part" + std::to_string((p * kPropParts + k) % kArts)},
                                      {"keys", json::array({{{"f", 1}, {"x", u(-40, 40)}, {"y", u(-40, 0)}},
                                                            {{"f", 24}, {"x", u(-40, 40)}, {"y", u(-40, 0)}}})}}}));
      std::string n = "bench_prop" + std::to_string(p);
      syms[n] = {{"frames", 24}, {"layers", parts}};
      scene.push_back(json::array({{{"from", 1}, {"to", 48}, {"child", "prop" + std::to_string(p)}, {"symbol", n},
                                    {"keys", json::array({{{"f", 1}, {"x", u(60, 780)}, {"y", u(150, 520)},
                                                          {"s", u(0.7f, 1.3f)}}})}}}));
    }
    syms["bench_scene"] = {{"frames", 48}, {"layers", scene}};
    // The engine starts on this symbol without layers, so the scene's clips are first made inside
    // open().
    syms["bench_stage"] = {{"frames", 1}};
    ok = lib.loadString(json{{"symbols", syms}}.dump(), "bench/scene.json", dir.root.string()) && screen.sdl;
    e = bench::engine(lib);
    if (ok) ok = e->start("bench_stage").alive();
  }
  // what the shell does to open a scene, up to its first frame on screen
  void open(tt::Renderer& r) {
    e->root().addChild(e->create("bench_scene"));
    r.draw(*e);
    // SDL queues draw commands, so without the flush the pixel work could fall outside the timed
    // stretch.
    SDL_RenderFlush(screen.sdl);
  }
  // Each open() adds another scene to the root, so it needs a close() before the next one or
  // scenes would pile up.
  void close() {
    e->root().child("").removeSelf();
    e->tick();  // frees it
  }
};

void BM_SceneLaunchCold(benchmark::State& state) {
  Launch l;
  if (!l.ok) return state.SkipWithError(("scene did not load: " + bench::firstError(l.lib)).c_str());
  int textures = 0;
  for (auto _ : state) {
    // A new renderer on each pass starts without textures from the last one. Its construction and
    // setup are part of the measured time.
    auto r = std::make_unique<tt::Renderer>(l.screen.sdl, l.lib);
    r->setOutputSize(1280, 800);
    r->drawInto(l.screen.surface);

    l.open(*r);
    state.PauseTiming();
    // The count is read while the renderer still exists; taking down the scene and renderer stays
    // off the clock.
    textures = int(r->textureCount());
    l.close();
    r.reset();
    state.ResumeTiming();
  }
  state.counters["textures"] = textures;
}
BENCHMARK(BM_SceneLaunchCold)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SceneLaunchWarm(benchmark::State& state) {
  Launch l;
  if (!l.ok) return state.SkipWithError(("scene did not load: " + bench::firstError(l.lib)).c_str());
  tt::Renderer r(l.screen.sdl, l.lib);
  r.setOutputSize(1280, 800);
  r.drawInto(l.screen.surface);

  // This untimed first launch fills the cache of the one renderer that all the passes share.
  l.open(r);
  l.close();
  for (auto _ : state) {
    l.open(r);
    state.PauseTiming();
    l.close();
    state.ResumeTiming();
  }
  state.counters["textures"] = double(r.textureCount());
}
BENCHMARK(BM_SceneLaunchWarm)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
