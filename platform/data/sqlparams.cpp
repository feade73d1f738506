/*
 * Splits a statement into runs copied whole (quoted text, comments, plain text) and parameter
 * markers, whose places are noted as the output text grows. parseSql puts a per-thread cache in
 * front of that scan, and positionalText rebuilds the text from the recorded places. Those places
 * refer to the converted text, not to the input.
 */
#include "platform/data/sqlparams.h"

#include <QHash>

namespace zorda::data {

namespace {

bool isNameChar(QChar c) {
  return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c == QLatin1Char('#');
}

}  // namespace

int ParsedSql::indexOf(const QString& name) const {
  for (int i = 0; i < names.size(); ++i)
    if (names.at(i).compare(name, Qt::CaseInsensitive) == 0)
      return i;
  return -1;
}

QString ParsedSql::positionalText() const {
  QString out;
  out.reserve(text.size());
  int from = 0;
  for (const auto& o : occurrences) {
    // The occurrences must be in ascending order, as parseText pushes them. A name used twice
    // gives two marks: "A = :X OR B = :X" becomes "A = ? OR B = ?", so values are bound by
    // occurrence, not by name.
    out += QStringView(text).mid(from, o.pos - from);
    out += QLatin1Char('?');
    from = o.pos + o.length;
  }
  out += QStringView(text).mid(from);
  return out;
}

namespace {

ParsedSql parseText(const QString& sql) {
  ParsedSql r;
  r.text.reserve(sql.size());
  const int n = sql.size();
  int i = 0;
  // Moves i as well as copying: a branch must pass an end beyond i, or the loop would never
  // finish.
  auto copyUntil = [&](int end) {
    r.text += QStringView(sql).mid(i, end - i);
    i = end;
  };
  while (i < n) {
    const QChar c = sql.at(i);
    if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
      int j = i + 1;
      while (j < n) {
        if (sql.at(j) == c) {
          if (j + 1 < n && sql.at(j + 1) == c) {  // doubled quote inside the literal
            j += 2;
            continue;
          }
          break;
        }
        ++j;
      }
      // An unclosed quote leaves j at n, where j + 1 would run past the end.
      copyUntil(qMin(n, j + 1));
    } else if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
      int j = sql.indexOf(QLatin1Char('\n'), i);
      copyUntil(j < 0 ? n : j);
    } else if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
      int j = sql.indexOf(QLatin1String("*/"), i + 2);
      copyUntil(j < 0 ? n : j + 2);
    } else if (c == QLatin1Char(':')) {
      if (i + 1 < n && sql.at(i + 1) == QLatin1Char(':')) {
        r.text += QLatin1Char(':');
        i += 2;
      } else if (i + 1 < n && isNameChar(sql.at(i + 1))) {
        int j = i + 1;
        while (j < n && isNameChar(sql.at(j)))
          ++j;
        const QString name = sql.mid(i + 1, j - i - 1);
        int idx = r.indexOf(name);
        if (idx < 0) {
          idx = int(r.names.size());
          r.names << name;
        }
        // Taken before the marker is copied, and measured in r.text, because an earlier "::" has
        // shortened the output by one: in "::A :B" the second marker is at 4 in the input and at 3
        // here.
        r.occurrences.push_back({int(r.text.size()), j - i, idx});
        copyUntil(j);
      } else {
        r.text += c;  // ":=" and a lone colon
        ++i;
      }
    } else {
      // Starting at i + 1 takes in a single "-" or "/" that matched no branch above, so the scan
      // moves on.
      int j = i + 1;
      while (j < n) {
        const QChar d = sql.at(j);
        if (d == QLatin1Char('\'') || d == QLatin1Char('"') || d == QLatin1Char(':') || d == QLatin1Char('-') ||
            d == QLatin1Char('/'))
          break;
        ++j;
      }
      copyUntil(j);
    }
  }
  return r;
}

}  // namespace

ParsedSql parseSql(const QString& sql) {
  // The screens build their statements again for every call (a check per item, the update of every
  // posted row with its 170 parameters) from a few hundred texts: each text is read once per thread.
  thread_local QHash<QString, ParsedSql> lidos;
  if (const auto it = lidos.constFind(sql); it != lidos.cend())
    return *it;
  ParsedSql r = parseText(sql);
  // Dropping everything bounds the memory without tracking use; a text still needed is simply
  // parsed again.
  if (lidos.size() >= 1024)
    lidos.clear();
  lidos.insert(sql, r);
  return r;
}

bool isCommentOnly(const QString& sql) {
  const int n = sql.size();
  int i = 0;
  while (i < n) {
    const QChar c = sql.at(i);
    if (c.isSpace()) {
      ++i;
    } else if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
      const int j = sql.indexOf(QLatin1Char('\n'), i);
      i = j < 0 ? n : j + 1;
    } else if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
      const int j = sql.indexOf(QLatin1String("*/"), i + 2);
      if (j < 0)
        return true;  // an unterminated comment runs to the end
      i = j + 2;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace zorda::data
