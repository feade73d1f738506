// "&Editar Pedido" of the expedition tab: the order editor of sales order entry on the order being
// expedited, then the order looked up again.
#include "billing/screen/U_Faturamento.h"

#include "sales/orders/U_DigitacaoPedidoDetalhe.h"

namespace zorda::billing {

// Sales order entry opens the same editor for its launcher entry; both share its routine.
void TF_Faturamento::EditarPedido(const QVariant& CodigoEmpresa, const QVariant& SequencialPedido, const QDateTime& DataEmissao) {
  zorda::sales::orders::abreEditorDoPedido(this, CodigoEmpresa, SequencialPedido, DataEmissao,
                                           [](zorda::sales::orders::TF_DigitacaoPedidoDetalhe& e) { e.ShowModal(); });
}

void TF_Faturamento::btnEditarPedidoClick(TComponent*) {
  if (!Q_Item_Pedido.isActive() || Q_Item_Pedido.isEmpty())
    return;
  EditarPedido(Q_Item_Pedido.fieldValue(QStringLiteral("CODIGO_EMPRESA")), Q_Item_Pedido.fieldValue(QStringLiteral("SEQUENCIAL_PEDIDO")),
               Q_Item_Pedido.fieldByName(QStringLiteral("DATA_EMISSAO")).asDateTime());
  // The order as the editor left it, the typing back on the expedited quantity.
  btnLocalizaPedidosClick(btnEditarPedido);
  setActiveControl(grdItemPedido);
  grdItemPedido->setSelectedIndex(grdItemPedido->columnOfField(QStringLiteral("QUANTIDADE_EXPEDIDO")));
}

}  // namespace zorda::billing
