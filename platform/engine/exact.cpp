#include "platform/engine/exact.h"

#include "platform/engine/fn_internal.h"
#include "platform/engine/oraerror.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace ora {

namespace {

using i128 = __int128;

[[noreturn]] void overflow() { throw OraError(err::NumericOverflow, QStringLiteral("numeric overflow")); }

// 10^n for 0 ≤ n ≤ 38.
i128 pow10(int n) {
  static const auto table = [] {
    std::array<i128, Exact::kMaxScale + 1> t{};
    t[0] = 1;
    for (int i = 1; i <= Exact::kMaxScale; ++i) t[size_t(i)] = t[size_t(i) - 1] * 10;
    return t;
  }();
  return table[size_t(n)];
}

// Below 10^38 in magnitude: 38 digits.
i128 bounded(i128 v) {
  const i128 limit = pow10(Exact::kMaxScale);
  if (v >= limit || v <= -limit) overflow();
  return v;
}

// v × 10^n, or nothing when that leaves 38 digits.
std::optional<i128> scaledUp(i128 v, int n) {
  if (n > Exact::kMaxScale) return v == 0 ? std::optional<i128>(0) : std::nullopt;
  i128 r = 0;
  if (__builtin_mul_overflow(v, pow10(n), &r)) return std::nullopt;
  const i128 limit = pow10(Exact::kMaxScale);
  if (r >= limit || r <= -limit) return std::nullopt;
  return r;
}

// n / d cut by the rule, the sign taken from both (d != 0, both below 10^38 in magnitude).
i128 divideRounded(i128 n, i128 d, Rounding r) {
  const bool negative = (n < 0) != (d < 0);
  if (n < 0) n = -n;
  if (d < 0) d = -d;
  i128 q = n / d;
  const i128 rem = n % d;
  if (r != Rounding::Truncate && rem != 0) {
    const i128 twice = rem * 2;
    if (twice > d || (twice == d && (r == Rounding::HalfUp || (q & 1) != 0))) ++q;
  }
  return negative ? -q : q;
}

// The pair (units, scale) without trailing zeros of the units.
std::pair<i128, int> normal(i128 units, int scale) {
  if (units == 0) return {0, 0};
  while (scale > 0 && units % 10 == 0) {
    units /= 10;
    --scale;
  }
  return {units, scale};
}

std::string digitsOf(i128 v) {
  if (v == 0) return "0";
  std::string s;
  while (v > 0) {
    s.push_back(char('0' + int(v % 10)));
    v /= 10;
  }
  return std::string(s.rbegin(), s.rend());
}

Exact fromDecimal(const fn::Decimal& d) {
  i128 units = 0;
  for (char c : d.digits) {
    if (__builtin_mul_overflow(units, i128(10), &units)) overflow();
    units += c - '0';
  }
  if (d.negative) units = -units;
  if (d.exponent >= 0) {
    const auto up = scaledUp(units, d.exponent);
    if (!up) overflow();
    return Exact::fromUnits(*up, 0);
  }
  int scale = -d.exponent;
  // Digits beyond the 38th place: half away from zero at it.
  if (scale > Exact::kMaxScale) {
    const int cut = scale - Exact::kMaxScale;
    units = cut > Exact::kMaxScale ? 0 : divideRounded(units, pow10(cut), Rounding::HalfUp);
    scale = Exact::kMaxScale;
  }
  return Exact::fromUnits(units, scale);
}

}  // namespace

Exact Exact::fromInteger(qint64 whole) { return Exact(i128(whole), 0); }

Exact Exact::fromUnits(__int128 units, int scale) {
  if (scale < 0) {
    const auto up = scaledUp(units, -scale);
    if (!up) overflow();
    return Exact(*up, 0);
  }
  if (scale > kMaxScale) {
    units = scale - kMaxScale > kMaxScale ? 0 : divideRounded(units, pow10(scale - kMaxScale), Rounding::HalfUp);
    scale = kMaxScale;
  }
  const auto [u, s] = normal(bounded(units), scale);
  return Exact(u, s);
}

Exact Exact::fromNumber(double value) {
  if (std::isnan(value) || std::isinf(value)) overflow();
  return fromDecimal(fn::Decimal::fromDouble(value));
}

Exact Exact::fromComputed(double value) {
  if (std::isnan(value) || std::isinf(value)) overflow();
  char buf[48];
  // "d.dddddddddddddde±XX": 15 significant digits.
  const auto end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14).ptr;
  fn::Decimal d;
  fn::Decimal::parse(std::string_view(buf, size_t(end - buf)), d);
  return fromDecimal(d);
}

Exact Exact::fromValue(const Value& v) {
  switch (v.type()) {
    case Value::Type::Null: return Exact();
    case Value::Type::Integer: return fromInteger(v.asInteger());
    case Value::Type::Real: return fromNumber(v.asDouble());
    case Value::Type::Text:
      if (auto e = parse(v.asText())) return *e;
      break;
    default: break;
  }
  throw OraError(err::InvalidNumber, QStringLiteral("invalid number"));
}

std::optional<Exact> Exact::parse(QStringView text) {
  const QStringView t = text.trimmed();
  if (t.isEmpty()) return std::nullopt;
  std::string ascii;
  ascii.reserve(size_t(t.size()));
  for (QChar c : t) {
    if (c.unicode() > 127) return std::nullopt;
    ascii.push_back(char(c.unicode()));
  }
  fn::Decimal d;
  if (!fn::Decimal::parse(ascii, d)) return std::nullopt;
  // An exponent that leaves 38 digits is not a value this type holds.
  if (d.integerDigits() > kMaxScale) overflow();
  return fromDecimal(d);
}

Value Exact::toValue() const {
  if (scale_ == 0 && units_ >= std::numeric_limits<qint64>::min() && units_ <= std::numeric_limits<qint64>::max())
    return Value::integer(qint64(units_));
  return Value::real(toDouble());
}

double Exact::toDouble() const {
  // Both operands exact as doubles and one correctly rounded division: the double nearest to the decimal.
  if (units_ > -(i128(1) << 53) && units_ < (i128(1) << 53) && scale_ <= 22)
    return double(units_) / double(pow10(scale_));
  const std::string s = toString().toStdString();
  double d = 0;
  std::from_chars(s.data(), s.data() + s.size(), d);
  return d;
}

QString Exact::toString() const {
  std::string digits = digitsOf(units_ < 0 ? -units_ : units_);
  if (scale_ > 0) {
    if (int(digits.size()) <= scale_) digits.insert(0, size_t(scale_ + 1 - int(digits.size())), '0');
    digits.insert(digits.size() - size_t(scale_), 1, '.');
  }
  if (units_ < 0) digits.insert(0, 1, '-');
  return QString::fromLatin1(digits.data(), qsizetype(digits.size()));
}

Exact Exact::rounded(int places, Rounding rounding) const {
  if (places >= scale_) return *this;
  const int drop = scale_ - places;
  if (drop > kMaxScale) return Exact();
  const i128 q = divideRounded(units_, pow10(drop), rounding);
  return fromUnits(q, places);
}

Exact Exact::dividedBy(const Exact& divisor, int places, Rounding rounding) const {
  if (divisor.units_ == 0) throw OraError(err::DivisorIsZero, QStringLiteral("divisor is equal to zero"));
  if (units_ == 0) return Exact();
  // (u1 / 10^s1) / (u2 / 10^s2) × 10^places = u1 × 10^(s2 + places - s1) / u2.
  const int e = divisor.scale_ + places - scale_;
  i128 n = units_, d = divisor.units_;
  if (e >= 0) {
    i128 f = 0;
    if (e > kMaxScale || __builtin_mul_overflow(n, pow10(e), &f)) overflow();
    n = f;
  } else if (-e > kMaxScale) {
    return Exact();
  } else {
    i128 f = 0;
    // A divisor grown past 128 bits leaves a quotient that is 0 at these places.
    if (__builtin_mul_overflow(d, pow10(-e), &f)) return Exact();
    d = f;
  }
  return fromUnits(divideRounded(n, d, rounding), places);
}

std::optional<qint64> Exact::unitsAt(int places) const {
  if (places < scale_ || places - scale_ > kMaxScale) return std::nullopt;
  const auto up = scaledUp(units_, places - scale_);
  if (!up || *up > std::numeric_limits<qint64>::max() || *up < std::numeric_limits<qint64>::min()) return std::nullopt;
  return qint64(*up);
}

qint64 Exact::wholePart() const {
  const i128 w = units_ / pow10(scale_);
  if (w > std::numeric_limits<qint64>::max() || w < std::numeric_limits<qint64>::min()) overflow();
  return qint64(w);
}

Exact Exact::operator-() const { return Exact(-units_, scale_); }

Exact Exact::operator+(const Exact& o) const {
  const int s = std::max(scale_, o.scale_);
  const auto a = scaledUp(units_, s - scale_);
  const auto b = scaledUp(o.units_, s - o.scale_);
  if (!a || !b) overflow();
  return fromUnits(*a + *b, s);
}

Exact Exact::operator-(const Exact& o) const { return *this + -o; }

Exact Exact::operator*(const Exact& o) const {
  i128 p = 0;
  if (__builtin_mul_overflow(units_, o.units_, &p)) overflow();
  return fromUnits(p, scale_ + o.scale_);
}

bool Exact::operator==(const Exact& o) const { return units_ == o.units_ && scale_ == o.scale_; }

std::strong_ordering Exact::operator<=>(const Exact& b) const {
  const Exact& a = *this;
  if ((a.units_ < 0) != (b.units_ < 0) || a.units_ == 0 || b.units_ == 0) {
    const int sa = a.units_ < 0 ? -1 : a.units_ > 0 ? 1 : 0;
    const int sb = b.units_ < 0 ? -1 : b.units_ > 0 ? 1 : 0;
    return sa <=> sb;
  }
  // Same sign: the one that cannot be brought to the other's places is the larger in magnitude.
  const int s = std::max(a.scale_, b.scale_);
  const auto x = scaledUp(a.units_, s - a.scale_);
  const auto y = scaledUp(b.units_, s - b.scale_);
  if (x && y) return *x <=> *y;
  const bool positive = a.units_ > 0;
  if (!x) return positive ? std::strong_ordering::greater : std::strong_ordering::less;
  return positive ? std::strong_ordering::less : std::strong_ordering::greater;
}

}  // namespace ora
