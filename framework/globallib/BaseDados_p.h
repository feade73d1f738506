#pragma once
// How the global library reaches the database: a query of its own on the running library's
// "Data_Base" (the connection registered under the library's application name), inside the caller's
// transaction. Private to the global library.

#include "platform/data/connection.h"
#include "platform/data/query.h"

#include <QString>
#include <QVariant>
#include <memory>

namespace zorda::framework::detail {

// The library's "Data_Base"; DataError when the library has none.
zorda::data::Connection& baseDados();
std::unique_ptr<zorda::data::Query> novaQuery(const QString& sql);
// First column of the first row, or null when there is no row.
QVariant primeiroValor(zorda::data::Query& q);
// One column of ZORDA.CONFIG_ZORDA, null when the table has no row.
QVariant configuracao(const QString& coluna);
// The connection's database user.
QString usuarioConectado();

}  // namespace zorda::framework::detail
