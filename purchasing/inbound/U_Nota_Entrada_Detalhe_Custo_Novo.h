#pragma once
// TF_Nota_Entrada_Detalhe_Custo_Novo (F_Nota_Entrada_Detalhe_Custo_Novo), "Detalhes Distribuição
// Financeira": the record editor of one cost line of an inbound invoice (the header's
// Q_DistribuicaoCusto): the amount and its destination — the commitment (a ledger account in its place
// under the unified chart), the cost object and the ledger account. Each code is checked when its
// field is left, and the account and the cost object are derived from the chart where only one choice
// is allowed. Created and released with the header editor.

#include "framework/C_DetailGrid2.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

#include <memory>

namespace zorda::purchasing::inbound {

using namespace zorda::ui;

class TF_Nota_Entrada_Detalhe_Novo;

// The chart's view of a commitment code for a company: the account numbered like the code when the
// commitment exists. Counts and flags are 0 when nothing is found.
struct PerfilContaContabil {
  bool encontrado = false;
  int possuiCentroCusto = 0;
  int possuiObjetoCusto = 0;  // cost objects allowed on the account
  QVariant codigoObjetoCusto;  // only when exactly one is allowed
  QString descricaoObjetoCusto;
  QVariant codigoContaContabil, conta;
};
PerfilContaContabil LePerfilContaContabil(double codigoEmpenho, double codigoEmpresa);

// The text of the company-scope and referenced-restriction predicates over ZORDA_FIS.CONTA_CONTABIL CC
// (parameters :EMPRESA, :NOTA, :REFERENCIADA); shared by the header and the line editor.
QString escopoContaContabil();

class TF_Nota_Entrada_Detalhe_Custo_Novo : public zorda::framework::TF_DetailGrid2 {
 public:
  TF_Nota_Entrada_Detalhe_Custo_Novo(TComponent* owner, TF_Nota_Entrada_Detalhe_Novo* cabecalho);
  const char* className() const override { return "TF_Nota_Entrada_Detalhe_Custo_Novo"; }

  TPanel* pnlValor;
  TDBEdit* DBEdtValor;  // VALOR, "Valor"
  TGroupBox* grpDestino;  // "Destino"
  TLabel* lblEmpenho;  // "Empenho" / "Conta Contábil"
  TDBEdit* DBEdtEmpenho;
  TSpeedButton* btnEmpenho;
  TDBText* DBTextEmpenho;
  TDBEdit* DBEdtObjetoCusto;
  TSpeedButton* btnObjetoCusto;
  TDBText* DBTextObjetoCusto;
  TPanel* pnlConta;  // the account row, hidden under the unified chart
  TDBEdit* DBEdtConta;
  TSpeedButton* btnConta;
  TDBText* DBTextConta;
  TLabel *lblDistribuido, *lblADistribuir;

  int plano_contas_unificado = 0;
  bool vchecaFormShow = false;
  double new_conta = 0, old_conta = 0;
  QString v_ConsultaConta;
  PerfilContaContabil Q_ContaContabil;

  void FormShow(TComponent* Sender) override;
  // The profile step: the account and cost object a commitment code leaves for the line.
  void verifica_conta_contabil(double codigo_empenho);
  void DBEdtEmpenhoEnter(TComponent* Sender);
  void DBEdtEmpenhoExit(TComponent* Sender);
  void DBEdtObjetoCustoExit(TComponent* Sender);
  void DBEdtContaExit(TComponent* Sender);
  void btnEmpenhoClick(TComponent* Sender);
  void btnObjetoCustoClick(TComponent* Sender);
  void btnContaClick(TComponent* Sender);
  // The totals of the distribution shown under the fields.
  void mostraTotais();

 private:
  zorda::data::DataSource DS_DistribuicaoCusto;
  TF_Nota_Entrada_Detalhe_Novo* cabecalho_;
  // The account derivation of a commitment (its own account, the company's EMPENHO_CONTA account, an
  // account numbered like it); narrowed by the referenced restriction while the related documents list
  // something.
  QString Q_ConsultaConta;
  bool deriveConta();
  bool editando() const;
  bool novaOuAlterada() const;
  double valor(const char* campo) const;
  double empresa() const;
  double nota() const;
  QString situacao() const;
  int referenciada() const;
  void trava(TDBEdit* e, TSpeedButton* b, bool travado);
};

extern LibraryGlobal<TF_Nota_Entrada_Detalhe_Custo_Novo> F_Nota_Entrada_Detalhe_Custo_Novo;

}  // namespace zorda::purchasing::inbound
