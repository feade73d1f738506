#pragma once
// TF_Entidade2_Detalhe_Funcionario_Empresa (F_Entidade2_Detalhe_Funcionario_Empresa): the companies
// an entity is employed by, one line per company (its highest employee code and registration
// number), from which the employee form is opened on one company or empty for a new employment.

#include "entities/zorda_entities_export.h"
#include "framework/C_EntryGrid5.h"

namespace zorda::entities {

using namespace zorda::ui;

class ZORDA_ENTITIES_EXPORT TF_Entidade2_Detalhe_Funcionario_Empresa : public zorda::framework::TF_EntryGrid5 {
 public:
  explicit TF_Entidade2_Detalhe_Funcionario_Empresa(TComponent* owner);
  ~TF_Entidade2_Detalhe_Funcionario_Empresa() override;
  const char* className() const override { return "TF_Entidade2_Detalhe_Funcionario_Empresa"; }

  void FormShow(TComponent* Sender) override;
  void B_AlteraClick(TComponent* Sender) override;
  void B_ExcluiClick(TComponent* Sender) override;
  void B_NovoClick(TComponent* Sender);
};

extern ZORDA_ENTITIES_EXPORT LibraryGlobal<TF_Entidade2_Detalhe_Funcionario_Empresa> F_Entidade2_Detalhe_Funcionario_Empresa;

// The master's employee dispatch with the payroll in use: the list is shown when the entity has
// employee rows (true), else nothing is shown (false) and the caller opens the employee form.
ZORDA_ENTITIES_EXPORT bool MostraEmpresasFuncionario(double IdEntidade);

}  // namespace zorda::entities
