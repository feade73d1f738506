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
// GERA_ITEM_ENTRADA(p_sequencial_nota, p_ano, p_ordem): the same for one delivered order (year and
// number) only; an order the invoice does not deliver gives nothing.
//
// CALCULA_BASE_DIF_ALIQUOTA(form, goods value, differential, origin rate, internal rate, released,
// typed base): a released base (1) is the typed one; a double base ("D", inside) is the goods value
// without the origin's ICMS grossed up by the internal rate, ROUND((v - v × origin / 100) /
// (1 - internal / 100), 2) (the goods value when the internal rate is 100 or more); any other form
// is the goods value itself.
// CALCULA_VALOR_DIF_ALIQUOTA(form, goods value, base, differential, internal rate, origin rate): a
// double base gives ROUND(base × internal / 100 - v × origin / 100, 2), any other form ROUND(base ×
// differential / 100, 2); never below 0.
// CALCULA_DIFAL_CTE(invoice): 1 when the invoice's supplier's state differs from the company's and
// one of its items carries an interstate CFOP (2xxx), else 0 (the screens ask only of a CT-e).
// ATUALIZAR_DISTRIBUICAO_FINANC(item, old discount, old expenses, new discount, new expenses): the
// item's change of expenses less its change of discount goes onto the first (lowest key) cost line
// of the item's material and warehouse on its invoice; nothing when the item has none.
// CALCULAR_IMPOSTOS_PREVIDENCIA(base, rate, principal in/out, base 15, rate 15, base 20, rate 20,
// base 25, rate 25, additional in/out): the principal retention is ROUND(base × rate / 100, 2); the
// additional one adds each special-retirement base times its own rate, ROUND(b15 × r15 / 100 +
// b20 × r20 / 100 + b25 × r25 / 100, 2); nulls count as 0, what came in the two in/out values is
// replaced.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"
#include "platform/engine/exact.h"

namespace zorda::database::standins {

namespace {

void geraItemEntrada(ora::CallContext& c) {
  if (c.arg(0).isNull())
    return;
  const bool umaOrdem = c.args.size() >= 3;
  auto itens = c.session.prepare(QStringLiteral(
      "SELECT I.ID_ITEM_COMPRA, I.CODIGO_MATERIAL, NVL(I.QUANTIDADE, 0) - NVL(I.QUANTIDADE_RECEBIDA, 0), NVL(I.VALOR_UNITARIO, 0)"
      " FROM ZORDA_MAT.ITEM_COMPRA I"
      " WHERE I.APROVADO = 1 AND NVL(I.QUANTIDADE_RECEBIDA, 0) < NVL(I.QUANTIDADE, 0)"
      "   AND EXISTS (SELECT 1 FROM ZORDA_MAT.ORDEM_COMPRA_ENTREGUE E WHERE E.SEQUENCIAL_NOTA_ENTRADA = :N"
      "                 AND E.ANO_ORDEM_COMPRA = I.ANO_ORDEM_COMPRA AND E.NUMERO_ORDEM_COMPRA = I.NUMERO_ORDEM_COMPRA)"
      "   AND (:U = 0 OR (I.ANO_ORDEM_COMPRA = :A AND I.NUMERO_ORDEM_COMPRA = :O))"
      " ORDER BY I.ANO_ORDEM_COMPRA, I.NUMERO_ORDEM_COMPRA, I.ID_ITEM_COMPRA"));
  itens->bind(QStringLiteral("N"), c.arg(0));
  itens->bind(QStringLiteral("U"), ora::Value::integer(umaOrdem ? 1 : 0));
  itens->bind(QStringLiteral("A"), umaOrdem ? c.arg(1) : ora::Value());
  itens->bind(QStringLiteral("O"), umaOrdem ? c.arg(2) : ora::Value());
  itens->execute();
  struct Item {
    ora::Value id, material, quantidade, unitario;
  };
  std::vector<Item> gerar;
  while (itens->next())
    gerar.push_back({itens->value(0), itens->value(1), itens->value(2), itens->value(3)});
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
    const ora::Exact total = (ora::Exact::fromValue(i.quantidade) * ora::Exact::fromValue(i.unitario)).round(2);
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
                       {QStringLiteral("Q"), i.quantidade},
                       {QStringLiteral("U"), i.unitario},
                       {QStringLiteral("T"), total.toValue()},
                       {QStringLiteral("S"), ora::Value::integer(++sequencia)},
                       {QStringLiteral("I"), i.id},
                       {QStringLiteral("E"), empresa}});
    c.session.execute(QStringLiteral("UPDATE ZORDA_MAT.ITEM_COMPRA SET QUANTIDADE_RECEBIDA = QUANTIDADE WHERE ID_ITEM_COMPRA = :I"),
                      {{QStringLiteral("I"), i.id}});
  }
}

ora::Exact real(const ora::Value& v) { return ora::Exact::fromValue(v); }

const ora::Exact kCem = ora::Exact::fromInteger(100);

void baseDifAliquota(ora::CallContext& c) {
  const QString forma = c.arg(0).isNull() ? QString() : c.arg(0).asText();
  const ora::Exact valor = real(c.arg(1)), origem = real(c.arg(3)), interna = real(c.arg(4));
  ora::Exact base = valor;
  if (real(c.arg(5)) == ora::Exact::fromInteger(1))
    base = real(c.arg(6));
  else if (forma == QLatin1String("D") && interna < kCem)
    // (v - v × origin / 100) / (1 - internal / 100) is (100 v - v × origin) / (100 - internal).
    base = (valor * kCem - valor * origem).dividedBy(kCem - interna, 2, ora::Rounding::HalfUp);
  c.result = base.toValue();
}

void valorDifAliquota(ora::CallContext& c) {
  const QString forma = c.arg(0).isNull() ? QString() : c.arg(0).asText();
  const ora::Exact valor = real(c.arg(1)), base = real(c.arg(2)), dif = real(c.arg(3)), interna = real(c.arg(4)), origem = real(c.arg(5));
  const ora::Exact centesimos = forma == QLatin1String("D") ? base * interna - valor * origem : base * dif;
  const ora::Exact r = centesimos.dividedBy(kCem, 2, ora::Rounding::HalfUp);
  c.result = (r.isNegative() ? ora::Exact() : r).toValue();
}

void difalCte(ora::CallContext& c) {
  const ora::Value n = queryValue(
      c.session,
      QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_ENTRADA N"
                     "  JOIN ZORDA_MAT.ITEM_ENTRADA I ON I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA"
                     "  JOIN ZORDA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA"
                     "  JOIN ZORDA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR"
                     " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :N"
                     "   AND NVL(F.UF, E.UF) <> E.UF AND SUBSTR(TO_CHAR(I.CODIGO_NATUREZA_OPERACAO), 1, 1) = '2'"),
      {{QStringLiteral("N"), c.arg(0)}});
  c.result = ora::Value::integer(!n.isNull() && n.asInteger() > 0 ? 1 : 0);
}

void atualizarDistribuicaoFinanc(ora::CallContext& c) {
  const ora::Exact ajuste = (real(c.arg(4)) - real(c.arg(2))) - (real(c.arg(3)) - real(c.arg(1)));
  if (ajuste.isZero())
    return;
  c.session.execute(QStringLiteral(
                        "UPDATE ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA SET VALOR = NVL(VALOR, 0) + :A"
                        " WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = (SELECT MIN(O.ID_OBJETO_CUSTO_ITEM_ENTRADA)"
                        "   FROM ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O JOIN ZORDA_MAT.ITEM_ENTRADA I"
                        "     ON I.SEQUENCIAL_NOTA_ENTRADA = O.SEQUENCIAL_NOTA_ENTRADA AND I.CODIGO_MATERIAL = O.CODIGO_MATERIAL"
                        "    AND NVL(I.CODIGO_ALMOXARIFADO, 0) = NVL(O.CODIGO_ALMOXARIFADO, 0)"
                        "  WHERE I.SEQUENCIAL_ITEM_ENTRADA = :I)"),
                    {{QStringLiteral("A"), ajuste.toValue()}, {QStringLiteral("I"), c.arg(0)}});
}

void calcularImpostosPrevidencia(ora::CallContext& c) {
  // Each a sum of base × rate / 100, rounded once to cents.
  const auto centavos = [](const ora::Exact& centesimos) { return centesimos.dividedBy(kCem, 2, ora::Rounding::HalfUp).toValue(); };
  c.setOut(2, centavos(real(c.arg(0)) * real(c.arg(1))));
  c.setOut(9, centavos(real(c.arg(3)) * real(c.arg(4)) + real(c.arg(5)) * real(c.arg(6)) + real(c.arg(7)) * real(c.arg(8))));
}

}  // namespace

void registerZordaMatPkgItemEntrada(ora::Registry& registry) {
  registry.add(procedure(QStringLiteral("ZORDA_MAT.PKG_ITEM_ENTRADA.GERA_ITEM_ENTRADA"),
                         {in(QStringLiteral("P_SEQUENCIAL_NOTA"), ora::OraType::number())}, geraItemEntrada));
  registry.add(procedure(QStringLiteral("ZORDA_MAT.PKG_ITEM_ENTRADA.GERA_ITEM_ENTRADA"),
                         {in(QStringLiteral("P_SEQUENCIAL_NOTA"), ora::OraType::number()), in(QStringLiteral("P_ANO"), ora::OraType::number()),
                          in(QStringLiteral("P_ORDEM"), ora::OraType::number())},
                         geraItemEntrada));
  const auto n = [](const char* nome) { return in(QString::fromLatin1(nome), ora::OraType::number()); };
  const auto t = [](const char* nome) { return in(QString::fromLatin1(nome), ora::OraType::varchar2(1)); };
  registry.add(function(QStringLiteral("ZORDA_MAT.PKG_ITEM_ENTRADA.CALCULA_BASE_DIF_ALIQUOTA"),
                        {t("P_FORMA_CALCULO_DIFAL"), n("P_VALOR_MERCADORIA"), n("P_DIFERENCIAL_ALIQUOTA"), n("P_ALIQUOTA_ESTADO_ORIGEM"),
                         n("P_ALIQUOTA_ICMS_INTERNO"), n("P_LIBERA_BASE_DIF_ALIQUOTA"), n("P_BASE_DIFERENCIAL_ALIQUOTA")},
                        ora::OraType::number(), baseDifAliquota));
  registry.add(function(QStringLiteral("ZORDA_MAT.PKG_ITEM_ENTRADA.CALCULA_VALOR_DIF_ALIQUOTA"),
                        {t("P_FORMA_CALCULO_DIFAL"), n("P_VALOR_MERCADORIA"), n("P_BASE_DIFERENCIAL_ALIQUOTA"), n("P_DIFERENCIAL_ALIQUOTA"),
                         n("P_ALIQUOTA_ICMS_INTERNO"), n("P_ALIQUOTA_ESTADO_ORIGEM")},
                        ora::OraType::number(), valorDifAliquota));
  registry.add(function(QStringLiteral("ZORDA_MAT.PKG_ITEM_ENTRADA.CALCULA_DIFAL_CTE"), {n("P_SEQUENCIAL_NOTA_ENTRADA")},
                        ora::OraType::number(), difalCte));
  registry.add(procedure(QStringLiteral("ZORDA_MAT.PKG_ITEM_ENTRADA.ATUALIZAR_DISTRIBUICAO_FINANC"),
                         {n("P_SEQUENCIAL_ITEM_ENTRADA"), n("P_OLD_DESCONTO_NOTA"), n("P_OLD_DESPESAS_ACESSORIAS"),
                          n("P_NEW_DESCONTO_NOTA"), n("P_NEW_DESPESAS_ACESSORIAS")},
                         atualizarDistribuicaoFinanc));
  const auto io = [&n](const char* nome) {
    ora::RoutineParam p = n(nome);
    p.mode = ora::ParamMode::InOut;
    return p;
  };
  registry.add(procedure(QStringLiteral("ZORDA_MAT.PKG_ITEM_ENTRADA.CALCULAR_IMPOSTOS_PREVIDENCIA"),
                         {n("P_PREV_BASE_CALCULO"), n("P_PREV_ALIQUOTA"), io("P_VALOR_PRINCIPAL"), n("P_PREV_BASE_15_ANOS"),
                          n("P_PREV_ALIQUOTA_15_ANOS"), n("P_PREV_BASE_20_ANOS"), n("P_PREV_ALIQUOTA_20_ANOS"), n("P_PREV_BASE_25_ANOS"),
                          n("P_PREV_ALIQUOTA_25_ANOS"), io("P_VALOR_ADICIONAL")},
                         calcularImpostosPrevidencia));
}

}  // namespace zorda::database::standins
