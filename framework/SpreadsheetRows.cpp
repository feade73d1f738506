/*
 * Serves a dataset to the spreadsheet writer as numbered rows: moveTo places the dataset on a row,
 * and the value methods then read whichever record is current. The rule given at construction
 * decides whether a cell's type comes from its field's class or from parsing its text. Measuring
 * the column widths walks the same dataset, so it also changes the current row.
 */
#include "framework/SpreadsheetRows.h"

#include "platform/data/field.h"
#include "platform/data/formatsettings.h"
#include "platform/printing/spreadsheetexport.h"

namespace zorda::framework {

using zorda::data::Field;
using zorda::data::FieldType;

bool SpreadsheetRows::moveTo(int row) {
  if (row < 0 || row >= rowCount())
    return false;
  // Rows count from 0 but record numbers from 1, so row 0 is record 1.
  ds_.setRecNo(row + 1);
  return true;
}

QVariant SpreadsheetRows::fieldValue(const QString& name) const {
  const Field& f = ds_.fieldByName(name);
  if (f.isNull())
    return QVariant();
  if (rule_ == Rule::ByFieldClass) {
    switch (f.dataType()) {
      case FieldType::Float:
      case FieldType::Currency:
        return f.asFloat();
      case FieldType::Integer:
      case FieldType::Smallint:
        return f.asInteger();
      case FieldType::Date:
      case FieldType::DateTime:
        return f.asDateTime();
      default:
        return f.displayText();
    }
  }
  const QString text = f.asString();
  if (text.trimmed().isEmpty())
    return text;
  // The number is tried before the date, so text that reads as both becomes a number. Trimming
  // serves only the parsing, and text that is neither keeps its spaces.
  if (const auto number = ds_.settings().textToFloat(text.trimmed()))
    return *number;
  if (const auto date = ds_.settings().textToDateTime(text.trimmed()))
    return *date;
  return text;
}

QString SpreadsheetRows::fieldDisplayText(const QString& name) const {
  const Field& f = ds_.fieldByName(name);
  return rule_ == Rule::ByFieldClass ? f.displayText() : f.asString();
}

QList<double> SpreadsheetRows::textColumnWidths(const QStringList& fields) {
  QList<double> widths;
  for (const QString& name : fields) {
    const qsizetype title = ds_.fieldByName(name).displayLabel().size();
    double w = zorda::printing::SpreadsheetExport::defaultColumnWidth;
    if (w < title)
      w = title + 3;
    widths << w;
  }
  for (int r = 0; moveTo(r); ++r) {
    for (int c = 0; c < fields.size(); ++c) {
      const Field& f = ds_.fieldByName(fields.at(c));
      if (f.isNull())
        continue;
      const qsizetype len = f.asString().size();
      // With a width of 20, a text of 24 gives 29, and a later one of 27 then changes nothing.
      if (widths[c] < len)
        widths[c] = len + 5;
    }
  }
  return widths;
}

QStringList SpreadsheetRows::fieldNames(int count) const {
  QStringList names;
  const int n = count > 0 ? std::min(count, ds_.fieldCount()) : ds_.fieldCount();
  for (int i = 0; i < n; ++i)
    names << ds_.field(i).fieldName();
  return names;
}

QStringList SpreadsheetRows::displayLabels(int count) const {
  QStringList labels;
  const int n = count > 0 ? std::min(count, ds_.fieldCount()) : ds_.fieldCount();
  for (int i = 0; i < n; ++i)
    labels << ds_.field(i).displayLabel();
  return labels;
}

}  // namespace zorda::framework
