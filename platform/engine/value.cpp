/*
 * Converts engine values between their internal form, Qt types and text. Dates are a signed count
 * of microseconds from 1970-01-01 with no time zone: everything that builds one ends in
 * makeDateTime, and everything that reads its fields starts from splitDateTime. Value is a tagged
 * holder whose factories turn some inputs, such as empty text and NaN, into Null, so later code
 * tests for Null alone. The remaining helpers name Oracle types, print doubles as plain decimals
 * and measure text in UTF-8 bytes.
 */
#include "platform/engine/value.h"

#include <QFileInfo>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace ora {

OraType OraType::number(int precision, int scale, bool hasScale) {
  OraType t;
  t.kind = OraKind::Number;
  t.precision = precision;
  t.scale = scale;
  t.hasScale = hasScale;
  return t;
}
OraType OraType::varchar2(int length) {
  OraType t;
  t.kind = OraKind::Varchar2;
  t.length = length;
  return t;
}
OraType OraType::charType(int length) {
  OraType t;
  t.kind = OraKind::Char;
  t.length = length;
  return t;
}
OraType OraType::date() {
  OraType t;
  t.kind = OraKind::Date;
  return t;
}
OraType OraType::timestamp() {
  OraType t;
  t.kind = OraKind::Timestamp;
  return t;
}
OraType OraType::clob() {
  OraType t;
  t.kind = OraKind::Clob;
  return t;
}
OraType OraType::blob() {
  OraType t;
  t.kind = OraKind::Blob;
  return t;
}
OraType OraType::unknown() { return OraType(); }

// Writes the type as Oracle DDL would. A number with neither precision nor scale is plain NUMBER,
// and a scale of zero is dropped: precision 10 gives NUMBER(10), while precision 10 with scale 2
// gives NUMBER(10,2).
QString OraType::toString() const {
  switch (kind) {
    case OraKind::Number:
      if (precision == 0 && !hasScale) return QStringLiteral("NUMBER");
      if (!hasScale || scale == 0) return QStringLiteral("NUMBER(%1)").arg(precision);
      return QStringLiteral("NUMBER(%1,%2)").arg(precision).arg(scale);
    case OraKind::Varchar2: return QStringLiteral("VARCHAR2(%1)").arg(length);
    case OraKind::Char: return QStringLiteral("CHAR(%1)").arg(length);
    case OraKind::Date: return QStringLiteral("DATE");
    case OraKind::Timestamp: return QStringLiteral("TIMESTAMP(6)");
    case OraKind::Clob: return QStringLiteral("CLOB");
    case OraKind::Blob: return QStringLiteral("BLOB");
    case OraKind::Raw: return QStringLiteral("RAW(%1)").arg(length);
    case OraKind::Rowid: return QStringLiteral("ROWID");
    case OraKind::Boolean: return QStringLiteral("BOOLEAN");
    case OraKind::Unknown: break;
  }
  return QStringLiteral("UNKNOWN");
}

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
static qint64 daysFromCivil(int y, int m, int d) {
  // Counts years from March, so January and February belong to the year before and a leap day
  // falls at the end of the year.
  y -= m <= 2;
  // Division truncates toward zero, so negative years are shifted first to get the floor: year -1
  // lands in era -1 with yoe 399.
  const qint64 era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Day of the March-based year, from 0; (153 * month + 2) / 5 yields the 31/30-day month pattern
  // without a table.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era of 400 years has 146097 days, and 719468 is the distance from 0000-03-01 to 1970-01-01.
  // For 1970-01-01: era 4, yoe 369, doy 306, doe 135080, so 584388 + 135080 - 719468 = 0.
  return era * 146097 + static_cast<qint64>(doe) - 719468;
}

// Inverse of daysFromCivil, with the same March-based years and 400-year eras. Day 0 gives doe
// 135080, yoe 369, doy 306 and mp 10, which is January 1; the last line then moves the year from
// 1969 to 1970.
static void civilFromDays(qint64 z, int& y, int& m, int& d) {
  z += 719468;
  const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days passed so far before dividing by 365; the last term keeps the final
  // day of the era in year 399 instead of 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const qint64 yy = static_cast<qint64>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yy + (m <= 2));
}

static constexpr qint64 kUsPerDay = 86400LL * 1000000LL;

DateTimeUs makeDateTime(int year, int month, int day, int hour, int minute, int second, int microsecond) {
  return daysFromCivil(year, month, day) * kUsPerDay +
         ((static_cast<qint64>(hour) * 60 + minute) * 60 + second) * 1000000LL + microsecond;
}

void splitDateTime(DateTimeUs v, int& year, int& month, int& day, int& hour, int& minute, int& second,
                   int& microsecond) {
  qint64 days = v / kUsPerDay;
  qint64 rest = v % kUsPerDay;
  // For times before 1970 the remainder is negative, so one day is borrowed. A value of -1 becomes
  // day -1 with 86399999999 microseconds left, that is 1969-12-31 23:59:59.999999.
  if (rest < 0) {
    rest += kUsPerDay;
    --days;
  }
  civilFromDays(days, year, month, day);
  microsecond = static_cast<int>(rest % 1000000);
  qint64 secs = rest / 1000000;
  second = static_cast<int>(secs % 60);
  minute = static_cast<int>((secs / 60) % 60);
  hour = static_cast<int>(secs / 3600);
}

// Returns the number of characters written. The hand-written path adds no terminating zero, so
// callers must use that length, as isoText does.
int isoChars(DateTimeUs v, bool withFraction, char (&out)[40]) {
  int y, mo, d, h, mi, s, us;
  splitDateTime(v, y, mo, d, h, mi, s, us);
  // Such years do not fit the fixed four-digit column. snprintf returns the length it wanted to
  // write, hence the clamp to what the buffer holds.
  if (y < 0 || y > 9999) {
    const int n = withFraction ? std::snprintf(out, sizeof out, "%04d-%02d-%02d %02d:%02d:%02d.%06d", y, mo, d, h, mi, s, us)
                               : std::snprintf(out, sizeof out, "%04d-%02d-%02d %02d:%02d:%02d", y, mo, d, h, mi, s);
    return std::min(n, int(sizeof out) - 1);
  }
  // Every date a row carries passes here: written by hand, as "%04d-%02d-%02d %02d:%02d:%02d" would.
  const auto put = [&out](int at, int value, int width) {
    // Fills from the right, so leading zeros come by themselves: 7 in width 2 gives "07".
    for (int i = width - 1; i >= 0; --i) {
      out[at + i] = char('0' + value % 10);
      value /= 10;
    }
  };
  put(0, y, 4);
  out[4] = '-';
  put(5, mo, 2);
  out[7] = '-';
  put(8, d, 2);
  out[10] = ' ';
  put(11, h, 2);
  out[13] = ':';
  put(14, mi, 2);
  out[16] = ':';
  put(17, s, 2);
  if (!withFraction) return 19;
  out[19] = '.';
  put(20, us, 6);
  return 26;
}

QString isoText(DateTimeUs v, bool withFraction) {
  char buf[40];
  const int n = isoChars(v, withFraction, buf);
  return QString::fromLatin1(buf, n);
}

namespace {

char16_t charAt(QStringView t, qsizetype i) { return t[i].unicode(); }
// Goes through uchar so that Latin-1 characters above 127 do not turn negative and widen to a
// wrong code unit.
char16_t charAt(QLatin1String t, qsizetype i) { return uchar(t.data()[i]); }

template <typename View>
bool digits(View t, int from, int count, int& out) {
  out = 0;
  for (int i = 0; i < count; ++i) {
    const char16_t c = charAt(t, from + i);
    if (c < u'0' || c > u'9') return false;
    out = out * 10 + (c - u'0');
  }
  return true;
}

template <typename View>
bool parseIso(View t, DateTimeUs& out) {
  const auto ch = [&t](qsizetype i) { return charAt(t, i); };
  int y, mo, d, h = 0, mi = 0, s = 0, us = 0;
  if (t.size() < 10) return false;
  if (!digits(t, 0, 4, y) || ch(4) != u'-' || !digits(t, 5, 2, mo) || ch(7) != u'-' || !digits(t, 8, 2, d))
    return false;
  if (t.size() > 10) {
    // Lengths 11 to 18 are a cut-off time and are refused; this check also keeps the
    // fixed-position reads below inside the text.
    if (t.size() < 19 || (ch(10) != u' ' && ch(10) != u'T') || !digits(t, 11, 2, h) || ch(13) != u':' ||
        !digits(t, 14, 2, mi) || ch(16) != u':' || !digits(t, 17, 2, s))
      return false;
    if (t.size() > 19) {
      if (ch(19) != u'.' || t.size() > 26 || t.size() == 20) return false;
      int frac;
      const int n = int(t.size()) - 20;
      if (!digits(t, 20, n, frac)) return false;
      // Scales a short fraction to microseconds: ".5" reads as 5 and is multiplied by ten five
      // times, giving 500000.
      for (int i = n; i < 6; ++i) frac *= 10;
      us = frac;
    }
  }
  if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59) return false;
  out = makeDateTime(y, mo, d, h, mi, s, us);
  return true;
}

}  // namespace

bool parseIsoText(QStringView t, DateTimeUs& out) { return parseIso(t, out); }

bool parseIsoText(QLatin1String t, DateTimeUs& out) { return parseIso(t, out); }

// Takes the clock fields as they stand, without converting between zones. QTime holds
// milliseconds, so the last three microsecond digits are zero.
DateTimeUs fromQDateTime(const QDateTime& dt) {
  const QDate d = dt.date();
  const QTime t = dt.time();
  return makeDateTime(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec() * 1000);
}

namespace {

// Building a local-time QDateTime runs mktime, and glibc re-reads its zone file on every such call
// while TZ is unset, which costs more than fetching the row. Naming that same file in TZ, once,
// spares the re-reading; the zone and every conversion (summer time, gaps and repeated hours) stay
// the C library's own, and the values stay local times.
void fixLocalZone() {
  // The static initializer runs the lambda once per process, however often toQDateTime calls in. A
  // TZ already set by the environment is left alone.
  static const bool fixed = [] {
    const char* const systemZone = "/etc/localtime";
    if (qEnvironmentVariableIsSet("TZ") || !QFileInfo::exists(QLatin1String(systemZone))) return false;
    qputenv("TZ", QByteArray(":") + systemZone);
    return true;
  }();
  (void)fixed;
}

// Done when the library loads, before any thread of the program can be reading the environment.
[[maybe_unused]] const bool zoneFixedAtLoad = (fixLocalZone(), true);

}  // namespace

QDateTime toQDateTime(DateTimeUs v) {
  // Repeated here because a static object of another source file may convert a date before
  // zoneFixedAtLoad is initialized.
  fixLocalZone();
  int y, mo, d, h, mi, s, us;
  splitDateTime(v, y, mo, d, h, mi, s, us);
  // Digits below a millisecond are dropped: 123456 microseconds become 123 ms, so a round trip
  // through QDateTime can lose them.
  return QDateTime(QDate(y, mo, d), QTime(h, mi, s, us / 1000));
}

Value Value::integer(qint64 v) {
  Value x;
  x.type_ = Type::Integer;
  x.i_ = v;
  return x;
}
Value Value::real(double v) {
  Value x;
  // NaN becomes Null.
  if (std::isnan(v)) return x;
  x.type_ = Type::Real;
  x.d_ = v;
  return x;
}
Value Value::text(const QString& v) {
  Value x;
  // Empty text becomes Null, as Oracle treats '' as NULL; a Text value therefore holds at least
  // one character.
  if (v.isEmpty()) return x;
  x.type_ = Type::Text;
  x.s_ = v;
  return x;
}
Value Value::text(QString&& v) {
  Value x;
  if (v.isEmpty()) return x;
  x.type_ = Type::Text;
  x.s_ = std::move(v);
  return x;
}
Value Value::date(DateTimeUs v) {
  Value x;
  x.type_ = Type::Date;
  x.i_ = v;
  return x;
}
Value Value::blob(const QByteArray& v) {
  Value x;
  // Unlike text, only a null array becomes Null; an empty but non-null array stays a Blob of zero
  // bytes.
  if (v.isNull()) return x;
  x.type_ = Type::Blob;
  x.b_ = v;
  return x;
}

// Chooses the type from the variant's own metatype. Booleans become 1 or 0, a QDate becomes
// midnight of that day, and types not listed go through their string form, which yields Null when
// that string is empty.
Value Value::fromVariant(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return Value();
  switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
      return integer(v.toLongLong());
    case QMetaType::Bool:
      return integer(v.toBool() ? 1 : 0);
    case QMetaType::Double:
    case QMetaType::Float:
      return real(v.toDouble());
    case QMetaType::QDateTime:
      return date(fromQDateTime(v.toDateTime()));
    case QMetaType::QDate: {
      const QDate d = v.toDate();
      return date(makeDateTime(d.year(), d.month(), d.day()));
    }
    case QMetaType::QByteArray:
      return blob(v.toByteArray());
    default:
      return text(v.toString());
  }
}

// Reals are truncated toward zero, so 2.9 gives 2 and -2.9 gives -2. Types that are not numbers
// give 0 instead of failing, so check the type first where 0 would be ambiguous.
qint64 Value::asInteger() const {
  if (type_ == Type::Integer) return i_;
  if (type_ == Type::Real) {
    // Saturates: a real beyond the 64-bit range has no exact integer, NaN none at all.
    if (std::isnan(d_)) return 0;
    // The bound is 2^63, which a double holds exactly, whereas the largest qint64 does not fit
    // one; hence >= here and a strict < for -2^63 below. Casting a value outside the range would
    // be undefined behaviour.
    if (d_ >= 9223372036854775808.0) return std::numeric_limits<qint64>::max();
    if (d_ < -9223372036854775808.0) return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(d_);
  }
  return 0;
}
double Value::asDouble() const {
  if (type_ == Type::Real) return d_;
  if (type_ == Type::Integer) return static_cast<double>(i_);
  return 0;
}
const QString& Value::asText() const {
  // The accessor returns a reference, so other types need an object that outlives the call.
  static const QString empty;
  return type_ == Type::Text ? s_ : empty;
}
DateTimeUs Value::asDate() const { return type_ == Type::Date ? i_ : 0; }
const QByteArray& Value::asBlob() const {
  static const QByteArray empty;
  return type_ == Type::Blob ? b_ : empty;
}

QString Value::debugText() const {
  switch (type_) {
    case Type::Null: return QString();
    case Type::Integer: return QString::number(i_);
    case Type::Real: return shortestDecimal(d_);
    case Type::Text: return s_;
    case Type::Date: {
      int y, mo, d, h, mi, s, us;
      splitDateTime(i_, y, mo, d, h, mi, s, us);
      char buf[32];
      std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", d, mo, y, h, mi, s);
      return QString::fromLatin1(buf);
    }
    case Type::Blob: return QString::fromLatin1(b_.toHex());
  }
  return QString();
}

QVariant Value::toVariant() const {
  switch (type_) {
    case Type::Null: return QVariant();
    case Type::Integer: return QVariant(static_cast<qlonglong>(i_));
    case Type::Real: return QVariant(d_);
    case Type::Text: return QVariant(s_);
    case Type::Date: return QVariant(toQDateTime(i_));
    case Type::Blob: return QVariant(b_);
  }
  return QVariant();
}

// Null equals Null here, unlike in SQL. Numbers of different types compare as doubles, so Integer
// 1 equals Real 1.0; other mixed types are unequal.
bool Value::operator==(const Value& o) const {
  if (type_ != o.type_) {
    if (isNumber() && o.isNumber()) return asDouble() == o.asDouble();
    return false;
  }
  switch (type_) {
    case Type::Null: return true;
    case Type::Integer:
    case Type::Date: return i_ == o.i_;
    case Type::Real: return d_ == o.d_;
    case Type::Text: return s_ == o.s_;
    case Type::Blob: return b_ == o.b_;
  }
  return false;
}

// Decimal text without exponent that reads back as the same double. Infinity and NaN have no such
// form and give an empty string; negative zero prints as "0".
QString shortestDecimal(double v) {
  if (std::isnan(v) || std::isinf(v)) return QString();
  if (v == 0) return QStringLiteral("0");
  // Shortest round-trip digits, then written out without exponent.
  char buf[64];
  int prec = 1;
  // Tries more digits until the text parses back to v; 17 significant digits are enough for any
  // double, so the loop ends with a match.
  for (; prec <= 17; ++prec) {
    std::snprintf(buf, sizeof buf, "%.*e", prec - 1, v);
    if (std::strtod(buf, nullptr) == v) break;
  }
  // buf: [-]d.ddde[+-]xx
  QString s = QString::fromLatin1(buf);
  const bool neg = s.startsWith(QLatin1Char('-'));
  if (neg) s.remove(0, 1);
  const int e = s.indexOf(QLatin1Char('e'));
  const int exp = s.mid(e + 1).toInt();
  QString mant = s.left(e);
  mant.remove(QLatin1Char('.'));
  // value = 0.mant * 10^(exp+1)
  const int pointPos = exp + 1;
  QString out;
  // Places the point by pointPos. For 0.00125 the digits are 125 and pointPos is -2, giving "0." +
  // "00" + "125"; for 1250 it is 4, so one zero is appended; for 12.5 it is 2, which splits the
  // digits.
  if (pointPos <= 0) {
    out = QStringLiteral("0.") + QString(-pointPos, QLatin1Char('0')) + mant;
  } else if (pointPos >= mant.size()) {
    out = mant + QString(pointPos - mant.size(), QLatin1Char('0'));
  } else {
    out = mant.left(pointPos) + QLatin1Char('.') + mant.mid(pointPos);
  }
  if (out.contains(QLatin1Char('.'))) {
    while (out.endsWith(QLatin1Char('0'))) out.chop(1);
    if (out.endsWith(QLatin1Char('.'))) out.chop(1);
  }
  return neg ? QLatin1Char('-') + out : out;
}

// Rounds to 15 significant digits to remove binary noise: 0.1 + 0.2, stored as
// 0.30000000000000004, comes back as 0.3.
double cleanDecimal(double v) {
  if (v == 0 || std::isnan(v) || std::isinf(v)) return v;
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.15g", v);
  return std::strtod(buf, nullptr);
}

// Counts the bytes the text would take in UTF-8 without encoding it, so nothing is allocated.
qsizetype utf8Size(QStringView text) {
  qsizetype n = 0;
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    // A surrogate pair is 4 bytes: 2 for each half.
    n += u < 0x80 ? 1 : u < 0x800 ? 2 : c.isSurrogate() ? 2 : 3;
  }
  return n;
}

bool exceedsTextLimit(QStringView text) {
  // Each UTF-16 unit takes between one and three UTF-8 bytes, so very long and short texts are
  // decided by length alone and only those in between are counted.
  if (text.size() > kMaxTextBytes) return true;
  if (text.size() <= kMaxTextBytes / 3) return false;
  return utf8Size(text) > kMaxTextBytes;
}

}  // namespace ora
