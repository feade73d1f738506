#pragma once
// Named optional blocks of a query's SQL and text replacement inside SQL.
//
// An active block is live SQL between "/*" name "(I)*/" and "/*" name "(F)*/"; an inactive one is a
// single comment from "/*" name "(R)" to name "(R)*/" with every colon doubled, so that its
// parameters are no parameters. Screens keep their queries with every block active and switch them
// before opening. A block must not hold a comment of its own.

#include "framework/globallib/zorda_globallib_export.h"

#include <QString>
#include <QStringList>

namespace zorda::data {
class Query;
}

namespace zorda::framework {

// Switches every block of each name, in the order given. Unknown names change nothing; a block
// already in the wanted state stays as it is.
ZORDA_GLOBALLIB_EXPORT void AtivaBlocoSQL(zorda::data::Query& Query, const QStringList& Blocos, bool Ativa);
// The same on a text (what the query's SQL is switched with).
ZORDA_GLOBALLIB_EXPORT QString AtivaBlocoSQLTexto(const QString& Sql, const QStringList& Blocos, bool Ativa);

// SubstituiTexto on each line of the query's SQL separately.
ZORDA_GLOBALLIB_EXPORT void SubstituiSQL(zorda::data::Query& Query, const QString& Antigo, const QString& Novo);

}  // namespace zorda::framework
