#!/usr/bin/env bash
# Configures and builds the project (Ninja, RelWithDebInfo) into build/, or into the folder given by
# ZORDA_BUILD_DIR; extra arguments go to the configure step. Compiles through ccache when it is
# installed. ZORDA_JOBS: parallel jobs (default: every processor).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
dir="${ZORDA_BUILD_DIR:-build}"
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@" >/dev/null
cmake --build "$dir" -j"${ZORDA_JOBS:-$(nproc)}"
