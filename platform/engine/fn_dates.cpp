// Oracle's date functions: TRUNC/ROUND with a format, ADD_MONTHS, LAST_DAY, MONTHS_BETWEEN, NEXT_DAY.

#include "platform/engine/fn_internal.h"

#include <cmath>

namespace ora::fn {

namespace {

// DateTimeUs values are treated here as signed microsecond counts, so days, hours and minutes can
// be added and subtracted as plain integers.
constexpr qint64 kUsPerSecond = 1000000;
constexpr qint64 kUsPerDay = 86400 * kUsPerSecond;

// Floors instead of truncating, because C++ division rounds toward zero. For d = -1 the quotient
// is 0 and the remainder -1, so the day becomes -1; otherwise the last moments before day 0 would
// count as day 0.
qint64 dayNumber(DateTimeUs d) {
  qint64 days = d / kUsPerDay;
  if (d % kUsPerDay < 0) --days;
  return days;
}

DateTimeUs startOfDay(DateTimeUs d) { return dayNumber(d) * kUsPerDay; }

// Day 0 is a Thursday, hence the 4. Adding 7 first keeps negative days in range: day -1 gives (-1
// + 7 + 4) % 7 = 3, a Wednesday.
int weekdayOf(DateTimeUs d) { return static_cast<int>(((dayNumber(d) % 7) + 7 + 4) % 7); }  // 0 = Sunday

struct Parts {
  int y, mo, d, h, mi, s, us;
  explicit Parts(DateTimeUs v) { splitDateTime(v, y, mo, d, h, mi, s, us); }
};

enum class Unit { Century, Year, IsoYear, Quarter, Month, WeekOfYear, IsoWeek, WeekOfMonth, Day, WeekStart, Hour, Minute };

// Matches whole format names after trimming and upper-casing, so " mm " works. An empty format
// means Day, and an unknown one throws before any date is computed.
Unit unitOf(const QString& fmt) {
  const QString f = fmt.trimmed().toUpper();
  if (f.isEmpty() || f == QLatin1String("DD") || f == QLatin1String("DDD") || f == QLatin1String("J")) return Unit::Day;
  if (f == QLatin1String("CC") || f == QLatin1String("SCC")) return Unit::Century;
  if (f == QLatin1String("SYYYY") || f == QLatin1String("YYYY") || f == QLatin1String("YEAR") ||
      f == QLatin1String("SYEAR") || f == QLatin1String("YYY") || f == QLatin1String("YY") || f == QLatin1String("Y"))
    return Unit::Year;
  if (f == QLatin1String("IYYY") || f == QLatin1String("IYY") || f == QLatin1String("IY") || f == QLatin1String("I"))
    return Unit::IsoYear;
  if (f == QLatin1String("Q")) return Unit::Quarter;
  if (f == QLatin1String("MONTH") || f == QLatin1String("MON") || f == QLatin1String("MM") || f == QLatin1String("RM"))
    return Unit::Month;
  if (f == QLatin1String("WW")) return Unit::WeekOfYear;
  if (f == QLatin1String("IW")) return Unit::IsoWeek;
  if (f == QLatin1String("W")) return Unit::WeekOfMonth;
  if (f == QLatin1String("DAY") || f == QLatin1String("DY") || f == QLatin1String("D")) return Unit::WeekStart;
  if (f == QLatin1String("HH") || f == QLatin1String("HH12") || f == QLatin1String("HH24")) return Unit::Hour;
  if (f == QLatin1String("MI")) return Unit::Minute;
  throw OraError(1821, QStringLiteral("date format not recognized"));
}

DateTimeUs isoYearStart(int year) {
  // Monday of the week holding January 4th.
  const DateTimeUs jan4 = makeDateTime(year, 1, 4);
  // Shifts the Sunday-based weekday so that Monday is 0 and Sunday 6. January 4th 2026 is a
  // Sunday, so that ISO year starts six days earlier, on December 29th 2025.
  const int mondayBased = (weekdayOf(jan4) + 6) % 7;
  return jan4 - mondayBased * kUsPerDay;
}

// Start of the period holding d, and the start of the next one.
void period(DateTimeUs d, Unit u, DateTimeUs& start, DateTimeUs& next) {
  const Parts p(d);
  // Each case must set both start and next, since the callers pass them in uninitialized.
  switch (u) {
    case Unit::Century: {
      // Centuries begin in years ending in 01: 2000 gives 1901, and 2001 gives 2001.
      const int first = ((p.y - 1) / 100) * 100 + 1;
      start = makeDateTime(first, 1, 1);
      next = makeDateTime(first + 100, 1, 1);
      return;
    }
    case Unit::Year:
      start = makeDateTime(p.y, 1, 1);
      next = makeDateTime(p.y + 1, 1, 1);
      return;
    case Unit::IsoYear: {
      // The search starts one year ahead because the last days of December can belong to the next
      // ISO year. December 30th 2025 stays at 2026, while January 1st 2027 steps back to 2026.
      int y = p.y + 1;
      while (isoYearStart(y) > d) --y;
      start = isoYearStart(y);
      next = isoYearStart(y + 1);
      return;
    }
    case Unit::Quarter: {
      const int m = ((p.mo - 1) / 3) * 3 + 1;
      start = makeDateTime(p.y, m, 1);
      // From October, m + 3 would be month 13, so the year rolls over instead.
      next = m == 10 ? makeDateTime(p.y + 1, 1, 1) : makeDateTime(p.y, m + 3, 1);
      return;
    }
    case Unit::Month:
      start = makeDateTime(p.y, p.mo, 1);
      next = p.mo == 12 ? makeDateTime(p.y + 1, 1, 1) : makeDateTime(p.y, p.mo + 1, 1);
      return;
    case Unit::WeekOfYear: {
      const DateTimeUs jan1 = makeDateTime(p.y, 1, 1);
      const qint64 days = dayNumber(d) - dayNumber(jan1);
      // Weeks are counted from January 1st whatever its weekday: January 10th is 9 days in, 9 / 7
      // = 1, so its week starts on January 8th.
      start = jan1 + (days / 7) * 7 * kUsPerDay;
      next = start + 7 * kUsPerDay;
      return;
    }
    case Unit::IsoWeek: {
      const int mondayBased = (weekdayOf(d) + 6) % 7;
      start = startOfDay(d) - mondayBased * kUsPerDay;
      next = start + 7 * kUsPerDay;
      return;
    }
    case Unit::WeekOfMonth: {
      start = makeDateTime(p.y, p.mo, 1) + ((p.d - 1) / 7) * 7 * kUsPerDay;
      // The period is a full 7 days even when it starts on the 29th, so next can fall inside the
      // following month.
      next = start + 7 * kUsPerDay;
      return;
    }
    case Unit::Day:
      start = startOfDay(d);
      next = start + kUsPerDay;
      return;
    case Unit::WeekStart:
      // Weeks start on Sunday in the AMERICA and BRAZIL territories.
      start = startOfDay(d) - weekdayOf(d) * kUsPerDay;
      next = start + 7 * kUsPerDay;
      return;
    case Unit::Hour:
      start = makeDateTime(p.y, p.mo, p.d, p.h);
      next = start + 3600 * kUsPerSecond;
      return;
    case Unit::Minute:
      start = makeDateTime(p.y, p.mo, p.d, p.h, p.mi);
      next = start + 60 * kUsPerSecond;
      return;
  }
}

}  // namespace

DateTimeUs truncDate(DateTimeUs d, const QString& fmt) {
  DateTimeUs start, next;
  period(d, unitOf(fmt), start, next);
  return start;
}

DateTimeUs roundDate(DateTimeUs d, const QString& fmt) {
  const Unit u = unitOf(fmt);
  DateTimeUs start, next;
  period(d, u, start, next);
  const Parts p(d);
  bool up;
  // Calendar periods differ in length, so their turning points are fixed dates. July 1st of a
  // 365-day year is only 181 days in, and a midpoint test would round it down.
  switch (u) {
    case Unit::Century: up = ((p.y - 1) % 100) >= 50; break;  // rounds up from the year 51 of a century
    case Unit::Year: up = p.mo >= 7; break;                      // from July 1st
    // The turning point is the 16th of the quarter's second month: February 15th goes back to
    // January 1st, February 16th on to April 1st.
    case Unit::Quarter: up = ((p.mo - 1) % 3 == 1 && p.d >= 16) || (p.mo - 1) % 3 == 2; break;
    case Unit::Month: up = p.d >= 16; break;                     // from the 16th
    // An exact half rounds up, so noon goes to the next day.
    default: up = (d - start) * 2 >= (next - start); break;      // half of the period
  }
  return up ? next : start;
}

DateTimeUs addMonths(DateTimeUs d, qint64 months) {
  const Parts p(d);
  // Keeps the sum below from overflowing. The limit exceeds the whole span of accepted years, so a
  // clamped count still fails the year check when d is within that span.
  months = std::clamp<qint64>(months, -200000, 200000);
  const qint64 total = static_cast<qint64>(p.y) * 12 + (p.mo - 1) + months;
  // Floor division keeps the month within 1 to 12 for negative totals: total -1 gives y = -1 and m
  // = 12.
  const int y = static_cast<int>(total >= 0 ? total / 12 : (total - 11) / 12);
  const int m = static_cast<int>(total - static_cast<qint64>(y) * 12) + 1;
  if (y < -4712 || y > 9999) throw OraError(1841, QStringLiteral("(full) year must be between -4713 and +9999, and not be 0"));
  // Also caps days the target month lacks: January 30th 2025 plus one month is February 28th.
  // Going on from there gives March 31st, as February 28th was a last day.
  const int last = daysInMonth(y, m);
  // The last day of a month maps to the last day of the target month.
  const int day = (p.d == daysInMonth(p.y, p.mo) || p.d > last) ? last : p.d;
  return makeDateTime(y, m, day, p.h, p.mi, p.s, p.us);
}

DateTimeUs lastDay(DateTimeUs d) {
  const Parts p(d);
  return makeDateTime(p.y, p.mo, daysInMonth(p.y, p.mo), p.h, p.mi, p.s, p.us);
}

Value monthsBetween(DateTimeUs a, DateTimeUs b) {
  const Parts x(a);
  const Parts y(b);
  const qint64 months = (static_cast<qint64>(x.y) - y.y) * 12 + (x.mo - y.mo);
  const bool bothLast = x.d == daysInMonth(x.y, x.mo) && y.d == daysInMonth(y.y, y.mo);
  // Whole months come back as an integer and the time of day is ignored: March 31st against
  // February 28th 2025 is exactly 1.
  if (x.d == y.d || bothLast) return Value::integer(months);
  // The fraction counts 31-day months, with the time of day.
  const double secondsA = (x.h * 60.0 + x.mi) * 60.0 + x.s;
  const double secondsB = (y.h * 60.0 + y.mi) * 60.0 + y.s;
  // The fraction may be negative and then reduces the month count: March 1st against January 15th,
  // both at midnight, is 2 - 14/31, about 1.548. Microseconds are not counted.
  const double fraction = ((x.d - y.d) + (secondsA - secondsB) / 86400.0) / 31.0;
  return normalizeNumber(Value::real(cleanDecimal(static_cast<double>(months) + fraction)));
}

DateTimeUs nextDay(DateTimeUs d, const QString& dayName, const Nls& nls) {
  static const char* const en[7] = {"SUNDAY", "MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY"};
  // Both tables start at Sunday, so an index compares directly with weekdayOf.
  static const char* const pt[7] = {"DOMINGO",     "SEGUNDA-FEIRA", "TERÇA-FEIRA", "QUARTA-FEIRA",
                                    "QUINTA-FEIRA", "SEXTA-FEIRA",  "SÁBADO"};
  const QString wanted = upper(dayName.trimmed());
  const bool portuguese = isPortuguese(nls);
  int target = -1;
  for (int k = 0; k < 7 && target < 0; ++k) {
    const QString full = QString::fromUtf8(portuguese ? pt[k] : en[k]);
    // Taken after decoding, so it counts characters and not UTF-8 bytes; the accented Saturday
    // name keeps three letters.
    const QString abbr = full.left(3);
    // The full name, its abbreviation, or anything that starts with the abbreviation and is a prefix.
    if (wanted == full || wanted == abbr || (wanted.size() > 3 && full.startsWith(wanted))) target = k;
  }
  if (target < 0) throw OraError(1846, QStringLiteral("not a valid day of the week"));
  // Adding 7 avoids a negative remainder: from Friday (5) to Monday (1) is (1 - 5 + 7) % 7 = 3
  // days.
  int delta = (target - weekdayOf(d) + 7) % 7;
  // The result must be later than d, so asking for d's own weekday moves a full week. The time of
  // day is kept.
  if (delta == 0) delta = 7;
  return d + delta * kUsPerDay;
}

}  // namespace ora::fn
