#pragma once
// An exact decimal for money and fixed-decimal quantities: a 128-bit whole number of units of
// 10^-scale (0 ≤ scale ≤ kMaxScale), 38 digits as a NUMBER holds. Sums, differences and products are
// exact; a quotient or a cut to fewer places follows the rule named: toward zero as TRUNC, half away
// from zero as ROUND on a NUMBER, or half to even. A NUMBER comes in as the decimal it was stored from
// (the shortest text that reads back as its double, never by scaling the double) and goes out as the
// same NUMBER. The stored packages' stand-ins compute with it; the data access layer's Currency is
// built on it.
//
// A result of more than 38 digits keeps its 38 leading ones, half away from zero at the last, as a
// NUMBER does; a whole part beyond 38 digits raises ORA-01426, a division by zero ORA-01476, a text
// that is not a number ORA-01722.

#include "platform/engine/value.h"
#include "platform/engine/zorda_engine_export.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <compare>
#include <optional>

namespace ora {

enum class Rounding : quint8 { Truncate, HalfUp, HalfEven };

class ZORDA_ENGINE_EXPORT Exact {
 public:
  static constexpr int kMaxScale = 38;

  constexpr Exact() = default;
  static Exact fromInteger(qint64 whole);
  // units × 10^-scale.
  static Exact fromUnits(__int128 units, int scale);
  // The decimal the NUMBER holds (its shortest round-trip text); NaN and infinities raise ORA-01426.
  static Exact fromNumber(double value);
  // The result of arithmetic done in double (a product, a quotient, a sum read back): its decimal at
  // 15 significant digits, which drops the binary noise of the operation as NUMBER arithmetic does.
  static Exact fromComputed(double value);
  // A number value as its decimal; NULL gives 0. A text is read as a number ("." as the point).
  static Exact fromValue(const Value& v);
  // "[-+]digits[.digits][E[-+]digits]", blanks around allowed; nullopt when malformed or empty.
  static std::optional<Exact> parse(QStringView text);

  // An INTEGER when whole and within 64 bits, else the NUMBER nearest to the decimal.
  Value toValue() const;
  double toDouble() const;
  // "-1234.5", "0.57", "10": plain, '.' as the point, no trailing zeros.
  QString toString() const;

  // Cut to `places` (may be negative: tens, hundreds) by the rule; fewer places than held stay as they are.
  Exact rounded(int places, Rounding rounding) const;
  Exact truncated(int places) const { return rounded(places, Rounding::Truncate); }
  // ROUND(x, places) and TRUNC(x, places) of a NUMBER.
  Exact round(int places) const { return rounded(places, Rounding::HalfUp); }
  Exact trunc(int places) const { return rounded(places, Rounding::Truncate); }
  // The quotient cut once, from its exact value, to `places`.
  Exact dividedBy(const Exact& divisor, int places, Rounding rounding) const;

  // The value in whole units of 10^-places, when it has no more places and fits in 64 bits.
  std::optional<qint64> unitsAt(int places) const;
  // The whole part, toward zero (ORA-01426 beyond 64 bits).
  qint64 wholePart() const;

  bool isZero() const { return units_ == 0; }
  bool isNegative() const { return units_ < 0; }
  int scale() const { return scale_; }
  __int128 units() const { return units_; }

  Exact operator-() const;
  Exact operator+(const Exact& o) const;
  Exact operator-(const Exact& o) const;
  Exact operator*(const Exact& o) const;
  Exact& operator+=(const Exact& o) { return *this = *this + o; }
  Exact& operator-=(const Exact& o) { return *this = *this - o; }
  Exact& operator*=(const Exact& o) { return *this = *this * o; }

  // By value: 1.50 equals 1.5.
  bool operator==(const Exact& o) const;
  std::strong_ordering operator<=>(const Exact& o) const;

 private:
  constexpr Exact(__int128 units, int scale) : units_(units), scale_(scale) {}
  __int128 units_ = 0;
  int scale_ = 0;
};

}  // namespace ora
