#pragma once
// TF_EntidadePecuaristaDocumentos, "Documentos Pecuarista": the editor of one compliance document of
// a rancher, over the rancher form's documents list (the base editor's new and change). Its controls
// are bound to that list; the file button attaches a PDF to the document.

#include "entities/zorda_entities_export.h"
#include "framework/C_DetailGrid5.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

namespace zorda::entities {

using namespace zorda::ui;

class TF_Entidade2_Pecuarista;

class ZORDA_ENTITIES_EXPORT TF_EntidadePecuaristaDocumentos : public zorda::framework::TF_DetailGrid5 {
 public:
  // Owner: the rancher form, whose documents list the controls show.
  explicit TF_EntidadePecuaristaDocumentos(TF_Entidade2_Pecuarista* owner);
  const char* className() const override { return "TF_EntidadePecuaristaDocumentos"; }

  TDBEdit *edtCodigo, *edtDescricao, *edtArquivo;
  TSpeedButton* btnArquivo;
  TDBLookupComboBox *cbTipo, *cbResultado;
  TDBDateEdit *edtDataValidade, *edtDataEmissao;
  zorda::data::Query Q_Tipo, Q_Resultado;
  zorda::data::DataSource DS_Tipo{&Q_Tipo}, DS_Resultado{&Q_Resultado};

  void FormShow(TComponent* Sender) override;
  void btnArquivoClick(TComponent* Sender);

 private:
  TF_Entidade2_Pecuarista* pecuarista_;
};

}  // namespace zorda::entities
