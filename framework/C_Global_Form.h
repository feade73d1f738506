#pragma once
// Root form of the first series: the white toolbar strip at the top of every screen.
// Descendants put their buttons into ToolBar1 and their controls into ClientArea.

#include "framework/zorda_framework_export.h"
#include "platform/ui/controls.h"

namespace zorda::framework {

using namespace zorda::ui;

// The strip all three series share: Panel_ToolBar (37 px, white) holding Panel_TopToolBar (5 px),
// ToolBar1 (30 px, buttons 70 x 26) and Bevel_Panel (3-px bottom line).
struct ZORDA_FRAMEWORK_EXPORT ToolBarStrip {
  TPanel* Panel_ToolBar = nullptr;
  TBevel* Bevel_Panel = nullptr;
  TPanel* Panel_TopToolBar = nullptr;
  TToolBar* ToolBar1 = nullptr;
  QWidget* ClientArea = nullptr;
  void build(TForm* form);
};

class ZORDA_FRAMEWORK_EXPORT TF_Global_Form : public TForm, protected ToolBarStrip {
 public:
  explicit TF_Global_Form(TComponent* owner, const QString& name = QString());
  const char* className() const override { return "TF_Global_Form"; }

  using ToolBarStrip::Bevel_Panel;
  using ToolBarStrip::ClientArea;
  using ToolBarStrip::Panel_ToolBar;
  using ToolBarStrip::Panel_TopToolBar;
  using ToolBarStrip::ToolBar1;

  virtual void B_SairClick(TComponent* Sender);
};

// The Enter rule of the root forms: in a data grid Enter selects the next column (after the last,
// the first; the row stays) and reaches the grid; in a memo it stays a new line when memoKeepsEnter;
// elsewhere it is consumed and the focus moves to the next control.
ZORDA_FRAMEWORK_EXPORT void enterRule(TForm& form, QChar& key, bool memoKeepsEnter);

}  // namespace zorda::framework
