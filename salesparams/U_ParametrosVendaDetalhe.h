#pragma once
// "Detalhes Parâmetros Módulo de Vendas": the tabbed editor of one company's sales parameter row. It
// holds no copy of the row: its data-aware controls are bound to the list form's dsMainTable, whose
// MainTable handlers set the defaults of a new row and run the save steps; the save steps read this
// editor through F_ParametrosVendaDetalhe. Each tab's controls are built by its own unit
// (U_ParametrosVendaDetalhe_<tab>.cpp); this unit has the editor as a whole: creation, the show sequence, the company selector, the save button and
// its checks, "Novo", closing, and the agent-type permission rows.

#include "platform/data/datasource.h"
#include "platform/data/memtable.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/dbverticalgrid.h"
#include "platform/ui/menus.h"
#include "salesparams/C_CampoHoraXE.h"
#include "salesparams/C_TabControlXE.h"
#include "salesparams/C_FormsXE.h"
#include "salesparams/C_PesquisaGlobalXE.h"

#include <QHBoxLayout>
#include <QHash>
#include <list>
#include <memory>

namespace zorda::salesparams {

class TF_ParametrosVenda;
class TF_ParametrosVendaDetalheAgente;

class TF_ParametrosVendaDetalhe : public TCF_DetailGridXE {
 public:
  explicit TF_ParametrosVendaDetalhe(TComponent* owner, const QString& name = QStringLiteral("F_ParametrosVendaDetalhe"));
  ~TF_ParametrosVendaDetalhe() override;
  const char* className() const override { return "TF_ParametrosVendaDetalhe"; }

  TPanel* Panel4;
  TLabel* Label1;  // "Empresa"
  TDBLookupComboBox* DBLookupComboBox1;
  TPageControl* PageControl1;
  TTabSheet *TabSheet2, *tabEstoqueCentralizado, *TabSheet7, *TabSheet5, *TabSheet6, *TabSheetExp, *TabSheet15, *TabSheet8,
      *TabSheet9, *TabSheet10, *TabSheet24, *tabRoteirizacao;
  TLabel* Label4;    // "Limite Troca"
  TDBEdit* DBEdit4;  // PERCENTUAL_LIMITE_TROCA, first control of an existing row

  // ---- Parâmetros Gerais
  TDBEdit *DBEdit5, *DBEdit9, *DBEdit46, *DBEDT_DiasLimiteRomaneio, *DBEdit57, *DBEdit10, *DBEdit16;
  TSpeedButton *SpeedButton1, *b_almoxarifado, *SpeedButton24, *SpeedButton27, *b_CategoriaEntrada, *SpeedButton11;
  TDBRadioGroup *DBRG_AlteraComissao, *DBRG_CondicaoDesconto;
  TDBCheckBox *DBCHK_UtilizaContaCorrente, *DBCHK_LimitarDias, *chkControleLogsEtiquetas, *chkInformacoesObrigatoriasPrecadastro,
      *CHK_EmailObrigatorio;
  TPageControl* PGC_Bottom;
  TTabSheet *TBS_Transferencia, *TBS_PreCad, *TBS_Permissoes;
  TGroupBox *GBX_RemocaoPedidos, *GBX_CancelRomaneio;
  TcxGridDBTableView *CXG_RemocaoPedido, *CXG_CancelamentoRomaneio;
  TSpeedButton *B_AddUserRemovePedido, *B_ExcluiUserRemovePedido, *B_AddUserCancelRomaneio, *B_ExcluiUserCancelRomaneio;
  zorda::data::Query Q_RemocaoPedido, Q_CancelamentoRomaneio;
  zorda::data::DataSource DS_RemocaoPedido{&Q_RemocaoPedido}, DS_CancelamentoRomaneio{&Q_CancelamentoRomaneio};

  virtual void DBCHK_LimitarDiasClick(TComponent* Sender);
  virtual void btnAddUsuarioRecep(TComponent* Sender);
  virtual void B_ExcluiUserRemovePedidoClick(TComponent* Sender);
  virtual void B_AddUserCancelRomaneioClick(TComponent* Sender);
  virtual void B_ExcluiUserCancelRomaneioClick(TComponent* Sender);

  // ---- Estoque
  TDBRadioGroup *rgOrigem, *rgSegmentarCota, *rgValidarCota;
  TDBCheckBox *ckbUtilizaEstoqueReservado, *DBCheckBoxEstoqueNegativo, *ckbDeduzirPedidosEmCarteiraCotaDia, *ckbDescontarCotaQtdReservada;
  TDBEdit *edtQtdeConsultaInicial, *edtQtdeSobConsultaFinal;
  TGroupBox* GroupBoxCotaEstoque;
  TPageControl* pgCotaEstoqueComercial;
  TTabSheet *tabGeral, *tabCategoriasHabilitadas;
  TcxGridDBTableView* gridCategoriasHabilitadas;
  TPanel* pnAcoesGridCH;
  TSpeedButton *btnAddCH, *btnDeleteCH;
  zorda::data::Query QryCategoriasHabilitadas;
  zorda::data::DataSource DS_CategoriasHabilitadas{&QryCategoriasHabilitadas};

  virtual void ckbUtilizaEstoqueReservadoClick(TComponent* Sender);
  virtual void btnAddCHClick(TComponent* Sender);
  virtual void btnDeleteCHClick(TComponent* Sender);

  // ---- Pedido: panel, Pedido WEB, Tabela de Preço, Custo Produto, Sintegra, Cancelamento Pedido
  TPanel* Panel5;
  TDBRadioGroup *cxRgFiltroPedido, *cxRgFiltroCategoriaPed, *DBRG_TipoNomeCliente, *rdModeloImpressao;
  TDBCheckBox *DBTipoFrete, *ckUtilizaCorteAutomaticoPedido, *chkEspecieCobranca, *chkValidadeDuplicidadePedido,
      *chkTabelaPrecoDescentralizada, *chkCancelarAutPedidos;
  TLabel* Lbl_EspecieCobranca;
  TDBEdit *edt_EspecieCobranca, *DBEdit20, *edtDiasCancelamento;
  TSpeedButton *B_EspecieCobranca, *b_indice_taxa;
  TPageControl* pgPedidos;
  TTabSheet *tabPedWeb, *TabSheet33, *TabSheet34, *TabSheet35, *TabSheet36, *tabDataEntrega, *tabCampanhaVenda, *tabHorarioDigitacao,
      *tabFechamentoPedido, *tabFormaExpedicao;
  TPageControl* pgTabelaPreco;
  TTabSheet *tsGeral, *tsAtualizacaoTabelaFilha;
  TMaskEdit* edtHorarioCancelamentoPedido;
  TGroupBox* grbExcecaoAgentes;
  TcxGridDBTableView* cxGridExcecaoPorAgenteVendas;
  TSpeedButton *btnAdicionarExcecaoAgente, *btnExcluirExcecaoAgente;
  zorda::data::Query Q_ExcecaoPorAgenteVendas;
  zorda::data::DataSource DS_ExcecaoPorAgenteVendas{&Q_ExcecaoPorAgenteVendas};

  virtual void TabSheet7Show(TComponent* Sender);
  virtual void chkEspecieCobrancaClick(TComponent* Sender);
  virtual void chkTabelaPrecoDescentralizadaClick(TComponent* Sender);
  virtual void chkCancelarAutPedidosClick(TComponent* Sender);
  virtual void btnAdicionarExcecaoAgenteClick(TComponent* Sender);
  virtual void btnExcluirExcecaoAgenteClick(TComponent* Sender);
  // With the row in edit or insert: the price tables sharing a number (within the company when
  // Descentralizada, across companies otherwise) are listed in a warning and the action aborted
  // silently. False when there are none or the row is not being edited.
  bool ExisteInconsistenciaNumeroTabela(bool Descentralizada, double codigo_empresa);

  // ---- Pedido: Data Entrega
  TDBCheckBox* ckbValidarDataEntregaPedido;
  TDBRadioGroup *rdgTipoValidacaoData, *rgMaximoDiasEntrega;
  TDBEdit* dbMaximoDiasEntrega;
  TSpeedButton *btnAdicionarExcecaoRegiaoVenda, *btnExcluirExcecaoRegiaoVenda;
  TPageControl* pgDataEntrega;
  TTabSheet *tabHorarios, *tabExcecoes;
  TTabControl* tabControlDataEntrega;
  TcxGridDBTableView *cxGridDataEntregaPedido, *cxGridUsuarioDataEntrega;
  TSpeedButton *SpeedButton45, *SpeedButton46;
  zorda::data::Query Q_DescricaoAbaDataEntrega, Q_TabelaHorariosDataEntrega, Q_InserirDataEntregaGeral, Q_InserirExcecaoDataEntrega,
      Q_ExcecoesUsuarioDataEntrega;
  zorda::data::DataSource DS_TabelaHorariosDataEntrega{&Q_TabelaHorariosDataEntrega},
      DS_ExcecoesUsuarioDataEntrega{&Q_ExcecoesUsuarioDataEntrega};

  void CarregaAbasDataEntrega();
  void SelecionaAbaDataEntrega(double sequencial);
  virtual void tabControlDataEntregaChange(TComponent* Sender);
  virtual void cxDBCheckBox1PropertiesEditValueChanged(TComponent* Sender);
  virtual void btnAdicionarExcecaoRegiaoVendaClick(TComponent* Sender);
  virtual void btnExcluirExcecaoRegiaoVendaClick(TComponent* Sender);
  virtual void SpeedButton45Click(TComponent* Sender);
  virtual void SpeedButton46Click(TComponent* Sender);

  // ---- Pedido: Campanha Venda, Horário Digitação, Fechamento Pedido, Forma Expedição
  TDBEdit *edtAPIIntegracaoSMS, *edtAutoTextoSMS, *edtAPIIntegracaoLinkCurto, *edtLinkBaseCampanhaVenda, *edtAutoTextoEmailCampanhaVenda,
      *edtAutoTextoLiberacaoPreco;
  TSpeedButton *btnAPIIntegracaoSMS, *btnAutoTextoSMS, *btnAPIIntegracaoLinkCurto, *btnAutoTextoEmailCampanhaVenda,
      *btnAutoTextoLiberacaoPreco;
  TDBCheckBox *dbchkAtivaHorario, *ckbUtilizaNotificacaoLiberacaoPreco, *ckbContaCorrenteFlexUtiliza, *dbchk_bloqueia_formaexpedicao;
  TMaskEdit *cxdbedtHoraInicial, *cxdbedtHoraFinal;
  TDBDateEdit* edtContaCorrenteFlexInicio;
  TGroupBox *GroupBoxExcecoesHorario, *GroupBoxUsuariosExpedicao;
  TcxGridDBTableView *cxgExcecoes, *cxGRD_UsuarioFormaExpedicao;
  TSpeedButton *btnAdicionarHorarioPedido, *btnExcluirHorarioPedido, *btnAtualizaHorarioPedido, *btn_adicionarUsuarioExpedicao,
      *btn_ExcluirUsuarioExpedicao;
  zorda::data::Query Q_ExcecoesUsuarioPedidos, Q_UsuarioFormaExpedicao;
  zorda::data::DataSource DS_ExcecoesUsuarioPedidos{&Q_ExcecoesUsuarioPedidos}, DS_UsuarioFormaExpedicao{&Q_UsuarioFormaExpedicao};

  void HabilitaHorarioDigitacao();
  void HabilitaNotificacaoLiberacaoPreco();
  void HabilitaFormaExpedicao();
  virtual void dbchkAtivaHorarioClick(TComponent* Sender);
  virtual void ckbUtilizaNotificacaoLiberacaoPrecoClick(TComponent* Sender);
  virtual void ckbContaCorrenteFlexUtilizaClick(TComponent* Sender);
  virtual void dbchk_bloqueia_formaexpedicaoClick(TComponent* Sender);
  virtual void btnAdicionarHorarioPedidoClick(TComponent* Sender);
  virtual void btnAtualizaHorarioPedidoClick(TComponent* Sender);
  virtual void btnExcluirHorarioPedidoClick(TComponent* Sender);
  virtual void btn_adicionarUsuarioExpedicaoClick(TComponent* Sender);
  virtual void btn_ExcluirUsuarioExpedicaoClick(TComponent* Sender);
  void Q_ExcecoesUsuarioPedidosBeforePost(zorda::data::DataSet& DataSet);

  // The code fields of the tabs, by code column; the hour edits, by their edit.
  // ---- Faturamento: the billing switches grid above the sub-tabs
  TcxDBVerticalGrid* DBVerticalGrid_Faturamento = nullptr;
  TPageControl* PageControl4 = nullptr;
  zorda::data::Query Qr_TipoCarga, Qr_ProdutoPredominante;
  zorda::data::DataSource DS_TipoCarga{&Qr_TipoCarga}, DS_ProdutoPredominante{&Qr_ProdutoPredominante};

  void HabilitaCotaFaturamentoDias(bool status);
  void habilitaQuantidadeDiasPendentes(bool status);
  void HabilitaCotaEspeciePreferencial();
  void HabilitaDataInicioControleFaturamento();
  // The look of a grid row that may (or may not) be edited now.
  void EstiloLinhaFaturamento(const QString& coluna, bool editavel);
  virtual void DBVerticalGrid_FaturamentoDBEditorIMPRIME_CANHOTO_PENDENTE_FATEditPropertiesEditValueChanged(TComponent* Sender);
  virtual void DBVerticalGrid_FaturamentoCANHOTO_PENDENTE_DIASEditPropertiesEditValueChanged(TComponent* Sender);
  virtual void DBVerticalGrid_FaturamentoDBEditorATIVAR_CONTROLE_DT_FATURAMENTEditPropertiesEditValueChanged(TComponent* Sender);
  virtual void DBVerticalGrid_FaturamentoDBEditorDATA_INICIO_CONTROLE_FATEditPropertiesEditValueChanged(TComponent* Sender);
  virtual void DBVerticalGrid_FaturamentoUTILIZA_FATURAMENTO_COTAEditPropertiesEditValueChanged(TComponent* Sender);
  virtual void DBVerticalGrid_FaturamentoCOTA_FATURAMENTO_ATEEditPropertiesEditValueChanged(TComponent* Sender);
  virtual void DBVerticalGrid_FaturamentoDBEditorHORA_SAIDA_FATURAMENTOEditPropertiesEditValueChanged(TComponent* Sender);
  virtual void DBVerticalGrid_FaturamentoDESCRICAO_TERMO_COMPROMISSOEditPropertiesButtonClick(TComponent* Sender);
  virtual void DBVerticalGrid_FaturamentoDESCRICAO_TERMO_COMPROMISSOEditPropertiesChange(TComponent* Sender);
  virtual void DBVerticalGrid_FaturamentoDESCRICAO_TERMO_COMPROMISSOEditPropertiesValidate(TComponent* Sender, QVariant& DisplayValue);
  virtual void DBVerticalGrid_FaturamentoCODIGO_ESPECIE_MEIA_NOTAEditPropertiesButtonClick(TComponent* Sender);
  virtual void DBVerticalGrid_FaturamentoCODIGO_ESPECIE_MEIA_NOTAEditPropertiesChange(TComponent* Sender);
  virtual void DBVerticalGrid_FaturamentoCODIGO_ESPECIE_MEIA_NOTAEditPropertiesValidate(TComponent* Sender, QVariant& DisplayValue);
  virtual void DBVerticalGrid_FaturamentoDESCRICAO_ESPECIE_COBRANCAEditPropertiesButtonClick(TComponent* Sender);
  virtual void DBVerticalGrid_FaturamentoDESCRICAO_ESPECIE_COBRANCAEditPropertiesChange(TComponent* Sender);
  virtual void DBVerticalGrid_FaturamentoDESCRICAO_ESPECIE_COBRANCAEditPropertiesValidate(TComponent* Sender, QVariant& DisplayValue);
  // ---- Faturamento sub-pages: species and series, cancellation, import, observations
  TTabSheet *TabSheet18 = nullptr, *TabSheet19 = nullptr, *TabArquivoExpedicao = nullptr, *TabSheet23 = nullptr, *tabObservacaoNota = nullptr;
  TDBEdit *DBEdit38 = nullptr, *DBEdit11 = nullptr, *DBEdit39 = nullptr, *DBEdit42 = nullptr, *DBEdit40 = nullptr, *DBEdit43 = nullptr,
          *DBEdit41 = nullptr, *DBEdit44 = nullptr, *DBEdit81 = nullptr, *DBEdit82 = nullptr, *DBEditEspNfse = nullptr, *DBEnfSE = nullptr,
          *edtEntradaEspecie = nullptr, *edtEntradaSerie = nullptr, *edtSaidaEspecie = nullptr, *edtSaidaSerie = nullptr;
  TDBCheckBox* DBCheckBox22 = nullptr;
  TDBEdit *DBEdit37 = nullptr, *DBEdit48 = nullptr, *dbeTipoMovEstoqueEstorno = nullptr, *edtDestinoRecep = nullptr;
  TSpeedButton *SpeedButton22 = nullptr, *SpeedButton25 = nullptr, *btnPesquisaTipoMovEstoqueEstorno = nullptr, *btnDestino = nullptr;
  TDBText* txtDestino = nullptr;
  TDBCheckBox *chkExigeRecpFisRetEstCancelamento = nullptr, *cxRetornoAutomatico = nullptr;
  TGroupBox* grExigeRecepcao = nullptr;
  TDBCheckBox* DBCheckBox63 = nullptr;
  TDBEdit *DBEdit93 = nullptr, *DBEdit94 = nullptr;
  TSpeedButton *SpeedButton42 = nullptr, *SpeedButton43 = nullptr;
  TPanel* pnlEtqOV = nullptr;
  TcxGridDBTableView* cxGrid1 = nullptr;
  TSpeedButton *b_SelecionarTodosEtqOV = nullptr, *b_DesmarcarTodosEtqOv = nullptr, *b_InverterSelecaoEtqOV = nullptr;
  zorda::data::Query Q_GeraSaidaEstoque;
  zorda::data::DataSource DS_GeraSaidaEstoque{&Q_GeraSaidaEstoque};
  virtual void b_SelecionarTodosEtqOVClick(TComponent* Sender);
  virtual void b_DesmarcarTodosEtqOvClick(TComponent* Sender);
  virtual void b_InverterSelecaoEtqOVClick(TComponent* Sender);
  // Every group's flag set by `novo` from its current one, each row posted (and so stored) at once.
  void marcaGrupos(const std::function<int(int)>& novo);
  TDBEdit *DBEditObsPauta = nullptr, *DBEditObsLocalEntrega = nullptr;
  TDBMemo* DBMemoObsCorpo = nullptr;
  virtual void DBEdit11Exit(TComponent* Sender);
  virtual void SpeedButton22Click(TComponent* Sender);
  virtual void chkExigeRecpFisRetEstCancelamentoClick(TComponent* Sender);
  virtual void cxRetornoAutomaticoClick(TComponent* Sender);
  virtual void DBCheckBox63Click(TComponent* Sender);
  virtual void btnDestinoClick(TComponent* Sender);
  virtual void edtDestinoRecepExit(TComponent* Sender);
  // "Arquivo Expedição": the e-mail template of the shipment file sent at billing.
  TDBEdit* dbedtAutoTexto = nullptr;
  TSpeedButton* spbPesquisarAutoTexto = nullptr;
  virtual void PageControl4Change(TComponent* Sender);

  // ---- Faturamento: the Fundeinfra payable
  TTabSheet* tbsFundeinfra = nullptr;
  TDBCheckBox *cbkGerarFundeinfra = nullptr, *cbkVencimentoProximoMes = nullptr;
  TDBEdit *dbeTipoImpostoFundeinfra = nullptr, *dbeEmpresaLocal = nullptr, *dbeEspecie = nullptr, *dbeFornecedor = nullptr,
          *dbeContaContabil = nullptr, *dbeObjetoCusto = nullptr, *dbePrefixoDocumento = nullptr, *dbsDiaVencimento = nullptr;
  TSpeedButton *btPesquisaImpostoFundeinfra = nullptr, *btnEmpresaLocalFundeinfra = nullptr, *btnEspecieFundeinfra = nullptr,
               *btnFornecedorFundeinfra = nullptr, *btnContaContabilFundeinfra = nullptr, *btnObjetoCustoFundeinfra = nullptr;
  TLabel *lblDescricaoImpostoFundeinfra = nullptr, *lblDescricaoEmpresaLocal = nullptr, *lblDescricaoEspecie = nullptr,
         *lblDescricaoFornecedor = nullptr, *lblDescricaoContaContabil = nullptr, *lblDescricaoObjetoCusto = nullptr;
  TDBRadioGroup* cxDBRadioGroup6 = nullptr;
  void HabilitaFundeinfra(bool AStatus, const QColor& ACor, bool AClearFields);
  virtual void cbkGerarFundeinfraClick(TComponent* Sender);
  virtual void tbsFundeinfraShow(TComponent* Sender);
  virtual void dbeObjetoCustoExit(TComponent* Sender);
  virtual void btPesquisaImpostoFundeinfraClick(TComponent* Sender);
  virtual void btnEmpresaLocalFundeinfraClick(TComponent* Sender);
  virtual void btnEspecieFundeinfraClick(TComponent* Sender);
  virtual void btnFornecedorFundeinfraClick(TComponent* Sender);
  virtual void btnContaContabilFundeinfraClick(TComponent* Sender);
  virtual void btnObjetoCustoFundeinfraClick(TComponent* Sender);
  void pesquisaFundeinfra(TDBEdit* edit, const QString& consulta, int resultado, bool comoTexto);
  QString restricaoObjetoFundeinfra();

  // ---- Faturamento: Nota Fiscal Eletrônica / Geral
  TTabSheet *TabSheet20 = nullptr, *TabSheet21 = nullptr;
  TPageControl* PageControl5 = nullptr;
  TDBCheckBox *DBCheckBox47 = nullptr, *DBCheckBox54 = nullptr, *CB_Imprime_NSServicoFormulario = nullptr, *CB_IMPRIMIR_TARJA_NFE_CANCELADA = nullptr,
              *CB_IMPRIMIR_DODUMENTO_PDF = nullptr, *DBCheckBox12 = nullptr, *DBCheckBox2 = nullptr;
  TGroupBox* GroupBox17 = nullptr;
  TDBEdit *DBEdit69 = nullptr, *DBEdit68 = nullptr, *DBEdit70 = nullptr, *DBEdit72 = nullptr, *DBEdit73 = nullptr;
  TSpeedButton* SpeedButton35 = nullptr;
  TDBRadioGroup *cxDBRadioGroup1 = nullptr, *cxDBRadioGroup2 = nullptr, *cxDBRadioGroup4 = nullptr;
  TTabSheet* TabSheet22 = nullptr;
  TGroupBox* GroupBox13 = nullptr;
  TDBGrid* DBGrid4 = nullptr;
  TSpeedButton *SpeedButton41 = nullptr, *SpeedButton39 = nullptr;
  zorda::data::Query Q_NFE_Contingencia;
  zorda::data::DataSource DS_NFE_Contingencia{&Q_NFE_Contingencia};
  virtual void SpeedButton41Click(TComponent* Sender);
  virtual void SpeedButton39Click(TComponent* Sender);
  void Q_NFE_ContingenciaBeforePost(zorda::data::DataSet& DataSet);
  void abreContingencia();
  // Posts the authorisation being added (written at once), then reads the list again.
  void PostaContingencia();
  void VerificaTipoNF();
  virtual void DBCheckBox47Click(TComponent* Sender);
  virtual void cxDBRadioGroup4Click(TComponent* Sender);
  virtual void SpeedButton35Click(TComponent* Sender);
  // The folder chooser of the editor's folder buttons: writes the chosen folder into the column (the
  // row put in edit); nothing on cancel.
  // The dialog starts from `inicial` when given, else from the column's folder.
  void EscolhePasta(const QString& coluna, const QString& inicial = QString());
  // Page "Autorização Download XML": the entities allowed to download the company's XML, each
  // row added or removed written at once.
  TTabSheet* TabSheet3 = nullptr;
  TGroupBox* GroupBox1 = nullptr;
  TcxGridDBTableView* cxGridDBTableView2 = nullptr;
  TSpeedButton *btnAdicionaAutorizacaoDownloadXML = nullptr, *btnExcluiAutorizacaoDownloadXML = nullptr;
  zorda::data::Query Q_Autorizacao_Download_XML;
  zorda::data::DataSource DS_Autorizacao_Download_XML{&Q_Autorizacao_Download_XML};
  virtual void btnAdicionaAutorizacaoDownloadXMLClick(TComponent* Sender);
  virtual void btnExcluiAutorizacaoDownloadXMLClick(TComponent* Sender);
  void Q_Autorizacao_Download_XMLBeforePost(zorda::data::DataSet& DataSet);
  void abreAutorizacaoDownloadXML();

  // ---- Faturamento: Dados Adicionais Danfe and Volume por Produto
  TTabSheet *tsDadosAdicionaisDanfe = nullptr, *tsVolumeProduto = nullptr;
  TDBMemo* mmDados = nullptr;
  TPanel *Panel8 = nullptr, *Panel2 = nullptr;
  TSpeedButton *bAdicionaVariavelDados = nullptr, *b_modificaDanfe = nullptr, *btnAdicionaVolume = nullptr, *btnExcluirVolume = nullptr;
  TDBCheckBox *DBCheckBox76 = nullptr, *DBCheckBox71 = nullptr;
  TcxGridDBTableView* cxGridDBTableView1 = nullptr;
  zorda::data::Query Q_VolumeProduto;
  zorda::data::DataSource DS_VolumeProduto{&Q_VolumeProduto};
  virtual void bAdicionaVariavelDadosClick(TComponent* Sender);
  virtual void b_modificaDanfeClick(TComponent* Sender);
  virtual void btnAdicionaVolumeClick(TComponent* Sender);
  virtual void btnExcluirVolumeClick(TComponent* Sender);
  // With "Volume por Produto" on screen: the listed products read again.
  void AtualizaVolumeProduto();

  // ---- Faturamento: Frete (billing freight; the NF-e freight modalities, shared by every company)
  TTabSheet *tbFrete = nullptr, *tbFreteGeral = nullptr, *tabFreteModalidade = nullptr;
  TPageControl* PageControl9 = nullptr;
  TDBLookupComboBox* dblkModalidadeFrete = nullptr;
  TDBRadioGroup* cxDBRAtribuirModFrete = nullptr;
  TDBCheckBox *DBCheckBox37 = nullptr, *DBCheckBox17 = nullptr, *DBCheckBox6 = nullptr, *DBCheckBox51 = nullptr, *chkSomaFreteBaseIPI = nullptr,
              *DBCheckBox52 = nullptr, *chkRetencaoICMSFrete = nullptr, *DBCheckBox55 = nullptr;
  TGroupBox* grpbxFreteFaturamento = nullptr;
  TDBEdit *edtAliquotaICMSFrete = nullptr, *edtCFOPICMSFrete = nullptr;
  TSpeedButton *btnCFOPICMSFrete = nullptr, *btnNovaModalidadeFrete = nullptr, *btnExcluirModalidadeFrete = nullptr;
  TPanel* Panel3 = nullptr;
  TcxGridDBTableView* cxGridModalidadeFrete = nullptr;
  zorda::data::Query Q_ModalidadePadrao, Q_ModalidadeFrete;
  zorda::data::DataSource DS_ModalidadePadrao{&Q_ModalidadePadrao}, DS_ModalidadeFrete{&Q_ModalidadeFrete};
  virtual void DBCheckBox37Click(TComponent* Sender);
  virtual void chkRetencaoICMSFreteClick(TComponent* Sender);
  virtual void btnCFOPICMSFreteClick(TComponent* Sender);
  virtual void edtCFOPICMSFreteExit(TComponent* Sender);
  virtual void btnNovaModalidadeFreteClick(TComponent* Sender);
  virtual void btnExcluirModalidadeFreteClick(TComponent* Sender);
  virtual void dblkModalidadeFreteCloseUp(TComponent* Sender);
  void Q_ModalidadeFreteBeforePost(zorda::data::DataSet& DataSet);
  // The enabling (read-only state and colours) of the retention's rate and CFOP edits.
  void habilitaRetencaoICMSFrete();

  // ---- ICMS: the ICMS guide payable, advance ICMS-ST and its receivable title
  TGroupBox *GroupBox4 = nullptr, *GroupBox20 = nullptr, *quadroStAntecipado = nullptr, *GroupBox22 = nullptr;
  TPanel* Panel14 = nullptr;
  TLabel *Label18 = nullptr, *Label106 = nullptr;
  TDBEdit *DBEdit12 = nullptr, *DBEdit14 = nullptr, *DBEdit15 = nullptr, *DBEdit17 = nullptr, *DBEdit85 = nullptr, *DBEdit86 = nullptr,
          *DBEdit87 = nullptr, *DBEdit88 = nullptr, *DBEdit98 = nullptr;
  TSpeedButton *SpeedButton3 = nullptr, *SpeedButton4 = nullptr, *SpeedButton6 = nullptr, *SpeedButton7 = nullptr, *b_empenho_ant = nullptr,
               *b_objeto_custo = nullptr, *b_especie_ant = nullptr, *b_empresaLocal = nullptr, *b_configurarUF = nullptr;
  TDBCheckBox *DBCheckBox67 = nullptr, *DBCheckBox68 = nullptr, *DBcheckIncluiICMSAntecipado = nullptr;
  // The account rule of advance ICMS-ST: CONTA_CONTABIL_ICMSST_ANT from the account, and its cost
  // object filled and locked, open, or cleared and locked as the account asks.
  void verifica_conta_contabil_st_antecipado(const QVariant& conta);
  virtual void DBEdit85Exit(TComponent* Sender);
  virtual void b_empenho_antClick(TComponent* Sender);
  virtual void DBCheckBox68Click(TComponent* Sender);
  virtual void DBcheckIncluiICMSAntecipadoClick(TComponent* Sender);
  virtual void b_configurarUFClick(TComponent* Sender);

  // ---- Expedição: the dispatch settings grid, its exempt products and allowed workstations
  TcxDBVerticalGrid* cxDBVerticalGrid1 = nullptr;
  TPanel* pnlBottom = nullptr;
  TSpeedButton *b_Expandir = nullptr, *b_Retrair = nullptr;
  zorda::data::Query Q_LayoutEtiqueta, Q_LayoutEtiquetaClienteOsso, Q_LayoutEtiquetaPesagemPallet, Q_Layout, Q_Camaras, Q_AutoTexto,
      Q_TipoMovimentacao, Q_ExcecoesExpedicao;
  zorda::data::DataSource DS_LayoutEtiqueta{&Q_LayoutEtiqueta}, DS_LayoutEtiquetaClienteOsso{&Q_LayoutEtiquetaClienteOsso},
      DS_LayoutEtiquetaPesagemPallet{&Q_LayoutEtiquetaPesagemPallet}, DS_Layout{&Q_Layout}, DS_Camaras{&Q_Camaras},
      DS_AutoTexto{&Q_AutoTexto}, DS_TipoMovimentacao{&Q_TipoMovimentacao};
  // The display text of the "Exceções" row: the exempt products as "code-description" joined by ";".
  static QString& TextoExcecoesExpedicao();
  void HabilitaDesabilitaSubNiveisExpedicao();
  QString ListaEstacoesCaixaria(double empresa);
  QString ListaEstacoesCarneOsso(double empresa);
  virtual void b_ExpandirClick(TComponent* Sender);
  virtual void b_RetrairClick(TComponent* Sender);
  virtual void cxDBVerticalGrid1DBEditorRow9EditPropertiesButtonClick(TComponent* Sender);
  virtual void VG_ESTACOES_TRABALHO_CAIXARIAEditPropertiesButtonClick(TComponent* Sender);
  virtual void VG_ESTACOES_TRABALHO_CARNE_OSSOEditPropertiesButtonClick(TComponent* Sender);
  // The grid focused on one of its rows (the Expedição page brought first).
  void FocaLinhaExpedicao(const QString& coluna);
  // The grid row's name of a column.
  static QString LinhaExpedicao(const QString& coluna);

  // ---- Devolução Nota de Saída
  TDBCheckBox *DBCheckBox16 = nullptr, *DBCheckBox43 = nullptr, *DBCheckBox45 = nullptr, *DBCheckBox77 = nullptr,
              *chkPermitirNFeNaoAutorizada = nullptr, *ckbDescontoAcordoComercial = nullptr, *DBCheckBoxPermiteDevolucaoUmBoAberto = nullptr,
              *chkIncluirBODanfe = nullptr;
  TLabel* lblTipoBaixaDevolucao = nullptr;
  TDBEdit *DBEdit23 = nullptr, *DBEdit95 = nullptr, *DBEdit96 = nullptr, *DBEdit97 = nullptr, *DBEDT_Conta = nullptr,
          *DBEDT_BaixaReceber = nullptr, *DBEDT_BaixaPagar = nullptr, *DBEQuebraPeso = nullptr;
  TSpeedButton *b_BaixaDev = nullptr, *SpeedButton44 = nullptr, *b_OcorrenciaPagar = nullptr, *b_EspeciedebitoComissao = nullptr,
               *B_ContaBancaria = nullptr, *B_BaixaReceber = nullptr, *B_BaixaPagar = nullptr;
  TDBText* DBText14 = nullptr;
  TGroupBox *GroupBox8 = nullptr, *GroupBox21 = nullptr, *GRB_CompensacaoDevolucao = nullptr, *GBX_QuebraPeso = nullptr;
  virtual void DBCheckBox16Click(TComponent* Sender);
  void HabilitaCodigosDevolucao();
  // SEQUENCIAL_CONTA_CORRENTE of the company's account with that number; 0 when there is none.
  double retornaContaCorrente(double P_Empresa, const QString& P_NumeroConta);

  // ---- Certificado Inspeção Sanitária
  TGroupBox *GroupBox16 = nullptr, *GroupBox2 = nullptr;
  TDBEdit *DBEdit65 = nullptr, *DBEdit66 = nullptr, *DBEdit67 = nullptr;
  TDBCheckBox *DBCheckBox48 = nullptr, *DBCheckBox53 = nullptr;
  TDBGrid* DBGrid3 = nullptr;
  TSpeedButton *b_AdicionaObs = nullptr, *b_ModificaObs = nullptr, *b_ExcluiObs = nullptr;
  TPopupMenu* PopupMenu4 = nullptr;
  TMenuItem *MenuItem1 = nullptr, *MenuItem2 = nullptr, *MenuItem3 = nullptr;
  zorda::data::Query Q_Certificado_Inspecao;
  zorda::data::DataSource DS_Certificado_Inspecao{&Q_Certificado_Inspecao};
  virtual void b_AdicionaObsClick(TComponent* Sender);
  virtual void b_ModificaObsClick(TComponent* Sender);
  virtual void b_ExcluiObsClick(TComponent* Sender);
  virtual void DBGrid3TitleClick(int Column);
  virtual void MenuItem1Click(TComponent* Sender);
  virtual void MenuItem2Click(TComponent* Sender);
  virtual void MenuItem3Click(TComponent* Sender);
  void Q_Certificado_InspecaoAfterInsert(zorda::data::DataSet& DataSet);
  void abreCertificado();

  // ---- Recepção de Produtos
  TPageControl* PageControl7 = nullptr;
  TTabSheet *tabRecProdutoGeral = nullptr, *tabRecProdutoDevEntradaFisica = nullptr, *tabPermissoesRecepcao = nullptr;
  TDBEdit *dbLayoutTesteira = nullptr, *dbLayoutTendal = nullptr, *edtEtiquetaLote = nullptr, *dbPalletRecepcaoPrd = nullptr,
          *edtAlmoxarifadoPadrao = nullptr, *DBEdit49 = nullptr, *Edit_CodigoSetor = nullptr, *Edt_CodigoMotivoBloqueio = nullptr;
  TSpeedButton *bPsqdbLayoutTesteira = nullptr, *bPsqLayoutTendal = nullptr, *btnEtiquetaLote = nullptr, *btnPsqPallet = nullptr,
               *btnAlmoxarifadoPadrao = nullptr, *SpeedButton37 = nullptr, *SpB_SetorResponsavel = nullptr, *SpB_MotivoBloqueio = nullptr,
               *btnUsuarioPermissaoPedido = nullptr, *btnExcluiUsuarioRecep = nullptr;
  TLabel *lblPallet = nullptr, *lblAlmoxarifadoPadrao = nullptr;
  TGroupBox *gbPalletizaAutomatico = nullptr, *GroupBox33 = nullptr, *grpCamposSolicitados = nullptr;
  TDBCheckBox *DbCbPalletizaAutomatico = nullptr, *DBCheckBox25 = nullptr, *ckbUtilizaAlmoxarifadoPadrao = nullptr, *chkUtilizarDataAtualBO = nullptr,
              *chkPermitirReceberProdPesoPadrao = nullptr, *chbFormaDevolucao = nullptr, *CkB_AtivaBloqueioAutomaticoEtiquetas = nullptr,
              *chkUtilizaControleVida = nullptr;
  TDBRadioGroup* rdgFormaDevolucao = nullptr;
  TDBMemo* Memo_ObservacaoBloqueioEtiquetas = nullptr;
  TcxGridDBTableView* cxGridDBTableView3 = nullptr;
  zorda::data::Query Q_PermissoesControleVida;
  zorda::data::DataSource DS_PermissoesControleVida{&Q_PermissoesControleVida};
  void HabilitaPalletRecepcao();
  void HabilitaAlmoxarifadoPadraoRecepcao();
  void HabilitaBloqueioDevolucao(bool status);
  virtual void chbFormaDevolucaoClick(TComponent* Sender);
  virtual void DbCbPalletizaAutomaticoClick(TComponent* Sender);
  virtual void ckbUtilizaAlmoxarifadoPadraoClick(TComponent* Sender);
  virtual void CkB_AtivaBloqueioAutomaticoEtiquetasClick(TComponent* Sender);
  virtual void btnUsuarioPermissaoPedidoClick(TComponent* Sender);
  virtual void btnExcluiUsuarioRecepClick(TComponent* Sender);
  void abrePermissoesControleVida();

  // The unit's validation flag of the three lookup rows ("N": validate typed text; "S": last one failed).
  static QString& FalhaValidacaoFaturamento();

  TCampoCodigoXE* CampoCodigo(const QString& coluna);
  TCampoHoraXE* CampoHora(const TMaskEdit* edit);
  // The check box bound to a column of the row (every tab's).
  TDBCheckBox* CheckBox(const QString& coluna) const;
  // The show steps' numbers in the order the last show ran them.
  QList<int> PassosExibicao() const;

  zorda::data::Query Q_Empresa;
  zorda::data::DataSource DS_Empresa{&Q_Empresa};
  zorda::data::Query Q_Permissao_Agente;
  zorda::data::DataSource DS_Permissao_Agente{&Q_Permissao_Agente};
  zorda::data::Query Q_PermiteCamara;
  // The advance ICMS-ST account (opened by the ICMS tab's account rule; read by save step 21).
  zorda::data::Query Q_ContaContabilAnt;
  // The account of the ICMS guide commitment (the account rule reopens it; save step 24 reads it).
  zorda::data::Query Q_ContaContabil;
  // The clients in the traceability integration (the Integração tab lists them; save step 44 reads it).
  zorda::data::Query Q_ClientesSafeTrace;

  TF_ParametrosVendaDetalheAgente* F_ParametrosVendaDetalheAgente = nullptr;
  // Created with the tabs that bring them (Certificado Inspeção Sanitária, DANFE history, ICMS).
  TComponent* F_ParametrosVendaDetalheCertificadoInspecao = nullptr;
  TComponent* F_ParametrosVendaDetalheHistoricoDadosAdicionais = nullptr;
  TComponent* F_ParametrosVendaDetalheFornecedorUF = nullptr;

  // The list form whose MainTable this editor edits.
  TF_ParametrosVenda* Lista() const;

  void FormCreate(TComponent* Sender) override;
  void FormShow(TComponent* Sender) override;
  void FormClose(TComponent* Sender, TCloseAction& Action) override;
  void FormCloseQuery(TComponent* Sender, bool& CanClose) override;
  void FormDestroy(TComponent* Sender) override;
  virtual void PageControl1Change(TComponent* Sender);
  virtual void DBLookupComboBox1CloseUp(TComponent* Sender);
  void B_GravaClick(TComponent* Sender) override;
  void B_NovoClick(TComponent* Sender) override;
  // Posting MainTable runs the save steps; its after-post step applies the row, so a new row is
  // inserted once. A failure rolls back and leaves the row in edit with its change pending.
  void Grava() override;
  void Q_Permissao_AgenteAfterInsert(zorda::data::DataSet& DataSet);
  void Q_Permissao_AgenteBeforePost(zorda::data::DataSet& DataSet);
  // Not bound to any control of the editor (no button offers them).
  void b_add_permissaoClick(TComponent* Sender);
  void b_modifica_permissaoClick(TComponent* Sender);
  void b_exclui_permissaoClick(TComponent* Sender);

  // Análise Crédito: the company's credit-analysis users, the approval bands (every company's) and
  // the current band's users; each post is written at once.
  zorda::data::Query Q_AnaliseCredito;
  zorda::data::Query Qr_Alcada_Limite_Credito;
  zorda::data::Query Qr_Alcada_Limite_Credito_Usuario;
  // A band whose range touches another band's (bounds inclusive) is refused with its message.
  bool ValidaFaixaAlcada();
  // A user of the current band: an Oracle user with an employee record, not yet in the band.
  bool ValidaUsuarioAlcada(const QString& Usuario);
  // "Excl&ui" of the bands: a band with users is kept.
  void ExcluiAlcada();
  void CopiaRegrasAnaliseCredito(int AlcadaAprovar, int DesbloqueioInativos, int DesbloqueioInadimplentes, double CodigoEmpresa);
  virtual void SpB_CopiarRegrasAnaliseCreditoClick(TComponent* Sender);
  // The operations of a band user ("A" Aprovação, "V" Visto): open while the bands are.
  zorda::data::MemTable QR_TipoOperacao;
  // "Ad&iciona" of the band users and the "Usuário" cell's button: a new row with the user chosen
  // in the lookup (no choice, no row).
  void IncluiUsuarioAlcada();
  // The popup menus of the band grid (insert, edit, delete) and of the band users' grid (add,
  // hidden edit, delete).
  TPopupMenu *PopupMenu5 = nullptr, *PopupMenu6 = nullptr;
  TMenuItem *MenuItem4 = nullptr, *MenuItem5 = nullptr, *MenuItem6 = nullptr, *MenuItem7 = nullptr, *MenuItem8 = nullptr, *MenuItem9 = nullptr;
  virtual void MenuItem4Click(TComponent* Sender);
  virtual void MenuItem5Click(TComponent* Sender);
  virtual void MenuItem6Click(TComponent* Sender);
  virtual void MenuItem7Click(TComponent* Sender);
  virtual void MenuItem9Click(TComponent* Sender);

  // Crédito e Cobrança.
  TPageControl* PageControl12 = nullptr;
  TTabSheet *TabSheet29 = nullptr, *tbsMaiorAcumulo = nullptr, *tbsAnaliseCredito = nullptr, *TabSheet30 = nullptr, *TabSheet31 = nullptr;
  // Acompanhamento de Cobrança: the users who may delete other users' comments, written at once.
  zorda::data::Query QParametroUsuarioCobranca;
  zorda::data::DataSource DS_ParametroUsuarioCobranca{&QParametroUsuarioCobranca};
  TDBCheckBox* DBPermiteOutroExcluir = nullptr;
  TSpeedButton *btn_Add_Usuario = nullptr, *btn_Del_Usuario = nullptr;
  TcxGridDBTableView* DBGrid1 = nullptr;
  virtual void DBPermiteOutroExcluirClick(TComponent* Sender);
  virtual void btn_Add_UsuarioClick(TComponent* Sender);
  virtual void btn_Del_UsuarioClick(TComponent* Sender);
  void abreUsuariosCobranca();
  TDBCheckBox* chkAtivarControleAnaliseCredito = nullptr;
  TDBRadioGroup *RG_AlcadaParaAprovacao = nullptr, *RG_DesbloqueioManualInadimplentes = nullptr, *RG_DesbloqueioManualInativos = nullptr;
  TSpeedButton *SpB_CopiarRegrasAnaliseCredito = nullptr, *btnAdicionaAnaliseCredito = nullptr, *btnExcluiAnaliseCredito = nullptr;
  TcxGridDBTableView *gridAnaliseCredito = nullptr, *Grid_Alcadas = nullptr, *Grid_UsuarioAutorizados = nullptr;
  TGroupBox* Pn_AlcadaParaAprovacao = nullptr;
  zorda::data::DataSource DS_AnaliseCredito{&Q_AnaliseCredito};
  zorda::data::DataSource DS_Alcada_Limite_Credito{&Qr_Alcada_Limite_Credito};
  zorda::data::DataSource DS_Alcada_Limite_Credito_Usuario{&Qr_Alcada_Limite_Credito_Usuario};
  // Shows the band panel for 1 (the "Aprovar" column then hidden) and reloads the bands.
  void ExibeAlcadasAprovacao(int Exibe);
  virtual void chkAtivarControleAnaliseClick(TComponent* Sender);
  virtual void RG_AlcadaParaAprovacaoClick(TComponent* Sender);
  virtual void EvAtivaAnaliseCreditoChange(TComponent* Sender);
  virtual void btnAdicionaAnaliseCreditoClick(TComponent* Sender);
  virtual void EvExcluirAnaliseCredityoClick(TComponent* Sender);
  void colunasAnaliseCredito(bool aprovarVisivel);
  void habilitaAnaliseCredito(bool sim);
  TGroupBox *GroupBox29 = nullptr, *GroupBox34 = nullptr, *GroupBoxDesbloqueio = nullptr;
  TDBCheckBox *chkAtivarControlePontualidade = nullptr, *chkAtivarBloqueioPorInadimplencia = nullptr, *dbChkBloqueioEmRede = nullptr,
              *chkExecutaBloqueioDiasUteis = nullptr, *chkAlterarSituacaoInadimplencia = nullptr, *chkAtivarBloqueioInatividade = nullptr,
              *chkAlterarSituacaoInatividade = nullptr, *chkDesbloqueioPorInadimplencia = nullptr, *DBCheckBox10 = nullptr,
              *DBChkValidarExistenciaTitulosVencidos = nullptr, *chkAlterarSituacaoDesbloqueio = nullptr, *chkAtivarAcumulo = nullptr,
              *chkAtivarAcumuloMEC = nullptr, *chkJob = nullptr;
  TDBEdit *DBEdit103 = nullptr, *edtRotinaInadimplencia = nullptr, *DBEdit101 = nullptr, *DBEdit3 = nullptr, *DBEdit56 = nullptr,
          *edtUltimaCompraRealizada = nullptr, *edtQtdDiasDesbloqueado = nullptr, *DBEdit7 = nullptr, *DBEdit8 = nullptr, *DBEdit83 = nullptr,
          *edtAutoTextoLembrete = nullptr;
  TSpeedButton *B_Situacao = nullptr, *btnSituacaoInativo = nullptr, *SpeedButton2 = nullptr, *btn_sitcliprecad = nullptr,
               *btnAutoTextoLembrete = nullptr, *btn_Reprocessar = nullptr, *btn_ReprocessarMEC = nullptr,
               *btn_Empresas = nullptr, *btn_EmpresasMEC = nullptr;
  TMaskEdit *edtHoraPontualidade = nullptr, *edtHoraInadimplencia = nullptr, *edtHoraInatividade = nullptr, *edtHrExec = nullptr,
            *edtHrExecMEC = nullptr, *edtHoraLembreteTitulo = nullptr;
  virtual void chkAtivarControlePontualidadeClick(TComponent* Sender);
  virtual void chkAtivarBloqueioInadimplenciaClick(TComponent* Sender);
  virtual void chkAlteraSituacaoInadimplenciaClick(TComponent* Sender);
  virtual void chkAtivarBloqueioInatividadeClick(TComponent* Sender);
  virtual void chkAlterarSituacaoInatividadeClick(TComponent* Sender);
  virtual void chkDesbloqueioIndadimplenciaClick(TComponent* Sender);
  virtual void chkAlterarSituacaoDesbloqueioClick(TComponent* Sender);
  virtual void DBCheckBox10Click(TComponent* Sender);
  virtual void edtRotinaInadimplenciaEnter(TComponent* Sender);
  virtual void chkAtivarAcumuloClick(TComponent* Sender);
  virtual void chkAtivarAcumuloMECClick(TComponent* Sender);
  virtual void chkJobClick(TComponent* Sender);
  virtual void btn_EmpresasClick(TComponent* Sender);
  virtual void btn_ReprocessarClick(TComponent* Sender);
  virtual void btn_ReprocessarMECClick(TComponent* Sender);

  // ---- Frete: the sub-pages of the page; "Fechamento Frete de Venda" (how the sales freight is closed)
  TPageControl* PageControl10 = nullptr;
  TTabSheet* tabFechamentoFreteVenda = nullptr;
  TDBEdit *DBEdit36 = nullptr, *DBEdit75 = nullptr, *edtDespesaDescarga = nullptr, *edtAutoTextoEmail = nullptr, *edtDespesaTaxaEntrega = nullptr,
          *Edt_CategoriaEntradaFrete = nullptr, *Edit_TipoDespesaComplemento = nullptr;
  TSpeedButton *SpeedButton21 = nullptr, *B_TIPO_DESPESA = nullptr, *btnDespesaDescarga = nullptr, *SpB_AutoTextoEmail = nullptr,
               *btnDespesaTaxaEntrega = nullptr, *SpB_CategoriaEntradaFrete = nullptr, *SpB_TipoDespesaComplemento = nullptr;
  TDBText *txtCategoriaEntradaFrete = nullptr, *txtTipoDespesaComplemento = nullptr;
  TDBCheckBox *DBCheckBox20 = nullptr, *DBCheckBox49 = nullptr, *cbValidarRecebimentoCanhotoFrete = nullptr, *ckbCalcularTaxaEntregaSetor = nullptr,
              *CkB_ValidarFretePrevRealizado = nullptr, *CkB_AprovarFreteDivergente = nullptr;
  void HabilitaTaxaEntregaSetor(bool Ativo);
  void HabilitaValidacaoFretePrevisto(bool Ativo);
  // The credit-expense exit: an empty code clears the description and key; an unknown or non-credit
  // type is refused (warning, cleared, focus kept, abort).
  void DespesaCreditoExit(TDBEdit* Edit, const char* Descricao, const char* Chave, const QString& Inexistente);

  // ---- Integração: the sub-pages of the page, and Multi CTe (the freight-bill platform)
  TPageControl* pgIntegracao = nullptr;
  TTabSheet* tabMultiCTe = nullptr;
  TDBCheckBox* ckbAtivarIntegracaoMultiCTe = nullptr;
  TDBEdit *edtAPIIntegracaoMultiCTe = nullptr, *edtCodigoFilialIntegracaoMultiCTe = nullptr, *dbeCategoriaCTe = nullptr,
          *dbeCategoriaCTeComplementar = nullptr, *dbeContaContabilMultiCteDistribuicaoFinanceira = nullptr,
          *dbeObjetoCustoMultiCteDistribuicaoFinanceira = nullptr;
  TSpeedButton *btnAPIIntegracaoMultiCTe = nullptr, *btnCategoriaCTe = nullptr, *btnCategoriaCTeComplementar = nullptr,
               *sbContaContabilMultiCteDistribuicaoFinanceira = nullptr, *sbObjetoCustoMultiCteDistribuicaoFinanceira = nullptr;
  TGroupBox* grpDistribuicaoFinanceiraMultiCte = nullptr;
  void HabilitaIntegracaoMultiCTe(bool Ativo);
  virtual void ckbAtivarIntegracaoMultiCTeClick(TComponent* Sender);
  virtual void btnAPIIntegracaoMultiCTeClick(TComponent* Sender);
  virtual void edtAPIIntegracaoMultiCTeExit(TComponent* Sender);
  virtual void btnCategoriaCTeClick(TComponent* Sender);
  virtual void dbeCategoriaCTeExit(TComponent* Sender);
  virtual void btnCategoriaCTeComplementarClick(TComponent* Sender);
  virtual void dbeCategoriaCTeComplementarExit(TComponent* Sender);
  virtual void sbContaContabilMultiCteDistribuicaoFinanceiraClick(TComponent* Sender);
  virtual void dbeContaContabilMultiCteDistribuicaoFinanceiraExit(TComponent* Sender);
  virtual void sbObjetoCustoMultiCteDistribuicaoFinanceiraClick(TComponent* Sender);
  virtual void dbeObjetoCustoMultiCteDistribuicaoFinanceiraExit(TComponent* Sender);

  // ---- Integração: Safe Trace (traceability) and JCOM (outside order platform)
  TTabSheet *TabSheet32 = nullptr, *tbsJCOM = nullptr;
  TDBCheckBox *ckbRealizaIntegracaoSafeTrace = nullptr, *cbxAtualizaStatus = nullptr, *cbxAgrupaPedido = nullptr;
  TDBEdit *edtUsuarioSafeTrace = nullptr, *edtSenhaSafeTrace = nullptr, *edtHostSafeTrace = nullptr, *edtUrlSafeTrace = nullptr,
          *edtDestinatarioSafeTrace = nullptr, *edtAutoTextoSafeTrace = nullptr;
  TSpeedButton *btnAutoTextoSafeTrace = nullptr, *btnIncluirClienteSafeTrace = nullptr, *btnExcluirClienteSafeTrace = nullptr;
  TcxGridDBTableView* cxGridClientesSafeTrace = nullptr;
  zorda::data::DataSource DS_ClientesSafeTrace{&Q_ClientesSafeTrace};
  TDBRadioGroup* rgIntegracaoClienteJCOM = nullptr;
  void HabilitaIntegracaoSafeTrace(bool Ativo);
  // Writes a client's traceability flag (shared by every company) at once, apart from the save.
  void AtualizaClienteSafeTrace(int Ativo, double CodigoCliente);
  virtual void ckbRealizaIntegracaoSafeTraceClick(TComponent* Sender);
  virtual void btnIncluirClienteSafeTraceClick(TComponent* Sender);
  virtual void btnExcluirClienteSafeTraceClick(TComponent* Sender);
  virtual void btnAutoTextoSafeTraceClick(TComponent* Sender);
  virtual void edtAutoTextoSafeTraceExit(TComponent* Sender);

  // ---- Frete: freight bills (CTRC and CT-e) and their operation natures
  TTabSheet *tabFreteCtrc = nullptr, *TabSheet11 = nullptr, *tabSaidasCtrc = nullptr, *tabObservacaoCtrc = nullptr, *tabCte = nullptr,
            *tabNaturezaCtrc = nullptr, *tabNaturezaNotaEntrada = nullptr;
  TPageControl* pgFreteCtrc = nullptr;
  TGroupBox* GroupBox25 = nullptr;
  TLabel *Label35 = nullptr, *Label65 = nullptr, *Label66 = nullptr;
  TDBCheckBox *DBCheckBox57 = nullptr, *DBCheckBox56 = nullptr;
  TDBEdit *DBEdit58 = nullptr, *edtEmitente = nullptr, *edtInstCobranca = nullptr;
  TSpeedButton *btnEmitente = nullptr, *btnInstCobranca = nullptr;
  virtual void DBCheckBox57Click(TComponent* Sender);

  // ---- Integração: routing ("Sistema de Roteirização") and trip monitoring ("Sistema Monitoramento")
  TTabSheet *TabSheet1 = nullptr, *TabSheet4 = nullptr, *tabRavex1 = nullptr, *tabPathFind = nullptr, *tabTrafegus = nullptr,
            *tabRavex2 = nullptr, *tabApisul = nullptr;
  TPageControl* pgMonitoramento = nullptr;
  TDBLookupComboBox *cbxLayoutIntegracao = nullptr, *cmbLayoutIntegracao = nullptr, *cmbDistribuicao = nullptr;
  TPanel *pnlRoteirizarPedido = nullptr, *pnlWebservice = nullptr, *pnlDespesaPedagio = nullptr, *pnlApiRavex = nullptr,
         *pnlExportacao = nullptr, *pnlCaminhoExportacao = nullptr, *pnlCaminhoImportacao = nullptr,
         *pnlAtualizaCoordenadasCliente = nullptr, *pnlRoteirizacaoCrossdocking = nullptr;
  TLabel *lblCaminhoArquivoImportacao = nullptr, *lblApiRavex = nullptr, *lblApiRavex2 = nullptr;
  TDBEdit *DBEdit34 = nullptr, *edtDespesaPedagio = nullptr, *dbIdApiRav2 = nullptr, *edtCaminhoArquivoExportacao = nullptr,
          *edtCaminhoArquivoImportacao = nullptr, *edtCaminhoExportacao = nullptr, *edtWebServiceSenha = nullptr,
          *dbAPI_IntegracaoPathFind = nullptr, *dbAPI_IntegracaoTrafegus = nullptr, *dbCodigoPGR_Padrao = nullptr,
          *dbApiIntegracaoRavex2 = nullptr, *dbApiIntegracaoApisul = nullptr, *dbEmbarcador = nullptr;
  TSpeedButton *btnDespesaPedagio = nullptr, *btnIdApiRav2 = nullptr, *btnCaminhoArquivoExportacao = nullptr,
               *btnCaminhoArquivoImportacao = nullptr, *SpeedButton5 = nullptr, *btAPI_IntegracaoPathFind = nullptr,
               *btAPI_IntegracaoTrafegus = nullptr, *btAPI_IntegracaoRavex2 = nullptr, *btAPI_IntegracaoApisul = nullptr;
  zorda::data::Query Q_LayoutIntegracao, Q_LayoutIntegracaoMonitoramento, Q_TipoMonitoramento;
  zorda::data::DataSource DS_LayoutIntegracao{&Q_LayoutIntegracao}, DS_LayoutIntegracaoMonitoramento{&Q_LayoutIntegracaoMonitoramento},
      DS_TipoMonitoramento{&Q_TipoMonitoramento};
  // The panels and sub-pages that the chosen routing and monitoring layouts show.
  virtual void cbxLayoutIntegracaoCloseUp(TComponent* Sender);
  virtual void TabSheet4Show(TComponent* Sender);
  virtual void btnCaminhoArquivoExportacaoClick(TComponent* Sender);
  virtual void btnCaminhoArquivoImportacaoClick(TComponent* Sender);
  virtual void SpeedButton5Click(TComponent* Sender);
  virtual void dbCodigoPGR_PadraoKeyPress(TComponent* Sender, QChar& Key);
  // The name of the Ravex registry row beside both Ravex edits.
  void mostraApiRavex();

  // ---- Integração: defaults of the client pre-registrations that arrive from an integration
  TTabSheet* TabSheetIntegracaoPreCadastro = nullptr;
  TDBEdit *DBEditagente = nullptr, *dbregiaovendaprecad = nullptr, *DBEdittipocadastro = nullptr, *edtTipoCliente = nullptr,
          *edtTamanho = nullptr, *edtTipoAtendimento = nullptr, *edtMetragem = nullptr, *edtFuncionarios = nullptr, *edtNivel = nullptr,
          *edtPublico = nullptr;
  TSpeedButton *btnagente = nullptr, *btnregiaovenda = nullptr, *btntipocadstro = nullptr, *btnTipoCliente = nullptr, *btnTamanho = nullptr,
               *btnTipoAtendimento = nullptr, *btnMetragem = nullptr, *btnFuncionarios = nullptr, *btnNivel = nullptr, *btnPublico = nullptr;
  TDBRadioGroup* rdgBandejados = nullptr;
  zorda::data::Query Q_PermissaoUsuario, Q_BuscaCanalVendas;
  virtual void edtTipoClienteExit(TComponent* Sender);
  virtual void edtTipoAtendimentoExit(TComponent* Sender);
  // The sales channel of the record's customer type and service type (none clears it).
  void BuscaCanalVendas();

  // Gives a control of the editor the focus when it exists and can take it, after making its tab
  // (and the tab's own page control) the active page.
  void Foca(const QString& controle, TTabSheet* aba = nullptr);
  // True when the named control exists and has the focus.
  bool TemFoco(const QString& controle) const;
  // The text of the named edit (or label caption); `semControle` until a tab brings it.
  QString TextoDe(const QString& controle, const QString& semControle) const;
  // Makes a page of PageControl1 the active one (by index), when the tab is there.
  void MostraPagina(int indice);
  // The account rule of the ICMS guide, data part: reopens Q_ContaContabil for the commitment and,
  // for an account with a cost centre and exactly one cost object, fills OBJETO_CUSTO_ICMS and its
  // description; clears them when the account has no cost centre or is not found.
  void verifica_conta_contabil(const QVariant& codigo_empenho);

  bool vValidaObjetoCustoDaContaContabil = false;
  int plano_contas_unificado = 0;
  int permite_enderecar_camara = 0;
  QString nomeTerminal;

 private:
  // The tabs' controls, queries and handlers.
  void montaAbaGerais(zorda::data::DataSource* ds);
  void montaAbaEstoque(zorda::data::DataSource* ds);
  void montaAbaPedido(zorda::data::DataSource* ds);
  void montaDataEntrega(zorda::data::DataSource* ds);
  void montaCampanhaHorarioExpedicao(zorda::data::DataSource* ds);
  void montaAbaCredito(zorda::data::DataSource* ds);
  void montaAbaFaturamento(zorda::data::DataSource* ds);
  void montaSubAbasFaturamento(zorda::data::DataSource* ds);
  void montaFundeinfra(zorda::data::DataSource* ds);
  void montaNFe(zorda::data::DataSource* ds);
  void montaICMS(zorda::data::DataSource* ds);
  void montaDanfe(zorda::data::DataSource* ds);
  void montaFreteFaturamento(zorda::data::DataSource* ds);
  void montaAbaExpedicao(zorda::data::DataSource* ds);
  void montaAbaDevolucao(zorda::data::DataSource* ds);
  void montaAbaCertificado(zorda::data::DataSource* ds);
  void montaAbaRecepcao(zorda::data::DataSource* ds);
  void montaAbaIntegracao(zorda::data::DataSource* ds);
  void montaFechamentoFrete(zorda::data::DataSource* ds);
  void montaMultiCTe(zorda::data::DataSource* ds);
  void montaSafeTraceJCOM(zorda::data::DataSource* ds);
  void montaFreteCtrc(zorda::data::DataSource* ds);
  void montaRoteirizacao(zorda::data::DataSource* ds);
  void montaPreCadastro(zorda::data::DataSource* ds);
  void escolhePastaLinha(TDBEdit* edit, const QString& coluna);
  void apiIntegracaoExit(TDBEdit* edit, const char* nome);
  // The commercial-profile exits of the pre-registration defaults.
  void classeAtendimentoExit(TDBEdit* edit, const char* id, const char* descricao, const char* tabela, bool doAtendimento,
                             const QString& inexistente);
  bool exigeTipoAtendimento();
  QString regioesPermitidas() const;
  QString ultimoTipoCliente_;
  double ultimoTipoAtendimento_ = 0;
  // Under a unified chart, the condition keeping the cost objects ("O") to those linked to the Multi
  // CTe account when it has cost centres and links; empty otherwise.
  QString restricaoObjetoMultiCte();
  void pesquisaMultiCte(TDBEdit* edit, const QString& consulta, int resultado, int operador);
  void categoriaMultiCteExit(TDBEdit* edit, const char* descricao, const QString& mensagem);
  // A sub-level row of the Expedição grid editable or greyed.
  void estiloLinhaExpedicao(const QString& coluna, bool editavel);
  void subNivelExpedicao(const QString& pai, const QStringList& filhos, const QStringList& limpa);
  void abreEstacoes(int caixaria);
  QString listaEstacoes(double empresa, const char* coluna);
  void carregaExcecoesExpedicao();
  int valorExpedicao(const char* coluna) const;
  void carregaEstacoes();
  QString estacoesCaixaria_, estacoesCarneOsso_;
  void abreVolumeProduto(double produto, int assume);
  void exibeICMS(int passo, bool inserindo);
  struct CodigoFundeinfra;
  std::list<std::shared_ptr<CodigoFundeinfra>> codigosFundeinfra_;
  int valorFaturamento(const char* coluna) const;
  void preparaAnaliseCredito(zorda::data::Connection* conexao);
  void gravaParametroEmEdicao();
  QString validaUsuarioAlcada_ = QStringLiteral("N");
  void abreTipoOperacao();
  bool existeAlcada() const;
  void abreUsuariosAlcada();
  QString DescricaoTipoOperacao(const QString& Codigo);
  QString CodigoTipoOperacao(const QString& Descricao);
  bool digitandoUsuarioAlcada() const;
  // The "Usuário" cell's validation of a typed user, guarded by validaUsuarioAlcada_.
  void UsuarioAlcadaValidate(zorda::data::Field& f);
  TMaskEdit* grupoServico(QWidget* pai, const QString& nomeHora, const char* numero, const char* ultima, const char* proxima, const char* hora,
                          const char* texto, zorda::data::DataSource* ds);
  // Control factories bound to the row.
  TDBCheckBox* caixa(QWidget* pai, const QString& nome, const QString& coluna, const QString& titulo, zorda::data::DataSource* ds);
  TDBEdit* edita(QWidget* pai, const QString& nome, const QString& coluna, zorda::data::DataSource* ds);
  TDBRadioGroup* grupo(QWidget* pai, const QString& nome, const QString& coluna, const QString& titulo, const QStringList& itens,
                       const QStringList& valores, zorda::data::DataSource* ds);
  TDBText* nome(QWidget* pai, const QString& coluna, zorda::data::DataSource* ds);
  TSpeedButton* botao(QWidget* pai, const QString& nome, const QString& titulo = QStringLiteral("..."));
  // A row of controls in a container with a vertical layout; a container's layout closed by a stretch.
  static QHBoxLayout* fila(QWidget* pai);
  static void fecha(QWidget* pai);
  // A code edit in a row: caption, edit, lookup button and the name column's text.
  void codigoComNome(QWidget* pai, const char* rotulo, const char* nomeEdit, const char* coluna, const char* nomeBotao,
                     const char* descricao, zorda::data::DataSource* ds, TDBEdit*& edit, TSpeedButton*& b);
  TCampoCodigoXE& declaraCampo(TDBEdit* edit, TSpeedButton* botao, const QString& descricao, const QString& sql, int coluna,
                               int operador);
  TCampoHoraXE& declaraHora(TMaskEdit* edit, const QString& coluna, const QString& texto);
  void mostraHoras();
  // A user list beside the row: add through the user lookup, written at once.
  void adicionaUsuario(zorda::data::Query& q, const QString& sql);
  void reabre(zorda::data::Query& q);
  double empresaDaLinha() const;
  QString empresaTexto() const;
  // The show steps of the tabs built here.
  void exibePasso02();
  void exibePasso05();
  void exibePasso07();
  void exibePasso29();
  void exibePasso31();
  void exibePasso32();
  void exibePasso38();
  void exibePasso39();
  void exibePasso46();
  void habilitaTipoValidacaoData();

  std::list<TCampoCodigoXE> camposCodigo_;
  std::list<TCampoHoraXE> camposHora_;
  // The hour edits follow the "hh:mm" text column they are bound to as the row changes it.
  struct LigacaoHoras : zorda::data::DataLink {
    TF_ParametrosVendaDetalhe* editor = nullptr;
    void recordChanged(zorda::data::Field* f) override;
  } ligacaoHoras_;
  QHash<QString, TDBCheckBox*> caixas_;
  bool exibindo_ = false;
  QList<int> passosExecutados_;
  void saiDoControleAtivo();

  zorda::data::Query& linha() const;
  bool linhaEmEdicao() const;
  void mostraAba(TTabSheet* aba);
  // Save checks 2 and 3: an account is needed and, when it has a cost centre, a cost object.
  bool verificaConta(bool ativa, const char* conta, const char* objeto, const QString& semConta, const QString& semObjeto, bool multiCte,
                     QWidget* editConta, QWidget* editObjeto);
  bool layoutEtiquetaFaltando();
  void recusaLayoutEtiqueta();
  void atualizaVisualizarTipoAgente();
};

extern ui::LibraryGlobal<TF_ParametrosVendaDetalhe> F_ParametrosVendaDetalhe;

// Enables an edit with window colour, or disables it with button-face colour.
void corDeEdicao(QWidget* w, bool habilitado);

}  // namespace zorda::salesparams
