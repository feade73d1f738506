#include "platform/data/fieldtype.h"

#include "platform/data/dataerror.h"
#include "platform/data/formatsettings.h"

#include <QDate>
#include <QDateTime>
#include <cmath>
#include <limits>

namespace zorda::data {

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
  if (mapping == FieldMapping::FireDacRules)
    d.required = !t.nullable;
  return d;
}

namespace {

// A whole number as an int when it fits, else whole as a 64-bit number: a sequence value or a key
// above 2^31 reaches the statement as it is instead of cut to its low 32 bits.
QVariant wholeNumber(qlonglong i) {
  if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max())
    return int(i);
  return i;
}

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
      return s.isEmpty() ? QVariant() : QVariant(s);
    }
    case FieldType::Smallint:
    case FieldType::Integer: {
      if (isTextVariant(v)) {
        const QString s = v.toString().trimmed();
        if (s.isEmpty())
          return {};
        bool ok = false;
        const qlonglong i = s.toLongLong(&ok);
        if (!ok)
          badValue(v, type);
        return wholeNumber(i);
      }
      if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
        // Beyond 2^63 no whole number holds it; within, it is rounded as before, never cut.
        const double d = v.toDouble();
        if (!std::isfinite(d) || std::fabs(d) >= 9.2233720368547758e18)
          badValue(v, type);
        return wholeNumber(std::llround(d));
      }
      if (v.typeId() == QMetaType::ULongLong && v.toULongLong() > quint64(std::numeric_limits<qlonglong>::max()))
        badValue(v, type);
      bool ok = false;
      const qlonglong i = v.toLongLong(&ok);
      if (!ok)
        badValue(v, type);
      return wholeNumber(i);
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

int compareValues(const QVariant& a, const QVariant& b, bool caseInsensitive) {
  const bool an = !a.isValid() || a.isNull(), bn = !b.isValid() || b.isNull();
  if (an || bn)
    return an == bn ? 0 : (an ? -1 : 1);
  const int ta = a.typeId(), tb = b.typeId();
  auto isNum = [](int t) {
    return t == QMetaType::Int || t == QMetaType::Double || t == QMetaType::LongLong || t == QMetaType::Float ||
           t == QMetaType::UInt || t == QMetaType::Short;
  };
  if (isNum(ta) && isNum(tb)) {
    const double x = a.toDouble(), y = b.toDouble();
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  if ((ta == QMetaType::QDateTime || ta == QMetaType::QDate) && (tb == QMetaType::QDateTime || tb == QMetaType::QDate)) {
    const QDateTime x = a.toDateTime(), y = b.toDateTime();
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  if (ta == QMetaType::QByteArray && tb == QMetaType::QByteArray) {
    const int c = a.toByteArray().compare(b.toByteArray());
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  }
  const int c = a.toString().compare(b.toString(), caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace zorda::data
