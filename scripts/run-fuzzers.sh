#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each for the given seconds
# over its checked-in corpus, all at once; undefined behaviour fails a run like a crash. Longer runs are done by hand:
# scripts/run-fuzzers.sh 600
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
secs="${1:-20}"
source scripts/ccache-env.sh
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" \
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG" \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG" \
  -DZORDA_FUZZ=ON -DZORDA_TESTS=OFF -DZORDA_BENCH=OFF >/dev/null
targets=$(find . -path './build*' -prune -o -name 'fuzz_*.cpp' -print | sed 's#.*/##; s#\.cpp$##' | sort -u)
[ -n "$targets" ] || exit 0
cmake --build build-fuzz -j"${ZORDA_JOBS:-$(nproc)}" --target $targets
# The targets run side by side (each is one process on one core), so the stage takes about one
# target's time; each one's log is printed when it fails.
failed=()
pids=()
works=()
for t in $targets; do
  corpus=$(find . -path './build*' -prune -o -type d -name "corpus_${t#fuzz_}" -print | head -n1)
  work=$(mktemp -d)
  works+=("$work")
  [ -n "$corpus" ] && cp -r "$corpus"/. "$work"/
  echo "fuzz: $t (${secs}s)"
  ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ./build-fuzz/bin/"$t" -max_total_time="$secs" -timeout=10 -rss_limit_mb=2048 "$work" >"build-fuzz/$t.log" 2>&1 &
  pids+=("$!:$t")
done
for entry in "${pids[@]}"; do
  wait "${entry%%:*}" || failed+=("${entry#*:}")
done
rm -rf "${works[@]}"
for t in "${failed[@]}"; do
  echo "fuzz: $t failed"
  tail -n 60 "build-fuzz/$t.log"
done
[ ${#failed[@]} -eq 0 ]
