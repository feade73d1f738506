// ZORDA_VEN.CONCATENA_ROMANEIO(id_pesagem): the numbers of the loads of a truck-scale weighing as one
// text, ascending and separated by ", ": the loads that carry the weighing and the child loads of
// those. NULL when no load carries it.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

#include <QStringList>

namespace zorda::database::standins {

void registerZordaVenConcatenaRomaneio(ora::Registry& registry) {
  registry.add(function(
      QStringLiteral("ZORDA_VEN.CONCATENA_ROMANEIO"), {in(QStringLiteral("P_ID_PESAGEM"), ora::OraType::number())},
      ora::OraType::varchar2(4000), [](ora::CallContext& c) {
        auto st = c.session.prepare(QStringLiteral(
            "SELECT DISTINCT R.SEQUENCIAL_ROMANEIO FROM ZORDA_VEN.ROMANEIO R"
            " WHERE R.ID_PESAGEM = :P OR R.SEQUENCIAL_ROMANEIO_MESTRE IN (SELECT M.SEQUENCIAL_ROMANEIO"
            " FROM ZORDA_VEN.ROMANEIO M WHERE M.ID_PESAGEM = :P) ORDER BY R.SEQUENCIAL_ROMANEIO"));
        st->bind(QStringLiteral("P"), c.arg(0));
        st->execute();
        QStringList numeros;
        while (st->next()) numeros << st->value(0).debugText();
        c.result = numeros.isEmpty() ? ora::Value() : ora::Value::text(numeros.join(QStringLiteral(", ")));
      }));
}

}  // namespace zorda::database::standins
