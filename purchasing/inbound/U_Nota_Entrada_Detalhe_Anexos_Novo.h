#pragma once
// TF_Nota_Entrada_Detalhe_Anexos_Novo (F_Nota_Entrada_Detalhe_Anexos_Novo), "Detalhes Anexos": one
// attachment of an inbound invoice, on the header's Q_NotaEntradaAnexos: the file chosen (its name
// kept in NOME_ARQUIVO, its full path in arquivoAnexado until the row is saved) and its description.
// The bytes are written by the header when the row is posted. Created and released with the header.

#include "framework/C_DetailGrid5.h"
#include "platform/data/datasource.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

namespace zorda::purchasing::inbound {

using namespace zorda::ui;

class TF_Nota_Entrada_Detalhe_Novo;

class TF_Nota_Entrada_Detalhe_Anexos_Novo : public zorda::framework::TF_DetailGrid5 {
 public:
  TF_Nota_Entrada_Detalhe_Anexos_Novo(TComponent* owner, TF_Nota_Entrada_Detalhe_Novo* cabecalho);
  const char* className() const override { return "TF_Nota_Entrada_Detalhe_Anexos_Novo"; }

  TDBEdit* DBEdtArquivo;  // NOME_ARQUIVO, read only
  TSpeedButton* B_Anexo;
  TDBMemo* DBMemoDescricao;  // DESCRICAO, 250 characters at most

  // The full path of the file chosen since the dialog was last shown; empty when none was.
  QString arquivoAnexado;

  void FormShow(TComponent* Sender) override;
  void B_NovoClick(TComponent* Sender) override;
  virtual void B_AnexoClick(TComponent* Sender);

 private:
  zorda::data::DataSource DS_Anexos;
  TF_Nota_Entrada_Detalhe_Novo* cabecalho_;
};

extern LibraryGlobal<TF_Nota_Entrada_Detalhe_Anexos_Novo> F_Nota_Entrada_Detalhe_Anexos_Novo;

}  // namespace zorda::purchasing::inbound
