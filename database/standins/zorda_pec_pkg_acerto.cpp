// ZORDA_PEC.PKG_ACERTO.NUMERO_MAPA_INCENTIVO_PRECOCE(p_id_acerto): the number of the state's early-
// slaughter incentive map the settlement belongs to (ZORDA_PEC.ACERTO.NUMERO_MAPA_INCENTIVO_PRECOCE),
// NULL when the settlement has none or is unknown.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

void registerZordaPecPkgAcerto(ora::Registry& registry) {
  registry.add(function(QStringLiteral("ZORDA_PEC.PKG_ACERTO.NUMERO_MAPA_INCENTIVO_PRECOCE"),
                        {in(QStringLiteral("P_ID_ACERTO"), ora::OraType::number())}, ora::OraType::varchar2(20),
                        [](ora::CallContext& c) {
                          c.result = queryValue(c.session,
                                                QStringLiteral("SELECT NUMERO_MAPA_INCENTIVO_PRECOCE FROM ZORDA_PEC.ACERTO"
                                                               " WHERE ID_ACERTO = :A"),
                                                {{QStringLiteral("A"), c.arg(0)}});
                        }));
}

}  // namespace zorda::database::standins
