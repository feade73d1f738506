#pragma once
// The instalments of a carrier's plan over the value an invoice leaves to pay: each instalment but the
// last takes its percentage of the available value rounded to cents, the last the remainder. The
// withheld taxes are deducted once: the percentages share what is left after Arredonda(withheld, 2),
// so that the plan adds up to available − withheld.

#include <vector>

namespace zorda::purchasing::inbound {

struct ParcelaPlano {
  int numero = 0;
  double percentual = 0;
  int diasVencimento = 0;
};

// The values of the titles, in plan order; an empty plan gives one title of the whole.
std::vector<double> ValoresParcelasTransportadora(const std::vector<ParcelaPlano>& plano, double disponivel, double retido);

}  // namespace zorda::purchasing::inbound
