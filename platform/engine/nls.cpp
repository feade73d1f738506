#include "platform/engine/nls.h"

namespace ora {

Nls Nls::brazilian() {
  Nls n;
  n.decimalChar = QLatin1Char(',');
  n.groupChar = QLatin1Char('.');
  n.dateFormat = QStringLiteral("DD/MM/YYYY");
  n.timestampFormat = QStringLiteral("DD/MM/YYYY HH24:MI:SSXFF");
  n.dateLanguage = QStringLiteral("BRAZILIAN PORTUGUESE");
  n.currency = QStringLiteral("R$");
  return n;
}

}  // namespace ora
