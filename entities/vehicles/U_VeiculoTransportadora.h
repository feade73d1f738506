#pragma once
// TF_VeiculoTransportadora (F_VeiculoTransportadora), "Cadastro de Veículo de Terceiros": the vehicles
// of hired carriers and third parties (ZORDA_FRO.EQUIPAMENTO without ID_BEM), filtered by vehicle and
// by owner. Its MainTable is the query the vehicle editor edits, and every rule that guards a
// vehicle's save runs in MainTable's handlers here, whoever posts the row.

#include "entities/zorda_entities_export.h"
#include "framework/C_DetailGrid5.h"
#include "framework/C_EntryGrid5.h"
#include "framework/NumEdit.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbgrid.h"

namespace zorda::entities {

using namespace zorda::ui;

class TF_VeiculoTransportadoraDetalhe;

class ZORDA_ENTITIES_EXPORT TF_VeiculoTransportadora : public zorda::framework::TF_EntryGrid5 {
 public:
  explicit TF_VeiculoTransportadora(TComponent* owner);
  ~TF_VeiculoTransportadora() override;
  const char* className() const override { return "TF_VeiculoTransportadora"; }

  TPanel* pnlFiltro;
  TLabel* lblVeiculo;
  zorda::framework::TNumEdit* edtPlaca;
  TSpeedButton* btnVeiculo;
  TLabel* lblPlaca;
  TLabel* lblTituloProprietario;
  zorda::framework::TNumEdit* edtProprietario;
  TSpeedButton* btnProprietario;
  TLabel* lblProprietario;
  TSpeedButton* btnExportaExcel;
  TcxGridDBTableView* grdCadVeiculoDBTableView1;

  // Set after every successful post of MainTable (the linked-vehicle path reads it).
  bool GravarComposicao = false;

  void FormCreate(TComponent* Sender) override;
  void FormShow(TComponent* Sender) override;
  void FormDestroy(TComponent* Sender) override;
  virtual void B_NovoClick(TComponent* Sender);
  void B_AlteraClick(TComponent* Sender) override;
  void B_ExcluiClick(TComponent* Sender) override;
  void B_LocalizaClick(TComponent* Sender) override;
  virtual void grdCadVeiculoDBTableView1DblClick(TComponent* Sender);
  virtual void btnVeiculoClick(TComponent* Sender);
  virtual void edtPlacaExit(TComponent* Sender);
  virtual void edtPlacaKeyDown(TComponent* Sender, int& Key, Qt::KeyboardModifiers Shift);
  virtual void btnProprietarioClick(TComponent* Sender);
  virtual void edtProprietarioExit(TComponent* Sender);
  virtual void edtProprietarioKeyDown(TComponent* Sender, int& Key, Qt::KeyboardModifiers Shift);
  virtual void btnExportaExcelClick(TComponent* Sender);
  virtual void MainTableAfterInsert(zorda::data::DataSet& DataSet);
  virtual void MainTableBeforePost(zorda::data::DataSet& DataSet);
  void MainTableAfterOpen(zorda::data::DataSet& DataSet) override;
  void MainTableAfterPost(zorda::data::DataSet& DataSet) override;

  // The driver buttons of the vehicle editor: registers ("INSERT") or alters ("ALTERAR") the current
  // vehicle's driver through the entity list; MainTable's CODIGO_FUNCIONARIO holds the driver's
  // employee code afterwards.
  void MotoristaPeloCadastroEntidades(const QString& Operacao);

  // False (after the warning) when vehicles are linked to the current one.
  bool PodeExcluirVeiculo();

  // Creates ("INSERT") or alters (any other operation) a vehicle linked to the one being edited, in a
  // second editor; a new vehicle's link row goes into Query (the editor's composition) and is
  // written at once. Afterwards, also on error, MainTable is back on the vehicle being edited, in
  // edit, with the values it had when called (a second editor left without saving drops them).
  void veiculoTransportadora(const QString& Operacao, zorda::data::Query* Query);

  // The editor made with this list (Novo, Altera, Exclui).
  TF_VeiculoTransportadoraDetalhe* Editor() const { return editor_; }
  // The editor now shown (the second one while a linked vehicle is edited).
  TF_VeiculoTransportadoraDetalhe* EditorAtual() const { return editorAtual_ ? editorAtual_ : editor_; }

 private:
  // Shows a failed save check, focuses that edit of the editor when it can take the focus, stops.
  [[noreturn]] void recusaCampo(const QString& mensagem, const char* edit, TMsgDlgType tipo = TMsgDlgType::mtWarning);
  TF_VeiculoTransportadoraDetalhe* editor_ = nullptr;
  TF_VeiculoTransportadoraDetalhe* editorAtual_ = nullptr;
};

extern ZORDA_ENTITIES_EXPORT LibraryGlobal<TF_VeiculoTransportadora> F_VeiculoTransportadora;

}  // namespace zorda::entities
