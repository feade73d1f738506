#pragma once
// Single form of the second series: as the first series' single form, but a memo keeps its Enter.

#include "framework/C_Form.h"
#include "framework/C_Global_Form5.h"
#include "framework/zorda_framework_export.h"

namespace zorda::framework {

class ZORDA_FRAMEWORK_EXPORT TF_Single_Form5 : public TF_Global_Form5 {
 public:
  explicit TF_Single_Form5(TComponent* owner, const QString& name = QString());
  const char* className() const override { return "TF_Single_Form5"; }

  TSpeedButton* B_Sair;
  TPopupMenu* PopupMenu3;
  TMenuItem* Sair1;

  virtual void B_SairClick(TComponent* Sender);
  virtual void Sair1Click(TComponent* Sender);
  void FormCreate(TComponent* Sender) override;
  void FormShow(TComponent* Sender) override;
  void FormDestroy(TComponent* Sender) override;
  void FormKeyPress(TComponent* Sender, QChar& Key) override;
};

}  // namespace zorda::framework
