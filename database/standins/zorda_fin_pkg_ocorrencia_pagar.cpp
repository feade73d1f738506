// ZORDA_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO(id_ocorrencia_pagar): 1 when the connected user may
// use the payable occurrence type, 0 when not. A type listed in ZORDA_FIN.OCORRENCIA_PAGAR_USUARIO is
// restricted to the users listed for it (any letter case); a type without rows there is open to
// everyone. 0 for NULL.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

void registerZordaFinPkgOcorrenciaPagar(ora::Registry& registry) {
  registry.add(readsOnly(function(
      QStringLiteral("ZORDA_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO"), {in(QStringLiteral("P_ID_OCORRENCIA_PAGAR"), ora::OraType::number())},
      ora::OraType::number(), [](ora::CallContext& c) {
        if (c.arg(0).isNull()) {
          c.result = ora::Value::integer(0);
          return;
        }
        c.result = queryValue(c.session,
                              QStringLiteral("SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM ZORDA_FIN.OCORRENCIA_PAGAR_USUARIO U"
                                             " WHERE U.ID_OCORRENCIA_PAGAR = :O) OR EXISTS (SELECT 1 FROM ZORDA_FIN.OCORRENCIA_PAGAR_USUARIO U"
                                             " WHERE U.ID_OCORRENCIA_PAGAR = :O AND UPPER(U.USUARIO) = UPPER(USER)) THEN 1 ELSE 0 END FROM DUAL"),
                              {{QStringLiteral("O"), c.arg(0)}});
      })));
}

}  // namespace zorda::database::standins
