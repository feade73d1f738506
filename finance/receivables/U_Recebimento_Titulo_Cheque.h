#pragma once
// TF_Recebimento_Titulo_Cheque (F_Recebimento_Titulo_Cheque), "Detalhes Recebimento": the cheque
// receipt of the titles of a settlement in progress. It shows the work rows and the cheques received
// for them (entered in the cheque record dialog, typed or read), asks for the deposit account and on
// "OK", when the cheques add up to the titles' net amount, records each title's settlement row and its
// link to every cheque. Standalone it commits; in returns mode everything stays in the return's
// transaction and "Cancela" undoes only what the dialog did (a savepoint taken when it opens).

#include "framework/C_Filter.h"
#include "platform/data/currency.h"
#include "platform/data/datasource.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbgrid.h"

namespace zorda::finance::receivables {

using namespace zorda::ui;

class TF_Recebimento_Titulo_Cheque;
class TF_Recebimento_Titulo_Banco_Detalhe;
class TF_Recebimento_Titulo_Cheque_Detalhe;
extern LibraryGlobal<TF_Recebimento_Titulo_Cheque> F_Recebimento_Titulo_Cheque;

class TF_Recebimento_Titulo_Cheque : public zorda::framework::TFilter {
 public:
  explicit TF_Recebimento_Titulo_Cheque(TComponent* owner);
  ~TF_Recebimento_Titulo_Cheque() override;
  const char* className() const override { return "TF_Recebimento_Titulo_Cheque"; }

  TDBGrid* DBGrid1;  // titles
  TSpeedButton *B_ModificaTitulo, *B_ExcluiTitulo;
  TLabel* lblTotalTitulos;
  TDBGrid* DBGrid2;  // cheques
  TSpeedButton *B_Adiciona, *B_Modifica, *B_Exclui;
  TLabel* lblTotalCheques;
  TEdit* edConta;  // deposit account number
  TSpeedButton* b_conta;
  TLabel *lblConta, *lblBanco, *lblAgencia;

  QString operacao = QStringLiteral("N");
  QString operacao_cheque;

  TF_Recebimento_Titulo_Banco_Detalhe* detalheTitulo = nullptr;
  TF_Recebimento_Titulo_Cheque_Detalhe* detalheCheque = nullptr;

  void FormShow(TComponent* Sender) override;
  void FormKeyDown(TComponent* Sender, int& Key, Qt::KeyboardModifiers Shift) override;
  void FormClose(TComponent* Sender, TCloseAction& Action) override;
  void B_OKClick(TComponent* Sender) override;
  void B_CancelaClick(TComponent* Sender) override;
  bool contaExit(bool mensagens);
  void b_contaClick(TComponent* Sender);
  void B_ModificaTituloClick(TComponent* Sender);
  void B_ExcluiTituloClick(TComponent* Sender);
  void B_AdicionaClick(TComponent* Sender);
  void B_ModificaClick(TComponent* Sender);
  void B_ExcluiClick(TComponent* Sender);
  zorda::data::Currency totalLiquido() const;  // the work table's net amounts
  zorda::data::Currency totalCheques() const;

 private:
  void regraAdiciona();
  void mostraTotais();
  void transacao();
  zorda::data::DataSource dsTitulos_, dsCheques_;
  bool savepoint_ = false;
  bool gravado_ = false;
};

}  // namespace zorda::finance::receivables
