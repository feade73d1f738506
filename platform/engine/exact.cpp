#include "platform/engine/exact.h"

#include "platform/engine/fn_internal.h"
#include "platform/engine/oraerror.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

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

// v × 10^n, or nothing when that leaves 38 digits.
std::optional<i128> scaledUp(i128 v, int n) {
  if (n > Exact::kMaxScale) return v == 0 ? std::optional<i128>(0) : std::nullopt;
  i128 r = 0;
  if (__builtin_mul_overflow(v, pow10(n), &r)) return std::nullopt;
  const i128 limit = pow10(Exact::kMaxScale);
  if (r >= limit || r <= -limit) return std::nullopt;
  return r;
}

// n / d cut by the rule, the sign taken from both (d != 0, neither the least 128-bit value).
i128 divideRounded(i128 n, i128 d, Rounding r) {
  const bool negative = (n < 0) != (d < 0);
  if (n < 0) n = -n;
  if (d < 0) d = -d;
  i128 q = n / d;
  const i128 rem = n % d;
  if (r != Rounding::Truncate && rem != 0) {
    // rem against d − rem: twice the remainder may pass 128 bits.
    const i128 rest = d - rem;
    if (rem > rest || (rem == rest && (r == Rounding::HalfUp || (q & 1) != 0))) ++q;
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

// A magnitude of any width, 32-bit limbs least significant first: the products and quotients that
// pass 128 bits before they are cut back to 38 digits.
struct Wide {
  std::vector<quint32> limbs;

  static Wide of(i128 v) {
    Wide w;
    unsigned __int128 m = v < 0 ? (unsigned __int128)(-(v + 1)) + 1 : (unsigned __int128)v;
    while (m) {
      w.limbs.push_back(quint32(m));
      m >>= 32;
    }
    return w;
  }
  bool isZero() const { return limbs.empty(); }
  void trim() {
    while (!limbs.empty() && limbs.back() == 0) limbs.pop_back();
  }
  void mulSmall(quint32 f) {
    quint64 carry = 0;
    for (quint32& l : limbs) {
      const quint64 t = quint64(l) * f + carry;
      l = quint32(t);
      carry = t >> 32;
    }
    if (carry) limbs.push_back(quint32(carry));
  }
  void addSmall(quint32 a) {
    quint64 carry = a;
    for (size_t i = 0; carry && i < limbs.size(); ++i) {
      const quint64 t = quint64(limbs[i]) + carry;
      limbs[i] = quint32(t);
      carry = t >> 32;
    }
    if (carry) limbs.push_back(quint32(carry));
  }
  // Divides in place, returning the remainder.
  quint32 divSmall(quint32 d) {
    quint64 rem = 0;
    for (size_t i = limbs.size(); i-- > 0;) {
      const quint64 cur = (rem << 32) | limbs[i];
      limbs[i] = quint32(cur / d);
      rem = cur % d;
    }
    trim();
    return quint32(rem);
  }
  static Wide product(const Wide& a, const Wide& b) {
    Wide r;
    if (a.isZero() || b.isZero()) return r;
    r.limbs.assign(a.limbs.size() + b.limbs.size(), 0);
    for (size_t i = 0; i < a.limbs.size(); ++i) {
      quint64 carry = 0;
      for (size_t j = 0; j < b.limbs.size(); ++j) {
        const quint64 t = quint64(a.limbs[i]) * b.limbs[j] + r.limbs[i + j] + carry;
        r.limbs[i + j] = quint32(t);
        carry = t >> 32;
      }
      r.limbs[i + b.limbs.size()] = quint32(carry);
    }
    r.trim();
    return r;
  }
  int compare(const Wide& o) const {
    if (limbs.size() != o.limbs.size()) return limbs.size() < o.limbs.size() ? -1 : 1;
    for (size_t i = limbs.size(); i-- > 0;)
      if (limbs[i] != o.limbs[i]) return limbs[i] < o.limbs[i] ? -1 : 1;
    return 0;
  }
  void subtract(const Wide& o) {  // *this >= o
    qint64 borrow = 0;
    for (size_t i = 0; i < limbs.size(); ++i) {
      qint64 t = qint64(limbs[i]) - borrow - (i < o.limbs.size() ? qint64(o.limbs[i]) : 0);
      borrow = t < 0;
      if (t < 0) t += qint64(1) << 32;
      limbs[i] = quint32(t);
    }
    trim();
  }
  void add(const Wide& o) {
    if (o.limbs.size() > limbs.size()) limbs.resize(o.limbs.size(), 0);
    quint64 carry = 0;
    for (size_t i = 0; i < limbs.size(); ++i) {
      const quint64 t = quint64(limbs[i]) + (i < o.limbs.size() ? o.limbs[i] : 0) + carry;
      limbs[i] = quint32(t);
      carry = t >> 32;
    }
    if (carry) limbs.push_back(quint32(carry));
  }
  void shiftLeftOne(bool bit) {
    quint32 carry = bit;
    for (quint32& l : limbs) {
      const quint32 next = l >> 31;
      l = (l << 1) | carry;
      carry = next;
    }
    if (carry) limbs.push_back(carry);
  }
  // Quotient and remainder, bit by bit (d not zero).
  static std::pair<Wide, Wide> divide(const Wide& n, const Wide& d) {
    Wide q, r;
    q.limbs.assign(n.limbs.size(), 0);
    for (size_t i = n.limbs.size() * 32; i-- > 0;) {
      r.shiftLeftOne((n.limbs[i / 32] >> (i % 32)) & 1);
      if (r.compare(d) >= 0) {
        r.subtract(d);
        q.limbs[i / 32] |= quint32(1) << (i % 32);
      }
    }
    q.trim();
    return {q, r};
  }
  int digits() const {
    Wide t = *this;
    int n = 0;
    while (!t.isZero()) {
      t.divSmall(10);
      ++n;
    }
    return n;
  }
  i128 toI128() const {  // fits
    unsigned __int128 m = 0;
    for (size_t i = limbs.size(); i-- > 0;) m = (m << 32) | limbs[i];
    return i128(m);
  }
};

// units × 10^-scale brought to at most 38 digits and 38 places, half away from zero at the last
// digit kept, rounded once; ORA-01426 when the whole part alone passes 38 digits.
Exact fitted(Wide mag, bool negative, long scale) {
  const int digits = mag.digits();
  long drop = std::max<long>(digits - Exact::kMaxScale, scale - Exact::kMaxScale);
  if (drop > scale) overflow();
  i128 units = 0;
  if (drop > digits) {
    units = 0;
  } else {
    quint32 last = 0;
    for (long i = 0; i < drop; ++i) last = mag.divSmall(10);
    if (last >= 5) mag.addSmall(1);
    units = mag.toI128();
  }
  scale -= std::max<long>(drop, 0);
  // A carry to 10^38: one place fewer.
  if (units >= pow10(Exact::kMaxScale)) {
    if (scale == 0) overflow();
    units /= 10;
    --scale;
  }
  return Exact::fromUnits(negative ? -units : units, int(scale));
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
  if (d.isZero()) return Exact();
  // A whole part beyond 38 digits is no value this type holds.
  if (d.integerDigits() > Exact::kMaxScale) overflow();
  Wide mag;
  for (char c : d.digits) {
    mag.mulSmall(10);
    mag.addSmall(quint32(c - '0'));
  }
  for (int i = 0; i < d.exponent; ++i) mag.mulSmall(10);
  return fitted(mag, d.negative, d.exponent < 0 ? -long(d.exponent) : 0);
}

}  // namespace

Exact Exact::fromInteger(qint64 whole) { return Exact(i128(whole), 0); }

Exact Exact::fromUnits(__int128 units, int scale) {
  if (scale < 0) {
    const auto up = scaledUp(units, -scale);
    if (!up) overflow();
    return Exact(*up, 0);
  }
  const i128 limit = pow10(kMaxScale);
  if (scale > kMaxScale || units >= limit || units <= -limit) return fitted(Wide::of(units), units < 0, scale);
  const auto [u, s] = normal(units, scale);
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
  // "units e-scale" read back by from_chars, correctly rounded, in a buffer of the stack.
  char buf[64];
  const bool negative = units_ < 0;
  unsigned __int128 m = negative ? (unsigned __int128)(-(units_ + 1)) + 1 : (unsigned __int128)units_;
  char* exponent = buf + sizeof buf - 4;  // room for "e-NN"
  char* p = exponent;
  do {
    *--p = char('0' + int(m % 10));
    m /= 10;
  } while (m);
  if (negative) *--p = '-';
  char* e = exponent;
  *e++ = 'e';
  *e++ = '-';
  *e++ = char('0' + scale_ / 10);
  *e++ = char('0' + scale_ % 10);
  double d = 0;
  std::from_chars(p, e, d);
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
  places = std::min(places, kMaxScale);
  // (u1 / 10^s1) / (u2 / 10^s2) × 10^places = u1 × 10^(s2 + places - s1) / u2, cut at `places`; when
  // that quotient has more than 38 digits it is taken again at as many places fewer, so that the cut
  // is made once.
  {
    // Within 128 bits, as nearly every quotient of money is.
    const int e = divisor.scale_ + places - scale_;
    i128 n = units_, d = divisor.units_;
    const i128 least = i128(static_cast<unsigned __int128>(1) << 127);
    if ((e >= 0 ? e <= kMaxScale && !__builtin_mul_overflow(n, pow10(e), &n)
                : -e <= kMaxScale && !__builtin_mul_overflow(d, pow10(-e), &d)) &&
        n != least && d != least) {
      const i128 q = divideRounded(n, d, rounding);
      if (q < pow10(kMaxScale) && q > -pow10(kMaxScale)) return fromUnits(q, places);
    }
  }
  const bool negative = (units_ < 0) != (divisor.units_ < 0);
  const auto quotient = [&](int at) {
    Wide n = Wide::of(units_), d = Wide::of(divisor.units_);
    const int e = divisor.scale_ + at - scale_;
    for (int i = 0; i < e; ++i) n.mulSmall(10);
    for (int i = 0; i < -e; ++i) d.mulSmall(10);
    auto [q, r] = Wide::divide(n, d);
    if (rounding != Rounding::Truncate && !r.isZero()) {
      Wide twice = r;
      twice.shiftLeftOne(false);
      const int c = twice.compare(d);
      const bool odd = !q.isZero() && (q.limbs[0] & 1) != 0;
      if (c > 0 || (c == 0 && (rounding == Rounding::HalfUp || odd))) q.addSmall(1);
    }
    return q;
  };
  Wide q = quotient(places);
  const int excess = q.digits() - kMaxScale;
  if (excess > 0) {
    if (places - excess < 0) overflow();
    places -= excess;
    q = quotient(places);
  }
  return fitted(q, negative, places);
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
  if (i128 sum; a && b && !__builtin_add_overflow(*a, *b, &sum)) return fromUnits(sum, s);
  // Brought to the same places one passes 38 digits, or their sum passes 128 bits: the exact sum,
  // then cut to 38 digits.
  Wide x = Wide::of(units_), y = Wide::of(o.units_);
  for (int i = scale_; i < s; ++i) x.mulSmall(10);
  for (int i = o.scale_; i < s; ++i) y.mulSmall(10);
  if ((units_ < 0) == (o.units_ < 0)) {
    x.add(y);
    return fitted(x, units_ < 0, s);
  }
  if (x.compare(y) >= 0) {
    x.subtract(y);
    return fitted(x, units_ < 0, s);
  }
  y.subtract(x);
  return fitted(y, o.units_ < 0, s);
}

Exact Exact::operator-(const Exact& o) const { return *this + -o; }

Exact Exact::operator*(const Exact& o) const {
  i128 p = 0;
  if (!__builtin_mul_overflow(units_, o.units_, &p)) return fromUnits(p, scale_ + o.scale_);
  // Past 128 bits: the exact product, then cut to 38 digits.
  return fitted(Wide::product(Wide::of(units_), Wide::of(o.units_)), (units_ < 0) != (o.units_ < 0),
                scale_ + o.scale_);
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
