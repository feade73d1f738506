// libFuzzer target: any bytes given as a coupon's consult line, as the service-status text, as a
// wrapped XML or as one of the SAT's answers give a reading or the SAT's separator refusal, never a
// crash or a hang. A consult line always reads as its 13 fields; an "A" only comes from its own word (or
// the letter itself); a SAT reading never names more than the answer holds.
#include "edoc/U_eDoc_LeituraCupom.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {
#define check(ok)                                                               \
  do {                                                                          \
    if (!(ok)) {                                                                \
      fprintf(stderr, "fuzz_leitura_cupom.cpp:%d: check failed\n", __LINE__);   \
      abort();                                                                  \
    }                                                                           \
  } while (0)
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 64 * 1024)
    return 0;
  const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
  using namespace zorda::edoc;
  for (const QString& d : {QStringLiteral(","), QStringLiteral("|"), QString()}) {
    for (bool comCodigo : {true, false}) {
      const LeituraRetornoCupom r = lerRetornoCupom(texto, d, comCodigo);
      check(r.campos.size() == 13);
      if (!comCodigo)
        check(r.campos.at(2).isEmpty());
      if (r.situacao == QLatin1String("A"))
        check(r.campos.at(4).trimmed().toUpper() == QLatin1String("AUTORIZADA") || r.campos.at(4) == QLatin1String("A"));
    }
    try {
      const RetornoSAT e = RetornoSAT::envio(texto, d);
      check(texto.contains(e.stat) && texto.contains(e.descricao));
    } catch (const std::runtime_error&) {
      check(d.isEmpty() || !texto.contains(d));
    }
    try {
      const RetornoSAT c = RetornoSAT::consulta(texto, d);
      check(c.dataEmissao.isEmpty() || c.dataEmissao.size() == 10);
    } catch (const std::runtime_error&) {
    }
    try {
      RetornoSAT::cancelamento(texto, d);
    } catch (const std::runtime_error&) {
    }
  }
  for (bool parametros : {false, true}) {
    const LeituraStatusNFCe s = lerStatusNFCe(texto, parametros);
    check(s.modo >= -1 && s.modo <= 5);
    check(!s.ambiente.contains(u'|') && !s.sitSefaz.contains(u';'));
  }
  const QString xml = extrairXMLCupom(texto);
  check(xml.size() <= texto.size());
  return 0;
}
