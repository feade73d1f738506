#pragma once
// The memory dataset (the original's memory tables): fields defined in code, rows kept in memory,
// sorting by index field names, filters, calculated fields and field events as any dataset.
// With cached updates it keeps the change log like a query; applying runs onUpdateRecord when set.

#include "platform/data/dataset.h"
#include "platform/data/zorda_data_export.h"

namespace zorda::data {

class ZORDA_DATA_EXPORT MemTable : public DataSet {
 public:
  MemTable() = default;

  void createDataSet() { open(); }
  // Removes every row (no change log).
  void emptyTable();
  // "A;B" ascending; "A:D" descending; empty for insertion order.
  QString indexFieldNames() const { return indexFieldNames_; }
  void setIndexFieldNames(const QString& names);

 protected:
  void doOpen() override;

 private:
  void resolveIndex();
  QString indexFieldNames_;
};

}  // namespace zorda::data
