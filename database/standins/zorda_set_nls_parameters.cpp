// ZORDA.SET_NLS_PARAMETERS: run by every connection the library opens itself, right after SET ROLE.
// Callers rely on the session then reading and writing numbers with a decimal comma and dates as
// "dd/mm/yyyy" (binds such as "12,5" and "31/12/2026" in CLAUSULA_IN and the screens' parameters),
// with Portuguese month and day names in TO_CHAR.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

void registerZordaSetNlsParameters(ora::Registry& registry) {
  registry.add(procedure(QStringLiteral("ZORDA.SET_NLS_PARAMETERS"), {},
                         [](ora::CallContext& ctx) { ctx.session.nls() = ora::Nls::brazilian(); }));
}

}  // namespace zorda::database::standins
