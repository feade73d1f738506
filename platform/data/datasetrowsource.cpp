/*
 * Moves the dataset to a report's row and hands out its fields, answering repeated names from a
 * small ring of earlier lookups.
 */
#include "platform/data/datasetrowsource.h"

namespace zorda::data {

bool DataSetRowSource::moveTo(int row) {
  if (row < 0 || row >= rowCount())
    return false;
  // Rows count from 0 and records from 1; a record already current is not set again.
  if (ds_.recNo() != row + 1)
    ds_.setRecNo(row + 1);
  return true;
}

Field& DataSetRowSource::fieldOf(const QString& name) const {
  for (Kept& k : kept_)
    if (k.field && k.name.constData() == name.constData() && k.name.size() == name.size()) {
      if (k.field->dataSet() == &ds_)
        return *k.field;
      k = Kept{};  // the data set's fields were made anew
      break;
    }
  Field& f = ds_.fieldByName(name);
  kept_[next_] = Kept{name, &f};
  next_ = (next_ + 1) % kKept;
  return f;
}

}  // namespace zorda::data
