#pragma once
// The manager's single-statement writes: a block (its own COMMIT inside) run with its values bound;
// a null value binds null, a text binds as text, anything else as a number. A failure is raised
// with the prefix before the database's message.

#include <QString>
#include <QVariant>
#include <QVariantHash>

namespace zorda::edoc {

void executarBloco(const QString& bloco, const QString& prefixo, const QVariantHash& binds);

// The stored access key of a document in the emission form it is about to be sent in, to be bound
// to a block's update: consulta selects the key of the row bound as :ID. Null (the key kept) when
// the row has no well-formed key.
QVariant chaveArmazenadaNaForma(const QString& consulta, double id, int forma);

}  // namespace zorda::edoc
