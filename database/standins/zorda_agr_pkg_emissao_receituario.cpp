// ZORDA_AGR.PKG_EMISSAO_RECEITUARIO.IMPRIME_RECEITUARIO(p_id_agronomo, p_sequencial_nota_saida): the
// prescriptions of an outgoing invoice issued under the agronomist's open registration (the newest
// one with ENCERRADO = 0). Each item of the invoice whose unit product (the product of the same
// material in the material's own unit with QUANTIDADE_CAIXA 1) has a prescription for the culture of
// the order's item of that unit product gets one ZORDA_AGR.EMISSAO_RECEITUARIO: numbered on from the
// registration's last prescription, its quantity converted to units of the unit product, dated today.
// Items already issued, and an agronomist without an open registration, issue nothing. No commit.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

#include <vector>

namespace zorda::database::standins {

namespace {

void imprimeReceituario(ora::CallContext& c) {
  const ora::Value art =
      queryValue(c.session,
                 QStringLiteral("SELECT MAX(ID_AGRONOMO_ART) FROM ZORDA_AGR.AGRONOMO_ART WHERE ID_AGRONOMO = :A AND NVL(ENCERRADO, 0) = 0"),
                 {{QStringLiteral("A"), c.arg(0)}});
  if (art.isNull() || c.arg(1).isNull())
    return;
  auto itens = c.session.prepare(QStringLiteral(
      "SELECT I.ID_ITEM_SAIDA_PRODUTO, R.ID_RECEITUARIO, NVL(I.QUANTIDADE, 0) * NVL(P.QUANTIDADE_CAIXA, 1)"
      "  FROM ZORDA_VEN.ITEM_SAIDA_PRODUTO I, ZORDA_MAT.NOTA_SAIDA N, ZORDA_VEN.PRODUTO P, ZORDA_MAT.MATERIAL M,"
      "       ZORDA_VEN.PRODUTO U, ZORDA_VEN.ITEM_PEDIDO IP, ZORDA_AGR.RECEITUARIO R"
      " WHERE I.SEQUENCIAL_NOTA_SAIDA = :N AND N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA"
      "   AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND M.CODIGO_MATERIAL = P.CODIGO_MATERIAL"
      "   AND U.CODIGO_MATERIAL = M.CODIGO_MATERIAL AND U.CODIGO_UNIDADE_MEDIDA = M.CODIGO_UNIDADE_MEDIDA AND U.QUANTIDADE_CAIXA = 1"
      "   AND IP.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO AND IP.SEQUENCIAL_PRODUTO = U.SEQUENCIAL_PRODUTO"
      "   AND R.SEQUENCIAL_PRODUTO = U.SEQUENCIAL_PRODUTO AND R.ID_CULTURA = IP.ID_CULTURA"
      "   AND NOT EXISTS (SELECT 1 FROM ZORDA_AGR.EMISSAO_RECEITUARIO E WHERE E.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO)"
      " ORDER BY I.ID_ITEM_SAIDA_PRODUTO, R.ID_RECEITUARIO"));
  itens->bind(QStringLiteral("N"), c.arg(1));
  itens->execute();
  struct Emissao {
    ora::Value item, receituario, quantidade;
  };
  std::vector<Emissao> emitir;
  while (itens->next())
    emitir.push_back({itens->value(0), itens->value(1), itens->value(2)});
  itens->reset();
  qint64 numero = queryValue(c.session,
                             QStringLiteral("SELECT NVL(MAX(NUMERO_RECEITA), 0) FROM ZORDA_AGR.EMISSAO_RECEITUARIO WHERE ID_AGRONOMO_ART = :A"),
                             {{QStringLiteral("A"), art}})
                      .asInteger();
  for (const Emissao& e : emitir) {
    c.session.execute(QStringLiteral("INSERT INTO ZORDA_AGR.EMISSAO_RECEITUARIO (ID_EMISSAO_RECEITUARIO, ID_ITEM_SAIDA_PRODUTO,"
                                     " ID_RECEITUARIO, ID_AGRONOMO_ART, NUMERO_RECEITA, QUANTIDADE_CONVERTIDA, DATA_EMISSAO)"
                                     " VALUES (:ID, :I, :R, :A, :NUM, :Q, TRUNC(SYSDATE))"),
                      {{QStringLiteral("ID"), ora::Value::integer(c.session.nextval(QStringLiteral("ZORDA_AGR"),
                                                                                    QStringLiteral("SQ_EMISSAO_RECEITUARIO")))},
                       {QStringLiteral("I"), e.item},
                       {QStringLiteral("R"), e.receituario},
                       {QStringLiteral("A"), art},
                       {QStringLiteral("NUM"), ora::Value::integer(++numero)},
                       {QStringLiteral("Q"), e.quantidade}});
  }
}

}  // namespace

void registerZordaAgrPkgEmissaoReceituario(ora::Registry& registry) {
  registry.add(procedure(QStringLiteral("ZORDA_AGR.PKG_EMISSAO_RECEITUARIO.IMPRIME_RECEITUARIO"),
                         {in(QStringLiteral("P_ID_AGRONOMO"), ora::OraType::number()),
                          in(QStringLiteral("P_SEQUENCIAL_NOTA_SAIDA"), ora::OraType::number())},
                         imprimeReceituario));
}

}  // namespace zorda::database::standins
