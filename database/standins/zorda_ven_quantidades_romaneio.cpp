// The counts the manual outgoing invoice checks when it closes:
// - ZORDA_VEN.QUANTIDADE_NOTAS_ROMANEIO(seq_romaneio): the load's outgoing invoices that are neither
//   cancelled nor denied;
// - ZORDA_VEN.QUANTIDADE_PEDIDOS_ROMANEIO(seq_romaneio): the load's orders that are not cancelled.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

// Registers two count functions that take the same single parameter; each runs one COUNT(*) in the
// caller's session and returns it unchanged, so a load with no matching rows, or a null load
// number, gives 0 rather than null.
void registerZordaVenQuantidadesRomaneio(ora::Registry& registry) {
  const ora::RoutineParam romaneio = in(QStringLiteral("P_SEQUENCIAL_ROMANEIO"), ora::OraType::number());
  registry.add(readsOnly(function(QStringLiteral("ZORDA_VEN.QUANTIDADE_NOTAS_ROMANEIO"), {romaneio}, ora::OraType::number(10),
                        [](ora::CallContext& c) {
                          // NVL makes an invoice with a null SITUACAO count: a bare NULL NOT IN
                          // ('C', 'R') is not true in SQL and would drop the row. Situations G,
                          // null, C and R give 2.
                          c.result = queryValue(c.session,
                                                QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_SAIDA"
                                                               " WHERE SEQUENCIAL_ROMANEIO = :R AND NVL(SITUACAO, 'G') NOT IN ('C', 'R')"),
                                                {{QStringLiteral("R"), c.arg(0)}});
                        })));
  registry.add(readsOnly(function(QStringLiteral("ZORDA_VEN.QUANTIDADE_PEDIDOS_ROMANEIO"), {romaneio}, ora::OraType::number(10),
                        [](ora::CallContext& c) {
                          // Only 'C' is left out here, so an order in situation 'R' still counts,
                          // unlike an invoice; a null situation reads as 'A' and counts too.
                          c.result = queryValue(c.session,
                                                QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.PEDIDO"
                                                               " WHERE SEQUENCIAL_ROMANEIO = :R AND NVL(SITUACAO, 'A') <> 'C'"),
                                                {{QStringLiteral("R"), c.arg(0)}});
                        })));
}

}  // namespace zorda::database::standins
