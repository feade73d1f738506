#pragma once
// The manager's single-statement writes: a block (its own COMMIT inside) run with its values bound;
// a null value binds null, a text binds as text, anything else as a number. A failure is raised
// with the prefix before the database's message.

#include <QString>
#include <QVariantHash>

namespace zorda::edoc {

void executarBloco(const QString& bloco, const QString& prefixo, const QVariantHash& binds);

}  // namespace zorda::edoc
