#include "platform/net/xsd.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>

namespace zorda::net::xsd {

QString dateTime(const QDateTime& value) {
  QString out = value.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
  if (value.time().msec() != 0) out += value.toString(QStringLiteral(".zzz"));
  if (value.timeSpec() == Qt::UTC) return out + QLatin1Char('Z');
  const int offset = value.offsetFromUtc();
  const int minutes = qAbs(offset) / 60;
  out += QStringLiteral("%1%2:%3")
             .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
             .arg(minutes / 60, 2, 10, QLatin1Char('0'))
             .arg(minutes % 60, 2, 10, QLatin1Char('0'));
  return out;
}

QDateTime parseDateTime(const QString& text) {
  static const QRegularExpression re(
      QStringLiteral("^(-?\\d{4,}-\\d{2}-\\d{2})T(\\d{2}:\\d{2}:\\d{2})(?:\\.(\\d+))?(Z|[+-]\\d{2}:\\d{2})?$"));
  const auto m = re.match(text.trimmed());
  if (!m.hasMatch()) return {};
  const QDate d = QDate::fromString(m.captured(1), Qt::ISODate);
  QTime t = QTime::fromString(m.captured(2), QStringLiteral("HH:mm:ss"));
  if (!d.isValid() || !t.isValid()) return {};
  const QString fraction = m.captured(3);
  if (!fraction.isEmpty()) t = t.addMSecs((fraction + QStringLiteral("00")).left(3).toInt());
  const QString zone = m.captured(4);
  if (zone.isEmpty()) return QDateTime(d, t, Qt::LocalTime);
  if (zone == QLatin1String("Z")) return QDateTime(d, t, Qt::UTC);
  const int sign = zone.startsWith(QLatin1Char('-')) ? -1 : 1;
  const int seconds = sign * (zone.mid(1, 2).toInt() * 3600 + zone.mid(4, 2).toInt() * 60);
  return QDateTime(d, t, Qt::OffsetFromUTC, seconds);
}

QString date(const QDate& value) {
  return value.toString(Qt::ISODate);
}

QString boolean(bool value) {
  return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString number(double value) {
  return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QByteArray base64Lines(const QByteArray& data) {
  const QByteArray flat = data.toBase64();
  QByteArray out;
  out.reserve(flat.size() + flat.size() / 76 * 2);
  for (qsizetype i = 0; i < flat.size(); i += 76) {
    if (i > 0) out += "\r\n";
    out += flat.mid(i, 76);
  }
  return out;
}

}  // namespace zorda::net::xsd
