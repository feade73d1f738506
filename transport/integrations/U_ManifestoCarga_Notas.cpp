#include "transport/integrations/U_ManifestoCarga_Notas.h"

#include <QStringList>

namespace zorda::transport::integrations {

std::optional<std::vector<qlonglong>> NumerosNotasManifesto(const QString& texto) {
  std::vector<qlonglong> numeros;
  for (const QString& parte : texto.split(QLatin1Char(','))) {
    const QString n = parte.trimmed();
    // At most 18 digits: every such number fits the 64-bit value it is bound as.
    if (n.isEmpty() || n.size() > 18)
      return std::nullopt;
    for (QChar c : n)
      if (c < QLatin1Char('0') || c > QLatin1Char('9'))
        return std::nullopt;
    numeros.push_back(n.toLongLong());
  }
  return numeros;
}

}  // namespace zorda::transport::integrations
