// libFuzzer target: any body of a successful answer read as the webhooks client reads it, asked for
// the body or for the status. The reading never crashes; an answer without "status" and "message"
// is out of the expected form; one the caller wants whole comes back whole; "OK" only for a JSON
// object whose status is "OK".
#include "framework/services/Webhooks_API_Conn.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

#define check(ok)                                                                 \
  do {                                                                            \
    if (!(ok)) {                                                                  \
      fprintf(stderr, "fuzz_webhook_resposta.cpp:%d: check failed\n", __LINE__);  \
      abort();                                                                    \
    }                                                                             \
  } while (0)

using zorda::framework::services::TConexao;
using Tipo = TConexao::LeituraResposta::Tipo;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 64 * 1024)
    return 0;
  const QString body = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
  for (const bool devolveCorpo : {true, false}) {
    const TConexao::LeituraResposta l = TConexao::LeResposta(body, devolveCorpo);
    check(l.corpo.size() == body.size() - (body.contains(QLatin1String("\"mensagem\"")) ? 1 : 0));
    const bool noPadrao = l.corpo.contains(QLatin1String("status")) && l.corpo.contains(QLatin1String("message"));
    check((l.tipo == Tipo::ForaDoPadrao) == !noPadrao);
    if (devolveCorpo)
      check(l.tipo == Tipo::ForaDoPadrao || l.tipo == Tipo::Corpo);
    if (l.tipo == Tipo::Ok) {
      const zorda::net::JsonValue v = zorda::net::JsonValue::parse(l.corpo);
      check(v.isObject() && v.value(QStringLiteral("status")).toString() == QLatin1String("OK"));
    }
    if (l.tipo != Tipo::Recusa)
      check(l.mensagem.isEmpty());
  }
  return 0;
}
