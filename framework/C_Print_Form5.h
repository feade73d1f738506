#pragma once
// Print form of the second series: the first series' buttons and re-entry guard, two hidden buttons
// for descendants (export, e-mail) and ready-made operations: preview of a report, PDF export,
// spreadsheet export and the export dialog in front of them.
//
// Where the original drove a spreadsheet application or an office suite by automation, the sheet is
// written as a file (the printing layer's SpreadsheetExport) and shown through the desktop
// (DesktopLauncher). Spreadsheets are Office Open XML: a name ending in ".xls" writes ".xlsx".

#include "framework/C_Print_Form.h"
#include "framework/zorda_framework_export.h"
#include "platform/data/dataset.h"
#include "platform/printing/report.h"

namespace zorda::framework {

class ZORDA_FRAMEWORK_EXPORT TF_Print_Form5 : public TForm, protected ToolBarStrip, public PrintFormButtons {
 public:
  explicit TF_Print_Form5(TComponent* owner, const QString& name = QString());
  const char* className() const override { return "TF_Print_Form5"; }

  using ToolBarStrip::Bevel_Panel;
  using ToolBarStrip::ClientArea;
  using ToolBarStrip::Panel_ToolBar;
  using ToolBarStrip::Panel_TopToolBar;
  using ToolBarStrip::ToolBar1;

  TSpeedButton* B_Exportar;  // hidden as designed
  TSpeedButton* B_Envia;     // hidden as designed

  void FormCreate(TComponent* Sender) override;
  void FormShow(TComponent* Sender) override;
  void FormKeyPress(TComponent* Sender, QChar& Key) override;
  virtual void B_VisualizaClick(TComponent* Sender);
  virtual void B_ImprimeClick(TComponent* Sender);
  virtual void B_SairClick(TComponent* Sender);
  virtual void B_ConfiguraClick(TComponent* Sender);

  // Runs the preview window on the report.
  void Preview(TComponent* Sender, zorda::printing::Report& Report);
  // Writes the report as a PDF file (asks before overwriting an existing file).
  void exportar_pdf(zorda::printing::Report& ppRelatorio, const QString& caminho);
  // Writes the query as a spreadsheet, converting by field class, and offers to show it.
  void exportar_excel2(zorda::data::DataSet& Q_Registro, const QString& caminho);
  // Writes the first NumeroTotalColunas fields (0: all) of the query as a spreadsheet, converting by
  // the text of each cell (asks before overwriting an existing file).
  void exportar_excel(zorda::data::DataSet& Q_Registro, const QString& caminho, int NumeroTotalColunas);
  // The export dialog on these, modal.
  void exportar_relatorio(zorda::data::DataSet* Q_Registro, zorda::printing::Report* ppRelatorio,
                          int NumeroTotalColunas);

  // The file the last spreadsheet export wrote (".xls" requests write ".xlsx").
  QString ArquivoExportado;

 private:
  // True when nothing exists at `caminho` (nor where it would be written) or the user agrees to overwrite.
  static bool podeSobrescrever(const QString& caminho, const QString& escrito);
  static void mostraPlanilha(const QString& arquivo);
};

extern ZORDA_FRAMEWORK_EXPORT LibraryGlobal<TF_Print_Form5> F_Print_Form5;

}  // namespace zorda::framework
