// Art: rasterising one picture, and loading an asset file of 200 symbols with their pictures.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "common.h"

namespace {

using nlohmann::json;

// The picture is built once outside the loop, so the clock covers only the rasterising and the
// freeing of each surface. The view box set by hand here has to agree with the one given to the
// SVG, and a scale of 2 turns its 128 units into 256 pixels.
void BM_RasterizeArt256(benchmark::State& state) {
  tt::Art a;
  a.name = "bench/art";
  a.vx = a.vy = 0;
  a.vw = a.vh = 128;
  a.data = bench::svg(3, 0, 0, 128, 128);
  for (auto _ : state) {
    SDL_Surface* s = a.rasterize(2);  // 256 x 256
    if (!s || s->w != 256 || s->h != 256) return state.SkipWithError("no 256 x 256 picture");
    SDL_FreeSurface(s);
  }
}
BENCHMARK(BM_RasterizeArt256)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadLibrary200(benchmark::State& state) {
  bench::TempAssets dir;
  json syms;
  for (int i = 0; i < 200; ++i) {
    std::string n = "thing" + std::to_string(i);
    // A different seed for each symbol gives 200 distinct pictures instead of one repeated.
    dir.art("bench", n, bench::svg(100 + i, -60, -60, 120, 120));
    // One layer with one span covers frames 1 to 48, and its keys swing the picture from -5 to 5
    // and back. json::array is spelled out because a plain brace list leaves the library to choose
    // between array and object.
    syms["bench_" + n] = {{"frames", 48},
                          {"labels", {{"idle", 1}, {"tap", 25}}},
                          {"layers", json::array({json::array({{{"from", 1}, {"to", 48}, {"art", "bench/" + n},
                                                                {"keys", json::array({{{"f", 1}, {"r", -5}},
                                                                                      {{"f", 24}, {"r", 5}, {"ease", 50}},
                                                                                      {{"f", 48}, {"r", -5}}})}}})})}};
  }
  dir.write("bench/things.json", json{{"symbols", syms}}.dump(1));
  const std::string root = dir.root.string();
  for (auto _ : state) {
    // A new library on each pass means nothing loaded earlier is reused; its destruction is timed
    // too.
    tt::Library lib;
    if (!lib.load({root}) || lib.symbols().size() != 200 || lib.arts().size() != 200)
      return state.SkipWithError(("load failed: " + bench::firstError(lib)).c_str());
  }
}
BENCHMARK(BM_LoadLibrary200)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
