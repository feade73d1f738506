// ZORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(codigo_conta_contabil): 1 when another account sums into
// this one (a synthetic account, which takes no postings), else 0; 0 for NULL or an unknown account.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

void registerZordaFisPkgContaContabil(ora::Registry& registry) {
  registry.add(function(QStringLiteral("ZORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS"),
                        {in(QStringLiteral("P_CODIGO_CONTA_CONTABIL"), ora::OraType::number())}, ora::OraType::number(1),
                        [](ora::CallContext& c) {
                          c.result = ora::Value::integer(0);
                          if (c.arg(0).isNull())
                            return;
                          const ora::Value filhos = queryValue(
                              c.session,
                              QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIS.CONTA_CONTABIL F WHERE F.CODIGO_CONTA_SUPERIOR = :C"),
                              {{QStringLiteral("C"), c.arg(0)}});
                          c.result = ora::Value::integer(!filhos.isNull() && filhos.asInteger() > 0 ? 1 : 0);
                        }));
}

}  // namespace zorda::database::standins
