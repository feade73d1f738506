#pragma once
// TF_Entidade2_AssessorPecuario (F_Entidade2_AssessorPecuario), "Entidade Assessor Pecuário": the
// role form of the livestock advisor, who brokers cattle purchases for a commission. Its row holds
// the commission type and the commission closing type. The role query is in edit from the show on,
// so leaving always asks whether to save (an unsaved new row loses the number it drew).

#include "entities/master/U_Entidade2_PapelForm.h"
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

class ZORDA_ENTITIES_EXPORT TF_Entidade2_AssessorPecuario : public zorda::framework::TF_DetailGrid2 {
 public:
  explicit TF_Entidade2_AssessorPecuario(TComponent* owner);
  ~TF_Entidade2_AssessorPecuario() override;
  const char* className() const override { return "TF_Entidade2_AssessorPecuario"; }

  TLabel* lblAssessor;       // "Assessor Pecuário"
  TDBEdit* txtEntidade;      // the master's DESCRICAO_ENTIDADE
  TDBEdit *edtTipoComissao, *txtTipoComissao;
  TSpeedButton* sbPesquisaComissao;
  TDBEdit *edtTipoFechamento, *txtTipoFechamento;
  TSpeedButton* SpeedButton1;

  zorda::data::Query Q_AssessorPecuario;
  zorda::data::DataSource DS_Q_AssessorPecurario{&Q_AssessorPecuario};
  zorda::data::UpdateSql UPD_Q_AssessorPecurario;

  // The last lookup's statement and result.
  QString SQL;
  QVariant Result;

  bool GravaDados();
  void FormCreate(TComponent* Sender) override;
  void FormShow(TComponent* Sender) override;
  void FormCloseQuery(TComponent* Sender, bool& CanClose) override;
  void FormDestroy(TComponent* Sender) override;
  void B_GravaClick(TComponent* Sender) override;
  void B_SairClick(TComponent* Sender) override;
  void B_NovoClick(TComponent* Sender) override;

  zorda::framework::TCampoCodigo* CampoCodigo(const QString& coluna);
  TContratoPapel Contrato;

 private:
  std::list<zorda::framework::TCampoCodigo> campos_;
};

extern ZORDA_ENTITIES_EXPORT LibraryGlobal<TF_Entidade2_AssessorPecuario> F_Entidade2_AssessorPecuario;

}  // namespace zorda::entities
