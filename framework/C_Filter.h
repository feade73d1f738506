#pragma once
// Bases of the small modal parameter dialogs. TFilter: both buttons only close (the modal result is
// the cancel result either way); a descendant validates and records the user's choice in fields of its
// own before calling the inherited handler, and its caller reads them. TFilter5: the buttons end the
// dialog with the OK or the cancel result.

#include "framework/C_Global_Form.h"
#include "framework/zorda_framework_export.h"

namespace zorda::framework {

class ZORDA_FRAMEWORK_EXPORT TFilter : public TForm, protected ToolBarStrip {
 public:
  explicit TFilter(TComponent* owner, const QString& name = QString());
  const char* className() const override { return "TFilter"; }
  using ToolBarStrip::ClientArea;
  using ToolBarStrip::ToolBar1;

  TSpeedButton* B_OK;
  TSpeedButton* B_Cancela;

  virtual void B_OKClick(TComponent* Sender);
  virtual void B_CancelaClick(TComponent* Sender);
  void FormKeyPress(TComponent* Sender, QChar& Key) override;
};

class ZORDA_FRAMEWORK_EXPORT TFilter5 : public TForm, protected ToolBarStrip {
 public:
  explicit TFilter5(TComponent* owner, const QString& name = QString());
  const char* className() const override { return "TFilter5"; }
  using ToolBarStrip::ClientArea;
  using ToolBarStrip::ToolBar1;

  TSpeedButton* SpeedButton2;  // &OK
  TSpeedButton* SpeedButton1;  // &Cancela

  virtual void SpeedButton2Click(TComponent* Sender);
  virtual void SpeedButton1Click(TComponent* Sender);
  void FormKeyPress(TComponent* Sender, QChar& Key) override;
};

}  // namespace zorda::framework
