#pragma once
// Parameters of a statement: named, with a data type and a direction settable before the value.
// A text assigned to a date or date-time parameter is read with the library's short date format, a
// text assigned to a number parameter with its decimal separator.

#include "platform/data/currency.h"
#include "platform/data/driver.h"
#include "platform/data/fieldtype.h"
#include "platform/data/formatsettings.h"
#include "platform/data/zorda_data_export.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

namespace zorda::data {

class ZORDA_DATA_EXPORT Param {
 public:
  Param(const QString& name, FieldType type, ParamDirection direction,
        std::shared_ptr<const FormatSettings> settings);

  const QString& name() const { return name_; }
  FieldType dataType() const { return type_; }
  void setDataType(FieldType t);  // converts a value already assigned
  ParamDirection direction() const { return direction_; }
  void setDirection(ParamDirection d) { direction_ = d; }

  QVariant value() const { return value_; }
  // Converted to the data type; with no data type yet, the value's own type becomes it.
  void setValue(const QVariant& v);
  bool isNull() const { return !value_.isValid() || value_.isNull(); }
  bool isBound() const { return bound_; }
  void clear();

  QString asString() const;
  int asInteger() const;
  double asFloat() const;
  QDateTime asDateTime() const;
  void setAsString(const QString& v);  // data type String unless a type was set
  void setAsInteger(int v);
  void setAsFloat(double v);
  void setAsCurrency(double v);
  void setAsCurrency(Currency v);
  Currency asCurrency() const;
  void setAsDateTime(const QDateTime& v);
  void setAsDate(const QDate& v);
  void setAsMemo(const QString& v);
  void setAsBlob(const QByteArray& v);

  BindValue bindValue() const { return {value_, type_, direction_}; }
  // Written back by the statement after a block ran (OUT and IN OUT).
  void setOutValue(const QVariant& v);
  void setSettings(std::shared_ptr<const FormatSettings> s) { settings_ = std::move(s); }
  // Type, direction and value of other (the name stays).
  void assignFrom(const Param& other);

 private:
  void assign(const QVariant& v, FieldType typeIfUnknown);

  QString name_;
  FieldType type_;
  ParamDirection direction_;
  QVariant value_;
  bool bound_ = false;
  std::shared_ptr<const FormatSettings> settings_;
};

class ZORDA_DATA_EXPORT Params {
 public:
  explicit Params(std::shared_ptr<const FormatSettings> settings = nullptr);
  Params(const Params&) = delete;
  Params& operator=(const Params&) = delete;

  int count() const { return int(items_.size()); }
  bool isEmpty() const { return items_.empty(); }
  Param& at(int index) const;  // throws for an index out of range
  Param& operator[](int index) const { return at(index); }
  Param* find(const QString& name) const;  // without regard to letter case
  Param& paramByName(const QString& name) const;  // throws "Parâmetro 'X' não encontrado"
  Param& createParam(const QString& name, FieldType type = FieldType::Unknown,
                     ParamDirection direction = ParamDirection::Input);
  void clear() { items_.clear(); }
  // Values, types and directions of other's parameters of the same names.
  void assignValues(const Params& other);
  void setSettings(std::shared_ptr<const FormatSettings> s);
  const std::shared_ptr<const FormatSettings>& settings() const { return settings_; }

 private:
  std::vector<std::unique_ptr<Param>> items_;
  std::shared_ptr<const FormatSettings> settings_;
};

}  // namespace zorda::data
