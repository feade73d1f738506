#pragma once
// TF_Titulo_Pagar_Detalhe (F_Titulo_Pagar_Detalhe), "Título Pagar Detalhe": the payable editor. It has
// no query of its own for the title: MainTable is the payables list's Q_TituloPagar and every header
// and "Documento" control is bound to the list's DS_TituloPagar, so the title's defaults, checks and
// deletion rules are the list's. This unit holds the frame (header, tabs, toolbar), the control states
// on show (by insert or edit, approval, origin, caller), the saves (Grava with its transaction, Gravar
// without one for the goods return's hand-over flow), the close with its questions, the sum rule over
// the stored cost rows, the instalment button, the lookups and exits of the document fields with the
// net value they keep current, the favoured party and the apportionment table of the unified chart.

#include "finance/payables/zorda_payables_export.h"
#include "framework/C_DetailGrid2.h"
#include "platform/data/currency.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"

#include <QDate>
#include <QImage>
#include <QPointer>

namespace zorda::finance::payables {

using namespace zorda::ui;

class TF_Titulo_Pagar;
class TF_Titulo_Pagar_Detalhe;
class TF_Titulo_Pagar_Detalhe_Custo;
class TF_GerarParcelasContasPagar;
class TF_Titulo_Pagar_Detalhe_Ocorrencia;
class TF_Titulo_Pagar_Detalhe_Anexos;
class TF_Titulo_Pagar_Detalhe_Modalidade;
extern ZORDA_PAYABLES_EXPORT LibraryGlobal<TF_Titulo_Pagar_Detalhe> F_Titulo_Pagar_Detalhe;

// "##,###,###,##0.00": thousands with dots, two decimals with a comma, halves away from zero from
// every place the value has (a rate read with six places is rounded once, not first to four).
ZORDA_PAYABLES_EXPORT QString formataValor(zorda::data::Currency v);
ZORDA_PAYABLES_EXPORT QString formataValor(const ora::Exact& v);

// The lookup of the companies the user may see ("Código Empresa", "Razão Social").
ZORDA_PAYABLES_EXPORT QString sqlEmpresasPermitidas();

// A typed title number as it is stored: "$", "@", "^", "`", "~", "ª", "´", "º" become ".", the
// accented vowels (but for Ç) their plain letter.
ZORDA_PAYABLES_EXPORT QString sanitizaNumeroTitulo(const QString& numero);

// What the net value of an open title is computed from (dates are days; an invalid date is empty).
struct ValoresTitulo {
  bool baixado = false;
  double valor = 0, abatimento = 0, multa = 0, moraDiaria = 0, juros = 0, desconto = 0, descontoDiario = 0, taxaBoleto = 0;
  QString tipoDesconto;  // "%" or "$"
  QDate dataDesconto, vencimentoOriginal;
};
// The net value of an open title on a day (the workstation's today): fine and daily mora once it is
// overdue (a Saturday or Sunday due date counts as the Monday), interest, the discount up to its date,
// the daily discount before the due date, and the boleto fee.
ZORDA_PAYABLES_EXPORT double CalculaValorLiquidoLocal(const ValoresTitulo& t, const QDate& hoje);

class ZORDA_PAYABLES_EXPORT TF_Titulo_Pagar_Detalhe : public zorda::framework::TF_DetailGrid2 {
 public:
  TF_Titulo_Pagar_Detalhe(TComponent* owner, zorda::data::DataSource* dsTitulo);
  ~TF_Titulo_Pagar_Detalhe() override;
  const char* className() const override { return "TF_Titulo_Pagar_Detalhe"; }

  // Toolbar: after B_Sair the divider and the instalment button; the two separators only open the
  // gaps of a contract title's toolbar, where B_Novo is gone.
  TToolButton* ToolButton1;
  TToolButton* ToolButton2;
  TToolButton* ToolButton3;
  TSpeedButton* b_parcela;
  // Header.
  TPanel* pnlCabecalho;
  TDBText* DBTextChave;
  TDBEdit* DBEdit13;  // local
  TSpeedButton* B_Local;
  TDBEdit* DBEdit20;  // company
  TSpeedButton* b_Empresa;
  TDBEdit* DBEdit15;  // species
  TSpeedButton* B_Especie;
  TDBEdit* DBEdit1;  // number
  TDBEdit* DBEdit2;  // supplier
  TSpeedButton* b_Fornecedor;
  TDBText* DBTextRazaoFornecedor;
  TDBRadioGroup* RG_Origem;
  TDBEdit* DBEdit18;  // contract
  TSpeedButton* B_Contrato;
  TDBEdit* dbdtDocumento;
  TSpeedButton* b_Matricula;
  // Tabs.
  TPageControl* PageControl1;
  TTabSheet* TabSheet1;  // "Documento"
  TTabSheet* TabSheet2;  // "Distribuição Financeira"
  TTabSheet* tbFavorecido;
  TTabSheet* TabSheet4;  // "Modalidade Pagamento"
  TTabSheet* TabSheet3;  // "Histórico Pagamento"
  TTabSheet* TabSheet5;  // "Ocorrências"
  TTabSheet* tabAnexos;
  TTabSheet* TabSheet6;  // "Nota Entrada" / "Compensação"
  TTabSheet* TabSheet7;  // "Histórico Cancelamento PagFor"
  TTabSheet* tbs_Conversao;
  TTabSheet* tabTitulosAdiantamento;
  TTabSheet* tbHistoricoCancelamentoBaixa;
  TTabSheet* tbsHistoricoAprovacao;
  // "Documento".
  TLabel* Label6;  // the issue-date label
  TLabel* Label32;  // "Emissão" of the invoice group
  TDBDateEdit* DBDateEdit1;  // emission
  TDBDateEdit* DBDateEdit2;  // original due date
  TDBDateEdit* DBDateEdit3;  // due date
  TDBEdit* DBEdit4;  // currency
  TSpeedButton* b_indice;
  TDBEdit* DBEdit7;  // value
  TDBEdit* dbMultaPerc;
  TDBEdit* DBEdit8;  // fine
  TDBEdit* dbMoraPerc;
  TDBEdit* DBEdit9;  // daily mora
  TDBEdit* DBEdit12;  // interest
  TDBEdit* dbEdtTaxaBoleto;
  TDBEdit* AdrockDBCalcEdit4;  // discount
  TDBComboBox* DBComboBox1;  // discount type
  TDBDateEdit* DBDateEdit4;  // discount date
  TDBEdit* DBEdit16;  // daily discount
  TDBEdit* DBEdit14;  // expenses
  TDBEdit* DBEdit10;  // bank
  TSpeedButton* b_Banco;
  TDBEdit* DBEdit11;  // bank number
  TDBMemo* edmObservacao;
  TDBMemo* edmObservacaoPagEletronico;
  TPanel* pnlFechamentoCambio;
  TDBDateEdit* DBDateEditFechamentoCambio;  // DATA_FECHAMENTO_CAMBIO
  TDBEdit* DBEditValorFechamentoCambio;     // VALOR_FECHAMENTO_CAMBIO: left as the value is
  TPanel* pnlOrdemVenda;
  TDBEdit* edtOrdemExp;
  TSpeedButton* btnOrdemVenda;
  TLabel* lblOrdemVenda;
  TLabel* lblCotacaoDia;
  TDBText* DBTextCotacaoDia;  // COTACAO_DIA, shown with its caption
  TDBText* DBTextValorAtualizado;
  TDBText* DBTextAbatimento;
  // "Distribuição Financeira".
  TDBGrid* DBGrid2;
  TSpeedButton* b_adiciona;
  TSpeedButton* b_modifica;
  TSpeedButton* b_exclui;
  TPanel* Panel12;
  TEdit* Edit2;  // apportionment table
  TSpeedButton* SpeedButton4;
  TSpeedButton* SpeedButton5;
  TLabel* lblTabelaRateio;
  TLabel* lblValorTitulo;
  TLabel* lblDistribuido;
  TLabel* lblADistribuir;
  // "Favorecido".
  TDBEdit* edtFavorecido;
  TSpeedButton* btnFavorecido;
  TDBText* DBTextRazaoFavorecido;
  TDBEdit* DBEditCgcFavorecido;
  TLabel* lblCNPJ;
  TDBText* DBTextBancoFav;
  TDBText* DBTextAgenciaFav;
  TDBText* DBTextContaFav;
  // "Modalidade Pagamento".
  TSpeedButton* SpeedButton1;  // "Ad&iciona"
  TSpeedButton* SpeedButton2;  // "&Modifica"
  TSpeedButton* SpeedButton3;  // "Excl&ui"
  TDBGrid* DBGrid3;
  TLabel* lblValorCarteira;
  TPopupMenu* PopupModalidade;
  TMenuItem *AdicionaModalidade1, *ModificaModalidade1, *ExcluiModalidade1;
  // "Ocorrências".
  TSpeedButton* b_add_ocorrencia;
  TSpeedButton* b_del_ocorrencia;
  TDBGrid* DBGrid4;
  TPopupMenu* PopupOcorrencia;
  TMenuItem *AdicionaOcorrencia1, *ExcluiOcorrencia1;
  // "Histórico Pagamento".
  TDBGrid* DBGrid1;
  TSpeedButton* b_imprimir;
  TPopupMenu* PopupHistorico;
  TMenuItem* Imprime1;
  // The summary panel under the tabs: the legend, the national, foreign and exchange columns.
  TPanel* pnlResumo;
  TPanel *pLegenda, *pNacional, *pMoedaEstrangeira, *pCotacao;
  TLabel *lbMoedaNacional, *lbMoedaEstrangeira, *lbCotacao;
  TLabel *lbOriginal, *lbAtualizado, *LbNacional, *LbEstrangeira1, *LbEstrangeira2, *lbEmAberto;
  // The values of each line, by column (national 6 lines, foreign 6, exchange: original, updated, open).
  TLabel* valorNacional[6];
  TLabel* valorEstrangeiro[6];
  TLabel* valorCotacao[3];
  // "Nota Entrada": the invoices behind the title.
  TDBGrid* DBGridNotaEntrada;
  TSpeedButton* B_AnexosNotaEntrada;
  TSpeedButton* SpeedButton6;  // "&Vencimentos"
  TPopupMenu* PopupNotaEntrada;
  TMenuItem* Vencimentos1;
  TGroupBox* grpTipoBaixa;  // "Tipo Baixa": the titles an advance paid
  // An advance's totals: "Valor Título", "Compensado", "Ressarcido", "Saldo".
  TPanel* pnlCompensacao;
  TLabel *lblValorAdiantamento, *lblCompensado, *lblRessarcido, *lblSaldo;
  // "Histórico Cancelamento PagFor".
  TDBGrid* DBGridCancelamentoPagFor;
  TDBGrid* DBGridTipoBaixa;
  // "Conversão": the conversion the title took part in.
  TLabel* lblConversao;
  TDBGrid* DBGridConversaoOrigem;
  TDBGrid* DBGridConversaoDestino;
  // "Títulos de Adiantamento".
  TDBGrid* DBGridTitulosAdiantamento;
  TLabel* lblTotalPago;
  // "Hist. Cancelamento Baixa" and "Histórico Aprovação".
  TDBGrid* DBGridCancelamento;
  TDBGrid* DBGridAprovacao;
  // "Anexos".
  TSpeedButton* B_AdicionaAnexos;
  TSpeedButton* B_ModificaAnexos;
  TSpeedButton* B_ExcluiAnexos;
  TDBGrid* cxGridAnexos;
  TPopupMenu* PopupAnexos;
  TMenuItem *AdicionaAnexo1, *ModificaAnexo1, *ExcluiAnexo1;

  // The title's occurrences (cached updates), with their type's description and the logistics
  // occurrence that may have made them.
  zorda::data::Query Q_HistoricoOcorrencia;
  zorda::data::UpdateSql UPD_HistoricoOcorrencia;
  zorda::data::DataSource DS_HistoricoOcorrencia{&Q_HistoricoOcorrencia};
  // The title's payment history: direct payments (the branch marked "/*FILTRO*/"), invoice payments,
  // those awaiting approval, reversed payments and their reversals (ESTORNO 1), with VALOR_ABERTO and
  // VALOR_LIQUIDADO (the approved rows' net) on every row.
  zorda::data::Query Q_Baixa;
  zorda::data::DataSource DS_Baixa{&Q_Baixa};
  // The inbound invoices of the title: the one whose key it carries, those listing it among their due
  // dates, those of the cattle settlements it pays.
  zorda::data::Query Q_NotaEntrada;
  zorda::data::DataSource DS_NotaEntrada{&Q_NotaEntrada};
  // The liquidated sums by currency and the international payment currencies of the title.
  zorda::data::Query Q_Resumo;
  zorda::data::Query Q_ConfigZorda;
  // The origin and destination titles of the title's first conversion (parameter SEQUENCIAL_CONVERSAO).
  zorda::data::Query Q_ConversaoOrigem;
  zorda::data::DataSource DS_ConversaoOrigem{&Q_ConversaoOrigem};
  zorda::data::Query Q_ConversaoDestino;
  zorda::data::DataSource DS_ConversaoDestino{&Q_ConversaoDestino};
  // The titles this advance paid (parameter CHAVE) and the advances that paid this title.
  zorda::data::Query Q_TipoBaixa;
  zorda::data::DataSource DS_TipoBaixa{&Q_TipoBaixa};
  zorda::data::Query Q_TitulosAdiantamento;
  zorda::data::DataSource DS_TitulosAdiantamento{&Q_TitulosAdiantamento};
  // The title's cancelled settlements (newest first) and its approval steps after its creation.
  zorda::data::Query Q_HistoricoCancelamento;
  zorda::data::DataSource DS_HistoricoCancelamento{&Q_HistoricoCancelamento};
  zorda::data::Query Q_HistoricoAprovacao;
  zorda::data::DataSource DS_HistoricoAprovacao{&Q_HistoricoAprovacao};
  // The title's attachments without their content (cached updates, applied at each post).
  zorda::data::Query Q_TituloPagarAnexos;
  zorda::data::UpdateSql UPD_TituloPagarAnexos;
  zorda::data::DataSource DS_TituloPagarAnexos{&Q_TituloPagarAnexos};

  // The title's payment modality rows (cached updates) with the supplier's account as fallback, and
  // their totals.
  zorda::data::Query Q_Titulo_Modalidade;
  zorda::data::UpdateSql Upd_Titulo_Modalidade;
  zorda::data::DataSource DS_Titulo_Modalidade{&Q_Titulo_Modalidade};
  zorda::data::Query Q_Total_Modalidade;

  // The stored cost rows of the title and their totals.
  zorda::data::Query Q_Custo_Titulo_Pagar;
  zorda::data::UpdateSql UPD_Custo_Titulo_Pagar;
  zorda::data::DataSource DS_Custo_Titulo_Pagar{&Q_Custo_Titulo_Pagar};
  // VALOR_DISTRIBUIDO and A_DISTRIBUIR of the list's current title (no row while it has no cost rows).
  zorda::data::Query Q_Total_Custo;
  // An advance's compensation (parameter CHAVE): VALOR_ADIANTAMENTO, T_COMPENSADO, T_RESARCIDO, SALDO.
  zorda::data::Query Q_Total;
  zorda::data::DataSource DS_Total{&Q_Total};
  // The title's items taken out of electronic payments, newest first.
  zorda::data::Query Q_HistoricoCancelamentoPagFor;
  zorda::data::DataSource DS_HistoricoCancelamentoPagFor{&Q_HistoricoCancelamentoPagFor};

  // Public fields.
  bool AtivaOuDesativa = false;
  bool AdiantamentoFornecedorDetalhe = false;
  bool v_nota_entrada_fechado = false;
  bool nao_gravou = false;
  int gerou_parcela = 0;
  bool altera_distribuicao = false;
  int plano_contas_unificado = 0;
  int oldOrigem = 0;
  QString sql_baixa;
  // The history printout's logo (loaded once, tag 1) and the liquidated values of the summary panel.
  QImage logoHistorico;
  int logoHistoricoTag = 0;
  double liquidadoNacional = 0, liquidadoEstrangeira = 0;
  QString numero;

  void FormCreate(TComponent* Sender) override;
  void FormDestroy(TComponent* Sender) override;
  void FormShow(TComponent* Sender) override;
  void FormClose(TComponent* Sender, TCloseAction& Action) override;
  void B_GravaClick(TComponent* Sender) override;
  void B_NovoClick(TComponent* Sender) override;
  void b_parcelaClick(TComponent* Sender);
  void PageControl1Change(TComponent* Sender);

  // Occurrences: add and delete (each ends with the title re-read and in edit), the observation of a
  // clicked "Descrição" cell.
  void b_add_ocorrenciaClick(TComponent* Sender);
  void b_del_ocorrenciaClick(TComponent* Sender);
  void DBGrid4CellClick(TComponent* Sender);
  void reabreOcorrencias();
  // Re-reads the stored title into the list's current row as its stored state (nothing is written
  // and nothing stays pending), reopens the cost rows and locks the fields an occurrence may change.
  void RecarregaTitulo();
  // Modality rows: reopened with their totals and the after-open steps ("Valor Carteira", which may
  // store the title); the three actions; what was paid outside any row; the favoured party's document.
  // carteira false: the rows only, without "Valor Carteira" nor storing the title (the editor's show).
  void reabreModalidades(bool carteira = true);
  void reabreTotalModalidade();
  // VALOR_TOTAL − VALOR_MODALIDADE_BAIXADA of the rows (0 without rows).
  double coberturaAberta();
  void SpeedButton1Click(TComponent* Sender);
  void SpeedButton2Click(TComponent* Sender);
  void SpeedButton3Click(TComponent* Sender);
  double TotalPagoSemModalidade();
  void ValidaDocumentoFavorecido();
  // Payment history: reopened for the title (HOJE the server's day); the print button follows its rows.
  void reabreBaixas();
  void reabreHistoricoCancelamento();
  void reabreHistoricoAprovacao();
  void reabreNotasEntrada();
  void reabreAdiantamentos();
  void reabreConversao();
  // The advance's compensation totals and their labels.
  void reabreCompensacao();
  void reabreCancelamentoPagFor();
  // The sales-order panel is shown when the title was settled against the customer's receivables.
  void MostraOrdemVenda();
  // CIFRA of a currency.
  QString RetornaCifraMoeda(const QVariant& codigo);
  // Shows the legend and national columns, and the exchange and foreign ones when foreign is true.
  void MostraPaineisMoeda(bool estrangeira);
  // The captions and lines of the summary panel from the configuration and the title's payments, then its values.
  void AjustaResumo();
  void mostraValoresResumo();
  // " &Anexos": the current invoice's attachments (warned when it has none); "&Vencimentos": its titles.
  void B_AnexosNotaEntradaClick(TComponent* Sender);
  void SpeedButton6Click(TComponent* Sender);
  void b_imprimirClick(TComponent* Sender);
  // Attachments.
  void B_AdicionaAnexosClick(TComponent* Sender);
  void B_ModificaAnexosClick(TComponent* Sender);
  void B_ExcluiAnexosClick(TComponent* Sender);
  // Saves the current attachment's content in a folder of its own and opens it with the desktop.
  void AbreArquivoAnexo();
  void tabAnexosShow();
  void reabreAnexos();

  // Posts the title, applies and commits its cached updates and puts it back in edit, without a
  // transaction of its own (the return flow's save).
  void Gravar();
  // The sum rule: the stored cost rows must add up to the title's value (species that require it).
  void Verifica_Rateio();
  // The cost rows: who may add (0), change (1) or delete (2) them; aborts with the reason otherwise.
  bool PermiteAlterarDistribuicao(int acao);
  void b_adicionaClick(TComponent* Sender);
  void b_modificaClick(TComponent* Sender);
  void b_excluiClick(TComponent* Sender);
  // The quotation of the title's currency at its emission (VALOR_CAMBIO) and today (COTACAO_HOJE).
  zorda::data::Query Q_Cotacao;

  // Reopens the totals and their labels for the list's current title.
  void reabreTotais();
  // What is left to distribute, as the labels show it (the title's value while it has no cost rows).
  QString textoADistribuir();
  // Rebuilds the cost rows of a title of an inbound invoice from the invoice's distribution (when it has
  // none yet or its value changed, for invoices under the cost system); commits the connection.
  void GeraCustoTituloPagar();
  void AtivaDesativaControle();
  void desabilita_origem_avulso();
  void habilita_origem_previsao();
  void AplicaLocalCobrancaUsuario();
  void AjustaFechamentoCambio();
  void AjustaDataEmissao();
  // Exits of the company and local fields: the company must be permitted to the user, then its name.
  void DBEdit20Exit(TComponent* Sender);
  void DBEdit13Exit(TComponent* Sender);
  // Raises "Empresa não permitida!" with the focus back on the field when the user may not see the company.
  void ValidaEmpresaPermitida(QWidget* campo, const QVariant& empresa);

  // Lookups of the header and "Documento" fields (also F3 in the field): a chosen code is written into
  // the field and its exit runs.
  void B_LocalClick(TComponent* Sender);
  void b_EmpresaClick(TComponent* Sender);
  void B_EspecieClick(TComponent* Sender);
  void b_FornecedorClick(TComponent* Sender);
  void b_indiceClick(TComponent* Sender);
  void b_BancoClick(TComponent* Sender);
  void B_ContratoClick(TComponent* Sender);
  void b_MatriculaClick(TComponent* Sender);
  void btnOrdemVendaClick(TComponent* Sender);
  void btnFavorecidoClick(TComponent* Sender);
  void SpeedButton4Click(TComponent* Sender);
  // Distributes the title's value by the apportionment table of Edit2.
  void SpeedButton5Click(TComponent* Sender);
  // Exits of the fields.
  void DBEdit15Exit(TComponent* Sender);  // species
  void DBEdit2Exit(TComponent* Sender);   // supplier
  void DBEdit1Exit(TComponent* Sender);   // number
  void DBEdit4Exit(TComponent* Sender);   // currency
  void DBEdit10Exit(TComponent* Sender);  // bank
  void DBEdit18Exit(TComponent* Sender);  // contract
  void edtOrdemExpExit(TComponent* Sender);
  void DBDateEdit2Exit(TComponent* Sender);  // original due date
  void DBDateEdit3Exit(TComponent* Sender);  // due date
  void DBEdit8Exit(TComponent* Sender);      // fine value and discount date
  void dbMultaPercExit(TComponent* Sender);
  void dbMoraPercExit(TComponent* Sender);
  void DBEdit12Exit(TComponent* Sender);  // interest
  void DBEdit9Exit(TComponent* Sender);   // daily mora
  void DBEdit16Exit(TComponent* Sender);  // daily discount
  void AdrockDBCalcEdit4Exit(TComponent* Sender);  // discount
  void DBComboBox1Exit(TComponent* Sender);        // discount type
  void dbEdtTaxaBoletoExit(TComponent* Sender);
  void DBEdit7Exit(TComponent* Sender);  // value
  void edtFavorecidoExit(TComponent* Sender);
  void Edit2Exit(TComponent* Sender);  // apportionment table
  void RG_OrigemEnter(TComponent* Sender);
  void RG_OrigemExit(TComponent* Sender);
  void RG_OrigemChange(TComponent* Sender);
  void RG_OrigemClick(TComponent* Sender);
  // VALOR_ATUALIZADO from the stored title and VALOR_LIQUIDO computed here, while the title is edited.
  void Calcula_Valor_Liquido();
  // The net value of the list's current title today.
  double CalculaValorLiquidoLocal();
  // ZORDA_FIN.VALOR_INDICE of the index today (1 without a quotation).
  double RetornaCotacaoHoje(const QVariant& indice);
  // "CNPJ" or "CPF" and the favoured party's document mask.
  void ajustaMascaraFavorecido();
  // The favoured party may be chosen while the title has no modality rows.
  void habilitaFavorecido();

  // The index of the Conversão and Folha Pagamento items of RG_Origem.
  int itemConversao() const { return RG_Origem->Items().size() == 8 ? 6 : 5; }
  int itemFolhaPagamento() const { return itemConversao() + 1; }
  // The title is edited in the goods return's hand-over flow.
  bool fluxoDevolucao() const;
  // The list whose title is edited.
  TF_Titulo_Pagar* lista() const;
  // The number of stored cost rows of the current title (what the list's post check reads).
  int linhasCusto();
  // Reopens the cost rows of the list's current title.
  void reabreCustos();

 private:
  void regrasEstado();
  void regrasPosEstado();
  void Q_Custo_Titulo_PagarAfterInsert(zorda::data::DataSet& ds);
  void Q_Custo_Titulo_PagarBeforePost(zorda::data::DataSet& ds);
  void Q_Custo_Titulo_PagarBeforeDelete(zorda::data::DataSet& ds);
  // The rule of invoice-generated titles: their cost rows follow the invoice's distribution.
  bool custoDaNotaBloqueado();
  void pinta(QWidget* w);
  // A lookup's chosen code written into the title, then the field's exit.
  void escolhe(const char* campo, const QVariant& codigo, void (TF_Titulo_Pagar_Detalhe::*saida)(TComponent*), TComponent* edit);
  zorda::data::DataSource* ds_;
  TF_Titulo_Pagar_Detalhe_Custo* custo_ = nullptr;
  QPointer<QObject> custoVivo_;
  TF_GerarParcelasContasPagar* parcelas_ = nullptr;
  TF_Titulo_Pagar_Detalhe_Ocorrencia* ocorrencia_ = nullptr;
  QPointer<QObject> ocorrenciaVivo_;
  TF_Titulo_Pagar_Detalhe_Anexos* anexos_ = nullptr;
  QPointer<QObject> anexosVivo_;
  void criaAbasOcorrenciasAnexos();
  void criaAbaHistoricoPagamento();
  void criaAbaModalidade();
  void Q_Titulo_ModalidadeAfterOpen(zorda::data::DataSet& ds);
  void Q_Titulo_ModalidadeAfterInsert(zorda::data::DataSet& ds);
  void Q_Titulo_ModalidadeBeforePost(zorda::data::DataSet& ds);
  TF_Titulo_Pagar_Detalhe_Modalidade* modalidade_ = nullptr;
  bool carteira_ = true;
  QPointer<QObject> modalidadeVivo_;
  // Reopens a tab's query with the title's key in the named parameter.
  void reabrePeloTitulo(zorda::data::Query& q, const QString& parametro);
  void Q_HistoricoOcorrenciaAfterInsert(zorda::data::DataSet& ds);
  void Q_HistoricoOcorrenciaBeforePost(zorda::data::DataSet& ds);
  void Q_HistoricoOcorrenciaAfterPost(zorda::data::DataSet& ds);
  void Q_HistoricoOcorrenciaBeforeDelete(zorda::data::DataSet& ds);
  void Q_TituloPagarAnexosAfterInsert(zorda::data::DataSet& ds);
  void Q_TituloPagarAnexosBeforePost(zorda::data::DataSet& ds);
  void Q_TituloPagarAnexosAfterPost(zorda::data::DataSet& ds);
  void habilitaBotoesAnexos();
  // Stores the title before a dependent row changes (the return flow's Gravar, else Grava) and puts it back in edit.
  void gravaTituloAntes();
  QMetaObject::Connection focoOrigem_;
  QPointer<QObject> parcelasVivo_;
};

}  // namespace zorda::finance::payables
