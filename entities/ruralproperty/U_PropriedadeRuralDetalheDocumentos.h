#pragma once
// TF_PropriedadeRuralDetalheDocumentos, "Documentos Propriedade Rural": one document of a rural
// property, edited on the property form's documents list (the base editor's new and change). The type
// and subtype come from the rural-monitoring service's catalogue; a document the service already
// holds (ID_INTEGRACAO not 0) is shown read-only. The file button stores a PDF in the row.

#include "entities/zorda_entities_export.h"
#include "framework/C_DetailGrid5.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

namespace zorda::entities {

using namespace zorda::ui;

class TF_PropriedadeRuralDetalhe;

class ZORDA_ENTITIES_EXPORT TF_PropriedadeRuralDetalheDocumentos : public zorda::framework::TF_DetailGrid5 {
 public:
  explicit TF_PropriedadeRuralDetalheDocumentos(TF_PropriedadeRuralDetalhe* owner);
  const char* className() const override { return "TF_PropriedadeRuralDetalheDocumentos"; }

  TPanel* pnlComponentes;
  TDBText* txtID;
  TDBEdit *edtDescricao, *edtNumero, *edtArquivo;
  TDBLookupComboBox *cmbTipo, *cmbSubTipo;
  TDBDateEdit* edtDataValidade;
  TSpeedButton* btnArquivo;
  zorda::data::Query Q_Tipo, Q_SubTipo;
  zorda::data::DataSource DS_Tipo{&Q_Tipo}, DS_SubTipo{&Q_SubTipo};

  void FormShow(TComponent* Sender) override;
  // Leaving the type list (and closing its drop-down): a new type takes its first subtype.
  void cmbTipoExit(TComponent* Sender);
  void btnArquivoClick(TComponent* Sender);

 private:
  void abreSubTipos(const QVariant& tipo);
  TF_PropriedadeRuralDetalhe* propriedade_;
  QVariant tipoLembrado_;
};

}  // namespace zorda::entities
