#pragma once
// TF_Nota_Entrada_Detalhe_Item_Novo (F_Nota_Entrada_Detalhe_Item_Novo), "Detalhes Item Entrada": the
// modal record editor of one inbound item. It owns no rows: its MainTable is the header editor's
// Q_Item_Entrada, whose row checks run on every post. This unit holds the frame (code line, value
// panel, the "Estoque" group, the lower tabs), the show, the placement, "&Novo", "&Grava", "&Sair"
// and the close, and the value panel's computations: goods value, item total, unit price from the
// goods value, the stock quantity by the purchase unit's factor, the rounding helpers and the item
// discounts against the invoice discount. The tax tabs, the cost objects, batches, assets and the
// import tab are their own units.

#include "framework/C_DetailGrid2.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/data/updatesql.h"

#include <QString>

namespace zorda::purchasing::inbound {

using namespace zorda::ui;

class TF_Nota_Entrada_Detalhe_Novo;

// Vr × 10^Casas rounded half to even, divided by 100 (every caller passes 2 decimals).
double RedondaValores(unsigned char Casas, double Vr);

class TF_Nota_Entrada_Detalhe_Item_Novo : public zorda::framework::TF_DetailGrid2 {
 public:
  TF_Nota_Entrada_Detalhe_Item_Novo(TComponent* owner, TF_Nota_Entrada_Detalhe_Novo* cabecalho);
  const char* className() const override { return "TF_Nota_Entrada_Detalhe_Item_Novo"; }

  TPanel *Panel1, *pnlCodigo, *pnlValores;
  TDBEdit* DBEdit1;  // CODIGO_MATERIAL
  TSpeedButton* b_fornecedor;
  TDBText* DBText1;  // NOME_MATERIAL
  TDBMemo* DBMemo1;  // DETALHES
  // The panels after the code, one after the other: the storage-remittance invoice (shown only when
  // the header asks for remittance returns), the supplier's own code, the direct application.
  TPanel *pnlCodigoProduto, *pnlNotaSaida, *pnlFabricante, *pnlAplicacaoDireta;
  TDBEdit* edtNotaRemessa;  // NOTA_REMESSA, "Nota Remessa"
  TSpeedButton* btnNotaRemessa;
  TEdit* Edit1;  // "Código Fabricante", bound to no field
  TDBCheckBox* cbTipoAplicacao;  // APLICACAO_DIRETA, "Aplicação Direta"
  TDBEdit* DBEdit11;  // CODIGO_ALMOXARIFADO
  TSpeedButton* b_almoxarifado;
  TDBText* DBText3;  // NOME_ALMOXARIFADO
  TDBEdit* DBEdit13;  // QUANTIDADE_CONVERSAO, "Quantidade Compra"
  TDBLookupComboBox* DBLookupComboBox1;  // CODIGO_UNIDADE_MEDIDA, the purchase unit, over Q_Unidade
  TDBEdit* DBTxtQdtEstoque;  // QUANTIDADE_UND, "Quantidade Estoque"
  TLabel* lblQuantidadeCaixa;
  TDBEdit* DBEdit19;  // QUANTIDADE_CAIXA
  TDBEdit* DBEdit3;  // VALOR_UNITARIO_ITEM
  TDBEdit* DBEdit12;  // PERCENTUAL_DESCONTO_ITEM
  TDBEdit* DBEdit17;  // VALOR_DESCONTO_ITEM
  TDBEdit* DBEdit14;  // VALOR_MERCADORIA
  TDBEdit* DBEdit15;  // VALOR_IPI
  TDBEdit* DBEdit46;  // VALOR_FRETE
  TGroupBox* GroupBox2;  // "Estoque"
  TDBEdit* DBEdit10;  // VALOR_UNITARIO, read-only
  TDBCheckBox *chkCreditaIPI, *chkCreditaICMS, *chkCreditaPIS, *chkCreditaCOFINS, *chkCreditaICMSST, *chkCreditaDIF;
  TPageControl* PageControl1;
  TTabSheet *TabSheet2, *TabLoteValidade, *TabSheet1, *TS_Importacao;

  // The entry category of the list's current invoice.
  zorda::data::Query Q_Categoria;
  zorda::data::DataSource DS_Item_Entrada;
  // The units the material can be bought in (parameter material).
  zorda::data::Query Q_Unidade;
  zorda::data::DataSource DS_Unidade{&Q_Unidade};
  zorda::data::Query Q_ValidaNotaAlmoxarifado;

  double ValorAntigo = 0, ValorUnitarioAntigo = 0;
  bool ClickAdiciona = false, Novo = false;
  int controle_patrimonial = 0, plano_contas_unificado = 0, total_alterado = 0;
  QString vOperacaoControlePatrimonial;

  void FormCreate(TComponent* Sender) override;
  void FormShow(TComponent* Sender) override;
  // A new item is saved before another lower tab is shown; entering the batch tab runs its own steps
  // (EntraAbaLotes).
  void PageControl1Change(TComponent* Sender);
  void FormClose(TComponent* Sender, TCloseAction& Action) override;
  void B_NovoClick(TComponent* Sender) override;
  void B_GravaClick(TComponent* Sender) override;
  void B_SairClick(TComponent* Sender) override;

  // The value panel (see the unit's comment).
  void Valor_Total_Item(TComponent* Sender);
  void Valor_Total(TComponent* Sender);
  void Valor_Unitario_Item(TComponent* Sender);
  void Valor_Unitario(TComponent* Sender);
  // The unit cost of the current row in the editor's form or, with `semClasse`, in the imports'.
  void CustoUnitarioItem(bool semClasse);
  // VR rounded by the database (halves away from zero).
  double Redonda(int casasDecimais, double VR);
  bool configurarCampoDesconto(double sequencial_item_entrada, zorda::data::Currency desconto_item, const QString& gravar_valor);
  void verificaBoletimNotaEntrada();
  // Height by the lower tabs shown, kept inside the screen (a margin of 30 below when sized).
  void AjustaForm();
  void WMMove();

  // The material code's exit (the existence and blocked checks, the material's data, the purchase
  // unit by ZORDA_MAT.F_UNIDADE_COMPRA, the default warehouse of a new item) and the warehouse's exit.
  void DBEdit1Exit(TComponent* Sender);
  void DBEdit11Exit(TComponent* Sender);
  // MATERIAL.SITUACAO of the code ("B" blocked), empty when there is no such material.
  QString RetornaSituacaoMaterial(const QString& codigo);
  // The material lookup (also F3 in the code): by the supplier's codes when the setting asks for
  // them, only returned products for an occurrence-report category; blocked materials in red.
  void b_fornecedorClick(TComponent* Sender);
  void CorGridPesquisa(TComponent* Sender, TGridCell& Cell);
  // The supplier's own product code: name, units, purchase unit and, on a new item, the material's
  // warehouse, without the material exit's checks.
  void Edit1Exit(TComponent* Sender);
  // A product is never direct application; a plain material follows its own flag unless an
  // approved purchase order of it came with the invoice; a service always is (set by the exit).
  void VerificaAplicacaoDireta();
  bool ExisteOrdemCompraAprovada(double material, double nota);
  void cbTipoAplicacaoClick(TComponent* Sender);
  void b_almoxarifadoClick(TComponent* Sender);
  // The remittance panel after the code, then the supplier's code and the direct application.
  void PosicionaPainelNotaRemessa();
  void btnNotaRemessaClick(TComponent* Sender);
  void edtNotaRemessaExit(TComponent* Sender);
  // True when the item's warehouse is the one the goods were received into (or there is nothing to
  // compare); else the divergence is shown and the action aborts.
  bool ValidaNotaAlmoxarifado();
  // Whether the item's material is of the company's fuel group and family.
  bool MaterialFamiliaCombustivel();
  // Enter and exit handlers of the value edits.
  void DBEdit13Enter(TComponent* Sender);
  void DBEdit13Exit(TComponent* Sender);
  void DBEdit3Enter(TComponent* Sender);
  void DBEdit3Exit(TComponent* Sender);
  void DBEdit12Enter(TComponent* Sender);
  void DBEdit12Exit(TComponent* Sender);
  void DBEdit17Enter(TComponent* Sender);
  void DBEdit17Exit(TComponent* Sender);
  void DBEdit14Enter(TComponent* Sender);
  void DBEdit14Exit(TComponent* Sender);
  void DBEdit15Enter(TComponent* Sender);
  void DBEdit15Exit(TComponent* Sender);
  void DBEdit46Enter(TComponent* Sender);
  void DBEdit46Exit(TComponent* Sender);
  void DBEdit19Enter(TComponent* Sender);
  void DBEdit19Exit(TComponent* Sender);

  // ---- The "Tributação" group: the ICMS, IPI and ISS tabs, their release boxes, the recomputation
  // every tax input ends with and the stock credit boxes it sets (the editor's tax unit).
  TGroupBox* GroupBoxTributacao;
  TPageControl* PageControl4;
  TTabSheet *TS_ICMS, *TS_IPI, *TS_ISS;
  TDBEdit* DBEdit18;  // CODIGO_NATUREZA_OPERACAO, the CFOP
  TDBText* DBText5;  // DESCRICAO_NATUREZA_OPERACAO
  TDBEdit *DBEdit20, *DBEdit4, *DBEdit16, *DBEdit43, *DBEdit44, *edtIcmsDiferido;  // CST, rate, reduction, base, value, deferral
  TDBText* DBText6;  // DESCRICAO_SITUACAO_TRIBUTARIA
  TDBCheckBox *chkLiberadoICMS, *chkLiberadaBaseICMS;
  TDBEdit* Edt_ValorIcmsDestacadoNfe;  // VALOR_ICMS_DESTACADO_NFE
  TDBEdit *DBEdit38, *DBEdit5, *DBEdit47, *DBEdit48;  // IPI CST, rate, base, value
  TDBText* DBText13;  // DESCRICAO_SITUACAO_IPI
  TDBCheckBox* chkLiberadoIPI;
  TTabSheet* TS_PisCofins;
  TDBEdit* DBEdit51;  // SITUACAO_TRIBUTARIA_PIS
  TDBText* DBText16;  // DESCRICAO_SITUACAO_PIS_COFINS
  TDBEdit *DBEdit53, *DBEdit54, *DBEdit52, *Edt_BaseCalculoCofins, *DBEdit56, *DBEdit57;  // rates, bases, values
  TDBCheckBox *chkLiberadoPIS, *chkLiberadoCOFINS;
  TDBEdit *DBEdit58, *DBEdit59, *DBEdit60;  // ISS base, rate, value
  TDBCheckBox* chkLiberadoISS;
  TDBCheckBox* cbNaoConsideraDesconto;  // "Não Considerar Desconto nos Impostos"

  // The single recomputation of the item's taxes; the flags say which computed values are refreshed.
  void verifica_situacao(const QString& situacao_icms, const QString& situacao_ipi, const QString& situacao_pis_cofins, bool pergunta,
                         bool atualiza_base, bool atualiza_valor_imposto, bool atualiza_base_ipi, bool atualiza_valor_ipi,
                         bool atualiza_base_pis_cofins, bool atualiza_base_iss, bool atualiza_valor_pis, bool atualiza_valor_cofins,
                         bool atualiza_valor_iss, bool atualiza_valor_desoneracao);
  // True unless the invoice's category is an import or a complement.
  bool BuscaBaseICMS();
  void AtualizaCreditoEstoque(int tipoIcms, int substituicao, int incideCustoMedio, int tipoPisCofins, int tipoIpi);
  void BuscaCreditoCategoria(int& creditaIcms, int& creditaIpi);
  void CreditoClick(TComponent* Sender);
  void DBEdit18Enter(TComponent* Sender);
  // The CFOP checked against the invoice's states, its credit base and type defaults.
  void DBEdit18Exit(TComponent* Sender);
  void DBEdit20Enter(TComponent* Sender);
  void DBEdit20Exit(TComponent* Sender);
  void DBEdit4Enter(TComponent* Sender);
  void DBEdit4Exit(TComponent* Sender);
  void DBEdit16Enter(TComponent* Sender);
  void DBEdit16Exit(TComponent* Sender);
  void DBEdit43Enter(TComponent* Sender);
  void DBEdit43Exit(TComponent* Sender);
  void edtIcmsDiferidoExit(TComponent* Sender);
  // The ICMS value's change: a taxed situation's ICMS is the highlighted one; PIS/COFINS follow.
  void DBEdit44Exit(TComponent* Sender);
  void AtualizaIcmsDestacado();
  void HabilitaIcmsDestacado(int tipoTributacao);
  void Edt_ValorIcmsDestacadoNfeEnter(TComponent* Sender);
  void Edt_ValorIcmsDestacadoNfeExit(TComponent* Sender);
  void DBEdit38Enter(TComponent* Sender);
  void DBEdit38Exit(TComponent* Sender);
  void DBEdit5Enter(TComponent* Sender);
  void DBEdit5Exit(TComponent* Sender);
  void DBEdit47Enter(TComponent* Sender);
  void DBEdit47Exit(TComponent* Sender);
  void DBEdit58Enter(TComponent* Sender);
  void DBEdit58Exit(TComponent* Sender);
  void DBEdit59Enter(TComponent* Sender);
  void DBEdit59Exit(TComponent* Sender);
  void DBEdit51Enter(TComponent* Sender);
  void DBEdit51Exit(TComponent* Sender);
  void DBEdit52Enter(TComponent* Sender);
  void DBEdit52Exit(TComponent* Sender);
  void Edt_BaseCalculoCofinsEnter(TComponent* Sender);
  void Edt_BaseCalculoCofinsExit(TComponent* Sender);
  void DBEdit53Enter(TComponent* Sender);
  void DBEdit53Exit(TComponent* Sender);
  void DBEdit54Enter(TComponent* Sender);
  void DBEdit54Exit(TComponent* Sender);
  // The click handler of the release boxes.
  void chkLiberadoICMSClick(TComponent* Sender);
  void cbNaoConsideraDescontoClick(TComponent* Sender);
  // ---- Lookups of the tax codes (each also F3 in its edit while the button is enabled).
  TSpeedButton *b_cfop, *b_STributaria, *SpeedButton11, *b_base_credito, *b_tipo_credito, *b_sit_pis_cofins;
  void b_cfopClick(TComponent* Sender);
  void b_STributariaClick(TComponent* Sender);
  void SpeedButton11Click(TComponent* Sender);
  void b_base_creditoClick(TComponent* Sender);
  void b_tipo_creditoClick(TComponent* Sender);
  void b_sit_pis_cofinsClick(TComponent* Sender);
  // The ICMS situation takes digits only.
  void DBEdit20KeyPress(TComponent* Sender, QChar& Key);
  // PIS/COFINS credit base and type, checked against the CFOP.
  TDBEdit *DBEdit49, *DBEdit50, *DBEdit55;  // CODIGO_BASE_CREDITO, CODIGO_TIPO_CREDITO, CREDITO_PRESUMIDO_PIS_COFINS
  TDBText *DBText14, *DBText15;
  void DBEdit49Exit(TComponent* Sender);
  void DBEdit50Exit(TComponent* Sender);

  // ---- "IVA" (a company of country 5860): the rubro is the ICMS situation, rate, base and tax the ICMS's.
  TTabSheet* TS_IVA;
  TDBEdit *DBEditRubro, *DBEditAliquotaIVA, *DBEditBaseIVA, *DBEditImpostoIVA, *DBEditInciso, *DBEditCasilla;
  TSpeedButton* B_Rubro;
  TDBText* DBText20;
  void B_RubroClick(TComponent* Sender);
  void DBEditRubroEnter(TComponent* Sender);
  void DBEditRubroExit(TComponent* Sender);
  void DBEditAliquotaIVAEnter(TComponent* Sender);
  void DBEditAliquotaIVAExit(TComponent* Sender);
  void DBEditBaseIVAEnter(TComponent* Sender);
  void DBEditBaseIVAExit(TComponent* Sender);
  void DBEditImpostoIVAEnter(TComponent* Sender);
  void DBEditImpostoIVAExit(TComponent* Sender);
  // The chosen tax tab focuses its first field.
  void PageControl4Change(TComponent* Sender);

  // ---- ICMS relief on the ICMS tab.
  TDBEdit *Edt_AliquotaDesoneracao, *Edt_ValorDesoneracao;  // ALIQUOTA_DESONERACAO, VALOR_DESONERACAO
  TDBCheckBox* chkLiberadaValorDesoneracao;  // LIBERA_VALOR_DESONERACAO1
  double aliq_Desoneracao_Old = 0, aliq_Desoneracao_New = 0;
  void HabilitaDesoneracao(TDBEdit* aliquota, TDBEdit* valor, double regimeEspecial, TDBCheckBox* liberado);
  // The relieved value, its reason and adjustment code by the company's billing method.
  void CalculaValorDesoneracao();
  void Edt_AliquotaDesoneracaoEnter(TComponent* Sender);
  void Edt_AliquotaDesoneracaoExit(TComponent* Sender);

  // ---- Book observation of the ICMS ("Imprime na OBS. dos Livros").
  TGroupBox* GPObsIcms;
  TDBCheckBox* dbCheckImprimeObsLivros;  // IMPRIME_OBS_LIVROS
  TDBEdit *DBEditCSTOBS, *DBEditObsAliq, *DBEditObsAliqRed, *DBEditObsBase, *DBEditObsValor;
  TSpeedButton* b_cst_obsicms;
  TLabel* DBText20ObsCst;  // the observation CST's description
  void HabilitaObservacaoLivros(bool ligado);
  void dbCheckImprimeObsLivrosClick(TComponent* Sender);
  void b_cst_obsicmsClick(TComponent* Sender);
  void DBEditCSTOBSExit(TComponent* Sender);
  // MODALIDADE_ICMS and MODALIDADE_ICMS_ST (1: the base came from a price list), never ticked here;
  // shown for categories that ask for a return report.
  TDBCheckBox *ckbBaseICMSPauta = nullptr, *ckbBaseICMSSTPauta = nullptr;
  // The social-security retention's three totals on the item row (not rounded).
  void TotalizaRetencaoPrevidencia();

  // ---- "ICMS ST": with credit, and withheld without credit in the chosen format.
  TTabSheet* TS_ICMSST;
  TGroupBox *GBAproveitamentoCreditoICMSST, *GBSemAproveitamentoCreditoICMSST;
  TDBEdit *DbEdtBaseCalculoAproveitamentoICMSST, *DbEdtAliquotaAproveitamentoICMSST, *DbEdtAliquotaRedAproveitamentoICMSST,
      *DbEdtValorAproveitamentoICMSST;
  TDBEdit *DbEdtBaseCalculoSAproveitamentoICMSST, *DbEdtAliquotaSAproveitamentoICMSST, *DbEdtAliquotaRedSAproveitamentoICMSST,
      *DbEdtValorSAproveitamentoICMSST;
  TDBLookupComboBox* DBLCBFormatoICMSST;  // FORMATO_ICMS_ST_RETIDO
  // An empty first row, then ZORDA_FIS.VW_FORMATO_ICMS_ST_RETIDO; reopened on every show.
  zorda::data::Query Q_FormatoICMSSTRetido;
  zorda::data::DataSource DS_FormatoICMSSTRetido{&Q_FormatoICMSSTRetido};
  void DbEdtValorSAproveitamentoICMSSTExit(TComponent* Sender);
  void DBLCBFormatoICMSSTCloseUp(TComponent* Sender);
  // The field states of both ST groups for the situation's substitution flag.
  void HabilitaGruposIcmsSt(int substituicao);

  // ---- "Diferencial de Alíquota" on the ICMS tab, the "DIFAL" tab and the "DIF (+)" box.
  TGroupBox* GBDiferencialAliquota;
  TDBEdit *Edt_AliquotaEstadoOrigem, *DBEdit37, *DBEdit45, *DBEditBASEDIFERENCIAL, *Edt_ValorDiferencialAliquota;
  TDBCheckBox* CKLIBERABASEDIF;
  TTabSheet* TS_DIFAL;
  TDBEdit *edtDifaBaseCalcUFTermino, *edtDifaAliquotaUFDestino, *edtDifaPercentualPartilha, *edtAliquotaReducaoUfDest,
      *edtDifaAliquotaInterEstadual, *edtDifaValorICMSInicio, *edtDifaValorICMSDestino, *edtDifaPercentualPobreza,
      *edtDifaValorCombatePobreza;
  TButton* btnCalculoDifal;
  bool V_CteDifal = false;
  void HabilitaAbaDifal();
  // The differential group's edit states for the CFOP's nature (interstate or a CT-e owing DIFAL).
  void HabilitaDiferencial(bool interestadual);
  void Edt_AliquotaEstadoOrigemEnter(TComponent* Sender);
  void Edt_AliquotaEstadoOrigemExit(TComponent* Sender);
  void DBEdit37Enter(TComponent* Sender);
  void DBEdit37Exit(TComponent* Sender);
  void DBEditBASEDIFERENCIALExit(TComponent* Sender);
  void DBEdit45Exit(TComponent* Sender);
  void CKLIBERABASEDIFClick(TComponent* Sender);
  void cbxDifAliquotaClick(TComponent* Sender);
  void btnCalculoDifalClick(TComponent* Sender);
  void edtDifaValorCombatePobrezaExit(TComponent* Sender);
  void CalculaValorDiferencialAliquota();
  void RecalculaDiferencialAliquota();
  void AtualizaDiferencialAliquota();
  void MarcaCreditaDiferencialAliquota();
  // The calculation form of the item: kept on a return with an occurrence report, else by the rules.
  QString formaCalculoDifal();

  // ---- Automatic tax rules.
  TButton* btnVisualizaRegrasImpostos;  // "Visualizar Regras de Impostos"
  bool vImpostoEntradaAutomatico = false;
  QVariant vDataImpostoEntradaAutomatico;
  void VerificaImpostoEntradaAutomatico();
  void BloqueiaImpostosAutomaticos();
  void LimpaImpostosAutomaticos();
  void PintaImpostosAutomaticos(const QString& cor);
  // The rules applied at the end of the material exit; false when the exit ends there (a rule
  // missing, or an error applying one).
  bool AplicaImpostosAutomaticos();
  void btnVisualizaRegrasImpostosClick(TComponent* Sender);


  // ---- "Distribuição Financeira": the item's cost-object rows (written at once by their dialog),
  // the item's distributed and remaining amounts, the trip expenses tied to the current row.
  zorda::data::Query Q_Objeto_Custo_Empenho;
  zorda::data::UpdateSql UPD_Objeto_Custo_Empenho;
  zorda::data::DataSource DS_Objeto_Custo_Empenho{&Q_Objeto_Custo_Empenho};
  zorda::data::Query Q_Total_Custo;
  zorda::data::DataSource DS_Total_Custo{&Q_Total_Custo};
  zorda::data::Query Q_Viagem_Despesa;
  TcxGridDBTableView* cxGridDistribuicaoDBTableView1 = nullptr;
  TSpeedButton *b_add_obj_custo_empenho = nullptr, *b_modify_obj_custo_empenho = nullptr, *b_exc_obj_custo_empenho = nullptr,
               *btnDespesa = nullptr;
  TMenuItem* Despesa1 = nullptr;
  // The sharing table (unified chart only).
  TPanel* Panel5 = nullptr;
  TEdit* Edit2 = nullptr;
  TSpeedButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr;
  TLabel* Label29 = nullptr;
  zorda::data::DataSet::Notify eventoBefore;
  void b_add_obj_custo_empenhoClick(TComponent* Sender);
  void b_modify_obj_custo_empenhoClick(TComponent* Sender);
  void b_exc_obj_custo_empenhoClick(TComponent* Sender);
  void btnDespesaClick(TComponent* Sender);
  void SpeedButton1Click(TComponent* Sender);
  void Edit2Exit(TComponent* Sender);
  void SpeedButton2Click(TComponent* Sender);
  void TabSheet2Show(TComponent* Sender);
  // Saves the item row now, without the header's item checks: the row's before-post handler detached,
  // the header's BeforePostItemEntrada once, the save; the handler back and the row in edit always.
  void SalvaItemAntes();
  // Reopens the cost-object rows, their trip expenses and the totals for the item's row.
  void AbreDistribuicao();
  void MostraDistribuicao();
  // "Despesa" and its menu item: the category works with trip expenses and rows may be deleted.
  void HabilitaDespesaViagem();
  // Releases the cost-object dialog the editor created.
  void FormDestroy(TComponent* Sender) override;
  // The service orders the invoice's delivered purchase orders lead to (order 0: any); empty list
  // when none.
  QVariantList OrdensServicoIndustrial(double ordem);
  TF_Nota_Entrada_Detalhe_Novo* cabecalho() const { return cabecalho_; }

  // ---- "Lote Validade": the item's own and transferred batches (each written as it is posted or
  // deleted) and their total in the material's stock unit.
  zorda::data::Query Q_LoteValidade;
  zorda::data::UpdateSql Upd_LoteValidade;
  zorda::data::DataSource DS_LoteValidade{&Q_LoteValidade};
  zorda::data::Query Q_TotalLote;
  zorda::data::DataSource DS_TotalLote{&Q_TotalLote};
  TDBGrid* DBGrid2 = nullptr;
  TSpeedButton *b_AdicionaLote = nullptr, *b_ModificaLote = nullptr, *b_ExcluiLote = nullptr;
  // The batch query's tag: inserts are refused while it is 0.
  int tagLote = 0;
  void b_AdicionaLoteClick(TComponent* Sender);
  void b_ModificaLoteClick(TComponent* Sender);
  void b_ExcluiLoteClick(TComponent* Sender);
  // The material's products times those of them in its own unit with one unit per box.
  double ContaProdutosUnidadeMaterial();
  // Leaving a grid column (numbered from 0); refused by an abort.
  void DBGrid2ColExit(int coluna);
  void AbreLotes();
  // Show steps of the tab (visibility, rows, the modify statement by the invoice's origin).
  void MostraLotes();
  // The tab becoming active: the item's first batches generated when it has none.
  void EntraAbaLotes();
  // Close steps of the satellites: the CIAP instalments, the assets' cost objects, the batch total
  // and the zero batches. False keeps the editor open.
  bool FechaSatelites();
  bool usaLote() const;

  // ---- "Patrimônio": the fixed assets the item creates (operations "A" and "T") or the existing asset
  // it is tied to ("R"), their serial numbers and plates, the locations by cost object and the CIAP
  // credit split into instalments (each satellite row written as soon as it is posted).
  TPanel *pnlBemInicial = nullptr, *pnlBemExistente = nullptr, *pnlCategoriaMarcaModelo = nullptr, *pnlValorBaseDepreciacao = nullptr,
         *pnlCiap = nullptr;
  TDBEdit *DBEdit34 = nullptr, *DBEdit29 = nullptr, *DBEdit21 = nullptr, *DBEdit22 = nullptr, *DBEdit25 = nullptr, *DBEdit24 = nullptr;
  TSpeedButton *SpeedButton8 = nullptr, *SpeedButton3 = nullptr, *B_Marca = nullptr, *SpeedButton4 = nullptr;
  TDBText *DBText7 = nullptr, *DBText10 = nullptr, *DBText9 = nullptr, *DBText19 = nullptr;
  TPageControl *pcPatrimonio = nullptr, *pcLocalizacao = nullptr;
  TTabSheet *tsSeriePlaca = nullptr, *tsCiap = nullptr, *tsLocalizacao = nullptr, *tsComplemento = nullptr, *tsDepreciacao = nullptr,
            *tsAgregado = nullptr, *tsLocalGeral = nullptr, *tsObjetoCusto = nullptr;
  TDBGrid *DBGridSeriePlaca = nullptr, *DBGridCiap = nullptr, *DBGridLocalizacao = nullptr;
  TDBMemo *DBMemo2 = nullptr, *DBMemo3 = nullptr;
  TDBEdit *DBEdit23 = nullptr, *DBEdit28 = nullptr, *DBEdit33 = nullptr, *DBEdit31 = nullptr, *DBEdit27 = nullptr, *DBEdit32 = nullptr,
          *DBEdit30 = nullptr, *DBEdit35 = nullptr;
  TSpeedButton *SpeedButton7 = nullptr, *SpeedButton5 = nullptr, *SpeedButton6 = nullptr, *SpeedButton9 = nullptr;
  TLabel* lblAcumulada = nullptr;
  TSpeedButton *b_AdicionaHistorico = nullptr, *b_ExcluiHistorico = nullptr;
  TMenuItem *AdicionaHistorico1 = nullptr, *ExcluiHistorico1 = nullptr;
  TDBCheckBox* cbGerarCIAP = nullptr;  // GERAR_CIAP_BEM, "Gerar CIAP"
  // The check box's tag: 0 while the editor sets itself up, 1 once shown (only then does unticking
  // wipe the CIAP data).
  int tagGerarCIAP = 0;
  TDBEdit *DBValorCredito = nullptr, *dbeValorOriginalCiap = nullptr;
  TDBComboBox* cbNumeroParcela = nullptr;  // NUMERO_PARCELA_CIAP_BEM: an empty entry, then "1" to "48"
  TEdit* edtValorParcela = nullptr;
  TButton* bGerarParcelas = nullptr;
  zorda::data::Query Q_SeriePlaca, Q_Localizacao_Bem, Q_CiapBem, Q_Bem, Q_Bens;
  zorda::data::UpdateSql UPD_SeriePlaca, Upd_Localizacao_Bem, upd_CiapBem;
  zorda::data::DataSource DS_SeriePlaca{&Q_SeriePlaca}, DS_Localizacao_Bem{&Q_Localizacao_Bem}, DS_CiapBem{&Q_CiapBem};
  // The quantities handed to cost objects, as the location grid's footer last summed them.
  QVariant qtde_objeto;
  QString codBemOld, codBemNew;
  double valorBaseCiapOld = 0, valorBaseCiapNew = 0;
  // The unit cost before and after its last recomputation.
  double Custo_medio_unit_old = 0, Custo_medio_unit_new = 0;
  // False only between the editor's creation and its first show: the first check passes unlooked.
  bool validaBaseCiap = false;
  zorda::data::DataSet::Notify eventoAfter;

  // Show step of the tab (mode by the category), the serial rows of an existing item.
  void MostraPatrimonio();
  // A new item without asset data is saved on entering the tab.
  void TabSheet1Enter(TComponent* Sender);
  void DBEdit34Enter(TComponent* Sender);
  void DBEdit34Exit(TComponent* Sender);
  // Saves the item row now (the unit credit below the unit price), without the header's item checks.
  void GravaItemPatrimonio(bool validaValorUnitario = true);
  bool GerarBem();
  void atualizaDadosBemPatrimonio();
  double RetornaIdBem(double codigoBem, double codigoEmpresa);
  // 1 when no asset exists, else the highest numeric code plus 1.
  double ProximoCodigoBem();
  void DBEdit29Exit(TComponent* Sender);
  void DBEdit35Exit(TComponent* Sender);
  void DBEdit22Exit(TComponent* Sender);
  void DBEdit31Exit(TComponent* Sender);
  void DBEdit25Exit(TComponent* Sender);
  void DBEdit24Exit(TComponent* Sender);
  void DBEdit23Exit(TComponent* Sender);
  void DBEdit28Exit(TComponent* Sender);
  void Base_Depreciacao_Bem();
  void pcPatrimonioChange(TComponent* Sender);
  void b_AdicionaHistoricoClick(TComponent* Sender);
  void b_ExcluiHistoricoClick(TComponent* Sender);
  // The footer's sum of the location quantities (kept in qtde_objeto), with its warning.
  void SomaObjetoCusto();
  // Close step: the confirmation of the quantities and the hand-out of the assets to the locations'
  // cost objects. False keeps the editor open.
  bool DistribuiBensObjetoCusto();
  void cbGerarCIAPClick(TComponent* Sender);
  void DBValorCreditoEnter(TComponent* Sender);
  void DBValorCreditoExit(TComponent* Sender);
  void cbNumeroParcelaChange(TComponent* Sender);
  void cbNumeroParcelaExit(TComponent* Sender);
  void bGerarParcelasClick(TComponent* Sender);
  bool validaSomaParcelaCIAPBem();
  void excluirCiapItem(double sequencialItemEntrada);
  void AbreSeriePlaca();
  void AbreCiap();
  void SpeedButton8Click(TComponent* Sender);
  void SpeedButton9Click(TComponent* Sender);
  void SpeedButton3Click(TComponent* Sender);
  void B_MarcaClick(TComponent* Sender);
  void SpeedButton4Click(TComponent* Sender);
  void SpeedButton7Click(TComponent* Sender);
  void SpeedButton5Click(TComponent* Sender);
  void SpeedButton6Click(TComponent* Sender);
  void localizacaoObjetoCustoBotao();

 private:
  void criaPatrimonio();
  // The asset lookups: the chosen value of the result column (numbered from 1), null when cancelled.
  QVariant pesquisaPatrimonio(const QString& sql, int resultado, const std::vector<std::pair<QString, QVariant>>& valores = {});
  bool patrimonioAT() const;

 public:
  // ---- "Importação": the import declaration, its values, the intermediary and the transport route
  // on the item row; the declaration's additions, each written by the addition dialog's save.
  TPageControl* PageControlImportacao = nullptr;
  TTabSheet *TS_DeclaracaoImportacao = nullptr, *TS_ValoresImportacao = nullptr, *TS_Intermediador = nullptr, *TS_Adicao = nullptr;
  TcxDBRadioGroup* cxDBRadioGroup2 = nullptr;  // TIPO_DI
  TDBEdit *DBEdit62 = nullptr, *DBEdit63 = nullptr;  // NUMERO_DI, NUMERO_ACDRAW
  TcxDBDateEdit *cxDBDateEdit1 = nullptr, *cxDBDateEdit2 = nullptr;  // DATA_REGISTRO_DI, DATA_DESEMBARACO
  TDBEdit *DBEdit66 = nullptr, *DBEdit67 = nullptr;  // UF_DESEMBARACO, LOCAL_DESEMBARACO
  TSpeedButton* B_UF_Desembaracao = nullptr;
  TDBText* DBText17 = nullptr;  // UF_DESEMBARACO_DESCRICAO
  TDBEdit* DBEdtExportador = nullptr;  // CODIGO_FORNECEDOR_EXPORTADOR
  TSpeedButton* B_exportador = nullptr;
  TDBText* DBTxtEsportador = nullptr;  // RAZAO_FORNECEDOR_EXPORTADOR
  TDBEdit *DBEdit26 = nullptr, *DBEdit36 = nullptr, *DBEdit61 = nullptr, *DBEdit64 = nullptr;  // base, customs, tax, IOF
  TDBRadioGroup* rgTipoIntermediador = nullptr;  // IMPORT_TIPO_INTERMEDIADOR
  TLabel* lblIntermediador = nullptr;
  TDBEdit* DBIntermediador = nullptr;  // IMPORT_ID_ENTIDADE_INTER
  TSpeedButton* b_Intermediador = nullptr;
  TDBText* DBTxtIntermediador = nullptr;  // NOME_INTERMEDIADOR
  TDBRadioGroup* rgViaTransporteIntermediador = nullptr;  // TPVIA_TRANSPORTE_INTERMEDIARIO
  TLabel* lblValorAdicionalRenovacao = nullptr;
  TDBEdit* DBEValorAdicionalRenovacao = nullptr;  // IMPORT_VALOR_ADICIONAL_RENOV
  TSpeedButton *SpeedButton12 = nullptr, *SpeedButton13 = nullptr, *SpeedButton14 = nullptr;
  TcxGridDBTableView* cxGrid2 = nullptr;
  TPopupMenu* PopupMenuAdicao = nullptr;
  TMenuItem *AdicionaAdicao1 = nullptr, *ModificaAdicao1 = nullptr, *ExcluiAdicao1 = nullptr;
  zorda::data::Query Q_Adicao;
  zorda::data::UpdateSql Upd_Adiciao;
  zorda::data::DataSource DS_Adicao{&Q_Adicao};
  void DBEdit66Exit(TComponent* Sender);
  void DBEdtExportadorExit(TComponent* Sender);
  void DBIntermediadorExit(TComponent* Sender);
  void B_UF_DesembaracaoClick(TComponent* Sender);
  void B_exportadorClick(TComponent* Sender);
  void b_IntermediadorClick(TComponent* Sender);
  void rgTipoIntermediadorClick(TComponent* Sender);
  void rgViaTransporteIntermediadorClick(TComponent* Sender);
  void SpeedButton12Click(TComponent* Sender);
  void SpeedButton13Click(TComponent* Sender);
  void SpeedButton14Click(TComponent* Sender);
  // The additions of the item's row.
  void AbreAdicoes();
  // Show steps of the tab: the additions opened, the tab by the category's IMPORTACAO, the
  // intermediary and the route by their radio groups.
  void MostraImportacao();
  // The intermediary's controls: shown for the kinds "por conta e ordem" and "por encomenda".
  void HabilitaIntermediador();
  // Opens the "Importação" tab on the named sheet and focuses the field's edit (the header's import
  // checks point the user to what is missing).
  void MostraCampoImportacao(const QString& coluna);
  // The addition dialog, created once without owner and released with the editor.
  void criaDialogoAdicao();
  void LiberaAdicao();
  void criaImportacao();

  // ---- "Previdência": the social-security retention of a service with labour assignment, its
  // principal and additional retentions computed by the database, the amounts not withheld under
  // suspension processes (written at once by the processes dialog) and the totals.
  TTabSheet* tbPrevidencia = nullptr;
  TPanel *pnlPrevidencia = nullptr, *pnlTotalPrevidencia = nullptr;
  TDBCheckBox* chkPossuiContribuicao = nullptr;  // PREV_POSSUI_CONTRIBUICAO
  TDBEdit *edtTipoImposto = nullptr, *edtTipoServico = nullptr;  // CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_SERVICO
  TSpeedButton *btnTipoImposto = nullptr, *btnTipoServico = nullptr;
  TDBText *txtTipoImposto = nullptr, *txtTipoServico = nullptr;
  TPageControl* pgcPrevidencia = nullptr;
  TTabSheet *tbPrincipal = nullptr, *tbAdicional = nullptr;
  TDBEdit *edtPrevBaseCalculo = nullptr, *edtPrincipalAliq = nullptr, *edtPrincipalRetApurada = nullptr, *edtPrincipalSub = nullptr,
          *edtPrincipalRetido = nullptr, *edtPrincipalTotal = nullptr;
  TDBCheckBox* chkLiberaRetencaoPrincipal = nullptr;  // LIBERA_RETENCAO_PRINCIPAL
  TDBEdit *edt15Anos = nullptr, *edt20anos = nullptr, *edt25Anos = nullptr, *edtAliq15Anos = nullptr, *edtAliq20Anos = nullptr,
          *edtAliq25Anos = nullptr, *edtAdicionalApurada = nullptr, *edtValorProcessoAdicional = nullptr, *edtAdicionalTotal = nullptr;
  TDBCheckBox* chkLiberaRetencaoAdicional = nullptr;  // LIBERA_RETENCAO_ADICIONAL
  TDBEdit* edtTotalGeralPrevidencia = nullptr;  // PREV_TOTAL_GERAL
  // The "Detalhes" links of the two pages.
  TSpeedButton *lblPrevProcessoPrincipal = nullptr, *lblPrevProcessoAdicional = nullptr;
  void edtTipoImpostoExit(TComponent* Sender);
  void edtTipoServicoExit(TComponent* Sender);
  void btnTipoImpostoClick(TComponent* Sender);
  void btnTipoServicoClick(TComponent* Sender);
  void edtPrevBaseCalculoExit(TComponent* Sender);
  void edtPrincipalAliqExit(TComponent* Sender);
  void edtPrincipalRetApuradaExit(TComponent* Sender);
  void edtAdicionalApuradaExit(TComponent* Sender);
  void chkLiberaRetencaoPrincipalClick(TComponent* Sender);
  void chkLiberaRetencaoAdicionalClick(TComponent* Sender);
  void chkPossuiContribuicaoClick(TComponent* Sender);
  void lblPrevProcessoPrincipalClick(TComponent* Sender);
  void lblPrevProcessoAdicionalClick(TComponent* Sender);
  void tbPrevidenciaShow(TComponent* Sender);
  // Both retentions again through ZORDA_MAT.PKG_ITEM_ENTRADA.CALCULAR_IMPOSTOS_PREVIDENCIA; a
  // released retention keeps what the user typed.
  void CalculaRetencaoPrevidencia();
  void HabilitaPrevidencia(bool ligado);
  // "P" for the principal retention (0), "A" for the additional one (1).
  static QString TipoProcessoRetencao(int tipo);
  // The item saved, then the processes dialog of the kind; its total goes into `campoTotal`.
  void AbreProcessosRetencao(int tipo, const QString& campoTotal, const QVariant& empresa, const QVariant& item);
  // Show steps of the tab (totals, first page, the switch, the links on a closed invoice).
  void MostraPrevidencia();
  void criaPrevidencia();
  // The tax types a retention may use on this invoice (the lookup's list, or the check of one code).
  QString sqlTiposImpostoPrevidencia(bool pesquisa) const;

  int V_Categoria_CreditaICMS = 0, V_Categoria_CreditaIPI = 0;
  double V_Diferimento = 0, V_CodigoTipoReducao = 0;
  QString V_CodigoSituacaoTributaria;
  int V_CodigoTipoTributacao = -1;

 private:
  void criaLotes();
  int colunaLote_ = 0;
  void criaDistribuicao();
  void Q_Objeto_Custo_EmpenhoBeforePost();
  void Q_Objeto_Custo_EmpenhoAfterInsert();
  void habilitaCodigoPorDistribuicao();
  void criaTributacao();
  void mostraTributacao();
  // Unchecks a release box (its handler runs) or runs its handler when it is not checked.
  void retiraLiberacao(TDBCheckBox* b);
  // The recomputation with the row's three CSTs.
  void recalcula(bool base, bool valor, bool baseIpi, bool valorIpi, bool basePisCofins, bool baseIss, bool valorPis,
                 bool valorCofins, bool valorIss, bool valorDesoneracao);
  bool transferencia090() const;
  // POSSUI_REGIME_ESPECIAL of the category (0 when none).
  double regimeEspecial() const;
  QString texto(const char* nome) const;
  QString sit_trib_Old, sit_trib_New, sitTribIPIOld, sitTribIPINew, sit_trib_pis_cofins_old, sit_trib_pis_cofins_new;
  double aliq_Old = 0, aliq_New = 0, aliq_red_Old = 0, aliq_red_New = 0, base_Old = 0, base_New = 0, aliq_IPI_Old = 0,
         aliq_IPI_New = 0, base_ipi_old = 0, base_ipi_New = 0, base_iss_old = 0, base_iss_new = 0, aliq_iss_old = 0,
         aliq_iss_new = 0, base_pis_cofins_old = 0, base_pis_cofins_new = 0, Base_Calculo_Cofins_old = 0,
         Base_Calculo_Cofins_new = 0, aliq_pis_old = 0, aliq_pis_new = 0, aliq_cofins_old = 0, aliq_cofins_new = 0;
  bool vHabilitaCheck = false;
  double Cfop_Old = 0, CFOP_new = 0, valor_icms_old = 0, valor_icms_new = 0, Valor_Icms_Destacado_Nfe_Old = 0,
         Valor_Icms_Destacado_Nfe_New = 0;
  double campo(const char* nome) const;
  void poe(const char* nome, double valor);
  bool podeSair(TDBEdit* e) const;
  // The company's country code (5860: the IVA regime).
  double paisEmpresa() const;
  // Whether the item has cost-object distribution rows.
  bool possuiDistribuicao() const;
  QVariant empresaNota() const;
  QVariant fornecedorNota() const;
  // The header row of the invoice list (the current invoice), else the header editor's.
  zorda::data::Field& campoLista(const char* nome) const;
  // The IVA data of the material (country 5860), the item's entity for the rule lookups.
  void dadosIva();
  // The material exit's steps that run only when the row changed.
  void materialAlterado();
  // The release reset of a changed value and the tax recomputation that follows a value exit.
  void retiraLiberacoes(bool comDesoneracao);
  void recalculaA(bool mudou);
  double entidadeNota_ = 0;
  // While the rules of a material exit are applied, the release clicks they cause lock nothing: each
  // step of the rules decides its own controls.
  bool aplicandoRegras_ = false;
  // ID_ENTIDADE of the header's supplier (or, without one, its customer); 0 when none.
  double entidadeRemetente();
  void criaRegrasImpostos();
  // The lookup dialog over a code list; the chosen row's column `resultado` (counted from 1), null
  // when none.
  QVariant pesquisa(const QString& sql, const std::vector<std::pair<QString, QVariant>>& valores = {}, int resultado = 1);
  double aliq_estado_origem_old = 0, aliq_estado_origem_new = 0, aliq_icms_interno_old = 0, aliq_icms_interno_new = 0;
  bool editando() const;
  TF_Nota_Entrada_Detalhe_Novo* cabecalho_;
  bool vCalculaQtdeEstoque = true;
  bool executaVerificaSituacao = false;
  double Qtde_Conv = 0, Qtde_Old = 0;
  QString UNIDADE_MEDIDA_OLD;
  double valor_total_Old = 0, valor_total_New = 0, valor_frete_Old = 0, valor_frete_New = 0, quantidade_Old = 0,
         quantidade_new = 0, valor_ipi_Old = 0, valor_ipi_New = 0, valor_unitario_Old = 0, valor_unitario_new = 0,
         desconto_Old = 0, desconto_New = 0, valorDescontoOld = 0, valorDescontoNew = 0, qtde_caixas_Old = 0,
         qtde_caixas_New = 0, qtd_compra_old = 0, qtd_compra_new = 0, qtd_estoque_old = 0, qtd_estoque_new = 0,
         old_total_item = 0, new_total_item = 0;

  // ---- The highlighted ICMS follows every change of the ICMS value's text, typed or computed.
 public:
  void DBEdit44Change(TComponent* Sender);

 private:
  void atualizaIcmsDestacado(double valorIcms);
};

extern LibraryGlobal<TF_Nota_Entrada_Detalhe_Item_Novo> F_Nota_Entrada_Detalhe_Item_Novo;

// The imports' form of the item editor's unit cost, for an editor whose main dataset the caller has
// put on the header editor's item row to recompute, in edit: the goods value before the item discount,
// its share of the invoice cut to two places. Nothing happens unless that row is being edited; the
// calling import form is not read.
void AtualizaCustoUnitarioItemEntrada(TF_Nota_Entrada_Detalhe_Item_Novo& editor, zorda::ui::TComponent* importacao);

}  // namespace zorda::purchasing::inbound
