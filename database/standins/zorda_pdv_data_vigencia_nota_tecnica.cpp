// ZORDA_PDV.DATAVIGENCIANOTATECNICA(p_nota_tecnica, p_codigo_empresa, p_modelo, p_versao, p_ambiente):
// the date from which a technical note of the NF-e layout is in force, read from
// ZORDA_PDV.VIGENCIA_NOTA_TECNICA. A row of the company wins over the row without company
// (CODIGO_EMPRESA null), then a row of the environment and of the model over one that fits any (a
// row whose MODELO, VERSAO or AMBIENTE is null fits any value). No row: NULL,
// which callers read as "not in force".
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

void registerZordaPdvDataVigenciaNotaTecnica(ora::Registry& registry) {
  registry.add(function(
      QStringLiteral("ZORDA_PDV.DATAVIGENCIANOTATECNICA"),
      {in(QStringLiteral("P_NOTA_TECNICA"), ora::OraType::varchar2(20)),
       in(QStringLiteral("P_CODIGO_EMPRESA"), ora::OraType::number()),
       in(QStringLiteral("P_MODELO"), ora::OraType::varchar2(2)), in(QStringLiteral("P_VERSAO"), ora::OraType::varchar2(10)),
       in(QStringLiteral("P_AMBIENTE"), ora::OraType::varchar2(1))},
      ora::OraType::date(), [](ora::CallContext& c) {
        c.result = queryValue(c.session,
                              QStringLiteral("SELECT DATA_VIGENCIA FROM ZORDA_PDV.VIGENCIA_NOTA_TECNICA"
                                             " WHERE NOTA_TECNICA = :N"
                                             "   AND (CODIGO_EMPRESA = :E OR CODIGO_EMPRESA IS NULL)"
                                             "   AND (MODELO = :M OR MODELO IS NULL)"
                                             "   AND (VERSAO = :V OR VERSAO IS NULL)"
                                             "   AND (AMBIENTE = :A OR AMBIENTE IS NULL)"
                                             " ORDER BY CASE WHEN CODIGO_EMPRESA IS NULL THEN 1 ELSE 0 END,"
                                             "          CASE WHEN AMBIENTE IS NULL THEN 1 ELSE 0 END,"
                                             "          CASE WHEN MODELO IS NULL THEN 1 ELSE 0 END"),
                              {{QStringLiteral("N"), c.arg(0)},
                               {QStringLiteral("E"), c.arg(1)},
                               {QStringLiteral("M"), c.arg(2)},
                               {QStringLiteral("V"), c.arg(3)},
                               {QStringLiteral("A"), c.arg(4)}});
      }));
}

}  // namespace zorda::database::standins
