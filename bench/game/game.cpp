// The game itself in the headless simulator: the whole play-through, 4000 launches and teardowns of random
// levels, and each level's launch from the menu, cold and warm. Memory is the process's resident set.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <thread>

#include "levels.h"
#include "platform/render.h"
#include "shell/game_shell.h"

namespace {

using namespace tt;
using namespace tt::test;
namespace fs = std::filesystem;

double rssMb() {  // resident now
  long pages = 0, rss = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &rss) != 2) rss = 0;
    std::fclose(f);
  }
  return double(rss) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double heapMb() {  // in use by the program: what a leak grows, whatever the allocator keeps besides
  struct mallinfo2 m = mallinfo2();
  return double(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

double peakMb() {  // the most resident so far in this process
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_maxrss) / 1024.0;
}

struct Game {
  fs::path dir;
  std::unique_ptr<Sim> sim;
  explicit Game(int progress, uint32_t seed = 1) {
    static int made = 0;
    dir = fs::temp_directory_path() / ("tt-bench-game-" + std::to_string(getpid()) + "-" + std::to_string(++made));
    fs::remove_all(dir);
    if (progress > 1) GameShell::storeProgress(dir.string(), progress);
    SimOptions o;
    o.seed = seed;
    o.store = dir.string();
    sim = std::make_unique<Sim>(o);
    sim->start();
    run("until exists dark2 == false within 400\n");
  }
  ~Game() {
    sim.reset();
    fs::remove_all(dir);
  }
  bool run(const std::string& script) {
    for (auto& l : lines(script))
      if (!step(*sim, "bench", l).empty()) return false;
    return true;
  }
  Renderer& r() { return *sim->engine().renderer; }
  void draw() { r().draw(sim->engine()); }
  void waitPrewarm() {
    while (r().prewarming()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
};

std::string button(int n) { return "menu.btns.p" + std::to_string(n) + ".pol"; }

// The whole game from a first start, a frame drawn every 4th tick (as a phone would show it, thinned).
void BM_PlayThrough(benchmark::State& state) {
  double peak = 0;
  for (auto _ : state) {
    Game g(1);
    bool ok = g.run("tap menu.btns.p1.pol\nframes 30\ntap menu.btns.p1.pol\nuntil scene == Level1 within 1000\nframes 1\n");
    std::string error = ok ? "" : "the story did not lead into the street";
    for (const LevelInfo& l : levels()) {
      if (!error.empty() || !present(l)) break;
      forgetSounds(*g.sim);
      error = runSolution(*g.sim, l, l.n == 1 ? afterLaunch(l) : 1, l.n == 9);
      g.draw();
    }
    if (!error.empty()) return state.SkipWithError(error.c_str());
    g.run("until frame scene.rate == 399 within 500\ntap scene.back.btn\n");
    peak = std::max(peak, peakMb());
  }
  state.counters["peak_MB"] = peak;
  state.counters["rss_MB"] = rssMb();
}
BENCHMARK(BM_PlayThrough)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// Launches of random levels from the menu (4000), each played a second and torn down by the return button,
// with its frames drawn. The resident set after the first 100 and at the end shows any growth: a child who
// plays for weeks without closing the app must not find it slower or killed.
void BM_LaunchTeardown(benchmark::State& state) {
  const int launches = int(state.range(0));
  // One allocator arena: the worker threads that rasterise pictures otherwise fill arenas of their own, and
  // the resident set would wander by several MB with how they happen to be filled. The allocator fixes its
  // arena count once, so this holds only when the row runs first in its process (run it alone).
  mallopt(M_ARENA_MAX, 1);
  double warm = 0, end = 0, peak = 0, warmTex = 0, endTex = 0, lo = 1e9, hi = 0, poolWarm = 0, poolEnd = 0;
  double heapWarm = 0, heapEnd = 0, full = 0;
  for (auto _ : state) {
    Game g(9);
    std::mt19937 rng(7);
    std::vector<int> in;
    for (auto& l : levels())
      if (present(l) && l.n > 1) in.push_back(l.n);  // button 1 plays the story
    for (int i = 0; i < launches; ++i) {
      int n = in[rng() % in.size()];
      std::string why;
      g.sim->tap(button(n), why);
      g.sim->frames(12);
      g.sim->tap(button(n), why);
      for (int f = 0; f < 24; ++f) {
        g.sim->frames(1);
        if (f % 4 == 0) g.draw();
      }
      g.sim->tap("btn_R", why);
      g.sim->frames(2);
      g.draw();
      if (i % 100 == 99) {  // sampled at rest on the menu: the worker done, the clearance run
        g.waitPrewarm();
        g.sim->engine().memory->collect();
      }
      if (i == 99) warm = rssMb(), warmTex = double(g.r().textureBytes()) / (1024.0 * 1024.0), heapWarm = heapMb();
      if (i >= 99 && i % 100 == 99) lo = std::min(lo, rssMb()), hi = std::max(hi, rssMb());
      if (i == 99) poolWarm = double(tt::clippool::heldBytes()) / (1024.0 * 1024.0);
      if (i == 999) full = rssMb();  // the trace and the advert log have filled their rings by now
    }
    end = rssMb();
    heapEnd = heapMb();
    endTex = double(g.r().textureBytes()) / (1024.0 * 1024.0);
    poolEnd = double(tt::clippool::heldBytes()) / (1024.0 * 1024.0);
    peak = peakMb();
  }
  state.counters["rss_after_100_MB"] = warm;
  state.counters["rss_end_MB"] = end;
  state.counters["rss_after_1000_MB"] = full;
  state.counters["rss_growth_MB"] = end - full;  // from the 1000th launch to the last
  state.counters["heap_after_100_MB"] = heapWarm;  // in use by the program
  state.counters["heap_end_MB"] = heapEnd;
  state.counters["peak_MB"] = peak;
  state.counters["rss_min_MB"] = lo;  // sampled every 100 from the 100th on
  state.counters["rss_max_MB"] = hi;
  state.counters["textures_after_100_MB"] = warmTex;
  state.counters["textures_end_MB"] = endTex;
  state.counters["clip_pool_after_100_MB"] = poolWarm;  // the clip pool's slabs, in use or waiting
  state.counters["clip_pool_end_MB"] = poolEnd;
}
BENCHMARK(BM_LaunchTeardown)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// A level's launch from the menu: the launching tap, the ticks until the scene stands on its frame 2 (the
// garden and the story wait there for a timer; virtual time, so only the ticks count) and that frame drawn.
// Cold: a fresh game, the second tap straight after the first, so the frame rasterises what the worker has
// not. Warm: the child looked at the button until the worker was done. Also the level's texture bytes then.
void launch(benchmark::State& state, bool warm) {
  const LevelInfo& l = levels()[size_t(state.range(0) - 1)];
  if (!present(l)) return state.SkipWithError("not in this build");
  size_t bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto g = std::make_unique<Game>(l.n);
    std::string why;
    g->sim->tap(button(l.n), why);
    if (warm) g->waitPrewarm();
    state.ResumeTiming();
    g->sim->tap(button(l.n), why);
    for (int f = 0; f < 48 && g->sim->engine().sceneOf().currentFrame() < 2; ++f) g->sim->frames(1);
    g->draw();
    state.PauseTiming();
    bytes = g->r().textureBytes(l.n == 1 ? "story" : l.area);  // button 1 opens the story
    g.reset();
    state.ResumeTiming();
  }
  state.SetLabel(l.n == 1 ? "story" : l.area);
  state.counters["texture_MB"] = double(bytes) / (1024.0 * 1024.0);
}
void BM_LevelLaunchCold(benchmark::State& state) { launch(state, false); }
void BM_LevelLaunchWarm(benchmark::State& state) { launch(state, true); }
BENCHMARK(BM_LevelLaunchCold)->DenseRange(1, 9)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_LevelLaunchWarm)->DenseRange(1, 9)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// A level's frames as a phone shows them after its launch (the street's through the story): the level's
// pictures made, then 10 s of it, every frame ticked and drawn; the median, p99 and dearest frame. Which
// level is the busiest by frame cost.
void BM_LevelFrames(benchmark::State& state) {
  const LevelInfo& l = levels()[size_t(state.range(0) - 1)];
  if (!present(l)) return state.SkipWithError("not in this build");
  std::vector<double> ms;
  for (auto _ : state) {
    state.PauseTiming();
    auto g = std::make_unique<Game>(l.n);
    std::string why;
    g->sim->tap(button(l.n), why);
    g->waitPrewarm();
    if (!g->run("tap " + button(l.n) + "\nuntil scene == " + l.scene + " within 2000\nframes 1\n"))
      return state.SkipWithError("the level did not open");
    g->draw();
    g->waitPrewarm();
    state.ResumeTiming();
    for (int f = 0; f < 10 * Engine::kFps; ++f) {
      auto t0 = std::chrono::steady_clock::now();
      g->sim->frames(1);
      g->draw();
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    state.PauseTiming();
    g.reset();
    state.ResumeTiming();
  }
  std::sort(ms.begin(), ms.end());
  state.SetLabel(l.area);
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
  state.counters["max_ms"] = ms.back();
}
BENCHMARK(BM_LevelFrames)->DenseRange(1, 9)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
