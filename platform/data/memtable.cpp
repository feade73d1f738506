#include "platform/data/memtable.h"

namespace zorda::data {

void MemTable::doOpen() { resolveIndex(); }

void MemTable::emptyTable() {
  if (isActive())
    clearRows();
}

void MemTable::resolveIndex() {
  sortFields_.clear();
  sortDescending_.clear();
  for (const QString& part : indexFieldNames_.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    QString name = part.trimmed();
    bool desc = false;
    const int colon = name.indexOf(QLatin1Char(':'));
    if (colon >= 0) {
      desc = name.mid(colon + 1).trimmed().startsWith(QLatin1Char('D'), Qt::CaseInsensitive);
      name = name.left(colon).trimmed();
    }
    sortFields_.push_back(fieldByName(name).index());
    sortDescending_.push_back(desc);
  }
}

void MemTable::setIndexFieldNames(const QString& names) {
  const QString previous = indexFieldNames_;
  indexFieldNames_ = names;
  if (!isActive())
    return;
  try {
    checkBrowseMode();
    resolveIndex();
  } catch (...) {
    indexFieldNames_ = previous;
    resolveIndex();
    throw;
  }
  resort();
}

}  // namespace zorda::data
