#pragma once
// Update statements generated from the fields' provider flags, for queries without an update object
// on a connection with FireDacRules (PatchVendas' forms):
//   INSERT  the fields in update that hold a value
//   UPDATE  the fields in update whose value changed; nothing when none changed
//   DELETE  -
// The row is identified by the fields in key when there are any, else by every field in where (blobs
// and memos left out), compared with their old values (IS NULL for a null). Fields of other tables
// (joined columns) and calculated fields take no part.

#include "platform/data/dataset.h"
#include "platform/data/driver.h"
#include "platform/data/zorda_data_export.h"

#include <vector>

namespace zorda::data {

struct GeneratedUpdate {
  QString sql;                   // named parameters :P1, :P2...; empty when there is nothing to do
  std::vector<BindValue> binds;  // one per parameter, in order
};

ZORDA_DATA_EXPORT GeneratedUpdate generateUpdate(const DataSet& ds, UpdateKind kind, const QString& table);

}  // namespace zorda::data
