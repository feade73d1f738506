// libFuzzer target: any body of the boleto registration service's 200 answer read as the registration
// reads it. It never crashes; a registered title always has an id of letters, digits, "-" or "_", of
// at most 60 characters, that the answer gives as a JSON text; the reasons of a refusal carry no
// braces.
#include "finance/receivables/PlugBoleto.h"

#include "platform/net/json.h"

#include <QRegularExpression>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

#define check(ok)                                                                 \
  do {                                                                            \
    if (!(ok)) {                                                                  \
      fprintf(stderr, "fuzz_registro_boleto.cpp:%d: check failed\n", __LINE__);   \
      abort();                                                                    \
    }                                                                             \
  } while (0)

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using zorda::receivables::RespostaRegistro;
  if (size > 64 * 1024)
    return 0;
  const QString corpo = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
  const RespostaRegistro r = zorda::receivables::LeRespostaRegistro(corpo);
  static const QRegularExpression valido(QStringLiteral("^[A-Za-z0-9_-]{1,60}$"));
  if (r.tipo == RespostaRegistro::Tipo::Registrado) {
    check(valido.match(r.id).hasMatch());
    const zorda::net::JsonValue v = zorda::net::JsonValue::parse(corpo);
    const zorda::net::JsonValue id =
        v.value(QStringLiteral("_dados")).value(QStringLiteral("_sucesso")).at(0).value(QStringLiteral("idintegracao"));
    check(id.isString() && id.toString().trimmed() == r.id);
  } else {
    check(r.id.isEmpty());
  }
  if (r.tipo == RespostaRegistro::Tipo::Recusado)
    check(!r.motivo.contains(QLatin1Char('{')) && !r.motivo.contains(QLatin1Char('}')));
  else
    check(r.motivo.isEmpty());
  return 0;
}
