#include "platform/data/param.h"

#include "platform/data/dataerror.h"

namespace zorda::data {

namespace {

FieldType typeOfVariant(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
      return FieldType::Integer;
    case QMetaType::Double:
    case QMetaType::Float:
      return FieldType::Float;
    case QMetaType::QDate: return FieldType::Date;
    case QMetaType::QDateTime: return FieldType::DateTime;
    case QMetaType::QByteArray: return FieldType::Blob;
    case QMetaType::QString: return FieldType::String;
    default: return FieldType::Unknown;
  }
}

const FormatSettings& settingsOr(const std::shared_ptr<const FormatSettings>& s) {
  static const FormatSettings fallback;
  return s ? *s : fallback;
}

}  // namespace

Param::Param(const QString& name, FieldType type, ParamDirection direction,
             std::shared_ptr<const FormatSettings> settings)
    : name_(name), type_(type), direction_(direction), settings_(std::move(settings)) {}

void Param::setDataType(FieldType t) {
  type_ = t;
  if (!isNull() && t != FieldType::Unknown)
    value_ = convertValue(value_, t, settingsOr(settings_));
}

void Param::assign(const QVariant& v, FieldType typeIfUnknown) {
  if (type_ == FieldType::Unknown)
    type_ = typeIfUnknown;
  value_ = type_ == FieldType::Unknown ? v : convertValue(v, type_, settingsOr(settings_));
  bound_ = true;
}

void Param::setValue(const QVariant& v) { assign(v, typeOfVariant(v)); }

void Param::clear() {
  value_ = QVariant();
  bound_ = true;
}

void Param::assignFrom(const Param& other) {
  type_ = other.type_;
  direction_ = other.direction_;
  value_ = other.value_;
  bound_ = other.bound_;
}

void Param::setOutValue(const QVariant& v) {
  value_ = type_ == FieldType::Unknown ? v : convertValue(v, type_, settingsOr(settings_));
}

QString Param::asString() const {
  if (isNull())
    return {};
  return convertValue(value_, FieldType::String, settingsOr(settings_)).toString();
}

int Param::asInteger() const {
  return isNull() ? 0 : convertValue(value_, FieldType::Integer, settingsOr(settings_)).toInt();
}

double Param::asFloat() const {
  return isNull() ? 0.0 : convertValue(value_, FieldType::Float, settingsOr(settings_)).toDouble();
}

QDateTime Param::asDateTime() const {
  return isNull() ? QDateTime() : convertValue(value_, FieldType::DateTime, settingsOr(settings_)).toDateTime();
}

void Param::setAsString(const QString& v) { assign(v, FieldType::String); }
void Param::setAsInteger(int v) { assign(v, FieldType::Integer); }
void Param::setAsFloat(double v) { assign(v, FieldType::Float); }
void Param::setAsCurrency(double v) { assign(v, FieldType::Currency); }
void Param::setAsCurrency(Currency v) { assign(v.toVariant(), FieldType::Currency); }
Currency Param::asCurrency() const {
  return Currency::fromVariant(value_, Currency::Rounding::HalfEven,
                               settings_ ? settings_->decimalSeparator : QLatin1Char(','));
}
void Param::setAsDateTime(const QDateTime& v) { assign(v, FieldType::DateTime); }
void Param::setAsDate(const QDate& v) { assign(v, FieldType::Date); }

void Param::setAsMemo(const QString& v) {
  if (type_ == FieldType::Unknown)
    type_ = FieldType::Memo;
  assign(v, FieldType::Memo);
}

void Param::setAsBlob(const QByteArray& v) { assign(v, FieldType::Blob); }

Params::Params(std::shared_ptr<const FormatSettings> settings) : settings_(std::move(settings)) {}

Param& Params::at(int index) const {
  if (index < 0 || index >= count())
    throw DataError(QStringLiteral("Índice de parâmetro fora dos limites (%1)").arg(index));
  return *items_[index];
}

Param* Params::find(const QString& name) const {
  // Names equal without regard to case have the same length: most are told apart by it.
  for (const auto& p : items_) {
    const QString& n = p->name();
    if (n.size() == name.size() && (n == name || n.compare(name, Qt::CaseInsensitive) == 0))
      return p.get();
  }
  return nullptr;
}

Param& Params::paramByName(const QString& name) const {
  if (Param* p = find(name))
    return *p;
  throw DataError(QStringLiteral("Parâmetro '%1' não encontrado").arg(name));
}

Param& Params::createParam(const QString& name, FieldType type, ParamDirection direction) {
  items_.push_back(std::make_unique<Param>(name, type, direction, settings_));
  return *items_.back();
}

void Params::assignValues(const Params& other) {
  for (auto& p : items_) {
    if (const Param* o = other.find(p->name()))
      p->assignFrom(*o);
  }
}

void Params::setSettings(std::shared_ptr<const FormatSettings> s) {
  settings_ = s;
  for (auto& p : items_)
    p->setSettings(s);
}

}  // namespace zorda::data
