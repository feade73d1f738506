/*
 * Maps engine column types to field types, converts values to a field's type and orders stored
 * values. convertValue is the common path for writes and typed reads: it parses text with the
 * format settings, turns blank text into null for numbers and dates, and throws a DataError for
 * what does not fit. compareValues sorts nulls first and compares numbers exactly across integer
 * and floating types, through numberOf and the order functions. searchValue prepares a key for
 * such a comparison and therefore converts less strictly than a write does.
 */
#include "platform/data/fieldtype.h"

#include "platform/data/dataerror.h"
#include "platform/data/formatsettings.h"

#include <QDate>
#include <QDateTime>
#include <cmath>
#include <limits>

namespace zorda::data {

// The number tests run from the most general to the narrowest, and the first match wins. Under a
// mapping other than AllNumbersFloat, NUMBER and NUMBER(10,2) become Float, NUMBER(4) Smallint,
// NUMBER(8) Integer and NUMBER(9) Bcd. Four digits reach 9999 and so fit 16 bits; eight digits fit
// an int.
FieldDescription describeColumn(const ora::OraType& t, FieldMapping mapping) {
  FieldDescription d;
  using K = ora::OraKind;
  switch (t.kind) {
    case K::Number:
      if (mapping == FieldMapping::AllNumbersFloat) {
        d.type = FieldType::Float;
      } else if (t.precision == 0 && !t.hasScale) {
        d.type = FieldType::Float;
      } else if (t.hasScale && t.scale > 0) {
        d.type = FieldType::Float;
      } else if (t.precision <= 4) {
        d.type = FieldType::Smallint;
      } else if (t.precision <= 8) {
        d.type = FieldType::Integer;
      } else {
        d.type = FieldType::Bcd;
        d.precision = t.precision;
        d.scale = 0;
      }
      break;
    case K::Varchar2:
    case K::Char:
      d.type = FieldType::String;
      d.size = t.length;
      break;
    case K::Rowid:
      d.type = FieldType::String;
      d.size = 18;
      break;
    case K::Date:
    case K::Timestamp:
      d.type = FieldType::DateTime;
      break;
    case K::Clob:
      d.type = FieldType::Memo;
      break;
    case K::Blob:
    case K::Raw:
      d.type = FieldType::Blob;
      break;
    case K::Boolean:
      d.type = FieldType::Integer;
      break;
    case K::Unknown:
      d.type = FieldType::String;
      break;
  }
  // Under the other mappings required keeps its default, even for a column that is not nullable.
  if (mapping == FieldMapping::FireDacRules)
    d.required = !t.nullable;
  return d;
}

// The type inside the QVariant follows the value, not the field: 2147483647 is held as int,
// 2147483648 as qlonglong. Readers must accept both, as numberOf does.
QVariant wholeNumber(qlonglong i) {
  if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max())
    return int(i);
  return i;
}

namespace {

// Being noreturn matters to convertValue, which dereferences its parse results right after the
// failure check.
[[noreturn]] void badValue(const QVariant& v, FieldType type) {
  const QString s = v.toString();
  switch (type) {
    case FieldType::Smallint:
    case FieldType::Integer:
      throw DataError(QStringLiteral("'%1' não é um valor inteiro válido").arg(s));
    case FieldType::Date:
      throw DataError(QStringLiteral("'%1' não é uma data válida").arg(s));
    case FieldType::DateTime:
      throw DataError(QStringLiteral("'%1' não é uma data e hora válida").arg(s));
    default:
      throw DataError(QStringLiteral("'%1' não é um valor de ponto flutuante válido").arg(s));
  }
}

bool isTextVariant(const QVariant& v) {
  const int id = v.typeId();
  return id == QMetaType::QString || id == QMetaType::QByteArray || id == QMetaType::QChar;
}

}  // namespace

QVariant convertValue(const QVariant& v, FieldType type, const FormatSettings& settings) {
  // Null in any form comes out as an invalid QVariant, whatever the target type.
  if (!v.isValid() || v.isNull())
    return {};
  switch (type) {
    case FieldType::String:
    case FieldType::Memo:
    case FieldType::Unknown: {
      if (v.typeId() == QMetaType::QString)
        return v;
      if (v.typeId() == QMetaType::Double)
        return settings.floatToText(v.toDouble());
      if (v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate)
        return settings.dateTimeToText(v.toDateTime());
      const QString s = v.toString();
      // Only a value that was not a QString gets here, so an empty byte array becomes null, while
      // an empty, non-null QString was returned unchanged above.
      return s.isEmpty() ? QVariant() : QVariant(s);
    }
    case FieldType::Smallint:
    case FieldType::Integer: {
      // A small integer holds 16 bits; a value beyond them is refused, never wrapped.
      auto whole = [&](qlonglong i) {
        if (type == FieldType::Smallint && (i < std::numeric_limits<qint16>::min() || i > std::numeric_limits<qint16>::max()))
          badValue(v, type);
        return wholeNumber(i);
      };
      if (isTextVariant(v)) {
        const QString s = v.toString().trimmed();
        if (s.isEmpty())
          return {};
        bool ok = false;
        // Accepts plain digits with an optional sign: " 42 " gives 42 after trimming, while
        // "1.500" and "2,5" throw instead of being regrouped or rounded.
        const qlonglong i = s.toLongLong(&ok);
        if (!ok)
          badValue(v, type);
        return whole(i);
      }
      if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
        // Beyond 2^63 no whole number holds it; within, it is rounded as before, never cut.
        const double d = v.toDouble();
        if (!std::isfinite(d) || std::fabs(d) >= 9.2233720368547758e18)
          badValue(v, type);
        // llround takes halves away from zero: 2.5 gives 3 and -2.5 gives -3.
        return whole(std::llround(d));
      }
      // Checked before toLongLong, where an unsigned value above the signed maximum would wrap to
      // a negative number.
      if (v.typeId() == QMetaType::ULongLong && v.toULongLong() > quint64(std::numeric_limits<qlonglong>::max()))
        badValue(v, type);
      bool ok = false;
      const qlonglong i = v.toLongLong(&ok);
      if (!ok)
        badValue(v, type);
      return whole(i);
    }
    case FieldType::Float:
    case FieldType::Currency:
    case FieldType::Bcd: {
      if (isTextVariant(v)) {
        if (v.toString().trimmed().isEmpty())
          return {};
        const auto d = settings.textToFloat(v.toString());
        if (!d)
          badValue(v, type);
        return *d;
      }
      bool ok = false;
      const double d = v.toDouble(&ok);
      if (!ok)
        badValue(v, type);
      return d;
    }
    case FieldType::Date:
    case FieldType::DateTime: {
      QDateTime dt;
      if (isTextVariant(v)) {
        if (v.toString().trimmed().isEmpty())
          return {};
        const auto p = settings.textToDateTime(v.toString());
        if (!p)
          badValue(v, type);
        dt = *p;
      } else if (v.typeId() == QMetaType::QDate) {
        dt = QDateTime(v.toDate(), QTime(0, 0));
      } else if (v.typeId() == QMetaType::QDateTime) {
        dt = v.toDateTime();
      } else {
        badValue(v, type);
      }
      // A Date is kept at midnight, so values of the same day compare equal whatever time they
      // came with.
      if (type == FieldType::Date)
        dt.setTime(QTime(0, 0));
      return dt;
    }
    case FieldType::Blob: {
      if (v.typeId() == QMetaType::QByteArray)
        return v;
      return v.toString().toUtf8();
    }
  }
  return v;
}

const char* fieldTypeName(FieldType t) {
  switch (t) {
    case FieldType::Unknown: return "Unknown";
    case FieldType::String: return "String";
    case FieldType::Smallint: return "Smallint";
    case FieldType::Integer: return "Integer";
    case FieldType::Float: return "Float";
    case FieldType::Currency: return "Currency";
    case FieldType::Bcd: return "BCD";
    case FieldType::Date: return "Date";
    case FieldType::DateTime: return "DateTime";
    case FieldType::Memo: return "Memo";
    case FieldType::Blob: return "Blob";
  }
  return "Unknown";
}

}  // namespace zorda::data

namespace zorda::data {

namespace {

// A stored number by its kind: whole numbers keep their 64 bits (signed or not), floating point its
// double. Reading through the one type the QVariant holds keeps keys above 2^53 apart and a ULongLong
// a number.
struct Number {
  // None marks a value that is not a number; otherwise kind tells which one of i, u and d is
  // filled.
  enum Kind { None, Signed, Unsigned, Floating } kind = None;
  qint64 i = 0;
  quint64 u = 0;
  double d = 0;
};

template <typename T>
const T& held(const QVariant& v) {
  // Reads the storage without converting, so T must be exactly the type that typeId() reported;
  // the switch in numberOf keeps the two paired.
  return *static_cast<const T*>(v.constData());
}

Number numberOf(const QVariant& v) {
  Number n;
  switch (v.typeId()) {
    case QMetaType::Int: n.kind = Number::Signed, n.i = held<int>(v); break;
    case QMetaType::LongLong: n.kind = Number::Signed, n.i = held<qlonglong>(v); break;
    case QMetaType::Long: n.kind = Number::Signed, n.i = held<long>(v); break;
    case QMetaType::Short: n.kind = Number::Signed, n.i = held<short>(v); break;
    case QMetaType::UInt: n.kind = Number::Unsigned, n.u = held<uint>(v); break;
    case QMetaType::ULongLong: n.kind = Number::Unsigned, n.u = held<qulonglong>(v); break;
    case QMetaType::ULong: n.kind = Number::Unsigned, n.u = held<ulong>(v); break;
    case QMetaType::UShort: n.kind = Number::Unsigned, n.u = held<ushort>(v); break;
    case QMetaType::Double: n.kind = Number::Floating, n.d = held<double>(v); break;
    case QMetaType::Float: n.kind = Number::Floating, n.d = held<float>(v); break;
    default: break;
  }
  return n;
}

template <typename T>
int order(T x, T y) {
  return x < y ? -1 : (x > y ? 1 : 0);
}

// The sign is tested before the cast, since -1 as quint64 would be the largest value of all.
int orderSigned(qint64 i, quint64 u) { return i < 0 ? -1 : order(quint64(i), u); }

// NaN stands before every number (and equal to itself), so that a sort over it stays a strict order.
int orderFloating(double x, double y) {
  const bool xn = std::isnan(x), yn = std::isnan(y);
  if (xn || yn)
    return xn == yn ? 0 : (xn ? -1 : 1);
  return order(x, y);
}

// A whole number against a double, exactly: the double's whole part decides, then its fraction.
constexpr double k2p63 = 9223372036854775808.0, k2p64 = 18446744073709551616.0;

int orderSignedFloating(qint64 i, double d) {
  if (std::isnan(d))
    return 1;
  // The range tests come before the cast to qint64, which is undefined for a double outside its
  // range. 2^63 itself is already too large, but -2^63 fits, hence >= here and < below.
  if (d >= k2p63)
    return -1;
  if (d < -k2p63)
    return 1;
  const double whole = std::trunc(d);
  const int c = order(i, qint64(whole));
  // With equal whole parts the fraction decides: 2 against 2.5 compares 2.0 with 2.5 and gives -1;
  // -2 against -2.5 gives 1.
  return c != 0 ? c : order(whole, d);
}

int orderUnsignedFloating(quint64 u, double d) {
  // This also keeps negative values from the unsigned cast below: 0 against -0.5 gives 1.
  if (std::isnan(d) || d < 0)
    return 1;
  if (d >= k2p64)
    return -1;
  const double whole = std::trunc(d);
  const int c = order(u, quint64(whole));
  return c != 0 ? c : order(whole, d);
}

// Expects both kinds to differ from None, as compareValues ensures; None would be taken as
// Floating. Mixed pairs without a function of their own swap the operands and negate the result.
int orderNumbers(const Number& x, const Number& y) {
  switch (x.kind) {
    case Number::Signed:
      return y.kind == Number::Signed     ? order(x.i, y.i)
             : y.kind == Number::Unsigned ? orderSigned(x.i, y.u)
                                          : orderSignedFloating(x.i, y.d);
    case Number::Unsigned:
      return y.kind == Number::Signed     ? -orderSigned(y.i, x.u)
             : y.kind == Number::Unsigned ? order(x.u, y.u)
                                          : orderUnsignedFloating(x.u, y.d);
    default:
      return y.kind == Number::Signed     ? -orderSignedFloating(y.i, x.d)
             : y.kind == Number::Unsigned ? -orderUnsignedFloating(y.u, x.d)
                                          : orderFloating(x.d, y.d);
  }
}

}  // namespace

int compareValues(const QVariant& a, const QVariant& b, bool caseInsensitive) {
  const bool an = !a.isValid() || a.isNull(), bn = !b.isValid() || b.isNull();
  if (an || bn)
    return an == bn ? 0 : (an ? -1 : 1);
  const Number x = numberOf(a);
  if (x.kind != Number::None) {
    const Number y = numberOf(b);
    if (y.kind != Number::None)
      return orderNumbers(x, y);
  }
  const int ta = a.typeId(), tb = b.typeId();
  if ((ta == QMetaType::QDateTime || ta == QMetaType::QDate) && (tb == QMetaType::QDateTime || tb == QMetaType::QDate)) {
    const QDateTime x = a.toDateTime(), y = b.toDateTime();
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  if (ta == QMetaType::QByteArray && tb == QMetaType::QByteArray) {
    const int c = a.toByteArray().compare(b.toByteArray());
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  }
  // Remaining pairs compare as text, even a number with a string: 10 against "9" gives -1, because
  // "1" sorts before "9". Callers that want numeric order convert the key first, as searchValue
  // does.
  const int c = a.toString().compare(b.toString(), caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

QVariant searchValue(const QVariant& key, FieldType type, const FormatSettings& settings) {
  switch (type) {
    case FieldType::Smallint:
    case FieldType::Integer:
    case FieldType::Float:
    case FieldType::Currency:
    case FieldType::Bcd:
      // A numeric key stays as it is: 2.5 sought in an integer field matches nothing, where
      // convertValue would round it to 3 and find a wrong row.
      if (numberOf(key).kind != Number::None)
        return key;
      // Text for a Smallint is read as Integer, so "40000" becomes a key that no 16-bit value
      // equals instead of an exception. Text that is no number still throws.
      return convertValue(key, type == FieldType::Smallint ? FieldType::Integer : type, settings);
    default: return convertValue(key, type, settings);
  }
}

}  // namespace zorda::data
