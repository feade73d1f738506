// The shelf of kept statements: one query per statement text and thread, kept closed and prepared on
// the library's database between uses.
#include "framework/ConsultaGuardada.h"

#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"

#include <QHash>
#include <utility>

namespace zorda::framework {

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

zorda::data::Connection* banco() { return DataModule_Library ? &DataModule_Library->Database1 : nullptr; }

}  // namespace

ConsultaGuardada TomaConsulta(QByteArray texto) {
  zorda::data::Connection* db = banco();
  Prateleira& p = prateleira();
  const auto it = p.guardadas.find(texto);
  if (it != p.guardadas.end()) {
    std::unique_ptr<Query> q(it.value());
    p.guardadas.erase(it);
    // A connection made again (the library loaded anew) gets queries of its own.
    if (db && q->connection() == db) {
      // Every value null and of no kind, as in a query of its own: a value takes its own kind, not
      // the one the last use bound (a whole number would round the next read's decimals).
      zorda::data::Params& ps = q->params();
      for (int i = 0; i < ps.count(); ++i) {
        ps.at(i).clear();
        ps.at(i).setDataType(zorda::data::FieldType::Unknown);
      }
      return ConsultaGuardada(q.release(), DevolveConsulta{std::move(texto)});
    }
  }
  std::unique_ptr<Query> nova = novaQuery(QString::fromUtf8(texto));
  return ConsultaGuardada(nova.release(), DevolveConsulta{std::move(texto)});
}

void DevolveConsulta::operator()(Query* q) const {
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
    return;  // the same text held twice at once: one copy is enough
  if (p.guardadas.size() >= 256)
    p.esvazia();
  p.guardadas.insert(texto, dona.release());
}

}  // namespace zorda::framework
