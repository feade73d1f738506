/*
 * Reads, converts and formats a dataset's values on behalf of its fields. A field holds no value
 * itself: reads go through ref() to the dataset's fieldValue, and writes pass convertValue before
 * they reach setFieldValue. asString gives the plain text and displayText the text for showing,
 * with numberDisplayText choosing the format for the non-integer numbers. A field without a
 * dataset reads as null, formats with default settings and refuses writes with a DataError.
 */
#include "platform/data/field.h"

#include "platform/data/dataerror.h"
#include "platform/data/dataset.h"
#include "platform/data/editmask.h"
#include "platform/data/formatsettings.h"
#include "platform/printing/displayformat.h"

namespace zorda::data {

namespace {

const FormatSettings& fallbackSettings() {
  static const FormatSettings s;
  return s;
}

// Quotes the currency string and a space as one literal, so that its letters are not read as
// format characters, and puts the minus sign before it. With currencyString R$ the result is "R$
// ",0.00;-"R$ ",0.00.
QString currencyFormat(const FormatSettings& s) {
  const QString c = QLatin1Char('"') + s.currencyString + QStringLiteral(" \"");
  return c + QStringLiteral(",0.00;-") + c + QStringLiteral(",0.00");
}

// The text of a non-integer number field: its own format first, then the currency format when the
// field holds money, else the shortest digits.
QString numberDisplayText(double v, const QString& format, bool currency, const FormatSettings& s) {
  if (!format.isEmpty())
    return zorda::printing::formatNumber(v, format, s.decimalSeparator, s.thousandSeparator);
  if (currency)
    return zorda::printing::formatNumber(v, currencyFormat(s), s.decimalSeparator, s.thousandSeparator);
  return s.floatToText(v);
}

}  // namespace

Field::Field(FieldType type, const QString& name, int size) : name_(name), type_(type), size_(size) {}

Field::~Field() = default;

const FormatSettings& Field::settings() const { return dataSet_ ? dataSet_->settings() : fallbackSettings(); }

QVariant Field::ref() const { return dataSet_ ? dataSet_->fieldValue(*this) : QVariant(); }

QVariant Field::value() const { return ref(); }

void Field::setDisplayFormat(const QString& f) {
  if (f == displayFormat_)
    return;
  displayFormat_ = f;
  // The stamp moves before the notification, so that a control comparing stamps when it is told
  // already sees the new one.
  formatChanged();
  if (dataSet_ && dataSet_->isActive())
    dataSet_->notify(DataEvent::LayoutChanged, this);
}

void Field::setValue(const QVariant& v) {
  if (!dataSet_)
    throw DataError(QStringLiteral("Campo '%1' não pertence a um dataset").arg(name_));
  // Conversion runs first, so a value that does not fit the type throws before the dataset is
  // touched. Null converts to an invalid QVariant, which is what clear() passes on.
  dataSet_->setFieldValue(*this, convertValue(v, type_, settings()));
}

bool Field::isNull() const {
  const QVariant& v = ref();
  return !v.isValid() || v.isNull();
}

QVariant Field::oldValue() const { return dataSet_ ? dataSet_->fieldOldValue(*this) : QVariant(); }

QString Field::asString() const {
  // ref() returns by value; binding the result to a const reference keeps that temporary alive to
  // the end of the method, here and in the other readers.
  const QVariant& v = ref();
  if (!v.isValid() || v.isNull())
    return {};
  if (v.typeId() == QMetaType::QString)
    return v.toString();
  return convertValue(v, FieldType::String, settings()).toString();
}

int Field::asInteger() const {
  const QVariant& v = ref();
  if (!v.isValid() || v.isNull())
    return 0;
  // Fractions are rounded by convertValue, halves away from zero: a stored 2.5 reads as 3.
  return convertValue(v, FieldType::Integer, settings()).toInt();
}

double Field::asFloat() const {
  const QVariant& v = ref();
  if (!v.isValid() || v.isNull())
    return 0.0;
  if (v.typeId() == QMetaType::Double)
    return v.toDouble();
  return convertValue(v, FieldType::Float, settings()).toDouble();
}

Currency Field::asCurrency() const {
  return Currency::fromVariant(ref(), Currency::Rounding::HalfEven, settings().decimalSeparator);
}

QDateTime Field::asDateTime() const {
  const QVariant& v = ref();
  if (!v.isValid() || v.isNull())
    return {};
  return convertValue(v, FieldType::DateTime, settings()).toDateTime();
}

QByteArray Field::asBytes() const {
  const QVariant& v = ref();
  if (!v.isValid() || v.isNull())
    return {};
  if (v.typeId() == QMetaType::QByteArray)
    return v.toByteArray();
  return v.toString().toUtf8();
}

QString Field::displayText() const { return asString(); }

QString StringField::displayText() const {
  const QString s = asString();
  // An empty string is returned before the mask is applied, so a blank value shows as blank.
  if (editMask().isEmpty() || s.isEmpty())
    return s;
  return EditMask(editMask()).formatText(s);
}

QString IntegerField::displayText() const {
  const QVariant& v = ref();
  if (!v.isValid() || v.isNull())
    return {};
  // Without a format the digits come from the 64-bit value, because wholeNumber lets an integer
  // field hold values beyond int.
  if (displayFormat().isEmpty())
    return QString::number(v.toLongLong());
  const FormatSettings& s = settings();
  return zorda::printing::formatNumber(v.toDouble(), displayFormat(), s.decimalSeparator, s.thousandSeparator);
}

QString FloatField::asString() const {
  const QVariant& v = ref();
  if (!v.isValid() || v.isNull())
    return {};
  return settings().floatToText(v.toDouble());
}

QString FloatField::displayText() const {
  const QVariant& v = ref();
  if (!v.isValid() || v.isNull())
    return {};
  return numberDisplayText(v.toDouble(), displayFormat(), currency_, settings());
}

QString FloatField::text() const {
  const QVariant& v = ref();
  if (!v.isValid() || v.isNull())
    return {};
  // Passing false keeps the currency string out of the editor: with no edit format, a money field
  // is edited as bare digits.
  return numberDisplayText(v.toDouble(), editFormat(), false, settings());
}

QString BcdField::asString() const {
  const QVariant& v = ref();
  if (!v.isValid() || v.isNull())
    return {};
  return settings().floatToText(v.toDouble());
}

QString BcdField::displayText() const {
  const QVariant& v = ref();
  if (!v.isValid() || v.isNull())
    return {};
  return numberDisplayText(v.toDouble(), displayFormat(), currency_, settings());
}

QString DateTimeField::asString() const {
  const QVariant& v = ref();
  if (!v.isValid() || v.isNull())
    return {};
  const QDateTime dt = v.toDateTime();
  // DateField inherits this method, and its type Date selects the text without a time.
  return dataType() == FieldType::Date ? settings().dateToText(dt) : settings().dateTimeToText(dt);
}

QString DateTimeField::displayText() const {
  if (displayFormat().isEmpty())
    return asString();
  const QVariant& v = ref();
  if (!v.isValid() || v.isNull())
    return {};
  return zorda::printing::formatDateTime(v.toDateTime(), displayFormat());
}

// The capitals tell a filled blob from a null one without showing its content.
QString BlobField::displayText() const { return isNull() ? QStringLiteral("(blob)") : QStringLiteral("(BLOB)"); }

QString MemoField::displayText() const { return isNull() ? QStringLiteral("(memo)") : QStringLiteral("(MEMO)"); }

std::unique_ptr<Field> createField(FieldType type, const QString& name, int size) {
  switch (type) {
    case FieldType::String:
    case FieldType::Unknown:
      return std::make_unique<StringField>(name, size);
    case FieldType::Smallint: return std::make_unique<SmallintField>(name);
    case FieldType::Integer: return std::make_unique<IntegerField>(name);
    case FieldType::Float: return std::make_unique<FloatField>(name);
    case FieldType::Currency: return std::make_unique<CurrencyField>(name);
    // For a Bcd field the size argument is taken as the precision, 18 when it is zero or negative,
    // and the scale is 0.
    case FieldType::Bcd: return std::make_unique<BcdField>(name, size > 0 ? size : 18, 0);
    case FieldType::Date: return std::make_unique<DateField>(name);
    case FieldType::DateTime: return std::make_unique<DateTimeField>(name);
    case FieldType::Memo: return std::make_unique<MemoField>(name);
    case FieldType::Blob: return std::make_unique<BlobField>(name);
  }
  return std::make_unique<StringField>(name, size);
}

}  // namespace zorda::data
