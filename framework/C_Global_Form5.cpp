#include "framework/C_Global_Form5.h"

namespace zorda::framework {

TF_Global_Form5::TF_Global_Form5(TComponent* owner, const QString& name) : TForm(owner, name) {
  build(this);
  setBorderStyle(TBorderStyle::bsSingle);
  Panel_Separator_1 = new TPanel(this, ToolBar1, QStringLiteral("Panel_Separator_1"));
  Panel_Separator_1->setFixedWidth(1);
  Panel_Separator_1->setColor(Qt::white);
  ToolBar1->addControl(Panel_Separator_1);
}

}  // namespace zorda::framework
