// The tick on a big timeline tree: scripted parents of 15 scripted children each, every child with two
// tweened pictures, all looping and jumping on their cues. No render. 20 parents make the 320-clip
// tree; 5 to 320 parents (80 to 5 120 clips) show whether a clip's cost stays flat as the tree grows.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "common.h"

namespace {

using nlohmann::json;
constexpr int kMaxParents = 320, kChildren = 15, kWarmup = 1000, kFrames = 10000;
int64_t jumps = 0;  // gotos made by the cues, to show they run

// frame 31 counts a pass, frame 41 skips ahead every third pass, frame 100 goes back to "b"
class BenchChild : public tt::Clip {
public:
  BenchChild() {
    cue(31, [this] { ++passes_; });
    cue(41, [this] { if (passes_ % 3 == 0) ++jumps, gotoAndPlay("c"); });
    cue(100, [this] { ++jumps, gotoAndPlay("b"); });
  }

private:
  int passes_ = 0;
};
TT_CLIP(BenchChild, "bench_child", {"a", "b", "c", "d"}, {}, 100);

// frame 50 goes back to "loop" on odd passes, frame 100 always
class BenchParent : public tt::Clip {
public:
  BenchParent() {
    cue(50, [this] { if (++passes_ % 2 == 1) ++jumps, gotoAndPlay("loop"); });
    cue(100, [this] { ++jumps, gotoAndPlay("loop"); });
  }

private:
  int passes_ = 0;
};
std::string parentName(int i) { return "bench_parent_" + std::to_string(i); }
// every parent has its own layout of children, so one class serves twenty symbols
const bool kParentsRegistered = [] {
  for (int i = 0; i < kMaxParents; ++i)
    tt::Register(parentName(i).c_str(), [] { return std::make_shared<BenchParent>(); },
                 tt::Needs{{"intro", "loop", "mid", "outro"}, {}, 100});
  return true;
}();

// four keys over [from, to], tweening everything a key can hold
json keys(std::mt19937& rng, int from, int to) {
  auto u = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  json k = json::array();
  for (int i = 0; i < 4; ++i)
    k.push_back({{"f", from + (to - from) * i / 3}, {"x", u(-300, 300)}, {"y", u(-200, 200)},
                 {"r", u(-180, 180)}, {"s", u(0.5f, 1.5f)}, {"a", u(0.3f, 1)}});
  return k;
}

std::string treeJson(int parents) {
  std::mt19937 rng(2024);
  json syms;
  json leafLayers = json::array();
  for (int l = 0; l < 2; ++l)
    leafLayers.push_back(json::array({{{"from", 1}, {"to", 100}, {"art", "bench/leaf"}, {"keys", keys(rng, 1, 100)}}}));
  syms["bench_child"] = {{"frames", 100}, {"labels", {{"a", 1}, {"b", 26}, {"c", 51}, {"d", 76}}}, {"layers", leafLayers}};
  json rootLayers = json::array();
  for (int p = 0; p < parents; ++p) {
    json layers = json::array();
    for (int c = 0; c < kChildren; ++c) {
      int from = std::uniform_int_distribution<int>(1, 30)(rng);
      int to = std::uniform_int_distribution<int>(from + 39, 100)(rng);
      layers.push_back(json::array({{{"from", from}, {"to", to}, {"child", "c" + std::to_string(c)},
                                     {"symbol", "bench_child"}, {"keys", keys(rng, from, to)}}}));
    }
    syms[parentName(p)] = {{"frames", 100},
                           {"labels", {{"intro", 1}, {"loop", 21}, {"mid", 51}, {"outro", 81}}},
                           {"layers", layers}};
    rootLayers.push_back(json::array({{{"from", 1}, {"child", "p" + std::to_string(p)}, {"symbol", parentName(p)}}}));
  }
  syms["bench_tree_root"] = {{"frames", 1}, {"layers", rootLayers}};
  return json{{"symbols", syms}}.dump();
}

// Timeline clips (not pictures) below the root: what advances each frame.
int64_t clipsOnDisplay(const tt::Clip& c) {
  int64_t n = 0;
  for (auto& k : c.children())
    if (!k->isArt()) n += 1 + clipsOnDisplay(*k);
  return n;
}

struct Tree {
  bench::TempAssets dir;
  tt::Library lib;
  std::unique_ptr<tt::Engine> e;
  bool ok = false;
  explicit Tree(int parents) {
    dir.art("bench", "leaf", bench::svg(7, -20, -20, 40, 40, 6));
    ok = lib.loadString(treeJson(parents), "bench/tree.json", dir.root.string());
    e = bench::engine(lib);
    if (ok) ok = e->start("bench_tree_root").alive();
    for (int i = 0; i < kWarmup; ++i) e->tick();
  }
};

// Clip-frames of the measured frames, counted once on a twin tree (the run is deterministic).
int64_t measuredClipFrames(int parents, int frames) {
  Tree t(parents);
  int64_t sum = 0;
  for (int i = 0; i < frames; ++i) {
    t.e->tick();
    sum += clipsOnDisplay(t.e->root());
  }
  return sum;
}

// What a frame's render reads of the tree besides pixels: every shown clip's transform, top down.
float readTransforms(const tt::Clip& c) {
  if (!c.visible()) return 0;
  const tt::Transform& t = c.transform();
  float sum = t.x + t.y + t.sx + t.sy + t.r + t.a;
  for (auto& k : c.children()) sum += readTransforms(*k);
  return sum;
}
float readSum = 0;  // kept, so the reads are not optimised away

// range(0): parents (16 clips each); range(1): 1 to read every transform after each tick, as the
// render does. Big trees run fewer frames, so every size takes about as long.
void BM_TickTree(benchmark::State& state) {
  const int parents = int(state.range(0));
  const bool read = state.range(1) != 0;
  const int frames = std::max(500, kFrames * 20 / parents);
  Tree t(parents);
  if (!t.ok) return state.SkipWithError(("tree did not load: " + bench::firstError(t.lib)).c_str());
  const int64_t clipFrames = measuredClipFrames(parents, frames);
  jumps = 0;
  for (auto _ : state)
    for (int i = 0; i < frames; ++i) {
      t.e->tick();
      if (read) readSum += readTransforms(t.e->root());
    }
  if (!t.e->contentErrors().empty()) return state.SkipWithError(t.e->contentErrors().front().c_str());
  using C = benchmark::Counter;
  state.counters["frame"] = C(double(frames), C::kIsRate | C::kInvert);
  state.counters["clip_frame"] = C(double(clipFrames), C::kIsRate | C::kInvert);
  state.counters["clips"] = double(clipFrames) / frames;
  state.counters["jumps"] = double(jumps) / frames;
}
BENCHMARK(BM_TickTree)->ArgNames({"parents", "read"})->ArgsProduct({{20, 5, 80, 320}, {0, 1}})->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
