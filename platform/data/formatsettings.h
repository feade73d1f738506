#pragma once
// Number and date settings that fields and parameters format and parse with. Each library holds its
// own (its connection owns them): nothing here is process-wide, so a library that changes its short
// date format changes nobody else's.

#include "platform/data/zorda_data_export.h"

#include <QChar>
#include <QDateTime>
#include <QString>
#include <optional>

namespace zorda::data {

struct ZORDA_DATA_EXPORT FormatSettings {
  QChar decimalSeparator = QLatin1Char(',');
  QChar thousandSeparator = QLatin1Char('.');
  QString shortDateFormat = QStringLiteral("dd/mm/yyyy");  // the original's syntax (mm = month)
  QString longTimeFormat = QStringLiteral("hh:nn:ss");     // nn = minutes
  QString currencyString = QStringLiteral("R$");

  // The workstation settings the libraries are written for.
  static FormatSettings brazilian() { return {}; }

  // General number form: up to 15 significant digits, decimal separator, no grouping ("12,5").
  QString floatToText(double v) const;
  // Reads "1.234,56", "1234,56", "-3" and, as a courtesy, "1234.56" when the text has no comma.
  std::optional<double> textToFloat(const QString& text) const;
  // Short date, then the time when it is not midnight ("31/01/2024", "31/01/2024 08:30:00").
  QString dateTimeToText(const QDateTime& v) const;
  QString dateToText(const QDateTime& v) const;
  // Parses the short date format with an optional time ("31/01/2024", "31/01/2024 8:30", "31/1/24").
  std::optional<QDateTime> textToDateTime(const QString& text) const;
};

}  // namespace zorda::data
