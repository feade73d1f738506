#!/usr/bin/env bash
# Installs what is missing, then builds three folders and runs what each covers:
#   1. the normal build (build/) and every test;
#   2. the same tests built with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/), any
#      finding stopping the test that hit it;
#   3. each fuzz target for a short fixed time (build-fuzz/).
# The three folders are configured side by side and built one after the other, each with every job;
# then every test of the two test builds and every fuzz target run as one ctest run (build-ci/,
# written by scripts/ci-plan.py), the longest first (.ci/test-costs.txt), so that no core waits for
# the longest programs of one stage while the next stage's work is there to do.
# Exits non-zero when anything fails. At the end (and when a step fails) prints the wall time of each
# step and of each stage (its build with the CPU time its compiling and linking took, and when its last
# entry ended in the shared run) with the CPU time its test programs took together, the five slowest
# tests of each test stage, and the compiler cache's hit rate over the run; none of these figures fails
# the run. A build in which a source fell back from its precompiled header fails (scripts/build-log.sh).
# ZORDA_JOBS: parallel jobs (default: every processor), for the builds and for the test run alike.
# ZORDA_FUZZ_SECONDS: each fuzz target's time (default 20).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
jobs="${ZORDA_JOBS:-$(nproc)}"
secs="${ZORDA_FUZZ_SECONDS:-20}"
bash scripts/install-deps.sh
source scripts/build-log.sh
export QT_QPA_PLATFORM=offscreen

# The cache's counters are zeroed for this run, so the hit rate printed is this run's.
command -v ccache >/dev/null 2>&1 && ccache -z >/dev/null
san="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
# Line tables are all a sanitizer's report needs (file and line of each frame); full debug information
# only makes this build's compiling and linking slower. The libraries compile at -Og: a library source
# takes about half the CPU time it takes at -O2 (-O1: 0.7), while the test programs, whose time goes
# to SQLite, Qt, their own bodies (-O0 in every build) and waiting, took the same CPU within 5 % at the
# three levels. The sanitizers and their options are the same at any level.
asan_configure=(-DZORDA_BENCH=OFF
  -DCMAKE_C_FLAGS="$san" -DCMAKE_CXX_FLAGS="$san"
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="-Og -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-Og -g1 -DNDEBUG"
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined")
# Leaks are not findings here: Qt and the libraries keep process-lifetime singletons.
asan_environment=(ASAN_OPTIONS=detect_leaks=0:halt_on_error=1:abort_on_error=1
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1)
stages=(build build-asan build-fuzz)
declare -A stage_title=([build]="tests" [build-asan]="tests under AddressSanitizer and UndefinedBehaviorSanitizer"
  [build-fuzz]="fuzz targets")
declare -A built_in=() ended_at=() build_cpu=()

times=()
step_name=""
step_started=0
begin_step() {
  step_name="$1"
  step_started=$SECONDS
  echo "step: $step_name"
}
# An optional argument follows the time (the CPU figure of the test run).
end_step() {
  times+=("$(printf '%-62s %4d s  %s' "$step_name" $((SECONDS - step_started)) "${1:-}")")
  step_name=""
}
# Sums the "user system" lines /usr/bin/time appended to the file.
cpu_of() {
  awk 'NF == 2 && $1 ~ /^[0-9.]+$/ { s += $1 + $2; n++ } END { if (n) printf "%.0f", s }' "$1" 2>/dev/null || true
}
report() {
  local status=$?
  [ -n "$step_name" ] && times+=("$(printf '%-62s %4d s (failed)' "$step_name" $((SECONDS - step_started)))")
  echo
  echo "Wall time of each step:"
  for t in "${times[@]}"; do echo "  $t"; done
  if [ -e build-ci/ctest-output.log ]; then
    echo "Wall time of each stage (its build; its last entry's end in the shared run; its programs' CPU):"
    for s in "${stages[@]}"; do
      local cpu
      cpu="$(cpu_of "build-ci/cpu-$s.txt")"
      printf '  %-62s build %4s s (%s s CPU), done %4s s into the run, %s\n' "${stage_title[$s]}" "${built_in[$s]:--}" \
        "${build_cpu[$s]:--}" "${ended_at[$s]:--}" "${cpu:+test programs $cpu s CPU}"
    done
    echo "Five slowest tests:"
    for s in build build-asan; do
      # "  1/916 Test  #17: build-asan/name ..........   Passed   12.34 sec"
      local five
      five="$(sed -n "s#^.*Test *\#[0-9]*: $s/\([^ ]*\) .* \([0-9.]*\) sec\$#\2 \1#p" build-ci/ctest-output.log | sort -rn | head -5 |
              awk '{ printf "%s%s %.1f s", (NR > 1 ? ", " : ""), $2, $1 }')"
      printf '  %-62s %s\n' "$s" "$five"
    done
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
# The figures printed are this run's only.
rm -rf build-ci

# Each configure step is one process: the three run side by side when the jobs allow.
begin_step "configure build/, build-asan/ and build-fuzz/"
configure_steps=(
  "ZORDA_CONFIGURE_ONLY=1 bash scripts/build.sh"
  "ZORDA_CONFIGURE_ONLY=1 ZORDA_BUILD_DIR=build-asan bash scripts/build.sh $(printf '%q ' "${asan_configure[@]}")"
  "bash scripts/run-fuzzers.sh --configure")
pids=()
for c in "${configure_steps[@]}"; do
  if [ "$jobs" -ge 3 ]; then
    bash -c "$c" & pids+=($!)
  else
    bash -c "$c"
  fi
done
for p in "${pids[@]}"; do wait "$p"; done
end_step

fuzz_targets=$(bash scripts/run-fuzzers.sh --list)
for s in "${stages[@]}"; do
  begin_step "build $s/"
  build_cpu_file="$s/build-cpu.txt"
  if [ "$s" = build-fuzz ]; then
    [ -z "$fuzz_targets" ] || checked_build build-fuzz -j"$jobs" --target $fuzz_targets
  else
    checked_build "$s" -j"$jobs"
  fi
  built_in[$s]=$((SECONDS - step_started))
  build_cpu[$s]="$(cpu_of "$s/build-cpu.txt")"
  end_step "${build_cpu[$s]:+compiling and linking ${build_cpu[$s]} s CPU}"
done
build_cpu_file=""

begin_step "every test and fuzz target side by side"
python3 scripts/ci-plan.py build-ci .ci/test-costs.txt \
  --tests build 600 \
  --tests build-asan 900 "${asan_environment[@]}" \
  --fuzz build-fuzz "$secs" $fuzz_targets
set +e
# Each line is passed on as it comes; the second each entry ended at is noted beside its name.
/usr/bin/time -o build-ci/cpu-all.txt -f "%U %S" ctest --test-dir build-ci --output-on-failure --no-tests=error -j"$jobs" 2>&1 |
  tee build-ci/ctest-output.log |
  while IFS= read -r line; do
    printf '%s\n' "$line"
    # "  1/916 Test  #17: build-asan/name ..."
    [[ "$line" =~ Test\ +\#[0-9]+:\ ([^/ ]+)/ ]] && echo "${BASH_REMATCH[1]} $((SECONDS - step_started))" >>build-ci/ended-at.txt
  done
status=${PIPESTATUS[0]}
set -e
# Every entry of the plan ran: "100% tests passed, 0 tests failed out of 982".
planned=$(cat build-ci/entries.txt)
ran=$(sed -n 's/^.* tests failed out of \([0-9]*\)$/\1/p' build-ci/ctest-output.log | tail -n1)
if [ "${ran:-0}" != "$planned" ]; then
  echo "ctest ran ${ran:-no} entries of the plan's $planned"
  [ "$status" -ne 0 ] || status=1
fi
[ -e build-ci/ended-at.txt ] && while read -r s t; do ended_at[$s]=$t; done <build-ci/ended-at.txt
cpu="$(cpu_of build-ci/cpu-all.txt)"
end_step "${cpu:+ctest and its programs $cpu s CPU}"
exit "$status"
