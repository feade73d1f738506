#!/usr/bin/env bash
# Installs what is missing, builds, and runs the main job: the host opens PatchFaturamento's billing
# screen (executa_faturamento, modal) on the embedded demo database, created with the schema and the
# demo data on first run. `scripts/run-demo.sh zsql [ARGS]` opens the SQL shell on the same database;
# either way the file is made with the same demo stamp, and a file with work of the user's is never
# deleted (the host says what it found; `--rebuild-demo` makes it again on request).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
bash scripts/install-deps.sh
bash scripts/build.sh
db="${ZORDA_DEMO_DB:-${XDG_DATA_HOME:-$HOME/.local/share}/zorda/demo.db}"
# The load editor's weight files ("Importar Pesos"): the demo's own, for load 1401, unless a folder is set.
export ZORDA_PASTA_PESOS="${ZORDA_PASTA_PESOS:-$here/database/demo/pesos}"
mkdir -p "$(dirname "$db")"
if [ "${1:-}" = zsql ]; then
  shift
  [ -f "$db" ] || build/bin/zsql --database "$db" --demo </dev/null
  exec build/bin/zsql --database "$db" "$@"
fi
# The demo's e-document middleware: the stub on 127.0.0.1 at the port of the demo company's
# ZORDA_NFE.PARAMETROS row, stopped with the host or the screen.
[ -f "$db" ] || build/bin/zsql --database "$db" --demo </dev/null
port="$(echo "SELECT EDOC_PORTA FROM ZORDA_NFE.PARAMETROS WHERE CODIGO_EMPRESA = 1;" \
  | build/bin/zsql --database "$db" 2>/dev/null | tail -n 1 || true)"
if [[ "$port" =~ ^[0-9]+$ ]]; then
  build/bin/zorda-edoc-stub --port "$port" >/dev/null &
  stub=$!
  trap 'kill "$stub" 2>/dev/null || true' EXIT
fi
# The demo's freight platform: the loads-service stub on 127.0.0.1 at the port of the demo's platform
# API, stopped with the host or the screen.
url="$(echo "SELECT URL FROM ZORDA_MAT.INTEGRACAO_API WHERE NOME = 'MULTI CTE';" \
  | build/bin/zsql --database "$db" 2>/dev/null | tail -n 1 || true)"
if [[ "$url" =~ ^http://127\.0\.0\.1:([0-9]+)/ ]]; then
  build/bin/zorda-multicte-stub --port "${BASH_REMATCH[1]}" >/dev/null &
  plataforma=$!
  trap 'kill "${stub:-}" "$plataforma" 2>/dev/null || true' EXIT
fi
# The demo's trip-monitoring service: the stub on 127.0.0.1 at the port of the demo company's
# WEB_SERVICE_URL, stopped with the host or the screen.
url="$(echo "SELECT WEB_SERVICE_URL FROM ZORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1;" \
  | build/bin/zsql --database "$db" 2>/dev/null | tail -n 1 || true)"
if [[ "$url" =~ ^http://127\.0\.0\.1:([0-9]+)/ ]]; then
  build/bin/zorda-monitoramento-stub --port "${BASH_REMATCH[1]}" >/dev/null &
  monitoramento=$!
  trap 'kill "${stub:-}" "${plataforma:-}" "$monitoramento" 2>/dev/null || true' EXIT
fi
# `scripts/run-demo.sh screen NAME [KEY...]` opens one screen of the libraries that no entry of the
# host opens, on the same demo database, on its demo row or the row the KEYs select;
# `scripts/run-demo.sh screen --list` names the screens and their demo rows. --screenshot FILE saves
# the screen's picture and exits, as the host does.
if [ "${1:-}" = screen ]; then
  shift
  build/bin/zorda-screen --database "$db" "$@"
elif [ -n "${ZORDA_DEMO_DB:-}" ]; then
  build/bin/zorda-host --database "$db" "$@"
else
  build/bin/zorda-host "$@"
fi
