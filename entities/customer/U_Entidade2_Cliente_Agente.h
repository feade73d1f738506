#pragma once
// TF_Entidade2_Cliente_Agente, "Detalhes Agente": one sales agent of the customer
// (ZORDA_FIN.CLIENTE_REPRESENTANTE through the customer form's Q_ClienteRepresentante) with the plan
// of its visits. The agent is chosen among those of the customer's sales region; a blocked agent is
// named at every field's exit. An agent the customer had before gets its old link back.

#include "entities/zorda_entities_export.h"
#include "framework/C_DetailGrid2.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

namespace zorda::entities {

using namespace zorda::ui;

class TF_Entidade2_Cliente;

class ZORDA_ENTITIES_EXPORT TF_Entidade2_Cliente_Agente : public zorda::framework::TF_DetailGrid2 {
 public:
  explicit TF_Entidade2_Cliente_Agente(TComponent* owner);
  const char* className() const override { return "TF_Entidade2_Cliente_Agente"; }
  TDBEdit *edtAgente, *txtFantasia, *edtRota, *edtSequencia, *edtMediaCompra, *edtLimitePedido;
  TSpeedButton* b_agente;
  TDBRadioGroup* rgPeriodicidade;
  TDBComboBox *cbDiaSemana, *cbDiaSemana2, *cbDiaMes;
  TLabel *lblDiaSemana, *lblDiaMes;

  void FormShow(TComponent* Sender) override;
  void FormActivate(TComponent* Sender) override;
  void FormClose(TComponent* Sender, TCloseAction& Action) override;
  void B_GravaClick(TComponent* Sender) override;
  void B_NovoClick(TComponent* Sender) override;
  void b_agenteClick(TComponent* Sender);
  void edtAgenteExit(TComponent* Sender);
  void rgPeriodicidadeClick(TComponent* Sender);
  void ValidaVisita();
  void LimpaDadosVisita(const QVariant& D1, const QVariant& D2, const QVariant& DM);

 private:
  TF_Entidade2_Cliente& cliente() const;
  bool reativa();
  bool reativou_ = false;
};

}  // namespace zorda::entities
