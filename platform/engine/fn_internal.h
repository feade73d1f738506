#pragma once
// Internals of the function library shared by its units (fn_*.cpp, functions.cpp). Not for other stages.

#include "platform/engine/exact.h"
#include "platform/engine/nls.h"
#include "platform/engine/oraerror.h"
#include "platform/engine/value.h"

#include <QString>
#include <string>
#include <string_view>

namespace ora::fn {

// A text cut to kMaxTextBytes of UTF-8 (LPAD and RPAD stop there, as Oracle's do), never inside a character.
QString truncateToTextLimit(const QString& s, qsizetype maxBytes = kMaxTextBytes);
// ORA-01489 past kMaxTextBytes, ORA-22925 past kMaxLobBytes.
[[noreturn]] void textTooLong(qsizetype limit);

// An exact decimal: value = (negative ? -1 : 1) * digits * 10^exponent. digits holds no leading zeros;
// an empty digits string is zero. Numbers are taken at their shortest decimal form, the form Oracle
// would hold for the same literal, so rounding works on 1.005 and not on 1.00499999999999989...
struct Decimal {
  bool negative = false;
  std::string digits;
  int exponent = 0;

  static Decimal fromInteger(qint64 v);
  static Decimal fromDouble(double v);  // shortest round-trip digits; inf/nan give zero
  static Decimal fromValue(const Value& v);  // numbers only
  // "[-+]digits[.digits][E[-+]digits]" with '.' as the decimal point; false when malformed.
  static bool parse(std::string_view text, Decimal& out);

  bool isZero() const { return digits.empty(); }
  void normalize();           // strips leading and trailing zeros
  void roundTo(int places);   // half away from zero at 10^-places (places may be negative)
  void truncTo(int places);
  // Digits before the decimal point (0 when |x| < 1).
  int integerDigits() const { return digits.empty() ? 0 : static_cast<int>(digits.size()) + exponent; }
  // INTEGER when integral and within 64 bits, else the nearest double.
  Value toValue() const;
  double toDouble() const;
  // Plain text without exponent: "-0.5", "12", "1.25" (decimal point '.').
  std::string toPlain() const;
};

// Number arithmetic with Oracle's results (exact where the operands' decimal forms allow).
Value add(const Value& a, const Value& b);
Value sub(const Value& a, const Value& b);
Value mul(const Value& a, const Value& b);
Value div(const Value& a, const Value& b);  // ORA-01476 on zero divisor
Value neg(const Value& a);
Value roundNumber(const Value& n, int places);
Value truncNumber(const Value& n, int places);
Value modNumber(const Value& a, const Value& b);
// Exact scaled form (mantissa * 10^-scale, scale >= 0) of a number when it fits in 128 bits.
bool toScaled(const Value& v, __int128& mantissa, int& scale);
// The number nearest to mantissa * 10^-scale: an INTEGER when whole within 64 bits, else the double
// nearest to the decimal (whose shortest text is the decimal itself whenever a double holds it).
Value scaledToValue(__int128 mantissa, int scale);
// A double whose shortest digits have at most 15 significant digits and at most 9 decimals, as
// mantissa * 10^-scale without going through text; false for anything else.
bool fewDecimals(double d, qint64& mantissa, int& scale);

// NUMBER arithmetic on the 38-digit decimal, which the operators of one expression hand each other so
// that ROUND(a * b, 2), SUM(a * b) and a * b - c see the exact value and not its double.
// The decimal of a number (its shortest text for a double); false when 38 digits do not hold it.
bool exactOf(const Value& v, Exact& out);
// a op b for op in + - * /: sums, differences and products exact, cut to 38 digits as a NUMBER is;
// a quotient at 38 significant digits, half away from zero. ORA-01476 on a zero divisor; false when
// the result leaves what Exact holds (the caller carries on in double).
bool exactOperate(char op, const Exact& a, const Exact& b, Exact& out);
// A double that no decimal of 15 significant digits or fewer reads back as: what a quotient kept in a
// column, a variable or a bind between statements (1/24 stored) leaves, as a product of cents and a
// rate kept whole does.
bool binaryTrace(const Value& v);
// r = a op b with an operand that is such a double: its decimal of 15 significant digits when r lies
// within the operand's binary error of it (the stored hour times 24 is 1 again), else r itself.
Exact withoutTrace(char op, const Exact& a, const Exact& b, const Exact& r);
// The decimal form of an exact value, for the masks and texts of TO_CHAR.
Decimal decimalOf(const Exact& e);
// TO_CHAR of a decimal: without a mask, Oracle's text of the number; with one, by the mask.
QString decimalToText(const Decimal& d, const Nls& nls);
QString decimalToChar(const Decimal& d, const QString& mask, const Nls& nls);
// A Real that holds an integral value within 64 bits becomes an Integer.
Value normalizeNumber(const Value& v);

// NLS parameters given as a function's last argument ("NLS_NUMERIC_CHARACTERS=',.'",
// "NLS_DATE_LANGUAGE=PORTUGUESE", "NLS_CURRENCY='R$'"), applied on top of the session's.
// ORA-12702 when malformed.
Nls applyNlsParameters(const Nls& base, const QString& params);

// Implicit conversion of text to a number under NLS (blanks trimmed, ORA-01722).
Value implicitNumber(const QString& text, const Nls& nls);

// Date helpers.
bool isPortuguese(const Nls& nls);
DateTimeUs truncDate(DateTimeUs d, const QString& fmt);   // ORA-01821 on an unknown format
DateTimeUs roundDate(DateTimeUs d, const QString& fmt);
DateTimeUs addMonths(DateTimeUs d, qint64 months);
DateTimeUs lastDay(DateTimeUs d);
Value monthsBetween(DateTimeUs a, DateTimeUs b);
DateTimeUs nextDay(DateTimeUs d, const QString& dayName, const Nls& nls);  // ORA-01846
int daysInMonth(int year, int month);
// Storage text of a DATE (seconds) or TIMESTAMP (microseconds).
QString dateStorageText(DateTimeUs d, bool timestamp);
// TO_DATE with an explicit "now" for the default year and month.
DateTimeUs textToDateAt(const QString& text, const QString& mask, const Nls& nls, DateTimeUs now,
                        bool timestamp = false);
DateTimeUs wallClockNow();

// Text helpers (character based).
QString substr(const QString& s, qint64 start, bool hasLength, qint64 length);
qint64 instr(const QString& s, const QString& sub, qint64 start, qint64 occurrence);  // ORA-01428
QString pad(const QString& s, qint64 n, const QString& padText, bool left);
QString trimSet(const QString& s, const QString& set, bool leading, bool trailing);
QString upper(const QString& s);
QString lower(const QString& s);
QString initcap(const QString& s);
QString replaceText(const QString& s, const QString& from, const QString& to);
QString translateText(const QString& s, const QString& from, const QString& to);
QString chr(qint64 n);
// Oracle LIKE on text; escape is null when there is no ESCAPE clause. ORA-01424/ORA-01425.
bool like(const QString& value, const QString& pattern, const QChar* escape);

}  // namespace ora::fn
