// libFuzzer target: any text given as an NF-e's TX2 to the stub middleware's checks of its values
// gives an answer, never a crash, a hang or an exception; a refusal always carries a code and a text.
#include "edoc/testing/ValidacaoTotaisNFe.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 64 * 1024) return 0;
  const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
  const auto r = zorda::edoc::testing::validarTotaisNFe(texto.split(QLatin1Char('\n')));
  if (r && (r->codigo <= 0 || !r->motivo.startsWith(QStringLiteral("Rejeição: ")))) {
    fprintf(stderr, "fuzz_validacao_totais_nfe.cpp: a refusal without its code or text\n");
    abort();
  }
  return 0;
}
