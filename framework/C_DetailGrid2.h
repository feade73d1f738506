#pragma once
// Record editor of the first series: edits one row of a query its caller owns (NovoRegistro,
// AlteraRegistro, ExcluiRegistro, ConsultaRegistro), saves it in one transaction with the OnCommit
// hook, read-only without update rights. Novo and Grava are virtual for descendants that insert
// through another query or save more than MainTable.

#include "framework/DetailGridBase.h"
#include "framework/zorda_framework_export.h"

namespace zorda::framework {

class ZORDA_FRAMEWORK_EXPORT TF_DetailGrid2 : public TDetailGridBase {
 public:
  explicit TF_DetailGrid2(TComponent* owner, const QString& name = QString());
  const char* className() const override { return "TF_DetailGrid2"; }

  // Asks "Deseja excluir registro?" and deletes the current row.
  void ExcluiRegistro(zorda::data::Query*& MTable);
};

}  // namespace zorda::framework
