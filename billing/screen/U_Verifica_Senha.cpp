/*
 * Asks for a user name and password and reports through Conectou whether they were accepted,
 * without doing anything with the logon itself. The caller shows it modally, then reads Conectou
 * and the name in Usuario before releasing it.
 */
#include "billing/screen/U_Verifica_Senha.h"

#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"

namespace zorda::billing {

TF_Verifica_Senha::TF_Verifica_Senha(TComponent* owner)
    : TLoginDialog(owner, QStringLiteral("F_Verifica_Senha")), Query1(&zorda::framework::DataModule_Library->Database1) {
  // A query without business data; B_OKClick runs it to make sure Database1 answers before the
  // logon is tried.
  Query1.sql().setText(QStringLiteral("SELECT /*PRG #4760*/ * FROM DUAL"));
  setBorderStyle(TBorderStyle::bsSingle);
  setWindowFlag(Qt::WindowMinMaxButtonsHint, false);  // only the system menu
  Usuario->OnKeyPress = bindHandler<TF_Verifica_Senha>(this, &TF_Verifica_Senha::UsuarioKeyPress);
  Senha->OnKeyPress = bindHandler<TF_Verifica_Senha>(this, &TF_Verifica_Senha::SenhaKeyPress);
}

void TF_Verifica_Senha::FormShow(TComponent*) {
  // Proposes the session's user, who can be overwritten with another name.
  Usuario->setText(zorda::framework::RetornaUsuario());
  // Clears the result of an earlier show, so an old success cannot count again.
  Conectou = false;
}

// Enter moves on to the password and Esc cancels. Clearing Key keeps the edit from handling the
// keystroke as well.
void TF_Verifica_Senha::UsuarioKeyPress(TComponent*, QChar& Key) {
  if (Key == QChar(13)) {
    Key = QChar();
    Senha->setFocus();
  } else if (Key == QChar(27)) {
    Key = QChar();
    B_Cancela->Click();
  }
}

// Here Enter confirms, so the dialog can be completed from the keyboard.
void TF_Verifica_Senha::SenhaKeyPress(TComponent*, QChar& Key) {
  if (Key == QChar(13)) {
    Key = QChar();
    B_OK->Click();
  } else if (Key == QChar(27)) {
    Key = QChar();
    B_Cancela->Click();
  }
}

void TF_Verifica_Senha::B_OKClick(TComponent*) {
  // Run explicitly so that the name's exit handling is done before Text() is read below.
  UsuarioExit(Usuario);
  bool ok = false;
  try {
    Query1.close();
    Query1.open();
    // A failure of the query or of the logon ends in the same refusal message as a wrong password.
    ok = conecta(Usuario->Text(), senhaDigitada());
  } catch (const std::exception&) {
    ok = false;  // the reason of a refused logon is not shown
  }
  if (ok) {
    Conectou = true;
    setModalResult(mrOk);
    return;
  }
  Conectou = false;
  MessageDlg(QStringLiteral("Senha e usuário não combinam !"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
  // The dialog stays open for another attempt, with the name kept.
  Senha->setFocus();
}

void TF_Verifica_Senha::B_CancelaClick(TComponent* Sender) {
  // Cleared before the base class handles the cancel, so the caller finds no logon.
  Conectou = false;
  TLoginDialog::B_CancelaClick(Sender);
}

namespace {

const ScreenRegistration registro({QStringLiteral("TF_Verifica_Senha"), {}, {}, [](const QStringList&) {
                                     showModalAndFree(zorda::ui::create<TF_Verifica_Senha>(TApplication::current()));
                                   }});

}  // namespace


}  // namespace zorda::billing
