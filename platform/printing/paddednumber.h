#pragma once
// A number through its mask with blanks in front up to a width, written in one allocation: the
// matrix layouts right-align most of their amounts, thousands of cells a page.

#include "platform/printing/zorda_printing_export.h"

#include <QString>

namespace zorda::printing {

// formatNumber's text preceded by (width - length) blanks; a text that is not shorter comes back
// as formatNumber gives it. Nothing is trimmed.
ZORDA_PRINTING_EXPORT QString formatNumberPadded(double value, const QString &fmt, int width,
                                                 QChar decimalSep = QLatin1Char(','), QChar thousandSep = QLatin1Char('.'));

}  // namespace zorda::printing
