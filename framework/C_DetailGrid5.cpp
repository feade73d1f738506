/*
 * Forwards deletion to TDetailGridBase with the caller's choices and sorts detail grids through
 * the shared marker rewrite.
 */
#include "framework/C_DetailGrid5.h"

#include "framework/BrowseSupport.h"
#include "platform/ui/dbgrid.h"

namespace zorda::framework {

TF_DetailGrid5::TF_DetailGrid5(TComponent* owner, const QString& name) : TDetailGridBase(owner, name, 2) {}

void TF_DetailGrid5::ExcluiRegistro(zorda::data::Query*& MTable, bool Pergunta, int Retorno) {
  excluiRegistro(MTable, Pergunta, Retorno);
}

void TF_DetailGrid5::CliqueTitulo(TComponent* Sender, int Column) {
  auto* grid = dynamic_cast<TCustomDBGrid*>(Sender);
  zorda::data::Query* q = queryDaGrade(grid);
  const QString campo = campoDaColuna(grid, Column);
  if (!q || campo.isEmpty())
    return;
  // The last argument picks the editor variant, where a missing ORDER BY marker decides whether a
  // WHERE marker is added.
  ordenaSegundaSerie(*q, QStringLiteral("ORDER BY ") + aspas(campo), true);
}

}  // namespace zorda::framework
