#pragma once
// TF_eDocImpressaoDocumentos, "Impressão de Documentos": the companion papers of the CT-e handed over
// under key 16 (service contract, declaration, freight letter, trip fuel-supply report), previewed or
// printed. Contract and declaration are document templates run once per CT-e with that CT-e alone
// under key 17; freight letter and fuel report are the manager's own routines.

#include "edoc/U_ModeloDocumento.h"
#include "edoc/zorda_edoc_export.h"
#include "framework/C_Print_Form5.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"

#include <memory>

namespace zorda::edoc {

class TF_eDoc;

class ZORDA_EDOC_EXPORT TF_eDocImpressaoDocumentos : public zorda::framework::TF_Print_Form5 {
 public:
  explicit TF_eDocImpressaoDocumentos(zorda::ui::TComponent* owner);
  ~TF_eDocImpressaoDocumentos() override;
  const char* className() const override { return "TF_eDocImpressaoDocumentos"; }

  zorda::ui::TCheckBox *chkContrato, *chkDeclaracao, *chkCartaFrete, *chkAbastecimento;
  zorda::data::Query ppQ_Reports;

  void FormCreate(zorda::ui::TComponent* Sender) override;
  void FormShow(zorda::ui::TComponent* Sender) override;
  void B_VisualizaClick(zorda::ui::TComponent* Sender) override;
  void B_ImprimeClick(zorda::ui::TComponent* Sender) override;

  QString DiretorioTemp;
  QString Software;
  int cont = 0;
  // The documents of the last run, by number (the kept copy of each template run).
  QStringList DocOpenOffice;

 private:
  void documentoOffice(bool imprimir);
  void relatorio(bool imprimir);
  ComponentesModelo componentes_;
  std::unique_ptr<zorda::printing::Report> CurrentReport;
};

ZORDA_EDOC_EXPORT extern const char* const kSqlDocumentosCTe;

}  // namespace zorda::edoc
