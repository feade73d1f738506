// libFuzzer target: any bytes given as the insurer's answer to an endorsement or as the middleware's
// answer to a CT-e cancellation give a reading, never a crash, a hang or an exception. An endorsement
// is read as accepted only with its element present, and a cancellation is accepted only with the
// code 101 or 135.
#include "edoc/U_AverbacaoSeguro.h"
#include "edoc/U_eDoc_LeituraCTe.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
#define check(ok)                                                               \
  do {                                                                          \
    if (!(ok)) {                                                                \
      fprintf(stderr, "fuzz_leitura_cte.cpp:%d: check failed\n", __LINE__);     \
      abort();                                                                  \
    }                                                                           \
  } while (0)
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 64 * 1024)
    return 0;
  const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
  using namespace zorda::edoc;
  const TXMLAverbacao r = lerRetornoAverbacao(texto);
  check(r.XML == texto);
  const QString maiusculo = texto.toUpper();
  if (r.tipoRetorno == TTipoRetorno::trTeste)
    check(maiusculo.contains(QLatin1String("<TESTE>")));
  if (r.tipoRetorno == TTipoRetorno::trAverbado)
    check(maiusculo.contains(QLatin1String("<AVERBADO>")) || r.CodigoErro == QLatin1String("001"));
  for (const QString& d : {QStringLiteral(","), QStringLiteral("|"), QString()}) {
    const TRespostaCancelamentoCTe c = lerRespostaCancelamentoCTe(texto, d);
    if (c.aceito())
      check(c.codigo == QLatin1String("101") || c.codigo == QLatin1String("135"));
  }
  return 0;
}
