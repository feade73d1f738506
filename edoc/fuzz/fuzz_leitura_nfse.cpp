// libFuzzer target: any bytes given as the middleware's NFS-e answers (a consult line, a send's
// answer line, a consult that finds nothing) give a reading, never a crash, a hang or an exception;
// no field read holds a line break, a handle never holds the delimiter and is trimmed, and an RPS
// number or series read from an "EspdManNFSeJaExiste" line never holds ")".
#include "edoc/U_eDoc_LeituraNFSe.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
#define check(ok)                                                               \
  do {                                                                          \
    if (!(ok)) {                                                                \
      fprintf(stderr, "fuzz_leitura_nfse.cpp:%d: check failed\n", __LINE__);    \
      abort();                                                                  \
    }                                                                           \
  } while (0)

bool semQuebra(const QString& s) { return !s.contains(u'\r') && !s.contains(u'\n'); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 64 * 1024)
    return 0;
  const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
  for (const char* delimitador : {",", "|", ""}) {
    const QString d = QString::fromLatin1(delimitador);
    const zorda::edoc::TLinhaNFSe l = zorda::edoc::lerLinhaNFSe(texto, d);
    for (const QString* campo : {&l.protocolo, &l.idintegracao, &l.motivo, &l.situacao, &l.envemail, &l.email,
                                 &l.dtCancelamento, &l.dtAutorizacao, &l.nrps, &l.serie})
      check(semQuebra(*campo) && (d.isEmpty() || !campo->contains(d)));
    check(semQuebra(l.nprotcanc));
    const QString handle = zorda::edoc::handleLinhaNFSe(texto, d);
    check(handle == handle.trimmed());
    check(d.isEmpty() ? handle.isEmpty() : !handle.contains(d));
  }
  QString numero, serie;
  if (zorda::edoc::lerRPSExistente(texto, numero, serie))
    check(!numero.contains(u')') && !serie.contains(u')'));
  else
    check(numero.isEmpty() && serie.isEmpty());
  check(zorda::edoc::nfseEncontradaNoRetorno(texto) == !texto.toUpper().contains(QLatin1String("NENHUM")));
  return 0;
}
