#pragma once
// The receivable title shown read-only from the return details ("&Título Receber"). The titles list
// and its editor live in a library that builds on this one, so it puts its opener here when
// PatchFaturamento loads and takes it away at LibExit. The opener creates the list (owned by `owner`)
// on the company's title, disables the editor's controls but "Sair", clicks the list's "&Altera" and
// frees the list, also when an error passes through.

#include "sales/returns/zorda_returns_export.h"

#include <functional>

namespace zorda::ui {
class TComponent;
}

namespace zorda::sales::returns {

using AberturaTituloReceberConsulta = std::function<void(zorda::ui::TComponent* owner, double codigoEmpresa, double sequencialTituloReceber)>;
extern ZORDA_RETURNS_EXPORT AberturaTituloReceberConsulta abreTituloReceberConsulta;

}  // namespace zorda::sales::returns
