#include "platform/data/sqllines.h"

#include "platform/data/dataerror.h"


namespace zorda::data {

namespace {
void checkIndex(int i, int count) {
  if (i < 0 || i >= count)
    throw DataError(QStringLiteral("Índice de lista fora dos limites (%1)").arg(i));
}
}  // namespace

void SqlLines::add(const QString& line) {
  lines_ << line;
  changed();
}

void SqlLines::insert(int index, const QString& line) {
  if (index < 0 || index > count())
    checkIndex(index, count());
  lines_.insert(index, line);
  changed();
}

void SqlLines::removeAt(int index) {
  checkIndex(index, count());
  lines_.removeAt(index);
  changed();
}

void SqlLines::set(int index, const QString& line) {
  checkIndex(index, count());
  lines_[index] = line;
  changed();
}

void SqlLines::clear() {
  lines_.clear();
  changed();
}

void SqlLines::setLines(const QStringList& lines) {
  lines_ = lines;
  changed();
}

QString SqlLines::text() const {
  if (textValid_)
    return text_;
  QString t;
  for (const QString& l : lines_) {
    t += l;
    t += QLatin1Char('\n');
  }
  text_ = t;
  textValid_ = true;
  return t;
}

void SqlLines::setText(const QString& text) {
  // CR LF, CR or LF ends a line. Statements are set over and over (one per query made or opened),
  // some of them thousands of characters long: the ends are looked for by the string's own search.
  QStringList l;
  const qsizetype n = text.size();
  qsizetype from = 0;
  // The next CR and the next LF are each looked for again only once passed: a text with one kind of
  // break alone is not searched to its end for the other at every line.
  qsizetype cr = text.indexOf(u'\r');
  qsizetype lf = text.indexOf(u'\n');
  for (;;) {
    if (cr >= 0 && cr < from)
      cr = text.indexOf(u'\r', from);
    if (lf >= 0 && lf < from)
      lf = text.indexOf(u'\n', from);
    qsizetype i = lf;
    if (cr >= 0 && (i < 0 || cr < i))
      i = cr;
    if (i < 0)
      break;
    l << text.mid(from, i - from);
    if (text.at(i) == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
      ++i;
    from = i + 1;
  }
  l << text.mid(from);
  if (!l.isEmpty() && l.last().isEmpty())
    l.removeLast();
  lines_ = l;
  changed();
}

}  // namespace zorda::data
