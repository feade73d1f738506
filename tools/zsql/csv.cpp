#include "tools/zsql/csv.h"

namespace zsql {

QString csvQuote(const QString& text) {
  bool needs = false;
  for (QChar c : text) {
    if (c == u',' || c == u'"' || c == u'\n' || c == u'\r') {
      needs = true;
      break;
    }
  }
  if (!needs) return text;
  QString out = text;
  out.replace(u'"', QLatin1String("\"\""));
  return u'"' + out + u'"';
}

QString csvField(const ora::Value& v) {
  switch (v.type()) {
    case ora::Value::Type::Null:
      return QString();
    case ora::Value::Type::Integer:
      return QString::number(v.asInteger());
    case ora::Value::Type::Real: {
      QString s = ora::shortestDecimal(v.asDouble());
      if (s.startsWith(u'.')) s.prepend(u'0');
      else if (s.startsWith(QLatin1String("-."))) s.insert(1, u'0');
      return s;
    }
    case ora::Value::Type::Text:
      return csvQuote(v.asText());
    case ora::Value::Type::Date: {
      int y, mo, d, h, mi, s, us;
      ora::splitDateTime(v.asDate(), y, mo, d, h, mi, s, us);
      return QStringLiteral("%1/%2/%3 %4:%5:%6")
          .arg(d, 2, 10, QLatin1Char('0'))
          .arg(mo, 2, 10, QLatin1Char('0'))
          .arg(y, 4, 10, QLatin1Char('0'))
          .arg(h, 2, 10, QLatin1Char('0'))
          .arg(mi, 2, 10, QLatin1Char('0'))
          .arg(s, 2, 10, QLatin1Char('0'));
    }
    case ora::Value::Type::Blob:
      return QString::fromLatin1(v.asBlob().toHex().toUpper());
  }
  return QString();
}

QString csvLine(const QStringList& fields) {
  QStringList quoted;
  quoted.reserve(fields.size());
  for (const QString& f : fields) quoted << csvQuote(f);
  return quoted.join(u',');
}

QString csvLine(const std::vector<ora::Value>& values) {
  QString line;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i) line += u',';
    line += csvField(values[i]);
  }
  return line;
}

}  // namespace zsql
