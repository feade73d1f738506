#pragma once
// "Verificação de Pesos": the truck scale's net weight against the gross weight expedited on every load
// of the weighing, shown by billing when the difference is outside the limits and nobody has released
// it. Billing goes on only when this dialog ends with OK, which "Liberar Divergência" gives after a
// user with the release right has logged on with his own password and justified the difference.
// The dialog shows the billing screen's weighing queries (Q_Pesagem, Q_PesoRomaneios), which billing
// opens before creating it; closing it closes those two.

#include "framework/C_Form5.h"
#include "platform/data/datasource.h"
#include "platform/ui/dbcontrols.h"

namespace zorda::billing {

using namespace zorda::ui;

class TF_VerificaPeso : public zorda::framework::TF_Single_Form5 {
 public:
  explicit TF_VerificaPeso(TComponent* owner);
  const char* className() const override { return "TF_VerificaPeso"; }

  TSpeedButton* btnLiberarDivergencia;

  // "Romaneio a Faturar" (Q_Pesagem)
  TGroupBox* gbRomaneio;
  TDBText* DBTextRomaneio;
  TDBText* DBTextPesoLiquidoRomaneio;
  TDBText* DBTextQtdeCaixasRomaneio;
  TDBText* DBTextPesoBrutoRomaneio;
  TDBText* DBTextPesoGanchos;
  TDBText* DBTextPesoPallet;
  // "Pesagem" (Q_Pesagem)
  TGroupBox* gbPesagem;
  TDBText* DBTextPesagem;
  TDBText* DBTextPesoLiquidoPesagem;
  TDBText* DBTextTaraPesagem;
  TDBText* DBTextPesoBrutoPesagem;
  // "Romaneios da Mesma Pesagem" (Q_PesoRomaneios)
  TGroupBox* gbRomaneiosPesagem;
  TDBText* DBTextTotalGanchos;
  TDBText* DBTextTotalPesoLiquido;
  TDBText* DBTextTotalPallet;
  TDBText* DBTextTotalCaixas;
  TDBText* DBTextTotalExpedido;
  TDBText* DBTextRomaneios;
  // "Diferença": the plain difference, or the box area, rail and total of a weighing with a partial
  // weighing at the loading place.
  TGroupBox* gbDiferenca;
  TLabel* lblTextoDiferenca;
  TLabel* lblDiferenca;
  TGroupBox* gbDiferencaEmbarque;
  TDBText* DBTextDiferencaCaixaria;
  TDBText* DBTextDiferencaTendal;
  TDBText* DBTextDiferencaTotal;

  zorda::data::DataSource DS_Pesagem;
  zorda::data::DataSource DS_PesoRomaneios;

  // Net weight of the weighing minus the weight expedited on its loads, as computed on show.
  double diferenca = 0;

  void FormShow(TComponent* Sender) override;
  void FormClose(TComponent* Sender, TCloseAction& Action) override;
  virtual void btnLiberarDivergenciaClick(TComponent* Sender);
};

extern LibraryGlobal<TF_VerificaPeso> F_VerificaPeso;

class TF_Faturamento;
struct TDadosJustificativa;

// The billing screen's weighing queries opened for the load under its list's cursor, as billing opens
// them before the weight check (the demo launcher opens the check and the justification over them).
void abrePesagemDoRomaneio(TF_Faturamento& fat);
// What the justification is told of the weighing the billing screen opened.
TDadosJustificativa dadosJustificativaPesagem(TF_Faturamento& fat, double diferenca, const QString& usuario);

}  // namespace zorda::billing
