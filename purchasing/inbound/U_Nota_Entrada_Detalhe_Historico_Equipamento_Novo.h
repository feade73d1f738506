#pragma once
// TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo (F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo),
// "Detalhes Histórico do Equipamento": the record editor of one row of the header's "Histórico do Bem"
// (Q_HistoricoEquip): a fixed asset that received something from the invoice, named in the items' cost
// distribution, with an observation. Created and released with the header editor.

#include "framework/C_DetailGrid2.h"
#include "platform/data/datasource.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

namespace zorda::purchasing::inbound {

using namespace zorda::ui;

class TF_Nota_Entrada_Detalhe_Novo;

class TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo : public zorda::framework::TF_DetailGrid2 {
 public:
  TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo(TComponent* owner, TF_Nota_Entrada_Detalhe_Novo* cabecalho);
  const char* className() const override { return "TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo"; }

  TDBEdit* DBEdtBem;  // CODIGO_BEM, "Bem"
  TSpeedButton* btnBem;
  TDBText* DBTextBem;  // DESCRICAO
  TDBMemo* DBMemoObservacoes;  // OBSERVACOES, "Observações"

  void btnBemClick(TComponent* Sender);
  // The asset typed must be one the invoice's items distribute to; its id and description follow.
  void DBEdtBemExit(TComponent* Sender);

 private:
  zorda::data::DataSource DS_HistoricoEquip;
  TF_Nota_Entrada_Detalhe_Novo* cabecalho_;
};

extern LibraryGlobal<TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo> F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo;

}  // namespace zorda::purchasing::inbound
