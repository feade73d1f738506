#pragma once
// The collection instructions of the goods-return wizard's pages 1, 5 and 9 ("&Instrução"). The
// instruction screen lives in a library that builds on this one, so it puts its opener here when
// PatchFaturamento loads and takes it away at LibExit. The opener shows the screen in its returns mode
// on the return in progress: the titles of `sequencialPedido` through the return's own title query,
// the instruction the kind of return calls for preset (an empty code keeps the screen's own), nothing
// committed (the instructions stay in the caller's transaction). It releases the screen afterwards,
// also when an error passes through.

#include "sales/returns/zorda_returns_export.h"

#include <QString>
#include <functional>

namespace zorda::ui {
class TComponent;
}

namespace zorda::sales::returns {

struct DevolucaoEmAndamento;

struct AberturaInstrucao {
  zorda::ui::TComponent* owner = nullptr;
  DevolucaoEmAndamento* devolucao = nullptr;
  double sequencialPedido = 0;
  QString codigoInstrucao;
  QString descricaoInstrucao;
};

using AberturaInstrucaoDevolucao = std::function<void(const AberturaInstrucao&)>;
extern ZORDA_RETURNS_EXPORT AberturaInstrucaoDevolucao abreInstrucaoDevolucao;

}  // namespace zorda::sales::returns
