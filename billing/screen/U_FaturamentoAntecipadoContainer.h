#pragma once
// "Faturamento Antecipado": the choice of an outgoing invoice already issued to one of the load's
// clients, to which a load with an early-billing export container is tied instead of being billed.
//
// Eligible invoices: an authorised NF-e, or one still being typed in a contingency emission; the
// invoice's client among the clients of the load's orders; not yet tied to an order billed from it;
// and not itself an export order's invoice (no container row for its order). The load is the one
// under the billing screen's cursor.

#include "framework/C_Form5.h"
#include "framework/NumEdit.h"

namespace zorda::billing {

using namespace zorda::ui;

class TF_FaturamentoAntecipadoContainer : public zorda::framework::TF_Single_Form5 {
 public:
  explicit TF_FaturamentoAntecipadoContainer(TComponent* owner);
  const char* className() const override { return "TF_FaturamentoAntecipadoContainer"; }

  TLabel* lblEmpresa;
  TCheckBox* ckbPeriodo;
  TMaskEdit* edtDataInicial;
  TMaskEdit* edtDataFinal;
  zorda::framework::TNumEdit* edtNotaFiscal;
  TSpeedButton* btnNotaFiscal;
  TLabel* txtNotaFiscal;
  TSpeedButton* B_Confirma;

  // SEQUENCIAL_NOTA_SAIDA of the chosen invoice; 0 when none.
  double SequencialNotaFiscalAntecipada = 0;

  void FormShow(TComponent* Sender) override;
  void B_SairClick(TComponent* Sender) override;
  virtual void ckbPeriodoClick(TComponent* Sender);
  virtual void btnNotaFiscalClick(TComponent* Sender);
  virtual void edtNotaFiscalKeyDown(TComponent* Sender, int& Key, Qt::KeyboardModifiers Shift);
  // Looks the invoice up: by the chosen invoice when Sender is the lookup button, else by the typed
  // number.
  virtual void edtNotaFiscalExit(TComponent* Sender);
  virtual void B_ConfirmaClick(TComponent* Sender);

  // The load the dialog works for (the billing screen's current load).
  double romaneio() const;
  // A date edit's date; invalid when it is empty or incomplete.
  static QDate dataDe(const TMaskEdit* edit);
};

}  // namespace zorda::billing
