#include "platform/printing/spreadsheetexport.h"

#include "platform/printing/printerror.h"

#include <xlsxwriter.h>
#include <QDateTime>
#include <QFile>

namespace zorda::printing {

QString SpreadsheetExport::effectiveFileName(const QString& fileName) {
  if (fileName.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive)) return fileName + QLatin1Char('x');
  return fileName;
}

QString SpreadsheetExport::write(ReportRowSource& rows, const QStringList& fields, const QStringList& titles,
                                 const QString& fileName, const QString& sheetName, const QList<double>& columnWidths) {
  const QString target = effectiveFileName(fileName);
  const QByteArray path = QFile::encodeName(target);
  lxw_workbook* workbook = workbook_new(path.constData());
  if (!workbook) throw PrintError(QStringLiteral("Erro ao Gerar Arquivo! ") + target);
  const QByteArray sheet = sheetName.left(31).toUtf8();
  lxw_worksheet* worksheet = workbook_add_worksheet(workbook, sheet.constData());
  lxw_format* dateFormat = workbook_add_format(workbook);
  format_set_num_format(dateFormat, "dd/mm/yyyy");
  lxw_format* dateTimeFormat = workbook_add_format(workbook);
  format_set_num_format(dateTimeFormat, "dd/mm/yyyy hh:mm:ss");

  auto writeString = [&](lxw_row_t r, lxw_col_t c, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    worksheet_write_string(worksheet, r, c, utf8.constData(), nullptr);
  };
  for (int c = 0; c < fields.size(); ++c) writeString(0, lxw_col_t(c), titles.value(c, fields.at(c)));
  for (int c = 0; c < fields.size() && c < columnWidths.size(); ++c) {
    const double width = columnWidths.at(c);
    if (width > 0 && width != defaultColumnWidth)
      worksheet_set_column(worksheet, lxw_col_t(c), lxw_col_t(c), width, nullptr);
  }

  for (int r = 0; r < rows.rowCount(); ++r) {
    if (!rows.moveTo(r)) break;
    for (int c = 0; c < fields.size(); ++c) {
      const QVariant v = rows.fieldValue(fields.at(c));
      const lxw_row_t row = lxw_row_t(r + 1);
      const lxw_col_t col = lxw_col_t(c);
      if (v.isNull() || !v.isValid()) continue;
      switch (v.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong: worksheet_write_number(worksheet, row, col, v.toDouble(), nullptr); break;
        case QMetaType::QDate:
        case QMetaType::QDateTime: {
          const QDateTime dt = v.typeId() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0)) : v.toDateTime();
          lxw_datetime x{dt.date().year(), dt.date().month(),  dt.date().day(),
                         dt.time().hour(), dt.time().minute(), dt.time().second() + dt.time().msec() / 1000.0};
          worksheet_write_datetime(worksheet, row, col, &x,
                                   v.typeId() == QMetaType::QDate ? dateFormat : dateTimeFormat);
          break;
        }
        default: writeString(row, col, rows.fieldDisplayText(fields.at(c))); break;
      }
    }
  }
  const lxw_error err = workbook_close(workbook);
  if (err != LXW_NO_ERROR)
    throw PrintError(QStringLiteral("Erro ao Gerar Arquivo! ") + target + QStringLiteral(" (") +
                     QString::fromLatin1(lxw_strerror(err)) + QStringLiteral(")"));
  return target;
}

}  // namespace zorda::printing
