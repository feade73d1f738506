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
  QVariant fieldValue(const QString& field) const override { return ds_.fieldByName(field).value(); }
  QString fieldDisplayText(const QString& field) const override { return ds_.fieldByName(field).displayText(); }

 private:
  DataSet& ds_;
};

}  // namespace zorda::data
