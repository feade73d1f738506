/*
 * Builds a user and password dialog and tests the typed credentials by opening a second database
 * connection with them. A subclass handles OK and calls conecta(), which borrows the main
 * connection's settings and replaces user and password. The test connection stays open after a
 * success until the dialog closes or another attempt starts.
 */
#include "framework/services/LoginDialog.h"

#include "framework/DataModule_Library.h"

#include <QVBoxLayout>

namespace zorda::framework::services {

TLoginDialog::TLoginDialog(TComponent* owner, const QString& name)
    : TForm(owner, name), Database_Login(QStringLiteral("Database_Login")) {
  setCaption(QStringLiteral("Login"));
  setPosition(TPosition::poScreenCenter);
  auto* layout = new QVBoxLayout(this);
  auto* bar = new TToolBar(this, this, QStringLiteral("ToolBar1"));
  B_OK = new TSpeedButton(this, bar, QStringLiteral("B_OK"), QStringLiteral("&OK"));
  B_Cancela = new TSpeedButton(this, bar, QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"));
  bar->addControl(B_OK);
  bar->addControl(B_Cancela);
  layout->addWidget(bar);
  Label1 = new TLabel(this, this, QStringLiteral("Label1"), QStringLiteral("Digite o nome do usuário e a senha"));
  layout->addWidget(Label1);
  LUsuario = new TLabel(this, this, QStringLiteral("LUsuario"), QStringLiteral("Usuário"));
  layout->addWidget(LUsuario);
  Usuario = new TEdit(this, this, QStringLiteral("Usuario"));
  layout->addWidget(Usuario);
  LSenha = new TLabel(this, this, QStringLiteral("LSenha"), QStringLiteral("Senha"));
  layout->addWidget(LSenha);
  Senha = new TEdit(this, this, QStringLiteral("Senha"));
  Senha->setEchoMode(QLineEdit::Password);
  layout->addWidget(Senha);
  // Upper-case user box, lower-case password box, as the user types.
  QObject::connect(Usuario, &QLineEdit::textEdited, Usuario, [this](const QString& t) {
    // setText() moves the cursor to the end, so its position is saved and restored; otherwise
    // correcting a letter in the middle would throw the user to the end. setText() does not emit
    // textEdited, so the handler does not call itself.
    const int at = Usuario->cursorPosition();
    Usuario->setText(t.toUpper());
    Usuario->setCursorPosition(at);
  });
  QObject::connect(Senha, &QLineEdit::textEdited, Senha, [this](const QString& t) {
    const int at = Senha->cursorPosition();
    Senha->setText(t.toLower());
    Senha->setCursorPosition(at);
  });
  Usuario->OnExit = bindHandler<TLoginDialog>(this, &TLoginDialog::UsuarioExit);
  B_OK->OnClick = [this](TComponent* s) { B_OKClick(s); };
  B_Cancela->OnClick = [this](TComponent* s) { B_CancelaClick(s); };
}

// Covers text placed in the box by code, which does not emit textEdited.
void TLoginDialog::UsuarioExit(TComponent*) { Usuario->setText(Usuario->Text().toUpper()); }

void TLoginDialog::B_CancelaClick(TComponent*) { setModalResult(mrCancel); }

void TLoginDialog::FormClose(TComponent*, TCloseAction&) { Database_Login.close(); }

bool TLoginDialog::conecta(const QString& user, const QString& password) {
  try {
    // A previous attempt may have left the connection open; it is closed before its parameters
    // change.
    Database_Login.close();
    zorda::data::Connection& main = DataModule_Library->Database1;
    Database_Login.setDriverName(main.driverName());
    // The full set comes first and the typed values after it. In the reverse order the main
    // connection's user and password would overwrite them, and the test would succeed for whatever
    // was typed.
    Database_Login.setParams(main.params());
    Database_Login.setParam(QStringLiteral("SERVER NAME"), main.param(QStringLiteral("SERVER NAME")));
    Database_Login.setParam(QStringLiteral("USER NAME"), user);
    Database_Login.setParam(QStringLiteral("PASSWORD"), password);
    Database_Login.open();
    return Database_Login.isOpen();
  } catch (const std::exception&) {
    // Driver failures become a plain false, so callers cannot tell a wrong password from a network
    // problem.
    return false;
  }
}

}  // namespace zorda::framework::services
