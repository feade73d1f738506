#pragma once
// TF_Entidade2_Funcionario_Empresa (F_Entidade2_Funcionario_Empresa), "Detalhes Empresa": one company
// an employee or third party may work in (ZORDA_RH.FUNCIONARIO_EMPRESA), written by its own save;
// `Entidade` names the calling role form, whose company list is refreshed afterwards.

#include "entities/zorda_entities_export.h"
#include "framework/C_DetailGrid2.h"
#include "framework/CampoCodigo.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

namespace zorda::entities {

using namespace zorda::ui;

class ZORDA_ENTITIES_EXPORT TF_Entidade2_Funcionario_Empresa : public zorda::framework::TF_DetailGrid2 {
 public:
  explicit TF_Entidade2_Funcionario_Empresa(TComponent* owner);
  ~TF_Entidade2_Funcionario_Empresa() override;
  const char* className() const override { return "TF_Entidade2_Funcionario_Empresa"; }

  TDBEdit* dbeEmpresa;
  TSpeedButton* sbEmpresa;
  TLabel* lblRazaoSocial;
  zorda::data::Query qryEmpresa;
  zorda::data::DataSource dsEmpresa{&qryEmpresa};
  zorda::data::UpdateSql updEmpresa;
  // "Funcionario" from the employee form; any other text refreshes the third party form.
  QString Entidade = QStringLiteral("Funcionario");

  void PreparaDetalhe(double CFunc, double CSeq, bool Insere);
  bool GravaEmpresa();
  void B_GravaClick(TComponent* Sender) override;
  void B_NovoClick(TComponent* Sender) override;
  void B_SairClick(TComponent* Sender) override;
  void FormCloseQuery(TComponent* Sender, bool& CanClose) override;
  void FormDestroy(TComponent* Sender) override;

 private:
  bool editando() const;
  double funcionario_ = 0;
  zorda::framework::TCampoCodigo campo_;
};

extern ZORDA_ENTITIES_EXPORT LibraryGlobal<TF_Entidade2_Funcionario_Empresa> F_Entidade2_Funcionario_Empresa;

}  // namespace zorda::entities
