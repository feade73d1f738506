// ZORDA_FIN.PKG_CHEQUE_PRE.VALOR_ABERTO(codigo_cliente, data): what the client's post-dated cheques
// still owe on a day: the sum of VALOR over the client's cheques not settled by then (DATA_BAIXA null
// or after the day); 0 when there is none, NULL for a null client. Only reads.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

void registerZordaFinPkgChequePreValorAberto(ora::Registry& registry) {
  registry.add(function(QStringLiteral("ZORDA_FIN.PKG_CHEQUE_PRE.VALOR_ABERTO"),
                        {in(QStringLiteral("P_CODIGO_CLIENTE"), ora::OraType::number()), in(QStringLiteral("P_DATA"), ora::OraType::date())},
                        ora::OraType::number(), [](ora::CallContext& c) {
                          if (c.arg(0).isNull())
                            return;
                          c.result = queryValue(c.session,
                                                QStringLiteral("SELECT NVL(SUM(VALOR), 0) FROM ZORDA_FIN.CHEQUE_PRE WHERE CODIGO_CLIENTE = :C"
                                                               " AND (DATA_BAIXA IS NULL OR TRUNC(DATA_BAIXA) > TRUNC(NVL(:D, SYSDATE)))"),
                                                {{QStringLiteral("C"), c.arg(0)}, {QStringLiteral("D"), c.arg(1)}});
                        }));
}

}  // namespace zorda::database::standins
