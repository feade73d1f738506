#pragma once
// TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar (F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar),
// "Título a Receber Detalhe - Boleto Complementar" (or "... - Boleto Substituto"): a new title for what
// the current title still owes, made by ZORDA_FIN.PKG_TITULO_RECEBER.GERA_TITULO_COMPLEMENTAR as a
// conversion of it, undone by EXCLUI_TITULO_COMPLEMENTAR while the new title has no boleto, its
// boleto printed by the ordinary path or the registration service. The source title is the current
// row of the title list (the editor's main dataset).

#include "finance/receivables/zorda_receivables_export.h"
#include "framework/C_Consult_Form5.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

namespace zorda::finance::receivables {

using namespace zorda::ui;

class TF_Titulo_Receber_Novo_Detalhe;
class TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar;
extern ZORDA_RECEIVABLES_EXPORT LibraryGlobal<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar>
    F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar;

class ZORDA_RECEIVABLES_EXPORT TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar : public zorda::framework::TF_Consult_Form5 {
 public:
  explicit TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar(TComponent* owner);
  const char* className() const override { return "TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar"; }

  TLabel* txtCliente;
  TEdit* edtTitulo;
  TEdit *edtContaContabil, *edtEspecieCobranca, *edtBanco, *edtContaCorrente;
  TSpeedButton *btnContaContabil, *btnEspecieCobranca, *btnBanco, *btnContaCorrente;
  TLabel *txtDescricaoContaContabil, *txtDescricaoEspecieCobranca, *txtDescricaoBanco, *txtDescricaoContaCorrente;
  TcxDateEdit* edtDataVencimento;
  TRadioGroup* cxRadioGroupValor;  // "Aberto" (VA), "Atualizado" (VT)
  TLabel* txtValor;
  TSpeedButton* B_Gravar;  // "&Gravar" / "&Desfazer"

  zorda::data::Query Q_NumeroTitulo, Q_LocalizaTitulo, Q_TituloReceberGerado, Q_VerificaBoleto;
  zorda::data::DataSource DS_TituloReceberGerado{&Q_TituloReceberGerado};

  // "C" complementary, "S" substitute; set by the caller before showing.
  QString v_origem_processo = QStringLiteral("C");

  void FormShow(TComponent* Sender) override;
  void FormClose(TComponent* Sender, TCloseAction& Action) override;
  // The proposed number of the new title.
  QString propoeNumero();
  void contaContabilExit();
  void especieCobrancaExit();
  void bancoEnter();
  void bancoExit();
  void contaCorrenteExit();
  void cxRadioGroupValorClick(TComponent* Sender);
  void B_GravarClick(TComponent* Sender);
  void b_detalheClick(TComponent* Sender);
  void b_imprimeClick(TComponent* Sender);
  void btnContaContabilClick(TComponent* Sender);
  void btnEspecieCobrancaClick(TComponent* Sender);
  void btnBancoClick(TComponent* Sender);
  void btnContaCorrenteClick(TComponent* Sender);
  QVariant pesquisaContaCorrente(int colunaRetorno);
  QString TipoParametrizacao(double ATituloReceber);

 private:
  zorda::data::Query& fonte() const;
  TF_Titulo_Receber_Novo_Detalhe* editor() const;
  // The editor's unified chart of accounts.
  bool planoUnificado() const;
  double v_sequencial_conta_corrente = 0;
  QString v_numero_titulo;
  double NewCodBanco = 0, OldCodBanco = 0;
  QString FSQLPlugBoleto;
};

// The read-only view of the created title ("Detalhes Título Receber").
class ZORDA_RECEIVABLES_EXPORT TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza : public TForm {
 public:
  TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza(TComponent* owner, zorda::data::DataSource* ds);
  const char* className() const override { return "TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza"; }
  QList<TDBText*> campos;
};

}  // namespace zorda::finance::receivables
