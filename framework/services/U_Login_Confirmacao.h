#pragma once
// Second-user confirmation: a supervisor types a database user and password, which are proven by a
// real second logon; the caller then reads `conectou`, `current_user` and checks that user's rights.

#include "framework/services/LoginDialog.h"
#include "framework/services/zorda_services_export.h"
#include "platform/data/query.h"

namespace zorda::framework::services {

class ZORDA_SERVICES_EXPORT TF_Login_Confirmacao : public TLoginDialog {
 public:
  explicit TF_Login_Confirmacao(TComponent* owner);
  const char* className() const override { return "TF_Login_Confirmacao"; }

  bool conectou = false;
  QString current_user;
  zorda::data::Query Query1;

  bool permiteClienteDevRomaneio();

  void FormShow(TComponent* Sender) override;
  void FormActivate(TComponent* Sender) override;
  void B_OKClick(TComponent* Sender) override;
  void B_CancelaClick(TComponent* Sender) override;
  void FormKeyPress(TComponent* Sender, QChar& Key) override;
};

extern ZORDA_SERVICES_EXPORT LibraryGlobal<TF_Login_Confirmacao> F_Login_Confirmacao;

}  // namespace zorda::framework::services
