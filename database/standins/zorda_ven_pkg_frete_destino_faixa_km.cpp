// ZORDA_VEN.PKG_FRETE_DESTINO_FAIXA_KM: the km-band freight of a load.
// TIPO_CALCULO_TABELA_FRETE(p_sequencial_romaneio): the TIPO_CALCULO_FRETE of the calculation the load's
// carrier uses for the load's company (ID_CALCULO_TRANSBORDO for a transshipment load, when set), 0
// without one. VALOR_FRETE_ROMANEIO(p_sequencial_romaneio): the VALOR_TARIFA of that calculation's km
// band holding the load's trip kilometres (KM_TOTAL_VIAGEM_ROTEIRIZACAO when not 0, else the DISTANCIA_KM
// of its delivery sector) for the fleet type of its vehicle, 0 without one. Nothing is written.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

namespace {

const char* const kCalculo =
    "(SELECT CF.ID_CALCULO_FRETE, NVL(CF.TIPO_CALCULO_FRETE, 0) TIPO_CALCULO_FRETE"
    "   FROM ZORDA_VEN.ROMANEIO R, ZORDA_VEN.TRANSPORTADORA_FRETE_VENDA TF, ZORDA_VEN.CALCULO_FRETE CF"
    "  WHERE R.SEQUENCIAL_ROMANEIO = :R"
    "    AND TF.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA"
    "    AND TF.CODIGO_EMPRESA = R.CODIGO_EMPRESA"
    "    AND CF.ID_CALCULO_FRETE = CASE WHEN NVL(R.TRANSBORDO_CARGA, 0) = 1 AND TF.ID_CALCULO_TRANSBORDO IS NOT NULL"
    "                                   THEN TF.ID_CALCULO_TRANSBORDO ELSE TF.ID_CALCULO_FRETE END)";

}  // namespace

void registerZordaVenPkgFreteDestinoFaixaKm(ora::Registry& registry) {
  const std::vector<ora::RoutineParam> romaneio{in(QStringLiteral("P_SEQUENCIAL_ROMANEIO"), ora::OraType::number())};
  registry.add(function(QStringLiteral("ZORDA_VEN.PKG_FRETE_DESTINO_FAIXA_KM.TIPO_CALCULO_TABELA_FRETE"), romaneio,
                        ora::OraType::number(), [](ora::CallContext& c) {
                          c.result = queryValue(c.session,
                                                QStringLiteral("SELECT NVL(MAX(C.TIPO_CALCULO_FRETE), 0) FROM ") +
                                                    QLatin1String(kCalculo) + QStringLiteral(" C"),
                                                {{QStringLiteral("R"), c.arg(0)}});
                        }));
  registry.add(function(
      QStringLiteral("ZORDA_VEN.PKG_FRETE_DESTINO_FAIXA_KM.VALOR_FRETE_ROMANEIO"), romaneio, ora::OraType::number(),
      [](ora::CallContext& c) {
        c.result = queryValue(
            c.session,
            QStringLiteral("SELECT NVL(MAX(FK.VALOR_TARIFA), 0) FROM ") + QLatin1String(kCalculo) +
                QStringLiteral(" C, ZORDA_VEN.ROMANEIO R, ZORDA_VEN.SETOR_ENTREGA SE, ZORDA_FRO.EQUIPAMENTO E,"
                               " ZORDA_VEN.PRECO_FRETE_FAIXA_KM FK"
                               " WHERE R.SEQUENCIAL_ROMANEIO = :R"
                               "   AND SE.ID_SETOR_ENTREGA(+) = R.ID_SETOR_ENTREGA"
                               "   AND E.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO"
                               "   AND FK.ID_CALCULO_FRETE = C.ID_CALCULO_FRETE"
                               "   AND FK.CODIGO_TIPO = E.CODIGO_TIPO"
                               "   AND DECODE(NVL(R.KM_TOTAL_VIAGEM_ROTEIRIZACAO, 0), 0, NVL(SE.DISTANCIA_KM, 0),"
                               "              R.KM_TOTAL_VIAGEM_ROTEIRIZACAO) BETWEEN FK.KM_INICIAL AND FK.KM_FINAL"),
            {{QStringLiteral("R"), c.arg(0)}});
      }));
}

}  // namespace zorda::database::standins
