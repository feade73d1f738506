// ZORDA_PCP.PKG_PALLET.TARA_PALLET_PESAGEM(seq_item_pedido): the tare of the pallets that carry an
// order item (sum of ZORDA_PCP.PALLET.TARA of the item's pallets), 0 when none; used inside the
// weighing queries of billing.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

void registerZordaPcpPkgPallet(ora::Registry& registry) {
  registry.add(function(QStringLiteral("ZORDA_PCP.PKG_PALLET.TARA_PALLET_PESAGEM"),
                        {in(QStringLiteral("P_SEQUENCIAL_ITEM_PEDIDO"), ora::OraType::number())},
                        ora::OraType::number(), [](ora::CallContext& c) {
                          c.result = queryValue(c.session,
                                                QStringLiteral("SELECT NVL(SUM(TARA), 0) FROM ZORDA_PCP.PALLET"
                                                               " WHERE SEQUENCIAL_ITEM_PEDIDO = :I"),
                                                {{QStringLiteral("I"), c.arg(0)}});
                        }));
}

}  // namespace zorda::database::standins
