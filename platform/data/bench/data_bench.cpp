// placeholder, written below
#include <benchmark/benchmark.h>
BENCHMARK_MAIN();
