#include "tools/zsql/feedback.h"

namespace zsql {

namespace {

QString rowsText(qint64 n, const char* verb) {
  return QStringLiteral("%1 %2 %3").arg(n).arg(n == 1 ? QStringLiteral("row") : QStringLiteral("rows"),
                                            QLatin1String(verb));
}

}  // namespace

QString leadingKeyword(const QString& sql) {
  int i = 0;
  const int n = sql.size();
  while (i < n) {
    const QChar c = sql.at(i);
    if (c.isSpace()) {
      ++i;
    } else if (c == u'-' && i + 1 < n && sql.at(i + 1) == u'-') {
      while (i < n && sql.at(i) != u'\n') ++i;
    } else if (c == u'/' && i + 1 < n && sql.at(i + 1) == u'*') {
      const int end = sql.indexOf(QLatin1String("*/"), i + 2);
      i = end < 0 ? n : end + 2;
    } else {
      break;
    }
  }
  int j = i;
  while (j < n && (sql.at(j).isLetter() || sql.at(j) == u'_')) ++j;
  return sql.mid(i, j - i).toUpper();
}

QString dmlFeedback(const QString& statement, qint64 rows) {
  const QString kw = leadingKeyword(statement);
  const char* verb = kw == u"INSERT" ? "created" : kw == u"DELETE" ? "deleted" : kw == u"MERGE" ? "merged" : "updated";
  return rowsText(rows, verb);
}

QString selectFeedback(qint64 rows) { return rowsText(rows, "selected"); }

}  // namespace zsql
