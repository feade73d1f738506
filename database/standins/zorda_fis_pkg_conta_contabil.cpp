// ZORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(conta): 1 when a ledger account of ZORDA_FIS.CONTA_CONTABIL
// has this account (by CODIGO_CONTA_CONTABIL) as its CONTA_PAI, else 0; NULL gives 0.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

void registerZordaFisPkgContaContabil(ora::Registry& registry) {
  registry.add(function(QStringLiteral("ZORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS"),
                        {in(QStringLiteral("P_CONTA"), ora::OraType::number())}, ora::OraType::number(1),
                        [](ora::CallContext& c) {
                          const ora::Value n = queryValue(
                              c.session, QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIS.CONTA_CONTABIL WHERE CONTA_PAI = :C"),
                              {{QStringLiteral("C"), c.arg(0)}});
                          c.result = ora::Value::integer(!c.arg(0).isNull() && n.asInteger() > 0 ? 1 : 0);
                        }));
}

}  // namespace zorda::database::standins
