// ZORDA_FIS.PKG_INCONSISTENCIA_CONTABIL: around a "CTB_ONLINE" error the error window calls
// GRAVA_INCONSISTENCIA (record what the online accounting found into
// ZORDA_FIS.INCONSISTENCIA_CONTABILIZACAO), lists that table, then calls ZERA_INCONSISTENCIA and
// deletes the table's rows itself.
//
// The online accounting is not part of this system and raises nothing here, so there is never
// anything to record: both procedures exist so the window's blocks run, and the window shows nothing,
// as it does for a "CTB_ONLINE" error without recorded inconsistencies.
#include "database/standins/standins.h"

namespace zorda::database::standins {

void registerZordaFisPkgInconsistenciaContabil(ora::Registry& registry) {
  registry.add(procedure(QStringLiteral("ZORDA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA"), {},
                         [](ora::CallContext&) {}));
  registry.add(procedure(QStringLiteral("ZORDA_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA"), {},
                         [](ora::CallContext&) {}));
}

}  // namespace zorda::database::standins
