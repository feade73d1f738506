#pragma once
// TF_Faturamento_Detalhe_RomaneioCompPagFrete, "Detalhes Componentes do Pagamento do Frete": one
// component of an electronic freight payment (its type, value and, for type "99", a description), a
// record editor over the payment dialog's components query.

#include "framework/C_DetailGrid5.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/dbcontrols.h"

namespace zorda::billing {

using namespace zorda::ui;

class TF_Faturamento_Detalhe_RomaneioCompPagFrete : public zorda::framework::TF_DetailGrid5 {
 public:
  TF_Faturamento_Detalhe_RomaneioCompPagFrete(TComponent* owner, zorda::data::Query* componentes);
  const char* className() const override { return "TF_Faturamento_Detalhe_RomaneioCompPagFrete"; }

  zorda::data::DataSource DS_Componente;
  zorda::data::Query Q_TipoComponente;  // ZORDA_FIS.V_TIPO_COMPONENTE_FRETE
  zorda::data::DataSource DS_TipoComponente;
  TDBLookupComboBox* DBLK_TipoComponente;  // "Tipo"
  TDBEdit* DBEValorComponente;             // "Valor Componente"
  TDBEdit* DBEDescricao;                   // "Descrição"

  void FormShow(TComponent* Sender) override;
  // The type list closed: "Descrição" only for "99"; another type clears it.
  virtual void DBLK_TipoComponenteCloseUp(TComponent* Sender);
};

// TF_Faturamento_Detalhe_RomaneioInfoPagPrazo, "Detalhes Informações do Pagamento a Prazo": one
// instalment (due date and value) of a term freight payment; no rules of its own.
class TF_Faturamento_Detalhe_RomaneioInfoPagPrazo : public zorda::framework::TF_DetailGrid5 {
 public:
  TF_Faturamento_Detalhe_RomaneioInfoPagPrazo(TComponent* owner, zorda::data::Query* parcelas);
  const char* className() const override { return "TF_Faturamento_Detalhe_RomaneioInfoPagPrazo"; }

  zorda::data::DataSource DS_Parcela;
  TDBDateEdit* DBDVencimento;  // "Vencimento"
  TDBEdit* DBEValorParcela;    // "Valor Parcela"
};

}  // namespace zorda::billing
