#!/usr/bin/env bash
# Installs what is missing, builds, runs every test, then runs each fuzz target for a short fixed time.
# Exits non-zero when anything fails.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
bash scripts/install-deps.sh
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)" --timeout 600
bash scripts/run-fuzzers.sh "${ZORDA_FUZZ_SECONDS:-20}"
