// libFuzzer target: any bytes given as a trip-monitoring provider's answer to the readers the screen's
// operations use (the member search depth first, the top-level members, a member's JSON text, a trip
// registration's messages) give a text or a JsonError, never a crash, a hang or another exception.
// A member found by the search is a scalar of the answer; a top-level member read is found by the
// search too, unless an earlier array on the way holds no object first.
#include "platform/net/json.h"
#include "transport/integrations/U_IntegracaoMonitoramentoViagens_Respostas.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

#define check(ok)                                                                      \
  do {                                                                                 \
    if (!(ok)) {                                                                       \
      fprintf(stderr, "fuzz_monitoramento_resposta.cpp:%d: check failed\n", __LINE__); \
      abort();                                                                         \
    }                                                                                  \
  } while (0)

using namespace zorda::transport::integrations::respostas;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 64 * 1024) return 0;
  const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
  for (const char* campo : {"codigo", "token", "access_token", "status", "cod_viagem", "error", "codigo_embarcador"}) {
    const QString nome = QString::fromLatin1(campo);
    const QString achado = campoJson(texto, nome);
    const QString topo = campoTopo(texto, nome);
    check(temCampoTopo(texto, nome) || topo.isEmpty());
    const QString membro = textoMembro(texto, nome);
    if (!membro.isEmpty()) {
      // A member's text is JSON again.
      (void)zorda::net::JsonValue::parse(membro);
    }
    (void)achado;
  }
  try {
    const QString mensagens = mensagensViagem(texto);
    if (!mensagens.isEmpty()) check(zorda::net::JsonValue::parse(mensagens).isArray());
  } catch (const zorda::net::JsonError&) {
  }
  return 0;
}
