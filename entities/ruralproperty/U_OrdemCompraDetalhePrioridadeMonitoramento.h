#pragma once
// TF_OrdemCompraDetalhePrioridadeMonitoramento, "Prioridade Solicitação Monitoramento": the priority
// and the note of a new rural-monitoring request. The properties offered are those listed in
// ZORDA.CLAUSULA_IN under key 26; the chooser shows only when more than one is listed.

#include "entities/zorda_entities_export.h"
#include "framework/C_Form5.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

namespace zorda::entities {

using namespace zorda::ui;

class ZORDA_ENTITIES_EXPORT TF_OrdemCompraDetalhePrioridadeMonitoramento : public zorda::framework::TF_Single_Form5 {
 public:
  explicit TF_OrdemCompraDetalhePrioridadeMonitoramento(TComponent* owner);
  const char* className() const override { return "TF_OrdemCompraDetalhePrioridadeMonitoramento"; }

  bool vConfirmaSolicitacao = false;
  bool vNovaSolicitacao = false;
  TSpeedButton* btnSolicitar;
  TPanel* pnlPropriedade;
  TDBLookupComboBox* cmbPropriedade;
  TRadioGroup* rdgPrioridade;
  TMemo* edtObservacao;
  zorda::data::Query Q_Propriedade;
  zorda::data::DataSource DS_Propriedade{&Q_Propriedade};

  void FormShow(TComponent* Sender) override;
  void btnSolicitarClick(TComponent* Sender);
};

}  // namespace zorda::entities
