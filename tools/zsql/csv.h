#pragma once
// The shell's CSV (RFC 4180): text as stored, quoted only when it holds a comma, a double quote or a
// line break; numbers with "." and a leading zero, no exponent, no trailing zeros; dates as
// "dd/mm/yyyy hh24:mi:ss"; NULL as an empty field.

#include "platform/engine/value.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace zsql {

QString csvQuote(const QString& text);
QString csvField(const ora::Value& value);
QString csvLine(const QStringList& fields);
QString csvLine(const std::vector<ora::Value>& values);

}  // namespace zsql
