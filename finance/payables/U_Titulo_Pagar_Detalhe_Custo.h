#pragma once
// TF_Titulo_Pagar_Detalhe_Custo (F_Titulo_Pagar_Detalhe_Custo), "Distribuição Financeira": the cost
// line editor. It edits the current row of the payable editor's Q_Custo_Titulo_Pagar (value,
// commitment, cost object, observation, accounting history); the row's defaults and checks are the
// payable editor's. For a goods-return title the row is stored at once, without a transaction.

#include "finance/payables/zorda_payables_export.h"
#include "framework/C_DetailGrid2.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

namespace zorda::finance::payables {

using namespace zorda::ui;

class TF_Titulo_Pagar_Detalhe_Custo;
extern ZORDA_PAYABLES_EXPORT LibraryGlobal<TF_Titulo_Pagar_Detalhe_Custo> F_Titulo_Pagar_Detalhe_Custo;

class ZORDA_PAYABLES_EXPORT TF_Titulo_Pagar_Detalhe_Custo : public zorda::framework::TF_DetailGrid2 {
 public:
  TF_Titulo_Pagar_Detalhe_Custo(TComponent* owner, zorda::data::DataSource* dsCusto);
  ~TF_Titulo_Pagar_Detalhe_Custo() override;
  const char* className() const override { return "TF_Titulo_Pagar_Detalhe_Custo"; }

  TDBEdit* DBEdit1;  // value
  TLabel* lblADistribuir;
  TGroupBox* grpDestino;
  TLabel* lblEmpenho;  // "Empenho" or "Conta Contábil"
  TDBEdit* DBEdit2;    // commitment
  TSpeedButton* b_empenho;
  TDBText* DBTextEmpenho;
  TDBEdit* DBEdit3;  // cost object
  TSpeedButton* b_objeto;
  TDBText* DBTextObjeto;
  TLabel* L_Conta_Contabil;
  TDBMemo* DBMemo1;  // observation
  TPanel* pnlHistorico;
  TDBEdit* DBEdit4;  // accounting history
  TSpeedButton* btn_historico;
  TDBText* DBTextHistorico;

  int plano_contas_unificado = 0;
  // The ledger account of a commitment for the title's company (or the company it is a branch of):
  // CODIGO_EMPENHO, POSSUI_CENTRO_CUSTO, POSSUI_OBJETO_CUSTO (its linked cost objects),
  // CODIGO_OBJETO_CUSTO and DESCRICAO (the object when exactly one), CODIGO_CONTA_CONTABIL, CONTA.
  zorda::data::Query Q_ContaContabil;

  // Loads the commitment's account and, by it, fills and locks the cost object (a cost centre with a
  // single object), unlocks it (a cost centre) or clears and locks it (no cost centre).
  void verifica_conta_contabil(const QVariant& empenho);
  // Only opens Q_ContaContabil for the commitment and the title's company.
  void carregaContaContabil(const QVariant& empenho);
  // The loaded account has more than one cost object.
  bool variosObjetos() const;

  void FormShow(TComponent* Sender) override;
  void FormClose(TComponent* Sender, TCloseAction& Action) override;
  void B_GravaClick(TComponent* Sender) override;
  void DBEdit2Exit(TComponent* Sender);
  void DBEdit3Exit(TComponent* Sender);
  void DBEdit4Exit(TComponent* Sender);
  // The lookups of the commitment, the cost object and the accounting history (also F3 in the field).
  void b_empenhoClick(TComponent* Sender);
  void b_objetoClick(TComponent* Sender);
  void btn_historicoClick(TComponent* Sender);

 private:
  bool fluxoDevolucao() const;
  // Writes a chosen code into the row and runs the field's exit.
  void escolhe(const char* campo, const QVariant& codigo, TDBEdit* edit, void (TF_Titulo_Pagar_Detalhe_Custo::*saida)(TComponent*));
  QString empresaTitulo() const;
  // The account label: the account the commitment, company and cost object resolve to.
  void mostraContaContabil();
  void travaObjeto(bool trava);
  void mostraADistribuir();
};

}  // namespace zorda::finance::payables
