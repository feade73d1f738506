/*
 * Forwards deletion to TDetailGridBase with the question fixed on, so callers cannot skip it.
 */
#include "framework/C_DetailGrid2.h"

namespace zorda::framework {

TF_DetailGrid2::TF_DetailGrid2(TComponent* owner, const QString& name) : TDetailGridBase(owner, name, 1) {}

void TF_DetailGrid2::ExcluiRegistro(zorda::data::Query*& MTable) { excluiRegistro(MTable, true, 0); }

}  // namespace zorda::framework
