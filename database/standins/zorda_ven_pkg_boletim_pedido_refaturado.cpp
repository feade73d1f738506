// ZORDA_VEN.PKG_BOLETIM_PEDIDO_REFATURADO, the part the order editor's re-invoicing of returned goods
// calls.
//
// - QUANTIDADEREFATURAMENTO(p_id_boletim_ocorrencia, p_sequencial_produto, p_sequencial_pedido_refatura,
//   p_cliente_destino, OUT p_quantidade_refaturar, OUT p_peso_refaturar, OUT p_qtde_peso_bruto_refatura):
//   what of the report's goods of that product, for that destination client (the report items whose
//   CLIENTE_DESTINO_REFATURAMENTO equals it, both empty counting as equal), is not yet on a
//   re-invoicing order of the report: the items' QUANTIDADE and PESO less what the report's orders
//   (ZORDA_VEN.BOLETIM_PEDIDO_REFATURADO, orders not cancelled, p_sequencial_pedido_refatura left out
//   when it is not 0) carry of the product — a weight item ('P') its QUANTIDADE as weight and its
//   QUANTIDADE_EXPEDIDO as units, a unit item its QUANTIDADE as units and its QUANTIDADE_PESO as
//   weight. Neither goes below 0. The gross weight is ZORDA_VEN.PESO_BRUTO_PRODUTO of the product for
//   that weight and those units. An unknown report or product gives 0, 0, 0.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

#include <algorithm>

namespace zorda::database::standins {

void registerZordaVenPkgBoletimPedidoRefaturado(ora::Registry& registry) {
  const auto numero = [](const char* n) { return in(QString::fromLatin1(n), ora::OraType::number()); };
  const auto saida = [&](const char* n) {
    ora::RoutineParam p = numero(n);
    p.mode = ora::ParamMode::Out;
    return p;
  };
  registry.add(procedure(
      QStringLiteral("ZORDA_VEN.PKG_BOLETIM_PEDIDO_REFATURADO.QUANTIDADEREFATURAMENTO"),
      {numero("P_ID_BOLETIM_OCORRENCIA"), numero("P_SEQUENCIAL_PRODUTO"), numero("P_SEQUENCIAL_PEDIDO_REFATURA"), numero("P_CLIENTE_DESTINO"),
       saida("P_QUANTIDADE_REFATURAR"), saida("P_PESO_REFATURAR"), saida("P_QTDE_PESO_BRUTO_REFATURA")},
      [](ora::CallContext& c) {
        ora::Session& s = c.session;
        const QHash<QString, ora::Value> boletim{{QStringLiteral("B"), c.arg(0)}, {QStringLiteral("P"), c.arg(1)}, {QStringLiteral("C"), c.arg(3)}};
        const QHash<QString, ora::Value> args{{QStringLiteral("B"), c.arg(0)}, {QStringLiteral("P"), c.arg(1)}, {QStringLiteral("O"), c.arg(2)}};
        const double quantidadeBo = queryValue(s,
                                               QStringLiteral("SELECT NVL(SUM(QUANTIDADE), 0) FROM ZORDA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM"
                                                              " WHERE ID_BOLETIM_OCORRENCIA_DEV = :B AND SEQUENCIAL_PRODUTO = :P"
                                                              " AND NVL(CLIENTE_DESTINO_REFATURAMENTO, 0) = NVL(:C, 0)"),
                                               boletim)
                                        .asDouble();
        const double pesoBo = queryValue(s,
                                         QStringLiteral("SELECT NVL(SUM(PESO), 0) FROM ZORDA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM"
                                                        " WHERE ID_BOLETIM_OCORRENCIA_DEV = :B AND SEQUENCIAL_PRODUTO = :P"
                                                        " AND NVL(CLIENTE_DESTINO_REFATURAMENTO, 0) = NVL(:C, 0)"),
                                         boletim)
                                  .asDouble();
        const QString pedidos = QStringLiteral(
            " FROM ZORDA_VEN.ITEM_PEDIDO I JOIN ZORDA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO"
            " WHERE I.SEQUENCIAL_PRODUTO = :P AND NVL(P.SITUACAO, ' ') <> 'C' AND (NVL(:O, 0) = 0 OR P.SEQUENCIAL_PEDIDO <> :O)"
            " AND P.SEQUENCIAL_PEDIDO IN (SELECT R.SEQUENCIAL_PEDIDO FROM ZORDA_VEN.BOLETIM_PEDIDO_REFATURADO R"
            " WHERE R.ID_BOLETIM_OCORRENCIA_DEV = :B)");
        const double quantidadeFeita =
            queryValue(s,
                       QStringLiteral("SELECT NVL(SUM(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'P' THEN NVL(I.QUANTIDADE_EXPEDIDO, 0)"
                                      " ELSE NVL(I.QUANTIDADE, 0) END), 0)") +
                           pedidos,
                       args)
                .asDouble();
        const double pesoFeito = queryValue(s,
                                            QStringLiteral("SELECT NVL(SUM(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'P' THEN NVL(I.QUANTIDADE, 0)"
                                                           " ELSE NVL(I.QUANTIDADE_PESO, 0) END), 0)") +
                                                pedidos,
                                            args)
                                     .asDouble();
        const double quantidade = std::max(0.0, ora::cleanDecimal(quantidadeBo - quantidadeFeita));
        const double peso = std::max(0.0, ora::cleanDecimal(pesoBo - pesoFeito));
        const ora::Value bruto = queryValue(s, QStringLiteral("SELECT ZORDA_VEN.PESO_BRUTO_PRODUTO(:P, :W, 0, :Q) FROM DUAL"),
                                            {{QStringLiteral("P"), c.arg(1)},
                                             {QStringLiteral("W"), ora::Value::real(peso)},
                                             {QStringLiteral("Q"), ora::Value::real(quantidade)}});
        c.setOut(4, ora::Value::real(quantidade));
        c.setOut(5, ora::Value::real(peso));
        c.setOut(6, bruto.isNull() ? ora::Value::real(0) : bruto);
      }));
}

}  // namespace zorda::database::standins
