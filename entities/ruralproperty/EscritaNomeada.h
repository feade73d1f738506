#pragma once
// The write statements of a row set whose fields carry display names ("Propriedade Rural",
// "Endereço"): each stored column is bound from the field of its display name, the key from the
// field's old value, and the statement of the change runs in place of the update object's own
// binding (which matches parameters to field names and so cannot reach quoted names).

#include "platform/data/query.h"
#include "platform/data/updatesql.h"

#include <QList>
#include <QPair>
#include <QString>

namespace zorda::entities {

// Columns as (stored column, field name); the first pair is the key.
void EscritaNomeada(zorda::data::Query& q, zorda::data::UpdateSql& u, const QString& tabela,
                    const QList<QPair<QString, QString>>& colunas);

}  // namespace zorda::entities
