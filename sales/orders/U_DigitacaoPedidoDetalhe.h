#pragma once
// TF_DigitacaoPedidoDetalhe / F_DigitacaoPedidoDetalhe, "Detalhe Pedido": the editor of one sales
// order. It never owns its data: its MainTable is the order list's MainTable, positioned on the order,
// so a save runs the list's dataset events. The list and the editor reach each other through their
// global instances, which the opener assigns before showing the editor and clears after freeing it.
//
// The handlers of its controls live in the units of their subject: the header's lookups and exits in
// U_DigitacaoPedidoDetalhe_cabecalho.cpp, the item commands in _itens.cpp (and the mix in _mix.cpp),
// closing, reopening and the card link in _fechamento.cpp, the client's credit panel in _credito.cpp,
// the store distribution in _distribuicao.cpp, cuts in _corte.cpp, the price release in _liberacao.cpp
// and the re-invoicing items in _refaturamento.cpp.

#include "framework/C_DetailGrid5.h"
#include "framework/PesquisaBase.h"
#include "sales/orders/zorda_orders_export.h"
#include "sales/orders/U_DigitacaoPedidoRefaturamento.h"
#include "platform/data/currency.h"
#include "platform/data/datasource.h"
#include "platform/data/storedproc.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/messages.h"

#include <QHash>
#include <functional>

namespace zorda::sales::orders {

using zorda::framework::TF_DetailGrid5;
using zorda::ui::TComponent;

class TF_DigitacaoPedidoDetalhe;
extern ZORDA_ORDERS_EXPORT zorda::ui::LibraryGlobal<TF_DigitacaoPedidoDetalhe> F_DigitacaoPedidoDetalhe;

class ZORDA_ORDERS_EXPORT TF_DigitacaoPedidoDetalhe : public TF_DetailGrid5 {
 public:
  explicit TF_DigitacaoPedidoDetalhe(TComponent* owner);
  ~TF_DigitacaoPedidoDetalhe() override;
  const char* className() const override { return "TF_DigitacaoPedidoDetalhe"; }

  // Toolbar and header.
  zorda::ui::TSpeedButton* B_FecharPedido;
  zorda::ui::TPanel* Panel_Abaixo_DbEdits;
  zorda::ui::TDBText* DBText13;            // NUMERO_PEDIDO
  zorda::ui::TDBText* txtSituacaoPedido;   // SITUACAO_PED, coloured
  zorda::ui::TPanel* Panel_AgenteCliente;
  zorda::ui::TDBEdit* DBEdit1;             // representative
  zorda::ui::TSpeedButton* b_representante;
  zorda::ui::TDBEdit* DBEdit4;             // client
  zorda::ui::TSpeedButton* B_Cliente;
  zorda::ui::TPanel* Panel_EquipeVenda;
  zorda::ui::TDBEdit* dbEquipeVenda;
  zorda::ui::TPanel* Panel_Secao;
  zorda::ui::TDBEdit* DBEdit9;             // commercial section
  zorda::ui::TSpeedButton* b_secao;
  zorda::ui::TPanel* Panel_Categoria_Tabela_Condi_Esp;
  zorda::ui::TDBEdit* DBEdit3;             // category
  zorda::ui::TSpeedButton* B_Categoria;
  zorda::ui::TDBEdit* DBEdit5;             // price table
  zorda::ui::TSpeedButton* B_TabelaPreco;
  zorda::ui::TDBEdit* DBEdit11;            // charge species
  zorda::ui::TSpeedButton* B_EspeciePagamento;
  zorda::ui::TPanel* Panel4;
  zorda::ui::TPanel* pnlNotaDevolucao;
  zorda::ui::TDBEdit* DBNotaDevolucao;     // NOTA_DEVOLUCAO
  zorda::ui::TPanel* pnlDataEntrega;
  zorda::ui::TCheckBox* CheckBox1;         // "Data Entrega"
  zorda::ui::TDBDateEdit* edtDataEntrega;

  // Page control and tabs.
  zorda::ui::TPageControl* PageControl1;
  zorda::ui::TDBEdit* DBEdit14;            // origin port (export tab)
  zorda::ui::TTabSheet *Tab_Produto, *TabSheet1, *Tab_LocalEntrega, *TabFretes, *Tab_Exp, *tabRemessaContaOrdem,
      *tabDistribuicaoRede, *tabComissao;
  zorda::ui::TDBGrid* cxGridItens;
  // The item buttons follow the current item (the opening's matrix), not the screen's enabling.
  zorda::ui::TcxButton *B_Adiciona, *B_Altera, *B_Exclui;
  // Buttons whose state the opening decides by its own rules (DevExpress buttons, left alone by HabilitaControles).
  zorda::ui::TcxButton *btnListaCortesProdutos, *btnCortarProdutoPedido, *btnLiberarPrecoVenda, *btnCalcular;
  zorda::ui::TGroupBox* gbQtdeNegociadaMixProduto;
  zorda::ui::TDBEdit* edtQuantidadePrevista;
  zorda::ui::TGroupBox* gbAdicionaItensBO;
  zorda::ui::TPanel* pnlOrdem;
  zorda::ui::TDBEdit* DBEdit12;            // client's order number
  zorda::ui::TPanel* pnlNumeroReservado;
  zorda::ui::TPageControl* PgC_LocalEntrega;
  zorda::ui::TTabSheet *TbS_Local, *TbS_HistoricoReentrega;
  zorda::ui::TDBGrid* cxGridHistoricoReentrega;
  zorda::ui::TDBCheckBox* chkCobrarFrete;  // "Cobrar Frete do Cliente" (COBRAR_FRETE_VENDA, 1 or 0)
  zorda::ui::TLabel* lblValorFrete;
  zorda::ui::TDBEdit* edtValorFrete;
  zorda::ui::TPanel* tabRemessaContaOrdemPanelSituacaoSEFAZ;
  zorda::ui::TCheckBox* ckbDistribuicaoRede;
  zorda::ui::TDBGrid* cxGridDistribuicaoRede;
  zorda::ui::TDBGrid* cxGridComissao;

  // Client situation, tax registry and observations.
  zorda::ui::TGroupBox* gbSituacaoCliente;
  zorda::ui::TPanel* pnlSituacaoPagamento;
  zorda::ui::TSpeedButton* btnSituacaoPagamento;
  zorda::ui::TcxButton* B_SolicitaCredito;
  zorda::ui::TGroupBox* gbConsultaSefaz;
  zorda::ui::TLabel* txtSituacaoConsultaSefaz;
  zorda::ui::TcxButton* btnHabilitaPedido;
  zorda::ui::TPanel* pnObervacao;
  zorda::ui::TGroupBox *gbObservacaoPedido, *gbObservacaoExpedicao, *gbObservacaoCorpoNota, *gbObservacaoFaturamento;
  zorda::ui::TDBMemo *memoObservacaoPedido, *memoObservacaoExpedicao, *memoObservacaoCorpoNota, *memoObservacaoFaturamento;

  // Header fields beside the code edits above: sales team button, payment condition, return invoice,
  // port, remittance client, delivery place and freight.
  zorda::ui::TSpeedButton* b_EquipeVenda;
  zorda::ui::TDBEdit* DBEdit6;             // payment condition
  zorda::ui::TSpeedButton* B_CondicaoPagamento;
  zorda::ui::TSpeedButton* b_nota_dev;
  zorda::ui::TSpeedButton* b_porto;
  zorda::ui::TDBEdit* DBEdit15;            // remittance client
  zorda::ui::TSpeedButton* SpeedButton4;
  zorda::ui::TCheckBox* check_enderecoprincipal;  // "Endereço Principal"
  zorda::ui::TCheckBox* check_outro;              // "Outro"
  zorda::ui::TDBLookupComboBox* DBLookupComboBox2;  // the delivery place
  zorda::ui::TSpeedButton* B_Local_Entrega;
  zorda::ui::TDBText *txtEnderecoCliente, *txtBairroCliente, *txtCidadeCliente, *txtCepCliente, *txtUfCliente;
  zorda::ui::TLabel *lb_bairro_local_entrega, *lb_cidade_local_entrega, *lb_cep_local_entrega, *lb_uf_local_entrega;
  zorda::ui::TDBLookupComboBox* dblkModalidadeFrete;

  // The credit panel: the client and network columns, the observation, the refresh, the logo of an
  // outside analysis, the due dates and the request button.
  zorda::ui::TPanel* pnlSituacao;
  zorda::ui::TLabel *lblColunaCliente, *lblColunaRede;  // "Cliente", "Rede"
  zorda::ui::TLabel* Label20;                         // "Limite p/ Pedido" or "Limite p/ Dia"
  zorda::ui::TDBText *dbLimitePedidoC, *dbLimitePedidoR, *dbLimiteCreditoC, *dbLimiteCreditoR, *dbTolLimiteCreditoC,
      *dbTolLimiteCreditoR, *dbDebitoC, *dbDebitoR, *dbPedPendenteC, *dbPedPendenteR, *dbSaldoC, *dbSaldoR, *dbSituacaoCliente;
  zorda::ui::TDBText* txtDescricaoCartaoSituacao;  // DESCRICAO_CARTAO_SITUACAO
  zorda::ui::TDBMemo* dbObsAtualizacaoLimiteCredito;
  zorda::ui::TSpeedButton* btnAtualizaLimiteCredito;
  zorda::ui::TPanel* pnlLogoAnaliseCredito;
  zorda::ui::TImage* imgLogoAnaliseCredito;
  zorda::ui::TPanel* pnlVencimentos;
  zorda::ui::TDBText *dbVencimentos, *dbMinimoParcela;

  // Queries.
  zorda::data::Query Q_Item_Pedido;
  zorda::data::DataSource DS_Item_Pedido{&Q_Item_Pedido};
  zorda::data::UpdateSql UpdQ_Item_Pedido;
  zorda::data::Query Q_UpdateItemPedido;
  zorda::data::Query Q_Peso;
  zorda::data::DataSource DS_Peso{&Q_Peso};
  zorda::data::Query Q_Categoria;
  zorda::data::Query Q_BuscaSituacao;
  zorda::data::Query Q_EspecieCobranca;
  zorda::data::Query Q_HistoricoReentrega;
  zorda::data::DataSource DS_HistoricoReentrega{&Q_HistoricoReentrega};
  zorda::data::Query Q_ItemComissao;
  zorda::data::DataSource DS_ItemComissao{&Q_ItemComissao};
  zorda::data::Query Q_ExcluirPedido;
  // The client and its credit figures (live or snapshot text) and the snapshot procedure.
  zorda::data::Query Q_Cliente;
  zorda::data::Query Q_Credito_Cliente;
  zorda::data::StoredProc prcAtualizaHistCreditoCliente;
  zorda::data::DataSource DS_Credito_Cliente{&Q_Credito_Cliente};
  zorda::data::Query Q_Entidade;
  zorda::data::Query Q_LocalEntrega;
  zorda::data::DataSource DS_LocalEntrega{&Q_LocalEntrega};
  zorda::data::Query Q_ModalidadePadrao;
  zorda::data::DataSource DS_ModalidadePadrao{&Q_ModalidadePadrao};
  zorda::data::Query Q_VerificaTabelaPrecoCliente;
  zorda::data::Query Q_Pedidos_Dia;
  zorda::data::Query Q_ValidaBotaoSolicitaCredito;
  zorda::data::Query Q_LogoAnaliseCredito;

  // State.
  bool sair = false, GravandoPedido = false, FechandoPedido = false, permiteFechar = true, exibeMensagem = true;
  bool FEdicaoDoRomaneio = false;
  int realiza_consulta = 0;
  bool Agente_OK = false, Cliente_OK = false, Categoria_OK = false, TabelaPreco_OK = false, CondicaoPagamento_OK = false,
       EspeciePagamento_OK = false, Secao_OK = false, NotaDevolucao_Ok = true, QuantidadePrevista_OK = true,
       DataEntrega_OK = true;
  QString vFiltro_digitacao_pedido;
  int vFiltroCategoriaVenda = 0;
  QString vCota_Estoque_Segmentar;
  QVariant vUtilizaReplicacaoDados, vUtilizaLimiteCreditoRpl;
  int limite_itens_pedido = 0;
  double v_codigo_pais_empresa = 0, v_total_itens_nota = 0;
  bool vRepresentanteDigitando = false;
  double vCodigoRepresentanteConectado = 0;
  QString vTipoRepresentante;
  QString vUf_Cliente, v_UF_Cliente;
  double vcodClienteAntigo = 0, vcodClienteNovo = 0;
  QString vUpdateItemPedido;
  int especie_pagamento_cliente = 0, especie_pagamento_cliente_padrao = 0;
  int qtd_item_expedido = 0;
  double promocional_ate = 0, especial_ate = 0, financeiro_ate = 0;
  // The discount tab: the representative's and the client's rights, SUFRAMA and the discount conditions.
  void Visualiza_Descontos();
  zorda::ui::TLabel *lblDescontoPromocional, *lblPercPromocional, *lblSuframa, *lblDescontoFinanceiro, *lblDescontoEspecial;
  zorda::ui::TDBEdit *DBEdit2, *DBEdit7, *DBEdit8;  // DESCONTO_PROMOCIONAL, DESCONTO_ESPECIAL, DESCONTO_DUPLICATA
  zorda::ui::TDBGrid* cxGridCondicaoDesconto;
  zorda::data::Query Q_CondicaoDesconto;
  zorda::data::DataSource DS_CondicaoDesconto{&Q_CondicaoDesconto};
  void Q_CondicaoDescontoBeforeOpen(zorda::data::DataSet& DataSet);
  bool inseriu = false, modifica_item = false;
  int vExigeInfPedidoCompraXML = 0, vExigeInfQtdeAuxiliar = 0;
  bool v_gerado_automatico_ordem_transferencia = false;
  bool vPERMITE_LIBERAR_PRECO_VENDA = false;
  bool vValidarCotaEstoqueComercial = false;
  bool vExecutouAtualizacaoLimiteCredCliente = false;
  double CodigoIndiceTabela = 0;

  void FormCreate(zorda::ui::TComponent* Sender) override;
  void FormShow(zorda::ui::TComponent* Sender) override;
  void FormCloseQuery(zorda::ui::TComponent* Sender, bool& CanClose) override;
  void FormClose(zorda::ui::TComponent* Sender, zorda::ui::TCloseAction& Action) override;
  void FormDestroy(zorda::ui::TComponent* Sender) override;
  void B_NovoClick(zorda::ui::TComponent* Sender) override;
  void B_GravaClick(zorda::ui::TComponent* Sender) override;
  void B_SairClick(zorda::ui::TComponent* Sender) override;
  void PageControl1Change(zorda::ui::TComponent* Sender);

  void GravaObservacoesPedido(bool Deleting);
  void HabilitaTelaSituacao();
  void atualizaSituacao();
  void atualizaCorSituacaoPedido();
  void AtualizaQuantidadeNegociada();
  bool alterarPedido();
  void VerificaOrdemTransferencia(double sequencial_pedido);
  void BloqueiaPedidoTransferencia();
  bool PermiteAlterarPedidoCliente();
  // Category set-up and checks used by the opening.
  void ConfiguraAbasCategoria();
  void ConfiguraNumeroNotaReservado();
  bool ativaConsultaSEFAZ(double categoriaPedido);
  // Store network distribution: the order distributes to child orders that exist / is such a child.
  bool PossuiPedidosDistribuicao();
  bool PedidoFilhoDistribuicao();
  // The distribution tab: one row per item, one quantity column per chosen store (positions 1..50).
  zorda::ui::TcxButton* btnDestinos;  // "Destinos"
  zorda::data::Query Q_ItemDistribuicaoRede;
  zorda::data::DataSource DS_ItemDistribuicaoRede{&Q_ItemDistribuicaoRede};
  zorda::data::UpdateSql UPD_ItemDistribuicaoRede;
  zorda::data::Query Q_LocalizaColuna;
  bool bandaDistribuicaoVisivel = false;  // the band "Distribuição"
  int larguraBandaFixa = 531, larguraBandaDistribuicao = 0;
  bool colunasAutoLargura = true;  // the view's automatic column width
  void ckbDistribuicaoRedeClick(zorda::ui::TComponent* Sender);
  void btnDestinosClick(zorda::ui::TComponent* Sender);
  void cxGridDistribuicaoRedeExit(zorda::ui::TComponent* Sender);
  void MontaDistribuicaoRede();
  void CompletaDistribuicaoRede();
  void HabilitaObservacoesDistribuicao();
  double calculaTotalDistribuido(const QVariant& novoValor, int coluna);
  // The validator of the quantity column in position `coluna` (all fifty run this one).
  void validaQuantidadeDistribuida(zorda::data::Field& Sender, int coluna);
  void montaGradeDistribuicao();
  void montaRefaturamento();
  // Cuts of the current item: refused while the item's boxes are in expedition.
  bool VerificaItemEmExpedicao(const QVariant& sequencialItemPedido);
  void btnCortarProdutoPedidoClick(TComponent* Sender);
  void btnListaCortesProdutosClick(TComponent* Sender);
  // Quantity columns editable or not (follows the order's state).
  void habilitaColunasDistribuicao(bool editavel);
  // Credit and order limits.
  void AtualizaSituacaoCliente();
  bool UltrapassouLimiteCredito(zorda::data::Currency valorPendente, bool atualizaItem);
  bool UltrapassouLimitePedido(zorda::data::Currency valorPendente);
  // The wait between two attempts of the snapshot procedure (a second by default; tests replace it).
  std::function<void(int ms)> pausa;

  // Client, representative and sales team.
  void DBEdit4Enter(zorda::ui::TComponent* Sender);
  void DBEdit4Exit(zorda::ui::TComponent* Sender);
  void DBEdit4KeyDown(zorda::ui::TComponent* Sender, int& Key, Qt::KeyboardModifiers Shift);
  void B_ClienteClick(zorda::ui::TComponent* Sender);
  void DBEdit1Exit(zorda::ui::TComponent* Sender);
  void DBEdit1KeyDown(zorda::ui::TComponent* Sender, int& Key, Qt::KeyboardModifiers Shift);
  void b_representanteClick(zorda::ui::TComponent* Sender);
  void dbEquipeVendaExit(zorda::ui::TComponent* Sender);
  void dbEquipeVendaKeyDown(zorda::ui::TComponent* Sender, int& Key, Qt::KeyboardModifiers Shift);
  void b_EquipeVendaClick(zorda::ui::TComponent* Sender);
  void Q_ClienteAfterOpen(zorda::data::DataSet& DataSet);
  void CarregaClienteRepresentante();
  QString RetornaEquipeVendaRepresentante(double codigoRepresentante);
  // Delivery place and date, section, client's order number, port, remittance client, return invoice.
  void check_enderecoprincipalClick(zorda::ui::TComponent* Sender);
  void check_outroClick(zorda::ui::TComponent* Sender);
  void DBLookupComboBox2CloseUp(zorda::ui::TComponent* Sender);
  void B_Local_EntregaClick(zorda::ui::TComponent* Sender);
  void CheckBox1Click(zorda::ui::TComponent* Sender);
  void HabilitaDataEntrega();
  void edtDataEntregaEnter(zorda::ui::TComponent* Sender);
  void edtDataEntregaExit(zorda::ui::TComponent* Sender);
  void edtDataEntregaPropertiesChange(zorda::ui::TComponent* Sender);
  void b_secaoClick(zorda::ui::TComponent* Sender);
  void DBEdit9Exit(zorda::ui::TComponent* Sender);
  void DBEdit12Exit(zorda::ui::TComponent* Sender);
  void b_portoClick(zorda::ui::TComponent* Sender);
  void DBEdit14Exit(zorda::ui::TComponent* Sender);
  void SpeedButton4Click(zorda::ui::TComponent* Sender);
  void DBEdit15Exit(zorda::ui::TComponent* Sender);
  void b_nota_devClick(zorda::ui::TComponent* Sender);
  void DBNotaDevolucaoExit(zorda::ui::TComponent* Sender);
  // The delivery place the order's save takes: the place row of the combo's key, or none.
  QVariant localEntregaEscolhido();
  // Category and price table.
  void B_CategoriaClick(zorda::ui::TComponent* Sender);
  void DBEdit3Exit(zorda::ui::TComponent* Sender);
  void Q_CategoriaAfterOpen(zorda::data::DataSet& DataSet);
  void B_TabelaPrecoClick(zorda::ui::TComponent* Sender);
  void DBEdit5Exit(zorda::ui::TComponent* Sender);
  // The statement of the price tables the order may use ("L" the lookup list, else the item
  // dialog's list); its users bind the values it names.
  QString alimentaSqlTabelaPreco(const QString& pTipo);
  // The values alimentaSqlTabelaPreco's statement names, for the order as it stands.
  zorda::framework::ValoresPesquisa valoresSqlTabelaPreco();
  bool ValidaTabelaPreco();
  void ValidaIndiceDolar();
  void AjustaAlturaCabecalho();
  // Payment condition, charge species and freight.
  void B_CondicaoPagamentoClick(zorda::ui::TComponent* Sender);
  void DBEdit6Exit(zorda::ui::TComponent* Sender);
  void B_EspeciePagamentoClick(zorda::ui::TComponent* Sender);
  void DBEdit11Exit(zorda::ui::TComponent* Sender);
  void FormActivate(zorda::ui::TComponent* Sender) override;
  void HabilitaCondicaoPagamento();
  double QuantidadeItensPedido(double seqPedido);
  double buscaEspecieCobrancaPadrao(double sequencialCondicaoPagamento, double codigoCategoria, double codigoCliente,
                                    double codigoEmpresa);
  void buscaModalidadeFretePadrao();
  void dblkModalidadeFreteCloseUp(zorda::ui::TComponent* Sender);
  void cxDBCheckBox1PropertiesChange(zorda::ui::TComponent* Sender);
  // The client's payment condition and charge species proposed by the client exit.
  void PropostasCliente();
  // Credit panel and the limit per day.
  bool UltrapassouLimiteDia(zorda::data::Currency valorPendente);
  void Q_Credito_ClienteAfterOpen(zorda::data::DataSet& DataSet);
  void AjustaPainelSituacaoCliente();
  void ConfiguraExibicaoRede();
  void btnAtualizaLimiteCreditoClick(zorda::ui::TComponent* Sender);
  void B_SolicitaCreditoClick(zorda::ui::TComponent* Sender);
  void btnSituacaoPagamentoClick(zorda::ui::TComponent* Sender);

  // Closing, reopening and the release without registry consultation.
  void B_FecharPedidoClick(zorda::ui::TComponent* Sender);
  void FechaPedido();
  void ReabrePedido();
  void ValidaPedidoMinimoEspecie();
  void ValidaPedidoCliente();
  void ValidaFecharAutomatico();
  void btnHabilitaPedidoClick(zorda::ui::TComponent* Sender);
  void RegistraOcorrenciaLiberacao(double codigo_cliente, const QString& historico);
  bool GeraSuperLinkCartao();
  // The price release of the item under the cursor of the item list ("Liberar Preço de Venda"): the
  // release of the same client, representative, table, product, company, date and quantity is opened
  // for change with the item's price, or a new one pre-filled from the order and the item; the
  // request is emptied and the items re-read afterwards, also after an error.
  void LiberacaoPrecoItem();
  // The registry label and release button for a SITUACAO_SINTEGRA code.
  void mostraSituacaoSintegra(const QString& situacao);

  // The items: their events, the three commands, the price policy and the release button.
  zorda::data::Query Q_PPL_TABELA_PRECO;
  // The order's agent (the one DBEdit1 shows): its order-limit percentage and commission type, re-read by
  // every item post.
  zorda::data::Query Q_PercentualAgente;
  double sequencial_linha = 0, old_sequencial_produto = 0;
  void Q_Item_PedidoBeforeInsert(zorda::data::DataSet& DataSet);
  void Q_Item_PedidoAfterInsert(zorda::data::DataSet& DataSet);
  // The gate of every item post: limits, lines, product, price policy (floors and ceiling), credit,
  // grouping and billing, customer references; the order total moves by the change only at the end.
  void Q_Item_PedidoBeforePost(zorda::data::DataSet& DataSet);
  void Q_Item_PedidoAfterPost(zorda::data::DataSet& DataSet);
  void Q_Item_PedidoBeforeDelete(zorda::data::DataSet& DataSet);
  void Q_Item_PedidoAfterDelete(zorda::data::DataSet& DataSet);
  // Which item commands the current item allows (closed, billed, re-invoiced, expedited items).
  void Q_Item_PedidoAfterScroll(zorda::data::DataSet& DataSet);
  double quantidadeAnteriorItem = 0;
  // The hint of the "Nº Itens" column: once per row while the mouse is over its cells.
  void cxGridItensDBTVMouseMove(const QPoint& posicao);
  void cxGridItensDBTVMouseLeave();
  int linhaHintItens = -1;
  void B_AdicionaClick(zorda::ui::TComponent* Sender);
  void B_AlteraClick(zorda::ui::TComponent* Sender);
  void B_ExcluiClick(zorda::ui::TComponent* Sender);
  void cxGridItensDBTVDblClick(zorda::ui::TComponent* Sender);
  void btnLiberarPrecoVendaClick(zorda::ui::TComponent* Sender);
  void ConsultaPoliticaPreco(const QVariant& tabela, const QVariant& produto, const QVariant& empresa, const QVariant& cliente,
                             const QVariant& condicao, const QVariant& linha, const QVariant& regiao, const QVariant& representante,
                             const QVariant& especie, const QVariant& secao, const QVariant& peso, const QVariant& quantidadePrevista,
                             const QVariant& item, const QVariant& campanha, const QVariant& data);
  // The price ceiling: refuses (or warns, when the order goes to approval) a price above it.
  void ValidaPrecoMaximo(zorda::data::Currency unitario, zorda::data::Currency liberado, zorda::data::Currency maximo);
  // The mix of an order: the remainder after leaving the planned quantity, the repricing of every
  // item at the minimum for the order's total ("&Calcular"), the minimum of each row, and composition.
  void edtQuantidadePrevistaExit(zorda::ui::TComponent* Sender);
  void btnCalcularClick(zorda::ui::TComponent* Sender);
  void atualizaPrecoMinimoItens();
  void b_ComposicaoClick(zorda::ui::TComponent* Sender);
  void cxGridItensDBTVCustomDrawCell(zorda::ui::TComponent* Sender, zorda::ui::TGridCell& Cell);
  zorda::ui::TcxButton* b_Composicao;
  zorda::ui::TPanel* pnlMensagemGrid;

  // Re-invoicing of returned goods ("BO"): "Inclui Produto do Boletim de Ocorrência" puts the order on
  // the report's load and adds one item per product of the report that still has goods to re-invoice.
  // The context comes from whoever opens the order entry for re-invoicing; without one the command
  // refuses.
  zorda::ui::TcxButton* B_AdicionaItens;
  TContextoRefaturamento* ContextoRefaturamento = nullptr;
  zorda::data::Query Q_boletim_ocorrencia_dev_item;
  zorda::data::StoredProc spQuantidadeRefaturar;
  zorda::data::Query Q_IncluirItemRefaturamento;
  zorda::data::UpdateSql Upd_IncluirItemRefaturamento;
  void B_AdicionaItensClick(zorda::ui::TComponent* Sender);
  void Q_IncluirItemRefaturamentoBeforePost(zorda::data::DataSet& DataSet);
  // The value rounded to that many decimal places, ties to even.
  static double ArredondaValor(int casas, double valor);
  // The client's credit limit, then its per-order or per-day limit, for a value about to be added to
  // the order (client query reopened first); false after its message under ".:: Advertência ::.".
  bool LimitesClientePermitem(zorda::data::Currency valor);
  // The minimum unit price of each item (by item key), as the grid's "Preço Mínimo" shows it.
  QHash<qint64, double> precoMinimoItem;
  // Two decimals, half up by the third decimal alone.
  static double Truncar(double Valor);

  // A read-only edit is clMenu (or clBtnFace where the screen says so), a writable one clWindow.
  static void corEdicao(QWidget* edit, bool habilitado, bool btnFace = false);
  // The colour name an edit was last given ("clWindow", "clMenu", "clBtnFace").
  static QString cor(const QWidget* edit);
  // A column of the items grid by its name.
  zorda::ui::TColumn* colunaItem(const QString& nome);

 private:
  // On a new order with the header complete, the item entry opens (and the re-invoicing box shows);
  // comSecao: the client exit's own test, which also asks the section and focuses the first missing field.
  void verificaCabecalhoCompleto(bool comSecao);
  zorda::data::Currency limiteDoPedido();
  // While the client exit fills the header, the exits it runs leave the item entry to its own test.
  bool preenchendoCliente = false;
  QString clienteDaTabela_;  // the client entity whose sections last set the table field
  void abreLocalEntrega(const QVariant& cliente, const QVariant& local, int localEntrega);
  void mostraLabelsLocal();
  void regiaoDoCliente();
  void regioesDoRepresentante();
  void copiaTabela(zorda::data::Query& q);
  void propoeCategoria();
  void propoeTabela();
  void checaCepCliente();
  void foca(QWidget* w);
  bool editandoPedido() const;
  void itensBotoes();
  void perguntaFecharPedido();
  bool fechouEditor = false;  // a close of the order closed the editor
  void recusa(const QString& mensagem, zorda::ui::TMsgDlgType tipo);
  void representanteDoUsuario();
  void reabreItens();
  void abreDialogoDeCorte(const std::function<zorda::ui::TForm*()>& cria);
  QVariant campo(const char* nome) const;
  bool nulo(const char* nome) const;
  QString origem() const;
};

// The order editor on one order, as billing's "&Editar Pedido" opens it: the order list created unseen
// (owned by `owner`, origin "CA") with its MainTable narrowed to the order of that company and emission
// day, the editor created on that MainTable in edit with "&Novo" off; abre shows it (modally, or as a
// test needs); both forms are freed afterwards, also on error.
ZORDA_ORDERS_EXPORT void abreEditorDoPedido(TComponent* owner, const QVariant& empresa, const QVariant& pedido,
                                            const QDateTime& emissao,
                                            const std::function<void(TF_DigitacaoPedidoDetalhe&)>& abre);

// The same for the launcher, the company and emission date read from the order, the application owning
// the forms; order 0 opens a new order of the current company, as the list's "&Novo" does.
void sobreEditorDoPedido(double pedido, const std::function<void(TF_DigitacaoPedidoDetalhe&)>& abre);

}  // namespace zorda::sales::orders
