// The one main of the benchmarks binary.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
