#pragma once
// TF_PropriedadeRuralDetalhe, "Detalhes das Propriedades Rurais": the editor of one rural property of
// the customer's list (ZORDA_AGR.PROPRIEDADE_RURAL, the caller's row set), opened through the record
// editor's calls. What it edits is the property's row of ZORDA_PEC.PROPRIEDADE_RURAL under the same
// ID_PROPRIEDADE_RURAL, in a row set of its own: opened on the list row's key (inserted, when missing,
// with the entity and the list row's name, CEP, address and phone); a row of that key that belongs to
// another entity is never opened. Its save writes the name, CEP, address, city, UF and phone back
// into the list row and applies both in one transaction.
//
// Tabs: "Dados G&erais" (TCF_PropriedadeRuralDetalhe, the layout form), the complementary data, the
// documents, the distances to each company (at least one before a save), the production system, the
// block history and the monitoring history with the button that requests or consults the
// rural-monitoring service (tNicePlanetAPI).

#include "entities/ruralproperty/tNicePlanetAPI.h"
#include "entities/zorda_entities_export.h"
#include "framework/C_DetailGrid5.h"
#include "framework/services/U_CEP.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"

namespace zorda::entities {

using namespace zorda::ui;

class TF_PropriedadeRuralDetalheDocumentos;
class TF_OrdemCompraDetalhePrioridadeMonitoramento;

// The layout form: the controls of the first tab, bound to the property's own row set.
class ZORDA_ENTITIES_EXPORT TCF_PropriedadeRuralDetalhe : public zorda::framework::TF_DetailGrid5 {
 public:
  explicit TCF_PropriedadeRuralDetalhe(TComponent* owner, const QString& name = QString());
  const char* className() const override { return "TCF_PropriedadeRuralDetalhe"; }

  zorda::data::Query Q_PropriedadeRural;
  zorda::data::UpdateSql upd_PropriedadeRural;
  zorda::data::DataSource DS_PropriedadeRural{&Q_PropriedadeRural};

  TPageControl* PageControl1;
  TTabSheet* TabSheet1;
  TDBEdit *DBEdit2, *DBEdit1, *DBEdit6, *DBEdit3, *DBEdit10, *DBEdit8, *DBEdit7, *DBEdit4, *edtCNPJProdutor, *DBEdit5, *dbeCAEPF;
  TDBText *DBText3, *DBText4, *DBText1;
  TDBMemo *DBMemo1, *DBMemo2;
  TDBCheckBox* DBCheckBox1;
  TLabel *Label2, *lblNumeroADEPARA;
  TSpeedButton *SpeedButton8, *sbCadastroCep;
};

class ZORDA_ENTITIES_EXPORT TF_PropriedadeRuralDetalhe : public TCF_PropriedadeRuralDetalhe {
 public:
  explicit TF_PropriedadeRuralDetalhe(TComponent* owner);
  ~TF_PropriedadeRuralDetalhe() override;
  const char* className() const override { return "TF_PropriedadeRuralDetalhe"; }

  // Whether ZORDA_PEC.PROPRIEDADE_RURAL holds the key for an entity other than this one.
  static bool PertenceAOutraEntidade(double IdPropriedadeRural, double IdEntidade);
  // The refusal shown for such a key.
  static QString MensagemOutraEntidade(double IdPropriedadeRural);

  TTabSheet *TabSheet3, *tabDocumentos, *TabSheet9, *TabSheet4, *TabSheet2, *tabHistoricoMonitoramento;
  TPageControl* PageControl2;
  TTabSheet *TabSheet5, *TabSheet6, *TabSheet7, *TabSheet8, *TabSheet11;
  TDBEdit *dbeNIRF, *dbeNumeroCar;
  TDBMemo* dbmDestinoOutros;
  TDBRadioGroup* rgDestinoAnimalMorto;

  // "D&istância"
  zorda::data::Query Q_Distancia;
  zorda::data::UpdateSql upd_Distancia;
  zorda::data::DataSource DS_Distancia{&Q_Distancia};
  TDBGrid* DBGrid2;
  TSpeedButton *SpeedButton5, *SpeedButton7;
  // "&Histórico Bloqueio"
  zorda::data::Query Q_HistoricoBloqueio;
  zorda::data::DataSource DS_HistoricoBloqueio{&Q_HistoricoBloqueio};
  TDBGrid* DBGrid1;
  // "Documentos"
  zorda::data::Query Q_Documentos;
  zorda::data::UpdateSql upd_Documentos;
  zorda::data::DataSource DS_Documentos{&Q_Documentos};
  TDBGrid* grdDocumentos;
  TSpeedButton *btnInserirDocumento, *btnExcluirDocumento, *btnAlterarDocumentos;
  // "Histórico Monitoramento"
  zorda::data::Query Q_Monitoramento;
  zorda::data::UpdateSql upd_Monitoramento;
  zorda::data::DataSource DS_Monitoramento{&Q_Monitoramento};
  TcxGridDBBandedTableView* grdMonitoramento;
  TSpeedButton* btnIntegracaoNicePlanet;
  zorda::data::Query Q_ParametroCompraGado;
  zorda::data::Query Q_ConfigZorda;

  zorda::framework::services::TF_CEP* F_CEP = nullptr;
  TF_PropriedadeRuralDetalheDocumentos* F_Documentos = nullptr;
  TF_OrdemCompraDetalhePrioridadeMonitoramento* F_Prioridade = nullptr;

  void FormCreate(TComponent* Sender) override;
  void FormShow(TComponent* Sender) override;
  void FormCloseQuery(TComponent* Sender, bool& CanClose) override;
  void FormClose(TComponent* Sender, TCloseAction& Action) override;
  // Grava needs a distance row; the property's row and the list's are saved together.
  void Grava() override;
  void B_GravaClick(TComponent* Sender) override;
  void B_NovoClick(TComponent* Sender) override;
  void B_SairClick(TComponent* Sender) override;

  void DBEdit6Exit(TComponent* Sender);
  void SpeedButton8Click(TComponent* Sender);
  void sbCadastroCepClick(TComponent* Sender);
  bool ValidaCEP(const QString& CEP);
  void AplicaRegraAdepara();
  void SpeedButton5Click(TComponent* Sender);
  void SpeedButton7Click(TComponent* Sender);
  void btnInserirDocumentoClick(TComponent* Sender);
  void btnAlterarDocumentosClick(TComponent* Sender);
  void btnExcluirDocumentoClick(TComponent* Sender);
  void btnIntegracaoNicePlanetClick(TComponent* Sender);
  // The history's rules: the hint after every reading.
  void AtualizaHint();
  void AbreDocumentos();
  void AbreMonitoramento();
  void AbreDistancias();
  double IdPropriedade() const;

 private:
  bool editando(const zorda::data::DataSet& q) const;
  void abrePropriedade();
  // Posts a pending distance row (one with no distance at all goes without a word).
  void postaDistancia();
  // The save shared by Grava, Novo and the distances: the property's row, then the list row.
  void salvaPropriedade();
  bool distanciaExige();
  void preencheEndereco(const zorda::framework::services::TDadosCEP& d);
  void gravaMonitoramento(const TMonitoramento& m, bool nova);
  QString cepDigitado() const;
  bool recusada_ = false;
};

extern ZORDA_ENTITIES_EXPORT LibraryGlobal<TF_PropriedadeRuralDetalhe> F_PropriedadeRuralDetalhe;

}  // namespace zorda::entities
