// ZORDA_FIN.PROCURA_CONTA_EMPENHO(codigo_empenho, codigo_empresa, codigo_objeto_custo): the ledger
// account number (ZORDA_FIS.CONTA_CONTABIL.CONTA) a commitment is posted to for a company: the account
// whose CONTA is the commitment, of the company or of a company the company is a branch of
// (ZORDA_FIS.FILIAL), the company's own first; when a cost object is given, an account linked to it
// (ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO) or without linked objects. NULL when there is none.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

void registerZordaFinProcuraContaEmpenho(ora::Registry& registry) {
  registry.add(readsOnly(function(
      QStringLiteral("ZORDA_FIN.PROCURA_CONTA_EMPENHO"),
      {in(QStringLiteral("P_CODIGO_EMPENHO"), ora::OraType::number()), in(QStringLiteral("P_CODIGO_EMPRESA"), ora::OraType::number()),
       in(QStringLiteral("P_CODIGO_OBJETO_CUSTO"), ora::OraType::number())},
      ora::OraType::number(), [](ora::CallContext& c) {
        c.result = queryValue(
            c.session,
            QStringLiteral("SELECT CONTA FROM (SELECT CC.CONTA FROM ZORDA_FIS.CONTA_CONTABIL CC"
                           " WHERE CC.CONTA = :C AND (CC.CODIGO_EMPRESA = :E OR CC.CODIGO_EMPRESA IN"
                           " (SELECT FI.CODIGO_EMPRESA FROM ZORDA_FIS.FILIAL FI WHERE FI.CODIGO_EMPRESA_FILIAL = :E))"
                           " AND (:O IS NULL OR NOT EXISTS (SELECT 1 FROM ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X"
                           " WHERE X.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) OR EXISTS (SELECT 1"
                           " FROM ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X WHERE X.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL"
                           " AND X.CODIGO_OBJETO_CUSTO = :O))"
                           " ORDER BY CASE WHEN CC.CODIGO_EMPRESA = :E THEN 0 ELSE 1 END, CC.CODIGO_CONTA_CONTABIL) WHERE ROWNUM = 1"),
            {{QStringLiteral("C"), c.arg(0)}, {QStringLiteral("E"), c.arg(1)}, {QStringLiteral("O"), c.arg(2)}});
      })));
}

}  // namespace zorda::database::standins
