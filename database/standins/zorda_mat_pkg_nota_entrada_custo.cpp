// The inbound invoice cost package (ZORDA_MAT.PKG_NOTA_ENTRADA_CUSTO) as the header editor calls it
// when its "Fin&anceiro" tab is entered. It runs in the caller's transaction; the caller commits.
//
// - GERA_CUSTO_NOTA_FRETE(p_sequencial_nota): the cost line of a freight bill. For an invoice of a
//   freight category (CATEGORIA_NOTA_ENTRADA.EH_FRETE = 1) that names a commitment
//   (NOTA_ENTRADA.CODIGO_EMPENHO) and has no cost line yet, one line of ORIGEM 'A' for its whole
//   VALOR_TOTAL on that commitment and the invoice's cost object (no account). Any other invoice is
//   left as it is.
// - GERA_CUSTO_TITULO_PAGAR(p_sequencial_nota_entrada, p_sequencial_titulo_pagar[, p_data_vencimento]):
//   the cost of a payable title of an invoice: the title takes the commitment and cost object of the
//   invoice's first item distribution row (OBJETO_CUSTO_ITEM_ENTRADA, lowest key); without rows it is
//   left as is. When the invoice has cost lines (NOTA_ENTRADA_CUSTO), the title's cost rows
//   (CUSTO_TITULO_PAGAR) are replaced by one row per line, each the line's share of the invoice's cost
//   total applied to the title's value, in cents. The due date is accepted and not used here.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

namespace {

void geraCustoNotaFrete(ora::CallContext& c) {
  if (c.arg(0).isNull())
    return;
  const QHash<QString, ora::Value> nota{{QStringLiteral("N"), c.arg(0)}};
  const ora::Value aplica = queryValue(
      c.session,
      QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_ENTRADA N"
                     " JOIN ZORDA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA"
                     " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :N AND NVL(C.EH_FRETE, 0) = 1 AND N.CODIGO_EMPENHO IS NOT NULL"
                     " AND NOT EXISTS (SELECT 1 FROM ZORDA_MAT.NOTA_ENTRADA_CUSTO L WHERE L.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)"),
      nota);
  if (aplica.asInteger() == 0)
    return;
  c.session.execute(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA,"
                                   " CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR, ORIGEM)"
                                   " SELECT ZORDA_MAT.SQ_NOTA_ENTRADA_CUSTO.NEXTVAL, N.SEQUENCIAL_NOTA_ENTRADA, N.CODIGO_EMPENHO,"
                                   " N.CODIGO_OBJETO_CUSTO, NVL(N.VALOR_TOTAL, 0), 'A'"
                                   " FROM ZORDA_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_NOTA_ENTRADA = :N"),
                    nota);
}

void geraCustoTituloPagar(ora::CallContext& c) {
  if (c.arg(0).isNull() || c.arg(1).isNull())
    return;
  const QHash<QString, ora::Value> binds{{QStringLiteral("N"), c.arg(0)}, {QStringLiteral("T"), c.arg(1)}};
  c.session.execute(QStringLiteral("UPDATE ZORDA_FIN.TITULO_PAGAR T SET"
                                   " CODIGO_EMPENHO = (SELECT O.CODIGO_EMPENHO FROM ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O"
                                   "   WHERE O.ID_OBJETO_CUSTO_ITEM_ENTRADA = (SELECT MIN(P.ID_OBJETO_CUSTO_ITEM_ENTRADA)"
                                   "   FROM ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA P WHERE P.SEQUENCIAL_NOTA_ENTRADA = :N)),"
                                   " CODIGO_OBJETO_CUSTO = (SELECT O.CODIGO_OBJETO_CUSTO FROM ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O"
                                   "   WHERE O.ID_OBJETO_CUSTO_ITEM_ENTRADA = (SELECT MIN(P.ID_OBJETO_CUSTO_ITEM_ENTRADA)"
                                   "   FROM ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA P WHERE P.SEQUENCIAL_NOTA_ENTRADA = :N))"
                                   " WHERE T.SEQUENCIAL_TITULO_PAGAR = :T AND EXISTS (SELECT 1 FROM ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA P"
                                   "   WHERE P.SEQUENCIAL_NOTA_ENTRADA = :N)"),
                    binds);
  const ora::Value linhas = queryValue(c.session,
                                       QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_ENTRADA_CUSTO WHERE SEQUENCIAL_NOTA_ENTRADA = :N"),
                                       {{QStringLiteral("N"), c.arg(0)}});
  if (linhas.asInteger() == 0)
    return;
  c.session.execute(QStringLiteral("DELETE FROM ZORDA_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :T"),
                    QHash<QString, ora::Value>{{QStringLiteral("T"), c.arg(1)}});
  c.session.execute(QStringLiteral("INSERT INTO ZORDA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR,"
                                   " CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR)"
                                   " SELECT ZORDA_FIN.SQ_CUSTO_TITULO_PAGAR.NEXTVAL, T.SEQUENCIAL_TITULO_PAGAR, L.CODIGO_EMPENHO,"
                                   " L.CODIGO_OBJETO_CUSTO, ROUND(NVL(L.VALOR, 0) * NVL(T.VALOR, 0) / S.TOTAL, 2)"
                                   " FROM ZORDA_MAT.NOTA_ENTRADA_CUSTO L, ZORDA_FIN.TITULO_PAGAR T,"
                                   " (SELECT NULLIF(SUM(NVL(VALOR, 0)), 0) TOTAL FROM ZORDA_MAT.NOTA_ENTRADA_CUSTO"
                                   "   WHERE SEQUENCIAL_NOTA_ENTRADA = :N) S"
                                   " WHERE L.SEQUENCIAL_NOTA_ENTRADA = :N AND T.SEQUENCIAL_TITULO_PAGAR = :T AND S.TOTAL IS NOT NULL"
                                   " ORDER BY L.ID_NOTA_ENTRADA_CUSTO"),
                    binds);
}

}  // namespace

void registerZordaMatPkgNotaEntradaCusto(ora::Registry& registry) {
  ora::RoutineParam vencimento = in(QStringLiteral("P_DATA_VENCIMENTO"), ora::OraType::date());
  vencimento.hasDefault = true;
  registry.add(procedure(QStringLiteral("ZORDA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR"),
                         {in(QStringLiteral("P_SEQUENCIAL_NOTA_ENTRADA"), ora::OraType::number()),
                          in(QStringLiteral("P_SEQUENCIAL_TITULO_PAGAR"), ora::OraType::number()), vencimento},
                         geraCustoTituloPagar));
  registry.add(procedure(QStringLiteral("ZORDA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_NOTA_FRETE"),
                         {in(QStringLiteral("P_SEQUENCIAL_NOTA"), ora::OraType::number())}, geraCustoNotaFrete));
}

}  // namespace zorda::database::standins
