// libFuzzer target: any bytes as the texts of the freight platform's document answers that the
// screen keeps (a date, a CT-e situation, an MDF-e status, a cancellation state): the date reader
// gives a valid date and time or its refusal naming the text, never a crash or another exception;
// every letter map gives one of its letters or nothing.
#include "transport/integrations/U_MultiCTe_Respostas.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

#define check(ok)                                                                     \
  do {                                                                                \
    if (!(ok)) {                                                                      \
      fprintf(stderr, "fuzz_multicte_documentos.cpp:%d: check failed\n", __LINE__); \
      abort();                                                                        \
    }                                                                                 \
  } while (0)

using namespace zorda::transport::integrations;

bool umaDe(const QString& letra, const char* letras) {
  return letra.isEmpty() || (letra.size() == 1 && QByteArray(letras).contains(char(letra.at(0).unicode())));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return 0;
  const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
  try {
    const QDateTime d = LeDataHoraPlataforma(texto);
    check(d.isValid());
  } catch (const EMultiCTe& e) {
    check(e.message().contains(texto));
  }
  check(umaDe(SituacaoCTe(texto), "ACGRPTI"));
  check(umaDe(SituacaoMDFe(texto), "ADCP"));
  check(umaDe(SituacaoCancelamento(texto), "CER"));
  return 0;
}
