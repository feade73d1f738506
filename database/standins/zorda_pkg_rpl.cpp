// ZORDA.PKG_RPL.ENABLE_REPLICATION_MODE / DISABLE_REPLICATION_MODE: bracket statements that the data
// replication must not echo. This system replicates nothing, so the switch has no effect.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

void registerZordaPkgRpl(ora::Registry& registry) {
  registry.add(procedure(QStringLiteral("ZORDA.PKG_RPL.ENABLE_REPLICATION_MODE"), {}, [](ora::CallContext&) {}));
  registry.add(procedure(QStringLiteral("ZORDA.PKG_RPL.DISABLE_REPLICATION_MODE"), {}, [](ora::CallContext&) {}));
}

}  // namespace zorda::database::standins
