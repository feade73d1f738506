#pragma once
// The timed part of a benchmark for callgrind, whose instruction counts stay steady on a shared
// machine where wall and processor times do not. Run under
//   valgrind --tool=callgrind --collect-atstart=no build/bin/X --benchmark_filter=BM_Y
// and only what runs between `retoma` and `pausa` (the timer's own resume and pause) is counted; the
// count divided by the iterations the benchmark prints is one run's. Outside valgrind the toggle is a
// few instructions and the timer behaves as PauseTiming / ResumeTiming.

#include <benchmark/benchmark.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define ZORDA_BENCH_CALLGRIND_TOGGLE() CALLGRIND_TOGGLE_COLLECT
#else
#define ZORDA_BENCH_CALLGRIND_TOGGLE() ((void)0)
#endif

namespace zorda::bench {

// Counting on or off (callgrind only toggles, so the state is kept here).
inline void conta(bool sim) {
  static bool agora = false;
  if (sim != agora) {
    ZORDA_BENCH_CALLGRIND_TOGGLE();
    agora = sim;
  }
}

inline void pausa(benchmark::State& state) {
  conta(false);
  state.PauseTiming();
}

inline void retoma(benchmark::State& state) {
  state.ResumeTiming();
  conta(true);
}

}  // namespace zorda::bench
