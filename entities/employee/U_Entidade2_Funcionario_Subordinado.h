/*
 * Declares a detail form that owns its query, data source and update statements, so a row is
 * edited in memory and reaches the database when GravaSubordinado applies it.
 */
#pragma once
// TF_Entidade2_Funcionario_Subordinado (F_Entidade2_Funcionario_Subordinado), "Subordinado": one employee
// under an employee (ZORDA_RH.FUNCIONARIO_SUBORDINADO, with the right to approve their titles),
// written by its own save; the employee form's list is refreshed afterwards.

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

class ZORDA_ENTITIES_EXPORT TF_Entidade2_Funcionario_Subordinado : public zorda::framework::TF_DetailGrid2 {
 public:
  explicit TF_Entidade2_Funcionario_Subordinado(TComponent* owner);
  ~TF_Entidade2_Funcionario_Subordinado() override;
  const char* className() const override { return "TF_Entidade2_Funcionario_Subordinado"; }

  // The controls are created in the constructor, and this class's destructor does not delete them.
  TDBEdit* dbeSubordinado;
  TSpeedButton* sbSubordinado;
  TLabel* lblNome;
  TDBCheckBox* cbAprovacaoTitulo;
  zorda::data::Query qrySubordinado;
  // Members are built in declaration order, so the query stays above the data source that takes
  // its address.
  zorda::data::DataSource dsSubordinado{&qrySubordinado};
  zorda::data::UpdateSql updSubordinado;

  void PreparaDetalhe(double CFunc, bool Insere);
  bool GravaSubordinado();
  void FormShow(TComponent* Sender) override;
  void B_GravaClick(TComponent* Sender) override;
  void B_NovoClick(TComponent* Sender) override;
  void B_SairClick(TComponent* Sender) override;
  void FormCloseQuery(TComponent* Sender, bool& CanClose) override;
  void FormDestroy(TComponent* Sender) override;

 private:
  bool editando() const;
  // Superior's code, 0 until PreparaDetalhe sets it. New rows and B_NovoClick both take it from
  // here.
  double funcionario_ = 0;
  // Holds pointers to this form's query and controls, so it must not be used beyond the form's
  // lifetime.
  zorda::framework::TCampoCodigo campo_;
};

extern ZORDA_ENTITIES_EXPORT LibraryGlobal<TF_Entidade2_Funcionario_Subordinado> F_Entidade2_Funcionario_Subordinado;

}  // namespace zorda::entities
