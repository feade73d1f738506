#pragma once
// Root form of the second series: the strip plus a 1-pixel white separator panel in the toolbar.

#include "framework/C_Global_Form.h"
#include "framework/zorda_framework_export.h"

namespace zorda::framework {

class ZORDA_FRAMEWORK_EXPORT TF_Global_Form5 : public TForm, protected ToolBarStrip {
 public:
  explicit TF_Global_Form5(TComponent* owner, const QString& name = QString());
  const char* className() const override { return "TF_Global_Form5"; }
  using ToolBarStrip::Bevel_Panel;
  using ToolBarStrip::ClientArea;
  using ToolBarStrip::Panel_ToolBar;
  using ToolBarStrip::Panel_TopToolBar;
  using ToolBarStrip::ToolBar1;
  TPanel* Panel_Separator_1;
};

}  // namespace zorda::framework
