#pragma once
// TF_VeiculoTransportadoraDetalhe (F_VeiculoTransportadoraDetalhe), "Detalhes Cadastro de Veículo de
// Terceiros": the editor of one vehicle of the vehicle list's MainTable. Every data-aware control is
// bound to the list's DS_MainTable and the save runs the list's checks. Beside the row's own columns
// it keeps the vehicle's composition (at most three linked vehicles), its driver and bonus category,
// its photos and two histories; links and photos are written to the database as soon as they change,
// outside the row's save, and stay when the row's edit is cancelled.

#include "entities/vehicles/PaineisFoto.h"
#include "entities/zorda_entities_export.h"
#include "framework/C_DetailGrid5.h"
#include "framework/CampoCodigo.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"

#include <list>
#include <memory>

namespace zorda::entities {

using namespace zorda::ui;
class TF_VeiculoTransportadora;

class ZORDA_ENTITIES_EXPORT TF_VeiculoTransportadoraDetalhe : public zorda::framework::TF_DetailGrid5 {
 public:
  // lista: the vehicle list whose MainTable this editor edits.
  TF_VeiculoTransportadoraDetalhe(TComponent* owner, TF_VeiculoTransportadora* lista);
  ~TF_VeiculoTransportadoraDetalhe() override;
  const char* className() const override { return "TF_VeiculoTransportadoraDetalhe"; }

  // Header.
  TDBEdit* txtCodigo;
  TDBEdit *edtObjetoCusto, *edtGrupo, *edtDenominacao, *edtMarca, *edtModelo, *edtTipo;
  TSpeedButton *btnObjetoCusto, *btnGrupo, *btnDenominacao, *btnMarca, *btnModelo, *btnTipo;
  TDBEdit *txtObjetoCusto, *txtGrupo, *txtDenominacao, *txtMarca, *txtModelo, *txtTipo;

  TPageControl* pgcVeiculos;
  TTabSheet *tbsCaracteristicas, *tbsDadosTecnicos, *TabFoto, *tbsEquipamento, *tabBloqueio;

  // Características.
  TDBEdit *edtCor, *edtProprietario, *txtCor, *txtProprietario;
  TSpeedButton *btnCor, *btnProprietario;
  TDBLookupComboBox *cbxTipoRodado, *cbxTipoCarroceria, *cbxTipoFabricante, *cbxTipoComunicacao;
  TDBEdit *edtAnoModelo, *edtTara, *edtCapacidadeKg, *edtCapacidadeM3, *edtNumPatrimonio, *edtPlaca, *edtCidade, *edtUf,
      *edtRenavam, *edtChassis, *edtNumMotor, *edtSerie, *DbEditCarimboRecepcao, *edtRntrc, *txtRntrcValidade,
      *txtRntrcSituacao, *dbRastreador;

  // Dados Técnicos.
  TDBEdit *edtTipoCombustivel, *txtTipoCombustivel;
  TSpeedButton* btnTipoCombustivel;
  TDBEdit *edtMediaConsumo, *edtPercDieselLub, *edtCapacidadeTanque, *edtVidaUtil;
  TDBRadioGroup* rgOdometroHorimetro;

  // Fotos.
  TSpeedButton *btnFoto, *btnExcluirFoto;
  TPaineisFoto* ctrlFotos;  // a panel per photo (its picture, imgFoto, and its description)

  // Conjunto: the current composition with the driver and the bonus category, and its history.
  TPageControl* PageControl1;
  TTabSheet *tbsAtual, *tbsHistorico;
  TcxGridDBTableView* grdEquipVinculado;
  TButton *btnIncluiEquipamento, *btnExcluiEquipamento, *btnAdicionarVeiculos, *btnAlteraVeiculo;
  TDBEdit *edtMotorista, *txtMotorista;
  TSpeedButton* btnPesquisaMotorista;
  TButton *btnAdicionarMotorista, *btnModificaMotorista;
  TDBEdit *edtCategoriaMetaBonus, *txtCategoriaMetaBonus;
  TSpeedButton* btnCategoriaMetaBonus;
  TcxDateEdit *edtPeriodoInicial, *edtPeriodoFinal;
  TcxGridDBTableView* grdHistoricoConjunto;

  // Histórico Bloqueio.
  TDBText* txtSituacaoAtual;
  TcxGridDBTableView* grdHistorico;

  zorda::data::Query *qryTipoRodado, *qryTipoCarroceria, *qryTipoFabricante, *qryTipoComunicacao;
  zorda::data::Query *qryEquipamento, *Q_Foto, *Q_HistoricoConjunto, *Q_Historico;
  zorda::data::DataSource dsTipoRodado, dsTipoCarroceria, dsTipoFabricante, dsTipoComunicacao, dsEquipamento, dsFoto,
      dsHistoricoConjunto, dsHistorico;

  void FormCreate(TComponent* Sender) override;
  void FormShow(TComponent* Sender) override;
  void B_GravaClick(TComponent* Sender) override;
  virtual void pgcVeiculosChange(TComponent* Sender);
  // The denomination's exit: its description and the two CT-e types it imposes.
  virtual void edtDenominacaoExit(TComponent* Sender);

  virtual void btnIncluiEquipamentoClick(TComponent* Sender);
  virtual void btnExcluiEquipamentoClick(TComponent* Sender);
  virtual void btnAdicionarVeiculosClick(TComponent* Sender);
  virtual void btnAlteraVeiculoClick(TComponent* Sender);
  virtual void btnPesquisaMotoristaClick(TComponent* Sender);
  virtual void edtMotoristaExit(TComponent* Sender);
  virtual void btnAdicionarMotoristaClick(TComponent* Sender);
  virtual void btnModificaMotoristaClick(TComponent* Sender);
  virtual void btnCategoriaMetaBonusClick(TComponent* Sender);
  virtual void edtCategoriaMetaBonusExit(TComponent* Sender);
  virtual void btnFotoClick(TComponent* Sender);
  virtual void btnExcluirFotoClick(TComponent* Sender);
  // Double click on a panel's picture: that photo opened in the system's viewer.
  virtual void imgFotoDblClick(TComponent* Sender);
  virtual void PageControl1Change(TComponent* Sender);
  virtual void edtPeriodoInicialExit(TComponent* Sender);
  virtual void edtPeriodoFinalExit(TComponent* Sender);

  // The code lookup of a code column (nullptr when the column has none).
  zorda::framework::TCampoCodigo* CampoCodigo(const QString& coluna);
  // The file written by the last photo view (empty before).
  QString ArquivoFotoAberto;
  // Largest photo file read from the user's choice.
  static constexpr qint64 kTamanhoMaximoFoto = 16 * 1024 * 1024;

 private:
  TF_VeiculoTransportadora* lista_;
  std::unique_ptr<zorda::data::Query> consultas_[8];
  zorda::data::UpdateSql updEquipamento_, updFoto_;
  std::list<zorda::framework::TCampoCodigo> campos_;
  zorda::framework::TCampoCodigo* motorista_ = nullptr;
  zorda::framework::TCampoCodigo* categoria_ = nullptr;

  zorda::data::DataSet& tabela() const;
  double veiculoAtual() const;
  void reabreVinculados();
  void reabreFotos();
  void reabreHistoricoConjunto();
  // Saves a vehicle that is being inserted and puts it back into edit (before its first link or photo).
  void gravaSeNovo();
  // Posts the row when it is in insert or edit (the list's checks run).
  void postaSeEditando();
  void limpaMotorista();
  void verificaPermissaoMotorista();
  void configuraGrade(TcxGridDBTableView* grade);
};

extern ZORDA_ENTITIES_EXPORT LibraryGlobal<TF_VeiculoTransportadoraDetalhe> F_VeiculoTransportadoraDetalhe;

// Writes a query's pending cached changes to the database at once, in a transaction of its own when
// none is open; on failure the transaction is rolled back, the cached changes dropped and the error
// goes on.
ZORDA_ENTITIES_EXPORT void GravaImediatamente(zorda::data::Query& q);

}  // namespace zorda::entities
