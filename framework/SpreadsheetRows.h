#pragma once
// The rows of a query as the two spreadsheet exports of the print forms see them. The spreadsheet
// writer keeps numbers as numbers and dates as dates by the type of each value, so each export's
// rule is a choice of value per cell:
//  - ByFieldClass (exportar_excel2): float fields as numbers, integer fields as integers, date and
//    date-time fields as date-times, every other field as its display text;
//  - ByCellText (exportar_excel): the field's text as a number when it reads as one (the dataset's
//    decimal comma), else as a date-time when it reads as a date, else as text.

#include "framework/zorda_framework_export.h"
#include "platform/data/dataset.h"
#include "platform/printing/reportrowsource.h"

#include <QStringList>

namespace zorda::framework {

class ZORDA_FRAMEWORK_EXPORT SpreadsheetRows : public zorda::printing::ReportRowSource {
 public:
  enum class Rule { ByFieldClass, ByCellText };
  SpreadsheetRows(zorda::data::DataSet& dataSet, Rule rule) : ds_(dataSet), rule_(rule) {}

  int rowCount() const override { return ds_.isActive() ? ds_.recordCount() : 0; }
  bool moveTo(int row) override;
  QVariant fieldValue(const QString& field) const override;
  QString fieldDisplayText(const QString& field) const override;

  // The names of the first `count` fields (every field when count is 0 or more than there are).
  QStringList fieldNames(int count = 0) const;
  // Their display names, the column titles.
  QStringList displayLabels(int count = 0) const;
  // The column widths (characters) of exportar_excel, for the given fields in column order: from the
  // default width, a column narrower than its title's length becomes that length + 3; then, row by
  // row, a column narrower than the length of a non-null field's text becomes that length + 5.
  QList<double> textColumnWidths(const QStringList& fields);

 private:
  zorda::data::DataSet& ds_;
  Rule rule_;
};

}  // namespace zorda::framework
