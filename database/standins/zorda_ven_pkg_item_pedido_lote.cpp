// ZORDA_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_ITEM_PEDIDO(p_sequencial_item_pedido): an order item
// recomputed from its batch rows (ZORDA_VEN.ITEM_PEDIDO_LOTE): expedited quantity the sum of the
// rows' QUANTIDADE (a row without one counts as one box), net weight the sum of PESO, the quantity to
// bill following the expedited quantity. An item without batch rows is left as it is. No commit.
// ZORDA_VEN.PKG_ITEM_PEDIDO_LOTE.VOLUMES(p_sequencial_item_pedido, p_codigo_material): the item's
// volumes as the delivery order prints them: "<n> VOL" with n its batch rows (their QUANTIDADE, a row
// without one counting as one box), empty without batches.
// ZORDA_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_CONSIST_ITEM_RECEPCAO(p_id_item_pedido_lote): after a box
// moved to another order of the same database, the reception consistency rows of its box number
// follow it to the order its item now belongs to. Unknown box: nothing. No commit.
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
  registry.add(procedure(QStringLiteral("ZORDA_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_CONSIST_ITEM_RECEPCAO"),
                         {in(QStringLiteral("P_ID_ITEM_PEDIDO_LOTE"), ora::OraType::number())}, [](ora::CallContext& c) {
                           if (c.arg(0).isNull())
                             return;
                           // Called once for every box a transfer moves: the statement is kept and its one
                           // parameter bound by place.
                           static const QString kSegue =
                               QStringLiteral("UPDATE ZORDA_VEN.CONSISTENCIA_ITEM_RECEPCAO C"
                                              "   SET SEQUENCIAL_PEDIDO = (SELECT I.SEQUENCIAL_PEDIDO FROM ZORDA_VEN.ITEM_PEDIDO_LOTE L"
                                              "                              JOIN ZORDA_VEN.ITEM_PEDIDO I"
                                              "                                ON I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO"
                                              "                             WHERE L.ID_ITEM_PEDIDO_LOTE = :ID)"
                                              " WHERE C.NUMERO_CAIXA = (SELECT L.NUMERO_CAIXA FROM ZORDA_VEN.ITEM_PEDIDO_LOTE L"
                                              "                          WHERE L.ID_ITEM_PEDIDO_LOTE = :ID)");
                           auto st = c.session.takeStatement(kSegue);
                           st->bind(0, c.arg(0));
                           st->execute();
                           c.session.keepStatement(kSegue, std::move(st));
                         }));
  registry.add(readsOnly(function(QStringLiteral("ZORDA_VEN.PKG_ITEM_PEDIDO_LOTE.VOLUMES"),
                        {in(QStringLiteral("P_SEQUENCIAL_ITEM_PEDIDO"), ora::OraType::number()),
                         in(QStringLiteral("P_CODIGO_MATERIAL"), ora::OraType::number())},
                        ora::OraType::varchar2(200), [](ora::CallContext& c) {
                          const ora::Value n = queryValue(c.session,
                                                          QStringLiteral("SELECT SUM(NVL(QUANTIDADE, 1)) FROM ZORDA_VEN.ITEM_PEDIDO_LOTE"
                                                                         " WHERE SEQUENCIAL_ITEM_PEDIDO = :I"),
                                                          {{QStringLiteral("I"), c.arg(0)}});
                          c.result = n.isNull() ? ora::Value() : ora::Value::text(n.debugText() + QStringLiteral(" VOL"));
                        })));
}

}  // namespace zorda::database::standins
