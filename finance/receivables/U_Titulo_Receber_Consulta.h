#pragma once
// The receivable title read-only, as the return details' "&Título Receber" shows it: the titles list
// created unseen on the company's title, its editor locked but "Sair", "&Altera" pressed, the list
// freed afterwards (also when an error passes through). Leaving the view writes nothing.

#include "finance/receivables/zorda_receivables_export.h"

namespace zorda::ui {
class TComponent;
}

namespace zorda::finance::receivables {

// The title `sequencialTituloReceber` of company `codigoEmpresa` in the editor, read-only, until the
// user leaves it; the list is owned by `owner` while it lives.
ZORDA_RECEIVABLES_EXPORT void AbreTituloReceberSomenteLeitura(zorda::ui::TComponent* owner, double codigoEmpresa, double sequencialTituloReceber);

// Installs the opener into the return details (PatchFaturamento at load; removed at LibExit).
ZORDA_RECEIVABLES_EXPORT void InstalaTituloReceberConsulta(bool instala);

}  // namespace zorda::finance::receivables
