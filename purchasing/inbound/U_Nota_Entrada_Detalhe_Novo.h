#pragma once
// TF_Nota_Entrada_Detalhe_Novo (F_Nota_Entrada_Detalhe_Novo), "Detalhes Nota Entrada": the record
// editor of one inbound invoice. It has no header query of its own: MainTable is the list's
// Q_Nota_Entrada and every header control is bound to the list's DS_Nota_Entrada, so the invoice's
// save rules are the list's. This unit holds the frame (layout, tabs, data sets, enabling by
// situation, Novo, Grava, closing), the set-up on show and tab change, the close and reopen
// (b_conferir_notaClick) with the webhook post at commit, the divergence check Verifica_Divergencia,
// the sending to analysis and the workflow layout of "Conferência".

#include "framework/C_DetailGrid2.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/net/httpclient.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"

#include <QVariant>
#include <QVBoxLayout>
#include <memory>
#include <vector>

namespace zorda::finance::payables {
class NotaEntradaEmUso;
}

namespace zorda::purchasing::inbound {

using namespace zorda::ui;

class TF_Nota_Entrada_Novo;
class TF_Consulta_Divergencia_Detalhe_Novo;
class TF_Nota_Entrada_Detalhe_Titulo_Adiantamento;

class TF_Nota_Entrada_Detalhe_Novo : public zorda::framework::TF_DetailGrid2 {
 public:
  TF_Nota_Entrada_Detalhe_Novo(TComponent* owner, zorda::data::DataSource* dsNota);
  ~TF_Nota_Entrada_Detalhe_Novo() override;
  const char* className() const override { return "TF_Nota_Entrada_Detalhe_Novo"; }

  // Toolbar.
  TSpeedButton* b_conferir_nota;
  TSpeedButton* b_Protocolo;
  TMenuItem *FecharNota1, *Protocolo1;
  // Header, split from the tab area.
  TSplitter* SplitterHeader;
  TPanel* pnlCabecalho;
  TPanel* pnlEsquerdo;
  TDBEdit* DBEdtCodigoEmpresa;
  TSpeedButton* btnPesquisaEmpresa;
  TDBDateEdit* DBDataEntrada;
  TLabel* lblParceiro;
  TDBEdit* DBEdtCodigoParceiro;
  TDBEdit* DBEdtCNPJParceiro;
  TSpeedButton* b_fornecedor;
  // Grey "Código" and "CNPJ" over the partner's fields while both are empty and neither is focused.
  TEdit *edtPlaceholderCodigo, *edtPlaceholderCNPJ;
  TDBText* DBTextNomeParceiro;
  TDBEdit* DBEdtCategoria;
  TSpeedButton* btnPesquisaCategoria;
  TLabel* lblPropriedade;
  TDBEdit* DBEdtPropriedadeRural;
  TSpeedButton* btnPropriedadeRural;
  TDBText* DBTextPropriedadeRural;
  TDBEdit* DBEdtNumero;
  TDBEdit* DBEdtDocumento;
  TLabel* lblA;
  TDBEdit* DBEdtNumeroComplemento;
  TDBEdit* DBEdtNotaComplemento;
  TDBEdit* DBEdtSerieComplemento;
  TDBEdit* DBEdtUFDestino;
  TDBEdit* DBEdtEspecie;
  TDBEdit* DBEdtSerie;
  TDBEdit* DBEdtModelo;
  TDBDateEdit* DBDataEmissao;
  TDBEdit* DBEdtChaveAcesso;
  TImage* imgChaveValida;
  TImage* imgChaveInvalida;
  // The key's check at the tax authority: shown for a new NF-e typed by hand when the company asks.
  TPanel* PnConsultaChaveAcesso;
  TSpeedButton *SBConsultaSEFAZ, *SBSinconizaSEFAZ;
  TLabel* LblResultadoSefaz;
  TTimer* TimerSefaz;
  TDBEdit* DBEdtMoeda;
  TSpeedButton* btnPesquisaMoeda;
  TDBText* DBTextDescricaoMoeda;
  TGroupBox* grpSituacao;
  TDBText* DBTextSituacao;
  TDBText* DBTextSenha;
  TDBEdit* DBEdtRecepcao;
  TSpeedButton* btnRecepcao;
  TGroupBox* grpContratoDespesas;
  TLabel* txtValor;  // the contract instalment's value
  TDBEdit* edtContrato;
  TSpeedButton* btnContrato;
  TLabel* txtContrato;  // the contract's description
  TDBEdit* edtParcela;
  TSpeedButton* btnParcela;
  TDBDateEdit* edtDataVencimento;
  TGroupBox* grpComissaoVenda;
  TDBEdit* DBContaCorrente;  // the sales agent's closing
  TSpeedButton* SbtContaCorrente;
  TGroupBox* grpComissaoCompra;
  TDBEdit* DBE_ComissaoEntidade;  // the entity's purchase commission or freight closing
  TSpeedButton* b_comissaoentidade;
  TGroupBox* grpCartaFrete;
  TGroupBox* grpBoletimOcorrencia;
  TDBRadioGroup* rgRegraFinanceira;
  TGroupBox* grpOrdemCompraAnimais;
  TGroupBox* grpOrdemCompra;
  TPanel* pnlSolicitante;
  TDBEdit* DBEdtSolicitante;
  TSpeedButton* btnPesquisaSolicitante;
  TDBText* DBTextSolicitante;
  TGroupBox* grpOrdemAbastecimento;
  // Totals, weights and memos.
  TPanel* pnlTotais;
  TDBEdit *DBEdtTotalProdutos, *DBEdtFrete, *DBEdtIPI, *DBEdtValorServico, *DBEdtDescontos, *DBEdtDespesas,
      *DBEdtICMSST, *DBEdtValorTotal;
  TPanel* pnlPesosMemos;
  TDBEdit *DBEdtPesoBruto, *DBEdtPesoLiquido;
  TDBMemo *DBMemoObservacao, *DBMemoInformacoesFisco;
  // Lower strip.
  TPanel* pnlInferior;
  TPageControl* pgInferior;
  TTabSheet *TS_Transporte, *TS_Contabil, *TS_Energia;
  // "Transporte": freight and transport modality, carrier, plate, volumes and the freight's cities.
  TDBLookupComboBox* DBLookupModalidadeFrete;
  TDBEdit* DBEdtModalidadeTransporte;
  TSpeedButton* btnModalidadeTransporte;
  TDBText* DBTextModalidadeTransporte;
  TDBEdit* DBEdtTransportadora;
  TSpeedButton* btnTransportadora;
  TDBText* DBTextTransportadora;
  TLabel* lblPlaca;
  TDBEdit *DBEdtPlaca, *DBEdtUFPlaca;
  TPanel* pnlVolumes;
  TDBEdit *DBEdtQuantidadeVolumes, *DBEdtEspecieVolumes;
  TDBEdit* DBEdtOrigemFrete;
  TSpeedButton* btnOrigemFrete;
  TDBText* DBTextOrigemFrete;
  TDBEdit* DBEdtDestinoFrete;
  TSpeedButton* btnDestinoFrete;
  TDBText* DBTextDestinoFrete;
  // Main tabs.
  TPageControl* PageControl1;
  TTabSheet *TS_Itens, *TS_Impostos, *TS_RateioFrete, *TS_Financeiro, *TS_HistoricoBem, *TS_Invoices,
      *TS_DocumentosRelacionados, *TS_Anexos, *TS_Conferencia;
  TPageControl* PageControl2;
  TTabSheet *TS_DivergenciasNota, *TS_DivergenciasCompra, *TS_DivergenciasResolvidas;
  TSpeedButton* b_baixar;
  TSpeedButton* b_reabrir;
  TSpeedButton* b_EnviarAnalise;
  TMenuItem *BaixarDivergencias1, *ReabrirDivergencias1;
  TPanel* pnlBaixaManual;
  TDBText *DBTextDataBaixa, *DBTextUsuarioBaixa, *DBTextJustificativaBaixa;
  TPanel* pnlWorkflow;
  TLabel *lblWorkflowData, *lblWorkflowUsuario, *lblWorkflowSituacao, *lblWorkflowJustificativa;
  TcxGridDBTableView* grdDivergencias;
  // "Imp&ostos": the tax lines of the CFOP chosen above them, with their rebuild, and the other
  // taxes.
  TGroupBox* grpTributacao;
  TComboBox* cbNaturezaOperacao;
  TSpeedButton* SpeedButton1;  // the CFOP's lookup
  TLabel* lblDescricaoNatureza;
  TSpeedButton* b_gera_tributacao;
  TcxGridDBTableView* view_Tributacao;
  TGroupBox* grpOutrosImpostos;
  TcxGridDBTableView* view_OutrosImpostos;
  // The tax lines: a line typed by hand (ICMS or IPI, "Isentas" or "Outras") through its editor, a line
  // deleted unless the generation wrote it; a clicked line's CFOP into the combo.
  // What an invoice of origin "R" may not do: instalments, orders, items added or deleted.
  void restricaoOrigem();
  TPanel* pnlBotoesTributacao = nullptr;  // the tax lines' buttons, hidden on every tab change
  TSpeedButton *b_adiciona_tributacao, *b_exclui_tributacao;
  zorda::data::UpdateSql Upd_Grid_Tributacao;
  void b_adiciona_tributacaoClick(TComponent* Sender);
  void b_exclui_tributacaoClick(TComponent* Sender);
  void view_TributacaoCellClick(TComponent* Sender);
  void ds_grid_tributacaoDataChange();
  void Q_Grid_TributacaoAfterInsert(zorda::data::DataSet& DataSet);
  void Q_Grid_TributacaoBeforePost(zorda::data::DataSet& DataSet);
  // " Outros Impostos ": adding, changing and deleting through their editor.
  TSpeedButton *b_add_tributacao, *b_modifica_tributacao, *b_del_tributacao;
  void b_add_tributacaoClick(TComponent* Sender);
  void b_modifica_tributacaoClick(TComponent* Sender);
  void b_del_tributacaoClick(TComponent* Sender);
  // Lines of the generation ("A") can be neither changed nor deleted; none deleted on a closed or
  // cancelled invoice.
  void Q_Outra_TributacaoAfterScroll(zorda::data::DataSet& DataSet);
  // "Fin&anceiro": the cost distribution with its buttons and the apportionment table, and the payables.
  TGroupBox* grpDistribuicaoCusto;
  TcxGridDBTableView* grdDistribuicaoCusto;
  TLabel *lblValorNota, *lblDistribuido, *lblADistribuir;
  TSpeedButton *b_add_custo, *b_modifica_custo, *b_exclui_custo;
  TPanel* pnlTabelaRateio;
  TEdit* edtTabelaRateio;
  TSpeedButton *btnTabelaRateio, *btnAplicaTabelaRateio;
  TLabel* lblTabelaRateio;
  TGroupBox* grpTitulosPagar = nullptr;  // " Títulos a Pagar "
  TcxGridDBTableView* grdTitulosPagar = nullptr;
  TSpeedButton *b_add_vencimento, *b_modifica_vencimento, *b_exclui_vencimento;
  TPopupMenu* PopupTitulos;
  TMenuItem *AdicionaTitulo1, *ModificaTitulo1, *ExcluiTitulo1;
  // Offsets of "Fin&anceiro": with them the payables sit, without caption, on the inner tab
  // " Títulos a Pagar " beside " Título a Receber Compensados ".
  TPageControl* PageControlTitulos = nullptr;
  TTabSheet *TS_TitulosPagar = nullptr, *TS_TitulosCompensados = nullptr;
  TcxGridDBTableView* grdTitulosCompensados = nullptr;
  QVBoxLayout* layoutFinanceiro_ = nullptr;
  QVBoxLayout* layoutTitulosPagar_ = nullptr;
  void posicionaTitulosPagar(bool compensacao);
  // A row added to the payables list itself: the invoice's defaults, the commitment of its order.
  void Q_Titulo_PagarAfterInsert(zorda::data::DataSet& DataSet);
  // "Contábil": the invoice-level commitment (an account under the unified chart) and cost object.
  TLabel* lblEmpenhoNota;
  TDBEdit *DBEdtEmpenhoNota, *DBEdtObjetoCustoNota;
  TSpeedButton *btnEmpenhoNota, *btnObjetoCustoNota;
  TDBText *DBTextEmpenhoNota, *DBTextObjetoCustoNota;
  // "Histórico do Bem".
  TSpeedButton *b_add_historico, *b_modifica_historico, *b_exclui_historico;
  TcxGridDBTableView* grdHistoricoEquip;

  virtual void b_add_custoClick(TComponent* Sender);
  virtual void b_modifica_custoClick(TComponent* Sender);
  virtual void b_exclui_custoClick(TComponent* Sender);
  void Q_DistribuicaoCustoAfterInsert(zorda::data::DataSet& DataSet);
  // The line check before a cost line is stored.
  void Q_DistribuicaoCustoBeforePost(zorda::data::DataSet& DataSet);
  void Q_DistribuicaoCustoAfterScroll(zorda::data::DataSet& DataSet);
  virtual void btnTabelaRateioClick(TComponent* Sender);
  virtual void edtTabelaRateioExit(TComponent* Sender);
  virtual void btnAplicaTabelaRateioClick(TComponent* Sender);
  // The account profile of a commitment code applied to the invoice-level cost object field.
  void verifica_conta_contabil(double codigo_empenho);
  virtual void DBEdtEmpenhoNotaExit(TComponent* Sender);
  virtual void DBEdtObjetoCustoNotaExit(TComponent* Sender);
  virtual void btnEmpenhoNotaClick(TComponent* Sender);
  virtual void btnObjetoCustoNotaClick(TComponent* Sender);
  virtual void b_add_historicoClick(TComponent* Sender);
  virtual void b_modifica_historicoClick(TComponent* Sender);
  virtual void b_exclui_historicoClick(TComponent* Sender);
  void Q_HistoricoEquipAfterInsert(zorda::data::DataSet& DataSet);
  void Q_HistoricoEquipBeforePost(zorda::data::DataSet& DataSet);
  // The payables: the three buttons by the category's rule, and after each scroll of the titles.
  void controlaBotoesTitulosPagar();
  void Q_Titulo_PagarAfterScroll(zorda::data::DataSet& DataSet);
  virtual void b_add_vencimentoClick(TComponent* Sender);
  virtual void b_modifica_vencimentoClick(TComponent* Sender);
  virtual void b_exclui_vencimentoClick(TComponent* Sender);
  // "Adiciona" while a payable is added, "Modifica" while one is changed; read by the payable editor.
  QString flag;
  QString InsereDataVencimentoTitulo;
  bool Valida_GeracaoTitPagar_ImpostosRetidos(double Sequencial_Nota_Entrada);
  // The invoice's DIFAL payables removed when the company makes them (no commit of its own).
  void ExcluiTitulosDifal(double codigo_empresa, double sequencial_nota_entrada);
  // One title prepared for the payable editor (false: the payables list refused it).
  bool geraTituloUnico(double total, double valor, double credor, const QVariant& local);
  // The proposed due date as text ("dd/mm/yyyy"), empty without one.
  QString propostaVencimento();
  // The cost row of a single title stored before its editor opens (invoices under the cost system).
  void insereCustoTituloUnico(double titulo, double total, double valor);
  void atualizaImpostoTitulo(double chave, const QVariant& tributacao);
  // The offer of the partner's receivables for offset (the company's offset mode is returned) and the
  // offsets of the payable an add made (0: none made).
  int ofereceCompensacao();
  // Settled advances raised from the invoice's delivered purchase orders tied while it is not covered.
  void VinculaAdiantamentosOrdemCompra(TF_Nota_Entrada_Detalhe_Titulo_Adiantamento& adiantamentos, double total, double chave);
  void compensaNovoTitulo(double chave, double titulo);
  bool InseriuCompensacao = false;
  double ultimoTituloCriado = 0;
  zorda::data::UpdateSql Upd_Titulo_Pagar;
  // The payable screens read this header (its invoice, flag and proposed-date mark) while it exists.
  void instalaNotaEntradaEmUso(bool instala);
  std::shared_ptr<zorda::finance::payables::NotaEntradaEmUso> notaEmUso_;
  // The carrier's plan stored whole in one transaction.
  void geraPlanoTransportadora(zorda::data::Query& plano, double disponivel, double retido, double credor, const QVariant& local);

  // Data sets (their grids are built with the tabs that show them).
  zorda::data::Query Q_Parametros;
  zorda::data::Query Q_Item_Entrada;
  zorda::data::UpdateSql Upd_Item_Entrada;
  zorda::data::DataSource DS_Item_Entrada{&Q_Item_Entrada};
  // "I&tens": search, the item buttons, the grid, select all / none.
  TComboBox* cbPesquisaItem;
  TEdit* edtPesquisaItem;
  TSpeedButton *b_AdicionaItem, *b_ModificaItem, *b_ExcluiItem, *b_HistoricoOC, *b_MarcarTodos, *b_DesmarcarTodos;
  TcxGridDBTableView* grdItens;
  // The item grid's detail level: the lines of the invoice's delivered purchase orders, nested under
  // each item of their material; read again whenever the item rows open.
  zorda::data::Query Q_LinhasOrdemCompraItem;
  zorda::data::DataSource DS_LinhasOrdemCompraItem{&Q_LinhasOrdemCompraItem};
  void atualizaLinhasOrdemCompra();
  // "Adiciona registro " and "Modifica registro ": the item editor on a new or the current item.
  virtual void b_AdicionaItemClick(TComponent* Sender);
  virtual void b_ModificaItemClick(TComponent* Sender);
  // The search text moves the item rows to the first code or name it starts.
  void edtPesquisaItemChange(TComponent* Sender);
  // The item's tax fields the row checks read and give their look, until the item editor's own.
  TDBEdit *edtItemICMS, *edtItemValorICMS, *edtItemIPI, *edtItemValorIPI, *edtItemPIS, *edtItemValorPIS, *edtItemCOFINS,
      *edtItemValorCOFINS;
  zorda::data::Query Q_Ordem_Compra_Entregue;
  zorda::data::Query Q_Titulo_Pagar;
  zorda::data::Query Q_Grid_Tributacao;
  zorda::data::Query Q_Compra;
  zorda::data::DataSource DS_Compra{&Q_Compra};
  zorda::data::Query qryOrdCompAnimais;
  zorda::data::Query qryWorkflow;
  zorda::data::Query Q_VerificaItemComposto;
  zorda::data::Query Q_DistribuicaoCusto;
  zorda::data::DataSource DS_DistribuicaoCusto{&Q_DistribuicaoCusto};
  zorda::data::UpdateSql Upd_DistribuicaoCusto;
  zorda::data::Query Q_Total_Custo;
  zorda::data::Query Q_TipoDocRelacionados;
  zorda::data::Query Q_Titulo_Compensacao;
  // The grid of " Título a Receber Compensados ".
  zorda::data::DataSource DS_Titulo_Compensacao{&Q_Titulo_Compensacao};
  zorda::data::Query Q_Outra_Tributacao;
  zorda::data::UpdateSql Upd_Outra_Tributacao;
  zorda::data::DataSource ds_grid_tributacao{&Q_Grid_Tributacao};
  zorda::data::DataSource DS_Outra_Tributacao{&Q_Outra_Tributacao};
  zorda::data::Query Q_Frete_Nota;
  zorda::data::UpdateSql Upd_Frete_Nota;
  zorda::data::Query Q_NotaEntradaInvoice;
  zorda::data::UpdateSql Upd_NotaEntradaInvoice;
  zorda::data::Query Q_HistoricoEquip;
  zorda::data::UpdateSql Upd_HistoricoEquip;
  zorda::data::DataSource DS_HistoricoEquip{&Q_HistoricoEquip};
  zorda::data::DataSource DS_Titulo_Pagar{&Q_Titulo_Pagar};
  zorda::data::Query q_DocumentosRelacionados;
  zorda::data::Query Q_NotaEntradaAnexos;
  zorda::data::UpdateSql UPD_NotaEntradaAnexos;
  zorda::data::Query Q_BO;
  zorda::data::DataSource DS_BO{&Q_BO};
  // "Boletim Ocorrência": the tied return reports, "Adiciona registro " and "Exclui registro ".
  TcxGridDBTableView* grdBO = nullptr;
  TSpeedButton* SpeedButton8 = nullptr;
  TSpeedButton* SpeedButton9 = nullptr;
  TPopupMenu* PopupBO = nullptr;
  TMenuItem *AdicionaBO1 = nullptr, *ExcluiBO1 = nullptr;
  virtual void SpeedButton8Click(TComponent* Sender);
  virtual void SpeedButton9Click(TComponent* Sender);
  // Adds a report's product total to the invoice, or subtracts it.
  void PreencherDados(bool Adiciona, double BO);
  // A report tied to the invoice belongs to an order paid by card.
  bool BOPedidoCartao(double nota);
  // A return with tied reports needs its financial rule chosen.
  void ValidaRegraFinanceira();
  bool regraFinanceiraPendente();
  // The report buttons follow the record's state and the category: the category's exit offers them
  // on a new invoice too (the first report stores it); the show only on a stored one being changed.
  void controlaBotoesBoletim(bool tambemInserindo);
  // The financial-rule choice opened again, locked on "Reembolso" while a card report is tied.
  void ajustaRegraFinanceira();
  void montaBoletins(QVBoxLayout* grupo);
  zorda::data::Query Q_OrdemAbastecimento;
  zorda::data::Query Q_CartaFrete;
  zorda::data::Query Q_VerificaNotasReferenciadas;
  zorda::data::Query Q_DivergenciaRecepcaoFisica;
  zorda::data::Query Q_DivergenciaRecepcaoFisicaDet;
  // The reception conference and the divergence console's tabs of "Conferência".
  zorda::data::DataSource DS_DivergenciaRecepcaoFisica{&Q_DivergenciaRecepcaoFisica};
  zorda::data::DataSource DS_DivergenciaRecepcaoFisicaDet{&Q_DivergenciaRecepcaoFisicaDet};
  zorda::data::Query Q_DivergenciaCompra;
  zorda::data::DataSource DS_DivergenciaCompra{&Q_DivergenciaCompra};
  zorda::data::Query Q_ItensOcorencias;
  zorda::data::DataSource DS_ItensOcorencias{&Q_ItensOcorencias};
  TGroupBox* grpRecepcaoFisica = nullptr;  // "Detalhes da Recepção Física"
  TcxGridDBBandedTableView* grdRecepcaoFisica = nullptr;
  // The conference's detail level: the products of each material, nested under it while the invoice
  // has composite items.
  zorda::ui::TGridDetail detalheRecepcaoFisica;
  TDBMemo* DBMemoComoResolver = nullptr;  // "Resolução da Divergência"
  TcxGridDBTableView* grdDivergenciasCompra = nullptr;
  TDBText *DBTextOcorrencia = nullptr, *DBTextSituacaoOcorrencia = nullptr;
  TcxGridDBBandedTableView* grdItensOcorrencias = nullptr;
  void montaConferencia(QVBoxLayout* divergenciasNota, QVBoxLayout* divergenciasCompra, QVBoxLayout* divergenciasResolvidas);
  // Changing the inner page of "Conferência" with the console in use.
  void PageControl2Change(TComponent* Sender);
  bool consoleDivergencia() const;
  // The reception's display formats, its columns fitted and every material expanded.
  void formataRecepcaoFisica();
  // The weight difference red and bold when it rounds below zero.
  static void desenhaDiferencaPeso(TGridCell& Cell);
  // The reception conference's layout: which reception the category keeps decides whether it shows
  // and how its columns read; the occurrence-report bands show only on "Conferência" of a report
  // category.
  bool recepcaoPorMaterial = false;
  void exibeRecepcaoFisica(bool fisica, bool boletim, bool material);
  void arrumaBandasRecepcaoFisica();
  void atualizaRecepcaoFisica();
  zorda::data::Query qryTipoLigacao;
  zorda::data::Query qryGrupoTensao;
  zorda::data::Query Q_EspecieSerie;
  // Opened by the category and transport fields as they come.
  zorda::data::Query Q_ModalidadeFrete;
  zorda::data::DataSource DS_ModalidadeFrete{&Q_ModalidadeFrete};
  zorda::data::Query Q_ModalidadeTransporte;
  zorda::data::Query Q_UF;

  // Editor state.
  bool V_Carrega_CPF_CNPJ = false;
  int v_larguracoluna = 193;
  int v_credito_icms_ativo_permanente = 0;
  bool nao_gravou_detalhe = false;
  int auxT = 0;
  double v_codigo_cliente_old = 0, v_codigo_fornecedor_old = 0;
  QString vCGCFornecedorold;
  QString v_codigo_modelo_documento_old;
  double v_sequencial_categoria_entrada_old = 0;
  double numero_antigo = 0;
  int GERAR_ITEM_ENTRADA = 0;
  int plano_contas_unificado = 0;
  int obriga_ordem_compra = 1, contrato_despesa = 0, solicita_boletim_ocorrencia = 0, exige_ordem_abastecimento = 0,
      utiliza_registroc100 = 0, vObrigatorioTituloPagar = 0, vRealizaApontamentoRetornoNotaRemessa = 0;
  bool valida_comissao = false, valida_comissao_compra = false, valida_fechamento_frete_compra = false;
  bool valida_ordem_compra_animais = true;
  int quebraPeso = 0, utilizaQuantidadeCaixa = 0, vNFE_Produtor_Rural = 0, vNF_Frete = 0;
  int utiliza_workflow = 0;
  double old_despesas_acessorias = 0, new_despesas_acessorias = 0, old_total_produtos = 0, new_total_produtos = 0,
         old_descontos = 0, new_descontos = 0;
  bool encontrouDivergencia = false;
  QString ErroChaveAcessoSefaz = QStringLiteral("N");
  QString v_ChaveAcessoNfe;
  QString V_Ressarcimento_Automatico = QStringLiteral("N");
  double SequenceNotaEntradaImportacao = 0;
  QString Tipo_Operacao = QStringLiteral("N");
  QString EnviaWebHooks = QStringLiteral("N");
  QString Usuario;
  QVariant valor_total_invoice;
  // Set by the entry category.
  bool v_atualiza_boletim = true;
  double NFE_transferenciaICMS = 0, NFeEstorno = 0;
  int vInformarQtdeAuxMovEstoque = 0, Estoque = 0;
  bool v_nf_importacao_cat108 = false;
  double FsolicitarBoletimOcorrencia = 0;
  double solicitarBoletimOcorrencia() const { return FsolicitarBoletimOcorrencia; }
  void SetsolicitarBoletimOcorrencia(double Value);

  TF_Consulta_Divergencia_Detalhe_Novo* F_Consulta_Divergencia_Detalhe_Novo = nullptr;

  void FormCreate(TComponent* Sender) override;
  void FormShow(TComponent* Sender) override;
  void FormDestroy(TComponent* Sender) override;
  void FormClose(TComponent* Sender, TCloseAction& Action) override;
  void B_NovoClick(TComponent* Sender) override;
  void B_GravaClick(TComponent* Sender) override;
  virtual void PageControl1Change(TComponent* Sender);
  virtual void b_conferir_notaClick(TComponent* Sender);
  virtual void b_EnviarAnaliseClick(TComponent* Sender);
  virtual void b_reabrirClick(TComponent* Sender);
  virtual void b_baixarClick(TComponent* Sender);
  virtual void b_ProtocoloClick(TComponent* Sender);
  virtual void b_gera_tributacaoClick(TComponent* Sender);
  // " Outros Impostos ": a new line's key, invoice, CFOP, DESTACADO 1 and no release; the checks
  // before a line is saved (the withholding code is asked when the type's INCLUIR_DIRF is 1); the
  // automatic lines generated again after a save.
  void Q_Outra_TributacaoAfterInsert(zorda::data::DataSet& DataSet);
  void Q_Outra_TributacaoBeforePost(zorda::data::DataSet& DataSet);
  void Q_Outra_TributacaoAfterPost(zorda::data::DataSet& DataSet);
  // The standard observation of a CFOP, tax type and treatment, empty when none.
  QVariant Observacao_Imposto(double CFOP, double Tipo_Imposto, double Tipo_Tributacao, double Codigo_empresa);
  // The CFOP selector's exit: the CFOP must exist and, for a goods invoice, suit the partner's
  // state; its name is shown and the tax lines reopened.
  virtual void Edit1Exit(TComponent* Sender);
  virtual void SpeedButton1Click(TComponent* Sender);  // the CFOP's lookup
  // The expense contract's instalment typed as NUMERO_TITULO resolved to its open title: number,
  // value and due date.
  virtual void edtParcelaExit(TComponent* Sender);
  // The entry category: its lookup and its exit, which lays the screen out for it and writes its
  // defaults into the record (model, series, own number, partner kind).
  virtual void b_categoriaClick(TComponent* Sender);
  virtual void DBEdit28Exit(TComponent* Sender);
  // The document model's exit (description, "Energia", "Transporte", key panel) and the series
  // formatted with the model's series format.
  virtual void DBEdtModeloDocumentoExit(TComponent* Sender);
  virtual void DBEdit3Exit(TComponent* Sender);
  // Whether the invoice's category asks for the purchase order's issue to be checked.
  bool validar_emissao_compra();
  // The key field editable for an electronic model the company does not issue itself.
  void ExibeChaveAcesso();
  // Whether a typed NF-e key is checked at the tax authority (model 55 and the company's switch).
  bool ConsultaChaveAcessoSefazAtiva();
  // SITUACAO of the outgoing-invoice record the inbound invoice carries, "D" without one.
  QString retornaSituacaoNfe(double sequencial);
  // The key's check: the two buttons, the key field's exit, the middleware's settings, the
  // synchronisation of the received documents and the check at the XML-storage service.
  virtual void SBConsultaSEFAZClick(TComponent* Sender);
  virtual void SBSinconizaSEFAZClick(TComponent* Sender);
  virtual void DBEdit_ChaveAcessoNFeExit(TComponent* Sender);
  void ConectaManagerEDoc();
  void SincronizaDocumentosSefaz();
  void ConsultaChaveAcessoSefaz();
  QString ServerURL;
  int SincronizaTecnoSpeed = 0;
  // Company and partner fields: the exits and the partner's look-ups.
  virtual void DBEdtCodigoEmpresaExit(TComponent* Sender);
  virtual void ParceiroEnter(TComponent* Sender);
  virtual void ParceiroExit(TComponent* Sender);
  // The partner exit's steps 1 to 4 (the field left checked and its partner looked up).
  void validaParceiroDeixado(TComponent* Sender);
  // A partner typed over drops the commission account its closing was chosen for.
  virtual void ParceiroChange(TComponent* Sender);
  void atualizaCamposParceiro();
  // The header's lookups (button or F3 in the field) and the currency's and requester's exits.
  virtual void b_empresaClick(TComponent* Sender);
  virtual void b_fornecedorClick(TComponent* Sender);
  virtual void btnPesquisaMoedaClick(TComponent* Sender);
  virtual void DBEdtMoedaExit(TComponent* Sender);
  virtual void btnPesquisaSolicitanteClick(TComponent* Sender);
  // Dates and values: locked while a customer-return report fills them, their old and new values
  // kept for the items' recalculation, the financial rule by the entry date.
  virtual void DBDataEntradaEnter(TComponent* Sender);
  virtual void DBDataEmissaoEnter(TComponent* Sender);
  virtual void DBDataEntradaExit(TComponent* Sender);
  virtual void DBEdtTotalProdutosEnter(TComponent* Sender);
  virtual void DBEdtTotalProdutosExit(TComponent* Sender);
  virtual void DBEdtDespesasEnter(TComponent* Sender);
  virtual void DBEdtDespesasExit(TComponent* Sender);
  virtual void DBEdtDescontosExit(TComponent* Sender);
  bool temBoletimVinculado() const;
  virtual void DBEdtSolicitanteExit(TComponent* Sender);
  void validaFornecedor();
  void validaCliente();
  // The suppliers sharing the CNPJ offered for a choice; all three null when cancelled.
  void escolheFornecedorPorCNPJ(const QString& cnpj, QVariant& codigo, QVariant& nome, QVariant& uf);
  // The expense contract: its lookup and check, the instalment lookup, the due date.
  virtual void btnContratoClick(TComponent* Sender);
  virtual void edtContratoExit(TComponent* Sender);
  virtual void btnParcelaClick(TComponent* Sender);
  virtual void edtDataVencimentoExit(TComponent* Sender);
  // The commission and freight closings the invoice pays: lookups and checks.
  virtual void SbtContaCorrenteClick(TComponent* Sender);
  virtual void DBContaCorrenteExit(TComponent* Sender);
  virtual void b_comissaoentidadeClick(TComponent* Sender);
  virtual void DBE_ComissaoEntidadeExit(TComponent* Sender);
  // The partner's rural property: shown only for a partner that has one; its lookup and exit.
  void verificaPropriedadeParceiro();
  void exibePropriedadeRural(bool exibe);
  virtual void btnPropriedadeRuralClick(TComponent* Sender);
  virtual void DBEdtPropriedadeRuralExit(TComponent* Sender);
  // "Transporte" and the product reception: lookups and exit checks.
  void exibePlacaVeiculo(bool exibe);
  // The transport controls locked (menu colour) by a transport document's category defaults, or free.
  void travaTransporte(bool trava);
  // The plate's mask: "LLL 0A00", or none.
  void mascaraPlaca(bool comMascara);
  virtual void btnModalidadeTransporteClick(TComponent* Sender);
  virtual void DBEdtModalidadeTransporteExit(TComponent* Sender);
  virtual void btnTransportadoraClick(TComponent* Sender);
  virtual void DBEdtTransportadoraExit(TComponent* Sender);
  virtual void btnOrigemFreteClick(TComponent* Sender);
  virtual void btnDestinoFreteClick(TComponent* Sender);
  virtual void DBEdtOrigemFreteExit(TComponent* Sender);
  virtual void DBEdtDestinoFreteExit(TComponent* Sender);
  virtual void btnRecepcaoClick(TComponent* Sender);
  virtual void DBEdtRecepcaoExit(TComponent* Sender);
  // Totals kept from the items: the invoice total, the items' sums and weights, the credited ICMS of a
  // transfer, the re-apportionment after a header value change and its rounding remainder, the item
  // checks, the unit-cost pass of an imported invoice.
  virtual void Valor_Total(TComponent* Sender);
  void AtualizaValorNota();
  void PesoNota();
  double ValorNotaTransferenciaICMS(double nota);
  void RecalculaImpostoItens();
  // The invoice's discount and expenses apportioned again over its stored items, their ICMS
  // recomputed and every hand release given up (each item's update and its cost distribution commit
  // on their own), the remainder on one item, then the tax lines rebuilt.
  void ReprocessaTributacaoItens();
  void AjustaArredondamentoRateio(double desconto, double despesas, double nota);
  bool ItemRateioDivergente();
  // Aborts, after naming the materials, when an item distributed to cost objects has a distribution
  // other than its value.
  void verificaDivergenciaRateioItem();
  // An item's product built by composition, or composed.
  bool existemItensCompostos();
  // Composite breakdown rows of the invoice with stock.
  bool possuiComposicaoMovimentada(double sequencial_nota_entrada);
  // "Histórico OC" only where the current material is on a delivered purchase order of the invoice.
  void VerificaHistoricoOC();
  void Q_Item_EntradaAfterScroll(zorda::data::DataSet& DataSet);
  void atualizaDadosCustoMedioUnitario();
  // The unit cost of the item row set's current row from the header row: the item editor's form, or
  // with `semClasse` the imports' (the goods value before the item discount, its share cut to two
  // places).
  double valorUnitarioItemAtual(bool semClasse = false);
  // VALOR_UNITARIO of the current item row, by the item editor when it is bound to the item rows; in
  // the imports' form while `custoUnitarioSemClasse` is set.
  void recalculaValorUnitarioItem();
  // Set for the length of generation 1's unit-cost pass: the rows it posts keep the imports' cost.
  bool custoUnitarioSemClasse = false;
  // The item row and the header row as the unit-cost pass's computation of the row left them, while
  // the pass posts that row: the post's check recomputes the same cost from the same values and the
  // same stored rows (nothing is written between the two), so an unchanged row keeps the result
  // instead. Any change of either row, or any other post, computes again.
  std::vector<QVariant> custoDoPasse;
  std::vector<QVariant> retratoDoCusto();
  bool vSelecao = false;
  // While the unit-cost pass walks the items after the first, the header's totals and the automatic
  // tax lines that every item post refreshes are refreshed once, after the last item: they are
  // functions of the stored items, and what the pass reads of the header is settled by the first.
  bool adiaTotaisItens = false;
  bool totaisItensPendentes = false;
  int totaisItensFeitos = 0;
  void atualizaTotaisItens();
  // The item row set's events: the row checks before a post (a tick alone checks nothing), the
  // defaults of a new row, the follow-ups of a complete row, the satellites of a deleted one.
  void Q_Item_EntradaBeforePost(zorda::data::DataSet& DataSet);
  void Q_Item_EntradaAfterInsert(zorda::data::DataSet& DataSet);
  void Q_Item_EntradaAfterEdit(zorda::data::DataSet& DataSet);
  void Q_Item_EntradaAfterPost(zorda::data::DataSet& DataSet);
  void Q_Item_EntradaBeforeDelete(zorda::data::DataSet& DataSet);
  // The derived values and ICMS-ST rules of the current item row; aborts when refused.
  void BeforePostItemEntrada();
  // The import declaration of the current item row complete; aborts otherwise.
  void validaDadosImportacao();
  // The warehouse's name when it is the company's and stocks the material actively, else an empty
  // text after the message.
  QString ValidaAlmoxarifado(double codigo_almoxarifado, double codigo_empresa, double codigo_material);
  // The current item's cost distribution against its value (warned), and its work-order quantity.
  bool Verifica_RateioItem();
  // "Exclui registro ": the ticked items deleted, each applied at once.
  void excluiItensSelecionados();
  virtual void b_MarcarTodosClick(TComponent* Sender);
  virtual void b_DesmarcarTodosClick(TComponent* Sender);
  // A column of the current item row, null when the row set has none of that name.
  zorda::data::Field* campoItem(const char* nome);
  // A flag of the invoice's entry category (0 without a category).
  double categoriaItem(const char* coluna);
  // The category row read once per item post (the post's checks ask it several columns).
  std::unique_ptr<zorda::data::Query> categoriaDoPost;
  bool lendoCategoriaDoPost = false;
  // The first lookup dialog for a field: the field focused, the value chosen written into the record
  // and the field's exit run with the button as sender.
  void pesquisaDoCampo(TDBEdit* campo, TComponent* botao, const char* texto, int coluna, bool palavra,
                       void (TF_Nota_Entrada_Detalhe_Novo::*saida)(TComponent*));
  // The header's top panel: taller while "Contrato Despesas" shows.
  void ajustaAlturaCabecalho();
  TComponent* ctrl = nullptr;
  double codigo_fornecedor_pesquisa_lupa = 0;

  // Both tax grids reopened for the CFOP chosen on "Imp&ostos"; nothing while none is chosen.
  void atualizaGradeTributacao();
  void ativaDesativaTela(bool status);
  // The close button and its menu item: "&Fechar Nota" when `fecha`, else "&Reabrir Nota" (the one mode
  // switch of b_conferir_notaClick).
  void mostraAcaoFechamento(bool fecha);
  // The same by the current invoice's situation, as the screen's enabling sets it: an invoice that is
  // not locked, or one awaiting analysis, closes.
  void mostraAcaoFechamentoDaSituacao();
  void habilitaDesabilitaCampos();
  void exibePageControlInferior();
  void liberaTelaAnalise(bool libera);
  double arredondaValor(int decimais, double valor) const;
  void HabilitaFornecedorOuCliente(int Devolucao);
  void Verifica_Divergencia();
  // VALOR_RESSARCIMENTO of the invoice from the advances tied to it, by the company's mode.
  void CalculaRessarcimento();
  // The workflow branch of a release and the manual branch's check of mandatory divergences.
  void verificaAdvertencia();
  void verificaAdvertenciaObrigatoria();
  // The second login a company may ask for a release: a permitted user's, proven and not kept.
  bool segundoLoginPermitido();
  void verificaWorkflow();
  // The commit hook: the webhook post of a close or reopen (argument: a delete).
  void EnviaWebhookNotaEntrada(bool Delete);
  // The invoice the close acts on: the imported one in import mode, else the record's.
  double chaveNota() const;
  // The list whose query this editor edits.
  TF_Nota_Entrada_Novo* lista() const;

  // Order links: purchase orders (through the order editor), cattle and fuel orders, the order-item
  // history and the freight letter.
  zorda::data::UpdateSql Upd_Ordem_Compra_Entregue;
  zorda::data::DataSource DS_Ordem_Compra_Entregue{&Q_Ordem_Compra_Entregue};
  zorda::data::DataSource DS_OrdCompAnimais{&qryOrdCompAnimais};
  zorda::data::DataSource DS_OrdemAbastecimento{&Q_OrdemAbastecimento};
  zorda::data::DataSource DS_CartaFrete{&Q_CartaFrete};
  TcxGridDBTableView* grdOrdemCompra = nullptr;
  TcxGridDBTableView* grdOrdCompAnimais = nullptr;
  TcxGridDBTableView* grdOrdemAbastecimento = nullptr;
  TSpeedButton *b_add_ordem = nullptr, *b_del_ordem = nullptr;
  TSpeedButton *b_add_animais = nullptr, *b_del_animais = nullptr;
  TSpeedButton *b_add_abastecimento = nullptr, *b_del_abastecimento = nullptr;
  TMenuItem *AdicionaOrdem1 = nullptr, *ModificaOrdem1 = nullptr, *ExcluiOrdem1 = nullptr;
  TMenuItem *AdicionaAnimais1 = nullptr, *ModificaAnimais1 = nullptr, *ExcluiAnimais1 = nullptr;
  TMenuItem *AdicionaAbastecimento1 = nullptr, *ExcluiAbastecimento1 = nullptr;
  TDBText *DBTextChaveCartaFrete = nullptr, *DBTextValorCartaFrete = nullptr, *DBTextChaveCTe = nullptr, *DBTextNumeroCTe = nullptr,
          *DBTextValorCTe = nullptr, *DBTextCartaFrete = nullptr, *DBTextEmpresaCartaFrete = nullptr;
  void montaOrdens();
  virtual void b_add_ordemClick(TComponent* Sender);
  virtual void b_del_ordemClick(TComponent* Sender);
  virtual void b_add_animaisClick(TComponent* Sender);
  virtual void b_del_animaisClick(TComponent* Sender);
  virtual void b_add_abastecimentoClick(TComponent* Sender);
  virtual void b_del_abastecimentoClick(TComponent* Sender);
  virtual void b_HistoricoOCClick(TComponent* Sender);
  void Q_Ordem_Compra_EntregueAfterInsert(zorda::data::DataSet& DataSet);
  void Q_Ordem_Compra_EntregueBeforePost(zorda::data::DataSet& DataSet);
  // The company's inbound parameter (the list's parameter row), 0 without one.
  double parametroNotaEntrada(const char* coluna) const;
  // The invoice put into edit when needed, saved and put back into edit.
  void gravaNotaPrimeiro();

  // Attachments: the invoice's own files and those of its payable titles, listed on "Anexos".
  zorda::data::DataSource DS_NotaEntradaAnexos{&Q_NotaEntradaAnexos};
  TcxGridDBTableView* grdAnexos = nullptr;
  TSpeedButton *B_AdicionaAnexos = nullptr, *B_ModificaAnexos = nullptr, *B_ExcluiAnexos = nullptr;
  TMenuItem *AdicionaAnexo1 = nullptr, *ModificaAnexo1 = nullptr, *ExcluiAnexo1 = nullptr;
  void montaAnexos();
  virtual void B_AdicionaAnexosClick(TComponent* Sender);
  virtual void B_ModificaAnexosClick(TComponent* Sender);
  virtual void B_ExcluiAnexosClick(TComponent* Sender);
  void Q_NotaEntradaAnexosAfterInsert(zorda::data::DataSet& DataSet);
  void Q_NotaEntradaAnexosBeforePost(zorda::data::DataSet& DataSet);
  void Q_NotaEntradaAnexosAfterPost(zorda::data::DataSet& DataSet);
  void Q_NotaEntradaAnexosAfterScroll(zorda::data::DataSet& DataSet);
  // The current row's file written to the private temporary folder and opened; the path written.
  QString abreAnexo();
  // Modify and delete only on the invoice's own rows while the invoice is open (`travadas`: the
  // situations in which nothing changes).
  void habilitaAnexos(const QStringList& travadas);

  // Freight apportionment over other inbound invoices ("Rateio de Frete") and the export invoices
  // charged with parts of the invoice ("Invoices").
  zorda::data::DataSource DS_Frete_Nota{&Q_Frete_Nota};
  zorda::data::DataSource DS_NotaEntradaInvoice{&Q_NotaEntradaInvoice};
  zorda::data::Query Q_Invoice;
  TcxGridDBTableView* grdFreteNota = nullptr;
  TcxGridDBTableView* cxGrid1DBTableView1 = nullptr;
  TSpeedButton *B_Adiciona_Nota = nullptr, *B_Exclui_Nota = nullptr, *SpeedButton4 = nullptr, *SpeedButton6 = nullptr;
  TMenuItem *AdicionaFrete1 = nullptr, *ExcluiFrete1 = nullptr, *AdicionaInvoice1 = nullptr, *ExcluiInvoice1 = nullptr;
  void montaFrete();
  virtual void B_Adiciona_NotaClick(TComponent* Sender);
  virtual void B_Exclui_NotaClick(TComponent* Sender);
  virtual void SpeedButton4Click(TComponent* Sender);
  virtual void SpeedButton6Click(TComponent* Sender);
  virtual void cxGrid1DBTableView1NUMERO_INVOICEPropertiesButtonClick(TComponent* Sender);
  void Q_Frete_NotaAfterInsert(zorda::data::DataSet& DataSet);
  void Q_Frete_NotaBeforePost(zorda::data::DataSet& DataSet);
  void Q_NotaEntradaInvoiceAfterInsert(zorda::data::DataSet& DataSet);
  void Q_NotaEntradaInvoiceBeforePost(zorda::data::DataSet& DataSet);
  void Q_NotaEntradaInvoiceAfterPost(zorda::data::DataSet& DataSet);
  void Q_NotaEntradaInvoiceAfterDelete(zorda::data::DataSet& DataSet);
  // The footer's total of "Invoices" kept in valor_total_invoice and checked against the invoice's total.
  void cxGrid1DBTableView1TcxGridDBDataControllerTcxDataSummaryFooterSummaryItems0GetText();
  // The sum of the current invoice's stored export-invoice amounts.
  double somaInvoicesNota();

  // Related documents ("Documentos Relacionados"): the tab, the save rules of a row the dialog posts,
  // the apportionment of the invoice's value and the origin invoice of a complement invoice.
  enum TTipo_Nota { tn_Entrada, tn_Saida };
  zorda::data::UpdateSql UPD_DocumentosRelacionados;
  zorda::data::DataSource DS_DocumentosRelacionados{&q_DocumentosRelacionados};
  zorda::data::DataSource DS_TipoDocRelacionados{&Q_TipoDocRelacionados};
  TDBLookupComboBox* dbcomboTipo = nullptr;
  TDBCheckBox* checkRateioManual = nullptr;
  TcxGridDBTableView* grdDocumentosRelacionados = nullptr;
  TSpeedButton *b_addDocumentosRelacionados = nullptr, *b_delDocumentosRelacionados = nullptr, *B_modificaRef = nullptr;
  TMenuItem *AdicionaDocumento1 = nullptr, *ModificaDocumento1 = nullptr, *ExcluiDocumento1 = nullptr;
  TSpeedButton* b_NF_Origem = nullptr;
  void montaDocumentos();
  virtual void b_addDocumentosRelacionadosClick(TComponent* Sender);
  virtual void B_modificaRefClick(TComponent* Sender);
  virtual void b_delDocumentosRelacionadosClick(TComponent* Sender);
  virtual void dbcomboTipoCloseUp(TComponent* Sender);
  virtual void checkRateioManualClick(TComponent* Sender);
  void q_DocumentosRelacionadosAfterOpen(zorda::data::DataSet& DataSet);
  void q_DocumentosRelacionadosAfterInsert(zorda::data::DataSet& DataSet);
  void q_DocumentosRelacionadosBeforePost(zorda::data::DataSet& DataSet);
  double sequencial_nota(TTipo_Nota tipo);
  bool verificaNotaRelacionada(double sequencial);
  bool verificaRomaneioRelacionado(const QVariant& nota_saida, const QVariant& romaneio);
  double retornaValorPendenteRel();
  void validaValorRateioDocRel();
  virtual void b_NF_OrigemClick(TComponent* Sender);
  virtual void dbNFOrigemKeyDown(TComponent* Sender, int& Key, Qt::KeyboardModifiers Shift);
  virtual void dbNFOrigemExit(TComponent* Sender);
  // The list reopened for the invoice; type and "Rateio Manual" locked while it has rows, the type's
  // effects applied again when it has none.
  void reabreDocumentosRelacionados();
  // The tab's columns by the type (the freight value, the emission or entry date).
  void ajustaColunasDocumentos();
  QString tipoDocumentos() const;

 private:
  // The company's country code in the system settings, as the list read it.
  double codigoPaisEmpresa() const;
  // Whether w can take the focus: enabled and shown within the editor (its tab the active one).
  bool podeFocar(QWidget* w) const;
  // Display formats of the tax-line fields.
  void formataTributacao();
  // Display formats of the item row set's fields, set each time it opens.
  void formataItens();
  // The cost lines and their total, reopened for the invoice; the footer follows.
  void abreDistribuicaoCusto(double chave);
  // The footer of the distribution and the gate its balance puts on the payable buttons.
  void abreRodapeCusto();
  void releTotalCusto();
  double totalCusto(const char* coluna);
  // The cost system's date is set, the entry date too, and the date is later (or not) than it.
  bool custoAntesDaEntrada() const;
  bool sobCustoDoSistema() const;
  // The payable titles' approval against the user's ALTERAR_DISTRIBUICAO: every title, or the current.
  bool titulosAprovadosPermitidos(bool soAtual);
  void montaDistribuicaoCusto(QVBoxLayout* grupo);
  void montaTitulosPagar(QVBoxLayout* aba);
  // Whether the cost-distribution group applies to the invoice (the system's cost start date).
  bool distribuicaoCustoVisivel(bool inserindo) const;
  // Closes q, sets its one parameter and opens it again.
  static void reabre(zorda::data::Query& q, const char* parametro, const QVariant& valor);
  // Whether " Título a Receber Compensados " applies: the company offsets receivables and the
  // invoice is no return.
  bool compensacaoVisivel() const;
  // " Outros Impostos " for the invoice: its company's country and its freight flag.
  void abreOutraTributacao(double chave);
  bool VerificaInventarioFinalizado(const QString& acao);
  bool VerificaApuracaoFechada(double nota);
  void salvaEmEdicao();
  void refrescaRegistro();
  QString situacao() const;
  bool importando() const;
  // Entry category and model helpers.
  zorda::data::Field& campoNota(const char* nome) const;
  bool editando() const;
  // A closing's lookup without a supplier: warned, the supplier field focused.
  bool semFornecedorParaFechamento();
  // A closing refused: warned, its key cleared, its field given back the focus.
  void recusaFechamento(const QString& texto, const char* campo, TDBEdit* edit);
  bool NovaDevolucaoFinanceira();
  void reabreParametrosNumeracao();
  void aplicaEspecieSerieModelo(const zorda::data::Field* especie, const zorda::data::Field* serie,
                                const zorda::data::Field* formatada, bool especieSoInserindo);
  void AjustaAbaEnergia();
  void AplicaPadroesTransporte();
  // A CT-e's carrier taken from its issuer when the issuer is a registered carrier.
  void AtualizaTransportadoraCTe();
  void AtualizaPainelConsultaChave();
  std::unique_ptr<zorda::data::Query> Q_ParametrosNumeracao;
  void limpaParceiro();
  void marcaTodos(int valor);
  void limpaContrato();
  void mostraResultadoSefaz(const QString& texto, const char* cor);
  void novoResultadoSefaz(const QString& texto, const char* cor);
  std::unique_ptr<zorda::net::HttpClient> httpEDoc_;
  QByteArray cookieEDoc_;
  QString grupoEDoc_, cnpjEDoc_, delimitadorEDoc_;
  bool consultandoChave_ = false;  // a key check or synchronisation under way
  zorda::data::DataSource* ds_;
};

extern LibraryGlobal<TF_Nota_Entrada_Detalhe_Novo> F_Nota_Entrada_Detalhe_Novo;

}  // namespace zorda::purchasing::inbound
