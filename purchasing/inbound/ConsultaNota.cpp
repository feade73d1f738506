// The shelf of the inbound units' short reads: one query per statement text and thread, kept closed
// and prepared on the library's connection between reads.
#include "purchasing/inbound/ConsultaNota.h"

#include "framework/DataModule_Library.h"

#include <QByteArray>
#include <QHash>

namespace zorda::purchasing::inbound::consulta {

namespace {

using zorda::data::Query;

struct Prateleira {
  QHash<QByteArray, Query*> guardadas;  // closed, each the only one of its text
  ~Prateleira() { esvazia(); }
  void esvazia() {
    const auto todas = std::exchange(guardadas, {});
    for (Query* q : todas)
      delete q;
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

// A query of the text, from the shelf when one waits there on the library's present connection.
std::unique_ptr<Query> toma(const QByteArray& texto) {
  zorda::data::Connection* db = banco();
  Prateleira& p = prateleira();
  const auto it = p.guardadas.find(texto);
  if (it != p.guardadas.end()) {
    std::unique_ptr<Query> q(it.value());
    p.guardadas.erase(it);
    // A connection made again (the library loaded anew) gets queries of its own.
    if (db && q->connection() == db) {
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
  return zorda::framework::novaQuery(QString::fromUtf8(texto));
}

}  // namespace

void Devolve::operator()(Query* q) const {
  if (!q)
    return;
  std::unique_ptr<Query> dona(q);
  zorda::data::Connection* db = banco();
  if (texto.isEmpty() || !db || q->connection() != db)
    return;
  try {
    q->close();
  } catch (...) {
    return;
  }
  Prateleira& p = prateleira();
  if (p.guardadas.contains(texto))
    return;  // the same text read twice at once: one copy is enough
  if (p.guardadas.size() >= 256)
    p.esvazia();
  p.guardadas.insert(texto, dona.release());
}

namespace {
// The statement's query, from the shelf or new, with the values bound by name.
Lida ligada(const char* texto, Valores valores) {
  QByteArray k(texto);
  std::unique_ptr<Query> feita = toma(k);
  Lida q(feita.release(), Devolve{std::move(k)});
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
