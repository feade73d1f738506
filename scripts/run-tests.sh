#!/usr/bin/env bash
# Installs what is missing, then runs three stages in turn, each after the previous one succeeded:
#   1. the normal build (build/) and every test;
#   2. the same tests built with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/), any
#      finding stopping the test that hit it;
#   3. each fuzz target for a short fixed time (build-fuzz/).
# Exits non-zero when anything fails. At the end (and when a stage fails) prints the wall time of each
# stage run with the CPU time its test programs took together, the five slowest tests of each test
# stage, and the compiler cache's hit rate over the run; none of these figures fails the run.
# ZORDA_JOBS: parallel jobs (default: every processor).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
jobs="${ZORDA_JOBS:-$(nproc)}"
bash scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen

# The cache's counters are zeroed for this run, so the hit rate printed is this run's.
command -v ccache >/dev/null 2>&1 && ccache -z >/dev/null
times=()
slowest=()
stage_started=0
stage_name=""
stage_cpu=""
# Runs ctest with the given arguments, keeping its output in <build>/ctest-output.log and the CPU time
# (user + system) of the test programs it ran, which are its children, for the stage's line.
run_ctest() {
  local dir="$1"
  shift
  local cpu_file="$dir/ctest-cpu.txt" status
  rm -f "$cpu_file"
  set +e
  # Without GNU time (package "time") the tests run all the same and the stage's line has no CPU figure.
  local timer=()
  [ -x /usr/bin/time ] && timer=(/usr/bin/time -o "$cpu_file" -f "%U %S")
  "${timer[@]}" ctest --test-dir "$dir" "$@" 2>&1 | tee "$dir/ctest-output.log"
  status=$?
  set -e
  stage_cpu="$(awk 'NF == 2 && $1 ~ /^[0-9.]+$/ { printf "test programs %6.0f s CPU", $1 + $2 }' "$cpu_file" 2>/dev/null || true)"
  # "  1/422 Test  #17: name ...........   Passed   12.34 sec"
  local five
  five="$(sed -n 's/^.*Test *#[0-9]*: \([^ ]*\) .* \([0-9.]*\) sec$/\2 \1/p' "$dir/ctest-output.log" | sort -rn | head -5 |
          awk '{ printf "%s%s %.1f s", (NR > 1 ? ", " : ""), $2, $1 }')"
  slowest+=("$(printf '%-62s %s' "$dir" "$five")")
  return "$status"
}
begin_stage() {
  stage_name="$1"
  stage_started=$SECONDS
  echo "stage: $stage_name"
}
end_stage() {
  times+=("$(printf '%-62s %4d s  %s' "$stage_name" $((SECONDS - stage_started)) "$stage_cpu")")
  stage_name=""
  stage_cpu=""
}
report() {
  local status=$?
  [ -n "$stage_name" ] && times+=("$(printf '%-62s %4d s (failed)  %s' "$stage_name" $((SECONDS - stage_started)) "$stage_cpu")")
  echo
  echo "Wall time of each stage:"
  for t in "${times[@]}"; do echo "  $t"; done
  if [ "${#slowest[@]}" -gt 0 ]; then
    echo "Five slowest tests:"
    for t in "${slowest[@]}"; do echo "  $t"; done
  fi
  if command -v ccache >/dev/null 2>&1; then
    ccache --print-stats 2>/dev/null | awk -F'\t' '
      $1 == "direct_cache_hit" || $1 == "preprocessed_cache_hit" { hits += $2 }
      $1 == "cache_miss" { misses += $2 }
      END { n = hits + misses; if (n > 0) printf "Compiler cache: %d hits of %d compilations (%.1f %%)\n", hits, n, 100 * hits / n;
            else print "Compiler cache: no compilation" }'
  fi
  exit $status
}
trap report EXIT

begin_stage "tests"
bash scripts/build.sh
run_ctest build --output-on-failure -j"$jobs" --timeout 600
end_stage

begin_stage "tests under AddressSanitizer and UndefinedBehaviorSanitizer"
san="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
# Line tables are all a sanitizer's report needs (file and line of each frame); full debug information
# only makes this build's compiling and linking slower.
ZORDA_BUILD_DIR=build-asan bash scripts/build.sh -DZORDA_BENCH=OFF \
  -DCMAKE_C_FLAGS="$san" -DCMAKE_CXX_FLAGS="$san" \
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined"
# Leaks are not findings here: Qt and the libraries keep process-lifetime singletons.
ASAN_OPTIONS=detect_leaks=0:halt_on_error=1:abort_on_error=1 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  run_ctest build-asan --output-on-failure -j"$jobs" --timeout 900
end_stage

begin_stage "fuzz targets"
bash scripts/run-fuzzers.sh "${ZORDA_FUZZ_SECONDS:-20}"
end_stage
