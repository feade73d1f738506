#pragma once
// The library's exception handler: the raw text of an error becomes a readable message through
// "zorda.pkg_erro.mensagem_erro", shown in a small borderless window that keeps the raw text as
// technical information. Errors marked "CTB_ONLINE" list the accounting inconsistencies instead.

#include "framework/zorda_framework_export.h"
#include "platform/ui/controls.h"
#include "platform/ui/menus.h"

namespace zorda::framework {

using namespace zorda::ui;

class ZORDA_FRAMEWORK_EXPORT TF_Erro : public TForm {
 public:
  explicit TF_Erro(TComponent* owner);
  const char* className() const override { return "TF_Erro"; }

  TImage* Image1;
  TImage* Image2;
  TMemo* Memo1;
  TSpeedButton* SpeedButton1;
  TPopupMenu* PopupMenu1;
  TMenuItem* Copiarinformaestcnicas1;
  TMenuItem* Fechar1;
  QString sMensagemTecnica;

  // The application's exception handler (installed by DBSync).
  void Translate(TComponent* Sender, const std::exception& E);
  virtual void SpeedButton1Click(TComponent* Sender);
  virtual void Copiarinformaestcnicas1Click(TComponent* Sender);

 private:
  void ProcessaContabilizacao();
};

extern ZORDA_FRAMEWORK_EXPORT LibraryGlobal<TF_Erro> F_Erro;

}  // namespace zorda::framework
