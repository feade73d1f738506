#pragma once
// TF_Faturamento_Detalhe_Romaneio (F_Faturamento_Detalhe_Romaneio), "Detalhes Romaneio": the record
// editor of one load of the billing screen. It owns no data: MainTable is the billing screen's
// Q_Romaneio and every header control is bound to its DS_Romaneio, so the load row's checks on save
// are the billing screen's (Q_RomaneioBeforePost). Opened in closing mode or, with the billing
// screen's `frete` set, in freight mode. This unit holds the frame, the set-up on show, the header's
// exits and checks, the keyboard rules and the save.

#include "billing/loadeditor/U_ControlePallet.h"
#include "billing/loadeditor/U_Faturamento_Detalhe_Romaneio_PedidoFrete.h"
#include "billing/screen/U_Faturamento.h"
#include "framework/C_DetailGrid2.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/storedproc.h"
#include "platform/data/updatesql.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/screenregistry.h"

#include <QVariant>

#include <functional>
#include <memory>

namespace zorda::billing {

using namespace zorda::ui;

class TF_Faturamento_Detalhe_RomaneioPagamentoFrete;

// Edits and labels on a panel bound to the billing screen's load row (nothing bound without the
// screen), as the load editor's pages and its freight dialog lay them out.
struct CamposDoRomaneio {
  TComponent* dono;
  QWidget* painel;
  zorda::data::DataSource* fonte = F_Faturamento ? &F_Faturamento->DS_Romaneio : nullptr;
  TDBEdit* edit(const char* nome, const char* campo) const;
  TLabel* rotulo(const char* nome, const char* texto) const;
};

class TF_Faturamento_Detalhe_Romaneio : public zorda::framework::TF_DetailGrid2 {
 public:
  explicit TF_Faturamento_Detalhe_Romaneio(TComponent* owner);
  ~TF_Faturamento_Detalhe_Romaneio() override;
  const char* className() const override { return "TF_Faturamento_Detalhe_Romaneio"; }

  // ---- toolbar
  TSpeedButton *b_ImportaPesos, *b_CalcularFrete, *b_FecharFrete, *btnEncerrar, *btnControlePallet, *b_AlterarFrete;

  // ---- pages
  TPageControl* pgc_dados_gerais;
  TTabSheet *TBS_dados_gerais, *TBS_frete;
  // ---- the "Frete" tab: the carrier's table, the load's freight components, its weights
  TGroupBox* gbTabelaFrete;  // "Tabela Frete"
  TDBText *DBTextTabela, *DBTextValorTabela, *DBTextTipoValor, *DBTextFrota, *DBTextCapacidadeKg;
  TPanel* pnlFaixaKm;  // "Faixa:" km "Km" "R$" value "por Km"
  TDBText *DBTextDistanciaViagem, *DBTextValorKm;
  TLabel* lblFatorKm;
  TPanel* pnlBonus;  // "Valor Fechado", "Bônus KM", "Bônus Peso", "Total Frete"
  TDBText *DBTextValorFechado, *DBTextBonusKm, *DBTextBonusPeso, *DBTextTotalTabela, *DBTextPesoAcima;
  TPanel* pnlValoresFrete;
  TDBText* DBTextCapacidadeVeiculo;
  TLabel* LbValorFrete;
  TDBEdit *edtValorFrete, *edtValorDescarga, *edtValorPedagio, *edtValorSeguro, *edtDespesaAdicional;
  TDBText *DBTextTotalFrete, *DBTextPesoBruto, *DBTextPesoLiquido, *DBTextDistancia, *DBTextValorEntrega;
  TLabel* lblPesoBalancao;
  TDBCheckBox* chkPagarEntrega;  // "Pagar Taxa No. Entregas"
  // The per-order grids ("Fretes por Pedido"): manual (TabSheet2) and automatic (TabFreteAutomatico).
  TcxGridDBTableView *cxGridPedidoFrete, *cxGridFreteAutomatico;

  // ---- Panel1: seal, vehicle and crew, weighing, fiscal stamp
  TPanel* Panel1;
  TDBEdit *DBEdit6, *DBEditHorarioLacre, *DBEditCertificado;
  TDBEdit* DBEdit7;
  TSpeedButton* b_veiculo;
  TDBEdit *DBEditVeiculoDescricao, *DBEditCarreta1, *DBEditCarreta2;
  TDBEdit *DBEdit8, *DBEditMotoristaNome;
  TSpeedButton* b_motorista;
  TDBEdit *DBEdit9, *DBEditEntregadorNome;
  TSpeedButton* b_entregador;
  TDBEdit *DBE_Entregador2, *DBEditEntregador2Nome;
  TSpeedButton* b_entregador2;
  TDBEdit* DBEdit13;
  TSpeedButton* btn_pesagem;
  TLabel *lblSeloFiscal, *lblSerieSelo;
  TDBEdit *DBEditSeloNumero, *DBEditSeloDigito, *DBEditSeloSerie;
  TCheckBox* CheckBox1;

  // ---- load number, carrier, modality, sector
  TPanel *PanelRomaneioSetorEntrega, *PanelSetorEntrega, *PanelNumeroRomaneio, *pnlDadosEsquerda;
  TDBEdit *DBEdit15, *DBEditSetorDescricao;
  TSpeedButton* b_setor_entrega;
  TDBEdit *DBEditRomaneio, *DBEdit2, *DBEditRazaoSocial;
  TSpeedButton* b_transportadora;
  TDBLookupComboBox* dblkModalidadeFrete;
  TLabel* lblCarregamento;
  TDBEdit* DBEditCarregamento;
  TLabel* lblPedidoCTe;
  TDBEdit* edtPedidoCTe;
  TSpeedButton* btnPesquisaPedidoCTe;
  TLabel* lblTipoOperacao;
  TDBLookupComboBox* cmbTipoOperacaoTransportadora;

  // ---- plate
  TPanel* pnlPlacaVeiculo;
  TDBEdit* DBEdit1;
  TDBLookupComboBox* cmbUF;

  // ---- counts, client situation, lower tabs, container seals
  TPanel* Panel2;
  TDBEdit *DBEdit4, *DBEdit5;
  TLabel* lblProgresso;
  TGroupBox* GroupBox4;
  TLabel* lblLimitePedido;
  // The credit panel: per figure the client's column and the network's (head office) column.
  TDBText *DBTextCreditoCliente, *DBTextToleranciaCliente, *DBTextDebitoCliente, *DBTextPendentesCliente,
      *DBTextSaldoCliente, *DBTextLimitePedidoCliente;
  TDBText *DBTextCreditoRede, *DBTextToleranciaRede, *DBTextDebitoRede, *DBTextPendentesRede, *DBTextSaldoRede,
      *DBTextLimitePedidoRede;
  TPanel* Panel9;
  TPageControl* PageControl1;
  TTabSheet *TabPedidosSemLeitor, *TabPedidoSemLeitorHalvisca, *TabSheet2, *TabFreteAutomatico, *TabSheet3,
      *TabExpedicaoArmazem, *tbsTransporte, *TabRemessaFormacaoLote;
  // The "Transporte" tab: its "Produto Predominante" page.
  TPageControl* pgcTransporte;
  TTabSheet* tbsProdutoPredominante;
  TDBLookupComboBox* cmbTipoCarga;
  TDBEdit *DBEProdPredominante, *DBEDescProduto, *DBECepInicial, *DBECepFinal;
  TSpeedButton *btnProdPredominante, *btnCepInicial, *btnCepFinal;
  TLabel *lblNCM, *lblGTIN;
  TcxGridDBTableView* cxGridItens;  // the bulk items ("Pedidos Sem Leitor")
  TSpeedButton* btnObterPeso;
  TLabel* lblValorTotal;
  TDBText* DBTextValorTotal;
  TcxGridDBTableView* cxGridItensHalvisca;  // the per-item variant ("Pedido Sem Leitor")
  TDBText *DBTextPedidoPeso, *DBTextPedidoUnd, *DBTextExpedidoPeso, *DBTextExpedidoUnd;
  TPanel* Panel5;
  TDBEdit *DBEditLacreAgencia, *DBEditContainer, *DBEditLacreNavio, *DBEditLacreInspecao;

  // ---- queries
  zorda::data::Query Q_Parametros;
  zorda::data::Query Q_ParametrosExportacao;
  zorda::data::Query Q_Cliente;
  zorda::data::Query Q_Funcionario;
  // The load's items closed by hand, each post written at once through Upd_Item_Pedido.
  zorda::data::Query Q_Item_Pedido;
  zorda::data::DataSource DS_Item_Pedido;
  zorda::data::UpdateSql Upd_Item_Pedido;
  // The bulk items' total value and weights ("Valor Total").
  zorda::data::Query Q_TotalItem;
  zorda::data::DataSource DS_TotalItem;
  // The per-item variant: each post written at once, then the order's expedition state.
  zorda::data::Query Q_ItensSemLeitorHalvisca;
  zorda::data::DataSource DS_ItensSemLeitorHalvisca;
  zorda::data::UpdateSql Upd_ItensSemLeitorHalvisca;
  zorda::data::Query Q_TotalItensHalvisca;
  zorda::data::DataSource DS_TotalItensHalvisca;
  // Per order of the per-item grid: its items and those expedited.
  zorda::data::Query Q_VerificaPedidoHalvisca;
  zorda::data::Query Q_ModalidadePadrao;
  zorda::data::DataSource DS_ModalidadePadrao;
  zorda::data::Query Q_UF;
  zorda::data::DataSource DS_UF;
  zorda::data::Query Q_TIpoOperacaoTransportadora;
  zorda::data::DataSource DS_TIpoOperacaoTransportadora;
  // The current item's client credit figures (direct, or from the replicated history).
  // ---- freight (U_Faturamento_Detalhe_Romaneio_AbaFrete.cpp)
  zorda::data::Query Q_PedidoFrete;
  zorda::data::DataSource DS_PedidoFrete;
  zorda::data::UpdateSql Upd_PedidoFrete;
  zorda::data::Query Q_FretePedidoAutomatico;
  zorda::data::DataSource DS_FretePedidoAutomatico;
  zorda::data::UpdateSql Upd_FretePedidoAutomatico;
  zorda::data::Query Q_ValoresTelaAutomatico;
  zorda::data::DataSource DS_ValoresTelaAutomatico;
  zorda::data::Query Qr_TipoTabelaFrete;
  zorda::data::Query Q_Distancia_km;
  zorda::data::DataSource DS_Distancia_km;
  zorda::data::Query Q_TabelaPreco;
  zorda::data::DataSource DS_TabelaPreco;
  zorda::data::Query Q_ValorFrete;
  zorda::data::DataSource DS_ValorFrete;
  zorda::data::Query Q_PesoRomaneio;  // the gross and net weight of the load's items
  zorda::data::DataSource DS_PesoRomaneio;
  zorda::data::Query Q_TipoCarga;  // ZORDA_FIS.V_TIPO_CARGA
  zorda::data::DataSource DS_TipoCarga;
  zorda::data::Query Q_Credito_Cliente;
  zorda::data::DataSource DS_Credito_Cliente;
  zorda::data::StoredProc prcAtualizaHistCreditoCliente;
  // Waits between two failed refreshes of the replicated history (milliseconds).
  std::function<void(int)> pausa;

  // ---- state
  int vCodigoModalidadeFrete = 0;
  double vCodigoVeiculoOld = 0;
  bool v_pedido_exportacao = false;
  QString vRamoAtividade, vMetodoExpedicao, MASK_CNPJ, usuario;
  QVariant vUtilizaReplicacaoDados, vUtilizaLimiteCreditoRpl;
  bool vExecutouAtualizacaoLimiteCredCliente = false;
  bool vReterICMSFrete = false;
  std::unique_ptr<TPedidoFrete> cPedidoFrete;
  QVariant oldRateioFreteManual;
  bool vPermiteAlterarPedagio = false, vPermiteAlterarSeguro = false, vPermiteAlterarDescarga = false,
       vPermiteAlterarDespAdic = false;

  // ---- handlers
  void FormShow(TComponent* Sender) override;
  void FormClose(TComponent* Sender, TCloseAction& Action) override;
  void FormKeyPress(TComponent* Sender, QChar& Key) override;
  void B_GravaClick(TComponent* Sender) override;
  virtual void DBEdit2Exit(TComponent* Sender);
  virtual void DBEdit7Exit(TComponent* Sender);
  virtual void DBEdit8Exit(TComponent* Sender);
  virtual void DBEdit9Exit(TComponent* Sender);
  virtual void DBE_Entregador2Exit(TComponent* Sender);
  virtual void DBEdit15Exit(TComponent* Sender);
  virtual void cmbUFExit(TComponent* Sender);
  virtual void CheckBox1Click(TComponent* Sender);
  // ---- the "Transporte" tab (U_Faturamento_Detalhe_Romaneio_Transporte.cpp)
  virtual void DBEProdPredominanteExit(TComponent* Sender);
  virtual void btnProdPredominanteClick(TComponent* Sender);
  virtual void DBECepInicialExit(TComponent* Sender);
  virtual void DBECepFinalExit(TComponent* Sender);
  QString RetornaNCMProduto(double CodigoProduto);
  QString RetornaGTINProduto(double CodigoProduto, double CodigoEmpresa);
  void PreencheDadosTransporte();
  // ---- lookups (U_Faturamento_Detalhe_Romaneio_Pesquisas.cpp)
  virtual void b_transportadoraClick(TComponent* Sender);
  virtual void b_veiculoClick(TComponent* Sender);
  virtual void b_motoristaClick(TComponent* Sender);
  virtual void b_entregadorClick(TComponent* Sender);
  virtual void b_entregador2Click(TComponent* Sender);
  virtual void b_setor_entregaClick(TComponent* Sender);
  virtual void DBEdit13Exit(TComponent* Sender);
  virtual void btn_pesagemClick(TComponent* Sender);
  virtual void btnObterPesoClick(TComponent* Sender);
  virtual void b_ImportaPesosClick(TComponent* Sender);
  // "Em Falta" ticked or unticked on the current item.
  void CANCELADOChange(zorda::data::Field& Sender);

  // ---- routines
  bool TransportadoraGeraMDFe(double CodigoEmpresa, double CodigoTransportadora);
  void HabilitaCamposPorNota();
  void EdicaoItensPorEncerramento();
  void EdicaoItemAtual();
  void AjustaAlturaFormulario();
  // The height AjustaAlturaFormulario gave the form (the restored size; the editor opens maximised).
  int alturaFormulario() const { return altura_; }

  // ---- item checks and credit (U_Faturamento_Detalhe_Romaneio_Credito.cpp)
  bool UltrapassouCreditoDisponivel(double valor);
  bool UltrapassouLimitePedido(double valor);
  bool UltrapassouLimiteDia(double valor);
  void AbreCreditoCliente();
  void ExibeLimiteRede();
  void AtualizaTotalPedidoFechamento();
  void CalculaPesoBrutoItem();
  // The per-item variant (U_Faturamento_Detalhe_Romaneio_PorItem.cpp).
  void GravaItensSemLeitorPorItem();
  void ReabreItensSemLeitorPorItem(const QVariant& item);
  // Closing with weights imported per order: the bulk items not yet weighed take their ordered
  // quantity as weight (written at once).
  void PrePesagemItens();
  void ObtemPesoPesagem();
  void Q_Item_PedidoBeforePost(zorda::data::DataSet& DataSet);
  void Q_Item_PedidoAfterPost(zorda::data::DataSet& DataSet);

  // ---- freight (U_Faturamento_Detalhe_Romaneio_AbaFrete.cpp)
  void AtualizaValoresTela();
  void HabilitaBotoesFrete();
  void validarFreteContainer(bool recalcularTotal);
  virtual void b_CalcularFreteClick(TComponent* Sender);
  virtual void b_FecharFreteClick(TComponent* Sender);
  virtual void edtValorFreteExit(TComponent* Sender);
  virtual void b_AlterarFreteClick(TComponent* Sender);
  virtual void pgc_dados_geraisChange(TComponent* Sender);
  void AtualizaFretePedidos();

  // ---- documents and closing (U_Faturamento_Detalhe_Romaneio_Encerramento.cpp)
  TSpeedButton *btn_Adiciona, *btn_excluir;
  TDBGrid* DBGrid2;  // the certificates: "CSN"
  zorda::data::Query Q_Certificado;
  zorda::data::DataSource DS_Certificado;
  zorda::data::UpdateSql Upd_Certificado;
  // ---- the export links (tab "Remessa Formação Lote")
  TSpeedButton *btnInserirRemessaFormacaoLote, *btnExcluirRemessaFormacaoLote;
  TcxGridDBTableView* grdRemessaFormacaoLote;
  zorda::data::Query Q_ItemPedidoExportacao;
  zorda::data::DataSource DS_ItemPedidoExportacao;
  zorda::data::UpdateSql Upd_ItemPedidoExportacao;
  void ConfiguraRemessaFormacaoLote();
  void AbreRemessaFormacaoLote();
  virtual void btnInserirRemessaFormacaoLoteClick(TComponent* Sender);
  virtual void btnExcluirRemessaFormacaoLoteClick(TComponent* Sender);

  // ---- the "Expedição Armazém" tab (U_Faturamento_Detalhe_Romaneio_Armazem.cpp)
  TPanel* Panel6;
  TDBEdit* DBEditNotaRetorno;  // "Nota Retorno"
  TSpeedButton *SpeedButton1, *B_importar, *B_Detalhes;
  TPageControl* PageControl2;
  TTabSheet *TabPedidoArmazenagem = nullptr, *TabInconsistencias = nullptr;
  TcxGridDBTableView *grdPedidosArmazenagem, *grdInconsistencias;
  zorda::data::Query Q_Romaneio;  // the load's stored return file (ARQUIVO_IMPORTADO)
  zorda::data::Query Q_Inconsistencias, Q_InconsistenciasObrigatorias;
  zorda::data::DataSource DS_Inconsistencias;
  virtual void B_importarClick(TComponent* Sender);
  virtual void B_DetalhesClick(TComponent* Sender);
  virtual void SpeedButton1Click(TComponent* Sender);
  virtual void DBEditNotaRetornoExit(TComponent* Sender);
  // The tab as the stored return file and its inconsistencies make it.
  void AtualizaEstadoImportacao();
  virtual void btnEncerrarClick(TComponent* Sender);
  virtual void btn_AdicionaClick(TComponent* Sender);
  virtual void btn_excluirClick(TComponent* Sender);
  virtual void DBGrid2ColExit(TComponent* Sender);
  virtual void btnPesquisaPedidoCTeClick(TComponent* Sender);
  virtual void edtPedidoCTeExit(TComponent* Sender);
  virtual void btnControlePalletClick(TComponent* Sender);
  void BloqueiaPorLacre(const QString& lacre);
  void ExibePedidoCTe(bool exibe);
  void prc_atualizaQtde(TComponent* Sender, int qtde);
  // ---- the "Transporte" tab's toll vouchers and freight payments
  // (U_Faturamento_Detalhe_Romaneio_PagamentoFrete.cpp)
  TTabSheet *tbsValePedagio, *tbsPagamentoFrete;
  TcxGridDBTableView *grdValePedagio, *grdPagamentoFrete;
  TSpeedButton *btnInserirValePedagio, *btnAlterarValePedagio, *btnExcluirValePedagio;
  TSpeedButton *B_AddPagFrete, *B_ModPagFrete, *B_ExcluiPagFrete;
  zorda::data::Query Q_CteValePedagio;
  zorda::data::DataSource DS_CteValePedagio;
  zorda::data::UpdateSql Upd_CteValePedagio;
  zorda::data::Query Q_PagamentoFrete;
  zorda::data::DataSource DS_PagamentoFrete;
  zorda::data::UpdateSql Upd_PagamentoFrete;
  virtual void btnInserirValePedagioClick(TComponent* Sender);
  virtual void btnAlterarValePedagioClick(TComponent* Sender);
  virtual void btnExcluirValePedagioClick(TComponent* Sender);
  virtual void B_AddPagFreteClick(TComponent* Sender);
  virtual void B_ModPagFreteClick(TComponent* Sender);
  // For the demo launcher: the current payment's dialog set up as "B_ModPagFrete" opens it, unseen,
  // with `aberto` run on it (a dialog it opens is then seen on its own).
  void alteraPagamentoFreteSemMostrar(const std::function<void(TF_Faturamento_Detalhe_RomaneioPagamentoFrete&)>& aberto);
  virtual void B_ExcluiPagFreteClick(TComponent* Sender);
  void ExcluiDependentesPagamentoFrete(double IdPagamentoFrete);
  void AbreValePedagio();
  void AbrePagamentoFrete();

  // The pallet dialog, created at its first use; it lives as long as the editor.
  TF_ControlePallet* controlePallet() const { return F_ControlePallet_; }

 private:
  TF_Faturamento& faturamento() const;
  zorda::data::Query& romaneio() const;
  zorda::data::Field& campo(const char* nome) const;
  double numero(const char* nome) const;
  bool temNota() const;
  void aplicaMascarasPlaca(const QString& mascara);
  void pessoaExit(const char* codigo, const char* nome, const QString& mensagem);
  void buildLayout();
  void ligaPesquisas();
  void buildTransporte();
  void abreTiposCarga();
  void mostraNcmGtin();
  void cepExit(TDBEdit* edit);
  void pesquisaCep(TDBEdit* edit);
  void pesquisa(TDBEdit* edit, const QString& sql, bool segundaSerie);
  void buildQueries();
  void buildFrete();
  void buildCredito(QWidget* painel);
  void abreTotalItem();
  void buildPorItem();
  void abreItensSemLeitorPorItem();
  void Q_ItensSemLeitorHalviscaBeforePost(zorda::data::DataSet& DataSet);
  void Q_ItensSemLeitorHalviscaAfterPost(zorda::data::DataSet& DataSet);
  double limiteCredito();
  void mostraFrete();
  void buildAbaFrete();
  void buildGradesFrete();
  void exibeTabelaFrete(bool aoSelecionarAba);
  void reabreConsultasTabela();
  void reabrePedidoFrete();
  void reabreFreteAutomatico();
  void colunasFreteAutomatico();
  void Q_PedidoFreteAfterPost(zorda::data::DataSet& DataSet);
  double parametro(const char* nome) const;
  bool colunasFreteEditaveis_ = false;
  bool itensEditaveis_ = true;
  bool freteAutomatico() const;
  bool fechaFrete() const;  // the user's permite_fechamento_frete_venda
  bool freteFechado() const;
  void gravaEEdita();
  void buildEncerramento();
  void buildPagamentoFrete();
  void buildArmazem();
  void buildRemessaFormacaoLote();
  void mostraArmazem();
  void Q_PagamentoFreteBeforePost(zorda::data::DataSet& DataSet);
  void mostraEncerramento();
  void gravaCertificadoPendente();
  void fechaRomaneio();
  void reabreRomaneio();
  TF_ControlePallet* F_ControlePallet_ = nullptr;

  TF_Faturamento::EditorRomaneio estado_;
  int altura_ = 770;
};

extern LibraryGlobal<TF_Faturamento_Detalhe_Romaneio> F_Faturamento_Detalhe_Romaneio;

// The editor over the billing screen's load row, modal, released in every case ("F&echamento",
// "Fre&te"). With `aberto` the editor is set up on the row unseen and `aberto` runs on it instead (the
// demo launcher's: a dialog the editor opens is then the screen seen); its change is dropped afterwards.
void abreEditorNoRomaneio(TF_Faturamento& fat, const std::function<void(TF_Faturamento_Detalhe_Romaneio&)>& aberto = {});
// For the demo launcher: the editor in closing mode over the billing screen positioned on the load.
void abreEditorDoRomaneio(double romaneio, const std::function<void(TF_Faturamento_Detalhe_Romaneio&)>& aberto = {});
// The launcher entry of a dialog of the editor: `abre` opens it from the editor set up unseen on the
// demo load 1450.
zorda::ui::ScreenEntry telaDoEditor(const QString& nome, const std::function<void(TF_Faturamento_Detalhe_Romaneio&)>& abre);

}  // namespace zorda::billing
