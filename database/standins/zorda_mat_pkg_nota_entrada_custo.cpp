// The inbound invoice cost package (ZORDA_MAT.PKG_NOTA_ENTRADA_CUSTO) as the header editor calls it
// when its "Fin&anceiro" tab is entered. It runs in the caller's transaction; the caller commits.
//
// - GERA_CUSTO_NOTA_FRETE(p_sequencial_nota): the cost line of a freight bill. For an invoice of a
//   freight category (CATEGORIA_NOTA_ENTRADA.EH_FRETE = 1) that names a commitment
//   (NOTA_ENTRADA.CODIGO_EMPENHO) and has no cost line yet, one line of ORIGEM 'A' for its whole
//   VALOR_TOTAL on that commitment and the invoice's cost object (no account). Any other invoice is
//   left as it is.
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

}  // namespace

void registerZordaMatPkgNotaEntradaCusto(ora::Registry& registry) {
  registry.add(procedure(QStringLiteral("ZORDA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_NOTA_FRETE"),
                         {in(QStringLiteral("P_SEQUENCIAL_NOTA"), ora::OraType::number())}, geraCustoNotaFrete));
}

}  // namespace zorda::database::standins
