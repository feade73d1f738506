#pragma once
// TF_Recebimento_Titulo_Cheque_Detalhe (F_Recebimento_Titulo_Cheque_Detalhe), "Detalhe Recebimento
// Cheque": the record dialog of one cheque of a cheque settlement (the settlement screen's Q_Cheque_Pre).
// The cheque is typed by hand or read: from a serial CMC-7 reader on the station's port, or from a reader
// that types the line into the bar-code field. Outside returns mode "Grava" saves and commits the cheque;
// in returns mode it writes it inside the return's transaction without committing.

#include "finance/receivables/LeitorCheque.h"
#include "framework/C_DetailGrid2.h"
#include "framework/C_Filter.h"
#include "platform/data/datasource.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

namespace zorda::finance::receivables {

using namespace zorda::ui;

class TF_Recebimento_Titulo_Cheque_Detalhe;
extern LibraryGlobal<TF_Recebimento_Titulo_Cheque_Detalhe> F_Recebimento_Titulo_Cheque_Detalhe;

class TF_Recebimento_Titulo_Cheque_Detalhe : public zorda::framework::TF_DetailGrid2 {
 public:
  explicit TF_Recebimento_Titulo_Cheque_Detalhe(TComponent* owner);
  ~TF_Recebimento_Titulo_Cheque_Detalhe() override;
  const char* className() const override { return "TF_Recebimento_Titulo_Cheque_Detalhe"; }

  TDBEdit *edBanco, *edAgencia, *edConta, *edCheque, *edCodigoBarra, *edValor, *edPortador, *edEspecie;
  TDBText *txtBanco, *txtEspecie, *txtEmpenho;
  TDBDateEdit *edVencimentoOriginal, *edVencimento;
  TSpeedButton *b_banco, *b_especie, *B_CodigoBarra, *B_Configurar;
  TLabel *lblCliente, *lblEmpenho, *lblLeitor;  // lblLeitor: the reader's lamp

  bool mostra_valor = false;
  QString Tipo_Leitor;
  LeitorCheque leitor;

  void FormShow(TComponent* Sender) override;
  void B_GravaClick(TComponent* Sender) override;
  void B_NovoClick(TComponent* Sender) override;
  void FormClose(TComponent* Sender, TCloseAction& Action) override;

  // A cheque line from the reader (a packet of the port, or the bar-code edit's text): split into the
  // bank, branch, cheque number, account and bar code; ignored unless this dialog is the active form.
  void leCheque(const QString& lido);
  void codigoBarraExit();
  void B_CodigoBarraClick(TComponent* Sender);
  // Closes the port, shows the port set-up dialog and opens the port again; failures are ignored.
  void B_ConfigurarClick(TComponent* Sender);
  void vencimentoOriginalExit();
  void vencimentoExit();
  void bancoExit();
  void especieExit();
  bool ativo() const;

 private:
  void configuraLeitor();
  bool devolucao() const;
  bool editando() const;
  int utiliza_leitor_cheque = 0;
  zorda::data::DataSource ds_;
};

}  // namespace zorda::finance::receivables

namespace zorda::finance::receivables {


}  // namespace zorda::finance::receivables
