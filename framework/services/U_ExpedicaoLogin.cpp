/*
 * Checks the password of the user who is already connected and reports the answer in Conectou and
 * the modal result. Enter moves the focus on, and leaving a filled password box clicks OK by
 * itself, so the button and the exit both end in B_OKClick. There conecta tries the logon; success
 * closes with mrOk, failure shows a box and returns to the password.
 */
#include "framework/services/U_ExpedicaoLogin.h"

#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"

namespace zorda::framework::services {

LibraryGlobal<TF_ExpedicaoLogin> F_ExpedicaoLogin;

TF_ExpedicaoLogin::TF_ExpedicaoLogin(TComponent* owner) : TLoginDialog(owner, QStringLiteral("F_ExpedicaoLogin")) {
  KeyPreview = true;
  Senha->OnExit = bindHandler<TF_ExpedicaoLogin>(this, &TF_ExpedicaoLogin::SenhaExit);
}

void TF_ExpedicaoLogin::FormShow(TComponent*) {
  Usuario->setText(RetornaUsuario());
  Senha->setFocus();
  Conectou = false;
}

void TF_ExpedicaoLogin::FormKeyPress(TComponent*, QChar& Key) {
  if (Key == QChar(13)) {
    SelectNext(ActiveControl());
    Key = QChar();
  } else if (Key == QChar(27)) {
    B_Cancela->Click();
    Key = QChar();
  }
}

// ModalResult is tested so that leaving the box while the dialog is already closing starts no
// logon.
void TF_ExpedicaoLogin::SenhaExit(TComponent*) {
  if (!tentando_ && !Senha->Text().isEmpty() && ModalResult() == mrNone)
    B_OK->Click();
}

void TF_ExpedicaoLogin::B_OKClick(TComponent*) {
  // The connected user's own account; only the password is typed.
  if (tentando_)
    return;
  tentando_ = true;
  Conectou = conecta(RetornaUsuario(), senhaDigitada());
  // The logon serves as proof alone, so it is closed whether or not it succeeded.
  Database_Login.close();
  if (Conectou) {
    tentando_ = false;
    setModalResult(mrOk);
    return;
  }
  MessageDlg(QStringLiteral("Senha e usuário não combinam !"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
  Senha->setFocus();
  tentando_ = false;
}

void TF_ExpedicaoLogin::B_CancelaClick(TComponent* Sender) {
  Conectou = false;
  TLoginDialog::B_CancelaClick(Sender);
}


namespace {

const ScreenRegistration registro({QStringLiteral("TF_ExpedicaoLogin"), {}, {}, [](const QStringList&) {
                                     F_ExpedicaoLogin = zorda::ui::create<TF_ExpedicaoLogin>(TApplication::current());
                                     showModalAndFree(F_ExpedicaoLogin);
                                   }});

}  // namespace

}  // namespace zorda::framework::services
