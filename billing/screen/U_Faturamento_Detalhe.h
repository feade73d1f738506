#pragma once
// "Detalhe do Romaneio": the orders of the load ticked on the billing screen ("Pe&didos"), its child
// loads included, read only. Where orders are billed one by one (forma_faturamento "P") an expedited
// order that is not billed can be sent back to expedition.

#include "framework/C_Form.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/dbgrid.h"

namespace zorda::billing {

using namespace zorda::ui;

class TF_Faturamento_Detalhe : public zorda::framework::TF_Single_Form {
 public:
  explicit TF_Faturamento_Detalhe(TComponent* owner);
  const char* className() const override { return "TF_Faturamento_Detalhe"; }

  TSpeedButton* b_volta_expedicao;
  TcxGridDBTableView* cxGridPedidos;

  zorda::data::Query Q_Pedido;  // :sequencial_romaneio, the load
  zorda::data::DataSource DS_Pedido;

  void FormShow(TComponent* Sender) override;
  virtual void b_volta_expedicaoClick(TComponent* Sender);
  virtual void Q_PedidoAfterScroll(zorda::data::DataSet& DataSet);

 private:
  QString v_forma_faturamento;
};

}  // namespace zorda::billing
