// ZORDA_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA(p_sequencial_nota_entrada): the purchase
// orders an inbound invoice delivered (ZORDA_MAT.ORDEM_COMPRA_ENTREGUE) as "number/year" texts joined
// by ", ", by year then number, each once; NULL when it delivered none.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

// Also registers a function of a second package, PKG_ORDEM_COMPRA, which works from an order's
// number and year instead of an invoice.
void registerZordaMatPkgOrdemCompraEntregue(ora::Registry& registry) {
  registry.add(readsOnly(function(
      QStringLiteral("ZORDA_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA"),
      {in(QStringLiteral("P_SEQUENCIAL_NOTA_ENTRADA"), ora::OraType::number())}, ora::OraType::varchar2(4000), [](ora::CallContext& c) {
        // DISTINCT runs before LISTAGG, so an order with several delivery rows is listed once.
        // Sorting uses the year and number columns, not the joined text: 10/2023, 9/2023 and
        // 2/2024 come out as "9/2023, 10/2023, 2/2024".
        c.result = queryValue(c.session,
                              QStringLiteral("SELECT LISTAGG(X.T, ', ') WITHIN GROUP (ORDER BY X.A, X.N) FROM (SELECT DISTINCT"
                                             " ANO_ORDEM_COMPRA A, NUMERO_ORDEM_COMPRA N, NUMERO_ORDEM_COMPRA || '/' || ANO_ORDEM_COMPRA T"
                                             " FROM ZORDA_MAT.ORDEM_COMPRA_ENTREGUE WHERE SEQUENCIAL_NOTA_ENTRADA = :N) X"),
                              {{QStringLiteral("N"), c.arg(0)}});
      })));
  // Payment terms hang on the purchasing process and supplier, not on the order itself, so orders
  // that share both get the same text.
  registry.add(readsOnly(function(
      QStringLiteral("ZORDA_MAT.PKG_ORDEM_COMPRA.CONCATENA_FORMA_PAGAMENTO"),
      {in(QStringLiteral("P_NUMERO_ORDEM_COMPRA"), ora::OraType::number()), in(QStringLiteral("P_ANO_ORDEM_COMPRA"), ora::OraType::number())},
      ora::OraType::varchar2(4000), [](ora::CallContext& c) {
        // CODIGO is part of the DISTINCT, so a form repeated in PAGAMENTO_COMPRA appears once,
        // while two codes with the same description both appear. A null DIAS sorts as 0 and CODIGO
        // breaks ties: codes 7 (30 days), 5 (30 days) and 2 (null) are listed as 2, 5, 7. The
        // result is NULL when the joins find nothing.
        c.result = queryValue(c.session,
                              QStringLiteral("SELECT LISTAGG(X.DESCRICAO, ' / ') WITHIN GROUP (ORDER BY X.DIAS, X.CODIGO) FROM (SELECT DISTINCT"
                                             " F.CODIGO_FORMA_PAGAMENTO CODIGO, NVL(F.DIAS, 0) DIAS, F.DESCRICAO"
                                             " FROM ZORDA_MAT.ORDEM_COMPRA O"
                                             " JOIN ZORDA_MAT.PAGAMENTO_COMPRA P ON P.ANO_PROCESSO = O.ANO_PROCESSO"
                                             "  AND P.NUMERO_PROCESSO = O.NUMERO_PROCESSO AND P.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR"
                                             " JOIN ZORDA_MAT.FORMA_PAGAMENTO F ON F.CODIGO_FORMA_PAGAMENTO = P.CODIGO_FORMA_PAGAMENTO"
                                             " WHERE O.NUMERO = :N AND O.ANO = :A) X"),
                              {{QStringLiteral("N"), c.arg(0)}, {QStringLiteral("A"), c.arg(1)}});
      })));
}

}  // namespace zorda::database::standins
