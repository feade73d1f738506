/*
 * Turns a field's value into the text a grid shows, choosing by data type between number and date
 * formats, edit masks and fixed markers for memos and blobs. The value is passed apart from the
 * field, which supplies only type, formats and mask, so a pending value or another record's value
 * is shown by the same rules.
 */
#include "platform/ui/fieldtext.h"

#include "platform/data/editmask.h"
#include "platform/printing/displayformat.h"

#include <optional>

namespace zorda::ui {

using zorda::data::Field;
using zorda::data::FieldType;

QString fieldDisplayText(const Field& f, const QVariant& value, const QString& format) {
  if (!value.isValid() || value.isNull())
    return f.dataType() == FieldType::Memo ? QStringLiteral("(memo)")
           : f.dataType() == FieldType::Blob ? QStringLiteral("(blob)")
                                              : QString();
  // A field outside a dataset uses default settings; the const reference keeps the temporary alive
  // to the end of the function.
  const zorda::data::FormatSettings& s = f.dataSet() ? f.dataSet()->settings() : zorda::data::FormatSettings();
  // The caller's format wins over the field's own; text fields use neither, only the mask.
  const QString fmt = format.isEmpty() ? f.displayFormat() : format;
  switch (f.dataType()) {
    case FieldType::Integer:
    case FieldType::Smallint:
      return fmt.isEmpty() ? QString::number(value.toLongLong())
                           : zorda::printing::formatNumber(value.toDouble(), fmt, s.decimalSeparator, s.thousandSeparator);
    case FieldType::Float:
    case FieldType::Currency:
    case FieldType::Bcd: {
      QString use = fmt;
      const bool currency = (f.dataType() == FieldType::Currency) ||
                            (dynamic_cast<const zorda::data::FloatField*>(&f) &&
                             static_cast<const zorda::data::FloatField&>(f).currency()) ||
                            (dynamic_cast<const zorda::data::BcdField*>(&f) &&
                             static_cast<const zorda::data::BcdField&>(f).currency());
      if (use.isEmpty() && currency) {
        const QString c = QLatin1Char('"') + s.currencyString + QStringLiteral(" \"");
        // The symbol is quoted so that its characters are taken literally, and the second section
        // puts the minus before it. With R$ the format is "R$ ",0.00;-"R$ ",0.00.
        use = c + QStringLiteral(",0.00;-") + c + QStringLiteral(",0.00");
      }
      return use.isEmpty() ? s.floatToText(value.toDouble())
                           : zorda::printing::formatNumber(value.toDouble(), use, s.decimalSeparator, s.thousandSeparator);
    }
    case FieldType::Date:
    case FieldType::DateTime:
      if (!fmt.isEmpty())
        return zorda::printing::formatDateTime(value.toDateTime(), fmt);
      return f.dataType() == FieldType::Date ? s.dateToText(value.toDateTime()) : s.dateTimeToText(value.toDateTime());
    case FieldType::Memo: return QStringLiteral("(MEMO)");
    case FieldType::Blob: return QStringLiteral("(BLOB)");
    default: {
      const QString text = value.toString();
      if (f.editMask().isEmpty() || text.isEmpty())
        return text;
      // Grids show a column's cells one after another through the same mask: it is read once.
      thread_local QString lastMask;
      thread_local std::optional<zorda::data::EditMask> parsed;
      const QString mask = f.editMask();
      // Only the latest mask is kept, one per thread, so a cell with a different mask causes a new
      // parse.
      if (!parsed || mask != lastMask) {
        parsed.emplace(mask);
        lastMask = mask;
      }
      return parsed->formatText(text);
    }
  }
}

// The field's index selects the column in ds, so f must be a field of that dataset.
QString fieldDisplayTextAt(zorda::data::DataSet& ds, int row, const Field& f, const QString& format) {
  return fieldDisplayText(f, ds.valueAt(row, f.index()), format);
}

}  // namespace zorda::ui
