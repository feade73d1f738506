// ZORDA_FRO.PKG_EQUIPAMENTO.UF_PLACA(p_placa): the state of a vehicle's plate, from the fleet's
// equipment (ZORDA_FRO.EQUIPAMENTO.UF_PLACA) whose NUMERO_PLACA is that plate, compared without
// blanks and hyphens and in upper case. NULL for an unknown plate or a NULL one.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

void registerZordaFroPkgEquipamento(ora::Registry& registry) {
  registry.add(function(QStringLiteral("ZORDA_FRO.PKG_EQUIPAMENTO.UF_PLACA"), {in(QStringLiteral("P_PLACA"), ora::OraType::varchar2(10))},
                        ora::OraType::varchar2(2), [](ora::CallContext& c) {
                          if (c.arg(0).isNull())
                            return;
                          c.result = queryValue(
                              c.session,
                              QStringLiteral("SELECT MAX(UF_PLACA) FROM ZORDA_FRO.EQUIPAMENTO"
                                             " WHERE UPPER(REPLACE(REPLACE(NUMERO_PLACA, '-', ''), ' ', ''))"
                                             "     = UPPER(REPLACE(REPLACE(:P, '-', ''), ' ', ''))"),
                              {{QStringLiteral("P"), c.arg(0)}});
                        }));
}

}  // namespace zorda::database::standins
