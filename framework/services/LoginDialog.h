#pragma once
// The small "Login" dialog both password confirmations share: the label "Digite o nome do usuário e a
// senha", the user box (upper case), the password box (lower case, masked), "&OK" and "&Cancela", and a
// second database component that proves the typed password by really logging on.

#include "framework/services/zorda_services_export.h"
#include "platform/data/connection.h"
#include "platform/ui/controls.h"

namespace zorda::framework::services {

using namespace zorda::ui;

class ZORDA_SERVICES_EXPORT TLoginDialog : public TForm {
 public:
  TLoginDialog(TComponent* owner, const QString& name);
  const char* className() const override { return "TLoginDialog"; }

  TLabel* Label1;
  TLabel* LUsuario;
  TEdit* Usuario;
  TLabel* LSenha;
  TEdit* Senha;
  TSpeedButton* B_OK;
  TSpeedButton* B_Cancela;
  zorda::data::Connection Database_Login;

  virtual void B_OKClick(TComponent* Sender) = 0;
  virtual void B_CancelaClick(TComponent* Sender);
  void UsuarioExit(TComponent* Sender);
  void FormClose(TComponent* Sender, TCloseAction& Action) override;

 protected:
  // The password as the accounts were set up: always lower case.
  QString senhaDigitada() const { return Senha->Text().toLower(); }
  // Logs on with the main connection's parameters and this user and password; false on any failure
  // (wrong password, locked account, network), whose reason is not shown.
  bool conecta(const QString& user, const QString& password);
};

}  // namespace zorda::framework::services
