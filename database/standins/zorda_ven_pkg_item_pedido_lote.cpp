// ZORDA_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_ITEM_PEDIDO(p_sequencial_item_pedido): an order item
// recomputed from its batch rows (ZORDA_VEN.ITEM_PEDIDO_LOTE): expedited quantity the sum of the
// rows' QUANTIDADE (a row without one counts as one box), net weight the sum of PESO, the quantity to
// bill following the expedited quantity. An item without batch rows is left as it is. No commit.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

void registerZordaVenPkgItemPedidoLote(ora::Registry& registry) {
  registry.add(procedure(QStringLiteral("ZORDA_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_ITEM_PEDIDO"),
                         {in(QStringLiteral("P_SEQUENCIAL_ITEM_PEDIDO"), ora::OraType::number())}, [](ora::CallContext& c) {
                           if (c.arg(0).isNull())
                             return;
                           c.session.execute(
                               QStringLiteral(
                                   "UPDATE ZORDA_VEN.ITEM_PEDIDO IP"
                                   "   SET QUANTIDADE_EXPEDIDO = (SELECT SUM(NVL(L.QUANTIDADE, 1)) FROM ZORDA_VEN.ITEM_PEDIDO_LOTE L"
                                   "                               WHERE L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO),"
                                   "       QUANTIDADE_PESO = (SELECT SUM(NVL(L.PESO, 0)) FROM ZORDA_VEN.ITEM_PEDIDO_LOTE L"
                                   "                           WHERE L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO)"
                                   " WHERE IP.SEQUENCIAL_ITEM_PEDIDO = :I"
                                   "   AND EXISTS (SELECT 1 FROM ZORDA_VEN.ITEM_PEDIDO_LOTE L WHERE L.SEQUENCIAL_ITEM_PEDIDO = :I)"),
                               {{QStringLiteral("I"), c.arg(0)}});
                           c.session.execute(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PEDIDO SET QUANTIDADE_FATURAR = QUANTIDADE_EXPEDIDO"
                                                            " WHERE SEQUENCIAL_ITEM_PEDIDO = :I"
                                                            "   AND EXISTS (SELECT 1 FROM ZORDA_VEN.ITEM_PEDIDO_LOTE L"
                                                            "                WHERE L.SEQUENCIAL_ITEM_PEDIDO = :I)"),
                                             {{QStringLiteral("I"), c.arg(0)}});
                         }));
}

}  // namespace zorda::database::standins
