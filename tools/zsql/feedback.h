#pragma once
// What --verbose prints after a statement, in the SQL*Plus wording, shared by the back ends.

#include <QString>

namespace zsql {

// The first word of a statement, comments skipped, in capitals ("INSERT", "BEGIN").
QString leadingKeyword(const QString& sql);
// "1 row updated", "3 rows created": the verb follows the statement's first word.
QString dmlFeedback(const QString& statement, qint64 rows);
QString selectFeedback(qint64 rows);

}  // namespace zsql
