// Oracle's number format models: TO_CHAR(number[, mask[, nls]]), TO_NUMBER(text[, mask[, nls]]), the
// text of a number without a mask and the implicit conversion of text to number.

#include "platform/engine/fn_internal.h"
#include "platform/engine/functions.h"

#include <algorithm>
#include <string>
#include <vector>

namespace ora::fn {

namespace {

// Both helpers are noreturn, so the parsers below can call them as plain statements: code after
// such a call runs only for input that passed the check.
[[noreturn]] void badNumberFormat() { throw OraError(1481, QStringLiteral("invalid number format model")); }
[[noreturn]] void invalidNumber() { throw OraError(err::InvalidNumber, QStringLiteral("invalid number")); }

// A mask holds at most one sign element. Default means none was given: a minus goes in front and a
// non-negative number leaves that place blank.
enum class SignMode { Default, LeadingS, TrailingS, TrailingMI, Brackets };
enum class Currency { None, Dollar, Local, Iso, Union };

// The parsed form of a mask, filled by parseMask and read by both formatWithMask and textToNumber.
// tm, roman and hexDigits each select a form of their own that both readers test before looking at
// digit places, so the remaining fields matter only for ordinary and EEEE masks.
struct NumberMask {
  bool fm = false;
  SignMode sign = SignMode::Default;
  // Digits after a V are stored here as well, so intDigits includes vDigits: "99V99" gives
  // intDigits 4 and vDigits 2.
  std::vector<char> intElems;  // '9', '0', 'G' (NLS group), ',' (comma)
  int intDigits = 0;
  // Places from this index rightwards show a 0 where the number has no digit: with "9099" the
  // index is 1 and 5 prints as "005". -1 means no place is forced.
  int firstForcedZero = -1;    // digit index (from the left) of the first '0' of the integer part
  bool hasPoint = false;
  bool pointIsD = false;
  int fracDigits = 0;
  // FM trimming of the fraction stops after this place: with "FM0.909" it is 1, so 0.5 prints as
  // "0.50", neither "0.5" nor "0.500".
  int lastFracZero = -1;       // index of the last '0' among the fraction digits
  bool blankZero = false;
  Currency currency = Currency::None;
  bool currencyLeading = true;
  int vDigits = 0;
  bool eeee = false;
  bool roman = false;
  bool romanLower = false;
  // Counts the leading zeros of the mask as well as its X's; any value above 0 marks the mask as
  // hexadecimal.
  int hexDigits = 0;
  bool hexLower = false;
  bool hexZeroPad = false;
  int tm = 0;  // 0 none, 1 TM/TM9, 2 TME
  int width = 0;  // output width without FM
};

// Only s is upper-cased, so word must be given in capitals. A word that would run past the end of
// s does not match.
bool startsWithCi(const QString& s, int i, const char* word) {
  for (int k = 0; word[k]; ++k) {
    if (i + k >= s.size() || s[i + k].toUpper() != QLatin1Char(word[k])) return false;
  }
  return true;
}

// Reads the mask in one pass from left to right, and each element is accepted or refused by what
// came before it (anyDigit, hasPoint, afterV, ended). Combinations that show only when the whole
// mask is known are checked after the loop, and the width is computed last. nls is needed only for
// the length of the currency symbol.
NumberMask parseMask(const QString& mask, const Nls& nls) {
  NumberMask m;
  int i = 0;
  const int n = mask.size();
  bool afterV = false;
  bool anyDigit = false;
  bool ended = false;  // after a suffix element (MI, PR, trailing S, EEEE) only suffixes may follow
  auto digitsCount = [&]() { return m.intDigits + m.fracDigits; };
  while (i < n) {
    const QChar c = mask[i];
    // A character outside Latin-1 becomes 0 here and ends in the default case as a format error.
    const char u = static_cast<char>(c.toUpper().toLatin1());
    if (startsWithCi(mask, i, "FM")) {
      // FM may follow a leading sign or currency element, but not a digit, and may appear once.
      if (m.fm || anyDigit) badNumberFormat();
      m.fm = true;
      i += 2;
      continue;
    }
    // RN and TM take no further elements. After an X only another X gets through: a 0 passes this
    // test but is refused in the digit branch just below, so "0XX" is valid and "X0" is not.
    if (m.roman || m.tm || (m.hexDigits && u != 'X' && u != '0')) badNumberFormat();
    if (u == '9' || u == '0') {
      if (ended || m.hexDigits) {
        if (m.hexDigits || ended) badNumberFormat();
      }
      anyDigit = true;
      // V and a decimal point exclude each other, so digits after a V always land in the integer
      // part.
      if (m.hasPoint && !afterV) {
        // Stored before the increment, which makes it the zero-based index of this digit and not a
        // count.
        if (u == '0') m.lastFracZero = m.fracDigits;
        ++m.fracDigits;
      } else {
        if (afterV) ++m.vDigits;
        if (u == '0' && m.firstForcedZero < 0) m.firstForcedZero = m.intDigits;
        m.intElems.push_back(u);
        ++m.intDigits;
      }
      ++i;
      continue;
    }
    if (ended) badNumberFormat();
    switch (u) {
      case ',':
      case 'G':
        // A group mark needs a digit somewhere before it and cannot stand in the fraction or after
        // V.
        if (m.hasPoint || afterV || !anyDigit) badNumberFormat();
        m.intElems.push_back(u);
        ++i;
        continue;
      case '.':
      case 'D':
        if (m.hasPoint || afterV) badNumberFormat();
        m.hasPoint = true;
        // D prints and reads the decimal character of the NLS settings, while '.' stays a literal
        // point whatever the session uses.
        m.pointIsD = u == 'D';
        ++i;
        continue;
      case 'V':
        if (m.hasPoint || afterV) badNumberFormat();
        afterV = true;
        ++i;
        continue;
      case '$':
      case 'L':
      case 'C':
      case 'U':
        if (m.currency != Currency::None) badNumberFormat();
        m.currency = u == '$' ? Currency::Dollar : u == 'L' ? Currency::Local : u == 'C' ? Currency::Iso : Currency::Union;
        // The symbol goes in front of the number when it comes before the first digit and the
        // point ("L999"), and behind it otherwise ("999L").
        m.currencyLeading = !anyDigit && !m.hasPoint;
        ++i;
        continue;
      case 'B':
        if (m.blankZero) badNumberFormat();
        m.blankZero = true;
        ++i;
        continue;
      case 'S':
        if (m.sign != SignMode::Default) badNumberFormat();
        // The same letter serves both ends: S before any digit or point is a leading sign, any
        // later S a trailing one that closes the mask.
        if (!anyDigit && !m.hasPoint) {
          m.sign = SignMode::LeadingS;
        } else {
          m.sign = SignMode::TrailingS;
          ended = true;
        }
        ++i;
        continue;
      case 'M':
        if (!startsWithCi(mask, i, "MI") || m.sign != SignMode::Default) badNumberFormat();
        m.sign = SignMode::TrailingMI;
        ended = true;
        i += 2;
        continue;
      case 'P':
        if (!startsWithCi(mask, i, "PR") || m.sign != SignMode::Default) badNumberFormat();
        m.sign = SignMode::Brackets;
        ended = true;
        i += 2;
        continue;
      case 'E':
        if (!startsWithCi(mask, i, "EEEE") || !anyDigit || m.eeee) badNumberFormat();
        m.eeee = true;
        ended = true;
        i += 4;
        continue;
      case 'R':
        if (!startsWithCi(mask, i, "RN") || anyDigit || m.hasPoint || m.currency != Currency::None) badNumberFormat();
        m.roman = true;
        m.romanLower = c.isLower();
        i += 2;
        continue;
      case 'X':
        if (m.hasPoint || m.currency != Currency::None || m.sign != SignMode::Default) badNumberFormat();
        // The first X turns the zeros read so far into hexadecimal places and clears the decimal
        // ones. "00XX" gives hexDigits 4 with zero padding, so 255 prints as "00FF".
        if (m.hexDigits == 0) {
          // Only zeros may stand before the X's.
          for (char e : m.intElems) {
            if (e != '0') badNumberFormat();
          }
          m.hexZeroPad = !m.intElems.empty();
          m.hexDigits = static_cast<int>(m.intElems.size());
          m.intElems.clear();
          m.intDigits = 0;
          m.hexLower = c.isLower();
        }
        ++m.hexDigits;
        ++i;
        continue;
      case 'T':
        if (anyDigit || m.hasPoint || !startsWithCi(mask, i, "TM")) badNumberFormat();
        i += 2;
        m.tm = 1;
        // The optional 9 or E has to be consumed here, because the loop refuses any element once
        // tm is set.
        if (i < n && (mask[i] == QLatin1Char('9'))) {
          ++i;
        } else if (i < n && mask[i].toUpper() == QLatin1Char('E')) {
          m.tm = 2;
          ++i;
        }
        continue;
      default:
        // Number masks take no quoted text and no other characters.
        badNumberFormat();
    }
  }
  if (m.hexDigits && (m.eeee || m.vDigits || m.blankZero)) badNumberFormat();
  // intElems is longer than intDigits exactly when it holds a group mark, which EEEE does not
  // allow.
  if (m.eeee && (m.vDigits || m.intElems.size() != static_cast<size_t>(m.intDigits))) badNumberFormat();
  // Width of the result without FM.
  int w = 0;
  // Every integer element takes one place, group marks included. "9G999D99" gives 5 + 1 + 2 and
  // one for the sign, 9 in all, so 1234.5 prints with one leading blank.
  for (size_t k = 0; k < m.intElems.size(); ++k) ++w;
  if (m.hasPoint) w += 1 + m.fracDigits;
  switch (m.currency) {
    case Currency::None: break;
    case Currency::Dollar: w += 1; break;
    // The symbol gets at least ten places however short it is, so "L999" is 14 wide: 3 digits, 10
    // for the symbol and 1 for the sign.
    case Currency::Local: w += std::max<int>(10, static_cast<int>(nls.currency.size())); break;
    case Currency::Iso: w += 3; break;
    case Currency::Union: w += std::max<int>(10, static_cast<int>(nls.currency.size())); break;
  }
  switch (m.sign) {
    case SignMode::Default: w += 1; break;
    case SignMode::LeadingS:
    case SignMode::TrailingS:
    case SignMode::TrailingMI: w += 1; break;
    case SignMode::Brackets: w += 2; break;
  }
  if (m.eeee) w += 5;
  // Replaces the sum above: a hexadecimal result is its digit places plus one leading blank.
  if (m.hexDigits) w = m.hexDigits + 1;
  m.width = w;
  (void)digitsCount;
  return m;
}

// Takes the largest value that still fits, again and again. The subtractive pairs are table
// entries of their own, so 1994 becomes M, CM, XC, IV. Zero would give an empty text;
// formatWithMask passes only 1 to 3999.
QString romanNumeral(qint64 v) {
  static const struct {
    int value;
    const char* text;
  } table[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
               {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},   {1, "I"}};
  QString out;
  for (const auto& t : table) {
    while (v >= t.value) {
      out += QLatin1String(t.text);
      v -= t.value;
    }
  }
  return out;
}

// The ISO code is derived from the local symbol: "R$" gives BRL and any other symbol USD.
QString isoCurrency(const Nls& nls) {
  return nls.currency == QLatin1String("R$") ? QStringLiteral("BRL") : QStringLiteral("USD");
}

QString currencyText(const NumberMask& m, const Nls& nls) {
  switch (m.currency) {
    case Currency::None: return QString();
    case Currency::Dollar: return QStringLiteral("$");
    case Currency::Local:
    case Currency::Union: return nls.currency;
    case Currency::Iso: return isoCurrency(nls);
  }
  return QString();
}

// Shifts the decimal point so that one digit stands before it, rounds there, and writes the shift
// as the exponent: 1234 with two fraction digits becomes 1.23 and "1.23E+03". Zero skips the shift
// and has exponent 0. trimFraction drops trailing zeros, and the decimal point too if nothing is
// left after it.
QString scientific(const Decimal& value, int fracDigits, bool trimFraction, QChar decimalChar) {
  Decimal d = value;
  int exp10 = 0;
  if (!d.isZero()) {
    exp10 = d.integerDigits() - 1;
    // Round to 1 + fracDigits significant digits.
    d.exponent -= exp10;
    d.roundTo(fracDigits);
    // Rounding can carry into a second integer digit: 9.996 at two places becomes 10.00, which is
    // shifted once more to give "1.00E+01".
    if (d.integerDigits() > 1) {
      ++exp10;
      d.exponent -= 1;
      d.roundTo(fracDigits);
    }
  }
  std::string digits = d.digits;
  // d is now in [1, 10): its digits, padded to 1 + fracDigits.
  const int have = d.isZero() ? 0 : static_cast<int>(digits.size());
  const int want = 1 + fracDigits;
  if (d.isZero()) digits = "0";
  // A zero already has its "0" from the line above, so it counts as one digit here; two fraction
  // digits then give "0.00E+00".
  if (have < want) digits.append(static_cast<size_t>(want - std::max(have, 1)), '0');
  QString out;
  if (d.negative) out += QLatin1Char('-');
  out += QLatin1Char(digits[0]);
  QString frac = QString::fromLatin1(digits.data() + 1, static_cast<int>(digits.size()) - 1);
  if (trimFraction) {
    while (frac.endsWith(QLatin1Char('0'))) frac.chop(1);
  }
  if (fracDigits > 0 && (!frac.isEmpty() || !trimFraction)) {
    out += decimalChar;
    out += frac;
  }
  out += QLatin1Char('E');
  out += exp10 < 0 ? QLatin1Char('-') : QLatin1Char('+');
  QString e = QString::number(std::abs(exp10));
  if (e.size() < 2) e.prepend(QLatin1Char('0'));
  out += e;
  return out;
}

// Works in a fixed order: the TM, RN and X forms return early; otherwise the digits are built
// without a sign, then currency, sign and padding go around them. A number that does not fit
// yields '#' over the full width, even under FM, and never an error.
QString formatWithMask(const Decimal& number, const NumberMask& m, const Nls& nls) {
  Decimal d = number;
  const QString hashes(m.width, QLatin1Char('#'));

  if (m.tm) {
    // One fraction digit fewer than there are significant digits means nothing is rounded away.
    // The max keeps the subtraction from wrapping for zero, whose digits string is empty.
    if (m.tm == 2) return scientific(d, static_cast<int>(std::max<size_t>(d.digits.size(), 1)) - 1, true, nls.decimalChar);
    return decimalToText(number, nls);
  }
  if (m.roman) {
    // The range is tested on the rounded value, so 0.4 gives hashes. The fixed width of 15 is the
    // length of the longest numeral, MMMDCCCLXXXVIII (3888).
    d.roundTo(0);
    const Value v = d.toValue();
    if (d.negative || v.type() != Value::Type::Integer || v.asInteger() < 1 || v.asInteger() > 3999)
      return QString(15, QLatin1Char('#'));
    QString r = romanNumeral(v.asInteger());
    if (m.romanLower) r = r.toLower();
    return m.fm ? r : r.rightJustified(15, QLatin1Char(' '));
  }
  if (m.hexDigits) {
    d.roundTo(0);
    // At most 30 decimal digits keeps the value far below the limit of the unsigned 128-bit
    // accumulator that follows.
    if (d.negative || d.integerDigits() > 30) return hashes;
    unsigned __int128 u = 0;
    for (char c : d.digits) u = u * 10 + static_cast<unsigned>(c - '0');
    for (int k = 0; k < d.exponent; ++k) u *= 10;
    QString h;
    while (u) {
      const int nib = static_cast<int>(u & 15);
      h.prepend(QLatin1Char("0123456789ABCDEF"[nib]));
      u >>= 4;
    }
    if (h.isEmpty()) h = QStringLiteral("0");
    // 256 needs three hexadecimal digits, so "XX" answers "###".
    if (h.size() > m.hexDigits) return hashes;
    if (m.hexLower) h = h.toLower();
    if (m.hexZeroPad) h = h.rightJustified(m.hexDigits, QLatin1Char('0'));
    return m.fm ? h : h.rightJustified(m.width, QLatin1Char(' '));
  }

  const QChar decimalChar = m.pointIsD ? nls.decimalChar : QLatin1Char('.');
  const QString currency = currencyText(m, nls);
  QString body;
  bool negative = false;

  if (m.eeee) {
    const int mantissaInt = std::max(m.intDigits, 1);
    (void)mantissaInt;
    QString sci = scientific(d, m.fracDigits, false, decimalChar);
    // The minus is taken off here so that the sign step at the end can put it where the mask wants
    // it.
    negative = sci.startsWith(QLatin1Char('-'));
    if (negative) sci.remove(0, 1);
    if (!m.hasPoint) {
      // "9EEEE": no decimal part
    }
    body = sci;
    if (m.fm) {
      // FM trims trailing zeros of the mantissa's 9 positions.
      const int e = body.indexOf(QLatin1Char('E'));
      QString mant = body.left(e);
      // Trimming only behind a decimal character keeps a mantissa of plain "0" from being emptied.
      if (mant.contains(decimalChar)) {
        while (mant.endsWith(QLatin1Char('0'))) mant.chop(1);
      }
      body = mant + body.mid(e);
    }
  } else {
    // V multiplies by a power of ten: under "99V99" 12.34 becomes 1234 and prints without a point.
    if (m.vDigits) d.exponent += m.vDigits;
    d.roundTo(m.fracDigits);
    negative = d.negative;
    // Integer and fraction digit strings.
    const int intCount = d.integerDigits();
    std::string intPart;
    std::string fracPart;
    if (intCount > 0) {
      // Splits the digits at the decimal point: 12.5 is digits "125" with exponent -1 and gives
      // "12" and "5"; 120 held as "12" with exponent 1 gets its zero back; 0.05 takes the branch
      // below and gives the fraction "05".
      if (d.exponent >= 0) {
        intPart = d.digits + std::string(static_cast<size_t>(d.exponent), '0');
      } else {
        intPart = d.digits.substr(0, static_cast<size_t>(intCount));
        fracPart = d.digits.substr(static_cast<size_t>(intCount));
      }
    } else if (!d.isZero()) {
      fracPart = std::string(static_cast<size_t>(-intCount), '0') + d.digits;
    }
    // The value is already rounded to this many places, so the resize only pads with zeros.
    fracPart.resize(static_cast<size_t>(m.fracDigits), '0');
    // Tested after rounding, because a carry can add a digit: 99.96 under "99.9" becomes 100.0 and
    // yields "#####".
    if (static_cast<int>(intPart.size()) > m.intDigits) return hashes;
    if (m.blankZero && d.isZero()) return m.fm ? QString() : QString(m.width, QLatin1Char(' '));

    // Integer part, left to right; leading positions without digits are suppressed.
    const bool zeroShown = intPart.empty() && m.firstForcedZero < 0 && m.fracDigits == 0 && m.intDigits > 0;
    int digitIndex = 0;
    bool started = false;
    for (char e : m.intElems) {
      if (e == '9' || e == '0') {
        const int fromRight = m.intDigits - 1 - digitIndex;
        QChar out;
        if (fromRight < static_cast<int>(intPart.size())) {
          out = QLatin1Char(intPart[intPart.size() - 1 - static_cast<size_t>(fromRight)]);
        } else if (m.firstForcedZero >= 0 && digitIndex >= m.firstForcedZero) {
          out = QLatin1Char('0');
        } else if (zeroShown && fromRight == 0) {
          out = QLatin1Char('0');
        }
        ++digitIndex;
        // A null character marks a suppressed leading place; it adds nothing, and the final
        // padding fills the gap.
        if (out.isNull()) continue;
        started = true;
        body += out;
      } else if (started) {
        // Group marks appear only once a digit has been written, so 12 under "9G999" prints "12"
        // and not ",12".
        body += e == 'G' ? nls.groupChar : QLatin1Char(',');
      }
    }
    if (m.hasPoint) {
      QString frac = QString::fromLatin1(fracPart.data(), static_cast<int>(fracPart.size()));
      if (m.fm) {
        int keep = frac.size();
        while (keep > m.lastFracZero + 1 && keep > 0 && frac[keep - 1] == QLatin1Char('0')) --keep;
        frac.truncate(keep);
      }
      // The point is written even when FM has trimmed the whole fraction: 5 under "FM99.99" is
      // "5.".
      body += decimalChar;
      body += frac;
    }
  }

  // Currency and sign around the digits.
  QString text;
  QString trailing;
  // Currency is attached before the sign, which leaves the sign outermost: -5 under "L999" reads
  // "-R$5" when the symbol is R$. textToNumber strips them in the reverse order.
  if (m.currency != Currency::None) {
    if (m.currencyLeading) {
      body.prepend(currency);
    } else {
      body += currency;
    }
  }
  switch (m.sign) {
    case SignMode::Default:
      if (negative) body.prepend(QLatin1Char('-'));
      break;
    case SignMode::LeadingS: body.prepend(negative ? QLatin1Char('-') : QLatin1Char('+')); break;
    case SignMode::TrailingS: body += negative ? QLatin1Char('-') : QLatin1Char('+'); break;
    // A non-negative number gets a blank where the minus would stand, and one on each side under
    // PR, so positive and negative results line up in a column. FM removes these blanks below.
    case SignMode::TrailingMI: body += negative ? QLatin1Char('-') : QLatin1Char(' '); break;
    case SignMode::Brackets:
      if (negative) {
        body = QLatin1Char('<') + body + QLatin1Char('>');
      } else {
        body = QLatin1Char(' ') + body + QLatin1Char(' ');
      }
      break;
  }
  if (m.fm) {
    // No padding at either end.
    int a = 0;
    int b = body.size();
    while (a < b && body[a] == QLatin1Char(' ')) ++a;
    while (b > a && body[b - 1] == QLatin1Char(' ')) --b;
    return body.mid(a, b - a);
  }
  return body.rightJustified(m.width, QLatin1Char(' '));
}

QString trimBlanks(const QString& s) {
  int a = 0;
  int b = s.size();
  while (a < b && s[a].isSpace()) ++a;
  while (b > a && s[b - 1].isSpace()) --b;
  return s.mid(a, b - a);
}

// Plain number text ("-12.5", '.' decimal) to a Value; ORA-01722 when malformed.
Value parsePlain(const std::string& t) {
  Decimal d;
  if (!Decimal::parse(t, d)) invalidNumber();
  // More than 126 digits before the decimal point raises the same error as malformed text: 1E125
  // passes, 1E126 does not.
  if (d.integerDigits() > 126) invalidNumber();
  return d.toValue();
}

}  // namespace

// A value that is not a number comes back as its own text, or as a null string when it is not text
// either. Integers skip the decimal form.
QString numberToText(const Value& number, const Nls& nls) {
  if (!number.isNumber()) return number.type() == Value::Type::Text ? number.asText() : QString();
  if (number.type() == Value::Type::Integer) return QString::number(number.asInteger());
  return decimalToText(Decimal::fromValue(number), nls);
}

QString decimalToText(const Decimal& d, const Nls& nls) {
  if (d.isZero()) return QStringLiteral("0");
  std::string plain = d.toPlain();
  // Oracle drops the zero before the decimal point: 0.5 -> ".5", -0.5 -> "-.5".
  const size_t z = plain.find("0.");
  // The position test matters: "10.5" also contains "0.", at index 1, but its first character is
  // not a minus, so it keeps its zero.
  if (z == 0 || (z == 1 && plain[0] == '-')) plain.erase(z, 1);
  // The limit counts the sign and the point too. All significant digits are kept in the scientific
  // form.
  if (plain.size() > 40) return scientific(d, static_cast<int>(d.digits.size()) - 1, true, nls.decimalChar);
  QString out = QString::fromLatin1(plain.data(), static_cast<int>(plain.size()));
  if (nls.decimalChar != QLatin1Char('.')) out.replace(QLatin1Char('.'), nls.decimalChar);
  return out;
}

QString numberToChar(const Value& number, const QString& mask, const Nls& nls) {
  if (mask.isEmpty()) return numberToText(number, nls);
  return decimalToChar(Decimal::fromValue(number), mask, nls);
}

QString decimalToChar(const Decimal& number, const QString& mask, const Nls& nls) {
  if (mask.isEmpty()) return decimalToText(number, nls);
  const NumberMask m = parseMask(mask, nls);
  return formatWithMask(number, m, nls);
}

// Rewrites the text with '.' as decimal point and leaves the grammar, such as where signs and
// exponents may stand, to Decimal::parse. Blank text gives an empty Value. Group characters are
// not accepted, and with ',' as the decimal character "1.5" is an error.
Value implicitNumber(const QString& text, const Nls& nls) {
  const QString t = trimBlanks(text);
  if (t.isEmpty()) return Value();
  std::string plain;
  plain.reserve(static_cast<size_t>(t.size()));
  bool sawDecimal = false;
  for (QChar c : t) {
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9') {
      plain.push_back(static_cast<char>(u));
    } else if (c == nls.decimalChar && !sawDecimal) {
      sawDecimal = true;
      plain.push_back('.');
    } else if (u == '+' || u == '-' || u == 'e' || u == 'E') {
      plain.push_back(static_cast<char>(u));
    } else {
      invalidNumber();
    }
  }
  return parsePlain(plain);
}

Value textToNumber(const QString& text, const QString& mask, const Nls& nls) {
  if (mask.isEmpty()) return implicitNumber(text, nls);
  // The mask is parsed before the text is looked at, so a malformed mask raises ORA-01481 even for
  // blank text.
  const NumberMask m = parseMask(mask, nls);
  QString s = trimBlanks(text);
  if (s.isEmpty()) return Value();
  if (m.tm) return implicitNumber(s, nls);
  if (m.roman) invalidNumber();
  if (m.hexDigits) {
    if (s.size() > m.hexDigits) invalidNumber();
    unsigned __int128 u = 0;
    for (QChar c : s) {
      const int v = QStringLiteral("0123456789ABCDEF").indexOf(c.toUpper());
      if (v < 0) invalidNumber();
      u = u * 16 + static_cast<unsigned>(v);
    }
    // The standard library has no text conversion for 128-bit integers, so the decimal digits are
    // produced by repeated division; "FF" under "XX" becomes "255".
    const std::string digits = [&] {
      std::string r;
      if (!u) r = "0";
      while (u) {
        r.insert(r.begin(), static_cast<char>('0' + static_cast<int>(u % 10)));
        u /= 10;
      }
      return r;
    }();
    return parsePlain(digits);
  }
  bool negative = false;
  // Brackets are removed only as a pair and only under PR; without them the number is taken as
  // positive.
  if (m.sign == SignMode::Brackets && s.startsWith(QLatin1Char('<')) && s.endsWith(QLatin1Char('>'))) {
    negative = true;
    s = trimBlanks(s.mid(1, s.size() - 2));
  }
  // A sign is removed only at the end where the mask has it. Any other stays in s and is refused
  // by the digit loop: "-5" under "999MI" is ORA-01722.
  if (!s.isEmpty() && (s[0] == QLatin1Char('-') || s[0] == QLatin1Char('+')) &&
      (m.sign == SignMode::Default || m.sign == SignMode::LeadingS)) {
    negative = s[0] == QLatin1Char('-');
    s = s.mid(1);
  } else if (!s.isEmpty() && (s.endsWith(QLatin1Char('-')) || s.endsWith(QLatin1Char('+'))) &&
             (m.sign == SignMode::TrailingMI || m.sign == SignMode::TrailingS)) {
    negative = s.endsWith(QLatin1Char('-'));
    s.chop(1);
  }
  const QString currency = currencyText(m, nls);
  if (!currency.isEmpty()) {
    // The symbol is optional in the text, and it is recognised at either end.
    if (s.startsWith(currency)) {
      s = s.mid(currency.size());
    } else if (s.endsWith(currency)) {
      s.chop(currency.size());
    }
  }
  const QChar decimalChar = m.pointIsD ? nls.decimalChar : QLatin1Char('.');
  bool hasG = false;
  bool hasComma = false;
  // Group marks in the text are skipped only if the mask contains the same kind of mark; otherwise
  // they make the number invalid.
  for (char e : m.intElems) {
    if (e == 'G') hasG = true;
    if (e == ',') hasComma = true;
  }
  std::string plain = negative ? "-" : "";
  int intDigits = 0;
  int fracDigits = 0;
  bool inFraction = false;
  std::string exponentPart;
  for (int i = 0; i < s.size(); ++i) {
    const QChar c = s[i];
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9') {
      plain.push_back(static_cast<char>(u));
      (inFraction ? fracDigits : intDigits) += 1;
    } else if (m.hasPoint && !inFraction && c == decimalChar) {
      inFraction = true;
      plain.push_back('.');
    } else if (!inFraction && ((hasG && c == nls.groupChar) || (hasComma && c == QLatin1Char(',')))) {
      continue;
    } else if (m.eeee && (u == 'E' || u == 'e')) {
      // Everything from the E on is passed along unread; parsePlain refuses it if it is not a
      // proper exponent.
      exponentPart = s.mid(i).toStdString();
      break;
    } else {
      invalidNumber();
    }
  }
  if (intDigits + fracDigits == 0) invalidNumber();
  // The text may have fewer digits than the mask but not more. EEEE allows one extra integer
  // digit.
  if (intDigits > m.intDigits + (m.eeee ? 1 : 0) || fracDigits > m.fracDigits) invalidNumber();
  plain += exponentPart;
  Value v = parsePlain(plain);
  // Undoes the scaling of V: "1234" under "99V99" gives 12.34. Moving the decimal exponent is
  // exact, where a division in double might not be.
  if (m.vDigits) {
    Decimal d = Decimal::fromValue(v);
    d.exponent -= m.vDigits;
    v = d.toValue();
  }
  return v;
}

// Works on a copy, so base stays unchanged even when a parameter is refused. Parameters apply from
// left to right and a repeated name overrides the earlier one. A blank string returns the settings
// as they came.
Nls applyNlsParameters(const Nls& base, const QString& params) {
  Nls out = base;
  auto bad = []() -> void {
    throw OraError(12702, QStringLiteral("invalid NLS parameter string used in SQL function"));
  };
  int i = 0;
  const int n = params.size();
  auto skipBlanks = [&] {
    while (i < n && (params[i].isSpace() || params[i] == QLatin1Char(','))) ++i;
  };
  skipBlanks();
  if (i >= n) return out;
  while (i < n) {
    const int start = i;
    while (i < n && (params[i].isLetterOrNumber() || params[i] == QLatin1Char('_'))) ++i;
    const QString name = params.mid(start, i - start).toUpper();
    while (i < n && params[i].isSpace()) ++i;
    if (name.isEmpty() || i >= n || params[i] != QLatin1Char('=')) bad();
    ++i;
    while (i < n && params[i].isSpace()) ++i;
    QString value;
    if (i < n && params[i] == QLatin1Char('\'')) {
      ++i;
      bool closed = false;
      while (i < n) {
        if (params[i] == QLatin1Char('\'')) {
          // A doubled quote inside a quoted value stands for one quote character; a single one
          // ends the value.
          if (i + 1 < n && params[i + 1] == QLatin1Char('\'')) {
            value += QLatin1Char('\'');
            i += 2;
            continue;
          }
          ++i;
          closed = true;
          break;
        }
        value += params[i++];
      }
      if (!closed) bad();
    } else {
      // A bare value runs up to the next NLS_ name.
      int end = params.indexOf(QLatin1String("NLS_"), i, Qt::CaseInsensitive);
      if (end < 0) end = n;
      value = params.mid(i, end - i).trimmed();
      i = end;
    }
    if (name == QLatin1String("NLS_NUMERIC_CHARACTERS")) {
      // The first character is the decimal one, the second the group one. They must differ, and
      // may be neither digits nor characters used as signs, or number text could be read in two
      // ways.
      if (value.size() != 2 || value[0] == value[1] || value[0].isDigit() || value[1].isDigit() ||
          QStringLiteral("+-<>").contains(value[0]) || QStringLiteral("+-<>").contains(value[1]))
        bad();
      out.decimalChar = value[0];
      out.groupChar = value[1];
    } else if (name == QLatin1String("NLS_DATE_LANGUAGE")) {
      // Case and repeated blanks do not matter, and the normalized name is what gets stored.
      const QString lang = value.simplified().toUpper();
      if (lang != QLatin1String("AMERICAN") && lang != QLatin1String("ENGLISH") &&
          lang != QLatin1String("PORTUGUESE") && lang != QLatin1String("BRAZILIAN PORTUGUESE"))
        bad();
      out.dateLanguage = lang;
    } else if (name == QLatin1String("NLS_CURRENCY")) {
      // Ten characters is also the space parseMask reserves for a local currency symbol.
      if (value.size() > 10) bad();
      out.currency = value;
    } else if (name == QLatin1String("NLS_ISO_CURRENCY") || name == QLatin1String("NLS_DUAL_CURRENCY") ||
               name == QLatin1String("NLS_CALENDAR") || name == QLatin1String("NLS_SORT")) {
      // Accepted and not used.
    } else {
      bad();
    }
    skipBlanks();
  }
  return out;
}

}  // namespace ora::fn
