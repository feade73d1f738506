#include "platform/data/formatsettings.h"

#include "platform/printing/displayformat.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <charconv>

namespace zorda::data {

namespace {

// Number text with the point replaced by the decimal separator.
QString latin1WithSeparator(const char* text, int n, QChar decimalSeparator) {
  QString out(n, Qt::Uninitialized);
  QChar* d = out.data();
  for (int i = 0; i < n; ++i)
    d[i] = text[i] == '.' ? decimalSeparator : QChar(QLatin1Char(text[i]));
  return out;
}

}  // namespace

QString FormatSettings::floatToText(double v) const {
  // The general form: 15 significant digits, no trailing zeros, exponent only for huge or tiny values.
  if (std::isnan(v) || std::isinf(v))
    return zorda::printing::formatNumber(v, QString(), decimalSeparator, thousandSeparator);
  if (v == 0)
    v = 0.0;  // no "-0"
  char buf[48];
  const char* end = nullptr;
  // Grids and exports call this for every cell. Any text of at most 15 significant digits that reads
  // back to the value is what 15 significant digits print (a double carries more than 15 digits, so
  // rounding to 15 cannot move away from it). Amounts usually have few decimals: an integer m with k
  // decimals is found by scaling, and m / 10^k == v (one correctly rounded division) proves it.
  static constexpr double kPow10[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7};
  if (v == 0 || std::fabs(v) >= 1e-4) {
    for (int k = 0; k < 8; ++k) {
      const double m = std::nearbyint(v * kPow10[k]);
      if (std::fabs(m) >= 1e15)
        break;
      if (m / kPow10[k] != v)
        continue;
      char* out = buf + sizeof buf;
      auto n = static_cast<unsigned long long>(std::fabs(m));
      for (int i = 0; i < k; ++i, n /= 10)
        *--out = char('0' + n % 10);
      if (k > 0)
        *--out = '.';
      do {
        *--out = char('0' + n % 10);
        n /= 10;
      } while (n > 0);
      if (m < 0)
        *--out = '-';
      return latin1WithSeparator(out, int(buf + sizeof buf - out), decimalSeparator);
    }
  }
  // The shortest digits that read back to the value; when there are more than 15 of them the value
  // is rounded to 15.
  char digits[24];
  int count = 0;
  int exponent = 0;
  bool negative = false;
  {
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    const char* p = buf;
    if (*p == '-') {
      negative = true;
      ++p;
    }
    for (; p < r.ptr && *p != 'e'; ++p)
      if (*p != '.')
        digits[count++] = *p;
    if (p < r.ptr)
      std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), r.ptr, exponent);
  }
  char* out = buf;
  if (count > 15 || exponent < -4 || exponent >= 15) {
    end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15).ptr;
  } else {
    if (negative)
      *out++ = '-';
    if (exponent < 0) {
      *out++ = '0';
      *out++ = '.';
      for (int i = exponent + 1; i < 0; ++i)
        *out++ = '0';
      for (int i = 0; i < count; ++i)
        *out++ = digits[i];
    } else {
      for (int i = 0; i <= exponent; ++i)
        *out++ = i < count ? digits[i] : '0';
      if (count > exponent + 1) {
        *out++ = '.';
        for (int i = exponent + 1; i < count; ++i)
          *out++ = digits[i];
      }
    }
    end = out;
  }
  return latin1WithSeparator(buf, int(end - buf), decimalSeparator);
}

std::optional<double> FormatSettings::textToFloat(const QString& text) const {
  QString t = text.trimmed();
  if (t.isEmpty())
    return std::nullopt;
  if (t.contains(decimalSeparator)) {
    t.remove(thousandSeparator);
    t.replace(decimalSeparator, QLatin1Char('.'));
  } else if (thousandSeparator != QLatin1Char('.')) {
    t.remove(thousandSeparator);
  } else {
    // No decimal separator: a point is a thousands separator only in groups of three ("1.234.567").
    static const QRegularExpression grouped(QStringLiteral("^[-+]?\\d{1,3}(\\.\\d{3})+$"));
    if (grouped.match(t).hasMatch())
      t.remove(thousandSeparator);
  }
  bool ok = false;
  const double v = t.toDouble(&ok);
  if (!ok)
    return std::nullopt;
  return v;
}

namespace {

// The usual "dd/mm/yyyy" and "hh:nn:ss" written directly: grids and exports call this for every cell.
void putTwo(QChar*& p, int v) {
  *p++ = QLatin1Char(char('0' + v / 10));
  *p++ = QLatin1Char(char('0' + v % 10));
}

bool usualDate(const QString& f) { return f == QLatin1String("dd/mm/yyyy"); }

// "dd/mm/yyyy", then " hh:nn:ss" when a time is given (years 1000 to 9999).
QString usualText(const QDate& d, const QTime* t) {
  QString s(t ? 19 : 10, Qt::Uninitialized);
  QChar* p = s.data();
  int y, m, day;
  d.getDate(&y, &m, &day);
  putTwo(p, day);
  *p++ = QLatin1Char('/');
  putTwo(p, m);
  *p++ = QLatin1Char('/');
  putTwo(p, (y / 100) % 100);
  putTwo(p, y % 100);
  if (t) {
    *p++ = QLatin1Char(' ');
    putTwo(p, t->hour());
    *p++ = QLatin1Char(':');
    putTwo(p, t->minute());
    *p++ = QLatin1Char(':');
    putTwo(p, t->second());
  }
  return s;
}

}  // namespace

QString FormatSettings::dateTimeToText(const QDateTime& v) const {
  if (!v.isValid())
    return {};
  if (usualDate(shortDateFormat) && longTimeFormat == QLatin1String("hh:nn:ss")) {
    const QDate d = v.date();
    if (d.year() >= 1000) {
      const QTime t = v.time();
      return usualText(d, t != QTime(0, 0) ? &t : nullptr);
    }
  }
  if (v.time() == QTime(0, 0))
    return zorda::printing::formatDateTime(v, shortDateFormat);
  return zorda::printing::formatDateTime(v, shortDateFormat + QLatin1Char(' ') + longTimeFormat);
}

QString FormatSettings::dateToText(const QDateTime& v) const {
  if (!v.isValid())
    return {};
  if (usualDate(shortDateFormat)) {
    const QDate d = v.date();
    if (d.year() >= 1000)
      return usualText(d, nullptr);
  }
  return zorda::printing::formatDateTime(v, shortDateFormat);
}

std::optional<QDateTime> FormatSettings::textToDateTime(const QString& text) const {
  const QString t = text.trimmed();
  if (t.isEmpty())
    return std::nullopt;
  // Order of day, month and year as the short date format writes them.
  const QString f = shortDateFormat.toLower();
  const int pd = f.indexOf(QLatin1Char('d')), pm = f.indexOf(QLatin1Char('m')), py = f.indexOf(QLatin1Char('y'));
  if (pd < 0 || pm < 0 || py < 0)
    return std::nullopt;
  static const QRegularExpression re(
      QStringLiteral("^(\\d{1,4})[/.\\-](\\d{1,2})[/.\\-](\\d{1,4})(?:\\s+(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?)?$"));
  const auto m = re.match(t);
  if (!m.hasMatch())
    return std::nullopt;
  struct Part { int pos; int value; QString text; };
  Part parts[3] = {{pd, 0, {}}, {pm, 0, {}}, {py, 0, {}}};
  // Sort the three format positions to know which captured group each one is.
  int order[3] = {0, 1, 2};
  std::sort(order, order + 3, [&](int a, int b) { return parts[a].pos < parts[b].pos; });
  for (int i = 0; i < 3; ++i)
    parts[order[i]].text = m.captured(i + 1);
  const int day = parts[0].text.toInt();
  const int month = parts[1].text.toInt();
  int year = parts[2].text.toInt();
  if (parts[2].text.size() <= 2)
    year += year < 50 ? 2000 : 1900;
  const QDate date(year, month, day);
  if (!date.isValid())
    return std::nullopt;
  QTime time(0, 0);
  if (!m.captured(4).isEmpty()) {
    time = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).isEmpty() ? 0 : m.captured(6).toInt());
    if (!time.isValid())
      return std::nullopt;
  }
  return QDateTime(date, time);
}

}  // namespace zorda::data
