// Oracle's date format models: TO_CHAR(date[, mask[, nls]]) and TO_DATE/TO_TIMESTAMP(text[, mask[, nls]]),
// in English (AMERICAN) and Portuguese (PORTUGUESE, BRAZILIAN PORTUGUESE).

#include "platform/engine/fn_internal.h"
#include "platform/engine/functions.h"

#include <QDateTime>
#include <vector>

namespace ora::fn {

namespace {

constexpr qint64 kUsPerSecond = 1000000;
constexpr qint64 kUsPerDay = 86400 * kUsPerSecond;

const char* const kMonthsEn[12] = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                                   "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
const char* const kMonthsEnAbbr[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                       "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
const char* const kDaysEn[7] = {"SUNDAY", "MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY"};
const char* const kDaysEnAbbr[7] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};

// UTF-8 literals: Oracle prints the accents.
const char* const kMonthsPt[12] = {"JANEIRO", "FEVEREIRO", "MARÇO",    "ABRIL",   "MAIO",     "JUNHO",
                                   "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};
const char* const kMonthsPtAbbr[12] = {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN",
                                       "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"};
const char* const kDaysPt[7] = {"DOMINGO",     "SEGUNDA-FEIRA", "TERÇA-FEIRA", "QUARTA-FEIRA",
                                "QUINTA-FEIRA", "SEXTA-FEIRA",  "SÁBADO"};
const char* const kDaysPtAbbr[7] = {"DOM", "SEG", "TER", "QUA", "QUI", "SEX", "SÁB"};

struct Language {
  QString months[12];
  QString monthsAbbr[12];
  QString days[7];
  QString daysAbbr[7];
  int longestMonth = 0;
  int longestDay = 0;
};

Language makeLanguage(const char* const* m, const char* const* ma, const char* const* d, const char* const* da) {
  Language l;
  for (int i = 0; i < 12; ++i) {
    l.months[i] = QString::fromUtf8(m[i]);
    l.monthsAbbr[i] = QString::fromUtf8(ma[i]);
    l.longestMonth = std::max(l.longestMonth, static_cast<int>(l.months[i].size()));
  }
  for (int i = 0; i < 7; ++i) {
    l.days[i] = QString::fromUtf8(d[i]);
    l.daysAbbr[i] = QString::fromUtf8(da[i]);
    l.longestDay = std::max(l.longestDay, static_cast<int>(l.days[i].size()));
  }
  return l;
}

const Language& language(const Nls& nls) {
  static const Language en = makeLanguage(kMonthsEn, kMonthsEnAbbr, kDaysEn, kDaysEnAbbr);
  static const Language pt = makeLanguage(kMonthsPt, kMonthsPtAbbr, kDaysPt, kDaysPtAbbr);
  return isPortuguese(nls) ? pt : en;
}

enum class Tok {
  Literal, Fm, Fx,
  Dd, Ddd, D, Dy, Day, Mm, Mon, Month, Rm,
  Yyyy, Syyyy, Yyy, Yy, Y, YComma, Rr, Rrrr, Iyyy, Iyy, Iy, I,
  Hh, Hh24, Mi, Ss, Sssss, Ff, Am, AmDots, Ad, AdDots,
  Q, Ww, W, Iw, J, Cc, Scc, X,
};

enum class Case { Upper, Lower, Initcap };

struct DateToken {
  Tok tok;
  QString text;       // Literal
  Case letterCase = Case::Upper;
  int ffDigits = 6;   // FF1..FF9
  bool th = false;    // TH suffix
  Case thCase = Case::Upper;
};

[[noreturn]] void badDateFormat() { throw OraError(1821, QStringLiteral("date format not recognized")); }

bool matchCi(const QString& s, int i, const char* word) {
  for (int k = 0; word[k]; ++k) {
    if (i + k >= s.size() || s[i + k].toUpper() != QLatin1Char(word[k])) return false;
  }
  return true;
}

Case caseOf(const QString& s, int i, int len) {
  if (s[i].isLower()) return Case::Lower;
  if (len > 1 && i + 1 < s.size() && s[i + 1].isLower()) return Case::Initcap;
  return Case::Upper;
}

bool isNumericTok(Tok t) {
  switch (t) {
    case Tok::Dd: case Tok::Ddd: case Tok::D: case Tok::Mm: case Tok::Yyyy: case Tok::Syyyy: case Tok::Yyy:
    case Tok::Yy: case Tok::Y: case Tok::Rr: case Tok::Rrrr: case Tok::Iyyy: case Tok::Iyy: case Tok::Iy:
    case Tok::I: case Tok::Hh: case Tok::Hh24: case Tok::Mi: case Tok::Ss: case Tok::Sssss: case Tok::Q:
    case Tok::Ww: case Tok::W: case Tok::Iw: case Tok::J: case Tok::Cc: case Tok::Scc:
      return true;
    default:
      return false;
  }
}

std::vector<DateToken> parseDateMask(const QString& mask) {
  static const struct {
    const char* word;
    Tok tok;
  } table[] = {
      // Longest first within each leading letter.
      {"SYYYY", Tok::Syyyy}, {"SSSSS", Tok::Sssss}, {"SCC", Tok::Scc}, {"SS", Tok::Ss},
      {"YYYY", Tok::Yyyy}, {"Y,YYY", Tok::YComma}, {"YYY", Tok::Yyy}, {"YY", Tok::Yy}, {"Y", Tok::Y},
      {"RRRR", Tok::Rrrr}, {"RR", Tok::Rr}, {"RM", Tok::Rm},
      {"IYYY", Tok::Iyyy}, {"IYY", Tok::Iyy}, {"IW", Tok::Iw}, {"IY", Tok::Iy}, {"I", Tok::I},
      {"HH24", Tok::Hh24}, {"HH12", Tok::Hh}, {"HH", Tok::Hh},
      {"MONTH", Tok::Month}, {"MON", Tok::Mon}, {"MM", Tok::Mm}, {"MI", Tok::Mi},
      {"DAY", Tok::Day}, {"DDD", Tok::Ddd}, {"DD", Tok::Dd}, {"DY", Tok::Dy}, {"D", Tok::D},
      {"A.M.", Tok::AmDots}, {"P.M.", Tok::AmDots}, {"AM", Tok::Am}, {"PM", Tok::Am},
      {"A.D.", Tok::AdDots}, {"B.C.", Tok::AdDots}, {"AD", Tok::Ad}, {"BC", Tok::Ad},
      {"FM", Tok::Fm}, {"FX", Tok::Fx}, {"FF", Tok::Ff},
      {"WW", Tok::Ww}, {"W", Tok::W}, {"Q", Tok::Q}, {"J", Tok::J}, {"CC", Tok::Cc}, {"X", Tok::X},
  };
  std::vector<DateToken> out;
  int i = 0;
  const int n = mask.size();
  while (i < n) {
    const QChar c = mask[i];
    if (c == QLatin1Char('"')) {
      const int end = mask.indexOf(QLatin1Char('"'), i + 1);
      if (end < 0) badDateFormat();
      out.push_back({Tok::Literal, mask.mid(i + 1, end - i - 1)});
      i = end + 1;
      continue;
    }
    if (!c.isLetterOrNumber()) {
      // Punctuation and blanks stand for themselves.
      int j = i;
      while (j < n && !mask[j].isLetterOrNumber() && mask[j] != QLatin1Char('"')) ++j;
      out.push_back({Tok::Literal, mask.mid(i, j - i)});
      i = j;
      continue;
    }
    bool found = false;
    for (const auto& t : table) {
      if (!matchCi(mask, i, t.word)) continue;
      const int len = static_cast<int>(qstrlen(t.word));
      DateToken tok{t.tok, QString()};
      tok.letterCase = caseOf(mask, i, len);
      i += len;
      if (t.tok == Tok::Ff && i < n && mask[i] >= QLatin1Char('1') && mask[i] <= QLatin1Char('9')) {
        tok.ffDigits = mask[i].unicode() - '0';
        ++i;
      }
      if (isNumericTok(t.tok) && matchCi(mask, i, "TH")) {
        tok.th = true;
        tok.thCase = mask[i].isLower() ? Case::Lower : Case::Upper;
        i += 2;
      }
      if (isNumericTok(t.tok) && matchCi(mask, i, "SP")) badDateFormat();
      out.push_back(tok);
      found = true;
      break;
    }
    if (!found) badDateFormat();
  }
  return out;
}

QString applyCase(const QString& upperText, Case c) {
  switch (c) {
    case Case::Upper: return upperText;
    case Case::Lower: return fn::lower(upperText);
    case Case::Initcap: return fn::initcap(upperText);
  }
  return upperText;
}

QString ordinalSuffix(qint64 v) {
  const qint64 lastTwo = v % 100;
  if (lastTwo >= 11 && lastTwo <= 13) return QStringLiteral("TH");
  switch (v % 10) {
    case 1: return QStringLiteral("ST");
    case 2: return QStringLiteral("ND");
    case 3: return QStringLiteral("RD");
    default: return QStringLiteral("TH");
  }
}

QString padNumber(qint64 v, int width, bool fm) {
  QString s = QString::number(v < 0 ? -v : v);
  if (!fm && s.size() < width) s = s.rightJustified(width, QLatin1Char('0'));
  return v < 0 ? QLatin1Char('-') + s : s;
}

qint64 daysFromEpoch(DateTimeUs d) {
  qint64 days = d / kUsPerDay;
  if (d % kUsPerDay < 0) --days;
  return days;
}

// 0 = Sunday.
int weekday(DateTimeUs d) {
  const qint64 days = daysFromEpoch(d);  // 1970-01-01 was a Thursday
  return static_cast<int>(((days % 7) + 7 + 4) % 7);
}

int dayOfYear(int y, int m, int d) { return static_cast<int>(daysFromEpoch(makeDateTime(y, m, d)) - daysFromEpoch(makeDateTime(y, 1, 1))) + 1; }

// ISO 8601 week and week-based year.
void isoWeek(int y, int m, int d, int& isoYear, int& week) {
  const DateTimeUs date = makeDateTime(y, m, d);
  const int wd = (weekday(date) + 6) % 7;  // Monday = 0
  const qint64 thursday = daysFromEpoch(date) - wd + 3;
  int ty, tm, td, h, mi, s, us;
  splitDateTime(thursday * kUsPerDay, ty, tm, td, h, mi, s, us);
  isoYear = ty;
  week = static_cast<int>((thursday - daysFromEpoch(makeDateTime(ty, 1, 1))) / 7) + 1;
}

QString romanMonth(int m) {
  static const char* const r[12] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
  return QString::fromLatin1(r[m - 1]);
}

}  // namespace

bool isPortuguese(const Nls& nls) {
  return nls.dateLanguage.contains(QLatin1String("PORTUGUESE"), Qt::CaseInsensitive);
}

int daysInMonth(int year, int month) {
  static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0)) return 29;
  return days[(month - 1) % 12];
}

QString dateStorageText(DateTimeUs d, bool timestamp) { return isoText(d, timestamp); }

DateTimeUs wallClockNow() { return fromQDateTime(QDateTime::currentDateTime()); }

QString dateToChar(DateTimeUs date, const QString& mask, const Nls& nls) {
  const QString& fmt = mask.isEmpty() ? nls.dateFormat : mask;
  const std::vector<DateToken> tokens = parseDateMask(fmt);
  const Language& lang = language(nls);
  int y, mo, d, h, mi, s, us;
  splitDateTime(date, y, mo, d, h, mi, s, us);
  bool fm = false;
  QString out;
  for (const DateToken& t : tokens) {
    QString piece;
    qint64 num = 0;
    int width = 0;
    bool numeric = true;
    switch (t.tok) {
      case Tok::Literal: out += t.text; continue;
      case Tok::Fm: fm = !fm; continue;
      case Tok::Fx: continue;
      case Tok::Dd: num = d; width = 2; break;
      case Tok::Ddd: num = dayOfYear(y, mo, d); width = 3; break;
      case Tok::D: num = weekday(date) + 1; width = 1; break;
      case Tok::Mm: num = mo; width = 2; break;
      case Tok::Yyyy: case Tok::Rrrr: num = y; width = 4; break;
      case Tok::Syyyy:
        numeric = false;
        piece = (y < 0 ? QLatin1Char('-') : QLatin1Char(' ')) + padNumber(std::abs(y), 4, fm);
        break;
      case Tok::Yyy: num = y % 1000; width = 3; break;
      case Tok::Yy: case Tok::Rr: num = y % 100; width = 2; break;
      case Tok::Y: num = y % 10; width = 1; break;
      case Tok::YComma: {
        numeric = false;
        const QString digits = padNumber(y, 4, fm);
        piece = digits.size() > 3 ? digits.left(digits.size() - 3) + QLatin1Char(',') + digits.right(3) : digits;
        break;
      }
      case Tok::Iyyy: case Tok::Iyy: case Tok::Iy: case Tok::I: {
        int iy, iw;
        isoWeek(y, mo, d, iy, iw);
        width = t.tok == Tok::Iyyy ? 4 : t.tok == Tok::Iyy ? 3 : t.tok == Tok::Iy ? 2 : 1;
        num = width == 4 ? iy : iy % (width == 3 ? 1000 : width == 2 ? 100 : 10);
        break;
      }
      case Tok::Iw: {
        int iy, iw;
        isoWeek(y, mo, d, iy, iw);
        num = iw;
        width = 2;
        break;
      }
      case Tok::Hh: num = h % 12 == 0 ? 12 : h % 12; width = 2; break;
      case Tok::Hh24: num = h; width = 2; break;
      case Tok::Mi: num = mi; width = 2; break;
      case Tok::Ss: num = s; width = 2; break;
      case Tok::Sssss: num = (h * 60 + mi) * 60 + s; width = 5; break;
      case Tok::Q: num = (mo - 1) / 3 + 1; width = 1; break;
      case Tok::Ww: num = (dayOfYear(y, mo, d) - 1) / 7 + 1; width = 2; break;
      case Tok::W: num = (d - 1) / 7 + 1; width = 1; break;
      case Tok::J: num = daysFromEpoch(makeDateTime(y, mo, d)) + 2440588; width = 7; break;
      case Tok::Cc: case Tok::Scc: num = y > 0 ? (y - 1) / 100 + 1 : -((-y) / 100 + 1); width = 2; break;
      case Tok::Ff: {
        numeric = false;
        QString f = QString::number(us).rightJustified(6, QLatin1Char('0'));
        piece = t.ffDigits <= 6 ? f.left(t.ffDigits) : f + QString(t.ffDigits - 6, QLatin1Char('0'));
        break;
      }
      case Tok::X: out += nls.decimalChar; continue;
      case Tok::Am:
        numeric = false;
        piece = applyCase(h < 12 ? QStringLiteral("AM") : QStringLiteral("PM"), t.letterCase);
        break;
      case Tok::AmDots:
        numeric = false;
        piece = applyCase(h < 12 ? QStringLiteral("A.M.") : QStringLiteral("P.M."), t.letterCase);
        break;
      case Tok::Ad:
        numeric = false;
        piece = applyCase(y > 0 ? QStringLiteral("AD") : QStringLiteral("BC"), t.letterCase);
        break;
      case Tok::AdDots:
        numeric = false;
        piece = applyCase(y > 0 ? QStringLiteral("A.D.") : QStringLiteral("B.C."), t.letterCase);
        break;
      case Tok::Month: {
        numeric = false;
        piece = applyCase(lang.months[mo - 1], t.letterCase);
        if (!fm) piece = piece.leftJustified(lang.longestMonth, QLatin1Char(' '));
        break;
      }
      case Tok::Mon: numeric = false; piece = applyCase(lang.monthsAbbr[mo - 1], t.letterCase); break;
      case Tok::Day: {
        numeric = false;
        piece = applyCase(lang.days[weekday(date)], t.letterCase);
        if (!fm) piece = piece.leftJustified(lang.longestDay, QLatin1Char(' '));
        break;
      }
      case Tok::Dy: numeric = false; piece = applyCase(lang.daysAbbr[weekday(date)], t.letterCase); break;
      case Tok::Rm: {
        numeric = false;
        piece = applyCase(romanMonth(mo), t.letterCase);
        if (!fm) piece = piece.leftJustified(4, QLatin1Char(' '));
        break;
      }
    }
    if (numeric) {
      piece = padNumber(num, width, fm);
      if (t.th) {
        const QString suffix = ordinalSuffix(num < 0 ? -num : num);
        piece += t.thCase == Case::Lower ? suffix.toLower() : suffix;
      }
    }
    out += piece;
  }
  return out;
}

// ---- TO_DATE ----

namespace {

[[noreturn]] void dateError(int code, const char* message) { throw OraError(code, QString::fromLatin1(message)); }

struct DateParts {
  int year = -1, month = -1, day = -1, hour = -1, minute = -1, second = -1;
  int dayOfYear = -1;
  qint64 julian = -1;
  int sssss = -1;
  int microsecond = 0;
  int hour12 = -1;
  int pm = -1;  // 0 AM, 1 PM
  bool bc = false;
  int rrYear = -1;  // two-digit RR year awaiting the century rule
  int yyYear = -1;  // two-digit YY year: current century
  int partialYear = -1;
  int partialDigits = 0;
};

bool matchWordCi(const QString& in, int pos, const QString& word) {
  if (pos + word.size() > in.size()) return false;
  return QStringView(in).mid(pos, word.size()).compare(word, Qt::CaseInsensitive) == 0;
}

// Index of the month name matched at pos (full names first), advancing pos; -1 when none.
int matchName(const QString& in, int& pos, const QString* full, const QString* abbr, int count, bool allowFull,
              bool allowAbbr) {
  if (allowFull) {
    for (int k = 0; k < count; ++k) {
      if (matchWordCi(in, pos, full[k])) {
        pos += full[k].size();
        return k;
      }
    }
  }
  if (allowAbbr) {
    for (int k = 0; k < count; ++k) {
      if (matchWordCi(in, pos, abbr[k])) {
        pos += abbr[k].size();
        return k;
      }
    }
  }
  return -1;
}

}  // namespace

DateTimeUs textToDateAt(const QString& text, const QString& mask, const Nls& nls, DateTimeUs now, bool timestamp) {
  const QString& fmt = mask.isEmpty() ? (timestamp ? nls.timestampFormat : nls.dateFormat) : mask;
  const std::vector<DateToken> tokens = parseDateMask(fmt);
  const Language& lang = language(nls);
  DateParts p;
  bool fx = false;
  bool fm = false;
  int pos = 0;
  const int n = text.size();
  auto isBlank = [&](int k) { return k < n && text[k].isSpace(); };

  for (size_t ti = 0; ti < tokens.size(); ++ti) {
    const DateToken& t = tokens[ti];
    if (t.tok == Tok::Fx) {
      fx = !fx;
      continue;
    }
    if (t.tok == Tok::Fm) {
      fm = !fm;
      continue;
    }
    if (t.tok == Tok::Literal) {
      if (fx) {
        if (!matchWordCi(text, pos, t.text)) dateError(1861, "literal does not match format string");
        pos += t.text.size();
        continue;
      }
      const bool punctuation = !t.text.isEmpty() && !t.text[0].isLetterOrNumber();
      if (punctuation) {
        // Any run of punctuation and blanks (or none) stands for a separator.
        while (pos < n && !text[pos].isLetterOrNumber()) ++pos;
      } else {
        while (isBlank(pos)) ++pos;
        if (pos >= n) break;
        if (!matchWordCi(text, pos, t.text)) dateError(1861, "literal does not match format string");
        pos += t.text.size();
      }
      continue;
    }
    if (!fx) {
      while (isBlank(pos)) ++pos;
    }
    if (pos >= n) {
      if (fx) dateError(1840, "input value not long enough for date format");
      break;  // missing trailing elements keep their defaults
    }
    // Numeric elements read up to their width in digits (fewer when a non-digit follows).
    auto readNumber = [&](int maxDigits, bool allowSign = false) -> qint64 {
      bool negative = false;
      if (allowSign && pos < n && (text[pos] == QLatin1Char('-') || text[pos] == QLatin1Char('+'))) {
        negative = text[pos] == QLatin1Char('-');
        ++pos;
      }
      qint64 v = 0;
      int count = 0;
      while (pos < n && count < maxDigits && text[pos].isDigit() && text[pos].unicode() < 128) {
        v = v * 10 + (text[pos].unicode() - '0');
        ++pos;
        ++count;
      }
      if (count == 0) dateError(1858, "a non-numeric character was found where a numeric was expected");
      if (fx && !fm && count < maxDigits) dateError(1862, "the numeric value does not match the length of the format item");
      return negative ? -v : v;
    };
    switch (t.tok) {
      case Tok::Dd: {
        const qint64 v = readNumber(2);
        if (v < 1 || v > 31) dateError(1847, "day of month must be between 1 and last day of month");
        p.day = static_cast<int>(v);
        break;
      }
      case Tok::Ddd: {
        const qint64 v = readNumber(3);
        if (v < 1 || v > 366) dateError(1848, "day of year must be between 1 and 365 (366 for leap year)");
        p.dayOfYear = static_cast<int>(v);
        break;
      }
      case Tok::D: {
        const qint64 v = readNumber(1);
        if (v < 1 || v > 7) dateError(1839, "day of week must be between 1 and 7");
        break;
      }
      case Tok::Mm:
      case Tok::Mon:
      case Tok::Month:
      case Tok::Rm: {
        if (text[pos].isDigit() && t.tok == Tok::Mm) {
          const qint64 v = readNumber(2);
          if (v < 1 || v > 12) dateError(1843, "not a valid month");
          p.month = static_cast<int>(v);
        } else if (t.tok == Tok::Rm) {
          static const char* const r[12] = {"XII", "XI", "X", "IX", "VIII", "VII", "VI", "V", "IV", "III", "II", "I"};
          static const int v[12] = {12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
          int found = -1;
          for (int k = 0; k < 12 && found < 0; ++k) {
            if (matchCi(text, pos, r[k])) {
              pos += static_cast<int>(qstrlen(r[k]));
              found = v[k];
            }
          }
          if (found < 0) dateError(1843, "not a valid month");
          p.month = found;
        } else {
          const int k = matchName(text, pos, lang.months, lang.monthsAbbr, 12, !fx || t.tok != Tok::Mon,
                                  !fx || t.tok == Tok::Mon);
          if (k < 0) dateError(1843, "not a valid month");
          p.month = k + 1;
        }
        break;
      }
      case Tok::Dy:
      case Tok::Day: {
        const int k = matchName(text, pos, lang.days, lang.daysAbbr, 7, true, true);
        if (k < 0) dateError(1846, "not a valid day of the week");
        break;
      }
      case Tok::Yyyy:
      case Tok::Syyyy:
      case Tok::Rrrr:
      case Tok::Iyyy: {
        const int start = pos;
        const qint64 v = readNumber(4, t.tok == Tok::Syyyy);
        const int digits = pos - start;
        if (t.tok == Tok::Rrrr && digits <= 2) {
          p.rrYear = static_cast<int>(v);
        } else {
          if (v == 0 || v < -4712 || v > 9999)
            dateError(1841, "(full) year must be between -4713 and +9999, and not be 0");
          p.year = static_cast<int>(v);
        }
        break;
      }
      case Tok::Yy:
      case Tok::Rr:
      case Tok::Iy: {
        const int start = pos;
        const qint64 v = readNumber(4);  // YY and RR also take a four-digit year
        if (pos - start > 2) {
          if (v == 0) dateError(1841, "(full) year must be between -4713 and +9999, and not be 0");
          p.year = static_cast<int>(v);
        } else if (t.tok == Tok::Rr) {
          p.rrYear = static_cast<int>(v);
        } else {
          p.yyYear = static_cast<int>(v);
        }
        break;
      }
      case Tok::Yyy:
      case Tok::Iyy:
      case Tok::Y:
      case Tok::I: {
        const int width = (t.tok == Tok::Yyy || t.tok == Tok::Iyy) ? 3 : 1;
        p.partialYear = static_cast<int>(readNumber(width));
        p.partialDigits = width;
        break;
      }
      case Tok::YComma: {
        const qint64 thousands = readNumber(1);
        if (pos < n && text[pos] == QLatin1Char(',')) ++pos;
        const qint64 rest = readNumber(3);
        p.year = static_cast<int>(thousands * 1000 + rest);
        if (p.year == 0) dateError(1841, "(full) year must be between -4713 and +9999, and not be 0");
        break;
      }
      case Tok::Hh: {
        const qint64 v = readNumber(2);
        if (v < 1 || v > 12) dateError(1849, "hour must be between 1 and 12");
        p.hour12 = static_cast<int>(v);
        break;
      }
      case Tok::Hh24: {
        const qint64 v = readNumber(2);
        if (v > 23) dateError(1850, "hour must be between 0 and 23");
        p.hour = static_cast<int>(v);
        break;
      }
      case Tok::Mi: {
        const qint64 v = readNumber(2);
        if (v > 59) dateError(1851, "minutes must be between 0 and 59");
        p.minute = static_cast<int>(v);
        break;
      }
      case Tok::Ss: {
        const qint64 v = readNumber(2);
        if (v > 59) dateError(1852, "seconds must be between 0 and 59");
        p.second = static_cast<int>(v);
        break;
      }
      case Tok::Sssss: {
        const qint64 v = readNumber(5);
        if (v > 86399) dateError(1853, "seconds in day must be between 0 and 86399");
        p.sssss = static_cast<int>(v);
        break;
      }
      case Tok::Ff: {
        int count = 0;
        qint64 v = 0;
        while (pos < n && count < t.ffDigits && count < 9 && text[pos].isDigit() && text[pos].unicode() < 128) {
          v = v * 10 + (text[pos].unicode() - '0');
          ++pos;
          ++count;
        }
        if (count == 0) dateError(1858, "a non-numeric character was found where a numeric was expected");
        while (count < 6) {
          v *= 10;
          ++count;
        }
        while (count > 6) {
          v /= 10;
          --count;
        }
        p.microsecond = static_cast<int>(v);
        break;
      }
      case Tok::X:
        if (text[pos] != nls.decimalChar && text[pos] != QLatin1Char('.'))
          dateError(1861, "literal does not match format string");
        ++pos;
        break;
      case Tok::Am:
      case Tok::AmDots: {
        if (matchCi(text, pos, "A.M.") || matchCi(text, pos, "P.M.")) {
          p.pm = text[pos].toUpper() == QLatin1Char('P') ? 1 : 0;
          pos += 4;
        } else if (matchCi(text, pos, "AM") || matchCi(text, pos, "PM")) {
          p.pm = text[pos].toUpper() == QLatin1Char('P') ? 1 : 0;
          pos += 2;
        } else {
          dateError(1855, "AM/A.M. or PM/P.M. required");
        }
        break;
      }
      case Tok::Ad:
      case Tok::AdDots: {
        if (matchCi(text, pos, "A.D.") || matchCi(text, pos, "B.C.")) {
          p.bc = text[pos].toUpper() == QLatin1Char('B');
          pos += 4;
        } else if (matchCi(text, pos, "AD") || matchCi(text, pos, "BC")) {
          p.bc = text[pos].toUpper() == QLatin1Char('B');
          pos += 2;
        } else {
          dateError(1856, "BC/B.C. or AD/A.D. required");
        }
        break;
      }
      case Tok::J: {
        const qint64 v = readNumber(7);
        if (v < 1 || v > 5373484) dateError(1854, "julian date must be between 1 and 5373484");
        p.julian = v;
        break;
      }
      case Tok::Q:
      case Tok::Ww:
      case Tok::W:
      case Tok::Iw:
      case Tok::Cc:
      case Tok::Scc:
        dateError(1820, "format code cannot appear in date input format");
      case Tok::Literal:
      case Tok::Fm:
      case Tok::Fx:
        break;
    }
  }
  while (isBlank(pos)) ++pos;
  if (pos < n) dateError(1830, "date format picture ends before converting entire input string");

  int ny, nmo, nd, nh, nmi, ns, nus;
  splitDateTime(now, ny, nmo, nd, nh, nmi, ns, nus);
  int year = p.year;
  if (year < 0 && p.rrYear >= 0) {
    const int cy = ny % 100;
    int century = ny / 100;
    if (p.rrYear < 50 && cy >= 50) ++century;
    if (p.rrYear >= 50 && cy < 50) --century;
    year = century * 100 + p.rrYear;
  }
  if (year < 0 && p.yyYear >= 0) year = (ny / 100) * 100 + p.yyYear;
  if (year < 0 && p.partialYear >= 0) {
    const int mod = p.partialDigits == 3 ? 1000 : 10;
    year = (ny / mod) * mod + p.partialYear;
  }
  if (year < 0) year = ny;
  if (p.bc) year = -year + 1;
  int month = p.month > 0 ? p.month : nmo;
  int day = p.day > 0 ? p.day : 1;
  if (p.julian >= 0) {
    int jy, jm, jd, h, mi, s, us;
    splitDateTime((p.julian - 2440588) * kUsPerDay, jy, jm, jd, h, mi, s, us);
    year = jy;
    month = jm;
    day = jd;
  }
  if (p.dayOfYear > 0) {
    const int yearDays = daysInMonth(year, 2) == 29 ? 366 : 365;
    if (p.dayOfYear > yearDays) dateError(1848, "day of year must be between 1 and 365 (366 for leap year)");
    int jy, jm, jd, h, mi, s, us;
    splitDateTime(makeDateTime(year, 1, 1) + (p.dayOfYear - 1) * kUsPerDay, jy, jm, jd, h, mi, s, us);
    month = jm;
    day = jd;
  }
  if (day > daysInMonth(year, month)) dateError(1839, "date not valid for month specified");
  int hour = 0;
  if (p.hour12 > 0) {
    hour = p.hour12 % 12 + (p.pm == 1 ? 12 : 0);
  } else if (p.hour >= 0) {
    hour = p.hour;
  }
  int minute = p.minute >= 0 ? p.minute : 0;
  int second = p.second >= 0 ? p.second : 0;
  if (p.sssss >= 0) {
    hour = p.sssss / 3600;
    minute = (p.sssss / 60) % 60;
    second = p.sssss % 60;
  }
  return makeDateTime(year, month, day, hour, minute, second, timestamp ? p.microsecond : 0);
}

DateTimeUs textToDate(const QString& text, const QString& mask, const Nls& nls, DateTimeUs now) {
  return textToDateAt(text, mask, nls, now == 0 ? wallClockNow() : now, false);
}

}  // namespace ora::fn
