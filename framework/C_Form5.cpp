#include "framework/C_Form5.h"

#include <QCoreApplication>

namespace zorda::framework {

TF_Single_Form5::TF_Single_Form5(TComponent* owner, const QString& name) : TF_Global_Form5(owner, name) {
  buildSingleForm(this, ToolBar1, B_Sair, PopupMenu3, Sair1, QStringLiteral("Fechar a tela"), QStringLiteral("&Sair"));
  B_Sair->setGlyphAbove(true);
  B_Sair->OnClick = bindHandler<TF_Single_Form5>(this, &TF_Single_Form5::B_SairClick);
  Sair1->OnClick = bindHandler<TF_Single_Form5>(this, &TF_Single_Form5::Sair1Click);
}

void TF_Single_Form5::B_SairClick(TComponent*) { Close(); }
void TF_Single_Form5::Sair1Click(TComponent*) { B_Sair->Click(); }
void TF_Single_Form5::FormCreate(TComponent*) { QCoreApplication::processEvents(); }
void TF_Single_Form5::FormShow(TComponent*) {}
void TF_Single_Form5::FormDestroy(TComponent*) {}
void TF_Single_Form5::FormKeyPress(TComponent*, QChar& Key) { enterRule(*this, Key, true); }

}  // namespace zorda::framework
