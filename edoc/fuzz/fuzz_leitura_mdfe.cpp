// libFuzzer target: any bytes given as the middleware's MDF-e status answer give a reading, never a
// crash, a hang or an exception; the mode read is never longer than twelve characters and the
// labels never carry the separators "|" and ";".
#include "edoc/U_eDoc_LeituraMDFe.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
#define check(ok)                                                               \
  do {                                                                          \
    if (!(ok)) {                                                                \
      fprintf(stderr, "fuzz_leitura_mdfe.cpp:%d: check failed\n", __LINE__);    \
      abort();                                                                  \
    }                                                                           \
  } while (0)
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 64 * 1024)
    return 0;
  const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
  const zorda::edoc::TStatusMDFe s = zorda::edoc::lerStatusMDFe(texto);
  check(s.modo.size() <= 12);
  for (const QString* l : {&s.ambiente, &s.sefaz})
    check(!l->contains(u'|') && !l->contains(u';'));
  check(s.contingencia() == (s.modo != QLatin1String("Normal")));
  return 0;
}
