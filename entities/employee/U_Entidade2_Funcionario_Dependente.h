#pragma once
// TF_Entidade2_Funcionario_Dependente (F_Entidade2_Funcionario_Dependente), "Detalhes do Dependente":
// one dependant of an employee or third party (ZORDA_RH.DEPENDENTE), written by its own save;
// `Entidade` names the calling role form, whose dependants list is refreshed afterwards.

#include "entities/zorda_entities_export.h"
#include "framework/C_DetailGrid2.h"
#include "framework/CampoCodigo.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

#include <list>

namespace zorda::entities {

using namespace zorda::ui;

class ZORDA_ENTITIES_EXPORT TF_Entidade2_Funcionario_Dependente : public zorda::framework::TF_DetailGrid2 {
 public:
  explicit TF_Entidade2_Funcionario_Dependente(TComponent* owner);
  ~TF_Entidade2_Funcionario_Dependente() override;
  const char* className() const override { return "TF_Entidade2_Funcionario_Dependente"; }

  TDBEdit *dbeNome, *dbeCpf, *dbeNacionalidade, *dbeEstadoCivil, *dbeUf, *dbeFrequenciaEscolar, *dbeUltimaVacinacao;
  TDBRadioGroup *rgGrauParentesco, *rgSexo;
  zorda::data::Query qryDependente;
  zorda::data::DataSource dsDependente{&qryDependente};
  zorda::data::UpdateSql updDependente;
  // "Funcionario" from the employee form; any other text refreshes the third party form.
  QString Entidade = QStringLiteral("Funcionario");

  void PreparaDetalhe(double CFunc, double CSeq, bool Insere);
  void PreparaDetalheAltera(double CFunc, double CDependente, bool Edita, double CSeq);
  // The school and vaccination dates are for children only.
  void RegraParentesco();
  bool GravaDependente();
  void FormShow(TComponent* Sender) override;
  void B_GravaClick(TComponent* Sender) override;
  void B_NovoClick(TComponent* Sender) override;
  void B_SairClick(TComponent* Sender) override;
  void FormCloseQuery(TComponent* Sender, bool& CanClose) override;
  void FormDestroy(TComponent* Sender) override;

 private:
  bool editando() const;
  void abre(double CFunc, double CDependente);
  double funcionario_ = 0;
  std::list<zorda::framework::TCampoCodigo> campos_;
};

extern ZORDA_ENTITIES_EXPORT LibraryGlobal<TF_Entidade2_Funcionario_Dependente> F_Entidade2_Funcionario_Dependente;

}  // namespace zorda::entities
