#include "platform/data/sqllines.h"

#include "platform/data/dataerror.h"

#include <QRegularExpression>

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
  static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
  QStringList l = text.split(breaks);
  if (!l.isEmpty() && l.last().isEmpty())
    l.removeLast();
  lines_ = l;
  changed();
}

}  // namespace zorda::data
