#pragma once
// TF_Faturamento_Detalhe_RomaneioValePedagio, "Detalhes CT-e Vale Pedagio": one toll voucher of a
// load (the load editor's Q_CteValePedagio): supplier and payer CNPJ, voucher number and value, the
// voucher type and the vehicle combination.

#include "framework/C_DetailGrid5.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/dbcontrols.h"

namespace zorda::billing {

using namespace zorda::ui;

class TF_Faturamento_Detalhe_RomaneioValePedagio : public zorda::framework::TF_DetailGrid5 {
 public:
  TF_Faturamento_Detalhe_RomaneioValePedagio(TComponent* owner, zorda::data::Query* vales);
  const char* className() const override { return "TF_Faturamento_Detalhe_RomaneioValePedagio"; }

  zorda::data::DataSource DS_CteValePedagio;
  zorda::data::Query Q_ViewTipo, Q_ViewCombinacaoVeicular;
  zorda::data::DataSource DS_ViewTipo, DS_ViewCombinacaoVeicular;
  TDBEdit *edtCnpjFornecedor, *edtNumComprovante, *edtCnpjResponsavel, *edtValor;
  TDBLookupComboBox *cmbTipo, *cmbCombinacaoVeicular;

  void FormShow(TComponent* Sender) override;
};

}  // namespace zorda::billing
