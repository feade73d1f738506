/*
 * Builds the five-button report window and carries out its PDF and spreadsheet exports. Preview
 * and print clicks take the guarded route of PrintFormButtons, set up in FormCreate. The
 * spreadsheet operations wrap the dataset in SpreadsheetRows, hand it to SpreadsheetExport and
 * keep the returned file name in ArquivoExportado. exportar_relatorio does no export itself: it
 * passes the dataset, report and column count to a modal dialog.
 */
#include "framework/C_Print_Form5.h"

#include "framework/SpreadsheetRows.h"
#include "framework/U_RelatorioExportar.h"
#include "platform/printing/desktoplauncher.h"
#include "platform/printing/spreadsheetexport.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace zorda::framework {

using zorda::printing::DesktopLauncher;
using zorda::printing::SpreadsheetExport;

LibraryGlobal<TF_Print_Form5> F_Print_Form5;

TF_Print_Form5::TF_Print_Form5(TComponent* owner, const QString& name) : TForm(owner, name) {
  build(this);
  buildPrintForm(this, ToolBar1,
                 {QStringLiteral("Exibir o relatório em vídeo"), QStringLiteral("Imprimir o relatório"),
                  QStringLiteral("Fechar a janela")});
  B_Exportar = new TSpeedButton(this, ToolBar1, QStringLiteral("B_Exportar"), QStringLiteral("E&xportar"));
  B_Exportar->setHint(QStringLiteral("Exportar"));
  B_Envia = new TSpeedButton(this, ToolBar1, QStringLiteral("B_Envia"), QStringLiteral("&Envia"));
  B_Envia->setHint(QStringLiteral("Enviar E-mail"));
  // buildPrintForm has already placed preview, print and exit at 0, 1 and 2. Inserting at 2 and
  // then at 3 pushes exit to the end: preview, print, export, send, exit.
  ToolBar1->addControl(B_Exportar, 2);
  ToolBar1->addControl(B_Envia, 3);
  // A descendant that shows these buttons must also bind their OnClick, since none is set here.
  // wrapButtons covers preview and print only, so BotaoClicado does not hold back a second click
  // on these two.
  B_Exportar->setVisible(false);
  B_Envia->setVisible(false);
  for (TSpeedButton* b : {B_Visualiza, B_Imprime, B_Exportar, B_Envia, B_Sair})
    b->setGlyphAbove(true);
  B_Visualiza->OnClick = bindHandler<TF_Print_Form5>(this, &TF_Print_Form5::B_VisualizaClick);
  B_Imprime->OnClick = bindHandler<TF_Print_Form5>(this, &TF_Print_Form5::B_ImprimeClick);
  B_Sair->OnClick = bindHandler<TF_Print_Form5>(this, &TF_Print_Form5::B_SairClick);
}

void TF_Print_Form5::FormCreate(TComponent*) {
  QCoreApplication::processEvents();
  wrapButtons(this);
}

void TF_Print_Form5::FormShow(TComponent*) {}
void TF_Print_Form5::FormKeyPress(TComponent*, QChar& Key) { enterRule(*this, Key, true); }
void TF_Print_Form5::B_VisualizaClick(TComponent*) {}
void TF_Print_Form5::B_ImprimeClick(TComponent*) {}
void TF_Print_Form5::B_SairClick(TComponent*) { Close(); }
void TF_Print_Form5::B_ConfiguraClick(TComponent*) { PrintDialog1->Execute(); }

void TF_Print_Form5::Preview(TComponent*, zorda::printing::Report& Report) {
  // The preview window is created, run and freed by the printing layer, also on error.
  Report.preview();
}

// Takes both the requested name and the name really written, because they can differ: for
// "vendas.xls" the file on disk is "vendas.xlsx", and finding either one raises the question. Any
// answer but Yes counts as a refusal.
bool TF_Print_Form5::podeSobrescrever(const QString& caminho, const QString& escrito) {
  if (!QFileInfo::exists(caminho) && !QFileInfo::exists(escrito))
    return true;
  return MessageDlg(QStringLiteral("O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?"),
                    TMsgDlgType::mtWarning, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) == mrYes;
}

void TF_Print_Form5::exportar_pdf(zorda::printing::Report& ppRelatorio, const QString& caminho) {
  // A PDF is written under the name given, so the same path serves as both arguments.
  if (!podeSobrescrever(caminho, caminho))
    return;
  ppRelatorio.exportPdf(caminho);
  MessageDlg(QStringLiteral("Relatório exportado com sucesso"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
}

void TF_Print_Form5::exportar_excel2(zorda::data::DataSet& Q_Registro, const QString& caminho) {
  // Declared outside the try because the name returned by write(), not caminho, is the one to
  // remember and open.
  QString escrito;
  try {
    SpreadsheetRows rows(Q_Registro, SpreadsheetRows::Rule::ByFieldClass);
    escrito = SpreadsheetExport::write(rows, rows.fieldNames(), rows.displayLabels(), caminho,
                                       QStringLiteral("Relatório"));
  } catch (...) {
    MessageDlg(QStringLiteral("Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice."),
               TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    // The failure ends here and does not reach the caller. ArquivoExportado still holds the name
    // from the previous successful export, if there was one.
    return;
  }
  ArquivoExportado = escrito;
  if (MessageBox(QStringLiteral("Exportação concluída! \r\nDeseja visualizar a planilha?"),
                 QStringLiteral(".:: Processo Concluído ::."), MB_YESNO | MB_ICONQUESTION) == IDYES)
    mostraPlanilha(escrito);
}

void TF_Print_Form5::mostraPlanilha(const QString& arquivo) {
  // The sheet is already on disk by now, so failing to open it only brings a warning and the
  // export still counts as done.
  try {
    DesktopLauncher::instance().open(arquivo);
  } catch (const std::exception&) {
    MessageBox(QStringLiteral("Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\r\n"
                              "Verifique se algum destes softwares estão instalado!"),
               QStringLiteral(".:: Advertência ::."), MB_ICONWARNING);
  }
}

void TF_Print_Form5::exportar_excel(zorda::data::DataSet& Q_Registro, const QString& caminho, int NumeroTotalColunas) {
  // effectiveFileName gives the final name in advance, so the user is asked before any row is
  // read.
  if (!podeSobrescrever(caminho, SpreadsheetExport::effectiveFileName(caminho)))
    return;
  {
    // The inner block ends the wait cursor before the message box appears. Unlike exportar_excel2,
    // an exception from the export goes on to the caller, and the success message is skipped.
    HourglassCursor wait;
    SpreadsheetRows rows(Q_Registro, SpreadsheetRows::Rule::ByCellText);
    // Field names and display labels are cut to the same NumeroTotalColunas, which keeps each
    // heading above its own column.
    const QStringList fields = rows.fieldNames(NumeroTotalColunas);
    ArquivoExportado = SpreadsheetExport::write(rows, fields, rows.displayLabels(NumeroTotalColunas), caminho,
                                                QStringLiteral("Planilha1"), rows.textColumnWidths(fields));
  }
  MessageDlg(QStringLiteral("Relatório exportado com sucesso"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
}

void TF_Print_Form5::exportar_relatorio(zorda::data::DataSet* Q_Registro, zorda::printing::Report* ppRelatorio,
                                        int NumeroTotalColunas) {
  TApplication* app = TApplication::current();
  F_RelatorioExportar = zorda::ui::create<TF_RelatorioExportar>(app ? static_cast<TComponent*>(app) : this);
  // The local copy keeps hold of this very dialog, so the one freed is the one created here even
  // if the global is reassigned while it is open.
  TF_RelatorioExportar* dialog = F_RelatorioExportar;
  // Frees the dialog when ShowModal returns and also when it throws.
  struct Release {
    TF_RelatorioExportar* d;
    ~Release() { d->Free(); }
  } release{dialog};
  // Set before ShowModal, as the dialog works on these while it runs. Both pointers are borrowed:
  // the caller's dataset and report must live until this call returns.
  dialog->Q_Registro = Q_Registro;
  dialog->ppRelatorio = ppRelatorio;
  dialog->NumeroTotalColunas = NumeroTotalColunas;
  dialog->ShowModal();
}

}  // namespace zorda::framework
