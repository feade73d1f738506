// Exact decimal arithmetic on the engine's number storage (64-bit integers and doubles), as Oracle's
// NUMBER behaves: integers stay integers, decimal operands add, multiply and divide on NUMBER's 38-digit
// decimal, rounding works on the shortest decimal form of a value.

#include "platform/engine/fn_internal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace ora::fn {

using i128 = __int128;

Decimal Decimal::fromInteger(qint64 v) {
  Decimal d;
  if (v == 0) return d;
  d.negative = v < 0;
  // Works for INT64_MIN too: the magnitude is taken unsigned.
  quint64 m = d.negative ? (0 - static_cast<quint64>(v)) : static_cast<quint64>(v);
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, m);
  d.digits.assign(buf, r.ptr);
  d.normalize();
  return d;
}

Decimal Decimal::fromDouble(double v) {
  Decimal d;
  if (v == 0 || std::isnan(v) || std::isinf(v)) return d;
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  // "-d.ddddde+XX"
  std::string_view s(buf, static_cast<size_t>(r.ptr - buf));
  size_t i = 0;
  if (s[0] == '-') {
    d.negative = true;
    ++i;
  }
  const size_t e = s.find('e');
  int fracDigits = 0;
  bool afterPoint = false;
  for (; i < e; ++i) {
    if (s[i] == '.') {
      afterPoint = true;
      continue;
    }
    d.digits.push_back(s[i]);
    if (afterPoint) ++fracDigits;
  }
  int exp = 0;
  std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(), exp);
  d.exponent = exp - fracDigits;
  d.normalize();
  return d;
}

Decimal Decimal::fromValue(const Value& v) {
  if (v.type() == Value::Type::Integer) return fromInteger(v.asInteger());
  if (v.type() == Value::Type::Real) return fromDouble(v.asDouble());
  return Decimal();
}

bool Decimal::parse(std::string_view t, Decimal& out) {
  out = Decimal();
  size_t i = 0;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) {
    out.negative = t[i] == '-';
    ++i;
  }
  bool any = false;
  int frac = 0;
  for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
    out.digits.push_back(t[i]);
    any = true;
  }
  if (i < t.size() && t[i] == '.') {
    ++i;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
      out.digits.push_back(t[i]);
      ++frac;
      any = true;
    }
  }
  if (!any) return false;
  long exp = 0;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    bool eneg = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) {
      eneg = t[i] == '-';
      ++i;
    }
    if (i >= t.size() || t[i] < '0' || t[i] > '9') return false;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
      if (exp < 100000) exp = exp * 10 + (t[i] - '0');
    }
    if (eneg) exp = -exp;
  }
  if (i != t.size()) return false;
  out.exponent = static_cast<int>(exp) - frac;
  out.normalize();
  return true;
}

void Decimal::normalize() {
  size_t lead = 0;
  while (lead < digits.size() && digits[lead] == '0') ++lead;
  if (lead) digits.erase(0, lead);
  size_t trail = 0;
  while (trail < digits.size() && digits[digits.size() - 1 - trail] == '0') ++trail;
  if (trail) {
    digits.resize(digits.size() - trail);
    exponent += static_cast<int>(trail);
  }
  if (digits.empty()) {
    negative = false;
    exponent = 0;
  }
}

void Decimal::roundTo(int places) {
  if (digits.empty() || exponent >= -places) return;
  const long cut = static_cast<long>(-places) - exponent;  // digits to drop from the right
  const long kept = static_cast<long>(digits.size()) - cut;
  bool up = false;
  if (kept >= 0) up = digits[static_cast<size_t>(kept)] >= '5';
  if (kept <= 0) {
    digits.clear();
  } else {
    digits.resize(static_cast<size_t>(kept));
  }
  exponent = -places;
  if (up) {
    long i = static_cast<long>(digits.size()) - 1;
    for (; i >= 0; --i) {
      if (digits[static_cast<size_t>(i)] == '9') {
        digits[static_cast<size_t>(i)] = '0';
      } else {
        ++digits[static_cast<size_t>(i)];
        break;
      }
    }
    if (i < 0) digits.insert(digits.begin(), '1');
  }
  const bool neg = negative;
  normalize();
  if (!digits.empty()) negative = neg;
}

void Decimal::truncTo(int places) {
  if (digits.empty() || exponent >= -places) return;
  const long cut = static_cast<long>(-places) - exponent;
  const long kept = static_cast<long>(digits.size()) - cut;
  if (kept <= 0) {
    digits.clear();
  } else {
    digits.resize(static_cast<size_t>(kept));
  }
  exponent = -places;
  const bool neg = negative;
  normalize();
  if (!digits.empty()) negative = neg;
}

double Decimal::toDouble() const {
  if (digits.empty()) return 0;
  std::string s = negative ? "-" : "";
  s += digits;
  s += 'e';
  s += std::to_string(exponent);
  return std::strtod(s.c_str(), nullptr);
}

Value Decimal::toValue() const {
  if (digits.empty()) return Value::integer(0);
  if (exponent >= 0 && digits.size() + static_cast<size_t>(exponent) <= 18) {
    qint64 v = 0;
    for (char c : digits) v = v * 10 + (c - '0');
    for (int i = 0; i < exponent; ++i) v *= 10;
    return Value::integer(negative ? -v : v);
  }
  return Value::real(toDouble());
}

std::string Decimal::toPlain() const {
  if (digits.empty()) return "0";
  std::string out = negative ? "-" : "";
  const int intDigits = integerDigits();
  if (exponent >= 0) {
    out += digits;
    out.append(static_cast<size_t>(exponent), '0');
  } else if (intDigits <= 0) {
    out += "0.";
    out.append(static_cast<size_t>(-intDigits), '0');
    out += digits;
  } else {
    out.append(digits, 0, static_cast<size_t>(intDigits));
    out += '.';
    out.append(digits, static_cast<size_t>(intDigits), std::string::npos);
  }
  return out;
}

// ---- exact scaled arithmetic ----

namespace {

// A number as mantissa * 10^-scale with scale >= 0, when it fits in 128 bits.
struct Scaled {
  i128 m = 0;
  int scale = 0;
};

constexpr int kMaxScale = 36;

bool pow10(int n, i128& out) {
  if (n < 0 || n > 37) return false;
  i128 p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  out = p;
  return true;
}

bool toScaled(const Value& v, Scaled& out) {
  if (v.type() == Value::Type::Integer) {
    out.m = v.asInteger();
    out.scale = 0;
    return true;
  }
  const Decimal d = Decimal::fromDouble(v.asDouble());
  if (d.digits.size() > 36) return false;
  i128 m = 0;
  for (char c : d.digits) m = m * 10 + (c - '0');
  int scale = 0;
  if (d.exponent >= 0) {
    i128 p;
    if (!pow10(d.exponent, p) || __builtin_mul_overflow(m, p, &m)) return false;
  } else {
    scale = -d.exponent;
    if (scale > kMaxScale) return false;
  }
  out.m = d.negative ? -m : m;
  out.scale = scale;
  return true;
}

bool rescale(Scaled& s, int scale) {
  if (s.scale == scale) return true;
  i128 p;
  if (!pow10(scale - s.scale, p) || __builtin_mul_overflow(s.m, p, &s.m)) return false;
  s.scale = scale;
  return true;
}

}  // namespace

bool toScaled(const Value& v, i128& mantissa, int& scale) {
  Scaled s;
  if (!toScaled(v, s)) return false;
  mantissa = s.m;
  scale = s.scale;
  return true;
}

Value scaledToValue(i128 m, int scale) {
  if (scale == 0 && m >= std::numeric_limits<qint64>::min() && m <= std::numeric_limits<qint64>::max())
    return Value::integer(static_cast<qint64>(m));
  Decimal d;
  d.negative = m < 0;
  unsigned __int128 u = d.negative ? static_cast<unsigned __int128>(-(m + 1)) + 1 : static_cast<unsigned __int128>(m);
  char buf[48];
  int n = 0;
  while (u) {
    buf[n++] = static_cast<char>('0' + static_cast<int>(u % 10));
    u /= 10;
  }
  for (int i = n - 1; i >= 0; --i) d.digits.push_back(buf[i]);
  d.exponent = -scale;
  d.normalize();
  if (!d.digits.empty()) d.negative = m < 0;
  // The exact result goes whole to the nearest double: cutting it to fewer digits first would round
  // 10147641.65499996 up to 10147641.655 before a ROUND to cents saw it.
  return d.toValue();
}

bool fewDecimals(double d, qint64& mantissa, int& scale) {
  if (!std::isfinite(d)) return false;
  // The first scale k at which d * 10^k is a whole m that divides back to exactly d. Any decimal of 15
  // significant digits or fewer that reads back as d is the only such decimal, so it is the shortest
  // one as well.
  static constexpr double kPow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
  for (int k = 0; k < 10; ++k) {
    const double x = d * kPow10[k];
    if (!(std::fabs(x) < 1e15)) return false;
    if (x != std::nearbyint(x)) continue;
    qint64 m = static_cast<qint64>(x);
    if (static_cast<double>(m) / kPow10[k] != d) continue;
    while (k > 0 && m % 10 == 0) {
      m /= 10;
      --k;
    }
    mantissa = m;
    scale = k;
    return true;
  }
  return false;
}

bool exactOf(const Value& v, Exact& out) {
  if (v.type() == Value::Type::Integer) {
    out = Exact::fromInteger(v.asInteger());
    return true;
  }
  if (v.type() != Value::Type::Real) return false;
  qint64 few;
  int scale;
  if (fewDecimals(v.asDouble(), few, scale)) {
    out = Exact::fromUnits(few, scale);
    return true;
  }
  i128 m;
  if (!toScaled(v, m, scale)) return false;
  try {
    out = Exact::fromUnits(m, scale);
  } catch (const OraError&) {
    return false;
  }
  return true;
}

namespace {

using u128 = unsigned __int128;

const u128* powers10() {
  static const auto table = [] {
    std::array<u128, 39> t{};
    t[0] = 1;
    for (size_t i = 1; i < t.size(); ++i) t[i] = t[i - 1] * 10;
    return t;
  }();
  return table.data();
}

int digitCount(u128 v) {
  const u128* p = powers10();
  int n = 0;
  while (n < 39 && v >= p[n]) ++n;
  return n;
}

// A NUMBER's mantissa is a run of base-100 digits, so how many decimal digits a result keeps depends
// on where its first one stands: 38 when the digits before the point (or the zeros after it) are even
// in number, 37 when odd (1.000…, 0.0416…). `integerDigits` counts the digits before the point,
// negative for the zeros after it. This is what makes (d2 - d1) * 24 come back to 1 for an hour while
// 1/3*3 stays 0.99…9, as Oracle has them.
int keptDigits(int integerDigits) { return integerDigits % 2 != 0 ? 37 : 38; }

// An exact result cut to the digits a NUMBER keeps, half away from zero.
Exact asNumber(const Exact& e) {
  const i128 units = e.units();
  static const u128 kShort = powers10()[36];
  if ((units < 0 ? static_cast<u128>(-(units + 1)) + 1 : static_cast<u128>(units)) < kShort) return e;
  const int digits = digitCount(units < 0 ? static_cast<u128>(-(units + 1)) + 1 : static_cast<u128>(units));
  const int integerDigits = digits - e.scale();
  const int kept = keptDigits(integerDigits);
  if (digits <= kept) return e;
  return e.round(kept - integerDigits);
}

// a / b at the digits a NUMBER keeps (never more places than Exact holds), half away from zero on the
// exact remainder, so the last digit is rounded once: 2/3 = 0.66666666666666666666666666666666666667.
bool quotient(const Exact& a, const Exact& b, Exact& out) {
  if (a.isZero()) {
    out = Exact();
    return true;
  }
  const auto magnitude = [](i128 v) { return v < 0 ? static_cast<u128>(-(v + 1)) + 1 : static_cast<u128>(v); };
  const u128 n = magnitude(a.units());
  const u128 d = magnitude(b.units());
  const u128* p = powers10();
  // The remainder is below d, so it takes k more digits at once while d * 10^k stays within 128 bits.
  int chunk = 0;
  while (chunk < 38 && d <= ~u128(0) / p[chunk + 1]) ++chunk;
  // value = (n / d) * 10^(b.scale - a.scale): `places` digits of n / d after its point make a result
  // of places + shift places.
  const int shift = a.scale() - b.scale();
  const int maxPlaces = Exact::kMaxScale - shift;
  u128 q = n / d;
  u128 r = n % d;
  int places = 0;
  while (r != 0 && places < maxPlaces) {
    const int have = digitCount(q);
    if (have >= 38) break;
    const int k = std::min({chunk, maxPlaces - places, q == 0 ? chunk : 38 - have});
    if (k <= 0) {
      // A divisor of 38 digits: the long way.
      out = a.dividedBy(b, Exact::kMaxScale, Rounding::HalfUp);
      return true;
    }
    const u128 t = r * p[k];
    q = q * p[k] + t / d;
    r = t % d;
    places += k;
  }
  // One digit more than the result keeps: it goes, rounding on itself (the remainder only adds to it).
  const int digits = digitCount(q);
  if (digits > keptDigits(digits - (places + shift)) && places > 0) {
    const bool up = q % 10 >= 5;
    q /= 10;
    --places;
    if (up) ++q;
  } else if (r != 0 && r >= d - r) {
    ++q;
  }
  const i128 units = static_cast<i128>(q);
  out = Exact::fromUnits((a.isNegative() != b.isNegative()) ? -units : units, places + shift);
  return true;
}

}  // namespace

bool binaryTrace(const Value& v) {
  if (v.type() != Value::Type::Real) return false;
  const double d = v.asDouble();
  qint64 few;
  int scale;
  if (!std::isfinite(d) || fewDecimals(d, few, scale)) return false;
  // Fewer than 16 significant digits read back as d: a decimal of its own, not a trace.
  char buf[40];
  const auto printed = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific, 14);
  double back = 0;
  std::from_chars(buf, printed.ptr, back);
  return back != d;
}

Exact withoutTrace(char op, const Exact& a, const Exact& b, const Exact& r) {
  const i128 units = r.units();
  const int digits = digitCount(units < 0 ? static_cast<u128>(-(units + 1)) + 1 : static_cast<u128>(units));
  if (digits <= 15) return r;
  const Exact fifteen = r.round(std::max(0, 15 - (digits - r.scale())));
  // The error a double operand brings: two units of its last bit, on the result of a product or a
  // quotient, on the larger operand of a sum or a difference. A result farther than that from its 15
  // digits (a product of cents and a rate kept whole, 10147641.65499996) has digits of its own.
  const double magnitude = op == '+' || op == '-' ? std::max(std::fabs(a.toDouble()), std::fabs(b.toDouble()))
                                                  : std::fabs(r.toDouble());
  return std::fabs((r - fifteen).toDouble()) <= magnitude * 0x1p-52 ? fifteen : r;
}

bool exactOperate(char op, const Exact& a, const Exact& b, Exact& out) {
  if (op == '/' && b.isZero()) throw OraError(err::DivisorIsZero, QStringLiteral("divisor is equal to zero"));
  try {
    switch (op) {
      case '+': out = asNumber(a + b); return true;
      case '-': out = asNumber(a - b); return true;
      case '*': out = asNumber(a * b); return true;
      default: return quotient(a, b, out);
    }
  } catch (const OraError& e) {
    // Beyond 38 whole digits: NUMBER's exponent range, which the double carries.
    if (e.code() == err::NumericOverflow) return false;
    throw;
  }
}

Decimal decimalOf(const Exact& e) {
  Decimal d;
  Decimal::parse(e.toString().toStdString(), d);
  return d;
}

static Value realResult(double v) {
  // NUMBER's range ends below 1E126 (NaN fails the test too).
  if (!(std::fabs(v) < 1e126)) throw OraError(1426, QStringLiteral("numeric overflow"));
  return normalizeNumber(Value::real(cleanDecimal(v)));
}

Value normalizeNumber(const Value& v) {
  if (v.type() != Value::Type::Real) return v;
  const double d = v.asDouble();
  if (d == std::trunc(d) && std::fabs(d) < 9.2e18) return Value::integer(static_cast<qint64>(d));
  return v;
}

// The operators on two numbers: integers within 64 bits as integers, anything with a decimal within
// 38 digits on the exact decimal, beyond that in double.
static Value operate(char op, const Value& a, const Value& b) {
  if (op == '/') {
    if ((b.type() == Value::Type::Integer && b.asInteger() == 0) || (b.type() == Value::Type::Real && b.asDouble() == 0))
      throw OraError(err::DivisorIsZero, QStringLiteral("divisor is equal to zero"));
  } else if (a.type() == Value::Type::Integer && b.type() == Value::Type::Integer) {
    qint64 r;
    const bool ovf = op == '+'   ? __builtin_add_overflow(a.asInteger(), b.asInteger(), &r)
                     : op == '-' ? __builtin_sub_overflow(a.asInteger(), b.asInteger(), &r)
                                 : __builtin_mul_overflow(a.asInteger(), b.asInteger(), &r);
    if (!ovf) return Value::integer(r);
  }
  Exact x, y, r;
  if (exactOf(a, x) && exactOf(b, y) && exactOperate(op, x, y, r))
    return normalizeNumber((binaryTrace(a) || binaryTrace(b) ? withoutTrace(op, x, y, r) : r).toValue());
  switch (op) {
    case '+': return realResult(static_cast<double>(static_cast<long double>(a.asDouble()) + b.asDouble()));
    case '-': return realResult(static_cast<double>(static_cast<long double>(a.asDouble()) - b.asDouble()));
    case '*': return realResult(a.asDouble() * b.asDouble());
    default: return realResult(a.asDouble() / b.asDouble());
  }
}

Value add(const Value& a, const Value& b) { return operate('+', a, b); }
Value sub(const Value& a, const Value& b) { return operate('-', a, b); }
Value mul(const Value& a, const Value& b) { return operate('*', a, b); }
Value div(const Value& a, const Value& b) { return operate('/', a, b); }

Value neg(const Value& a) {
  if (a.type() == Value::Type::Integer) {
    if (a.asInteger() == std::numeric_limits<qint64>::min()) return Value::real(-static_cast<double>(a.asInteger()));
    return Value::integer(-a.asInteger());
  }
  if (a.type() == Value::Type::Real) return Value::real(-a.asDouble());
  return a;
}

static int clampPlaces(int places) { return std::clamp(places, -400, 400); }

Value roundNumber(const Value& n, int places) {
  if (n.type() == Value::Type::Integer && places >= 0) return n;
  Decimal d = Decimal::fromValue(n);
  d.roundTo(clampPlaces(places));
  return d.toValue();
}

Value truncNumber(const Value& n, int places) {
  if (n.type() == Value::Type::Integer && places >= 0) return n;
  Decimal d = Decimal::fromValue(n);
  d.truncTo(clampPlaces(places));
  return d.toValue();
}

Value modNumber(const Value& a, const Value& b) {
  if ((b.type() == Value::Type::Integer && b.asInteger() == 0) || (b.type() == Value::Type::Real && b.asDouble() == 0))
    return a;
  if (a.type() == Value::Type::Integer && b.type() == Value::Type::Integer) {
    if (b.asInteger() == -1) return Value::integer(0);
    return Value::integer(a.asInteger() % b.asInteger());  // sign of the dividend, as Oracle's MOD
  }
  Scaled x, y;
  if (toScaled(a, x) && toScaled(b, y)) {
    const int scale = std::max(x.scale, y.scale);
    if (rescale(x, scale) && rescale(y, scale) && y.m != 0) return scaledToValue(x.m % y.m, scale);
  }
  return realResult(std::fmod(a.asDouble(), b.asDouble()));
}

}  // namespace ora::fn
