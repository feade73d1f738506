#pragma once
// The receivable title of the goods-return wizard's page 7 ("&Título a Receber"). The titles list lives
// in a library that builds on this one, so it puts its opener here when PatchFaturamento loads and takes
// it away at LibExit. The opener creates the list on the first company's titles, opens a new title in the
// editor with the wizard's flag (the list and its editor read it while they live: the title then stays in
// the wizard's transaction) and frees the list, also when an error passes through.

#include "sales/returns/zorda_returns_export.h"

#include <functional>

namespace zorda::sales::returns {

using AberturaTituloReceberDevolucao = std::function<void(const bool* tituloDevolucao)>;
extern ZORDA_RETURNS_EXPORT AberturaTituloReceberDevolucao abreTituloReceberDevolucao;

}  // namespace zorda::sales::returns
