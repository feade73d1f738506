// ZORDA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA(id_especie_cobranca, sequencial_condicao):
// 1 when the charge species may be used with the payment condition: the species names no condition
// (ZORDA_FIN.ESPECIE_COBRANCA_CONDICAO) or names this one; else 0.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

void registerZordaFinPkgEspecieCobranca(ora::Registry& registry) {
  registry.add(function(QStringLiteral("ZORDA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA"),
                        {in(QStringLiteral("P_ID_ESPECIE_COBRANCA"), ora::OraType::number()),
                         in(QStringLiteral("P_SEQUENCIAL_CONDICAO_PAGAMENTO"), ora::OraType::number())},
                        ora::OraType::number(), [](ora::CallContext& c) {
                          c.result = queryValue(
                              c.session,
                              QStringLiteral("SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM ZORDA_FIN.ESPECIE_COBRANCA_CONDICAO X"
                                             " WHERE X.ID_ESPECIE_COBRANCA = :E) OR EXISTS (SELECT 1 FROM"
                                             " ZORDA_FIN.ESPECIE_COBRANCA_CONDICAO X WHERE X.ID_ESPECIE_COBRANCA = :E"
                                             " AND X.SEQUENCIAL_CONDICAO_PAGAMENTO = :C) THEN 1 ELSE 0 END FROM DUAL"),
                              {{QStringLiteral("E"), c.arg(0)}, {QStringLiteral("C"), c.arg(1)}});
                        }));
}

}  // namespace zorda::database::standins
