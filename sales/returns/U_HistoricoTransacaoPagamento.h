#pragma once
// TF_HistoricoTransacaoPagamento, "Histórico Transação Pagamento": the card transaction history of one
// order (ZORDA_VEN.HISTORICO_TRANSACAO_CARTAO, as the card checkout appends it) in date order, with the
// texts of its operations, statuses and the acquirer's reasons. Order entry creates it, hands it the
// order through SetSequencialPedido, shows it modally and releases it.

#include "framework/C_Form5.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/dbgrid.h"
#include "sales/returns/zorda_returns_export.h"

namespace zorda::sales::returns {

using zorda::ui::TComponent;

class ZORDA_RETURNS_EXPORT TF_HistoricoTransacaoPagamento : public zorda::framework::TF_Single_Form5 {
 public:
  explicit TF_HistoricoTransacaoPagamento(TComponent* owner);
  const char* className() const override { return "TF_HistoricoTransacaoPagamento"; }

  zorda::data::Query Q_Historico;
  zorda::data::DataSource DS_Historico{&Q_Historico};
  zorda::ui::TcxGridDBTableView* cxGridDBTableView1;

  void SetSequencialPedido(double ASequencialPedido);
  void FormShow(TComponent* Sender) override;

 private:
  double sequencialPedido_ = 0;
};

}  // namespace zorda::sales::returns
