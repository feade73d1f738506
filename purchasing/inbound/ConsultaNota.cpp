// The inbound units' short reads, through the library's shelf of kept statements.
#include "purchasing/inbound/ConsultaNota.h"

namespace zorda::purchasing::inbound::consulta {

namespace {
// The statement's query, from the shelf or new, with the values bound by name.
Lida ligada(const char* texto, Valores valores) {
  Lida q = zorda::framework::TomaConsulta(QByteArray(texto));
  for (const auto& [nome, valor] : valores)
    q->paramByName(QLatin1String(nome)).setValue(valor);
  return q;
}
}  // namespace

Lida abre(const char* texto, Valores valores) {
  Lida q = ligada(texto, valores);
  q->open();
  return q;
}

void executa(const char* texto, Valores valores) { ligada(texto, valores)->execSql(); }

}  // namespace zorda::purchasing::inbound::consulta
