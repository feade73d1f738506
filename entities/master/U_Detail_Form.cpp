/*
 * Puts the two buttons on the toolbar of the global form and connects just the closing one.
 */
#include "entities/master/U_Detail_Form.h"

namespace zorda::entities {

TDetail_Form::TDetail_Form(TComponent* owner, const QString& name) : TF_Global_Form(owner, name) {
  B_OK = new TSpeedButton(this, ToolBar1, QStringLiteral("B_OK"), QStringLiteral("&OK"));
  B_OK->setHint(QStringLiteral("Grava e insere um novo registro"));
  B_Sair = new TSpeedButton(this, ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Cancela"));
  B_Sair->setHint(QStringLiteral("Fechar a tela"));
  // The qualified call runs the base class's handler even if a descendant overrides it; such a
  // descendant must assign OnClick itself.
  B_Sair->OnClick = [this](TComponent* s) { TF_Global_Form::B_SairClick(s); };
  ToolBar1->addControl(B_OK);
  ToolBar1->addControl(B_Sair);
}

}  // namespace zorda::entities
