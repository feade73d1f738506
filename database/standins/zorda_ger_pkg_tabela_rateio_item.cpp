// ZORDA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_CUSTO_TITULO_PAGAR(p_id_tabela_rateio,
// p_sequencial_titulo_pagar): distributes what the payable title still lacks in cost rows (its VALOR
// less the rows it has) over the apportionment table's items: one ZORDA_FIN.CUSTO_TITULO_PAGAR row per
// item (commitment and cost object of the item) with the item's PERCENTUAL of that amount in cents,
// in item order, the rounding remainder on the last item's row. Nothing for an unknown table or title,
// a table without items or a title already distributed. Runs in the caller's transaction.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

namespace {

void incluirCustoTituloPagar(ora::CallContext& c) {
  if (c.arg(0).isNull() || c.arg(1).isNull())
    return;
  const QHash<QString, ora::Value> tabela{{QStringLiteral("R"), c.arg(0)}};
  const QHash<QString, ora::Value> titulo{{QStringLiteral("T"), c.arg(1)}};
  const ora::Value falta = queryValue(c.session,
                                      QStringLiteral("SELECT NVL(T.VALOR, 0) - (SELECT NVL(SUM(C.VALOR), 0) FROM ZORDA_FIN.CUSTO_TITULO_PAGAR C"
                                                     " WHERE C.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)"
                                                     " FROM ZORDA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = :T"),
                                      titulo);
  const ora::Value itens =
      queryValue(c.session, QStringLiteral("SELECT COUNT(*) FROM ZORDA_GER.TABELA_RATEIO_ITEM WHERE ID_TABELA_RATEIO = :R"), tabela);
  if (falta.isNull() || falta.asDouble() <= 0 || itens.asInteger() == 0)
    return;
  const ora::Value antes =
      queryValue(c.session, QStringLiteral("SELECT NVL(MAX(ID_CUSTO_TITULO_PAGAR), 0) FROM ZORDA_FIN.CUSTO_TITULO_PAGAR"));
  const QHash<QString, ora::Value> insere{{QStringLiteral("R"), c.arg(0)}, {QStringLiteral("T"), c.arg(1)}, {QStringLiteral("V"), falta}};
  const QHash<QString, ora::Value> resto{{QStringLiteral("T"), c.arg(1)}, {QStringLiteral("V"), falta}, {QStringLiteral("A"), antes}};
  c.session.execute(QStringLiteral("INSERT INTO ZORDA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPENHO,"
                                   " CODIGO_OBJETO_CUSTO, VALOR)"
                                   " SELECT ZORDA_FIN.SQ_CUSTO_TITULO_PAGAR.NEXTVAL, :T, I.CODIGO_EMPENHO, I.CODIGO_OBJETO_CUSTO,"
                                   " ROUND(:V * NVL(I.PERCENTUAL, 0) / 100, 2) FROM ZORDA_GER.TABELA_RATEIO_ITEM I"
                                   " WHERE I.ID_TABELA_RATEIO = :R ORDER BY I.ID_TABELA_RATEIO_ITEM"),
                    insere);
  // The remainder of the rounding on the row of the last item (the newest row).
  c.session.execute(QStringLiteral("UPDATE ZORDA_FIN.CUSTO_TITULO_PAGAR SET VALOR = VALOR + (:V - (SELECT SUM(N.VALOR)"
                                   " FROM ZORDA_FIN.CUSTO_TITULO_PAGAR N WHERE N.SEQUENCIAL_TITULO_PAGAR = :T AND N.ID_CUSTO_TITULO_PAGAR > :A))"
                                   " WHERE ID_CUSTO_TITULO_PAGAR = (SELECT MAX(M.ID_CUSTO_TITULO_PAGAR) FROM ZORDA_FIN.CUSTO_TITULO_PAGAR M"
                                   " WHERE M.SEQUENCIAL_TITULO_PAGAR = :T AND M.ID_CUSTO_TITULO_PAGAR > :A)"),
                    resto);
}

}  // namespace

void registerZordaGerPkgTabelaRateioItem(ora::Registry& registry) {
  registry.add(procedure(QStringLiteral("ZORDA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_CUSTO_TITULO_PAGAR"),
                         {in(QStringLiteral("P_ID_TABELA_RATEIO"), ora::OraType::number()),
                          in(QStringLiteral("P_SEQUENCIAL_TITULO_PAGAR"), ora::OraType::number())},
                         incluirCustoTituloPagar));
}

}  // namespace zorda::database::standins
