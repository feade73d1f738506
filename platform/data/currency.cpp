#include "platform/data/currency.h"

#include "platform/data/dataerror.h"
#include "platform/printing/displayformat.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace zorda::data {

namespace {

using i128 = __int128;

constexpr qint64 kPow10[] = {1, 10, 100, 1000, 10000};

[[noreturn]] void overflow() { throw DataError(QStringLiteral("Valor monetário fora da faixa permitida")); }

qint64 checked(i128 v) {
  if (v > std::numeric_limits<qint64>::max() || v < std::numeric_limits<qint64>::min()) overflow();
  return static_cast<qint64>(v);
}

// q = n / d cut by the rule, the sign taken from both (d != 0).
i128 divideRounded(i128 n, i128 d, Currency::Rounding r) {
  const bool negative = (n < 0) != (d < 0);
  if (n < 0) n = -n;
  if (d < 0) d = -d;
  i128 q = n / d;
  const i128 rem = n % d;
  if (r != Currency::Rounding::Truncate && rem != 0) {
    const i128 twice = rem * 2;
    if (twice > d || (twice == d && (r == Currency::Rounding::HalfUp || (q & 1) != 0))) ++q;
  }
  return negative ? -q : q;
}

// A decimal given as its whole digits and its fraction digits, in ten-thousandths cut to `places`.
qint64 scaleDigits(bool negative, std::string_view whole, std::string_view fraction, int places,
                   Currency::Rounding r) {
  i128 kept = 0;
  for (char c : whole) {
    kept = kept * 10 + (c - '0');
    if (kept > i128(std::numeric_limits<qint64>::max())) overflow();
  }
  for (int i = 0; i < places; ++i) kept = kept * 10 + (i < int(fraction.size()) ? fraction[i] - '0' : 0);
  if (int(fraction.size()) > places && r != Currency::Rounding::Truncate) {
    const int first = fraction[places] - '0';
    bool rest = false;
    for (size_t i = places + 1; i < fraction.size(); ++i) rest = rest || fraction[i] != '0';
    if (first > 5 || (first == 5 && (rest || r == Currency::Rounding::HalfUp || (kept & 1) != 0))) ++kept;
  }
  kept *= kPow10[Currency::kPlaces - places];
  return checked(negative ? -kept : kept);
}

void checkPlaces(int places) {
  if (places < 0 || places > Currency::kPlaces)
    throw DataError(QStringLiteral("Casas decimais inválidas: %1").arg(places));
}

}  // namespace

Currency Currency::fromInteger(qint64 whole) { return Currency(checked(i128(whole) * kScale)); }

Currency Currency::fromNumber(double value, Rounding rounding, int places) {
  checkPlaces(places);
  if (std::isnan(value) || std::isinf(value)) overflow();
  // Below half a ten-thousandth every rule gives zero; this also keeps the fixed text short.
  if (std::fabs(value) < 1e-5) return Currency();
  if (std::fabs(value) >= 1e15) overflow();
  char buf[48];
  // The shortest text that reads back as the double: the decimal the NUMBER was stored from.
  const auto end = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed).ptr;
  const std::string_view text(buf, size_t(end - buf));
  const size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  return Currency(scaleDigits(value < 0, whole, fraction, places, rounding));
}

Currency Currency::fromComputed(double value, Rounding rounding, int places) {
  checkPlaces(places);
  if (std::isnan(value) || std::isinf(value)) overflow();
  if (std::fabs(value) < 1e-5) return Currency();
  if (std::fabs(value) >= 1e15) overflow();
  char buf[48];
  // "d.dddddddddddddde±XX": 15 significant digits.
  const auto end = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14).ptr;
  const std::string_view text(buf, size_t(end - buf));
  const size_t e = text.find('e');
  std::string digits;
  for (size_t i = 0; i < e; ++i)
    if (text[i] != '.') digits.push_back(text[i]);
  int exponent = 0;
  std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
  // The point goes after exponent + 1 digits.
  const int wholeCount = exponent + 1;
  std::string whole, fraction;
  if (wholeCount <= 0) {
    fraction.assign(size_t(-wholeCount), '0');
    fraction += digits;
  } else if (wholeCount >= int(digits.size())) {
    whole = digits + std::string(size_t(wholeCount) - digits.size(), '0');
  } else {
    whole = digits.substr(0, size_t(wholeCount));
    fraction = digits.substr(size_t(wholeCount));
  }
  return Currency(scaleDigits(value < 0, whole, fraction, places, rounding));
}

std::optional<Currency> Currency::parse(QStringView text, QChar decimalSep, QChar thousandSep, Rounding rounding) {
  const QStringView t = text.trimmed();
  if (t.isEmpty()) return std::nullopt;
  qsizetype i = 0;
  bool negative = false;
  if (t[0] == QLatin1Char('-') || t[0] == QLatin1Char('+')) {
    negative = t[0] == QLatin1Char('-');
    ++i;
  }
  std::string whole, fraction;
  bool point = false;
  for (; i < t.size(); ++i) {
    const QChar c = t[i];
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
      (point ? fraction : whole).push_back(char(c.unicode()));
    } else if (c == decimalSep && !point) {
      point = true;
    } else if (!thousandSep.isNull() && c == thousandSep && !point && !whole.empty()) {
      continue;
    } else {
      return std::nullopt;
    }
  }
  if (whole.empty() && fraction.empty()) return std::nullopt;
  return Currency(scaleDigits(negative, whole, fraction, kPlaces, rounding));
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
      if (auto c = parse(s, decimalSep, QChar(), rounding)) return *c;
      if (decimalSep != QLatin1Char('.'))
        if (auto c = parse(s, QLatin1Char('.'), QChar(), rounding)) return *c;
      throw DataError(QStringLiteral("'%1' não é um valor válido").arg(s));
    }
    default: break;
  }
  throw DataError(QStringLiteral("Valor de tipo %1 não é um número").arg(QString::fromLatin1(v.typeName())));
}

double Currency::toDouble() const {
  // |v_| below 2^53 is exact as a double and the division is correctly rounded: the nearest double
  // to the decimal. Above, through the text, which strtod also rounds correctly.
  if (v_ > -(qint64(1) << 53) && v_ < (qint64(1) << 53)) return double(v_) / double(kScale);
  const std::string s = toString().toStdString();
  double d = 0;
  std::from_chars(s.data(), s.data() + s.size(), d);
  return d;
}

QString Currency::toString() const {
  const bool negative = v_ < 0;
  const quint64 m = negative ? 0 - quint64(v_) : quint64(v_);
  QString out = QString::number(m / quint64(kScale));
  quint64 frac = m % quint64(kScale);
  if (frac != 0) {
    QString f = QString::number(frac).rightJustified(kPlaces, QLatin1Char('0'));
    while (f.endsWith(QLatin1Char('0'))) f.chop(1);
    out += QLatin1Char('.') + f;
  }
  if (negative) out.prepend(QLatin1Char('-'));
  return out;
}

QString Currency::format(const QString& mask, QChar decimalSep, QChar thousandSep) const {
  return zorda::printing::formatScaled(v_, kPlaces, mask, decimalSep, thousandSep);
}

Currency Currency::rounded(int places, Rounding rounding) const {
  checkPlaces(places);
  const qint64 step = kPow10[kPlaces - places];
  return Currency(checked(divideRounded(v_, step, rounding) * step));
}

Currency Currency::operator-() const { return Currency(checked(-i128(v_))); }
Currency Currency::operator+(Currency o) const { return Currency(checked(i128(v_) + o.v_)); }
Currency Currency::operator-(Currency o) const { return Currency(checked(i128(v_) - o.v_)); }
Currency Currency::operator*(qint64 n) const { return Currency(checked(i128(v_) * n)); }

Currency Currency::product(std::initializer_list<Currency> factors, Rounding rounding, int places, qint64 divisor) {
  checkPlaces(places);
  if (divisor == 0) throw DataError(QStringLiteral("Divisão por zero"));
  if (factors.size() == 0) return fromInteger(1).dividedBy(divisor, rounding, places);
  i128 acc = 1;
  i128 scale = 1;  // of acc beyond the four places of one value
  bool first = true;
  for (Currency f : factors) {
    if (__builtin_mul_overflow(acc, i128(f.v_), &acc)) overflow();
    if (!first && __builtin_mul_overflow(scale, i128(kScale), &scale)) overflow();
    first = false;
  }
  const qint64 step = kPow10[kPlaces - places];
  i128 denominator = 0;
  if (__builtin_mul_overflow(scale, i128(divisor) * step, &denominator)) overflow();
  return Currency(checked(divideRounded(acc, denominator, rounding) * step));
}

Currency Currency::mulDiv(Currency a, Currency b, Currency c, Rounding rounding, int places) {
  checkPlaces(places);
  if (c.v_ == 0) throw DataError(QStringLiteral("Divisão por zero"));
  const qint64 step = kPow10[kPlaces - places];
  return Currency(checked(divideRounded(i128(a.v_) * b.v_, i128(c.v_) * step, rounding) * step));
}

Currency Currency::multipliedBy(Currency o, Rounding rounding, int places) const {
  checkPlaces(places);
  const qint64 step = kPow10[kPlaces - places];
  return Currency(checked(divideRounded(i128(v_) * o.v_, i128(kScale) * step, rounding) * step));
}

Currency Currency::dividedBy(Currency o, Rounding rounding, int places) const {
  checkPlaces(places);
  if (o.v_ == 0) throw DataError(QStringLiteral("Divisão por zero"));
  const qint64 step = kPow10[kPlaces - places];
  return Currency(checked(divideRounded(i128(v_) * kScale, i128(o.v_) * step, rounding) * step));
}

Currency Currency::dividedBy(qint64 n, Rounding rounding, int places) const {
  checkPlaces(places);
  if (n == 0) throw DataError(QStringLiteral("Divisão por zero"));
  const qint64 step = kPow10[kPlaces - places];
  return Currency(checked(divideRounded(v_, i128(n) * step, rounding) * step));
}

namespace {

// 10^21: the units the whole decimal of a NUMBER is read in.
i128 fineOne() {
  i128 one = 1;
  for (int i = 0; i < 21; ++i) one *= 10;
  return one;
}

// The decimal the NUMBER holds in units of 10^-21; a nonzero digit beyond them only sets the last
// unit (it cannot bring a figure onto a boundary of a cut to four places or fewer).
i128 fineDecimal(double valor) {
  if (std::isnan(valor) || std::isinf(valor) || std::fabs(valor) >= 1e15) overflow();
  constexpr size_t kFine = 21;
  char buf[400];
  const auto end = std::to_chars(buf, buf + sizeof buf, std::fabs(valor), std::chars_format::fixed).ptr;
  const std::string_view text(buf, size_t(end - buf));
  const size_t point = text.find('.');
  i128 n = 0;
  for (char c : text.substr(0, point)) n = n * 10 + (c - '0');
  const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  for (size_t i = 0; i < kFine; ++i) n = n * 10 + (i < fraction.size() ? fraction[i] - '0' : 0);
  for (size_t i = kFine; i < fraction.size(); ++i)
    if (fraction[i] != '0') {
      ++n;
      break;
    }
  return valor < 0 ? -n : n;
}

}  // namespace

Currency Currency::difference(double a, double b, Rounding rounding, int places) {
  checkPlaces(places);
  const i128 step = i128(kPow10[kPlaces - places]);
  return Currency(checked(divideRounded(fineDecimal(a) - fineDecimal(b), fineOne() / kScale * step, rounding) * step));
}

Currency centavosTruncar(double valor) {
  const i128 one = fineOne();
  const i128 n = fineDecimal(valor);
  const i128 inteiro = n / one;
  const i128 f = n - inteiro * one;
  const i128 y = f * 100 + one / 10000;  // f × 100 + 0.0001
  const i128 t = y / one;
  const i128 d = (y - t * one) * 10 / one;
  return Currency::fromScaled(checked(inteiro * Currency::kScale + t * 100 + (d >= 5 ? 100 : 0)));
}

}  // namespace zorda::data
