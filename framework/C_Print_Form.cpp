/*
 * Builds the report window's buttons, shortcut menu and printer dialog, and passes preview and
 * print clicks through one shared flag. The constructor binds the click methods; FormCreate then
 * saves whatever handlers the two buttons hold at that moment and puts guarded wrappers in their
 * place. A handler assigned to either button after that replaces its wrapper and loses the guard.
 * The exit button is not wrapped, so the flag does not block it.
 */
#include "framework/C_Print_Form.h"

#include "framework/ActiveControl.h"
#include "framework/globallib/Sistema.h"

#include <QCoreApplication>

namespace zorda::framework {

void PrintFormButtons::buildPrintForm(TForm* form, TToolBar* toolBar, const QStringList& hints) {
  form->setCaption(QStringLiteral("Relatorio"));
  form->setBorderStyle(TBorderStyle::bsSingle);
  form->setPosition(TPosition::poScreenCenter);
  form->KeyPreview = true;
  const QString names[] = {QStringLiteral("B_Visualiza"), QStringLiteral("B_Imprime"), QStringLiteral("B_Sair")};
  const QString captions[] = {QStringLiteral("&Visualiza"), QStringLiteral("&Imprime"), QStringLiteral("&Sair")};
  TSpeedButton** buttons[] = {&B_Visualiza, &B_Imprime, &B_Sair};
  // One index runs through names, captions, buttons and hints, so their order must agree. A hint
  // list shorter than three is allowed: value(i) gives an empty string past its end.
  for (int i = 0; i < 3; ++i) {
    *buttons[i] = new TSpeedButton(form, toolBar, names[i], captions[i]);
    (*buttons[i])->setHint(hints.value(i));
    toolBar->addControl(*buttons[i]);
  }
  PrintDialog1 = new TPrintDialog(form);
  PrintDialog1->PageNumbers = true;
}

// Call once per form. A second call would save the wrappers as the descendant's handlers: a click
// would set BotaoClicado, enter the saved wrapper, find the flag set and return, and no report
// would run.
void PrintFormButtons::wrapButtons(TForm* form) {
  EventoVisualizaFilho = B_Visualiza->OnClick;
  EventoImprimeFilho = B_Imprime->OnClick;
  B_Visualiza->OnClick = [this, form](TComponent* sender) { runGuarded(form, EventoVisualizaFilho, sender); };
  B_Imprime->OnClick = [this, form](TComponent* sender) { runGuarded(form, EventoImprimeFilho, sender); };
  BotaoClicado = false;
}

void PrintFormButtons::runGuarded(TForm* form, const TNotifyEvent& handler, TComponent* button) {
  // Comes before the flag test, so even an ignored click leaves the active control. An exception
  // here ends the click with BotaoClicado unchanged.
  LeaveActiveControl(*form);
  if (BotaoClicado)
    return;
  // Clears the flag on return and on an exception alike. It is declared after the early return on
  // purpose: a rejected second click must not clear the flag of the one still running.
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{BotaoClicado};
  BotaoClicado = true;
  if (handler)
    handler(button);
}

TF_Print_Form::TF_Print_Form(TComponent* owner, const QString& name) : TForm(owner, name) {
  build(this);
  buildPrintForm(this, ToolBar1,
                 {QStringLiteral("Exibe o relatório no vídeo"), QStringLiteral("Imprime o relatório"),
                  QStringLiteral("Fecha a tela")});
  // These methods are virtual, so a descendant may override them instead of assigning OnClick.
  B_Visualiza->OnClick = bindHandler<TF_Print_Form>(this, &TF_Print_Form::B_VisualizaClick);
  B_Imprime->OnClick = bindHandler<TF_Print_Form>(this, &TF_Print_Form::B_ImprimeClick);
  B_Sair->OnClick = bindHandler<TF_Print_Form>(this, &TF_Print_Form::B_SairClick);
  // The menu items carry the shortcuts only: no handler is bound to them.
  PopupMenu1 = new TPopupMenu(this, QStringLiteral("PopupMenu1"));
  Visualiza1 = new TMenuItem(this, PopupMenu1, QStringLiteral("Visualiza1"), QStringLiteral("&Visualiza"),
                             ShortCut('L', Qt::ControlModifier));
  Imprime1 = new TMenuItem(this, PopupMenu1, QStringLiteral("Imprime1"), QStringLiteral("&Imprime"),
                           ShortCut('P', Qt::ControlModifier));
  Sair1 = new TMenuItem(this, PopupMenu1, QStringLiteral("Sair1"), QStringLiteral("&Sair"), ShortCut(VK_ESCAPE));
  PopupMenu = PopupMenu1;
}

void TF_Print_Form::FormCreate(TComponent*) {
  QCoreApplication::processEvents();
  wrapButtons(this);
}

void TF_Print_Form::FormShow(TComponent*) {
  // The permission is looked up under this form's own Name(), and one "print" right governs both
  // buttons.
  B_Imprime->setEnabled(TemPermissao(QStringLiteral("print"), Name()));
  B_Visualiza->setEnabled(TemPermissao(QStringLiteral("print"), Name()));
}

void TF_Print_Form::FormKeyPress(TComponent*, QChar& Key) { enterRule(*this, Key, false); }
void TF_Print_Form::B_VisualizaClick(TComponent*) {}
void TF_Print_Form::B_ImprimeClick(TComponent*) {}
void TF_Print_Form::B_SairClick(TComponent*) { Close(); }
void TF_Print_Form::B_ConfiguraClick(TComponent*) { PrintDialog1->Execute(); }

}  // namespace zorda::framework
