// ZORDA_FIS.PKG_CTE_PEDIDO.SALDO_PEDIDO_CTE(p_id_cte_pedido): what is left of a freight-document order,
// its VALOR_TOTAL less VALOR_UTILIZADO (ZORDA_FIS.CTE_PEDIDO). NULL for an unknown order or a NULL id.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

void registerZordaFisPkgCtePedido(ora::Registry& registry) {
  registry.add(function(QStringLiteral("ZORDA_FIS.PKG_CTE_PEDIDO.SALDO_PEDIDO_CTE"),
                        {in(QStringLiteral("P_ID_CTE_PEDIDO"), ora::OraType::number())}, ora::OraType::number(),
                        [](ora::CallContext& c) {
                          if (c.arg(0).isNull())
                            return;
                          c.result = queryValue(c.session,
                                                QStringLiteral("SELECT NVL(VALOR_TOTAL, 0) - NVL(VALOR_UTILIZADO, 0)"
                                                               " FROM ZORDA_FIS.CTE_PEDIDO WHERE ID_CTE_PEDIDO = :I"),
                                                {{QStringLiteral("I"), c.arg(0)}});
                        }));
}

}  // namespace zorda::database::standins
