// ZORDA_PCP.NUMERO_CONTRATO(seq_nota): the export contract of an outgoing invoice, as the invoice
// forms of foreign clients print it: the contract of the invoice's order (ZORDA_VEN.PEDIDO.ID_CONTRATO)
// as text; NULL when the order has none, for an invoice without an order and for a NULL invoice.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

void registerZordaPcpNumeroContrato(ora::Registry& registry) {
  registry.add(function(QStringLiteral("ZORDA_PCP.NUMERO_CONTRATO"),
                        {in(QStringLiteral("P_SEQUENCIAL_NOTA_SAIDA"), ora::OraType::number())}, ora::OraType::varchar2(4000),
                        [](ora::CallContext& c) {
                          if (c.arg(0).isNull())
                            return;
                          c.result = queryValue(c.session,
                                                QStringLiteral("SELECT TO_CHAR(MAX(P.ID_CONTRATO)) FROM ZORDA_MAT.NOTA_SAIDA N"
                                                               "  JOIN ZORDA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO"
                                                               " WHERE N.SEQUENCIAL_NOTA_SAIDA = :S"),
                                                {{QStringLiteral("S"), c.arg(0)}});
                        }));
}

}  // namespace zorda::database::standins
