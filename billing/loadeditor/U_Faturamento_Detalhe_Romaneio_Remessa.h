#pragma once
// TF_Faturamento_Detalhe_Romaneio_Remessa, "Detalhes Pedidos Remessa Armazenagem": the boxes of a
// load's orders (ZORDA_VEN.ITEM_PEDIDO_LOTE), grouped by order and product with the sums of each group,
// one unit per box, with the total weight and the average weight per unit.

#include "framework/C_Form5.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/dbgrid.h"

namespace zorda::billing {

using namespace zorda::ui;

class TF_Faturamento_Detalhe_Romaneio_Remessa : public zorda::framework::TF_Single_Form5 {
 public:
  explicit TF_Faturamento_Detalhe_Romaneio_Remessa(TComponent* owner);
  const char* className() const override { return "TF_Faturamento_Detalhe_Romaneio_Remessa"; }
  void FormShow(TComponent* Sender) override;

  zorda::data::Query Q_Item_Pedido_Lote;  // parameter SEQUENCIAL_ROMANEIO
  zorda::data::DataSource DS_Item_Pedido_Lote;
  TcxGridDBTableView* grdItens;
};

}  // namespace zorda::billing
