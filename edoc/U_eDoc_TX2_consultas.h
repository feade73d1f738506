#pragma once
// What the TX2 builders of every document kind share about their tags queries.

#include "platform/data/query.h"

#include <QVariant>

namespace zorda::edoc::tx2 {

// A parameter the query's text names (names compared without regard to case); an empty text binds null.
inline void parametro(zorda::data::Query& q, const QString& nome, const QVariant& valor) {
  if (zorda::data::Param* p = q.params().find(nome)) {
    if (valor.isNull() || (valor.typeId() == QMetaType::QString && valor.toString().isEmpty()))
      p->clear();
    else
      p->setValue(valor);
  }
}

// Opens q, runs f, and closes q again whatever happens.
template <typename F>
void comQuery(zorda::data::Query& q, F&& f) {
  q.close();
  try {
    q.open();
    f();
  } catch (...) {
    q.close();
    throw;
  }
  q.close();
}

}  // namespace zorda::edoc::tx2
