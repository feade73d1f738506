// ZORDA_FRO.DESCRICAO_EQUIPAMENTO(codigo_equipamento): how screens name a vehicle: its plate, " - " and
// its description (either alone when the other is empty). NULL for an unknown vehicle or a NULL code.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

void registerZordaFroDescricaoEquipamento(ora::Registry& registry) {
  registry.add(function(
      QStringLiteral("ZORDA_FRO.DESCRICAO_EQUIPAMENTO"), {in(QStringLiteral("P_CODIGO_EQUIPAMENTO"), ora::OraType::number())},
      ora::OraType::varchar2(4000), [](ora::CallContext& c) {
        if (c.arg(0).isNull())
          return;
        c.result = queryValue(c.session,
                              QStringLiteral("SELECT CASE WHEN E.NUMERO_PLACA IS NOT NULL AND E.DESCRICAO IS NOT NULL"
                                             " THEN E.NUMERO_PLACA || ' - ' || E.DESCRICAO ELSE NVL(E.NUMERO_PLACA, E.DESCRICAO) END"
                                             " FROM ZORDA_FRO.EQUIPAMENTO E WHERE E.CODIGO_EQUIPAMENTO = :C"),
                              {{QStringLiteral("C"), c.arg(0)}});
      }));
}

}  // namespace zorda::database::standins
