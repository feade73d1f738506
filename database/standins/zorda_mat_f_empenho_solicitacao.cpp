// ZORDA_MAT.F_EMPENHO_SOLICITACAO(p_numero_ordem_compra, p_ano_ordem_compra): the commitment a
// purchase order is charged to. The commitment of the purchase request behind the order's first item
// that has one (ZORDA_MAT.SOLICITACAO_COMPRA by ITEM_COMPRA), else the order's own CODIGO_EMPENHO;
// NULL when neither has one or the order does not exist. Reads only.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

void registerZordaMatFEmpenhoSolicitacao(ora::Registry& registry) {
  registry.add(readsOnly(function(
      QStringLiteral("ZORDA_MAT.F_EMPENHO_SOLICITACAO"),
      {in(QStringLiteral("P_NUMERO_ORDEM_COMPRA"), ora::OraType::number()), in(QStringLiteral("P_ANO_ORDEM_COMPRA"), ora::OraType::number())},
      ora::OraType::number(), [](ora::CallContext& c) {
        const QHash<QString, ora::Value> ordem{{QStringLiteral("N"), c.arg(0)}, {QStringLiteral("A"), c.arg(1)}};
        ora::Value v = queryValue(c.session,
                                  QStringLiteral("SELECT S.CODIGO_EMPENHO FROM ZORDA_MAT.ITEM_COMPRA I"
                                                 " JOIN ZORDA_MAT.SOLICITACAO_COMPRA S ON S.ID_ITEM_COMPRA = I.ID_ITEM_COMPRA"
                                                 " WHERE I.NUMERO_ORDEM_COMPRA = :N AND I.ANO_ORDEM_COMPRA = :A AND S.CODIGO_EMPENHO IS NOT NULL"
                                                 " ORDER BY I.ID_ITEM_COMPRA, S.ID_SOLICITACAO_COMPRA"),
                                  ordem);
        if (v.isNull())
          v = queryValue(c.session,
                         QStringLiteral("SELECT MAX(CODIGO_EMPENHO) FROM ZORDA_MAT.ORDEM_COMPRA WHERE NUMERO = :N AND ANO = :A"), ordem);
        c.result = v;
      })));
}

}  // namespace zorda::database::standins
