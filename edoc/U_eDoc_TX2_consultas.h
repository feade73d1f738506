#pragma once
// What the TX2 builders of every document kind share about their tags queries.

#include "platform/data/query.h"

#include <QDateTime>
#include <QVariant>

namespace zorda::edoc::tx2 {

// The session's offset from UTC as "-03:00" (what the documents' event times carry).
inline QString fusoSessao() {
  const int s = QDateTime::currentDateTime().offsetFromUtc();
  const int m = (s < 0 ? -s : s) / 60;
  return QStringLiteral("%1%2:%3")
      .arg(s < 0 ? QStringLiteral("-") : QStringLiteral("+"))
      .arg(m / 60, 2, 10, QLatin1Char('0'))
      .arg(m % 60, 2, 10, QLatin1Char('0'));
}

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
