#pragma once
// TF_Entidade2_Transportadora (F_Entidade2_Transportadora), "Detalhes Transportadora": the role form
// of the carrier. Its one row of ZORDA_VEN.TRANSPORTADORA decides how the carrier's freight is
// calculated and paid, whether it issues CT-e and MDF-e and in which series; billing and the
// transport integrations read it. The row is keyed by the entity's code and starts in browse: the
// first change inserts it with the entity's master data. The save runs the checks of the row in a
// fixed order, each stopping at its tab's control.

#include "entities/U_Entidade2_PapelForm.h"
#include "entities/zorda_entities_export.h"
#include "framework/C_DetailGrid2.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"

namespace zorda::entities {

using namespace zorda::ui;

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

  // "Frete Venda" / "Subcontratação"
  TDBCheckBox* cbxSubcontratado;
  TDBRadioGroup* rdgTipoSubcontrato;
  TDBEdit *dbeEmpresaLocalPag, *dbeEspecieTituloPag, *dbeContaContabilPag;
  TDBLookupComboBox *DBLookupComboBox1, *DBLookupComboBox2, *DBLookupComboBox3;  // card type, operator, property

  // "Conhecimento de Transporte"
  TCheckBox *chkGerarConhecimentoTransporte, *ckbUtilizaSerieForaDoEstado;
  TDBEdit *edtSerieTransporte, *edtSerieForaEstado, *edtSituacaoTributariaPisCofins, *edtDescSituacaoPisCofins;
  TDBEdit *edtAliquotaPis, *edtAliquotaCofins, *edtRntrc;

  // "Manifesto de Documentos Fiscais"
  TCheckBox* cbxGerarManifesto;
  TDBCheckBox* cbxGeraMdfeAutomatico;
  TDBLookupComboBox *cbxTipoEmitente, *dbTpTrnsp;
  TDBEdit *edtRntrcManifesto, *edtCategoriaPedido, *edtDescCategoriaPedido;
  TcxGridDBTableView* cxGridSerieEmpresa;
  TSpeedButton* B_ExcluiSerieEmpresa;

  // "Monitoramento Viagem"
  TDBCheckBox* cbxMonitoramento;

  zorda::data::Query QryTransportadora;
  zorda::data::DataSource DsqryTransportadora{&QryTransportadora};
  zorda::data::UpdateSql UpdQryTransportadora;
  zorda::data::Query Q_SerieEmpresa;
  zorda::data::DataSource DS_SerieEmpresa{&Q_SerieEmpresa};
  zorda::data::UpdateSql UPD_SerieEmpresa;
  zorda::data::Query Q_ConfigZorda, Q_Operadora, Q_TipoCartao, Q_TipoPropriedade;
  zorda::data::DataSource DS_Operadora{&Q_Operadora}, DS_TipoCartao{&Q_TipoCartao}, DS_TipoPropriedade{&Q_TipoPropriedade};
  zorda::data::Query qryTipoEmitente, Q_tipoTransportador;
  zorda::data::DataSource DS_TipoEmitente{&qryTipoEmitente}, DS_tipoTransportador{&Q_tipoTransportador};

  bool AcionaEventoChkBox = false;
  bool AcionaEventoCbxManifesto = false;
  QString MASK_CPF;
  QString CNPJ_Empresa;

  bool GravaDados();
  bool ValidaSituacaoTributariaSaida();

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

  TContratoPapel Contrato;

 private:
  void poeEmEdicao();
};

extern ZORDA_ENTITIES_EXPORT LibraryGlobal<TF_Entidade2_Transportadora> F_Entidade2_Transportadora;

}  // namespace zorda::entities
