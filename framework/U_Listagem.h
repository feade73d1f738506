#pragma once
// The first series' grid listing: the visible columns of a data grid printed as a list on the
// default page. The browse forms create it, build it, set the title (QRLabel1) and preview it.

#include "framework/ListagemBuilder.h"
#include "framework/zorda_framework_export.h"

namespace zorda::framework {

class ZORDA_FRAMEWORK_EXPORT TF_Listagem : public TF_Relatorio_Default {
 public:
  explicit TF_Listagem(zorda::ui::TComponent* owner);
  const char* className() const override { return "TF_Listagem"; }

  // The visible columns of Grid: titles with the title's alignment (left), data texts with the
  // column's (right for numeric fields). A grid without a dataset builds nothing.
  void CriaRelatorio(zorda::ui::TDBGrid* Grid);

 private:
  ListagemBuilder builder_;
};

extern ZORDA_FRAMEWORK_EXPORT zorda::ui::LibraryGlobal<TF_Listagem> F_Listagem;

}  // namespace zorda::framework
