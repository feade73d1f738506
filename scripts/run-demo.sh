#!/usr/bin/env bash
# Installs what is missing, builds, and runs the main job: the host opens PatchFaturamento's billing
# screen (executa_faturamento, modal) on the embedded demo database, created with the schema and the
# demo data on first run. `scripts/run-demo.sh zsql [ARGS]` opens the SQL shell on the same database;
# either way the file is made with the same demo stamp, and a file with work of the user's is never
# deleted (the host says what it found; `--rebuild-demo` makes it again on request). What runs once
# the programs are built is scripts/demo-session.sh.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
bash scripts/install-deps.sh
# Only what the demo runs: the host, the launcher, the SQL shell, the three libraries, the stub peers.
ZORDA_TARGETS="zorda-host zorda-screen zsql PatchFaturamento PatchTransporte PatchVendas zorda-edoc-stub zorda-multicte-stub \
  zorda-monitoramento-stub zorda-xmldb-stub zorda-plugboleto-stub DLLSafeTraceDemo zorda-pdv zorda-sat-stub zorda-monitoramento-rural-stub zorda-pamcard-stub" \
  bash scripts/build.sh
exec bash scripts/demo-session.sh "$@"
