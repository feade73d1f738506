#pragma once
// The payable title of the goods-return wizard's "&Título a Pagar". The payables list lives in a
// library above this one, so PatchFaturamento puts the opener here when it loads and takes it away at
// LibExit. The opener creates the list unseen under `owner` on the first company's titles, marks it as
// the return's (company, payee and amount of the return), opens a new title in the editor with
// instalments off, calls `aposEditor` with the key the insert drew once the editor is closed (the list
// still alive), and frees the list, also when an error passes through.

#include "sales/returns/zorda_returns_export.h"

#include <functional>

namespace zorda::ui {
class TComponent;
}

namespace zorda::sales::returns {

struct TituloPagarDevolucao {
  double empresa = 0;
  double fornecedor = 0;
  double valor = 0;
};

using AberturaTituloPagarDevolucao = std::function<void(zorda::ui::TComponent* owner, const TituloPagarDevolucao& titulo,
                                                        const std::function<void(double chave)>& aposEditor)>;
extern ZORDA_RETURNS_EXPORT AberturaTituloPagarDevolucao abreTituloPagarDevolucao;

}  // namespace zorda::sales::returns
