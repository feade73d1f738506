#pragma once
// The export dialog of the second-series print forms: a path, a format ("Excel" or "PDF") and
// "&Salvar". A second-series print form created with the dialog carries the export out.

#include "framework/C_Consult_Form5.h"
#include "framework/zorda_framework_export.h"
#include "platform/data/dataset.h"
#include "platform/printing/report.h"

namespace zorda::framework {

class TF_Print_Form5;

class ZORDA_FRAMEWORK_EXPORT TF_RelatorioExportar : public TF_Consult_Form5 {
 public:
  explicit TF_RelatorioExportar(TComponent* owner);
  const char* className() const override { return "TF_RelatorioExportar"; }

  TLabel* Label1;
  TEdit* caminho;
  TSpeedButton* b_arquivo;
  TLabel* Label2;
  TComboBox* cxComboFormaExportar;
  FileDialogRequest SaveDialog1;

  zorda::data::DataSet* Q_Registro = nullptr;
  zorda::printing::Report* ppRelatorio = nullptr;
  int NumeroTotalColunas = 0;

  void FormCreate(TComponent* Sender) override;
  void FormShow(TComponent* Sender) override;
  void FormDestroy(TComponent* Sender) override;
  void B_LocalizaClick(TComponent* Sender) override;
  virtual void b_arquivoClick(TComponent* Sender);

 private:
  TF_Print_Form5* printForm_ = nullptr;  // the one created with the dialog
};

extern ZORDA_FRAMEWORK_EXPORT LibraryGlobal<TF_RelatorioExportar> F_RelatorioExportar;

}  // namespace zorda::framework
