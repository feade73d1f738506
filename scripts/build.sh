#!/usr/bin/env bash
# Configures and builds the project (Ninja, RelWithDebInfo) into build/, or into the folder given by
# ZORDA_BUILD_DIR; extra arguments go to the configure step. Compiles through ccache when it is
# installed; fails when a source compiled without its precompiled header (scripts/build-log.sh).
# ZORDA_JOBS: parallel jobs (default: every processor); ZORDA_TARGETS: only these targets
# (space-separated), else everything; ZORDA_CONFIGURE_ONLY=1: the configure step only.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
dir="${ZORDA_BUILD_DIR:-build}"
source scripts/ccache-env.sh
source scripts/build-log.sh
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@" >/dev/null
[ "${ZORDA_CONFIGURE_ONLY:-}" = 1 ] && exit 0
targets=()
if [ -n "${ZORDA_TARGETS:-}" ]; then
  read -r -a names <<<"$ZORDA_TARGETS"
  targets=(--target "${names[@]}")
fi
checked_build "$dir" -j"${ZORDA_JOBS:-$(nproc)}" "${targets[@]}"
