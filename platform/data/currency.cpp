/*
 * Does money arithmetic on a 64-bit count of ten-thousandths. Sums and whole multiples are
 * computed in 128 bits and narrowed by checked; the other operations go through ora::Exact and
 * come back through fromExact, which cuts to the wanted places and tests the range. guarded wraps
 * that exact work so that callers see the engine's errors as DataError.
 */
#include "platform/data/currency.h"

#include "platform/data/dataerror.h"
#include "platform/engine/oraerror.h"
#include "platform/printing/displayformat.h"

#include <cmath>
#include <limits>
#include <string>

namespace zorda::data {

namespace {

using i128 = __int128;

[[noreturn]] void overflow() { throw DataError(QStringLiteral("Valor monetário fora da faixa permitida")); }

// Two 64-bit operands cannot overflow the 128-bit sum, difference or product, so the range test
// sees the true result. For example, fromInteger(922337203685478) reaches 9223372036854780000,
// just past the 64-bit limit, and raises the error.
qint64 checked(i128 v) {
  if (v > std::numeric_limits<qint64>::max() || v < std::numeric_limits<qint64>::min()) overflow();
  return static_cast<qint64>(v);
}

void checkPlaces(int places) {
  if (places < 0 || places > Currency::kPlaces)
    throw DataError(QStringLiteral("Casas decimais inválidas: %1").arg(places));
}

// The engine's exact arithmetic under this layer's errors.
template <class F>
Currency guarded(F&& f) {
  // Only the engine's errors are translated; a DataError raised inside f, such as the one from
  // overflow, passes through unchanged.
  try {
    return f();
  } catch (const ora::OraError& e) {
    if (e.code() == ora::err::DivisorIsZero) throw DataError(QStringLiteral("Divisão por zero"));
    if (e.code() == ora::err::NumericOverflow) overflow();
    throw DataError(e.message());
  }
}

}  // namespace

Currency Currency::fromInteger(qint64 whole) { return Currency(checked(i128(whole) * kScale)); }

Currency Currency::fromExact(const ora::Exact& value, Rounding rounding, int places) {
  checkPlaces(places);
  // Rounding comes first, then the result is restated in ten-thousandths: 1.23456 truncated to 2
  // places is 1.23, stored as 12300. An empty result means the count does not fit in 64 bits.
  const auto units = value.rounded(places, rounding).unitsAt(kPlaces);
  if (!units) overflow();
  return Currency(*units);
}

Currency Currency::fromNumber(double value, Rounding rounding, int places) {
  checkPlaces(places);
  // NaN and infinity have no decimal to read, so they are refused before the conversion.
  if (std::isnan(value) || std::isinf(value)) overflow();
  return guarded([&] { return fromExact(ora::Exact::fromNumber(value), rounding, places); });
}

Currency Currency::fromComputed(double value, Rounding rounding, int places) {
  checkPlaces(places);
  if (std::isnan(value) || std::isinf(value)) overflow();
  return guarded([&] { return fromExact(ora::Exact::fromComputed(value), rounding, places); });
}

// Rewrites the text as a plain decimal with '.', then reads it exactly. With ',' and '.' as
// separators, "1.234,56" becomes "1234.56" and is stored as 12345600.
std::optional<Currency> Currency::parse(QStringView text, QChar decimalSep, QChar thousandSep, Rounding rounding) {
  const QStringView t = text.trimmed();
  if (t.isEmpty()) return std::nullopt;
  qsizetype i = 0;
  QString plain;
  plain.reserve(t.size());
  if (t[0] == QLatin1Char('-') || t[0] == QLatin1Char('+')) {
    plain.append(t[0]);
    ++i;
  }
  bool point = false, digits = false, wholeDigits = false;
  for (; i < t.size(); ++i) {
    const QChar c = t[i];
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
      plain.append(c);
      digits = true;
      wholeDigits = wholeDigits || !point;
    } else if (c == decimalSep && !point) {
      point = true;
      // A second decimal separator fails this branch's test and ends in the refusal below.
      plain.append(QLatin1Char('.'));
    } else if (!thousandSep.isNull() && c == thousandSep && !point && wholeDigits) {
      continue;
    } else {
      return std::nullopt;
    }
  }
  // A lone sign or separator gets this far without a digit and is no number.
  if (!digits) return std::nullopt;
  return guarded([&] { return fromExact(*ora::Exact::parse(plain), rounding, kPlaces); });
}

Currency Currency::fromVariant(const QVariant& v, Rounding rounding, QChar decimalSep) {
  if (!v.isValid() || v.isNull()) return Currency();
  switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: return fromNumber(v.toDouble(), rounding);
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::UShort:
    case QMetaType::UInt: return fromInteger(v.toLongLong());
    case QMetaType::Bool: return fromInteger(v.toBool() ? 1 : 0);
    case QMetaType::QString: {
      const QString s = v.toString();
      // No thousand separator is given, so grouped text is not accepted. With ',' as separator,
      // "1.234" fails this first reading and is then read with '.' as 1.234, not as 1234. An empty
      // text fails both readings and raises the error.
      if (auto c = parse(s, decimalSep, QChar(), rounding)) return *c;
      if (decimalSep != QLatin1Char('.'))
        if (auto c = parse(s, QLatin1Char('.'), QChar(), rounding)) return *c;
      throw DataError(QStringLiteral("'%1' não é um valor válido").arg(s));
    }
    default: break;
  }
  throw DataError(QStringLiteral("Valor de tipo %1 não é um número").arg(QString::fromLatin1(v.typeName())));
}

double Currency::toDouble() const { return exact().toDouble(); }

QString Currency::toString() const { return exact().toString(); }

QString Currency::format(const QString& mask, QChar decimalSep, QChar thousandSep) const {
  // The mask is applied to the scaled integer, so no double enters the formatting.
  return zorda::printing::formatScaled(v_, kPlaces, mask, decimalSep, thousandSep);
}

QString formatDecimal(const ora::Exact& value, const QString& mask, QChar decimalSep, QChar thousandSep) {
  if (const std::optional<qint64> unidades = value.unitsAt(value.scale()))
    return zorda::printing::formatScaled(*unidades, value.scale(), mask, decimalSep, thousandSep);
  // More digits than 64 bits hold: cut to seven places (masks show at most four) and an eighth digit 1
  // for what was cut, so that a remainder past a half is never read as a half nor the other way.
  const ora::Exact cortado = value.rounded(7, ora::Rounding::Truncate);
  if (std::optional<qint64> unidades = cortado.unitsAt(8)) {
    // The cut value has seven places, so its count at eight ends in 0 and this step sets the last
    // digit to 1, away from zero. A value of 1.23499999 followed by more digits becomes 1.23499991
    // and still shows as 1,23 under ",0.00"; rounding it to eight places could have made it 1.235.
    if (cortado != value)
      *unidades += value.isNegative() ? -1 : 1;
    return zorda::printing::formatScaled(*unidades, 8, mask, decimalSep, thousandSep);
  }
  // Reached when even eight places do not fit in 64 bits, from about 92 billion up. The value is
  // rounded to four places first, and one beyond the Currency range raises the error.
  return Currency::fromExact(value, Currency::Rounding::HalfUp).format(mask, decimalSep, thousandSep);
}

Currency Currency::rounded(int places, Rounding rounding) const { return fromExact(exact(), rounding, places); }

// Widened before negating, since the lowest 64-bit value has no positive counterpart and must
// reach the range test.
Currency Currency::operator-() const { return Currency(checked(-i128(v_))); }
Currency Currency::operator+(Currency o) const { return Currency(checked(i128(v_) + o.v_)); }
Currency Currency::operator-(Currency o) const { return Currency(checked(i128(v_) - o.v_)); }
Currency Currency::operator*(qint64 n) const { return Currency(checked(i128(v_) * n)); }

Currency Currency::product(std::initializer_list<Currency> factors, Rounding rounding, int places, qint64 divisor) {
  checkPlaces(places);
  if (divisor == 0) throw DataError(QStringLiteral("Divisão por zero"));
  return guarded([&] {
    // Starting from 1 leaves the product unchanged, and the factors stay exact until the division:
    // 2.3333 × 3 × 10 with divisor 100 is 0.69999, which gives 0.70 at two places with ties to
    // even.
    ora::Exact acc = ora::Exact::fromInteger(1);
    for (Currency f : factors) acc *= f.exact();
    return fromExact(acc.dividedBy(ora::Exact::fromInteger(divisor), places, rounding), rounding, places);
  });
}

Currency Currency::mulDiv(Currency a, Currency b, Currency c, Rounding rounding, int places) {
  checkPlaces(places);
  // Multiplying before dividing keeps the share exact: 10 × 1 / 3 gives 3.3333, whereas 1 / 3 cut
  // first to 0.3333 would give 3.3330. A zero c becomes the DataError through guarded.
  return guarded([&] { return fromExact((a.exact() * b.exact()).dividedBy(c.exact(), places, rounding), rounding, places); });
}

Currency Currency::multipliedBy(Currency o, Rounding rounding, int places) const {
  checkPlaces(places);
  return guarded([&] { return fromExact(exact() * o.exact(), rounding, places); });
}

Currency Currency::dividedBy(Currency o, Rounding rounding, int places) const {
  checkPlaces(places);
  return guarded([&] { return fromExact(exact().dividedBy(o.exact(), places, rounding), rounding, places); });
}

Currency Currency::dividedBy(qint64 n, Rounding rounding, int places) const {
  checkPlaces(places);
  return guarded([&] { return fromExact(exact().dividedBy(ora::Exact::fromInteger(n), places, rounding), rounding, places); });
}

Currency Currency::difference(double a, double b, Rounding rounding, int places) {
  checkPlaces(places);
  if (std::isnan(a) || std::isinf(a) || std::isnan(b) || std::isinf(b)) overflow();
  // Subtracts before cutting: 1.00006 − 1.00004 is 0.00002 and gives 0 at four places, while
  // rounding each side first would give 0.0001.
  return guarded([&] { return fromExact(ora::Exact::fromNumber(a) - ora::Exact::fromNumber(b), rounding, places); });
}

Currency centavosTruncar(double valor) {
  if (std::isnan(valor) || std::isinf(valor)) overflow();
  return guarded([&] {
    const ora::Exact n = ora::Exact::fromNumber(valor);
    const ora::Exact inteiro = n.truncated(0);
    // f × 100 + 0.0001, its whole part t and the first digit d of what is left.
    const ora::Exact y = (n - inteiro) * ora::Exact::fromInteger(100) + ora::Exact::fromUnits(1, 4);
    const ora::Exact t = y.truncated(0);
    const qint64 d = ((y - t) * ora::Exact::fromInteger(10)).wholePart();
    const ora::Exact centavo = ora::Exact::fromUnits(1, 2);
    // t is whole, so t / 100 fits in two places and the truncation drops nothing.
    ora::Exact r = inteiro + t.dividedBy(ora::Exact::fromInteger(100), 2, Currency::Rounding::Truncate);
    if (d >= 5) r += centavo;
    return Currency::fromExact(r, Currency::Rounding::Truncate);
  });
}

}  // namespace zorda::data
