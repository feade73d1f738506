#pragma once
// Values and static types of the embedded Oracle-compatible engine.
//
// Storage conventions inside SQLite (every stage relies on them):
//   NUMBER            INTEGER or REAL (integers stay integers)
//   VARCHAR2/CHAR/CLOB TEXT, never '' (the empty string is NULL)
//   DATE              TEXT 'YYYY-MM-DD HH:MM:SS'
//   TIMESTAMP         TEXT 'YYYY-MM-DD HH:MM:SS.ffffff'
//   BLOB/RAW          BLOB
// Because a DATE is stored as text, only the static type of an expression tells a date from a
// text; the translator carries those types and emits the right conversions.

#include "platform/engine/zorda_engine_export.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QtGlobal>

namespace ora {

enum class OraKind : quint8 {
  Unknown,   // no static type (a bind in a neutral position, NULL literal)
  Number,
  Varchar2,
  Char,
  Date,
  Timestamp,
  Clob,
  Blob,
  Raw,
  Rowid,
  Boolean,   // PL/SQL only
};

// Static Oracle type of a column or expression, as a result set reports it.
struct ZORDA_ENGINE_EXPORT OraType {
  OraKind kind = OraKind::Unknown;
  int length = 0;      // characters for VARCHAR2/CHAR/RAW, 0 when not known
  int precision = 0;   // NUMBER precision, 0 = not specified (plain NUMBER)
  int scale = 0;       // NUMBER scale, meaningful when hasScale
  bool hasScale = false;
  bool nullable = true;
  // Base table column when the item is a plain column reference (also through views).
  QString schema;
  QString table;
  QString column;

  static OraType number(int precision = 0, int scale = 0, bool hasScale = false);
  static OraType varchar2(int length);
  static OraType charType(int length);
  static OraType date();
  static OraType timestamp();
  static OraType clob();
  static OraType blob();
  static OraType unknown();

  bool isText() const { return kind == OraKind::Varchar2 || kind == OraKind::Char || kind == OraKind::Clob; }
  bool isDateLike() const { return kind == OraKind::Date || kind == OraKind::Timestamp; }
  // "VARCHAR2(40)", "NUMBER(15,2)", "DATE" — for catalog views and messages.
  QString toString() const;
};

struct ZORDA_ENGINE_EXPORT ColumnInfo {
  QString name;  // as Oracle reports it: unquoted aliases upper-cased
  OraType type;
};

// A DATE/TIMESTAMP value: microseconds since 1970-01-01 00:00:00, naive (no time zone).
using DateTimeUs = qint64;

ZORDA_ENGINE_EXPORT DateTimeUs makeDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                        int microsecond = 0);
ZORDA_ENGINE_EXPORT void splitDateTime(DateTimeUs v, int& year, int& month, int& day, int& hour, int& minute, int& second,
                   int& microsecond);
// 'YYYY-MM-DD HH:MM:SS' (withFraction: '.ffffff' appended).
ZORDA_ENGINE_EXPORT QString isoText(DateTimeUs v, bool withFraction = false);
// The same into a buffer, without the terminating zero; returns the length.
ZORDA_ENGINE_EXPORT int isoChars(DateTimeUs v, bool withFraction, char (&out)[40]);
// Accepts exactly the storage forms above ('YYYY-MM-DD HH:MM:SS' with optional fraction, or 'YYYY-MM-DD').
ZORDA_ENGINE_EXPORT bool parseIsoText(QStringView text, DateTimeUs& out);
// The same over the bytes SQLite returns (the storage forms are plain ASCII).
ZORDA_ENGINE_EXPORT bool parseIsoText(QLatin1String text, DateTimeUs& out);
ZORDA_ENGINE_EXPORT DateTimeUs fromQDateTime(const QDateTime& dt);
ZORDA_ENGINE_EXPORT QDateTime toQDateTime(DateTimeUs v);

// Length limits of values. A text in SQL, and a PL/SQL VARCHAR2, holds at most kMaxTextBytes bytes of
// UTF-8: Oracle's extended VARCHAR2 size, for literals (ORA-01704), for what functions and || build
// (ORA-01489) and for PL/SQL variables (ORA-06502). A CLOB or BLOB holds at most kMaxLobBytes, which is
// also SQLite's length limit (SQLITE_LIMIT_LENGTH) on every connection the engine opens: no value, bind
// or row beyond it is ever built or stored (ORA-22925).
constexpr qsizetype kMaxTextBytes = 32767;
constexpr qsizetype kMaxLobBytes = qsizetype(64) * 1024 * 1024;

// Bytes of a text in UTF-8, without converting it.
ZORDA_ENGINE_EXPORT qsizetype utf8Size(QStringView text);
// True when the text is longer than kMaxTextBytes in UTF-8 (cheap for short texts).
ZORDA_ENGINE_EXPORT bool exceedsTextLimit(QStringView text);

class ZORDA_ENGINE_EXPORT Value {
 public:
  enum class Type : quint8 { Null, Integer, Real, Text, Date, Blob };

  Value() = default;
  static Value null() { return Value(); }
  static Value integer(qint64 v);
  static Value real(double v);
  // The empty text is NULL, as in Oracle.
  static Value text(const QString& v);
  static Value text(QString&& v);
  static Value date(DateTimeUs v);
  static Value blob(const QByteArray& v);
  // From a QVariant of the data access layer (QString, int, double, QDateTime, QDate, QByteArray, null).
  static Value fromVariant(const QVariant& v);

  Type type() const { return type_; }
  bool isNull() const { return type_ == Type::Null; }
  bool isNumber() const { return type_ == Type::Integer || type_ == Type::Real; }

  qint64 asInteger() const;      // numbers truncated; other types: 0
  double asDouble() const;       // numbers; other types: 0
  const QString& asText() const; // Text only; other types: empty
  DateTimeUs asDate() const;     // Date only
  const QByteArray& asBlob() const;

  // Plain rendering for diagnostics and the CSV of zsql (numbers with '.', shortest form, no exponent;
  // dates 'dd/mm/yyyy hh24:mi:ss'). Not an Oracle conversion: those live in functions.h.
  QString debugText() const;
  QVariant toVariant() const;

  bool operator==(const Value& o) const;

 private:
  Type type_ = Type::Null;
  qint64 i_ = 0;  // Integer, Date
  double d_ = 0;  // Real
  QString s_;     // Text
  QByteArray b_;  // Blob
};

// Shortest decimal text of a double that reads back to the same double ("0.1", "1.005", "3.5"),
// never with an exponent. Integral values print without a point.
ZORDA_ENGINE_EXPORT QString shortestDecimal(double v);

// Rounds a result computed in double (POWER, SQRT, LN, beyond NUMBER's 38 whole digits) to 15
// significant digits, dropping the operation's binary noise; exact decimal arithmetic never comes here.
ZORDA_ENGINE_EXPORT double cleanDecimal(double v);

}  // namespace ora
