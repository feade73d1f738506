// ZORDA_FIN.PKG_CLIENTE.SIF_BLOQUEADO(id_linha_cliente) -> text: the SIF codes the customer refuses
// for that product line (ZORDA_VEN.RESTRICAO_SIF_CLIENTE), in ascending order, separated by ", ";
// NULL when it refuses none.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

void registerZordaFinPkgClienteSif(ora::Registry& registry) {
  registry.add(function(QStringLiteral("ZORDA_FIN.PKG_CLIENTE.SIF_BLOQUEADO"), {in(QStringLiteral("P_ID_LINHA_CLIENTE"), ora::OraType::number())},
                        ora::OraType::varchar2(4000), [](ora::CallContext& c) {
                          c.result = queryValue(c.session,
                                                QStringLiteral("SELECT LISTAGG(CODIGO_SIF, ', ') WITHIN GROUP (ORDER BY CODIGO_SIF)"
                                                               " FROM ZORDA_VEN.RESTRICAO_SIF_CLIENTE WHERE ID_LINHA_CLIENTE = :L"),
                                                {{QStringLiteral("L"), c.arg(0)}});
                        }));
}

}  // namespace zorda::database::standins
