#include "platform/data/datasetrowsource.h"

namespace zorda::data {

bool DataSetRowSource::moveTo(int row) {
  if (row < 0 || row >= rowCount())
    return false;
  if (ds_.recNo() != row + 1)
    ds_.setRecNo(row + 1);
  return true;
}

}  // namespace zorda::data
