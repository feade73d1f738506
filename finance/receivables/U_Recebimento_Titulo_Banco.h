#pragma once
// TF_Recebimento_Titulo_Banco (F_Recebimento_Titulo_Banco), "Recebimento Título": the bank receipt of
// the titles of a settlement in progress. It shows the work rows, lets the user adjust each one in the
// record dialog, asks for the bank account, movement species, history, date and document, and on "OK"
// writes one bank movement for the sum of the net amounts and one receipt row per title. Standalone it
// commits them; in returns mode they stay in the return's transaction and "Cancela" undoes only what
// the dialog did (a savepoint taken when it opens).

#include "framework/C_Filter.h"
#include "platform/data/currency.h"
#include "platform/data/datasource.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbgrid.h"

#include <QDate>

namespace zorda::finance::receivables {

using namespace zorda::ui;

class TF_Recebimento_Titulo_Banco;
class TF_Recebimento_Titulo_Banco_Detalhe;
extern LibraryGlobal<TF_Recebimento_Titulo_Banco> F_Recebimento_Titulo_Banco;

class TF_Recebimento_Titulo_Banco : public zorda::framework::TFilter {
 public:
  explicit TF_Recebimento_Titulo_Banco(TComponent* owner);
  ~TF_Recebimento_Titulo_Banco() override;
  const char* className() const override { return "TF_Recebimento_Titulo_Banco"; }

  TcxDateEdit* DateEdit1;
  TLabel* Label9;  // total of the net amounts
  TEdit* Edit7;    // document
  TEdit* Edit5;    // history
  TLabel* lblHistorico;
  TEdit* edConta;   // account number
  TSpeedButton* b_conta;  // its lookup (F3 on the edit)
  TLabel* lblConta;
  TEdit* edEspecie;  // movement species
  TLabel* Label14;   // currency
  TDBGrid* DBGrid1;  // "Títulos Selecionados"
  TSpeedButton* B_Modifica;
  TSpeedButton* B_Exclui;
  TSpeedButton* b_historico;  // lookups (F3 on their edits)
  TSpeedButton* b_especie;

  QString operacao = QStringLiteral("N");

  void FormShow(TComponent* Sender) override;
  void FormClose(TComponent* Sender, TCloseAction& Action) override;
  void B_OKClick(TComponent* Sender) override;
  void B_CancelaClick(TComponent* Sender) override;
  // The checks of the history, account and document edits (mensagens: the user left the edit).
  void historicoExit(bool mensagens);
  bool contaExit(bool mensagens);
  void documentoExit();
  zorda::data::Currency totalLiquido() const;
  // "Modifica": the record dialog on the current row, then the total again.
  void B_ModificaClick(TComponent* Sender);
  // The account lookup: active accounts the settlement type may receive, of the local company (or a
  // company it is a branch of) when the configuration says so.
  void b_contaClick(TComponent* Sender);
  // "Exclui": the current work row leaves the settlement (standalone through the record dialog's delete,
  // committed; in returns mode cached until "OK", undone by "Cancela").
  void B_ExcluiClick(TComponent* Sender);
  void b_historicoClick(TComponent* Sender);
  void b_especieClick(TComponent* Sender);

 private:
  zorda::data::DataSource ds_;
  double conta_ = 0;
  double movimento_ = 0;  // drawn on show when the document is the movement number
  bool savepoint_ = false;
  TF_Recebimento_Titulo_Banco_Detalhe* detalhe_ = nullptr;  // the record dialog, owned by this one
  void mostraTotal();
};

}  // namespace zorda::finance::receivables
