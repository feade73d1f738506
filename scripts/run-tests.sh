#!/usr/bin/env bash
# Installs what is missing, then runs three stages in turn, each after the previous one succeeded:
#   1. the normal build (build/) and every test;
#   2. the same tests built with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/), any
#      finding stopping the test that hit it;
#   3. each fuzz target for a short fixed time (build-fuzz/).
# Exits non-zero when anything fails. ZORDA_JOBS: parallel jobs (default: every processor).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
jobs="${ZORDA_JOBS:-$(nproc)}"
bash scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen

echo "stage: tests"
bash scripts/build.sh
ctest --test-dir build --output-on-failure -j"$jobs" --timeout 600

echo "stage: tests under AddressSanitizer and UndefinedBehaviorSanitizer"
san="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
ZORDA_BUILD_DIR=build-asan bash scripts/build.sh -DZORDA_BENCH=OFF \
  -DCMAKE_C_FLAGS="$san" -DCMAKE_CXX_FLAGS="$san" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined"
# Leaks are not findings here: Qt and the libraries keep process-lifetime singletons.
ASAN_OPTIONS=detect_leaks=0:halt_on_error=1:abort_on_error=1 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs" --timeout 900

echo "stage: fuzz targets"
bash scripts/run-fuzzers.sh "${ZORDA_FUZZ_SECONDS:-20}"
