#pragma once
// The criterion a user writes in the filter dialog stays free text, but it must be a condition over
// the statement's columns and nothing more: names of the columns (bare or in double quotes),
// literals, comparisons, LIKE, BETWEEN, IN lists, IS NULL, AND/OR/NOT, parentheses and a listed set
// of built-in functions. Sub-queries, calls of stored functions, binds, comments and ";" are refused.

#include <QString>
#include <QStringList>

namespace zorda::framework {

// Empty when the criterion is acceptable; otherwise the reason, for the user.
QString verificaCriterio(const QString& criterio, const QStringList& colunas);

}  // namespace zorda::framework
