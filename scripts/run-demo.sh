#!/usr/bin/env bash
# Installs what is missing, builds, and runs the main job on the embedded demo database.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
bash scripts/install-deps.sh
bash scripts/build.sh
# Until the billing screen exists the main job is the SQL shell on the embedded demo database
# (created with the schema and the demo data on first run).
db="${ZORDA_DEMO_DB:-${XDG_DATA_HOME:-$HOME/.local/share}/zorda/demo.db}"
mkdir -p "$(dirname "$db")"
[ -f "$db" ] || build/bin/zsql --database "$db" --demo </dev/null
exec build/bin/zsql --database "$db" "$@"
