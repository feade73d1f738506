/*
 * Declares the form as one class that holds its widgets, its queries and the handlers between
 * them. A widget shows a query through the DataSource built on it; a handler puts the carrier row
 * in edit, writes its fields and sets the widgets that depend on them. The insurance, series and
 * certificate dialogs work on this form's own queries, so a pending carrier change is posted
 * before one opens. New child rows copy SEQUENCIAL_TRANSPORTADORA from the carrier row, which ties
 * them to it. The two AcionaEvento flags decide whether the document check boxes write to that
 * row.
 */
#pragma once
// TF_Entidade2_Transportadora (F_Entidade2_Transportadora), "Detalhes Transportadora": the role form
// of the carrier. Its one row of ZORDA_VEN.TRANSPORTADORA decides how the carrier's freight is
// calculated and paid, whether it issues CT-e and MDF-e and in which series; billing and the
// transport integrations read it. The row is keyed by the entity's code and starts in browse: the
// first change inserts it with the entity's master data. The save runs the checks of the row in a
// fixed order, each stopping at its tab's control.

#include "entities/master/U_Entidade2_PapelForm.h"
#include "entities/zorda_entities_export.h"
#include "framework/C_DetailGrid2.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/menus.h"

namespace zorda::entities {

using namespace zorda::ui;

// Forward declarations are enough here because the class uses these types only through pointers
// and references. A source file that calls into a dialog has to include that dialog's header.
class TReturnPamCard;
class TF_Entidade2_Transportadora_Seguro;
class TF_Entidade2_Transportadora_Serie;
class TF_Entidade2_Transportadora_CND;

// Members are destroyed in reverse order of declaration, so each DataSource has to stay below the
// Query whose address it takes. Moving one above its Query would leave it holding the address of a
// destroyed object during teardown.
class ZORDA_ENTITIES_EXPORT TF_Entidade2_Transportadora : public zorda::framework::TF_DetailGrid2 {
 public:
  explicit TF_Entidade2_Transportadora(TComponent* owner);
  ~TF_Entidade2_Transportadora() override;
  const char* className() const override { return "TF_Entidade2_Transportadora"; }

  // Header
  TPanel* pnlCabecalho;
  TDBEdit *edtCodigoEntidade, *edtNomeEntidade;
  TDBEdit *edtPlaca, *edtUfPlaca, *edtCapacidadeCarga, *edtCapacidadeM3;
  TDBEdit *edtGerente, *edtNomeGerente;
  TSpeedButton* btnGerente;

  TPageControl* PageControl1;
  TTabSheet *tsFreteCompra, *tsFreteVenda, *tsConhecimento, *tsManifesto, *tsMonitoramento;
  TPageControl* PageControlFrete;
  TTabSheet *tsFrete, *tsSubcontratacao;
  TPageControl* PageControlCte;
  TTabSheet *tsCteGeral, *tsSeguro, *tsCnd;

  // "Frete Compra"
  TDBEdit *DBEdit2, *DBEdit3, *DBEdit4, *DBEdit5, *DBEdit6, *DBEdit7;
  TDBEdit *edtDescCalculoFreteCompra, *edtDescCategoriaEntrada, *edtNomeNaturezaDe, *edtNomeNaturezaFe;
  TSpeedButton *b_calculo_frete1, *b_categoria, *b_natureza_de, *b_natureza_fe;
  TDBCheckBox* DBCheckBox1;  // "Gerar CTRC no Fechamento do Frete"
  TDBGrid* DBGrid1;
  TSpeedButton *b_adiciona_rateio, *b_exclui_rateio;

  // "Frete Venda" / "Frete"
  TDBGrid* DBGrid2;
  TLabel* lblStatusFreteVenda;
  TSpeedButton *b_adiciona, *b_modifica, *b_exclui;
  TDBCheckBox *cbxAceitaObsSubcontrato, *CbDescontarTaxaMonitoramento, *cbxComestivel, *cbxNaoComestivel, *ckbEnviarEmailTransp;
  TDBEdit *EdTaxaMonitoramento, *edtAutoTextoTransp;
  TDBRadioGroup* rdgFormaDesconto;
  TSpeedButton* btnAutoTextoTransp;
  TLabel* lblAutoTextoTransp;

  // "Frete Venda" / "Subcontratação"
  TDBCheckBox* cbxSubcontratado;
  TDBRadioGroup* rdgTipoSubcontrato;
  TDBEdit *dbeEmpresaLocalPag, *dbeEspecieTituloPag, *dbeContaContabilPag;
  TDBLookupComboBox *DBLookupComboBox1, *DBLookupComboBox2, *DBLookupComboBox3;  // card type, operator, property
  TSpeedButton *btnPesquisaEmpresaLocalPag, *btnPesquisaEspecieTituloPag, *btnPesquisaContaContabilPag;
  TGroupBox* gbCartao;
  TPageControl* PageControl2;
  TTabSheet *tsDadosCartao, *tsPortador;
  TDBEdit *dbeBanco, *dbeDescricaoBanco, *DBEdit10, *DBEdit12;
  TSpeedButton* btnPesquisaBanco;
  TDBText* lblStatusCartao;
  TSpeedButton *SpeedButton2, *SpeedButton3;  // "Consultar", "Incluir Cartão"
  TDBEdit *EDTPortador_Nome, *EDTPortador_RG, *EDTPortador_CPF;
  TDBDateEdit *dtePortadorDataNascimento, *dteResideDesde;

  // "Conhecimento de Transporte"
  TCheckBox *chkGerarConhecimentoTransporte, *ckbUtilizaSerieForaDoEstado;
  TDBEdit *edtSerieTransporte, *edtSerieForaEstado, *edtSituacaoTributariaPisCofins, *edtDescSituacaoPisCofins;
  // The RNTRC column serves both CT-e and MDF-e. Switching one of them off clears it only when the
  // other is off too.
  TDBEdit *edtAliquotaPis, *edtAliquotaCofins, *edtRntrc;
  TSpeedButton* btnPesquisaSituacaoTributariaPisCofins;
  TPageControl* PageControlCteGeral;
  TTabSheet *tsCteGeralDados, *tsConfigEmpresa;
  // The CT-e switch enables and disables pnlConfigEmpresa and pnlSeguro as a whole, and the button
  // handlers test the panel as well as the button. That switch leaves pnlCnd alone.
  TPanel *pnlConfigEmpresa, *pnlSeguro, *pnlCnd;
  TSpeedButton *btnIncluirconfempresa, *btnAlterarconfempresa, *btnExcluirconfempresa;
  TcxGridDBTableView* cxgConfigEmpresa;
  TSpeedButton *btnIncluirSeguro, *btnAlteraSeguro, *btnExcluiSeguro;
  TcxGridDBTableView* grdSeguro;
  TPopupMenu* pmSeguro;
  // These are members, unlike the items of the other document menus, because the CT-e switch has
  // to reach them to set their Enabled flag.
  TMenuItem *MenuItem1, *MenuItem2, *MenuItem3;  // insurance grid: add, modify, delete
  TSpeedButton *btnIncluirCND, *btnAlterarCND, *btnExcluiCND;
  TcxGridDBTableView* grdCND;

  // "Manifesto de Documentos Fiscais"
  TCheckBox* cbxGerarManifesto;
  // A data-bound box, unlike cbxGerarManifesto, whose handler has to write MDFE_GERAR itself.
  // Switching the manifest off sets GERA_MDFE_AUTOMATICO back to 0.
  TDBCheckBox* cbxGeraMdfeAutomatico;
  TDBLookupComboBox *cbxTipoEmitente, *dbTpTrnsp;
  TDBEdit *edtRntrcManifesto, *edtCategoriaPedido, *edtDescCategoriaPedido;
  TcxGridDBTableView* cxGridSerieEmpresa;
  // B_ExcluiSerieEmpresa is enabled only while Q_SerieEmpresa is open and has rows, so
  // HabilitaExclusaoSerieEmpresa must run after a change to that query's rows.
  TSpeedButton *B_IncluiSerieEmpresa, *B_ExcluiSerieEmpresa, *btnCategoriaPedido;

  // "Monitoramento Viagem"
  TDBCheckBox* cbxMonitoramento;

  zorda::data::Query QryTransportadora;
  zorda::data::DataSource DsqryTransportadora{&QryTransportadora};
  zorda::data::UpdateSql UpdQryTransportadora;
  // The MDF-e view of the carrier's series per company. It shares its key sequence and its series
  // columns with qryTransportadora_Serie, the CT-e view, so leaving the grid of one reopens the
  // query of the other. Otherwise that query would go on showing old values.
  zorda::data::Query Q_SerieEmpresa;
  zorda::data::DataSource DS_SerieEmpresa{&Q_SerieEmpresa};
  zorda::data::UpdateSql UPD_SerieEmpresa;
  zorda::data::Query Q_ConfigZorda, Q_Operadora, Q_TipoCartao, Q_TipoPropriedade;
  zorda::data::DataSource DS_Operadora{&Q_Operadora}, DS_TipoCartao{&Q_TipoCartao}, DS_TipoPropriedade{&Q_TipoPropriedade};
  zorda::data::Query qryTipoEmitente, Q_tipoTransportador;
  zorda::data::Query QueryIncluirCartao;
  zorda::data::Query Q_Rateio_Frete_Compra;
  zorda::data::DataSource DS_Rateio_Frete_Compra{&Q_Rateio_Frete_Compra};
  zorda::data::UpdateSql UPD_Rateio_Frete_Compra;
  zorda::data::Query Q_Transportadora_Frete_Venda;
  zorda::data::DataSource DS_Transportadora_Frete_Venda{&Q_Transportadora_Frete_Venda};
  zorda::data::UpdateSql UPD_Transportadora_Frete_Venda;
  // Cached updates are on, but the after-post and after-delete events apply them at once, so a row
  // does not wait for the carrier form's own save. The insurance and certificate queries work the
  // same way.
  zorda::data::Query qryTransportadora_Serie;
  zorda::data::DataSource DS_Transportadora_Serie{&qryTransportadora_Serie};
  zorda::data::UpdateSql UPD_Transportadora_Serie;
  zorda::data::Query qryTransportadora_Seguro;
  zorda::data::DataSource DS_Transportadora_Seguro{&qryTransportadora_Seguro};
  zorda::data::UpdateSql UPD_Transportadora_Seguro;
  zorda::data::Query qryCND;
  zorda::data::DataSource DS_CND{&qryCND};
  zorda::data::UpdateSql UPD_CND;
  // Holds the insurance permission of the logged-in database user. It must be open before the
  // insurance buttons are used, since permiteSeguro refuses when it is closed or empty.
  zorda::data::Query Q_PermissaoFuncionario;
  zorda::data::DataSource DS_TipoEmitente{&qryTipoEmitente}, DS_tipoTransportador{&Q_tipoTransportador};

  // While false, the handlers of the two CT-e check boxes return at once. Code can then set the
  // boxes from a loaded row without putting that row in edit or clearing its fields. It must be
  // true before a user's click has any effect.
  bool AcionaEventoChkBox = false;
  // The same guard for cbxGerarManifesto, kept apart so that the CT-e boxes and the manifest box
  // can be muted independently.
  bool AcionaEventoCbxManifesto = false;
  QString MASK_CPF;
  QString CNPJ_Empresa;

  bool GravaDados();
  // The exit handler of the PIS/COFINS code treats a false result and a silent abort alike: both
  // clear the code and its description and return the focus to the edit.
  bool ValidaSituacaoTributariaSaida();
  bool ValidaTipoSubcontratacao(int ItemIndex);
  void PreencheDadosPagarPadrao();

  void FormCreate(TComponent* Sender) override;
  void FormShow(TComponent* Sender) override;
  void FormCloseQuery(TComponent* Sender, bool& CanClose) override;
  void FormClose(TComponent* Sender, TCloseAction& Action) override;
  void FormDestroy(TComponent* Sender) override;
  void B_GravaClick(TComponent* Sender) override;
  void B_SairClick(TComponent* Sender) override;
  void B_NovoClick(TComponent* Sender) override;
  void QryTransportadoraAfterOpen();
  void QryTransportadoraAfterInsert();
  void QryTransportadoraBeforePost();
  void PageControl1Change(TComponent* Sender);
  void btnGerenteClick(TComponent* Sender);
  void edtGerenteExit(TComponent* Sender);
  void edtGerenteKeyDown(TComponent* Sender, int& Key, Qt::KeyboardModifiers Shift);

  // Purchase and sales freight.
  void b_calculo_frete1Click(TComponent* Sender);
  void DBEdit2Exit(TComponent* Sender);
  void DBCheckBox1Click(TComponent* Sender);
  void b_categoriaClick(TComponent* Sender);
  void DBEdit5Exit(TComponent* Sender);
  void b_natureza_deClick(TComponent* Sender);
  void b_natureza_feClick(TComponent* Sender);
  void DBEdit6Exit(TComponent* Sender);
  void DBEdit7Exit(TComponent* Sender);
  void Q_Rateio_Frete_CompraAfterInsert();
  void Q_Rateio_Frete_CompraBeforePost();
  void b_adiciona_rateioClick(TComponent* Sender);
  void b_exclui_rateioClick(TComponent* Sender);
  void DBGrid1KeyDown(TComponent* Sender, int Column, int& Key);
  void DBGrid1ColExit(int Column);
  void Q_Transportadora_Frete_VendaAfterInsert();
  void Q_Transportadora_Frete_VendaBeforePost();
  void DBGrid2EditButtonClick(TComponent* Sender, int Column);
  void DBGrid2ColEnter(int Column);
  void DBGrid2ColExit(int Column);
  void b_adicionaClick(TComponent* Sender);
  void b_modificaClick(TComponent* Sender);
  void b_excluiClick(TComponent* Sender);
  void CbDescontarTaxaMonitoramentoClick(TComponent* Sender);
  void btnAutoTextoTranspClick(TComponent* Sender);
  void edtAutoTextoTranspExit(TComponent* Sender);
  void ckbEnviarEmailTranspClick(TComponent* Sender);
  void controlaCheckEnvEmail();
  void habilitaCtrc(bool liga);
  void habilitaTaxaMonitoramento(bool liga);

  // "Subcontratação" and the card.
  void cbxSubcontratadoClick(TComponent* Sender);
  void rdgTipoSubcontratoClick(TComponent* Sender);
  void PageControlFreteChanging(TComponent* Sender, bool& AllowChange);
  void PageControl2Changing(TComponent* Sender, bool& AllowChange);
  void dbeEmpresaLocalPagExit(TComponent* Sender);
  void dbeEmpresaLocalPagKeyDown(TComponent* Sender, int& Key, Qt::KeyboardModifiers Shift);
  void btnPesquisaEmpresaLocalPagClick(TComponent* Sender);
  void dbeEspecieTituloPagExit(TComponent* Sender);
  void dbeEspecieTituloPagKeyDown(TComponent* Sender, int& Key, Qt::KeyboardModifiers Shift);
  void btnPesquisaEspecieTituloPagClick(TComponent* Sender);
  void dbeContaContabilPagExit(TComponent* Sender);
  void dbeContaContabilPagKeyDown(TComponent* Sender, int& Key, Qt::KeyboardModifiers Shift);
  void btnPesquisaContaContabilPagClick(TComponent* Sender);
  void dbeBancoExit(TComponent* Sender);
  void dbeBancoKeyDown(TComponent* Sender, int& Key, Qt::KeyboardModifiers Shift);
  void btnPesquisaBancoClick(TComponent* Sender);
  void DBLookupComboBox1DropDown(TComponent* Sender);
  void DBLookupComboBox2DropDown(TComponent* Sender);
  void DBLookupComboBox3DropDown(TComponent* Sender);
  void SpeedButton2Click(TComponent* Sender);
  void SpeedButton3Click(TComponent* Sender);

  // CT-e and MDF-e.
  void chkGerarConhecimentoTransporteClick(TComponent* Sender);
  // Bound to both the click and the exit of its box, and also called directly by the CT-e switch.
  // It must therefore give the same result when it runs several times for one state.
  void ckbUtilizaSerieForaDoEstadoClick(TComponent* Sender);
  void btnPesquisaSituacaoTributariaPisCofinsClick(TComponent* Sender);
  void edtSituacaoTributariaPisCofinsExit(TComponent* Sender);
  void edtSituacaoTributariaPisCofinsKeyDown(TComponent* Sender, int& Key, Qt::KeyboardModifiers Shift);
  void btnIncluirconfempresaClick(TComponent* Sender);
  void btnAlterarconfempresaClick(TComponent* Sender);
  void btnExcluirconfempresaClick(TComponent* Sender);
  // Order matters here: the pending series row is posted and applied before Q_SerieEmpresa is
  // reopened, so that the reopened query reads the new values.
  void cxgConfigEmpresaExit(TComponent* Sender);
  void qryTransportadora_SerieAfterInsert();
  void qryTransportadora_SerieBeforePost();
  void cbxGerarManifestoClick(TComponent* Sender);
  void cbxTipoEmitenteCloseUp(TComponent* Sender);
  void btnCategoriaPedidoClick(TComponent* Sender);
  // Also called straight from the search button, because a value written by code does not make the
  // edit lose focus. It aborts on an unknown category, which stops its caller too.
  void edtCategoriaPedidoExit(TComponent* Sender);
  void edtCategoriaPedidoKeyDown(TComponent* Sender, int& Key, Qt::KeyboardModifiers Shift);
  void Q_SerieEmpresaAfterInsert();
  void B_IncluiSerieEmpresaClick(TComponent* Sender);
  void B_ExcluiSerieEmpresaClick(TComponent* Sender);
  void cxGridSerieEmpresaExit(TComponent* Sender);
  void HabilitaExclusaoSerieEmpresa();

  // Insurance and CND.
  void btnIncluirSeguroClick(TComponent* Sender);
  void btnAlteraSeguroClick(TComponent* Sender);
  void btnExcluiSeguroClick(TComponent* Sender);
  void grdSeguroDBTableView1DblClick(TComponent* Sender);
  // The three menu handlers test the item's Enabled flag and the button's state, then hand over to
  // the button's handler, where the permission check sits.
  void MenuItem1Click(TComponent* Sender);
  void MenuItem2Click(TComponent* Sender);
  void MenuItem3Click(TComponent* Sender);
  void qryTransportadora_SeguroAfterInsert();
  // Holds the policy rules for whatever path posts the row. It sends the focus to edits of
  // F_Seguro, so that dialog must exist by then.
  void qryTransportadora_SeguroBeforePost();
  void btnIncluirCNDClick(TComponent* Sender);
  void btnAlterarCNDClick(TComponent* Sender);
  void btnExcluiCNDClick(TComponent* Sender);
  // Wired to the double click of grdCND, which its name does not tell.
  void cxGridDBTableView1DblClick(TComponent* Sender);
  void qryCNDAfterInsert();
  void qryCNDBeforePost();

  TContratoPapel Contrato;
  // The three dialogs start as null and are used without a test by the add and change handlers and
  // by the before-post checks. They must be created before any of those can run.
  TF_Entidade2_Transportadora_Seguro* F_Seguro = nullptr;
  TF_Entidade2_Transportadora_Serie* F_Serie = nullptr;
  TF_Entidade2_Transportadora_CND* F_CND = nullptr;

 private:
  // Called by the handlers ahead of their field writes, since a dataset in browse does not accept
  // a new field value.
  void poeEmEdicao();
  void montaSubcontratacao();
  // Fills tabs and wires controls that it does not create itself, such as tsSeguro,
  // cxGridSerieEmpresa and the check boxes. Those have to exist before it is called.
  void montaDocumentos();
  void montaFrete();
  // A column chosen by code: the grid's column events are the user's moves only.
  void selecionaColuna(TDBGrid* grade, int coluna);
  bool selecionandoColuna_ = false;
  void salvaTransportadoraNova();
  // Posts a pending change of the carrier row and puts it back in edit (the dialogs save on their own).
  void postaEReabre();
  // Answers true only for an open query with a row whose flag reads "1"; no employee row for the
  // user means no permission.
  bool permiteSeguro();
  // The integration log row of one card operation, in the open transaction.
  void gravaLogPamCard(const QVariant& idRecurso, const QVariant& momento, const QString& identificador, const QString& situacao,
                       const TReturnPamCard& retorno, const QString& envio);
  // The "FINDCARD" resource of the "PAMCARD" API, or a message and an abort.
  QVariant recursoPamCard();
};

extern ZORDA_ENTITIES_EXPORT LibraryGlobal<TF_Entidade2_Transportadora> F_Entidade2_Transportadora;

}  // namespace zorda::entities
