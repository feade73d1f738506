#include "platform/printing/displayformat.h"
#include "platform/printing/paddednumber.h"

#include <QHash>
#include <QStringList>
#include <cmath>
#include <cstdio>
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string>

namespace zorda::printing {

namespace {

// ---------------------------------------------------------------- numbers

// Digits as plain characters: the usual amount fits the strings' own buffer, so formatting a cell
// allocates only its result.
struct Digits {
  std::string integer;   // without leading zeros, empty for zero
  std::string fraction;  // exactly the number of decimals asked for
  bool isZero() const {
    for (char c : integer)
      if (c != '0') return false;
    for (char c : fraction)
      if (c != '0') return false;
    return true;
  }
};

// Decimal digits of a non-negative value rounded half up to `decimals` places, working on the
// value's 15 significant digits (what the users see of a double).
Digits toDigits(double v, int decimals) {
  Digits d;
  if (!(v > 0) || !std::isfinite(v)) {
    d.fraction.assign(decimals, '0');
    return d;
  }
  if (v < 1e15 && v == std::floor(v)) {
    // A whole number (codes, quantities, round amounts) has all its digits among the 15.
    char whole[24];
    const auto end = std::to_chars(whole, whole + sizeof whole, static_cast<long long>(v)).ptr;
    d.integer.assign(whole, end - whole);
    d.fraction.assign(decimals, '0');
    return d;
  }
  char buf[64];
  // The shortest text that reads back as a normal v is, when it has at most 15 significant digits,
  // also v rounded to 15 (the rest zeros): half a step of a normal double is below half a unit of
  // its 15th digit. It is the cheaper of the two to produce; other values are rounded to 15 digits.
  auto written = std::to_chars(buf, buf + sizeof buf - 1, v, std::chars_format::scientific);
  if (!std::isnormal(v) || std::find(buf, written.ptr, 'e') - buf > 16)  // 16: 15 digits and the point
    written = std::to_chars(buf, buf + sizeof buf - 1, v, std::chars_format::scientific, 14);
  *written.ptr = '\0';
  std::string digits;  // up to 15 digits: the string's own buffer
  const char* p = buf;
  digits.push_back(*p++);
  if (*p == '.') ++p;
  while (*p && *p != 'e') digits.push_back(*p++);
  const int exponent = (*p == 'e') ? std::atoi(p + 1) : 0;
  int intCount = exponent + 1;
  const int keep = intCount + decimals;
  if (keep < 0) {
    d.fraction.assign(decimals, '0');
    return d;
  }
  if (keep < static_cast<int>(digits.size())) {
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (up) {
      int i = keep - 1;
      while (i >= 0 && digits[i] == '9') {
        digits[i] = '0';
        --i;
      }
      if (i < 0) {
        digits.insert(digits.begin(), '1');
        ++intCount;
      } else {
        ++digits[i];
      }
    }
  }
  if (static_cast<int>(digits.size()) < intCount + decimals) digits.resize(intCount + decimals, '0');
  if (intCount > 0) {
    int lead = 0;
    while (lead < intCount && digits[lead] == '0') ++lead;
    d.integer.assign(digits.data() + lead, intCount - lead);
    d.fraction.assign(digits.data() + intCount, static_cast<int>(digits.size()) - intCount);
  } else {
    std::string fraction(-intCount, '0');
    fraction += digits;
    fraction.resize(decimals);
    d.fraction = std::move(fraction);
  }
  return d;
}

struct Token {
  enum Kind { Literal, IntDigit, Point, FracDigit } kind;
  QString text;  // literal text, or the placeholder character
};

struct Section {
  QList<Token> tokens;
  bool thousands = false;
  int minInt = 0;
  int minFrac = 0;
  int maxFrac = 0;
  bool hasPlaceholder = false;
};

Section parseSection(const QString& fmt) {
  Section s;
  bool seenPoint = false;
  int intSeen = 0;
  int firstIntZero = -1;
  int fracSeen = 0;
  for (int i = 0; i < fmt.size(); ++i) {
    const QChar c = fmt.at(i);
    if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
      const int end = fmt.indexOf(c, i + 1);
      const QString lit = fmt.mid(i + 1, end < 0 ? -1 : end - i - 1);
      s.tokens.append({Token::Literal, lit});
      i = end < 0 ? fmt.size() : end;
    } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
      s.hasPlaceholder = true;
      if (!seenPoint) {
        if (c == QLatin1Char('0') && firstIntZero < 0) firstIntZero = intSeen;
        ++intSeen;
        s.tokens.append({Token::IntDigit, QString(c)});
      } else {
        ++fracSeen;
        if (c == QLatin1Char('0')) s.minFrac = fracSeen;
        s.tokens.append({Token::FracDigit, QString(c)});
      }
    } else if (c == QLatin1Char('.')) {
      if (!seenPoint) {
        seenPoint = true;
        s.tokens.append({Token::Point, QString()});
      }
    } else if (c == QLatin1Char(',')) {
      s.thousands = true;
    } else {
      s.tokens.append({Token::Literal, QString(c)});
    }
  }
  s.minInt = firstIntZero < 0 ? 0 : intSeen - firstIntZero;
  s.maxFrac = fracSeen;
  return s;
}

QStringList splitSections(const QString& fmt) {
  QStringList out;
  QString cur;
  QChar quote;
  for (QChar c : fmt) {
    if (!quote.isNull()) {
      if (c == quote) quote = QChar();
    } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
      quote = c;
    } else if (c == QLatin1Char(';')) {
      out.append(cur);
      cur.clear();
      continue;
    }
    cur.append(c);
  }
  out.append(cur);
  return out;
}

// `width`: blanks in front up to that many characters in all; `sign`: a '-' in front of the mask's
// text (a negative value under a mask without a negative section).
QString render(const Section& s, const Digits& d, QChar decimalSep, QChar thousandSep, qsizetype width = 0,
               bool sign = false) {
  // The integer part: at least minInt digits, grouped by three when the mask asks for it.
  const qsizetype given = static_cast<qsizetype>(d.integer.size());
  const qsizetype intDigits = std::max<qsizetype>(given, s.minInt);
  qsizetype fracLen = static_cast<qsizetype>(d.fraction.size());
  while (fracLen > s.minFrac && d.fraction[fracLen - 1] == '0') --fracLen;

  // The length first, so that the text is written in one allocation (layouts format thousands of
  // cells a page).
  bool hasInteger = false, hasPoint = false;
  qsizetype length = 0;
  for (const Token& t : s.tokens) {
    if (t.kind == Token::Literal) length += t.text.size();
    else if (t.kind == Token::IntDigit) hasInteger = true;
    else if (t.kind == Token::Point) hasInteger = hasPoint = true;
  }
  if (hasInteger) length += intDigits + (s.thousands && intDigits > 0 ? (intDigits - 1) / 3 : 0);
  if (hasPoint && fracLen > 0) length += 1 + fracLen;

  const qsizetype text = length + (sign ? 1 : 0);
  const qsizetype blanks = width > text ? width - text : 0;
  QString out(blanks + text, Qt::Uninitialized);
  QChar* p = out.data();
  p = std::fill_n(p, blanks, QLatin1Char(' '));
  if (sign) *p++ = QLatin1Char('-');
  bool intDone = false;
  auto integer = [&] {
    if (intDone) return;
    intDone = true;
    for (qsizetype i = 0; i < intDigits; ++i) {
      if (s.thousands && i > 0 && (intDigits - i) % 3 == 0) *p++ = thousandSep;
      const qsizetype from = i - (intDigits - given);
      *p++ = QLatin1Char(from < 0 ? '0' : d.integer[from]);
    }
  };
  for (const Token& t : s.tokens) {
    switch (t.kind) {
      case Token::Literal:
        p = std::copy(t.text.cbegin(), t.text.cend(), p);
        break;
      case Token::IntDigit: integer(); break;
      case Token::Point:
        integer();
        if (fracLen > 0) {
          *p++ = decimalSep;
          for (qsizetype i = 0; i < fracLen; ++i) *p++ = QLatin1Char(d.fraction[i]);
        }
        break;
      case Token::FracDigit: break;
    }
  }
  Q_ASSERT(p == out.constData() + out.size());
  return out;
}

// A format's sections parsed once: layouts format thousands of cells with a handful of masks.
struct ParsedFormat {
  Section positive;
  Section negative;
  Section zero;
  bool hasNegative = false;
  bool hasZero = false;
};

ParsedFormat parseFormat(const QString& fmt);

const ParsedFormat& parsedFormat(const QString& fmt) {
  // The last few formats first (a page alternates between a handful; a layout's columns each hold
  // their own copy of the same mask), then the table. One thread-local object: each one costs a
  // look-up of its own in a shared library.
  struct Recent {
    QString fmt;
    const ParsedFormat* parsed = nullptr;
  };
  struct Formats {
    QHash<QString, ParsedFormat> table;
    Recent recent[16];
    int next = 0;
  };
  thread_local Formats formats;
  Formats& f = formats;
  for (const Recent& r : f.recent)
    if (r.parsed && ((r.fmt.constData() == fmt.constData() && r.fmt.size() == fmt.size()) || r.fmt == fmt))
      return *r.parsed;
  auto it = f.table.find(fmt);
  if (it == f.table.end()) {
    // An insert may move the table's entries: the recent list is started again.
    for (Recent& r : f.recent) r = Recent{};
    if (f.table.size() >= 512) f.table.clear();  // formats come from code and layouts: a bound, never reached
    // The key is a copy of its own: a format written as a literal lives in the library that wrote it,
    // which may be unloaded while this cache lives on.
    it = f.table.insert(QString(fmt.constData(), fmt.size()), parseFormat(fmt));
  }
  f.recent[f.next] = Recent{it.key(), &*it};
  f.next = (f.next + 1) % 16;
  return *it;
}

ParsedFormat parseFormat(const QString& fmt) {
  const QStringList sections = splitSections(fmt);
  ParsedFormat p;
  p.positive = parseSection(sections.value(0));
  p.hasNegative = sections.size() > 1 && !sections.at(1).isEmpty();
  p.hasZero = sections.size() > 2 && !sections.at(2).isEmpty();
  if (p.hasNegative) p.negative = parseSection(sections.at(1));
  if (p.hasZero) p.zero = parseSection(sections.at(2));
  return p;
}

QString generalFormat(double value, QChar decimalSep) {
  QString s = QString::number(value, 'g', 15);
  s.replace(QLatin1Char('.'), decimalSep);
  return s;
}

// ---------------------------------------------------------------- dates

const char* const kLongMonths[] = {"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                                   "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
const char* const kShortMonths[] = {"jan", "fev", "mar", "abr", "mai", "jun", "jul", "ago", "set", "out", "nov", "dez"};
const char* const kLongDays[] = {"domingo",      "segunda-feira", "terça-feira", "quarta-feira",
                                 "quinta-feira", "sexta-feira",   "sábado"};
const char* const kShortDays[] = {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};

int dayIndex(const QDate& d) {
  return d.dayOfWeek() % 7;  // Qt: Monday 1 .. Sunday 7; the tables start on Sunday
}

QString two(int v) {
  return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

int runOf(const QString& f, int i, QChar c) {
  int n = 0;
  while (i + n < f.size() && f.at(i + n).toLower() == c) ++n;
  return n;
}

QString formatDt(const QDateTime& dt, const QString& f);

QString shortDate(const QDateTime& dt) {
  return formatDt(dt, QStringLiteral("dd/mm/yyyy"));
}

QString formatDt(const QDateTime& dt, const QString& f) {
  const QDate date = dt.date();
  const QTime time = dt.time();
  QString out;
  bool lastWasHour = false;
  for (int i = 0; i < f.size();) {
    const QChar c = f.at(i);
    const QChar lc = c.toLower();
    if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
      const int end = f.indexOf(c, i + 1);
      out += f.mid(i + 1, end < 0 ? -1 : end - i - 1);
      i = end < 0 ? f.size() : end + 1;
      continue;
    }
    if (f.mid(i, 5).compare(QLatin1String("am/pm"), Qt::CaseInsensitive) == 0) {
      out += time.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm");
      i += 5;
      continue;
    }
    if (f.mid(i, 4).compare(QLatin1String("ampm"), Qt::CaseInsensitive) == 0) {
      out += time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
      i += 4;
      continue;
    }
    const int n = runOf(f, i, lc);
    if (lc == QLatin1Char('d')) {
      switch (n) {
        case 1: out += QString::number(date.day()); break;
        case 2: out += two(date.day()); break;
        case 3: out += QString::fromUtf8(kShortDays[dayIndex(date)]); break;
        case 4: out += QString::fromUtf8(kLongDays[dayIndex(date)]); break;
        case 5: out += shortDate(dt); break;
        default: out += formatDt(dt, QStringLiteral("dddd', 'd' de 'mmmm' de 'yyyy")); break;
      }
      i += n;
      lastWasHour = false;
    } else if (lc == QLatin1Char('m')) {
      if (lastWasHour && n <= 2) {
        out += n == 1 ? QString::number(time.minute()) : two(time.minute());
      } else {
        switch (n) {
          case 1: out += QString::number(date.month()); break;
          case 2: out += two(date.month()); break;
          case 3: out += QString::fromUtf8(kShortMonths[date.month() - 1]); break;
          default: out += QString::fromUtf8(kLongMonths[date.month() - 1]); break;
        }
      }
      i += n;
      lastWasHour = false;
    } else if (lc == QLatin1Char('y')) {
      out += n <= 2 ? two(date.year() % 100) : QString::number(date.year());
      i += n;
      lastWasHour = false;
    } else if (lc == QLatin1Char('h')) {
      out += n == 1 ? QString::number(time.hour()) : two(time.hour());
      i += n;
      lastWasHour = true;
    } else if (lc == QLatin1Char('n')) {
      out += n == 1 ? QString::number(time.minute()) : two(time.minute());
      i += n;
      lastWasHour = false;
    } else if (lc == QLatin1Char('s')) {
      out += n == 1 ? QString::number(time.second()) : two(time.second());
      i += n;
      lastWasHour = false;
    } else if (lc == QLatin1Char('z')) {
      out += n >= 3 ? QStringLiteral("%1").arg(time.msec(), 3, 10, QLatin1Char('0')) : QString::number(time.msec());
      i += n;
      lastWasHour = false;
    } else if (lc == QLatin1Char('t')) {
      out += formatDt(dt, n == 1 ? QStringLiteral("hh:nn") : QStringLiteral("hh:nn:ss"));
      i += n;
      lastWasHour = false;
    } else if (lc == QLatin1Char('c')) {
      out += shortDate(dt);
      if (time != QTime(0, 0)) out += QLatin1Char(' ') + formatDt(dt, QStringLiteral("hh:nn:ss"));
      i += 1;
      lastWasHour = false;
    } else {
      // Separators and any other character are copied; they do not end an hour context,
      // so "hh:mm" reads as hours and minutes.
      out += c;
      ++i;
    }
  }
  return out;
}

}  // namespace

namespace {

QString formatted(double value, const QString& fmt, QChar decimalSep, QChar thousandSep, qsizetype width) {
  if (std::isnan(value)) return QString().rightJustified(width, QLatin1Char(' '));
  if (fmt.isEmpty()) return generalFormat(value, decimalSep).rightJustified(width, QLatin1Char(' '));

  const ParsedFormat& parsed = parsedFormat(fmt);
  const bool negative = value < 0;
  const Section& section = (negative && parsed.hasNegative) ? parsed.negative : parsed.positive;
  const Digits digits = toDigits(std::fabs(value), section.maxFrac);
  if (digits.isZero()) {
    if (parsed.hasZero) return render(parsed.zero, toDigits(0, parsed.zero.maxFrac), decimalSep, thousandSep, width);
    return render(parsed.positive, toDigits(0, parsed.positive.maxFrac), decimalSep, thousandSep, width);
  }
  return render(section, digits, decimalSep, thousandSep, width, negative && !parsed.hasNegative);
}

}  // namespace

QString formatNumber(double value, const QString& fmt, QChar decimalSep, QChar thousandSep) {
  return formatted(value, fmt, decimalSep, thousandSep, 0);
}

QString formatNumberPadded(double value, const QString& fmt, int width, QChar decimalSep, QChar thousandSep) {
  return formatted(value, fmt, decimalSep, thousandSep, width);
}

QString formatScaled(qint64 units, int scale, const QString& fmt, QChar decimalSep, QChar thousandSep) {
  const bool negative = units < 0;
  const quint64 m = negative ? 0 - static_cast<quint64>(units) : static_cast<quint64>(units);
  char buf[24];
  const auto end = std::to_chars(buf, buf + sizeof buf, m).ptr;
  std::string all(buf, end);
  if (static_cast<int>(all.size()) <= scale) all.insert(0, scale + 1 - all.size(), '0');
  const std::string whole = all.substr(0, all.size() - scale);
  const std::string frac = all.substr(all.size() - scale);
  if (fmt.isEmpty()) {
    std::string f = frac;
    while (!f.empty() && f.back() == '0') f.pop_back();
    QString out = QString::fromLatin1(whole.data(), static_cast<qsizetype>(whole.size()));
    if (!f.empty()) out += decimalSep + QString::fromLatin1(f.data(), static_cast<qsizetype>(f.size()));
    if (negative && m != 0) out.prepend(QLatin1Char('-'));
    return out;
  }
  const ParsedFormat& parsed = parsedFormat(fmt);
  const Section& section = (negative && parsed.hasNegative) ? parsed.negative : parsed.positive;
  const int decimals = section.maxFrac;
  // Digits kept, then half away from zero on the first digit left out (the rest cannot change a tie
  // upward further: any digit 5 or more already rounds up).
  std::string digits = whole + frac.substr(0, std::min<size_t>(decimals, frac.size()));
  if (decimals > static_cast<int>(frac.size())) digits.append(decimals - frac.size(), '0');
  int intCount = static_cast<int>(whole.size());
  if (decimals < static_cast<int>(frac.size()) && frac[decimals] >= '5') {
    int i = static_cast<int>(digits.size()) - 1;
    while (i >= 0 && digits[i] == '9') {
      digits[i] = '0';
      --i;
    }
    if (i < 0) {
      digits.insert(digits.begin(), '1');
      ++intCount;
    } else {
      ++digits[i];
    }
  }
  Digits d;
  int lead = 0;
  while (lead < intCount && digits[lead] == '0') ++lead;
  d.integer.assign(digits.data() + lead, intCount - lead);
  d.fraction.assign(digits.data() + intCount, digits.size() - intCount);
  if (d.isZero()) {
    if (parsed.hasZero) return render(parsed.zero, toDigits(0, parsed.zero.maxFrac), decimalSep, thousandSep);
    return render(parsed.positive, toDigits(0, parsed.positive.maxFrac), decimalSep, thousandSep);
  }
  QString out = render(section, d, decimalSep, thousandSep);
  if (negative && !parsed.hasNegative) out.prepend(QLatin1Char('-'));
  return out;
}

QString formatDateTime(const QDateTime& value, const QString& fmt) {
  if (!value.isValid() && !value.date().isValid()) return QString();
  return formatDt(value, fmt.isEmpty() ? QStringLiteral("c") : fmt);
}

}  // namespace zorda::printing
