/*
 * Proves a typed user name and password by a second logon and leaves the result in conectou and
 * current_user. FormShow opens Query1, FormActivate puts the connected user in the name box, and
 * B_OKClick upper-cases the name and calls conecta. permiteClienteDevRomaneio then reads a right
 * of the user named in the dialog.
 */
#include "framework/services/U_Login_Confirmacao.h"

#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"

namespace zorda::framework::services {

LibraryGlobal<TF_Login_Confirmacao> F_Login_Confirmacao;

TF_Login_Confirmacao::TF_Login_Confirmacao(TComponent* owner)
    : TLoginDialog(owner, QStringLiteral("F_Login_Confirmacao")), Query1(&DataModule_Library->Database1) {
  Query1.sql().setText(QStringLiteral("SELECT /*PRG #4760*/ * FROM DUAL"));
  KeyPreview = true;
}

void TF_Login_Confirmacao::FormShow(TComponent*) { Query1.open(); }

void TF_Login_Confirmacao::FormActivate(TComponent*) { Usuario->setText(RetornaUsuario()); }

void TF_Login_Confirmacao::FormKeyPress(TComponent*, QChar& Key) {
  QWidget* focus = ActiveControl();
  // Enter submits from the password box alone and is swallowed wherever the focus is; Escape
  // cancels from the two edit boxes and is passed on elsewhere.
  if (Key == QChar(13)) {
    if (focus == Senha)
      B_OK->Click();
    Key = QChar();  // Enter elsewhere does not move the focus
  } else if (Key == QChar(27) && (focus == Usuario || focus == Senha)) {
    B_Cancela->Click();
    Key = QChar();
  }
}

void TF_Login_Confirmacao::B_OKClick(TComponent*) {
  Usuario->setText(Usuario->Text().toUpper());
  bool ok = false;
  // An exception, from the query or from the logon, counts as a refused logon and takes the same
  // path as a wrong password.
  try {
    if (!Query1.isActive())
      Query1.open();
    ok = conecta(Usuario->Text(), senhaDigitada());
  } catch (const std::exception&) {
    ok = false;
  }
  if (ok) {
    // Set on success alone, so a later failure leaves the former name here; conectou tells whether
    // it holds.
    current_user = Usuario->Text();
    conectou = true;
    setModalResult(mrOk);
    return;
  }
  conectou = false;
  MessageDlg(QStringLiteral("Senha e usuário não combinam !"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
  // Back from the error box the dialog is activated again, which shows the connected user.
  FormActivate(this);
  Senha->setFocus();
}

void TF_Login_Confirmacao::B_CancelaClick(TComponent* Sender) {
  conectou = false;
  TLoginDialog::B_CancelaClick(Sender);
}

// Reads the name box, of the global dialog when one is set, not current_user; a user without a row
// gets false.
bool TF_Login_Confirmacao::permiteClienteDevRomaneio() {
  const QString user = F_Login_Confirmacao ? F_Login_Confirmacao->Usuario->Text() : Usuario->Text();
  auto q = novaQuery(QStringLiteral("SELECT PERMITE_CLIENTE_DEV_ROMANEIO FROM ZORDA_RH.FUNCIONARIO WHERE USERNAME = :USERNAME"));
  q->paramByName(QStringLiteral("USERNAME")).setAsString(user);
  q->open();
  return !q->isEmpty() && q->field(0).asInteger() == 1;
}


namespace {

const ScreenRegistration registro({QStringLiteral("TF_Login_Confirmacao"), {}, {}, [](const QStringList&) {
                                     F_Login_Confirmacao = zorda::ui::create<TF_Login_Confirmacao>(TApplication::current());
                                     showModalAndFree(F_Login_Confirmacao);
                                   }});

}  // namespace

}  // namespace zorda::framework::services
