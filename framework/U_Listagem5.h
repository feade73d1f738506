#pragma once
// The second series' grid listing: every column of a data grid or of a DevExpress table view
// (hidden ones included) printed as a list on the second series' default page.

#include "framework/ListagemBuilder.h"
#include "framework/U_Relatorio_Default5.h"
#include "framework/zorda_framework_export.h"

namespace zorda::framework {

class ZORDA_FRAMEWORK_EXPORT TF_Listagem5 : public TF_Relatorio_Default5 {
 public:
  explicit TF_Listagem5(zorda::ui::TComponent* owner);
  const char* className() const override { return "TF_Listagem5"; }

  // All columns of Grid; numeric fields right-aligned (title and data), others left.
  void CriaRelatorio(zorda::ui::TDBGrid* Grid);
  // All columns of a DevExpress table view or banded table view; numeric, string and date-time
  // fields right-aligned, others left.
  void CriaRelatorio(zorda::ui::TcxGridDBTableView* cxGridTV);
  void CriaRelatorio(zorda::ui::TcxGridDBBandedTableView* cxGridBDTV);

 private:
  void criaDeVisao(zorda::ui::TCustomDBGrid* view);
  ListagemBuilder builder_;
};

extern ZORDA_FRAMEWORK_EXPORT zorda::ui::LibraryGlobal<TF_Listagem5> F_Listagem5;

}  // namespace zorda::framework
