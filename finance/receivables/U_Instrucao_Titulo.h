#pragma once
// Collection instructions issued for open receivable titles: the pieces of the batch screen
// "Instruções" that stand on their own. `TContaCorrente` holds the bank account chosen for an
// instruction that changes a title's collection species; the rest are the rules the screen applies:
// who may issue an instruction (and the message when not), the search line the user builds from the
// list's columns and the operator combo (the value always bound), and the fine and daily interest a
// species change writes back to a manual title.

#include "finance/receivables/zorda_receivables_export.h"
#include "framework/C_Filter.h"
#include "framework/C_Form.h"
#include "platform/data/datasource.h"
#include "platform/data/memtable.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbgrid.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace zorda::sales::returns {
struct DevolucaoEmAndamento;
}

namespace zorda::finance::receivables {

// The bank account of a species-change instruction: ZORDA_FIN.CONTA_CORRENTE with its branch and bank
// (the branch code is AGENCIA.NUMERO_AGENCIA).
class ZORDA_RECEIVABLES_EXPORT TContaCorrente {
 public:
  // Loads the account of the key; an unknown key leaves the numbers 0 and the texts empty.
  void carregaDados(double sequencial);
  void limpaDados();
  double getSequencialContaCorrente() const { return sequencialContaCorrente; }

  double numero() const { return numeroConta; }
  double banco() const { return codigoBanco; }
  QString descricao() const { return descricaoConta; }
  QString banco_nome() const { return nomeBanco; }
  QString agencia() const { return codigoAgencia; }
  QString agencia_nome() const { return nomeAgencia; }

 private:
  double sequencialContaCorrente = 0;
  double numeroConta = 0;
  double codigoBanco = 0;
  QString descricaoConta;
  QString nomeBanco;
  QString codigoAgencia;
  QString nomeAgencia;
};

// The refusal shown when the user may not issue the instruction (its DESCRICAO).
ZORDA_RECEIVABLES_EXPORT QString mensagemPermissaoInstrucao(const QString& usuario, const QString& descricao);

// True when the connected user may issue the instruction (ZORDA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO).
ZORDA_RECEIVABLES_EXPORT bool permissaoInstrucao(double codigo);

// How an instruction's complement edit is prepared by its kind (TIPO_COMPLEMENTO) and whether it
// takes a complement: the edit mask ("99/99/0000" for a date), whether the edit is enabled and
// writable, and whether the complement is set to "." (a value kind, or no complement at all).
struct ZORDA_RECEIVABLES_EXPORT PreparoComplemento {
  QString mascara;
  bool habilitado = false;
  bool somenteLeitura = false;
  bool ponto = false;
};
ZORDA_RECEIVABLES_EXPORT PreparoComplemento preparoComplemento(const QString& tipo, bool temComplemento);

// The operators of the search combo, in its order.
ZORDA_RECEIVABLES_EXPORT const QStringList& operadoresPesquisa();

// The search line of the title list: "WHERE \"<coluna>\" <predicate>" with the value as the parameter
// :VALOR_PESQUISA, trimmed and cased as the case option says ("Maiúsculas", "Minúsculas",
// "Idêntico"). The column must be one of the list's fields and the operator one of the combo's;
// anything else gives no line (empty `linha`), so neither ever reaches the SQL text.
struct ZORDA_RECEIVABLES_EXPORT LinhaPesquisa {
  QString linha;
  QString valor;
};
ZORDA_RECEIVABLES_EXPORT LinhaPesquisa linhaPesquisa(const QStringList& colunas, const QString& coluna, const QString& operador,
                                                     const QString& caixa, const QString& texto);

// The fine and daily interest a title of VALOR gets from its new collection species: with
// CALCULO_MORA "METODO_C" the species' daily percentage itself, else that percentage of VALOR; with
// CALCULO_MULTA "METODO_C" the species' fine as a percentage of VALOR, else the fine itself.
struct ZORDA_RECEIVABLES_EXPORT MultaMora {
  double multa = 0;
  double mora = 0;
};
ZORDA_RECEIVABLES_EXPORT MultaMora multaMoraDaEspecie(double valor, double percentualMoraDiaria, double multa, const QString& calculoMora,
                                                     const QString& calculoMulta);

// The cent adjustment of a return's amount: the cents truncated, plus one cent when the next digit is
// 5 or more (10.125 -> 10.13, 10.124 -> 10.12).
ZORDA_RECEIVABLES_EXPORT double Truncar(double valor);

// The column of ZORDA_FIN.PARAMETROS naming the instruction a return calls for once the collection
// species is known (electronic: with remittance); empty when the kind of return names none.
ZORDA_RECEIVABLES_EXPORT QString colunaInstrucaoDevolucao(const zorda::sales::returns::DevolucaoEmAndamento& d, bool eletronica);

// The complement a return gives the instruction of a title (its open amount, amount and abatement),
// as a plain number in the workstation's form: its decimal separator and no thousands separators.
ZORDA_RECEIVABLES_EXPORT QString complementoDevolucao(const zorda::sales::returns::DevolucaoEmAndamento& d, double valorAberto, double valor,
                                                      double abatimento, QChar separadorDecimal = QLatin1Char(','));

// Puts (or takes away) the opener of the goods-return wizard's instruction step.
ZORDA_RECEIVABLES_EXPORT void InstalaInstrucaoDevolucao(bool instala);

using namespace zorda::ui;

class TF_Instrucao_Titulo;
extern ZORDA_RECEIVABLES_EXPORT LibraryGlobal<TF_Instrucao_Titulo> F_Instrucao_Titulo;

// "Detalhes Instrução": the date, complement and observation of the pending instruction the batch
// screen is adding. OK checks the complement by the instruction's kind ("D" a date, "N" a number not
// below 0) and writes the three into the pending row.
class ZORDA_RECEIVABLES_EXPORT TF_Instrucao_Titulo_Detalhe : public zorda::framework::TFilter {
 public:
  TF_Instrucao_Titulo_Detalhe(TComponent* owner, TF_Instrucao_Titulo* tela);
  ~TF_Instrucao_Titulo_Detalhe() override;
  const char* className() const override { return "TF_Instrucao_Titulo_Detalhe"; }

  TcxDateEdit* DBDateEdit_Data;     // always disabled: the server's date
  TMaskEdit* DBEdit_Complemento;
  TMemo* DBMemo_Observacao;         // at most 1024 characters

  void FormShow(TComponent* Sender) override;
  void B_OKClick(TComponent* Sender) override;
  void B_CancelaClick(TComponent* Sender) override;

 private:
  TF_Instrucao_Titulo* tela_;
};

// "Instruções": open titles filtered by the user, a pending list of instructions queued for one or
// many of them, written all at once by "Confirmar".
class ZORDA_RECEIVABLES_EXPORT TF_Instrucao_Titulo : public zorda::framework::TF_Single_Form {
 public:
  explicit TF_Instrucao_Titulo(TComponent* owner);
  ~TF_Instrucao_Titulo() override;
  const char* className() const override { return "TF_Instrucao_Titulo"; }

  // Titles.
  zorda::data::Query Q_Titulo;
  zorda::data::DataSource DS_Titulo{&Q_Titulo};
  zorda::data::Query Q_Auxiliar;  // search-and-include
  TDBGrid* DBGrid_Titulo;
  // Pending instructions (memory only until "Confirmar").
  zorda::data::MemTable M_Instrucao;
  zorda::data::DataSource DS_Instrucao{&M_Instrucao};
  TDBGrid* DBGrid_Instrucao;

  TSpeedButton* B_Confirmar;
  TComboBox* cb_Empresa;
  TEdit* ed_Instrucao;
  TSpeedButton* b_Instrucao;
  TLabel* lbl_Instrucao;
  TEdit* ed_Especie;
  TSpeedButton* b_Especie;
  TLabel* lbl_Especie;
  TPanel* Panel_Conta;
  TEdit* ed_EmpresaLocal;
  TSpeedButton* b_EmpresaLocal;
  TLabel* lbl_EmpresaLocal;
  TEdit* ed_Conta;
  TSpeedButton* b_Conta;
  TLabel* lbl_Conta;
  TLabel* lbl_Banco;
  TLabel* lbl_Agencia;
  TCheckBox* cb_Periodo;
  TcxDateEdit* de_Inicial;
  TcxDateEdit* de_Final;
  TRadioButton* rb_Vencimento;
  TRadioButton* rb_Emissao;
  TCheckBox* cb_PastasFechadas;
  TCheckBox* cb_Especie;
  TEdit* ed_EspecieTitulo;
  TSpeedButton* b_EspecieTitulo;
  TLabel* lbl_EspecieTitulo;
  TComboBox* cb_Campo;
  TComboBox* cb_Operador;
  TComboBox* cb_Caixa;
  TEdit* ed_Pesquisa;
  TSpeedButton* b_Pesquisar;
  TSpeedButton* b_PesquisarIncluir;
  TSpeedButton* b_SelecionarTodos;
  TSpeedButton* b_Adiciona;
  TSpeedButton* b_Remove;
  TLabel* lbl_Total;

  QString sql_anterior_titulo;
  QString sql_apos_pesquisa;
  QString sql_apos_pesquisa2;
  QString filtro_pesquisar_incluir;
  // Returns mode: the goods-return wizard's titles, instruction and return (F_Devolucao_Mercadoria_Corrente).
  bool devolucao = false;
  double valor_total = 0;
  TContaCorrente contaCorrenteSelecionada;

  void FormShow(TComponent* Sender) override;
  void ed_InstrucaoExit();
  void ed_EspecieExit();
  void ConfereEmpresaLocal();
  // True when an account of the species' bank, of the local company or a company it is a branch of,
  // was accepted; `botao`: run from the lookup button (the list opens to choose).
  bool ConfereContaCorrente(bool botao);
  void b_InstrucaoClick(TComponent* Sender);
  void b_EspecieClick(TComponent* Sender);
  void b_EmpresaLocalClick(TComponent* Sender);
  void b_ContaClick(TComponent* Sender);
  void b_EspecieTituloClick(TComponent* Sender);
  void cb_PeriodoClick();
  void cb_PastasFechadasClick();
  void cb_EspecieClick();
  void b_PesquisarClick(TComponent* Sender);
  void b_PesquisarIncluirClick(TComponent* Sender);
  void b_SelecionarTodosClick(TComponent* Sender);
  void b_AdicionaClick(TComponent* Sender);
  void b_RemoveClick(TComponent* Sender);
  void B_ConfirmarClick(TComponent* Sender);
  // Returns mode: an integral return whose stored instructions do not add up to its discount asks
  // before closing; No deletes them and keeps the screen open.
  void FormCloseQuery(TComponent* Sender, bool& CanClose) override;
  bool modoDevolucao() const;
  // A click on a column title: the list sorted by that column.
  void ordenaTitulos(int coluna);

  // The TIPO_COMPLEMENTO of the typed instruction (the detail dialog checks by it).
  QString tipoComplemento() const;
  int titulosSelecionados() const;
  // The base text the filter boxes choose (period, closed folders, or the design-time text).
  QString textoBase() const;
  // The companies of the combo, by index.
  std::vector<double> empresas;

 private:
  TF_Instrucao_Titulo_Detalhe* detalhe_ = nullptr;
  QString valorPesquisa_;
  bool temValorPesquisa_ = false;
  double empresaEscolhida() const;
  void abreTitulos();
  void defineParametros(zorda::data::Query& q) const;
  QString filtroPesquisa(const QString& base);
  void mostraTotal();
  void limpaConta();
  // The current company's row of ZORDA_FIN.PARAMETROS, read on show in returns mode.
  QVariantMap parametros_;
  // Returns mode: the wizard's title query with the exclusions of the confirmations so far, and the
  // column the list was last sorted by (empty: none).
  QString sqlDevolucao_;
  QString ordem_;
};

}  // namespace zorda::finance::receivables
