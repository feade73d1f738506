#pragma once
// TF_Recebimento_Titulo_Conversao (F_Recebimento_Titulo_Conversao), "Detalhes Recebimento": the
// conversion of the origin titles of one client (the settlement's work rows) into new destination
// titles of the same total, entered in TF_Recebimento_Titulo_Conversao_Detalhe. "OK" records the
// conversion header and one item per origin and per destination title; "Cancela" deletes the
// destination titles saved meanwhile. Standalone every save commits; in returns mode nothing does (the
// return's wizard ends the transaction) and "Cancela" undoes only the dialog's own work.

#include "framework/C_DetailGrid2.h"
#include "framework/C_Filter.h"
#include "platform/data/currency.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"

namespace zorda::finance::receivables {

using namespace zorda::ui;

class TF_Recebimento_Titulo_Conversao;
class TF_Recebimento_Titulo_Conversao_Detalhe;
extern LibraryGlobal<TF_Recebimento_Titulo_Conversao> F_Recebimento_Titulo_Conversao;
extern LibraryGlobal<TF_Recebimento_Titulo_Conversao_Detalhe> F_Recebimento_Titulo_Conversao_Detalhe;

class TF_Recebimento_Titulo_Conversao : public zorda::framework::TFilter {
 public:
  explicit TF_Recebimento_Titulo_Conversao(TComponent* owner);
  ~TF_Recebimento_Titulo_Conversao() override;
  const char* className() const override { return "TF_Recebimento_Titulo_Conversao"; }

  TLabel* lblCliente;
  TDBGrid* DBGrid_Origem;
  TLabel* lblTotalOrigem;
  TSpeedButton* B_ExcluiOrigem;
  TDBGrid* DBGrid_Destino;
  TLabel* lblTotalDestino;
  TSpeedButton *B_Adiciona, *B_Modifica, *B_ExcluiDestino, *B_Imprime;

  zorda::data::Query Q_Total;
  zorda::data::Query Q_Titulo_Destino;
  zorda::data::DataSource DS_Titulo_Destino{&Q_Titulo_Destino};
  zorda::data::UpdateSql Upd_Titulo_Destino;

  void FormShow(TComponent* Sender) override;
  void FormClose(TComponent* Sender, TCloseAction& Action) override;
  void B_OKClick(TComponent* Sender) override;
  void B_CancelaClick(TComponent* Sender) override;
  void B_ExcluiOrigemClick(TComponent* Sender);
  void B_AdicionaClick(TComponent* Sender);
  void B_ModificaClick(TComponent* Sender);
  void B_ExcluiDestinoClick(TComponent* Sender);
  void B_ImprimeClick(TComponent* Sender);
  zorda::data::Currency totalDestino();
  double valorProposto() const { return valor_novo_titulo.toDouble(); }

 private:
  void totalOrigem();
  void mostraTotalDestino();
  void novoDestino();
  void antesDeGravarDestino();
  zorda::data::DataSource dsOrigem_;
  TF_Recebimento_Titulo_Conversao_Detalhe* detalhe_ = nullptr;
  zorda::data::Currency valor_novo_titulo;
  bool savepoint_ = false;
  bool gravado_ = false;
};

class TF_Recebimento_Titulo_Conversao_Detalhe : public zorda::framework::TF_DetailGrid2 {
 public:
  explicit TF_Recebimento_Titulo_Conversao_Detalhe(TComponent* owner);
  ~TF_Recebimento_Titulo_Conversao_Detalhe() override;
  const char* className() const override { return "TF_Recebimento_Titulo_Conversao_Detalhe"; }

  TDBEdit *edNumero, *edLocal, *edEmpresa, *edEspecie, *edEmpenho, *edValor, *edMulta, *edMora, *edDesconto, *edDespesas, *edTituloBanco,
      *edObservacao;
  TDBDateEdit *edEmissao, *edVencimentoOriginal, *edVencimento, *edDataDesconto;
  TLabel *lblCliente, *lblEmpenho;
  TLabel *lblEmpresa, *lblBanco;  // the names beside "Empresa" and "Banco"
  // The lookups beside the fields (F3 in the field presses its button).
  TSpeedButton *b_local, *b_empresa, *b_especie, *b_empenho, *b_banco, *b_moeda, *b_agente, *b_especie_cobranca;
  TDBEdit *edBanco, *edMoeda, *edAgente, *edEspecieCobranca;
  int plano_contas_unificado = 0;

  void FormShow(TComponent* Sender) override;
  void B_GravaClick(TComponent* Sender) override;
  void FormClose(TComponent* Sender, TCloseAction& Action) override;
  void especieExit();
  void vencimentoOriginalExit();
  // The other fields' exits: descriptions of the local company, agent, expense code, collection species
  // and currency while editing; the company and bank names always; the currency's amount format.
  void localExit();
  void empresaExit();
  void agenteExit();
  void empenhoExit();
  void especieCobrancaExit();
  void bancoExit();
  void moedaExit();
  // Entering the discount enables its date; entering the date of no discount clears and skips it.
  void descontoEnter();
  void dataDescontoEnter();

 private:
  bool devolucao() const;
  bool editando() const;
  // The expense-code lookup under the unified chart: the codes that are accounts without children of the
  // title's company or of a company it is a branch of.
  QString contasDoPlanoUnificado() const;
  zorda::data::DataSource ds_;
};

}  // namespace zorda::finance::receivables
