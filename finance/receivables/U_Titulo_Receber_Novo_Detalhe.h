#pragma once
// TF_Titulo_Receber_Novo_Detalhe (F_Titulo_Receber_Novo_Detalhe), "Detalhes do Título a Receber": the
// record editor of one receivable title. It has no query of its own for the title: MainTable is the
// list's Q_Titulo_Receber and every header control is bound to the list's DS_Titulo_Receber, so the
// insert defaults and post checks are the list's. This unit holds the header, the show steps, the
// editability rule, the approval panel and action, the close, the title refresh and the field rules
// (exit checks, the bank account resolution and check, currency, value, collection species, cost
// object, origin change and instruction locks).

#include "finance/receivables/zorda_receivables_export.h"
#include "framework/C_DetailGrid2.h"
#include "platform/data/currency.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/menus.h"

#include <QColor>

namespace zorda::finance::receivables {

using namespace zorda::ui;

class TF_Titulo_Receber_Novo;
class TF_Titulo_Receber_Novo_Detalhe;
extern ZORDA_RECEIVABLES_EXPORT LibraryGlobal<TF_Titulo_Receber_Novo_Detalhe> F_Titulo_Receber_Novo_Detalhe;

// The approval panel's colours for a situation (empty counts as "P"): text and background.
struct CoresAprovacao {
  QColor texto, fundo;
  QString rotulo;
};
ZORDA_RECEIVABLES_EXPORT CoresAprovacao coresAprovacao(const QString& situacao);

class ZORDA_RECEIVABLES_EXPORT TF_Titulo_Receber_Novo_Detalhe : public zorda::framework::TF_DetailGrid2 {
 public:
  TF_Titulo_Receber_Novo_Detalhe(TComponent* owner, zorda::data::DataSource* dsTitulo, TF_Titulo_Receber_Novo* lista);
  ~TF_Titulo_Receber_Novo_Detalhe() override;
  const char* className() const override { return "TF_Titulo_Receber_Novo_Detalhe"; }

  TSpeedButton* b_parcela;     // "G&erar Parcelas"
  TSpeedButton* btnAprovacao;  // "Enviar Aprovação" / "Retornar Edição"
  TPanel* pnlSituacao;
  TLabel* lblSituacao;
  TDBText* DBTextSituacao;
  TPanel* pnlCorrespondente;
  TDBRadioGroup* RG_Origem;
  TLabel* lblEmpenho;
  TLabel* lblEmissao;
  TLabel* lblCNPJ;
  TDBEdit *edNumero, *edCliente, *edEmpenho, *edBanco, *edEmpresa, *edEspecie, *edAgente, *edEspecieCobranca, *edLocal, *edEmitente,
      *edObjetoCusto, *edContaCorrente, *edCedente, *edMoeda, *edValor, *edMulta, *edMora, *edDesconto, *edDespesas;
  TDBDateEdit *edEmissao, *edVencimentoOriginal, *edVencimento, *edDataDesconto;
  TSpeedButton *b_cliente, *b_empenho, *b_banco, *b_empresa, *B_Especie, *b_representante, *b_Especie_Cobranca, *b_Local, *b_emitente,
      *b_objeto_custo, *b_conta_corrente, *b_indice;
  TSpeedButton* btnCedente;  // the assignor lookup
  TLabel* lblObjetoCusto;
  TLabel* lblDocumentoOrigem;
  TEdit* edDocumentoOrigem;  // "Documento Origem": the invoice behind the title
  TPageControl* PageControl1;
  TTabSheet* tsDocumento;
  TTabSheet* tsLucrosPerdas;
  TDBText *lblCifraValor, *lblCifraAtualizado;  // the national currency's symbol beside the amounts
  TDBText* DBTextValorAtualizado;
  TPanel* pnlCotacaoDia;
  TDBText* DBTextCotacaoDia;
  TPanel* pnlNotaEntrada;
  TDBText *DBTextNotaEntrada, *DBTextEspecieEntrada, *DBTextSerieEntrada;
  TDBDateEdit* edDataLucroPerda;
  TDBLookupComboBox* cbIndiceLucroPerda;
  TDBEdit* edValorLucroPerda;
  zorda::data::Query Q_DocumentoOrigem;
  zorda::data::Query Q_IndiceLucroPerda;
  zorda::data::DataSource DS_IndiceLucroPerda{&Q_IndiceLucroPerda};

  // The tabs that show what surrounds the title (U_Titulo_Receber_Novo_Detalhe_Abas.cpp).
  TTabSheet *tsHistorico, *tsNegociacao, *tsConversao, *tsComissao, *tsCancelamento;
  TDBGrid* DBGrid_Baixa;
  zorda::data::Query Q_Baixa;
  zorda::data::DataSource DS_Baixa{&Q_Baixa};
  zorda::data::Query Q_Bordero;
  zorda::data::DataSource DS_Bordero{&Q_Bordero};
  TDBText *DBTextBordero, *DBTextBorderoData, *DBTextCarteira, *DBTextQuantidadeTitulos, *DBTextFactoring, *DBTextTaxa,
      *DBTextCustoRegistro, *DBTextBancoBordero, *DBTextContaBordero, *DBTextProdutoFinanceiro, *DBTextValorBruto, *DBTextJuros,
      *DBTextTarifa, *DBTextRecompra, *DBTextOutrasTaxas, *DBTextValorLiquido, *DBTextTaxaBanco;
  TRadioButton *rbBanco, *rbFactoring;
  TCheckBox* cbRetornadoCarteira;  // "Título retornado para a Carteira de Cobrança"
  TDBGrid *DBGrid_ConversaoOrigem, *DBGrid_ConversaoDestino;
  zorda::data::Query Q_ConversaoOrigem, Q_ConversaoDestino;
  zorda::data::DataSource DS_ConversaoOrigem{&Q_ConversaoOrigem}, DS_ConversaoDestino{&Q_ConversaoDestino};
  TTabSheet* tsSerasa;
  TDBGrid *DBGrid_OrigemSerasa, *DBGrid_BoletoSerasa;
  zorda::data::Query Q_OrigemSerasa, Q_BoletoSerasa;
  zorda::data::DataSource DS_OrigemSerasa{&Q_OrigemSerasa}, DS_BoletoSerasa{&Q_BoletoSerasa};
  TDBGrid* DBGrid_Comissao;
  zorda::data::Query Q_Comissao;
  zorda::data::DataSource DS_Comissao{&Q_Comissao};
  TPanel* pnlComissaoTransferida;
  TLabel* lblComissaoTransferida;
  zorda::data::Query Q_ComissaoTransferida;
  TDBGrid* DBGrid_Cancelamento;
  zorda::data::Query Q_Cancelamento;
  zorda::data::DataSource DS_Cancelamento{&Q_Cancelamento};
  // The receipt currencies and the net amounts received per currency (the summary under the receipts).
  struct ResumoRecebimento {
    int contaMoedaInternacional = 0;
    QVariant moedaInternacional1, moedaInternacional2;
    ora::Exact liquidoN, liquidoE1, liquidoE2, liquidoDolar;
  };
  ResumoRecebimento resumo;
  TPanel *pnlMoedaNacional, *pnlMoedaEstrangeira, *pnlCotacao;
  TLabel *lblMoedaNacional, *lblLiquidado, *lblLiquidadoE1, *lblLiquidadoE2, *lblEmAberto;
  TLabel *lblValorOriginal, *lblValorLiquidadoN, *lblValorLiquidadoE1, *lblValorLiquidadoE2, *lblValorEmAberto, *lblValorAtualizado;
  TLabel *lblCifraEstrangeira, *lblValorEstrangeiro, *lblAtualizadoEstrangeiro, *lblLiquidadoEstrangeiro, *lblAbertoEstrangeiro;
  TLabel *lblCotacaoHoje, *lblValorCambio;
  void abreResumo();
  // The headings and the foreign "Liquidado" lines of the summary follow the receipt currencies.
  void AjustaResumo();
  // The title's exchange value and the day's quotation: VALOR_CAMBIO, COTACAO_HOJE.
  std::pair<QVariant, QVariant> cotacao();
  // The five boleto buttons are enabled for a title of this collection species and origin.
  bool botoesBoletoHabilitados();
  // The tab "Boleto": the title's stored boletos, newest first, and their actions
  // (U_Titulo_Receber_Novo_Detalhe_BoletoAba.cpp).
  TTabSheet* tsBoleto;
  TDBGrid* grdBoleto;
  zorda::data::Query qryTituloReceberBoleto;
  zorda::data::DataSource DS_TituloReceberBoleto{&qryTituloReceberBoleto};
  TPanel* pnlBoletoBotao;
  TSpeedButton *btnVisualizaBoleto, *btnEnvia, *btnNovoBoleto, *btnSubstituirBoleto, *btnComplementar;
  TSpeedButton* btnVisualizaBoletoSerasa;  // on "Serasa/PEFIN"
  zorda::data::Query Q_InstrucaoValor, Q_VerficaConversao, Q_RetiradaBanco;
  void reabreBoletos();
  // Refuses a title whose outgoing invoice is not authorised.
  void VerificaSituacaoNota(double p_sequencial_titulo_receber);
  void btnVisualizaBoletoClick(TComponent* Sender);
  void btnNovoBoletoClick(TComponent* Sender);
  void btnEnviaClick(TComponent* Sender);
  void btnSubstituirBoletoClick(TComponent* Sender);
  void btnComplementarClick(TComponent* Sender);
  void btnVisualizaBoletoSerasaClick(TComponent* Sender);
  // Reopens the PEFIN boleto grid; "Visualiza" follows its rows.
  void reabreBoletoSerasa();
  // Every control of the boleto panel but "Visualiza" and "Envia" is disabled for a supplier's title.
  void RestringeBotoesBoleto();
  // The tab "Comentários": the title's collection follow-up comments, edited in
  // TF_Acompanhamento_Titulo_Receber (U_Titulo_Receber_Novo_Detalhe_Comentarios.cpp).
  TTabSheet* tsComentario;
  TDBGrid* grdComentario;
  zorda::data::Query Q_Comentario;
  zorda::data::UpdateSql Upd_Comentario;
  zorda::data::DataSource DS_Comentario{&Q_Comentario};
  TSpeedButton *b_Adi_Comentario, *b_Mod_Comentario, *b_Exc_Comentario;
  class TF_Acompanhamento_Titulo_Receber* acompanhamento = nullptr;
  void abreComentarios();
  void b_Adi_ComentarioClick(TComponent* Sender);
  void b_Mod_ComentarioClick(TComponent* Sender);
  void b_Exc_ComentarioClick(TComponent* Sender);
  // The tabs "Instruções" and "Observações": the title's collection instructions, edited in
  // TF_Titulo_Receber_Novo_Detalhe_Instrucao, and its observation lines, written by the editor's save
  // (U_Titulo_Receber_Novo_Detalhe_Instrucoes.cpp).
  TTabSheet *tsInstrucao, *tsObservacao;
  TDBGrid* DBGrid_Instrucao;
  zorda::data::Query Q_Instrucao_Titulo;
  zorda::data::UpdateSql Upd_Instrucao_Titulo;
  zorda::data::DataSource DSQ_Instrucao_Titulo{&Q_Instrucao_Titulo};
  TSpeedButton *b_Adi_Instrucao, *b_Mod_Instrucao, *b_Exc_Instrucao;
  TPopupMenu* PopupInstrucao;
  TMenuItem *Adiciona_Instrucao1, *Exclui_Instrucao1;
  class TF_Titulo_Receber_Novo_Detalhe_Instrucao* detalheInstrucao = nullptr;
  TDBGrid* DBGrid_Observacao;
  zorda::data::Query Q_Observacao;
  zorda::data::UpdateSql Upd_Observacao;
  zorda::data::DataSource DS_Observacao{&Q_Observacao};
  TSpeedButton *b_Adi_Observacao, *b_Mod_Observacao, *b_Exc_Observacao;
  void abreInstrucoes();
  void abreObservacoes();
  void habilitaBotoesInstrucao();
  void b_Adi_InstrucaoClick(TComponent* Sender);
  void b_Mod_InstrucaoClick(TComponent* Sender);
  void b_Exc_InstrucaoClick(TComponent* Sender);
  void DBGrid_InstrucaoDblClick(TComponent* Sender);
  void b_Adi_ObservacaoClick(TComponent* Sender);
  void b_Mod_ObservacaoClick(TComponent* Sender);
  void b_Exc_ObservacaoClick(TComponent* Sender);
  // Save step: the current line posted, incomplete lines dropped, the lines applied.
  void gravaObservacoes();
  // The tab change of the page control.
  void PageControl1Change(TComponent* Sender);
  // The receipts and the bordero of the shown title, read at every show.
  void abreHistorico();
  void abreNegociacao();
  // The commissions and cancelled settlements follow the list's row.
  void abreComissoes();

  // Public fields.
  bool PesquisarConta = false;
  double NewCodBanco = 0, OldCodBanco = 0;
  QString numero;
  int gerou_parcela = 0;
  int gerou_abatimento_integral = 0;
  double mora = 0, multa = 0;
  double old_banco = 0, new_banco = 0, old_conta = 0, new_conta = 0;
  int plano_contas_unificado = 0;
  int nUtilizaEmpresaLocal = 0;
  bool ImpressaoBoletoPelaTelaTituloReceber = false;
  bool vErroHomologacao = false;
  bool vMostrouTelaImpressaoBoleto = false;
  // The company's sales parameters the boleto actions read (DESCONTO_ABATIMENTO_BOLETO,
  // CODIGO_INSTRUCAO_CANCELAMENTO), read at every show.
  int descontoAbatimentoBoleto = 0;
  QVariant codigoInstrucaoCancelamento;

  // What verifica_conta_contabil found for the account.
  struct ContaContabil {
    int possuiCentroCusto = 0;
    int possuiObjetoCusto = 0;
    QVariant codigoContaContabil;
  };
  ContaContabil verifica_conta_contabil(double codigo_empenho);
  void ValidaContaCorrente();
  bool BuscarDadosConta(double SEQUENCIAL_CONTA_CORRENTE);
  // The accounts of the title's bank (of the local company or its head offices under the local-company
  // rule); column colunaRetorno of the chosen row, Null when nothing was chosen.
  QVariant pesquisaContaCorrente(int colunaRetorno);
  void AtualizaTituloReceber();
  // Reopens the company's finance parameters (Q_Parametro); true when a cost object is required.
  void abreParametro(const QVariant& empresa);
  bool obrigatorioObjetoCusto() const { return obrigatorioObjetoCusto_; }

  void FormCreate(TComponent* Sender) override;
  void FormShow(TComponent* Sender) override;
  void FormClose(TComponent* Sender, TCloseAction& Action) override;
  void FormActivate(TComponent* Sender) override;
  void B_NovoClick(TComponent* Sender) override;
  void B_GravaClick(TComponent* Sender) override;
  void B_SairClick(TComponent* Sender) override;
  void btnAprovacaoClick(TComponent* Sender);
  void b_parcelaClick(TComponent* Sender);
  void RG_OrigemClick(TComponent* Sender);

  // Exit checks.
  void clienteExit();
  void cedenteExit();
  void emitenteExit();
  void agenteExit();
  void empenhoExit();
  void objetoCustoExit();
  void especieExit();
  void empresaExit();
  void localExit();
  void vencimentoOriginalExit();
  void descontoExit();
  void bancoEnter();
  void bancoExit();
  void contaCorrenteChange();
  void contaCorrenteExit();
  void moedaExit();
  void valorExit();
  void especieCobrancaExit();
  // The species' description, bank, account and interest rules (the exit without the tab rules).
  void aplicaEspecieCobranca();
  void indiceLucroPerdaExit();
  // The symbol, the day's quotation panel and the amounts' formats follow the title's currency.
  void aplicaMoeda();
  // "Documento Origem" is shown while the origin "Faturamento" is chosen.
  void mostraDocumentoOrigem();

  // The editability rule of the show.
  void aplicaEdicao();
  // The invoice lock and the open rule.
  void travaFaturamento();
  void abreEdicao();
  void aplicaRegraAprovacao();
  void travasInstrucao();

 private:
  void criaAbas();
  void criaAbaBoleto();
  void criaAbaComentarios();
  void criaAbaInstrucoes();
  void criaAbaObservacoes();
  void instrucaoAntesDeGravar();
  void instrucaoAntesDeExcluir();
  void descartaObservacaoIncompleta();
  void novoBoletoLote();
  void boletoSubstitutoOuComplementar(bool complementar);
  bool editando() const;
  bool inserindo() const;
  void editavel(QWidget* w, bool sim);
  zorda::data::Field& campo(const char* nome) const;
  zorda::data::DataSource* ds_;
  TF_Titulo_Receber_Novo* lista_;
  bool obrigatorioObjetoCusto_ = false;
  bool objetoCustoVisivel_ = false;
  QString codigoEspecieCobrancaParametro_;
  int obrigAprovacao_ = 0;
};

}  // namespace zorda::finance::receivables
