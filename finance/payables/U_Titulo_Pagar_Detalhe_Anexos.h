#pragma once
// TF_Titulo_Pagar_Detalhe_Anexos (F_Titulo_Pagar_Detalhe_Anexos), "Título Pagar Detalhe Anexos": the
// record editor of one attachment of a payable title, on the payable editor's Q_TituloPagarAnexos; the
// file chosen is kept in arquivoAnexado until the payable editor stores its content after the post.
// TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada: the attachments of an inbound invoice and of its titles,
// each opened from its "Arquivo" link. TF_Titulo_Pagar_Vencimentos_Notas_Entrada: the titles (due
// dates) of an inbound invoice.

#include "finance/payables/zorda_payables_export.h"
#include "framework/C_DetailGrid5.h"
#include "framework/C_Form.h"
#include "framework/C_Form5.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"

namespace zorda::finance::payables {

using namespace zorda::ui;

class TF_Titulo_Pagar_Detalhe_Anexos;
extern ZORDA_PAYABLES_EXPORT LibraryGlobal<TF_Titulo_Pagar_Detalhe_Anexos> F_Titulo_Pagar_Detalhe_Anexos;

class ZORDA_PAYABLES_EXPORT TF_Titulo_Pagar_Detalhe_Anexos : public zorda::framework::TF_DetailGrid5 {
 public:
  TF_Titulo_Pagar_Detalhe_Anexos(TComponent* owner, zorda::data::DataSource* dsAnexos);
  ~TF_Titulo_Pagar_Detalhe_Anexos() override;
  const char* className() const override { return "TF_Titulo_Pagar_Detalhe_Anexos"; }

  TDBEdit* DBEditArquivo;  // NOME_ARQUIVO, read-only
  TSpeedButton* B_Anexo;
  TDBEdit* DBEditDescricao;  // DESCRICAO

  // Full path of the file chosen for the row being edited; empty when none.
  QString arquivoAnexado;

  void FormShow(TComponent* Sender) override;
  void B_NovoClick(TComponent* Sender) override;
  void B_AnexoClick(TComponent* Sender);
};

// The attachments of an inbound invoice (its own and those of its titles).
class ZORDA_PAYABLES_EXPORT TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada : public zorda::framework::TF_Single_Form {
 public:
  explicit TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(TComponent* owner);
  ~TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada() override;
  const char* className() const override { return "TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada"; }

  // TIPO, ORIGEM, DESCRICAO, NOME_ARQUIVO, ID_ANEXO of one invoice (parameter SEQUENCIAL_NOTA_ENTRADA).
  zorda::data::Query Q_NotaEntradaAnexos;
  zorda::data::DataSource DS_NotaEntradaAnexos{&Q_NotaEntradaAnexos};
  TDBGrid* cxGridAnexos;

  // Opens the invoice's rows; false when it has none.
  bool abre(const QVariant& sequencialNotaEntrada);
  // The "Arquivo" link of the current row.
  void AbreArquivo();
};

// The titles of an inbound invoice.
class ZORDA_PAYABLES_EXPORT TF_Titulo_Pagar_Vencimentos_Notas_Entrada : public zorda::framework::TF_Single_Form5 {
 public:
  explicit TF_Titulo_Pagar_Vencimentos_Notas_Entrada(TComponent* owner);
  ~TF_Titulo_Pagar_Vencimentos_Notas_Entrada() override;
  const char* className() const override { return "TF_Titulo_Pagar_Vencimentos_Notas_Entrada"; }

  int pb_Sequencial_Nota_Entrada = 0;
  zorda::data::Query Q_VencimentosNotaEntrada;
  zorda::data::DataSource DS_VencimentosNotaEntrada{&Q_VencimentosNotaEntrada};
  TDBGrid* DBGrid1;

  void FormShow(TComponent* Sender) override;
};

}  // namespace zorda::finance::payables
