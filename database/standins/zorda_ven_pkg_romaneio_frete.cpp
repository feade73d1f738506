// ZORDA_VEN.PKG_ROMANEIO.CALCULAR_FRETE_AUTOMATICO(p_sequencial_romaneio) and CALCULAR_FRETE_MANUAL
// (the same in the stand-in, the rate being typed instead of read from a table): the load's freight from its
// rate: VALOR_FRETE := VALOR_FRETE_TABELA (per unit of the vehicle's capacity, as the billing list's
// total shows it), and each open order's share (ZORDA_VEN.PEDIDO.VALOR_FRETE) in proportion to its
// expedited net weight, in equal parts when nothing was weighed (also the carrier's share,
// VALOR_FRETE_PAGAR); shares rounded to 2 decimals, the last order taking the remainder. No commit.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"
#include "platform/engine/exact.h"

#include <vector>

namespace zorda::database::standins {

namespace {

void calcularFrete(ora::CallContext& c) {
        ora::Session& s = c.session;
        const ora::Value romaneio = c.arg(0);
        s.execute(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET VALOR_FRETE = NVL(VALOR_FRETE_TABELA, 0)"
                                 " WHERE SEQUENCIAL_ROMANEIO = :R"),
                  {{QStringLiteral("R"), romaneio}});
        const ora::Value total = queryValue(
            s,
            QStringLiteral("SELECT NVL(R.VALOR_FRETE, 0) * NVL(E.CAPACIDADE_CARGA, 1) FROM ZORDA_VEN.ROMANEIO R, ZORDA_FRO.EQUIPAMENTO E"
                           " WHERE R.SEQUENCIAL_ROMANEIO = :R AND E.CODIGO_EQUIPAMENTO(+) = R.CODIGO_VEICULO"),
            {{QStringLiteral("R"), romaneio}});
        const ora::Exact valor = ora::Exact::fromValue(total);
        auto st = s.prepare(QStringLiteral(
            "SELECT P.SEQUENCIAL_PEDIDO, (SELECT NVL(SUM(IP.QUANTIDADE_PESO), 0) FROM ZORDA_VEN.ITEM_PEDIDO IP"
            " WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) PESO FROM ZORDA_VEN.PEDIDO P"
            " WHERE P.SEQUENCIAL_ROMANEIO = :R AND P.SITUACAO = 'A' ORDER BY P.SEQUENCIAL_PEDIDO"));
        st->bind(QStringLiteral("R"), romaneio);
        st->execute();
        std::vector<std::pair<ora::Value, ora::Exact>> pedidos;
        ora::Exact peso;
        while (st->next()) {
          pedidos.emplace_back(st->value(0), ora::Exact::fromValue(st->value(1)));
          peso += pedidos.back().second;
        }
        ora::Exact usado;
        for (size_t i = 0; i < pedidos.size(); ++i) {
          const ora::Exact parte =
              i + 1 == pedidos.size() ? valor - usado
              : peso > ora::Exact()   ? (valor * pedidos[i].second).dividedBy(peso, 2, ora::Rounding::HalfUp)
                                      : valor.dividedBy(ora::Exact::fromInteger(qint64(pedidos.size())), 2, ora::Rounding::HalfUp);
          usado += parte;
          s.execute(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET VALOR_FRETE = :V, VALOR_FRETE_PAGAR = :V WHERE SEQUENCIAL_PEDIDO = :P"),
                    {{QStringLiteral("V"), parte.toValue()}, {QStringLiteral("P"), pedidos[i].first}});
        }
}

}  // namespace

void registerZordaVenPkgRomaneioFrete(ora::Registry& registry) {
  for (const char* nome : {"ZORDA_VEN.PKG_ROMANEIO.CALCULAR_FRETE_AUTOMATICO", "ZORDA_VEN.PKG_ROMANEIO.CALCULAR_FRETE_MANUAL"})
    registry.add(procedure(QString::fromLatin1(nome), {in(QStringLiteral("P_SEQUENCIAL_ROMANEIO"), ora::OraType::number())},
                           calcularFrete));
}

}  // namespace zorda::database::standins
