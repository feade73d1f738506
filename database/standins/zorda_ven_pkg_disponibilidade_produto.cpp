// ZORDA_VEN.PKG_DISPONIBILIDADE_PRODUTO, the sales quota of a product.
//
// ESTOQUE_DISPONIVEL_COTA(company, product, sales region, sales sector, date, FIFO campaign) -> number:
// the units of ZORDA_MAT.ESTOQUE of the product's material over the company's warehouses
// (ZORDA_MAT.ALMOXARIFADO.CODIGO_EMPRESA) less the units of the product the company's open orders
// (SITUACAO other than 'C' and 'F', items outside ROTULO 'CANCELADO') issued that day hold; with a
// campaign (other than 0) only the items of that campaign count. The region and sector do not narrow
// the stand-in's figure. Only reads.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

void registerZordaVenPkgDisponibilidadeProduto(ora::Registry& registry) {
  const auto n = [](const char* name) { return in(QString::fromLatin1(name), ora::OraType::number()); };
  registry.add(readsOnly(function(
      QStringLiteral("ZORDA_VEN.PKG_DISPONIBILIDADE_PRODUTO.ESTOQUE_DISPONIVEL_COTA"),
      {n("P_CODIGO_EMPRESA"), n("P_SEQUENCIAL_PRODUTO"), n("P_SEQUENCIAL_REGIAO_VENDA"), n("P_SEQUENCIAL_SETOR_VENDA"),
       in(QStringLiteral("P_DATA"), ora::OraType::date()), n("P_ID_CAMPANHA_FIFO")},
      ora::OraType::number(), [](ora::CallContext& c) {
        const ora::Value estoque = queryValue(
            c.session,
            QStringLiteral("SELECT SUM(NVL(E.QUANTIDADE, 0)) FROM ZORDA_MAT.ESTOQUE E JOIN ZORDA_MAT.ALMOXARIFADO A"
                           " ON A.CODIGO_ALMOXARIFADO = E.CODIGO_ALMOXARIFADO JOIN ZORDA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = E.CODIGO_MATERIAL"
                           " WHERE A.CODIGO_EMPRESA = :E AND P.SEQUENCIAL_PRODUTO = :P"),
            {{QStringLiteral("E"), c.arg(0)}, {QStringLiteral("P"), c.arg(1)}});
        const ora::Value vendido = queryValue(
            c.session,
            QStringLiteral("SELECT SUM(NVL(I.QUANTIDADE, 0)) FROM ZORDA_VEN.ITEM_PEDIDO I JOIN ZORDA_VEN.PEDIDO PE"
                           " ON PE.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO WHERE PE.CODIGO_EMPRESA = :E AND I.SEQUENCIAL_PRODUTO = :P"
                           " AND NVL(PE.SITUACAO, ' ') NOT IN ('C', 'F') AND NVL(I.ROTULO, ' ') <> 'CANCELADO'"
                           " AND TRUNC(PE.DATA_EMISSAO) = TRUNC(:D) AND (NVL(:C, 0) = 0 OR NVL(I.ID_CAMPANHA_FIFO, 0) = :C)"),
            {{QStringLiteral("E"), c.arg(0)}, {QStringLiteral("P"), c.arg(1)}, {QStringLiteral("D"), c.arg(4)}, {QStringLiteral("C"), c.arg(5)}});
        c.result = ora::Value::real(ora::cleanDecimal((estoque.isNull() ? 0.0 : estoque.asDouble()) - (vendido.isNull() ? 0.0 : vendido.asDouble())));
      })));
}

}  // namespace zorda::database::standins
