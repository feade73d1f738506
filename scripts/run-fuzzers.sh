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
# The targets run side by side, as many at once as there are jobs (each is one process on one core,
# with up to 2 GB of memory), so the stage takes about one target's time while the targets are no more
# than the jobs; each one's log is printed when it fails.
max="${ZORDA_JOBS:-$(nproc)}"
works=()
rm -f build-fuzz/*.failed
for t in $targets; do
  while [ "$(jobs -rp | wc -l)" -ge "$max" ]; do wait -n || true; done
  corpus=$(find . -path './build*' -prune -o -type d -name "corpus_${t#fuzz_}" -print | head -n1)
  work=$(mktemp -d)
  works+=("$work")
  [ -n "$corpus" ] && cp -r "$corpus"/. "$work"/
  echo "fuzz: $t (${secs}s)"
  (
    if ! ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ./build-fuzz/bin/"$t" \
      -max_total_time="$secs" -timeout=10 -rss_limit_mb=2048 "$work" >"build-fuzz/$t.log" 2>&1; then
      touch "build-fuzz/$t.failed"
    fi
  ) &
done
wait
rm -rf "${works[@]}"
failed=()
for t in $targets; do
  [ -e "build-fuzz/$t.failed" ] && failed+=("$t")
done
for t in "${failed[@]}"; do
  echo "fuzz: $t failed"
  tail -n 60 "build-fuzz/$t.log"
done
[ ${#failed[@]} -eq 0 ]
