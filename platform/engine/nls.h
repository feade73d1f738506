#pragma once
// Per-session NLS settings. ZORDA.SET_NLS_PARAMETERS sets the Brazilian values the system relies on.

#include "platform/engine/zorda_engine_export.h"

#include <QString>

namespace ora {

struct ZORDA_ENGINE_EXPORT Nls {
  QChar decimalChar = QLatin1Char('.');  // NLS_NUMERIC_CHARACTERS, first character
  QChar groupChar = QLatin1Char(',');    // NLS_NUMERIC_CHARACTERS, second character
  QString dateFormat = QStringLiteral("DD-MON-RR");   // NLS_DATE_FORMAT
  QString timestampFormat = QStringLiteral("DD-MON-RR HH.MI.SSXFF AM");
  QString dateLanguage = QStringLiteral("AMERICAN");  // NLS_DATE_LANGUAGE: AMERICAN or PORTUGUESE (BRAZILIAN PORTUGUESE)
  QString currency = QStringLiteral("$");             // NLS_CURRENCY, for the 'L' mask

  // The values ZORDA.SET_NLS_PARAMETERS sets: ",." / "DD/MM/YYYY" / PORTUGUESE / "R$".
  static Nls brazilian();
};

}  // namespace ora
