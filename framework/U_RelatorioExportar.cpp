/*
 * Asks for a path and a format and exports either a report to PDF or a dataset to Excel. The
 * caller creates the form, sets the source that the chosen format needs (ppRelatorio or
 * Q_Registro) and shows it; the save button then does the export through printForm_, a print form
 * that lives from FormCreate to FormDestroy. The file dialog only fills in the path, which can
 * also be typed.
 */
#include "framework/U_RelatorioExportar.h"

#include "framework/C_Print_Form5.h"
#include "framework/DataModule_Library.h"
#include "platform/data/query.h"
#include "platform/ui/screenregistry.h"

#include <QGridLayout>

namespace zorda::framework {

LibraryGlobal<TF_RelatorioExportar> F_RelatorioExportar;

TF_RelatorioExportar::TF_RelatorioExportar(TComponent* owner)
    : TF_Consult_Form5(owner, QStringLiteral("F_RelatorioExportar")) {
  setCaption(QStringLiteral("Exportar"));
  // The inherited search button becomes the save button, so its handler B_LocalizaClick does the
  // export.
  B_Localiza->setCaption(QStringLiteral("&Salvar"));
  B_Localiza->setHint(QStringLiteral("Salvar"));
  b_detalhe->setVisible(false);
  b_imprime->setVisible(false);
  Label1 = new TLabel(this, ClientArea, QStringLiteral("Label1"), QStringLiteral("Caminho"));
  caminho = new TEdit(this, ClientArea, QStringLiteral("caminho"));
  b_arquivo = new TSpeedButton(this, ClientArea, QStringLiteral("b_arquivo"), QStringLiteral("..."));
  Label2 = new TLabel(this, ClientArea, QStringLiteral("Label2"), QStringLiteral("Formato"));
  cxComboFormaExportar = new TComboBox(this, ClientArea, QStringLiteral("cxComboFormaExportar"));
  cxComboFormaExportar->setItems({QStringLiteral("Excel"), QStringLiteral("PDF")});
  auto* layout = new QGridLayout(ClientArea);
  layout->addWidget(Label1, 0, 0);
  layout->addWidget(caminho, 1, 0);
  layout->addWidget(b_arquivo, 1, 1);
  layout->addWidget(Label2, 2, 0);
  layout->addWidget(cxComboFormaExportar, 3, 0);
  SaveDialog1.save = true;
  SaveDialog1.defaultExt = QStringLiteral("xlsx");
  b_arquivo->OnClick = bindHandler<TF_RelatorioExportar>(this, &TF_RelatorioExportar::b_arquivoClick);
  resize(420, 160);
}

void TF_RelatorioExportar::FormCreate(TComponent* Sender) {
  TF_Consult_Form5::FormCreate(Sender);
  printForm_ = zorda::ui::create<TF_Print_Form5>(static_cast<TComponent*>(this));
  // The global F_Print_Form5 now refers to this form's own instance as well.
  F_Print_Form5 = printForm_;
}

void TF_RelatorioExportar::FormShow(TComponent* Sender) {
  TF_Consult_Form5::FormShow(Sender);
  // Set on each show, so an earlier choice of PDF is not kept.
  cxComboFormaExportar->setText(QStringLiteral("Excel"));
}

void TF_RelatorioExportar::FormDestroy(TComponent* Sender) {
  if (TF_Print_Form5* form = printForm_) {
    // Cleared before Free, so the member holds no stale pointer while the print form is being
    // destroyed; the base class cleans up last.
    printForm_ = nullptr;
    form->Free();
  }
  TF_Consult_Form5::FormDestroy(Sender);
}

void TF_RelatorioExportar::b_arquivoClick(TComponent*) {
  QStringList files;
  // A cancelled dialog leaves the path as it was.
  if (MessageService::instance().fileDialog(SaveDialog1, files) && !files.isEmpty())
    caminho->setText(files.first());
}

void TF_RelatorioExportar::B_LocalizaClick(TComponent* Sender) {
  TF_Consult_Form5::B_LocalizaClick(Sender);
  if (caminho->Text().isEmpty()) {
    MessageDlg(QStringLiteral("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"),
               TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    caminho->setFocus();
    return;
  }
  if (cxComboFormaExportar->Text() == QLatin1String("PDF")) {
    // Each format checks only its own source, so a caller that needs one does not have to set the
    // other.
    if (!ppRelatorio)
      throw Error(QStringLiteral("Não há relatório para exportar em PDF."));
    // The extension is added here: a typed path of lista becomes lista.pdf. The Excel path is
    // passed on as entered.
    printForm_->exportar_pdf(*ppRelatorio, caminho->Text() + QStringLiteral(".pdf"));
  } else if (cxComboFormaExportar->Text() == QLatin1String("Excel")) {
    if (!Q_Registro)
      throw Error(QStringLiteral("Não há dados para exportar em Excel."));
    printForm_->exportar_excel2(*Q_Registro, caminho->Text());
  }
}

namespace {

// As a second-series print form opens it to export its rows: the example client registry of the demo.
const ScreenRegistration registro({QStringLiteral("TF_RelatorioExportar"), {}, {}, [](const QStringList&) {
                                     // The query is local and the form receives only its address,
                                     // so it must outlive the window; it does, as the modal call
                                     // comes before the end of this function.
                                     zorda::data::Query clientes(&DataModule_Library->Database1);
                                     clientes.sql().setText(QStringLiteral("SELECT ID_CLIENTE, NOME, CIDADE FROM ZORDA.EXEMPLO_CLIENTE"));
                                     clientes.open();
                                     F_RelatorioExportar = zorda::ui::create<TF_RelatorioExportar>(TApplication::current());
                                     TF_RelatorioExportar* f = F_RelatorioExportar;
                                     f->Q_Registro = &clientes;
                                     f->NumeroTotalColunas = clientes.fieldCount();
                                     showModalAndFree(f);
                                   }});

}  // namespace


}  // namespace zorda::framework
