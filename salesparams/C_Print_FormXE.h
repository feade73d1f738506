#pragma once
// PatchVendas' print form base: the framework's print-form buttons and their re-entry guard on the
// small "Relatorio" window, with the two hidden buttons of the second series (export, e-mail) and no
// report routines of its own. Its descendant here is the supplier-by-state dialog, which hides
// Visualiza and Imprime, so the base gives it the window, the Enter rule and Sair.

#include "framework/C_Print_Form.h"
#include "salesparams/zorda_salesparams_export.h"

namespace zorda::salesparams {

using namespace zorda::ui;

class ZORDA_SALESPARAMS_EXPORT TF_Print_FormXE : public TForm, protected framework::ToolBarStrip, public framework::PrintFormButtons {
 public:
  explicit TF_Print_FormXE(TComponent* owner, const QString& name = QString());
  const char* className() const override { return "TF_Print_FormXE"; }

  using framework::ToolBarStrip::Bevel_Panel;
  using framework::ToolBarStrip::ClientArea;
  using framework::ToolBarStrip::Panel_ToolBar;
  using framework::ToolBarStrip::Panel_TopToolBar;
  using framework::ToolBarStrip::ToolBar1;

  TSpeedButton* B_Exportar;  // hidden, no action
  TSpeedButton* B_Envia;     // hidden, no action

  void FormCreate(TComponent* Sender) override;
  void FormShow(TComponent* Sender) override;
  // Enter in a data grid moves to the next column, in a memo stays with it, elsewhere moves on.
  void FormKeyPress(TComponent* Sender, QChar& Key) override;
  virtual void B_VisualizaClick(TComponent* Sender);
  virtual void B_ImprimeClick(TComponent* Sender);
  virtual void B_SairClick(TComponent* Sender);
};

}  // namespace zorda::salesparams
