#pragma once
// TF_Entidade2_Cliente_Anexo, "Anexos": the customer's attached files (ZORDA_FIN.ANEXO_CLIENTE), each
// with its comment; "&Abrir" opens the file's bytes from the private temporary folder under the
// cleaned stored name. TF_Entidade2_Cliente_Anexo_Detalhe, "Detalhe Anexo": one attachment, the row
// saved before its file is written.

#include "entities/zorda_entities_export.h"
#include "framework/C_DetailGrid5.h"
#include "framework/C_EntryGrid5.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

namespace zorda::entities {

using namespace zorda::ui;

class ZORDA_ENTITIES_EXPORT TF_Entidade2_Cliente_Anexo : public zorda::framework::TF_EntryGrid5 {
 public:
  explicit TF_Entidade2_Cliente_Anexo(TComponent* owner);
  const char* className() const override { return "TF_Entidade2_Cliente_Anexo"; }
  TDBGrid* dbgAnexo;
  TSpeedButton* btnAbrir;
  // The customer the list shows (the customer form's, unless set before show).
  QVariant CodigoCliente;
  void FormShow(TComponent* Sender) override;
  void B_AlteraClick(TComponent* Sender) override;
  void B_ExcluiClick(TComponent* Sender) override;
  void B_NovoClick(TComponent* Sender);
  void btnAbrirClick(TComponent* Sender);

 private:
  void editor(int acao);
};

class ZORDA_ENTITIES_EXPORT TF_Entidade2_Cliente_Anexo_Detalhe : public zorda::framework::TF_DetailGrid5 {
 public:
  explicit TF_Entidade2_Cliente_Anexo_Detalhe(TComponent* owner);
  const char* className() const override { return "TF_Entidade2_Cliente_Anexo_Detalhe"; }
  TDBEdit* edtArquivo;
  TDBMemo* mmComentario;
  TSpeedButton* btnAnexar;
  void FormClose(TComponent* Sender, TCloseAction& Action) override;
  void btnAnexarClick(TComponent* Sender);
};

}  // namespace zorda::entities
