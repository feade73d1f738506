#pragma once
// TF_Fretes_CTRC (F_Fretes_CTRC), "Conhecimento de Transportes Rodoviário de Cargas": the own road
// freight bills of one company, one emission period and the ticked situations. It cancels printed
// bills, returns bills to pending, releases them for CT-e emission and back for alteration, deletes
// pending ones and generates their invoice and titles (ZORDA_PEC.PKG_FRETE_CTRC) before printing.
// The generation dialog opens it in standard mode; billing's "Editar CTRC" sets editar_frete, appends
// the load condition to Q_Fretes' statement and sets company, period and situations itself.

#include "framework/C_EntryGrid2.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/printing/rdprint.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "transport/integrations/zorda_transport_integrations_export.h"

#include <QDateTime>
#include <functional>

namespace zorda::transport::integrations {

using namespace zorda::ui;

class TF_Fretes_CTRC;

// The outputs of the list that the layout library installs when PatchFaturamento loads: the built-in
// freight bill layout and the manifest conference report, each given the list.
struct ZORDA_TRANSPORT_INTEGRATIONS_EXPORT ImpressaoFretes {
  std::function<void(TF_Fretes_CTRC&)> layoutFrete;
  std::function<void(TF_Fretes_CTRC&)> conferenciaManifesto;
};
ZORDA_TRANSPORT_INTEGRATIONS_EXPORT ImpressaoFretes& impressaoFretes();

class ZORDA_TRANSPORT_INTEGRATIONS_EXPORT TF_Fretes_CTRC : public zorda::framework::TF_EntryGrid2 {
 public:
  explicit TF_Fretes_CTRC(TComponent* owner);
  ~TF_Fretes_CTRC() override;
  const char* className() const override { return "TF_Fretes_CTRC"; }

  zorda::data::Query Q_Fretes;
  zorda::data::UpdateSql UpdateSQL1;
  zorda::data::DataSource DS_Fretes{&Q_Fretes};
  zorda::data::Query Q_Parametros;
  zorda::data::Query Q_Empresa;
  zorda::data::DataSource DS_Empresa{&Q_Empresa};

  TDBGrid* DBGrid1;
  TPanel* Panel_Filtro;
  TDBLookupComboBox* DBLookupComboBox1;
  TDateTimePicker *DateEdit1, *DateEdit2;
  TCheckBox *CheckBox_Pendentes, *CheckBox_Impressos, *CheckBox_Cancelados;
  TSpeedButton *B_Visualiza, *B_Cancela, *B_Libera, *SpeedButton1, *SpeedButton2, *b_liberar_emissao;
  // The freight bill's form (48 x 100, 6 lpi, 10 cpi) and the manifest conference report (51 x 170,
  // 6 lpi, 20 cpi), as the layouts print through them.
  zorda::printing::TRDprint RDprint1, RDprint;

  // Set by the creator: company, period and situations are already the caller's.
  bool editar_frete = false;
  // True while an action of the print button runs (false for the preview).
  bool Imprimir = false;
  // What the title dialog gives the invoice and title generation.
  QString objeto_custo, observacao, observacao_receber, objeto_custo_receber, especie_cobranca_receber, empenho_receber,
      empenho_pagar;
  QDateTime vencimento_pagar, vencimento_receber;

  void FormShow(TComponent* Sender) override;
  void FiltrarTipo();
  // The company chosen in the selector (0 when none) and its city.
  double empresaSelecionada() const;
  QString cidadeEmpresa() const;
  void abreParametros();
  // The company's CT-e switches (0 without a freight supplier in its parameters).
  int utilizaCte() const;
  int ambienteCte() const;
  void atualizaBotoes();

  virtual void B_NovoClick(TComponent* Sender);
  void B_AlteraClick(TComponent* Sender) override;
  void B_ExcluiClick(TComponent* Sender) override;
  void B_PrintClick(TComponent* Sender) override;
  void B_CancelaClick(TComponent* Sender);
  void B_LiberaClick(TComponent* Sender);
  void b_liberar_emissaoClick(TComponent* Sender);
  void SpeedButton1Click(TComponent* Sender);
  void SpeedButton2Click(TComponent* Sender);
  void ExcluirFretes();
  // The invoice and titles of every selected bill (ZORDA_PEC.PKG_FRETE_CTRC.GERA_NOTA, one commit
  // each); for printing each bill becomes 'I', for the release LIBERADO 1 and SITUACAO_CTE 'D'.
  void GeraNotaFretes(bool Liberacao);
  // The title tests of the focused bill and, when titles are due, the title dialog with its checks;
  // false when the action must stop.
  bool preparaTitulos();
  // The selected bills' keys, in list order.
  std::vector<double> fretesSelecionados();

  // The title tests of the focused bill, as preparaTitulos read them.
  bool coligada = false, terceiros = false;
  int gerarTituloConfig = 0;

 private:
  void abreEditor(bool novo);
  void Q_FretesDrawCell(TComponent* Sender, TGridCell& Cell);
  bool semSelecao();
  void executaBloco(const QString& bloco, double idFrete);
};

extern ZORDA_TRANSPORT_INTEGRATIONS_EXPORT LibraryGlobal<TF_Fretes_CTRC> F_Fretes_CTRC;

}  // namespace zorda::transport::integrations
