#include "purchasing/inbound/ParcelasTransportadora.h"

#include "platform/data/currency.h"

namespace zorda::purchasing::inbound {

using zorda::data::Currency;

// On the decimals the NUMBERs hold: a share that is an exact half cent goes to the even cent, and the
// last instalment is the exact remainder.
std::vector<double> ValoresParcelasTransportadora(const std::vector<ParcelaPlano>& plano, double disponivel, double retido) {
  const Currency base = Currency::fromExact(ora::Exact::fromNumber(disponivel), Currency::Rounding::HalfEven) -
                        Currency::fromNumber(retido, Currency::Rounding::HalfEven, 2);
  if (plano.empty())
    return {base.toDouble()};
  std::vector<double> valores;
  Currency acumulado;
  for (size_t i = 0; i < plano.size(); ++i) {
    if (i + 1 < plano.size()) {
      const Currency parcela = Currency::fromExact(
          (ora::Exact::fromNumber(plano[i].percentual) * base.exact())
              .dividedBy(ora::Exact::fromInteger(100), 2, ora::Rounding::HalfEven),
          Currency::Rounding::HalfEven, 2);
      acumulado += parcela;
      valores.push_back(parcela.toDouble());
    } else {
      valores.push_back((base - acumulado).toDouble());
    }
  }
  return valores;
}

}  // namespace zorda::purchasing::inbound
