// ZORDA_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO(codigo_empresa, data): the date itself when it is a
// working day of the company, else the next one: Saturdays, Sundays and the company's holidays
// (ZORDA_FIN.FERIADO) are skipped. The time of day is cut.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

#include <QDateTime>

namespace zorda::database::standins {

void registerZordaFinPkgFinanceiro(ora::Registry& registry) {
  registry.add(function(
      QStringLiteral("ZORDA_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO"),
      {in(QStringLiteral("P_CODIGO_EMPRESA"), ora::OraType::number()), in(QStringLiteral("P_DATA"), ora::OraType::date())},
      ora::OraType::date(), [](ora::CallContext& c) {
        if (c.arg(1).isNull()) {
          c.result = ora::Value();
          return;
        }
        QDate dia = ora::toQDateTime(c.arg(1).asDate()).date();
        for (;;) {
          const int semana = dia.dayOfWeek();
          const ora::Value data = ora::Value::date(ora::makeDateTime(dia.year(), dia.month(), dia.day()));
          const bool feriado = semana < 6 && !queryValue(c.session,
                                                         QStringLiteral("SELECT 1 FROM ZORDA_FIN.FERIADO WHERE CODIGO_EMPRESA = :E"
                                                                        " AND DATA = :D"),
                                                         {{QStringLiteral("E"), c.arg(0)}, {QStringLiteral("D"), data}})
                                                  .isNull();
          if (semana < 6 && !feriado) {
            c.result = data;
            return;
          }
          dia = dia.addDays(1);
        }
      }));
}

}  // namespace zorda::database::standins
