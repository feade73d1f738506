#include "purchasing/inbound/ParcelasTransportadora.h"

#include "framework/rotinas/Rotinas.h"

namespace zorda::purchasing::inbound {

std::vector<double> ValoresParcelasTransportadora(const std::vector<ParcelaPlano>& plano, double disponivel, double retido) {
  const double base = disponivel - zorda::rotinas::Arredonda(2, retido);
  if (plano.empty())
    return {base};
  std::vector<double> valores;
  double acumulado = 0;
  for (size_t i = 0; i < plano.size(); ++i) {
    if (i + 1 < plano.size()) {
      const double parcela = zorda::rotinas::Arredonda(2, plano[i].percentual * base / 100.0);
      acumulado += parcela;
      valores.push_back(parcela);
    } else {
      valores.push_back(base - acumulado);
    }
  }
  return valores;
}

}  // namespace zorda::purchasing::inbound
