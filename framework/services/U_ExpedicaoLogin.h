#pragma once
// Confirms with the connected user's own password that a load whose clients were not all consulted
// may be released.

#include "framework/services/LoginDialog.h"
#include "framework/services/zorda_services_export.h"

namespace zorda::framework::services {

class ZORDA_SERVICES_EXPORT TF_ExpedicaoLogin : public TLoginDialog {
 public:
  explicit TF_ExpedicaoLogin(TComponent* owner);
  const char* className() const override { return "TF_ExpedicaoLogin"; }

  bool Conectou = false;

  void FormShow(TComponent* Sender) override;
  void FormKeyPress(TComponent* Sender, QChar& Key) override;
  void SenhaExit(TComponent* Sender);
  void B_OKClick(TComponent* Sender) override;
  void B_CancelaClick(TComponent* Sender) override;

 private:
  bool tentando_ = false;  // the error box takes the focus from the password box: no second try from that
};

extern ZORDA_SERVICES_EXPORT LibraryGlobal<TF_ExpedicaoLogin> F_ExpedicaoLogin;

}  // namespace zorda::framework::services
