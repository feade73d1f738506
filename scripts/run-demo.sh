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
# Only what the demo runs: the host, the launcher, the SQL shell, the three libraries, the stub peers.
ZORDA_TARGETS="zorda-host zorda-screen zsql PatchFaturamento PatchTransporte PatchVendas zorda-edoc-stub zorda-multicte-stub \
  zorda-monitoramento-stub zorda-xmldb-stub DLLSafeTraceDemo" \
  bash scripts/build.sh
db="${ZORDA_DEMO_DB:-${XDG_DATA_HOME:-$HOME/.local/share}/zorda/demo.db}"
# The load editor's weight files ("Importar Pesos"): the demo's own, for load 1401, unless a folder is set.
export ZORDA_PASTA_PESOS="${ZORDA_PASTA_PESOS:-$here/database/demo/pesos}"
mkdir -p "$(dirname "$db")"
# The port "PRN" the duplicate text files go to: a file beside the demo database, unless one is set.
export ZORDA_PORTA_PRN="${ZORDA_PORTA_PRN:-$(dirname "$db")/prn.txt}"
if [ "${1:-}" = zsql ]; then
  shift
  [ -f "$db" ] || build/bin/zsql --database "$db" --demo </dev/null
  exec build/bin/zsql --database "$db" "$@"
fi
# The demo's peers are stubs on 127.0.0.1, stopped with the host or the screen. Each takes the port the
# demo's settings name, or a free one when another program holds that port (the settings then name the
# port it got); a stub that cannot start at all says why in one line and the demo stops.
[ -f "$db" ] || build/bin/zsql --database "$db" --demo </dev/null
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true' EXIT
sql() { build/bin/zsql --database "$db" 2>/dev/null | tail -n 1 || true; }
# start_stub PROGRAM PORT: sets stub_port to the port the stub listens on.
start_stub() {
  local program="$1" wanted="$2" try out pid reason=""
  for try in "$wanted" 0; do
    out="$(mktemp)"
    "$program" --port "$try" >"$out" 2>"$out.err" &
    pid=$!
    for _ in $(seq 1 200); do
      grep -q '^port ' "$out" && break
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.05
    done
    if grep -q '^port ' "$out"; then
      pids+=("$pid")
      stub_port="$(sed -n 's/^port //p' "$out" | head -n 1)"
      rm -f "$out" "$out.err"
      return 0
    fi
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    reason="$(head -n 1 "$out.err")"
    rm -f "$out" "$out.err"
  done
  echo "run-demo.sh: ${reason:-$program did not start}" >&2
  exit 1
}
# The e-document middleware, at the port of the demo company's ZORDA_NFE.PARAMETROS row.
port="$(echo "SELECT EDOC_PORTA FROM ZORDA_NFE.PARAMETROS WHERE CODIGO_EMPRESA = 1;" | sql)"
if [[ "$port" =~ ^[0-9]+$ ]]; then
  start_stub build/bin/zorda-edoc-stub "$port"
  if [ "$stub_port" != "$port" ]; then
    printf 'UPDATE ZORDA_NFE.PARAMETROS SET EDOC_PORTA = %s WHERE EDOC_PORTA = %s;\nUPDATE ZORDA_NFE.PARAMETROS SET XML_PORTA = %s WHERE XML_PORTA = %s;\nCOMMIT;\n' \
      "$stub_port" "$port" "$stub_port" "$port" | sql >/dev/null
  fi
fi
# The XML-storage service the inbound header asks about NF-e keys: on a free port, named by the
# setting it reads.
start_stub build/bin/zorda-xmldb-stub 0
export ZORDA_XMLDB_URL="http://127.0.0.1:$stub_port"
# The freight platform's loads service, at the port of the demo's platform API.
url="$(echo "SELECT URL FROM ZORDA_MAT.INTEGRACAO_API WHERE NOME = 'MULTI CTE';" | sql)"
if [[ "$url" =~ ^http://127\.0\.0\.1:([0-9]+)/ ]]; then
  port="${BASH_REMATCH[1]}"
  start_stub build/bin/zorda-multicte-stub "$port"
  if [ "$stub_port" != "$port" ]; then
    printf "UPDATE ZORDA_MAT.INTEGRACAO_API SET URL = REPLACE(URL, '127.0.0.1:%s/', '127.0.0.1:%s/') WHERE NOME = 'MULTI CTE';\nCOMMIT;\n" \
      "$port" "$stub_port" | sql >/dev/null
  fi
fi
# The demo's trip-monitoring service, at the port of the demo company's WEB_SERVICE_URL; it also
# answers the traceability messages at URL_SAFE_TRACE on the same port, which the provider's library
# of the demo (beside the host) posts there.
export ZORDA_SAFETRACE_LIBRARY="${ZORDA_SAFETRACE_LIBRARY:-DLLSafeTraceDemo.so}"
url="$(echo "SELECT WEB_SERVICE_URL FROM ZORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1;" | sql)"
if [[ "$url" =~ ^http://127\.0\.0\.1:([0-9]+)/ ]]; then
  port="${BASH_REMATCH[1]}"
  start_stub build/bin/zorda-monitoramento-stub "$port"
  if [ "$stub_port" != "$port" ]; then
    printf "UPDATE ZORDA_VEN.PARAMETROS SET WEB_SERVICE_URL = REPLACE(WEB_SERVICE_URL, '127.0.0.1:%s/', '127.0.0.1:%s/'), URL_SAFE_TRACE = REPLACE(URL_SAFE_TRACE, '127.0.0.1:%s/', '127.0.0.1:%s/') WHERE CODIGO_EMPRESA = 1;\nCOMMIT;\n" \
      "$port" "$stub_port" "$port" "$stub_port" | sql >/dev/null
  fi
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
