#pragma once
// TF_Entidade2_Funcionario_Referencias (F_Entidade2_Funcionario_Referencias), "Detalhes da
// Referência": one personal or commercial reference of a third party, edited on the third party
// form's reference list (handed to NovoRegistro / AlteraRegistro). It has no rules of its own: the
// list gives the key, the kind's default and its description, and applies each post at once.

#include "entities/zorda_entities_export.h"
#include "framework/C_DetailGrid5.h"
#include "platform/data/datasource.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

namespace zorda::entities {

using namespace zorda::ui;

class ZORDA_ENTITIES_EXPORT TF_Entidade2_Funcionario_Referencias : public zorda::framework::TF_DetailGrid5 {
 public:
  // `referencias`: the data source of the list the controls are bound to.
  TF_Entidade2_Funcionario_Referencias(TComponent* owner, zorda::data::DataSource* referencias);
  ~TF_Entidade2_Funcionario_Referencias() override;
  const char* className() const override { return "TF_Entidade2_Funcionario_Referencias"; }

  TDBEdit *dbeCodigo, *dbeNome, *dbeFone1, *dbeFone2;
  TDBRadioGroup* rgReferencia;
  TDBMemo* dbmObservacao;
};

extern ZORDA_ENTITIES_EXPORT LibraryGlobal<TF_Entidade2_Funcionario_Referencias> F_Entidade2_Funcionario_Referencias;

}  // namespace zorda::entities
