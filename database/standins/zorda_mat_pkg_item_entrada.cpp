// ZORDA_MAT.PKG_ITEM_ENTRADA.GERA_ITEM_ENTRADA(p_sequencial_nota): the invoice's items generated from
// the purchase orders it delivers (ZORDA_MAT.ORDEM_COMPRA_ENTREGUE, by the order's year and number).
// Every approved order item (ITEM_COMPRA.APROVADO = 1) not yet fully received becomes one invoice item
// in ZORDA_MAT.ITEM_ENTRADA: its material, the quantity still to receive (QUANTIDADE minus
// QUANTIDADE_RECEBIDA), its unit value, the total rounded to cents, the order item's ID_ITEM_COMPRA,
// the next SEQUENCIA of the invoice, in order of year, number and item id, and the warehouse of the
// invoice's company that keeps the material (ZORDA_MAT.ESTOQUE; the lowest code), else the company's
// first warehouse (ZORDA_MAT.ALMOXARIFADO); the order item is
// then fully received. Orders named twice give their items once; an invoice without orders, or whose
// orders have nothing left to receive, gets nothing. Runs in the caller's transaction.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

#include <cmath>

namespace zorda::database::standins {

namespace {

void geraItemEntrada(ora::CallContext& c) {
  if (c.arg(0).isNull())
    return;
  auto itens = c.session.prepare(QStringLiteral(
      "SELECT I.ID_ITEM_COMPRA, I.CODIGO_MATERIAL, NVL(I.QUANTIDADE, 0) - NVL(I.QUANTIDADE_RECEBIDA, 0), NVL(I.VALOR_UNITARIO, 0)"
      " FROM ZORDA_MAT.ITEM_COMPRA I"
      " WHERE I.APROVADO = 1 AND NVL(I.QUANTIDADE_RECEBIDA, 0) < NVL(I.QUANTIDADE, 0)"
      "   AND EXISTS (SELECT 1 FROM ZORDA_MAT.ORDEM_COMPRA_ENTREGUE E WHERE E.SEQUENCIAL_NOTA_ENTRADA = :N"
      "                 AND E.ANO_ORDEM_COMPRA = I.ANO_ORDEM_COMPRA AND E.NUMERO_ORDEM_COMPRA = I.NUMERO_ORDEM_COMPRA)"
      " ORDER BY I.ANO_ORDEM_COMPRA, I.NUMERO_ORDEM_COMPRA, I.ID_ITEM_COMPRA"));
  itens->bind(QStringLiteral("N"), c.arg(0));
  itens->execute();
  struct Item {
    ora::Value id, material;
    double quantidade, unitario;
  };
  std::vector<Item> gerar;
  while (itens->next())
    gerar.push_back({itens->value(0), itens->value(1), itens->value(2).asDouble(), itens->value(3).asDouble()});
  itens->reset();
  if (gerar.empty())
    return;
  const ora::Value empresa =
      queryValue(c.session, QStringLiteral("SELECT CODIGO_EMPRESA FROM ZORDA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N"),
                 {{QStringLiteral("N"), c.arg(0)}});
  qint64 sequencia =
      queryValue(c.session, QStringLiteral("SELECT NVL(MAX(SEQUENCIA), 0) FROM ZORDA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N"),
                 {{QStringLiteral("N"), c.arg(0)}})
          .asInteger();
  for (const Item& i : gerar) {
    const double total = std::nearbyint(i.quantidade * i.unitario * 100.0) / 100.0;
    c.session.execute(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
                                     " CODIGO_MATERIAL, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, VALOR_MERCADORIA, SEQUENCIA, ID_ITEM_COMPRA,"
                                     " CODIGO_ALMOXARIFADO)"
                                     " VALUES (ZORDA_MAT.SQ_ITEM_ENTRADA.NEXTVAL, :N, :M, :Q, :U, :T, :T, :S, :I,"
                                     " NVL((SELECT MIN(E.CODIGO_ALMOXARIFADO) FROM ZORDA_MAT.ESTOQUE E"
                                     "       JOIN ZORDA_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = E.CODIGO_ALMOXARIFADO"
                                     "      WHERE E.CODIGO_MATERIAL = :M AND A.CODIGO_EMPRESA = :E),"
                                     "     (SELECT MIN(A.CODIGO_ALMOXARIFADO) FROM ZORDA_MAT.ALMOXARIFADO A WHERE A.CODIGO_EMPRESA = :E)))"),
                      {{QStringLiteral("N"), c.arg(0)},
                       {QStringLiteral("M"), i.material},
                       {QStringLiteral("Q"), ora::Value::real(i.quantidade)},
                       {QStringLiteral("U"), ora::Value::real(i.unitario)},
                       {QStringLiteral("T"), ora::Value::real(total)},
                       {QStringLiteral("S"), ora::Value::integer(++sequencia)},
                       {QStringLiteral("I"), i.id},
                       {QStringLiteral("E"), empresa}});
    c.session.execute(QStringLiteral("UPDATE ZORDA_MAT.ITEM_COMPRA SET QUANTIDADE_RECEBIDA = QUANTIDADE WHERE ID_ITEM_COMPRA = :I"),
                      {{QStringLiteral("I"), i.id}});
  }
}

}  // namespace

void registerZordaMatPkgItemEntrada(ora::Registry& registry) {
  registry.add(procedure(QStringLiteral("ZORDA_MAT.PKG_ITEM_ENTRADA.GERA_ITEM_ENTRADA"),
                         {in(QStringLiteral("P_SEQUENCIAL_NOTA"), ora::OraType::number())}, geraItemEntrada));
}

}  // namespace zorda::database::standins
