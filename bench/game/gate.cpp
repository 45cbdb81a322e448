// The grown-ups' gate against a child: a seeded monkey of 100 000 random touches on the gate, each
// one frame apart, a new gate asked for whenever the last one closed. Counters: the gates it met
// (tries), the ones it passed, and passes per try. "panel" touches only the panel, where every touch
// lands on a key or between them; "stage" touches anywhere, where a touch beside the panel closes it.
#include <benchmark/benchmark.h>

#include <random>

#include "app/sim.h"
#include "shell/gate.h"

namespace {

using namespace tt;

void monkey(benchmark::State& state, bool panelOnly) {
  for (auto _ : state) {
    SimOptions o;
    o.seed = 11;
    Sim sim(o);
    sim.start();
    sim.frames(200);  // past the loading screen
    std::mt19937 rng(2027);
    std::uniform_real_distribution<float> px(panelOnly ? 170 : 0, panelOnly ? 670 : Engine::kStageW),
        py(panelOnly ? 53 : 0, panelOnly ? 479 : Engine::kStageH);
    Clip& root = sim.engine().root();
    const auto& links = sim.engine().app->linksOpened();
    long tries = 0;
    for (int touch = 0; touch < 100000; ++touch) {
      if (!gate::current(root).alive()) {
        gate::ask(root, "store://page");
        sim.frames(6);  // it pops in
        ++tries;
      }
      float x = px(rng), y = py(rng);
      sim.engine().press(x, y);
      sim.engine().release(x, y);
      sim.frames(1);
    }
    state.counters["tries"] = double(tries);
    state.counters["passes"] = double(links.size());
    state.counters["per_try"] = double(links.size()) / double(tries);
  }
}

void BM_GateMonkeyPanel(benchmark::State& state) { monkey(state, true); }
void BM_GateMonkeyStage(benchmark::State& state) { monkey(state, false); }
BENCHMARK(BM_GateMonkeyPanel)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_GateMonkeyStage)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
