// libFuzzer target: the rural-monitoring service's answers as the client reads them. The first byte
// picks the reader (a record operation's rule A, B, C or D, a consultation, a monitoring list); the
// rest is the answer. Any text either reads or fails with ErroNicePlanet, never crashes; a file's
// address and a result's PDF address never keep a backslash; the state descriptions are one of the
// tables' texts or empty.
#include "entities/ruralproperty/tNicePlanetAPI.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

#define check(ok)                                                                    \
  do {                                                                               \
    if (!(ok)) {                                                                     \
      fprintf(stderr, "fuzz_niceplanet_resposta.cpp:%d: check failed\n", __LINE__);  \
      abort();                                                                       \
    }                                                                                \
  } while (0)

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zorda::entities;
  if (size == 0)
    return 0;
  const QString resposta = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
  try {
    switch (data[0] % 6) {
      case 0:
      case 1:
      case 2:
      case 3: {
        const niceplanet::RespostaRegistro r = niceplanet::lerRegistro("ABCD"[data[0] % 4], resposta);
        check(!r.url.contains(u'\\'));
        break;
      }
      case 4: {
        TMonitoramento m;
        niceplanet::lerConsulta(resposta, m);
        check(niceplanet::descricaoSolicitacao(m.status_solicitacao).size() <= 19);
        break;
      }
      default: {
        TMonitoramento m;
        if (niceplanet::lerResultado(resposta, m))
          check(!m.pdf.contains(u'\\'));
        check(niceplanet::descricaoMonitoramento(m.status_monitoramento).size() <= 9);
        break;
      }
    }
  } catch (const ErroNicePlanet&) {
  }
  (void)tNicePlanetAPI::converterData(resposta);
  (void)tNicePlanetAPI::cortarResposta(resposta);
  return 0;
}
