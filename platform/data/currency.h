#pragma once
// Money and fixed-decimal quantities: a whole number of ten-thousandths in 64 bits, as the original's
// Currency type. Sums and differences are exact; a product or a quotient is rounded back to four
// places by the rule the caller names. Its decimal arithmetic is the engine's exact decimal
// (platform/engine/exact.h), which the stored packages' stand-ins compute with too. Values come in from the decimal a NUMBER holds (the engine
// keeps a NUMBER as the shortest double that reads back as its decimal, so that decimal is read from
// the double's shortest text, never by scaling the double) or from a typed text, and go out as the
// same NUMBER, as text, or formatted by a display mask (",0.00", "#,##0.0000").
//
// A value outside ±922 337 203 685 477,5807 raises a DataError.

#include "platform/data/zorda_data_export.h"
#include "platform/engine/exact.h"

#include <QChar>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <QtGlobal>
#include <compare>
#include <initializer_list>
#include <optional>

namespace zorda::data {

class ZORDA_DATA_EXPORT Currency {
 public:
  static constexpr qint64 kScale = 10000;
  static constexpr int kPlaces = 4;

  // How a value with more places than kept is cut: toward zero, half away from zero, half to even.
  using Rounding = ora::Rounding;

  constexpr Currency() = default;
  static constexpr Currency fromScaled(qint64 tenThousandths) { return Currency(tenThousandths); }
  static Currency fromInteger(qint64 whole);
  // An exact decimal cut once to `places` by the rule.
  static Currency fromExact(const ora::Exact& value, Rounding rounding = Rounding::HalfEven, int places = kPlaces);
  // The decimal the NUMBER holds, cut once to `places` (0 ≤ places ≤ 4) by the rule.
  static Currency fromNumber(double value, Rounding rounding = Rounding::HalfEven, int places = kPlaces);
  // The result of arithmetic done in double (a product of a share by an amount, a sum read back):
  // its decimal taken at 15 significant digits, which drops the binary noise of the operation as
  // the engine's NUMBER arithmetic does, then cut once to `places` by the rule.
  static Currency fromComputed(double value, Rounding rounding, int places = kPlaces);
  // A typed or stored decimal text: optional sign, digits, one decimalSep, more digits; thousandSep,
  // when given, may group the whole part. Nothing else (spaces around are allowed). Empty: nullopt.
  static std::optional<Currency> parse(QStringView text, QChar decimalSep = QLatin1Char('.'),
                                       QChar thousandSep = QChar(), Rounding rounding = Rounding::HalfEven);
  // A field or parameter value: null gives 0, a number its decimal, a text its decimal ('.' or the
  // given separator); anything else raises a DataError.
  static Currency fromVariant(const QVariant& v, Rounding rounding = Rounding::HalfEven,
                              QChar decimalSep = QLatin1Char('.'));

  constexpr qint64 scaled() const { return v_; }
  ora::Exact exact() const { return ora::Exact::fromUnits(v_, kPlaces); }
  // The NUMBER of the engine: the double nearest to the decimal (its shortest text is the decimal).
  double toDouble() const;
  QVariant toVariant() const { return QVariant(toDouble()); }
  // "-1234.5", "0.57", "10": the plain decimal with '.', no grouping, no trailing zeros.
  QString toString() const;
  // Formatted by a display mask of the screens and layouts (half away from zero when the mask shows
  // fewer places), with the Brazilian separators unless told otherwise.
  QString format(const QString& mask, QChar decimalSep = QLatin1Char(','), QChar thousandSep = QLatin1Char('.')) const;

  // To n places (0 ≤ n ≤ 4).
  Currency truncated(int places) const { return rounded(places, Rounding::Truncate); }
  Currency rounded(int places, Rounding rounding) const;
  // Whole part, toward zero.
  qint64 wholePart() const { return v_ / kScale; }

  bool isZero() const { return v_ == 0; }
  bool isNegative() const { return v_ < 0; }

  Currency operator-() const;
  Currency operator+(Currency o) const;
  Currency operator-(Currency o) const;
  Currency& operator+=(Currency o) { return *this = *this + o; }
  Currency& operator-=(Currency o) { return *this = *this - o; }
  // Times a whole number: exact.
  Currency operator*(qint64 n) const;
  // The exact product of the factors divided by `divisor`, cut once to `places`: an item's total of a
  // price, a quantity and a weight, a percentage of it (divisor 100), without an intermediate cut.
  static Currency product(std::initializer_list<Currency> factors, Rounding rounding, int places = kPlaces,
                          qint64 divisor = 1);
  // a × b / c from the exact quotient, cut once to `places`: a share of a value in the proportion of
  // two others. By zero: DataError.
  static Currency mulDiv(Currency a, Currency b, Currency c, Rounding rounding, int places = kPlaces);
  // a − b from the whole decimals the NUMBERs hold (more than four places too), cut once to `places`:
  // the change of a value stored with more places than kept.
  static Currency difference(double a, double b, Rounding rounding, int places = kPlaces);
  // Product and quotient cut once, from their exact value, to `places` (0 ≤ places ≤ 4).
  Currency multipliedBy(Currency o, Rounding rounding = Rounding::HalfEven, int places = kPlaces) const;
  // By zero: DataError.
  Currency dividedBy(Currency o, Rounding rounding = Rounding::HalfEven, int places = kPlaces) const;
  Currency dividedBy(qint64 n, Rounding rounding = Rounding::HalfEven, int places = kPlaces) const;

  friend constexpr bool operator==(Currency a, Currency b) = default;
  friend constexpr auto operator<=>(Currency a, Currency b) = default;

 private:
  constexpr explicit Currency(qint64 v) : v_(v) {}
  qint64 v_ = 0;
};

// Shorthands for what the screens' rules are written in: x truncated to 4 places (T4), x rounded to
// n places with ties to even (R2, R4), each over the decimal the NUMBER holds.
// The cent adjustment of the screens (Truncar): with f the fraction of the value, t the whole part
// of f × 100 + 0.0001 and d the whole part of ten times that figure's fraction, the whole part of
// the value plus t / 100, plus 0.01 when d ≥ 5; computed on the decimal the NUMBER holds.
ZORDA_DATA_EXPORT Currency centavosTruncar(double valor);

// A decimal of any number of places (a rate of six, a quantity product of six) formatted by a display
// mask, the mask's places taken from all its digits at once, halves away from zero: 1.23495 with
// ",0.00" is "1,23", where a first cut to four places would give "1,24".
ZORDA_DATA_EXPORT QString formatDecimal(const ora::Exact& value, const QString& mask, QChar decimalSep = QLatin1Char(','),
                                        QChar thousandSep = QLatin1Char('.'));

inline Currency truncado4(double x) { return Currency::fromNumber(x, Currency::Rounding::Truncate); }
inline Currency arredondadoPar(double x, int places) {
  return Currency::fromNumber(x, Currency::Rounding::HalfEven, places);
}

}  // namespace zorda::data
