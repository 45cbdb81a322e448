// Sounds at start: every sound of the game read and its length taken, as a start does for each one.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/assets.h"
#include "platform/assets_io.h"

namespace {

void BM_SoundLengths(benchmark::State& state) {
  std::vector<std::string> files;
  for (auto& area : std::filesystem::directory_iterator(TT_ASSET_DIR))
    if (std::filesystem::is_directory(area.path() / "sounds"))
      for (auto& f : std::filesystem::directory_iterator(area.path() / "sounds")) files.push_back(f.path().string());
  double total = 0;
  for (auto _ : state) {
    total = 0;
    for (auto& f : files) {
      std::string data;
      if (!tt::readFile(f, data, tt::kMaxSoundBytes).empty()) return state.SkipWithError(("cannot read " + f).c_str());
      double s = tt::oggSeconds(data);
      if (s < 0) return state.SkipWithError((f + " is no sound").c_str());
      total += s;
    }
  }
  state.counters["sounds"] = double(files.size());
  state.counters["seconds"] = total;
}
BENCHMARK(BM_SoundLengths)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
