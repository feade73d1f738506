#pragma once
// Single form of the first series: exit button and Esc, Enter as next control (no memo exception),
// the name of the form being shown.

#include "framework/C_Global_Form.h"
#include "framework/zorda_framework_export.h"
#include "platform/ui/menus.h"

namespace zorda::framework {

class ZORDA_FRAMEWORK_EXPORT TF_Single_Form : public TF_Global_Form {
 public:
  explicit TF_Single_Form(TComponent* owner, const QString& name = QString());
  const char* className() const override { return "TF_Single_Form"; }

  TSpeedButton* B_Sair;
  TPopupMenu* PopupMenu3;
  TMenuItem* Sair1;

  void B_SairClick(TComponent* Sender) override;
  virtual void Sair1Click(TComponent* Sender);
  void FormCreate(TComponent* Sender) override;
  void FormShow(TComponent* Sender) override;
  void FormDestroy(TComponent* Sender) override;
  void FormKeyPress(TComponent* Sender, QChar& Key) override;

 protected:
  // The second series keeps Enter in a memo.
  bool memoKeepsEnter_ = false;
};

// Shared by both series: the exit button, Esc menu and window settings of a single form.
ZORDA_FRAMEWORK_EXPORT void buildSingleForm(TForm* form, TToolBar* toolBar, TSpeedButton*& sair, TPopupMenu*& menu, TMenuItem*& item,
                     const QString& hint, const QString& menuCaption);

}  // namespace zorda::framework
