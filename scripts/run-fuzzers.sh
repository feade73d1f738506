#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each for the given seconds
# over its checked-in corpus, all at once; undefined behaviour fails a run like a crash. Longer runs are done by hand:
# scripts/run-fuzzers.sh 600
# The CI script takes the steps apart: `--configure` configures build-fuzz/ only, `--build` configures
# and builds the targets, `--list` prints their names, `--one <target> <secs>` runs one (its log
# printed when it fails).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"

# The targets are the fuzz_*.cpp sources of the tree; the build folders and the configure step's own
# test fixtures (cmake/tests) hold none.
list_targets() {
  find . \( -path './build*' -o -path './cmake/tests' \) -prune -o -name 'fuzz_*.cpp' -print | sed 's#.*/##; s#\.cpp$##' | sort -u
}
configure() {
  source scripts/ccache-env.sh
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG" \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG" \
    -DZORDA_FUZZ=ON -DZORDA_TESTS=OFF -DZORDA_BENCH=OFF >/dev/null
}
build_targets() {
  configure
  local targets
  targets=$(list_targets)
  [ -n "$targets" ] || return 0
  source scripts/build-log.sh
  checked_build build-fuzz -j"${ZORDA_JOBS:-$(nproc)}" --target $targets
}
# Runs one target for the given seconds over a copy of its corpus; fails, printing the end of its log,
# when the target finds something.
run_one() {
  local t="$1" secs="$2" corpus work status=0
  corpus=$(find . -path './build*' -prune -o -type d -name "corpus_${t#fuzz_}" -print | head -n1)
  work=$(mktemp -d)
  [ -n "$corpus" ] && cp -r "$corpus"/. "$work"/
  echo "fuzz: $t (${secs}s)"
  ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ./build-fuzz/bin/"$t" \
    -max_total_time="$secs" -timeout=10 -rss_limit_mb=2048 "$work" >"build-fuzz/$t.log" 2>&1 || status=$?
  rm -rf "$work"
  if [ "$status" -ne 0 ]; then
    echo "fuzz: $t failed"
    tail -n 60 "build-fuzz/$t.log"
    return 1
  fi
}

case "${1:-}" in
  --configure) configure; exit 0 ;;
  --build) build_targets; exit 0 ;;
  --list) list_targets; exit 0 ;;
  --one) if run_one "$2" "$3"; then exit 0; else exit 1; fi ;;
esac

secs="${1:-20}"
build_targets
targets=$(list_targets)
[ -n "$targets" ] || exit 0
# The targets run side by side, as many at once as there are jobs (each is one process on one core,
# with up to 2 GB of memory), so the stage takes about one target's time while the targets are no more
# than the jobs.
max="${ZORDA_JOBS:-$(nproc)}"
rm -f build-fuzz/*.failed
for t in $targets; do
  while [ "$(jobs -rp | wc -l)" -ge "$max" ]; do wait -n || true; done
  ( run_one "$t" "$secs" >"build-fuzz/$t.out" 2>&1 || touch "build-fuzz/$t.failed"; head -n1 "build-fuzz/$t.out" ) &
done
wait
failed=()
for t in $targets; do
  [ -e "build-fuzz/$t.failed" ] && failed+=("$t")
done
for t in "${failed[@]}"; do
  cat "build-fuzz/$t.out"
done
[ ${#failed[@]} -eq 0 ]
