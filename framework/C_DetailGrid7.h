#pragma once
// Record editor of the third series: Novo, Grava and Sair in the toolbar, their menu shortcuts, and
// the popup menu of child grids (its items get their handlers from descendants).

#include "framework/C_Global_Form7.h"
#include "framework/zorda_framework_export.h"
#include "platform/ui/menus.h"

namespace zorda::framework {

class ZORDA_FRAMEWORK_EXPORT TCF_DetailGrid7 : public TCF_Global_Form7 {
 public:
  explicit TCF_DetailGrid7(TComponent* owner, const QString& name = QString());
  const char* className() const override { return "TCF_DetailGrid7"; }

  TToolButton* B_Novo;
  TToolButton* B_Grava;
  TToolButton* Template_Separator2;
  TToolButton* B_Sair;
  TPopupMenu* Detail_PopupMenu;
  TMenuItem* Novo1;
  TMenuItem* Grava1;
  TMenuItem* N1;
  TMenuItem* Sair1;
  TPopupMenu* Child_PopupMenu;
  TMenuItem* Adiciona1;
  TMenuItem* Modifica1;
  TMenuItem* Exclui1;

  // Runs the show handler again (with the button as sender): the screen prepares a new record.
  virtual void B_NovoClick(TComponent* Sender);
  virtual void B_Novo2Click(TComponent* Sender);
  virtual void B_Grava2Click(TComponent* Sender);
  virtual void B_SairClick(TComponent* Sender);
};

}  // namespace zorda::framework
