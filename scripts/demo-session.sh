#!/usr/bin/env bash
# The demo once its programs are built (scripts/run-demo.sh builds them first): the stub peers, then
# the host, one screen (`screen NAME [KEY...]`, `screen --list`) or the SQL shell (`zsql [ARGS]`) on the
# demo database. ZORDA_DEMO_DB names the database file; ZORDA_DEMO_BIN the folder of the programs
# (build/bin).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
bin="${ZORDA_DEMO_BIN:-$here/build/bin}"
db="${ZORDA_DEMO_DB:-${XDG_DATA_HOME:-$HOME/.local/share}/zorda/demo.db}"
# The load editor's weight files ("Importar Pesos"): the demo's own, for load 1401, unless a folder is set.
export ZORDA_PASTA_PESOS="${ZORDA_PASTA_PESOS:-$here/database/demo/pesos}"
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then
  cat <<'EOF'
usage: scripts/run-demo.sh [HOST OPTIONS]          the host on the demo database (its options below)
       scripts/run-demo.sh screen --list            the screens the launcher opens, with their demo rows
       scripts/run-demo.sh screen NAME [KEY...] [--screenshot FILE]
                                                    one screen on its demo row (or the row of the KEYs)
       scripts/run-demo.sh zsql [ARGS]              the SQL shell on the demo database
ZORDA_DEMO_DB names the database file, ZORDA_DEMO_BIN the folder of the programs,
ZORDA_ENGINE_DBLINK_MASTER the database its link MASTER reaches (default: the file
the demo makes beside its database, with ".master" added to its name).

EOF
  exec "$bin/zorda-host" --help
fi
mkdir -p "$(dirname "$db")"
# The port "PRN" the duplicate text files go to: a file beside the demo database, unless one is set.
export ZORDA_PORTA_PRN="${ZORDA_PORTA_PRN:-$(dirname "$db")/prn.txt}"
# The demo workstation's name (its cheque reader row in ZORDA_PCP.PARAMETRO_BALANCA is station DEMO).
export ClientName="${ClientName:-DEMO}"
# The ports of the billing types (ZORDA_VEN.TIPO_FATURAMENTO) the outgoing-invoice forms print on.
for porta in LPT3 LPT4 LPT5; do
  var="ZORDA_PORTA_$porta"
  export "$var"="${!var:-$(dirname "$db")/porta-$porta.txt}"
done
# The data the print layouts leave to the installation (a plant's address line, a fiscal post's code):
# sample values in a settings file beside the demo database, used only when the user has no settings
# file of their own (ZORDA_SETTINGS, else ~/.config/zorda/zorda.ini); owner-only, as the settings
# file must be.
if [ -z "${ZORDA_SETTINGS:-}" ] && [ ! -e "${XDG_CONFIG_HOME:-$HOME/.config}/zorda/zorda.ini" ]; then
  export ZORDA_SETTINGS="$(dirname "$db")/zorda-demo.ini"
  if [ ! -e "$ZORDA_SETTINGS" ]; then
    (umask 077 && cat >"$ZORDA_SETTINGS" <<'INI'
[layouts]
halvisca_posto_fiscal=123-4
dravonne_planta_empresa_1="RODOVIA BR-163 KM 12 - ZONA RURAL - CAMPO VERDEJANTE/MT - SIF 2937"
dravonne_planta_empresa_2="AVENIDA DAS INDUSTRIAS 500 - DISTRITO INDUSTRIAL - SORRISO/MT"
sif_certificado_sanitario=2937
sif_guia_transito_saventi=3121
sif_derquino=4102
sif_guia_transito_pellaris=4410
[database]
role_password=papel_demo
INI
    )
  fi
fi
# The database the demo's link MASTER reaches (the branch plant's, whose order boxes the re-billing
# transfer moves): the file the demo makes beside its database, unless a link is set.
link_set="${ZORDA_ENGINE_DBLINK_MASTER:+1}"
export ZORDA_ENGINE_DBLINK_MASTER="${ZORDA_ENGINE_DBLINK_MASTER:-$db.master}"
if [ "${1:-}" = zsql ]; then
  shift
  [ -f "$db" ] || "$bin/zsql" --database "$db" --demo </dev/null
  exec "$bin/zsql" --database "$db" "$@"
fi
[ -f "$db" ] || "$bin/zsql" --database "$db" --demo </dev/null
pids=()
copy=""
trap 'kill "${pids[@]}" 2>/dev/null || true; [ -z "$copy" ] || rm -rf "$copy"' EXIT
# A picture changes nothing: a run with --screenshot works on a copy of the file (with the files
# beside it that carry its name), and the ports the stubs got are written into the copy only.
for arg in "$@"; do
  if [ "$arg" = --screenshot ]; then
    copy="$(mktemp -d)"
    for f in "$db" "$db".* "$db"-*; do
      if [ -e "$f" ]; then cp -p "$f" "$copy/"; fi
    done
    db="$copy/$(basename "$db")"
    [ -n "$link_set" ] || export ZORDA_ENGINE_DBLINK_MASTER="$db.master"
    break
  fi
done
sql() { "$bin/zsql" --database "$db" 2>/dev/null | tail -n 1 || true; }
# The middleware's NFS-e store the key dialog ("Informe Chave NFSe") writes to: an embedded file beside
# the demo database holding the rejected RPS of the demo's service invoices, unless a store is set.
if [ -z "${ZORDA_EDOC_NFSE_DSN:-}" ]; then
  export ZORDA_EDOC_NFSE_DRIVER=ENGINE
  export ZORDA_EDOC_NFSE_DSN="$(dirname "$db")/edocnfse.db"
  if [ ! -f "$ZORDA_EDOC_NFSE_DSN" ]; then
    printf '%s\n' 'CREATE TABLE "TspdNFSe" (nrps VARCHAR2(20), nnota VARCHAR2(20), nprotocolo VARCHAR2(200), codverificacao VARCHAR2(60), situacao VARCHAR2(20), dtautorizacao DATE);' \
      "INSERT INTO \"TspdNFSe\" (nrps, situacao) VALUES ('501', 'REJEITADA');" \
      "INSERT INTO \"TspdNFSe\" (nrps, situacao) VALUES ('502', 'REJEITADA');" \
      "INSERT INTO \"TspdNFSe\" (nrps, situacao) VALUES ('601', 'REJEITADA');" 'COMMIT;' \
      | "$bin/zsql" --database "$ZORDA_EDOC_NFSE_DSN" >/dev/null 2>&1 || rm -f "$ZORDA_EDOC_NFSE_DSN"
  fi
fi
# The demo's peers are stubs on 127.0.0.1, stopped with the host or the screen. Each takes the port the
# demo's settings name, or a free one when another program holds that port (the settings then name the
# port it got); a stub that cannot start at all says why in one line and the demo stops.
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
  echo "demo: ${reason:-$program did not start}" >&2
  exit 1
}
# The supplier NF-e the middleware hands out by key, and the CT-e folder of the XML source dialog
# beside the demo data (a CT-e 2.00 to import, and the folder the imported files are moved to).
export ZORDA_EDOC_STUB_XML="$here/database/demo/xml/middleware"
xml_cte="$(dirname "$db")/xml-cte"
mkdir -p "$xml_cte/processados"
# The dialog offers them as its folders while the user has chosen none of their own.
export ZORDA_DEMO_XML_CTE_CAMINHO="$xml_cte"
export ZORDA_DEMO_XML_CTE_BACKUP="$xml_cte/processados"
for f in "$here"/database/demo/xml/cte/*.xml; do
  [ -e "$xml_cte/$(basename "$f")" ] || [ -e "$xml_cte/processados/$(basename "$f")" ] || cp "$f" "$xml_cte/"
done
# The e-document middleware, at the port of the demo company's ZORDA_NFE.PARAMETROS row.
port="$(echo "SELECT EDOC_PORTA FROM ZORDA_NFE.PARAMETROS WHERE CODIGO_EMPRESA = 1;" | sql)"
if [[ "$port" =~ ^[0-9]+$ ]]; then
  start_stub "$bin/zorda-edoc-stub" "$port"
  if [ "$stub_port" != "$port" ]; then
    printf 'UPDATE ZORDA_NFE.PARAMETROS SET EDOC_PORTA = %s WHERE EDOC_PORTA = %s;\nUPDATE ZORDA_NFE.PARAMETROS SET XML_PORTA = %s WHERE XML_PORTA = %s;\nUPDATE ZORDA_VEN.PARAMETROS SET PORTA_NFE = %s WHERE PORTA_NFE = %s AND TIPO_EMISSOR = 1;\nCOMMIT;\n' \
      "$stub_port" "$port" "$stub_port" "$port" "$stub_port" "$port" | sql >/dev/null
  fi
  # The point-of-sale schema's middleware row follows the stub's port.
  printf 'UPDATE ZORDA_PDV.PARAMETROS SET EDOC_PORTA = %s WHERE CODIGO_EMPRESA = 1;\nCOMMIT;\n' "$stub_port" | sql >/dev/null
  # The cargo insurer's endorsement service is answered by the same stub.
  export ZORDA_ATM_ENDERECO="http://127.0.0.1:$stub_port"
  # So is the card checkout of the demo's card order: its registry row follows the stub's port.
  if [ "$stub_port" != "$port" ]; then
    printf "UPDATE ZORDA_MAT.INTEGRACAO_API SET URL = REPLACE(URL, '127.0.0.1:%s/', '127.0.0.1:%s/') WHERE URL LIKE 'http://127.0.0.1:%s/cielo/%%';\nCOMMIT;\n" \
      "$port" "$stub_port" "$port" | sql >/dev/null
  fi
fi
# The XML-storage service the inbound header asks about NF-e keys: on a free port, named by the
# setting it reads.
start_stub "$bin/zorda-xmldb-stub" 0
export ZORDA_XMLDB_URL="http://127.0.0.1:$stub_port"
# The boleto registration service of the accounts of remittance "PM" and "PA" (title AV-79009): on a
# free port that serves both its addresses; the software house and assignor it is told are the demo's.
start_stub "$bin/zorda-plugboleto-stub" 0
export ZORDA_PLUGBOLETO_URL_BASE="http://127.0.0.1:$stub_port"
export ZORDA_PLUGBOLETO_URL_DOWNLOAD="http://127.0.0.1:$stub_port"
export ZORDA_PLUGBOLETO_CNPJ_SH="${ZORDA_PLUGBOLETO_CNPJ_SH:-11222333000181}"
export ZORDA_PLUGBOLETO_TOKEN_SH="${ZORDA_PLUGBOLETO_TOKEN_SH:-demo-token-0123456789abcdef}"
export ZORDA_PLUGBOLETO_CNPJ_CEDENTE="${ZORDA_PLUGBOLETO_CNPJ_CEDENTE:-11222333000181}"
export ZORDA_PLUGBOLETO_ESPERA_PDF_MS="${ZORDA_PLUGBOLETO_ESPERA_PDF_MS:-0}"
export ZORDA_PLUGBOLETO_ESPERA_LOTE_MS="${ZORDA_PLUGBOLETO_ESPERA_LOTE_MS:-0}"
# The road-freight card provider of the carriers' card page ("Consultar", "Incluir Cartão"): on a free
# port, named by the settings its client reads.
start_stub "$bin/zorda-pamcard-stub" 0
export ZORDA_PAMCARD_URL_BASE="http://127.0.0.1:$stub_port"
export ZORDA_PAMCARD_NAMESPACE="${ZORDA_PAMCARD_NAMESPACE:-http://webservice.demo.pamcard.invalid/}"
# The freight platform's loads service and the trip-monitoring service, at the ports of their URLs.
# The trip-monitoring stub also answers the traceability messages at URL_SAFE_TRACE on the same port,
# which the provider's library of the demo (beside the host) posts there.
# move_url TABLE COLUMN WHERE PROGRAM [COLUMN...]: the further columns follow the first one's port.
move_url() {
  local url table="$1" column="$2" where="$3" program="$4" c sets=""
  shift 4
  url="$(echo "SELECT $column FROM $table WHERE $where;" | sql)"
  [[ "$url" =~ ^http://127\.0\.0\.1:([0-9]+)/ ]] || return 0
  port="${BASH_REMATCH[1]}"
  start_stub "$program" "$port"
  if [ "$stub_port" != "$port" ]; then
    for c in "$column" "$@"; do
      sets+="${sets:+, }$c = REPLACE($c, '127.0.0.1:$port/', '127.0.0.1:$stub_port/')"
    done
    printf "UPDATE %s SET %s WHERE %s;\nCOMMIT;\n" "$table" "$sets" "$where" | sql >/dev/null
  fi
}
move_url ZORDA_MAT.INTEGRACAO_API URL "NOME = 'MULTI CTE'" "$bin/zorda-multicte-stub"
export ZORDA_SAFETRACE_LIBRARY="${ZORDA_SAFETRACE_LIBRARY:-DLLSafeTraceDemo.so}"
move_url ZORDA_VEN.PARAMETROS WEB_SERVICE_URL "CODIGO_EMPRESA = 1" "$bin/zorda-monitoramento-stub" URL_SAFE_TRACE
# The REST trip-monitoring providers of companies 2 (Trafegus) and 3 (PathFind) at the ports of their
# registry rows, served by the same program; Trafegus' application code is the one its stand-in expects.
move_url ZORDA_MAT.INTEGRACAO_API URL "NOME = 'TRAFEGUS'" "$bin/zorda-monitoramento-stub"
move_url ZORDA_MAT.INTEGRACAO_API URL "NOME = 'PATHFIND'" "$bin/zorda-monitoramento-stub"
move_url ZORDA_MAT.INTEGRACAO_API URL "NOME = 'RAVEX'" "$bin/zorda-monitoramento-stub"
# ApisulLog's SMP service of company 9, served by the same program: every call goes to the service's
# default endpoint, whose host the registry row's address names here.
move_url ZORDA_MAT.INTEGRACAO_API URL "NOME = 'APISUL'" "$bin/zorda-monitoramento-stub"
apisul="$(echo "SELECT URL FROM ZORDA_MAT.INTEGRACAO_API WHERE NOME = 'APISUL';" | sql)"
if [[ "$apisul" =~ ^(http://127\.0\.0\.1:[0-9]+)/ ]]; then
  export ZORDA_APISUL_HOST="${ZORDA_APISUL_HOST:-${BASH_REMATCH[1]}}"
fi
export ZORDA_TRAFEGUS_APP="${ZORDA_TRAFEGUS_APP:-731}"
# The rural-monitoring service's result files, at the port of the demo rancher's integrated document.
move_url ZORDA_PEC.PECUARISTA_DOCUMENTOS URL_RETORNO_NICEPLANET "ID_PECUARISTA_DOCUMENTOS = 8642" "$bin/zorda-monitoramento-rural-stub"
# The rural-monitoring service (SMGEO) of the rural property form, at the port of its registry row.
move_url ZORDA_MAT.INTEGRACAO_API URL "NOME = 'SMGEO'" "$bin/zorda-monitoramento-rural-stub"
# `screen NAME [KEY...]` opens one screen of the libraries that no entry of the host opens, on the same
# demo database, on its demo row or the row the KEYs select; `screen --list` names the screens and
# their demo rows. --screenshot FILE saves the screen's picture and exits, as the host does.
# `pdv` runs the point-of-sale harness (tools/pdv-harness) on the demo coupons, with the SAT stub at
# the demo point of sale's SAT_PORTA.
if [ "${1:-}" = pdv ]; then
  port="$(echo "SELECT SAT_PORTA FROM ZORDA_PDV.PDV WHERE SEQUENCIAL_PDV = 1;" | sql)"
  start_stub "$bin/zorda-sat-stub" "${port:-0}"
  if [ "$stub_port" != "$port" ]; then
    printf "UPDATE ZORDA_PDV.PDV SET SAT_PORTA = '%s' WHERE SEQUENCIAL_PDV = 1;\nCOMMIT;\n" "$stub_port" | sql >/dev/null
  fi
  "$bin/zorda-pdv" --database "$db"
elif [ "${1:-}" = screen ]; then
  shift
  "$bin/zorda-screen" --database "$db" "$@"
elif [ -n "${ZORDA_DEMO_DB:-}" ] || [ -n "$copy" ]; then
  "$bin/zorda-host" --database "$db" "$@"
else
  "$bin/zorda-host" "$@"
fi
