#pragma once
// Print form of the first series: the small modal window in which the user sets a report's
// parameters and previews or prints it. A descendant adds its parameter controls and binds its own
// preview and print handlers to B_Visualiza and B_Imprime; at creation the form wraps them so that
// a second click while a report is still being produced does nothing.

#include "framework/C_Global_Form.h"
#include "framework/PrintDialog.h"
#include "framework/zorda_framework_export.h"
#include "platform/ui/menus.h"

namespace zorda::framework {

// What both series' print forms share: the three buttons and the re-entry guard around the
// descendant's preview and print handlers.
struct ZORDA_FRAMEWORK_EXPORT PrintFormButtons {
  TSpeedButton* B_Visualiza = nullptr;
  TSpeedButton* B_Imprime = nullptr;
  TSpeedButton* B_Sair = nullptr;
  TPrintDialog* PrintDialog1 = nullptr;

  // A preview or print is running.
  bool BotaoClicado = false;
  // The descendant's click handlers of B_Visualiza and B_Imprime, kept by wrapButtons().
  TNotifyEvent EventoVisualizaFilho;
  TNotifyEvent EventoImprimeFilho;

  // The window settings, the toolbar buttons (hints: preview, print, exit) and the printer dialog.
  void buildPrintForm(TForm* form, TToolBar* toolBar, const QStringList& hints);
  // Keeps the handlers bound to B_Visualiza and B_Imprime and binds the guarded wrappers in their place.
  void wrapButtons(TForm* form);
  // The wrapper: leave the active control, then run `handler` unless a click is already running.
  void runGuarded(TForm* form, const TNotifyEvent& handler, TComponent* button);
};

class ZORDA_FRAMEWORK_EXPORT TF_Print_Form : public TForm, protected ToolBarStrip, public PrintFormButtons {
 public:
  explicit TF_Print_Form(TComponent* owner, const QString& name = QString());
  const char* className() const override { return "TF_Print_Form"; }

  using ToolBarStrip::Bevel_Panel;
  using ToolBarStrip::ClientArea;
  using ToolBarStrip::Panel_ToolBar;
  using ToolBarStrip::Panel_TopToolBar;
  using ToolBarStrip::ToolBar1;

  TPopupMenu* PopupMenu1;
  TMenuItem* Visualiza1;
  TMenuItem* Imprime1;
  TMenuItem* Sair1;

  void FormCreate(TComponent* Sender) override;
  void FormShow(TComponent* Sender) override;
  void FormKeyPress(TComponent* Sender, QChar& Key) override;
  virtual void B_VisualizaClick(TComponent* Sender);
  virtual void B_ImprimeClick(TComponent* Sender);
  virtual void B_SairClick(TComponent* Sender);
  virtual void B_ConfiguraClick(TComponent* Sender);
};

}  // namespace zorda::framework
