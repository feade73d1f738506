/*
 * Gives a form its exit button, an Esc menu item and the Enter key rule. The constructor has
 * buildSingleForm create the controls and then attaches the handlers; Esc goes through the
 * button's Click, so both ways out share one path.
 */
#include "framework/C_Form.h"

#include <QCoreApplication>

namespace zorda::framework {

// Hands the new controls back through the reference parameters and attaches no click handlers,
// which is left to the caller.
void buildSingleForm(TForm* form, TToolBar* toolBar, TSpeedButton*& sair, TPopupMenu*& menu, TMenuItem*& item,
                     const QString& hint, const QString& menuCaption) {
  form->setBorderStyle(TBorderStyle::bsSizeable);
  form->KeyPreview = true;
  sair = new TSpeedButton(form, toolBar, QStringLiteral("B_Sair"), QStringLiteral("&Sair"));
  sair->setHint(hint);
  toolBar->addControl(sair);
  menu = new TPopupMenu(form, QStringLiteral("PopupMenu3"));
  item = new TMenuItem(form, menu, QStringLiteral("Sair1"), menuCaption, ShortCut(VK_ESCAPE));
  form->PopupMenu = menu;
}

TF_Single_Form::TF_Single_Form(TComponent* owner, const QString& name) : TF_Global_Form(owner, name) {
  buildSingleForm(this, ToolBar1, B_Sair, PopupMenu3, Sair1, QStringLiteral("Cerra la pantalla"), QStringLiteral("&Salir"));
  B_Sair->OnClick = bindHandler<TF_Global_Form>(this, &TF_Global_Form::B_SairClick);
  Sair1->OnClick = bindHandler<TF_Single_Form>(this, &TF_Single_Form::Sair1Click);
}

void TF_Single_Form::B_SairClick(TComponent* Sender) { TF_Global_Form::B_SairClick(Sender); }

// Esc presses the exit button, so a descendant's exit handler also runs on Esc.
void TF_Single_Form::Sair1Click(TComponent*) { B_Sair->Click(); }

// Pending events are handled here, so other handlers may run before FormCreate returns.
void TF_Single_Form::FormCreate(TComponent*) { QCoreApplication::processEvents(); }
void TF_Single_Form::FormShow(TComponent*) {}
void TF_Single_Form::FormDestroy(TComponent*) {}

// The flag is read at each key press, so a descendant can set it after this constructor.
void TF_Single_Form::FormKeyPress(TComponent*, QChar& Key) { enterRule(*this, Key, memoKeepsEnter_); }

}  // namespace zorda::framework
