#pragma once
// A statement of the receivable screens on the library's connection with its values bound by name:
// opened (consulta) or executed (executa).

#include "framework/U_ZORDA.h"
#include "platform/data/query.h"

#include <QVariant>

#include <initializer_list>
#include <memory>
#include <utility>

namespace zorda::finance::receivables {

using ValoresSql = std::initializer_list<std::pair<const char*, QVariant>>;

inline std::unique_ptr<zorda::data::Query> preparaSql(const QString& sql, ValoresSql valores) {
  auto q = zorda::framework::novaQuery(sql);
  for (const auto& v : valores)
    q->paramByName(QLatin1String(v.first)).setValue(v.second);
  return q;
}

inline std::unique_ptr<zorda::data::Query> consulta(const QString& sql, ValoresSql valores) {
  auto q = preparaSql(sql, valores);
  q->open();
  return q;
}

inline void executa(const QString& sql, ValoresSql valores = {}) { preparaSql(sql, valores)->execSql(); }

}  // namespace zorda::finance::receivables
