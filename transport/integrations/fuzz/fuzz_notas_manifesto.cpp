// The invoice list of a freight bill (NOTAS_MANIFESTO) as the manifest editor reads it: any text gives
// numbers or a refusal, never a crash; what it accepts is digits, commas and blanks only.
#include "transport/integrations/U_ManifestoCarga_Notas.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
  const auto numeros = zorda::transport::integrations::NumerosNotasManifesto(texto);
  if (!numeros)
    return 0;
  for (QChar c : texto)
    if (!(c.isDigit() && c.unicode() < 0x80) && c != QLatin1Char(',') && !c.isSpace())
      std::abort();
  if (numeros->size() != size_t(texto.count(QLatin1Char(',')) + 1))
    std::abort();
  for (qlonglong n : *numeros)
    if (n < 0)
      std::abort();
  return 0;
}
