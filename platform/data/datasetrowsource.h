#pragma once
// A dataset as the rows a report walks (the printing layer's ReportRowSource). Moving to a row scrolls
// the dataset, so calculated fields and scroll events run as the report reaches each record.

#include "platform/data/dataset.h"
#include "platform/data/zorda_data_export.h"
#include "platform/printing/reportrowsource.h"

namespace zorda::data {

class ZORDA_DATA_EXPORT DataSetRowSource : public zorda::printing::ReportRowSource {
 public:
  explicit DataSetRowSource(DataSet& ds) : ds_(ds) {}
  int rowCount() const override { return ds_.isActive() ? ds_.recordCount() : 0; }
  bool moveTo(int row) override;
  QVariant fieldValue(const QString& field) const override { return fieldOf(field).value(); }
  QString fieldDisplayText(const QString& field) const override { return fieldOf(field).displayText(); }

 private:
  // A report's items ask for their fields by the same texts on every row: the field each text found
  // is kept, the text with it (so its characters stay where they are and another text cannot take
  // their place), and used while it is still one of the data set's fields.
  Field& fieldOf(const QString& name) const;
  struct Kept {
    QString name;
    Field* field = nullptr;
  };
  static constexpr int kKept = 32;

  DataSet& ds_;
  mutable Kept kept_[kKept];
  mutable int next_ = 0;
};

}  // namespace zorda::data
