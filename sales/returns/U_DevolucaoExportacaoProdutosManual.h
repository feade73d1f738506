#pragma once
// TF_DevolucaoExportacaoProdutosManual (F_DevolucaoExportacaoProdutosManual), "Exportação dos Produtos
// Expedidos - Manual": the shipped quantity and weight of each item of a re-billing order typed by hand
// instead of moving boxes. It works on the orders the re-billing order editor lists under key 0 of
// ZORDA.CLAUSULA_IN; each posted row is written at once, inside the caller's transaction.

#include "framework/C_Form.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbgrid.h"

namespace zorda::sales::returns {

using namespace zorda::ui;

class TF_DevolucaoExportacaoProdutosManual;
extern LibraryGlobal<TF_DevolucaoExportacaoProdutosManual> F_DevolucaoExportacaoProdutosManual;

class TF_DevolucaoExportacaoProdutosManual : public zorda::framework::TF_Single_Form {
 public:
  explicit TF_DevolucaoExportacaoProdutosManual(TComponent* owner);
  ~TF_DevolucaoExportacaoProdutosManual() override;
  const char* className() const override { return "TF_DevolucaoExportacaoProdutosManual"; }

  TEdit* EditPedido;
  TButton* B_PesquisaPedido;
  TLabel* lblCliente;
  TDBGrid* DBGrid1;
  zorda::data::Query Q_Item_Pedido;
  zorda::data::DataSource DS_Item_Pedido{&Q_Item_Pedido};
  zorda::data::UpdateSql UPD_Item_Pedido;

  void FormShow(TComponent* Sender) override;
  void FormClose(TComponent* Sender, TCloseAction& Action) override;
  void EditPedidoExit(TComponent* Sender);
  void B_PesquisaPedidoClick(TComponent* Sender);
  double pedido() const;
};

}  // namespace zorda::sales::returns
