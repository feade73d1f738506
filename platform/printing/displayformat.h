#pragma once
// Display formats in the syntax the system's masks are written in (not Qt's):
//   numbers: "0" digit, "#" optional digit, "." decimal point, "," anywhere in the section turns
//            on thousands grouping, ";" separates the positive, negative and zero sections,
//            text in double or single quotes and any other character are literals
//            (",0.00", "###,###,##0.000", "0.##", ",0.00;(,0.00)", "Total:,0");
//   dates:   d dd ddd dddd ddddd dddddd m mm mmm mmmm (minutes right after an hour) yy yyyy
//            h hh n nn s ss z zzz t tt c am/pm, "/" and ":" separators, quoted literals.
// Output follows the Brazilian settings: decimal comma, thousands point, dd/mm/yyyy, Portuguese
// month and day names. Only QtCore is used, so every layer may call it.

#include "platform/printing/zorda_printing_export.h"

#include <QChar>
#include <QDateTime>
#include <QString>

namespace zorda::printing {

// Formats a number with a mask. An empty mask gives the general form (up to 15 significant
// digits). Rounding is half away from zero on the value's 15 significant digits, so 1.005 with
// "0.00" gives "1,01" as the users' amounts expect.
ZORDA_PRINTING_EXPORT QString formatNumber(double value, const QString &fmt, QChar decimalSep = QLatin1Char(','),
                     QChar thousandSep = QLatin1Char('.'));

// The same for an exact decimal held as a whole number of units of 10^-scale (money in
// ten-thousandths: scale 4), rounded half away from zero on all its digits. An empty mask gives the
// plain decimal with the decimal separator.
ZORDA_PRINTING_EXPORT QString formatScaled(qint64 units, int scale, const QString &fmt,
                                           QChar decimalSep = QLatin1Char(','), QChar thousandSep = QLatin1Char('.'));

// Formats a date and time with a mask; a null date and time gives an empty text.
// An empty mask gives "c" (short date, then the time when it is not midnight).
ZORDA_PRINTING_EXPORT QString formatDateTime(const QDateTime &value, const QString &fmt);

} // namespace zorda::printing
