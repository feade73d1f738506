// The shelf of the inbound units' short reads: one query per statement text and thread, kept closed
// and prepared on the library's connection between reads.
#include "purchasing/inbound/ConsultaNota.h"

#include "framework/DataModule_Library.h"

#include <QByteArray>
#include <QHash>

#include <cstring>
#include <utility>

namespace zorda::purchasing::inbound::consulta {

namespace {

using zorda::data::Query;

// Each query waits under the address of the text its reader passed (the units' statements are
// constants), with a copy of the text: a text found at an address it was not kept under is another
// statement, and gets a query of its own.
struct Guardada {
  QByteArray texto;
  Query* query;
};

struct Prateleira {
  QHash<const char*, Guardada> guardadas;  // closed, each the only one of its text
  ~Prateleira() { esvazia(); }
  void esvazia() {
    const auto todas = std::exchange(guardadas, {});
    for (const Guardada& g : todas)
      delete g.query;
  }
};

Prateleira& prateleira() {
  thread_local Prateleira p;
  return p;
}

zorda::data::Connection* banco() {
  using zorda::framework::DataModule_Library;
  return DataModule_Library ? &DataModule_Library->Database1 : nullptr;
}

// A query of the text, from the shelf when one waits there on the library's present connection;
// devolve gets what the query goes back to the shelf with.
std::unique_ptr<Query> toma(const char* texto, Devolve& devolve) {
  zorda::data::Connection* db = banco();
  Prateleira& p = prateleira();
  devolve.chave = texto;
  const auto it = p.guardadas.find(texto);
  if (it != p.guardadas.end()) {
    std::unique_ptr<Query> q(it->query);
    QByteArray guardado = std::move(it->texto);
    p.guardadas.erase(it);
    // The same text at its address; a connection made again (the library loaded anew) gets queries of
    // its own.
    if (std::strcmp(guardado.constData(), texto) == 0 && db && q->connection() == db) {
      devolve.texto = std::move(guardado);
      // Every value null and of no kind, as in a query of its own: a value takes its own kind, not
      // the one the last read bound (a whole number would round the next read's decimals).
      zorda::data::Params& ps = q->params();
      for (int i = 0; i < ps.count(); ++i) {
        ps.at(i).clear();
        ps.at(i).setDataType(zorda::data::FieldType::Unknown);
      }
      return q;
    }
  }
  devolve.texto = QByteArray(texto);
  return zorda::framework::novaQuery(QString::fromUtf8(devolve.texto));
}

}  // namespace

void Devolve::operator()(Query* q) const {
  if (!q)
    return;
  std::unique_ptr<Query> dona(q);
  zorda::data::Connection* db = banco();
  if (!chave || texto.isEmpty() || !db || q->connection() != db)
    return;
  try {
    q->close();
  } catch (...) {
    return;
  }
  Prateleira& p = prateleira();
  if (p.guardadas.contains(chave))
    return;  // the same text read twice at once: one copy is enough
  if (p.guardadas.size() >= 256)
    p.esvazia();
  p.guardadas.insert(chave, Guardada{texto, dona.release()});
}

namespace {
// The statement's query, from the shelf or new, with the values bound by name.
Lida ligada(const char* texto, Valores valores) {
  Devolve devolve;
  std::unique_ptr<Query> feita = toma(texto, devolve);
  Lida q(feita.release(), std::move(devolve));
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
