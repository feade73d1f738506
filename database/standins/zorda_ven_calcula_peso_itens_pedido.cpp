// ZORDA_VEN.CALCULA_PESO_ITENS_PEDIDO(sequencial_pedido): the order's weight computed from what was
// ordered: for each item not cancelled (ROTULO other than 'CANCELADO'), its quantity times the
// product's net weight when sold by unit (TIPO_UNIDADE_MEDIDA 'U'), else its quantity; rounded to 3
// decimals. 0 for an order without items; NULL for a NULL order.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

void registerZordaVenCalculaPesoItensPedido(ora::Registry& registry) {
  registry.add(function(
      QStringLiteral("ZORDA_VEN.CALCULA_PESO_ITENS_PEDIDO"), {in(QStringLiteral("P_SEQUENCIAL_PEDIDO"), ora::OraType::number())},
      ora::OraType::number(), [](ora::CallContext& c) {
        if (c.arg(0).isNull())
          return;
        c.result = queryValue(c.session,
                              QStringLiteral("SELECT ROUND(NVL(SUM(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U'"
                                             " THEN I.QUANTIDADE * NVL(P.PESO_LIQUIDO, 0) ELSE I.QUANTIDADE END), 0), 3)"
                                             " FROM ZORDA_VEN.ITEM_PEDIDO I"
                                             " LEFT JOIN ZORDA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
                                             " WHERE I.SEQUENCIAL_PEDIDO = :S AND NVL(I.ROTULO, '-') <> 'CANCELADO'"),
                              {{QStringLiteral("S"), c.arg(0)}});
      }));
}

}  // namespace zorda::database::standins
