#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each for the given seconds
# over its checked-in corpus; undefined behaviour fails a run like a crash. Longer runs are done by hand:
# scripts/run-fuzzers.sh 600
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
secs="${1:-20}"
source scripts/ccache-env.sh
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" \
  -DZORDA_FUZZ=ON -DZORDA_TESTS=OFF -DZORDA_BENCH=OFF >/dev/null
targets=$(find . -path './build*' -prune -o -name 'fuzz_*.cpp' -print | sed 's#.*/##; s#\.cpp$##' | sort -u)
[ -n "$targets" ] || exit 0
cmake --build build-fuzz -j"${ZORDA_JOBS:-$(nproc)}" --target $targets
for t in $targets; do
  corpus=$(find . -path './build*' -prune -o -type d -name "corpus_${t#fuzz_}" -print | head -n1)
  work=$(mktemp -d)
  [ -n "$corpus" ] && cp -r "$corpus"/. "$work"/
  echo "fuzz: $t (${secs}s)"
  ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ./build-fuzz/bin/"$t" -max_total_time="$secs" -timeout=10 -rss_limit_mb=2048 "$work" >"build-fuzz/$t.log" 2>&1 \
    || { tail -n 60 "build-fuzz/$t.log"; rm -rf "$work"; exit 1; }
  rm -rf "$work"
done
