#pragma once
// Spreadsheet files of the print forms' exports: one sheet, titles in the first row, one row per
// record with numbers as numbers and dates as dates.
//
// Only the Office Open XML workbook (.xlsx) is written. A request for a name ending in ".xls"
// writes the same workbook under the name with ".xlsx" instead (an OOXML payload under ".xls"
// makes the spreadsheet application warn that the file is not what its name says); the name
// actually written is returned, and callers show or mention that one.

#include "platform/printing/reportrowsource.h"
#include "platform/printing/zorda_printing_export.h"

#include <QString>
#include <QStringList>

namespace zorda::printing {

class ZORDA_PRINTING_EXPORT SpreadsheetExport {
 public:
  // The width a column has unless it is set (characters of the default font).
  static constexpr double defaultColumnWidth = 8.43;

  // fields: the row source's fields to export, in column order; titles: their column titles
  // (the field names when empty); columnWidths: per column, in characters; a missing entry, or
  // one that is not above 0 or equals the default width, leaves the column's default width.
  // Throws PrintError when the file cannot be written.
  static QString write(ReportRowSource& rows, const QStringList& fields, const QStringList& titles,
                       const QString& fileName, const QString& sheetName = QStringLiteral("Relatório"),
                       const QList<double>& columnWidths = {});
  // The file name a request for fileName writes.
  static QString effectiveFileName(const QString& fileName);
};

}  // namespace zorda::printing
