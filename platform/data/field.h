#pragma once
// Fields of a dataset. The class of a field is part of its contract: callers branch on it (filters
// quote strings and convert dates, listings align numbers, exports convert by class), so each type has
// its own class, derived as the original's were: SmallintField is an IntegerField, CurrencyField a
// FloatField, DateField a DateTimeField, MemoField a BlobField.
//
// A field reads and writes the dataset's current record. Display texts follow the dataset's format
// settings (decimal comma, thousands point, "dd/mm/yyyy") and the display formats of the original's
// syntax (",0.00", "##,##0", "0.##", ",0.00;(,0.00)", "dd/mm/yyyy hh:nn").

#include "platform/data/currency.h"
#include "platform/data/fieldtype.h"
#include "platform/data/zorda_data_export.h"

#include <QDateTime>
#include <QFlags>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

namespace zorda::data {

class DataSet;
struct FormatSettings;

enum class FieldKind { Data, Calculated, Lookup };

enum class ProviderFlag { InUpdate = 1, InWhere = 2, InKey = 4, Hidden = 8 };
Q_DECLARE_FLAGS(ProviderFlags, ProviderFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(ProviderFlags)

class ZORDA_DATA_EXPORT Field {
 public:
  virtual ~Field();
  Field(const Field&) = delete;
  Field& operator=(const Field&) = delete;

  DataSet* dataSet() const { return dataSet_; }
  const QString& fieldName() const { return name_; }
  FieldType dataType() const { return type_; }
  // The original's class name ("TStringField", "TFloatField", "TDateTimeField"...).
  virtual const char* className() const = 0;
  FieldKind fieldKind() const { return kind_; }
  bool isCalculated() const { return kind_ != FieldKind::Data; }
  int index() const { return index_; }
  int size() const { return size_; }
  void setSize(int s) {
    if (s != size_) {
      size_ = s;
      formatChanged();
    }
  }

  QString displayLabel() const { return label_.isEmpty() ? name_ : label_; }
  void setDisplayLabel(const QString& l) { label_ = l; }
  bool visible() const { return visible_; }
  void setVisible(bool v) { visible_ = v; }
  bool readOnly() const { return readOnly_; }
  void setReadOnly(bool r) { readOnly_ = r; }
  bool required() const { return required_; }
  void setRequired(bool r) { required_ = r; }
  ProviderFlags providerFlags() const { return flags_; }
  void setProviderFlags(ProviderFlags f) { flags_ = f; }
  // "SCHEMA.TABLE.COLUMN" of a plain column, as the driver reports it; empty for expressions.
  const QString& origin() const { return origin_; }
  void setOrigin(const QString& o) { origin_ = o; }
  QString displayFormat() const { return displayFormat_; }
  // Controls showing the field show it again with the new format.
  void setDisplayFormat(const QString& f);
  QString editFormat() const { return editFormat_; }
  void setEditFormat(const QString& f) {
    if (f != editFormat_) {
      editFormat_ = f;
      formatChanged();
    }
  }
  QString editMask() const { return editMask_; }
  void setEditMask(const QString& m) {
    if (m != editMask_) {
      editMask_ = m;
      formatChanged();
    }
  }
  // Moves whenever how the field turns its value into text may have changed: its display or edit
  // format, mask, size or money flag, or its data set's format settings. A control that keeps what it
  // showed shows it again only when the value or this changed.
  quint32 formatStamp() const { return formatStamp_; }

  // Lookup fields: value of lookupResultField in lookupDataSet where lookupKeyFields = keyFields.
  DataSet* lookupDataSet = nullptr;
  QString keyFields;
  QString lookupKeyFields;
  QString lookupResultField;

  QVariant value() const;
  void setValue(const QVariant& v);  // converted to the field's type; text read with the settings
  bool isNull() const;
  void clear() { setValue(QVariant()); }
  QVariant asVariant() const { return value(); }
  void setAsVariant(const QVariant& v) { setValue(v); }
  // The value before the current change (cached updates: as read from the database); null for a new row.
  QVariant oldValue() const;
  QVariant newValue() const { return value(); }

  virtual QString asString() const;
  virtual void setAsString(const QString& v) { setValue(v); }
  int asInteger() const;
  void setAsInteger(int v) { setValue(v); }
  double asFloat() const;
  void setAsFloat(double v) { setValue(v); }
  // The exact decimal of a money or fixed-decimal field (0 for null); a value with more than four
  // places is rounded half to even, as the original's conversion to Currency did.
  Currency asCurrency() const;
  void setAsCurrency(Currency v) { setValue(v.toVariant()); }
  QDateTime asDateTime() const;
  void setAsDateTime(const QDateTime& v) { setValue(v); }
  QByteArray asBytes() const;

  // The text a grid or a label shows (display format, edit mask); empty for null.
  virtual QString displayText() const;
  // The text an editor shows (edit format).
  virtual QString text() const { return asString(); }
  void setText(const QString& t) { setAsString(t); }

  // Events: properties holding callables; screens swap them at run time.
  // onValidate runs before the change is stored (the field already reads the new value; an exception
  // rejects it), onChange after.
  std::function<void(Field&)> onValidate;
  std::function<void(Field&)> onChange;

 protected:
  Field(FieldType type, const QString& name, int size);
  const FormatSettings& settings() const;
  // The stored value (null when there is no record).
  QVariant ref() const;
  void formatChanged() { ++formatStamp_; }

 private:
  friend class DataSet;
  DataSet* dataSet_ = nullptr;
  QString name_;
  FieldType type_;
  FieldKind kind_ = FieldKind::Data;
  int index_ = -1;
  int size_ = 0;
  QString label_;
  bool visible_ = true;
  bool readOnly_ = false;
  bool required_ = false;
  ProviderFlags flags_ = ProviderFlag::InUpdate | ProviderFlag::InWhere;
  QString origin_;
  QString displayFormat_;
  QString editFormat_;
  QString editMask_;
  int column_ = -1;  // result column of a data field
  quint32 formatStamp_ = 0;
};

class ZORDA_DATA_EXPORT StringField : public Field {
 public:
  StringField(const QString& name, int size = 20) : Field(FieldType::String, name, size) {}
  const char* className() const override { return "TStringField"; }
  QString displayText() const override;
};

class ZORDA_DATA_EXPORT IntegerField : public Field {
 public:
  explicit IntegerField(const QString& name) : Field(FieldType::Integer, name, 0) {}
  const char* className() const override { return "TIntegerField"; }
  QString displayText() const override;

 protected:
  IntegerField(FieldType t, const QString& name) : Field(t, name, 0) {}
};

class ZORDA_DATA_EXPORT SmallintField : public IntegerField {
 public:
  explicit SmallintField(const QString& name) : IntegerField(FieldType::Smallint, name) {}
  const char* className() const override { return "TSmallintField"; }
};

class ZORDA_DATA_EXPORT FloatField : public Field {
 public:
  explicit FloatField(const QString& name) : Field(FieldType::Float, name, 0) {}
  const char* className() const override { return "TFloatField"; }
  bool currency() const { return currency_; }
  void setCurrency(bool c) {
    if (c != currency_) {
      currency_ = c;
      formatChanged();
    }
  }
  QString asString() const override;
  QString displayText() const override;
  QString text() const override;

 protected:
  FloatField(FieldType t, const QString& name) : Field(t, name, 0) {}
  bool currency_ = false;
};

class ZORDA_DATA_EXPORT CurrencyField : public FloatField {
 public:
  explicit CurrencyField(const QString& name) : FloatField(FieldType::Currency, name) { currency_ = true; }
  const char* className() const override { return "TCurrencyField"; }
};

class ZORDA_DATA_EXPORT BcdField : public Field {
 public:
  BcdField(const QString& name, int precision = 18, int scale = 0)
      : Field(FieldType::Bcd, name, scale), precision_(precision) {}
  const char* className() const override { return "TBCDField"; }
  int precision() const { return precision_; }
  bool currency() const { return currency_; }
  void setCurrency(bool c) {
    if (c != currency_) {
      currency_ = c;
      formatChanged();
    }
  }
  QString asString() const override;
  QString displayText() const override;

 private:
  int precision_;
  bool currency_ = false;
};

class ZORDA_DATA_EXPORT DateTimeField : public Field {
 public:
  explicit DateTimeField(const QString& name) : Field(FieldType::DateTime, name, 0) {}
  const char* className() const override { return "TDateTimeField"; }
  QString asString() const override;
  QString displayText() const override;

 protected:
  DateTimeField(FieldType t, const QString& name) : Field(t, name, 0) {}
};

class ZORDA_DATA_EXPORT DateField : public DateTimeField {
 public:
  explicit DateField(const QString& name) : DateTimeField(FieldType::Date, name) {}
  const char* className() const override { return "TDateField"; }
};

class ZORDA_DATA_EXPORT BlobField : public Field {
 public:
  explicit BlobField(const QString& name) : Field(FieldType::Blob, name, 0) {}
  const char* className() const override { return "TBlobField"; }
  QString displayText() const override;

 protected:
  BlobField(FieldType t, const QString& name) : Field(t, name, 0) {}
};

class ZORDA_DATA_EXPORT MemoField : public BlobField {
 public:
  explicit MemoField(const QString& name) : BlobField(FieldType::Memo, name) {}
  const char* className() const override { return "TMemoField"; }
  QString displayText() const override;
};

// A field of the class that belongs to the type.
ZORDA_DATA_EXPORT std::unique_ptr<Field> createField(FieldType type, const QString& name, int size = 0);

}  // namespace zorda::data
