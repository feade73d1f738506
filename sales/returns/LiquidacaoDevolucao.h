#pragma once
// The settlement of the goods-return wizard's page 1 ("&Baixa Título"). The settlement screen lives in
// a library that builds on this one, so it puts its opener here when PatchFaturamento loads and takes
// it away at LibExit. The opener shows the screen in its returns mode on the return in progress (its
// open-titles text, the return's client under the criterion "Cliente", the selectors, base date and
// criterion fixed), with `integral` as the integral flag, nothing committed (the settlement stays in
// the caller's transaction). It releases the screen afterwards, also when an error passes through.

#include "sales/returns/zorda_returns_export.h"

#include <functional>

namespace zorda::ui {
class TComponent;
}

namespace zorda::sales::returns {

struct DevolucaoEmAndamento;

struct AberturaLiquidacao {
  zorda::ui::TComponent* owner = nullptr;
  DevolucaoEmAndamento* devolucao = nullptr;
  bool integral = false;
};

using AberturaLiquidacaoDevolucao = std::function<void(const AberturaLiquidacao&)>;
extern ZORDA_RETURNS_EXPORT AberturaLiquidacaoDevolucao abreLiquidacaoDevolucao;

}  // namespace zorda::sales::returns
