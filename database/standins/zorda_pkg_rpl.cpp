// ZORDA.PKG_RPL: the session's replication mode. Writers that must not be replicated (or must not
// fire the replication side of triggers) switch it on around their statements:
// - ENABLE_REPLICATION_MODE / DISABLE_REPLICATION_MODE set and clear the flag of this session only;
//   the flag survives commits and rollbacks, as a package variable does;
// - IS_REPLICATION_MODE answers 1 while it is on, else 0.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

namespace {
const QString kModo = QStringLiteral("ZORDA.PKG_RPL.REPLICATION_MODE");
}  // namespace

void registerZordaPkgRpl(ora::Registry& registry) {
  registry.add(procedure(QStringLiteral("ZORDA.PKG_RPL.ENABLE_REPLICATION_MODE"), {},
                         [](ora::CallContext& c) { c.session.packageState()[kModo] = ora::Value::integer(1); }));
  registry.add(procedure(QStringLiteral("ZORDA.PKG_RPL.DISABLE_REPLICATION_MODE"), {},
                         [](ora::CallContext& c) { c.session.packageState().remove(kModo); }));
  registry.add(function(QStringLiteral("ZORDA.PKG_RPL.IS_REPLICATION_MODE"), {}, ora::OraType::number(1),
                        [](ora::CallContext& c) {
                          c.result = ora::Value::integer(c.session.packageState().contains(kModo) ? 1 : 0);
                        }));
}

}  // namespace zorda::database::standins
