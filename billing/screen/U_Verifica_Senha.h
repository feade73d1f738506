#pragma once
// "Login" of the weight check: the user who releases a weight divergence types his database user and
// password, which must really log on (a second connection); the caller then checks that user's right.

#include "framework/services/LoginDialog.h"
#include "platform/data/query.h"

namespace zorda::billing {

using namespace zorda::ui;

class TF_Verifica_Senha : public zorda::framework::services::TLoginDialog {
 public:
  explicit TF_Verifica_Senha(TComponent* owner);
  const char* className() const override { return "TF_Verifica_Senha"; }

  bool Conectou = false;
  bool encerra_item = false;
  zorda::data::Query Query1;  // makes sure the main connection is open

  void FormShow(TComponent* Sender) override;
  void B_OKClick(TComponent* Sender) override;
  void B_CancelaClick(TComponent* Sender) override;
  virtual void UsuarioKeyPress(TComponent* Sender, QChar& Key);
  virtual void SenhaKeyPress(TComponent* Sender, QChar& Key);
};

}  // namespace zorda::billing
