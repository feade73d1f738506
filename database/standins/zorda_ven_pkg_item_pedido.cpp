// ZORDA_VEN.PKG_ITEM_PEDIDO, the functions the order screens call in their SQL.
//
// CALCULAR_VALOR_TOTAL(expedido, tipo_unidade_medida, quantidade_peso, valor_unitario,
// quantidade_expedido, quantidade, peso_medio_estoque, codigo_unidade_peso, codigo_unidade_medida,
// peso_liquido, codigo_pais, codigo_indice, moeda_estrangeira1, casas): the item's total. The price is
// per unit for unit items ('U') and per kilogram otherwise; an expedited item (1) counts what left
// (units or net weight, the ordered quantity while nothing was read), any other item its ordered
// quantity. Rounded to `casas` decimals; the stand-in keeps every value in the order's own currency.
//
// AGUARDANDO_LIBERACAO_PRECO(pedido, ...): the number of the order's items with a price-release request
// not yet granted (ZORDA_VEN.ITEM_PEDIDO_LOG with LIBERACAO = 0); the other arguments of the package's
// signature do not change the stand-in's answer.
//
// PESO_MEDIO(product, company, date, warehouse) -> number: the average weight per unit of the product in
// stock: the mean PESO_MEDIO_ESTOQUE above 0 of the product's items in the company's orders issued up to
// the date (not cancelled), NULL when there is none. The warehouse does not narrow the stand-in's figure.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"
#include "platform/engine/exact.h"

#include <algorithm>

namespace zorda::database::standins {

namespace {

ora::Exact numero(const ora::Value& v) { return ora::Exact::fromValue(v); }

}  // namespace

void registerZordaVenPkgItemPedido(ora::Registry& registry) {
  const auto n = [](const char* name) { return in(QString::fromLatin1(name), ora::OraType::number()); };
  const auto t = [](const char* name) { return in(QString::fromLatin1(name), ora::OraType::varchar2(10)); };
  registry.add(function(
      QStringLiteral("ZORDA_VEN.PKG_ITEM_PEDIDO.CALCULAR_VALOR_TOTAL"),
      {n("P_EXPEDIDO"), t("P_TIPO_UNIDADE_MEDIDA"), n("P_QUANTIDADE_PESO"), n("P_VALOR_UNITARIO"),
       n("P_QUANTIDADE_EXPEDIDO"), n("P_QUANTIDADE"), n("P_PESO_MEDIO_ESTOQUE"), t("P_CODIGO_UNIDADE_PESO"),
       t("P_CODIGO_UNIDADE_MEDIDA"), n("P_PESO_LIQUIDO"), n("P_CODIGO_PAIS"), n("P_CODIGO_INDICE"),
       n("P_MOEDA_ESTRANGEIRA1"), n("P_CASAS")},
      ora::OraType::number(), [](ora::CallContext& c) {
        const bool expedido = numero(c.arg(0)) == ora::Exact::fromInteger(1);
        const bool unidade = !c.arg(1).isNull() && c.arg(1).asText() == QStringLiteral("U");
        const ora::Exact preco = numero(c.arg(3));
        const ora::Exact quantidade = numero(c.arg(5));
        ora::Exact q = quantidade;
        if (expedido) {
          const ora::Exact saiu = unidade ? numero(c.arg(4)) : numero(c.arg(2));
          q = saiu.isZero() ? quantidade : saiu;
        }
        const int casas = c.arg(13).isNull() ? 2 : int(std::clamp<qint64>(numero(c.arg(13)).wholePart(), -ora::Exact::kMaxScale, ora::Exact::kMaxScale));
        c.result = (q * preco).round(casas).toValue();
      }));
  registry.add(readsOnly(function(
      QStringLiteral("ZORDA_VEN.PKG_ITEM_PEDIDO.PESO_MEDIO"),
      {n("P_SEQUENCIAL_PRODUTO"), n("P_CODIGO_EMPRESA"), in(QStringLiteral("P_DATA"), ora::OraType::date()), n("P_CODIGO_ALMOXARIFADO")},
      ora::OraType::number(), [](ora::CallContext& c) {
        c.result = queryValue(c.session,
                              QStringLiteral("SELECT AVG(I.PESO_MEDIO_ESTOQUE) FROM ZORDA_VEN.ITEM_PEDIDO I JOIN ZORDA_VEN.PEDIDO P"
                                             " ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO WHERE I.SEQUENCIAL_PRODUTO = :S"
                                             " AND P.CODIGO_EMPRESA = :E AND TRUNC(P.DATA_EMISSAO) <= TRUNC(:D)"
                                             " AND NVL(P.SITUACAO, ' ') <> 'C' AND I.PESO_MEDIO_ESTOQUE > 0"),
                              {{QStringLiteral("S"), c.arg(0)}, {QStringLiteral("E"), c.arg(1)}, {QStringLiteral("D"), c.arg(2)}});
      })));
  registry.add(function(
      QStringLiteral("ZORDA_VEN.PKG_ITEM_PEDIDO.AGUARDANDO_LIBERACAO_PRECO"),
      {n("P_SEQUENCIAL_PEDIDO"), n("P_SEQUENCIAL_TABELA_PRECO"), n("P_CODIGO_EMPRESA"), n("P_CODIGO_CLIENTE"),
       n("P_SEQUENCIAL_CONDICAO_PAGAMENTO"), in(QStringLiteral("P_DATA_EMISSAO"), ora::OraType::date()),
       n("P_SEQUENCIAL_REGIAO_VENDA"), n("P_CODIGO_REPRESENTANTE"), n("P_ID_ESPECIE_COBRANCA"),
       n("P_ID_SECAO_COMERCIAL"), n("P_QUANTIDADE_PREVISTA")},
      ora::OraType::number(), [](ora::CallContext& c) {
        c.result = queryValue(c.session,
                              QStringLiteral("SELECT COUNT(DISTINCT L.SEQUENCIAL_ITEM_PEDIDO) FROM ZORDA_VEN.ITEM_PEDIDO_LOG L,"
                                             " ZORDA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO"
                                             " AND I.SEQUENCIAL_PEDIDO = :P AND NVL(L.LIBERACAO, 0) = 0"),
                              {{QStringLiteral("P"), c.arg(0)}});
      }));
}

}  // namespace zorda::database::standins
