// libFuzzer target: any bytes given as the middleware's MDF-e answers (the status, the send's lines,
// a consult line, the cancellation XML) give a reading, never a crash, a hang or an exception; the
// mode read is never longer than twelve characters, the labels never carry the separators "|" and
// ";", no key read is empty, and a cut cancellation XML ends with its closing tag when it has one.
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
  for (const char* delimitador : {",", "|", ""}) {
    const QString d = QString::fromLatin1(delimitador);
    for (const QString& chave : zorda::edoc::lerChavesEnvioMDFe(texto, d))
      check(!chave.isEmpty() && chave == chave.trimmed());
    const QString chave = zorda::edoc::chaveLinhaMDFe(texto, d);
    check(d.isEmpty() ? chave.isEmpty() : !chave.contains(d));
  }
  const QString xml = zorda::edoc::lerXMLCancelamentoMDFe(texto);
  check(xml.size() <= texto.size());
  if (texto.mid(9).contains(QLatin1String("</procCancMDFe>")))
    check(xml.endsWith(QLatin1String("</procCancMDFe>")));
  return 0;
}
