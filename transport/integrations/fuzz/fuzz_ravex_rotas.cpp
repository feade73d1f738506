// libFuzzer target: any bytes given as Ravex's routing answers to the route and route-item readers
// of the route return give a list, never a crash, a hang or an exception. A route or an order whose
// numbers are read carries no error; an error ends the order list.
#include "transport/integrations/U_IntegracaoMonitoramentoViagens_Respostas.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

#define check(ok)                                                             \
  do {                                                                        \
    if (!(ok)) {                                                              \
      fprintf(stderr, "fuzz_ravex_rotas.cpp:%d: check failed\n", __LINE__); \
      abort();                                                                \
    }                                                                         \
  } while (0)

using namespace zorda::transport::integrations::respostas;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 64 * 1024) return 0;
  const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
  for (const RotaRavex& r : rotasRavex(texto)) check(r.erro.isEmpty() || r.distanciaMetros == 0);
  const QList<ItemRotaRavex> itens = itensRotaRavex(texto);
  for (int i = 0; i < itens.size(); ++i) {
    check(itens[i].erro.isEmpty() || i == itens.size() - 1);
    if (itens[i].erro.isEmpty()) check(!std::isnan(itens[i].numero));
  }
  return 0;
}
