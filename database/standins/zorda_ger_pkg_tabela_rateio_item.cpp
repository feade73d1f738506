// ZORDA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_CUSTO_TITULO_PAGAR(p_id_tabela_rateio,
// p_sequencial_titulo_pagar): distributes what the payable title still lacks in cost rows (its VALOR
// less the rows it has) over the apportionment table's items: one ZORDA_FIN.CUSTO_TITULO_PAGAR row per
// item (commitment and cost object of the item) with the item's PERCENTUAL of that amount in cents,
// in item order, the rounding remainder on the last item's row. Nothing for an unknown table or title,
// a table without items or a title already distributed. Runs in the caller's transaction.
//
// ZORDA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_NOTA_ENTRADA_CUSTO(p_id_tabela_rateio,
// p_sequencial_nota_entrada): the same for an inbound invoice: what its distribution base (VALOR_TOTAL)
// still lacks in cost lines becomes one ZORDA_MAT.NOTA_ENTRADA_CUSTO line of ORIGEM 'M' per item, the
// account numbered like the item's commitment (unified chart) in the invoice's company when there is
// one, the remainder on the last line.
//
// ZORDA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_DISTRIBUICAO_ENTRADA(p_id_tabela_rateio,
// p_codigo_almoxarifado, p_codigo_material, p_sequencial_nota_entrada): the same for one inbound item:
// what the item's value (VALOR_TOTAL + DESPESAS_ACESSORIAS + VALOR_FRETE, nulls as 0) still lacks in
// financial-distribution rows of its material and warehouse on the invoice becomes one
// ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA row per table item (its commitment and cost object, the key from
// ZORDA_MAT.SQ_OBJETO_CUSTO_ITEM_ENTRADA), the remainder on the last row. Nothing for an unknown item.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"
#include "platform/engine/exact.h"

#include <vector>

namespace zorda::database::standins {

namespace {

struct Parte {
  ora::Value empenho, objeto;
  ora::Exact valor;
};

// What is still lacking (`falta`) split over the apportionment table's items in item order: each
// item's PERCENTUAL of it in cents, halves away from zero as ROUND does, the rounding remainder on
// the last item. Empty for nothing lacking or a table without items.
std::vector<Parte> partesRateio(ora::Session& sessao, const ora::Value& tabela, const ora::Value& falta) {
  std::vector<Parte> linhas;
  if (falta.isNull())
    return linhas;
  const ora::Exact total = ora::Exact::fromValue(falta).round(2);
  if (total <= ora::Exact())
    return linhas;
  auto itens = sessao.prepare(QStringLiteral("SELECT CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, NVL(PERCENTUAL, 0) FROM ZORDA_GER.TABELA_RATEIO_ITEM"
                                             " WHERE ID_TABELA_RATEIO = :R ORDER BY ID_TABELA_RATEIO_ITEM"));
  itens->bind(QStringLiteral("R"), tabela);
  itens->execute();
  ora::Exact soma;
  while (itens->next()) {
    const ora::Exact parte =
        (total * ora::Exact::fromValue(itens->value(2))).dividedBy(ora::Exact::fromInteger(100), 2, ora::Rounding::HalfUp);
    linhas.push_back({itens->value(0), itens->value(1), parte});
    soma += parte;
  }
  itens->reset();
  if (!linhas.empty())
    linhas.back().valor += total - soma;
  return linhas;
}

void incluirCustoTituloPagar(ora::CallContext& c) {
  if (c.arg(0).isNull() || c.arg(1).isNull())
    return;
  const ora::Value falta = queryValue(c.session,
                                      QStringLiteral("SELECT NVL(T.VALOR, 0) - (SELECT NVL(SUM(C.VALOR), 0) FROM ZORDA_FIN.CUSTO_TITULO_PAGAR C"
                                                     " WHERE C.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)"
                                                     " FROM ZORDA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = :T"),
                                      {{QStringLiteral("T"), c.arg(1)}});
  const std::vector<Parte> linhas = partesRateio(c.session, c.arg(0), falta);
  for (const Parte& l : linhas)
    c.session.execute(QStringLiteral("INSERT INTO ZORDA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPENHO,"
                                     " CODIGO_OBJETO_CUSTO, VALOR) VALUES (:ID, :T, :E, :O, :V)"),
                      {{QStringLiteral("ID"), ora::Value::integer(c.session.nextval(QStringLiteral("ZORDA_FIN"), QStringLiteral("SQ_CUSTO_TITULO_PAGAR")))},
                       {QStringLiteral("T"), c.arg(1)},
                       {QStringLiteral("E"), l.empenho},
                       {QStringLiteral("O"), l.objeto},
                       {QStringLiteral("V"), l.valor.toValue()}});
}

void incluirNotaEntradaCusto(ora::CallContext& c) {
  if (c.arg(0).isNull() || c.arg(1).isNull())
    return;
  const ora::Value falta = queryValue(c.session,
                                      QStringLiteral("SELECT NVL(N.VALOR_TOTAL, 0) - (SELECT NVL(SUM(C.VALOR), 0) FROM ZORDA_MAT.NOTA_ENTRADA_CUSTO C"
                                                     " WHERE C.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)"
                                                     " FROM ZORDA_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_NOTA_ENTRADA = :N"),
                                      {{QStringLiteral("N"), c.arg(1)}});
  const std::vector<Parte> linhas = partesRateio(c.session, c.arg(0), falta);
  for (const Parte& l : linhas) {
    const ora::Value conta = queryValue(c.session,
                                        QStringLiteral("SELECT MIN(CC.CODIGO_CONTA_CONTABIL) FROM ZORDA_FIS.CONTA_CONTABIL CC, ZORDA_MAT.NOTA_ENTRADA N"
                                                       " WHERE CC.CONTA = :E AND N.SEQUENCIAL_NOTA_ENTRADA = :N AND CC.CODIGO_EMPRESA = N.CODIGO_EMPRESA"),
                                        {{QStringLiteral("E"), l.empenho}, {QStringLiteral("N"), c.arg(1)}});
    c.session.execute(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPENHO,"
                                     " CODIGO_OBJETO_CUSTO, CODIGO_CONTA_CONTABIL, VALOR, ORIGEM) VALUES (:ID, :N, :E, :O, :C, :V, 'M')"),
                      {{QStringLiteral("ID"), ora::Value::integer(c.session.nextval(QStringLiteral("ZORDA_MAT"), QStringLiteral("SQ_NOTA_ENTRADA_CUSTO")))},
                       {QStringLiteral("N"), c.arg(1)},
                       {QStringLiteral("E"), l.empenho},
                       {QStringLiteral("O"), l.objeto},
                       {QStringLiteral("C"), conta},
                       {QStringLiteral("V"), l.valor.toValue()}});
  }
}

void incluirDistribuicaoEntrada(ora::CallContext& c) {
  for (int i = 0; i < 4; ++i)
    if (c.arg(i).isNull())
      return;
  const ora::Value falta = queryValue(
      c.session,
      QStringLiteral("SELECT NVL(I.VALOR_TOTAL, 0) + NVL(I.DESPESAS_ACESSORIAS, 0) + NVL(I.VALOR_FRETE, 0) -"
                     " (SELECT NVL(SUM(O.VALOR), 0) FROM ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O WHERE O.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA"
                     " AND O.CODIGO_MATERIAL = I.CODIGO_MATERIAL AND O.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO)"
                     " FROM ZORDA_MAT.ITEM_ENTRADA I WHERE I.SEQUENCIAL_NOTA_ENTRADA = :N AND I.CODIGO_MATERIAL = :M AND I.CODIGO_ALMOXARIFADO = :A"),
      {{QStringLiteral("N"), c.arg(3)}, {QStringLiteral("M"), c.arg(2)}, {QStringLiteral("A"), c.arg(1)}});
  const std::vector<Parte> linhas = partesRateio(c.session, c.arg(0), falta);
  for (const Parte& l : linhas)
    c.session.execute(QStringLiteral("INSERT INTO ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
                                     " CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR) VALUES (:ID, :N, :M, :A, :E, :O, :V)"),
                      {{QStringLiteral("ID"), ora::Value::integer(c.session.nextval(QStringLiteral("ZORDA_MAT"), QStringLiteral("SQ_OBJETO_CUSTO_ITEM_ENTRADA")))},
                       {QStringLiteral("N"), c.arg(3)},
                       {QStringLiteral("M"), c.arg(2)},
                       {QStringLiteral("A"), c.arg(1)},
                       {QStringLiteral("E"), l.empenho},
                       {QStringLiteral("O"), l.objeto},
                       {QStringLiteral("V"), l.valor.toValue()}});
}

}  // namespace

void registerZordaGerPkgTabelaRateioItem(ora::Registry& registry) {
  registry.add(procedure(QStringLiteral("ZORDA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_CUSTO_TITULO_PAGAR"),
                         {in(QStringLiteral("P_ID_TABELA_RATEIO"), ora::OraType::number()),
                          in(QStringLiteral("P_SEQUENCIAL_TITULO_PAGAR"), ora::OraType::number())},
                         incluirCustoTituloPagar));
  registry.add(procedure(QStringLiteral("ZORDA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_NOTA_ENTRADA_CUSTO"),
                         {in(QStringLiteral("P_ID_TABELA_RATEIO"), ora::OraType::number()),
                          in(QStringLiteral("P_SEQUENCIAL_NOTA_ENTRADA"), ora::OraType::number())},
                         incluirNotaEntradaCusto));
  registry.add(procedure(QStringLiteral("ZORDA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_DISTRIBUICAO_ENTRADA"),
                         {in(QStringLiteral("P_ID_TABELA_RATEIO"), ora::OraType::number()),
                          in(QStringLiteral("P_CODIGO_ALMOXARIFADO"), ora::OraType::number()),
                          in(QStringLiteral("P_CODIGO_MATERIAL"), ora::OraType::number()),
                          in(QStringLiteral("P_SEQUENCIAL_NOTA_ENTRADA"), ora::OraType::number())},
                         incluirDistribuicaoEntrada));
}

}  // namespace zorda::database::standins
