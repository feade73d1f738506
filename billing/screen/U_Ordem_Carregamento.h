#pragma once
// The delivery orders of agricultural companies: the report `RP_Ordem_Carregamento` "Ordem de
// Entrega" over the outgoing invoices under hand-over key 0 (one definition, shown by the billing
// screen's "&Ordem Entrega" over a range of loads and by the billed-invoice list's over its load), and
// the range dialog `TF_Faturamento_Impressao_Parametros` "Impressão", created with the billing screen.

#include "framework/C_Filter.h"
#include "platform/data/datasetrowsource.h"
#include "platform/data/query.h"
#include "platform/printing/report.h"
#include "platform/ui/controls.h"

#include <memory>

namespace zorda::billing {

using namespace zorda::ui;

class RP_Ordem_Carregamento {
 public:
  RP_Ordem_Carregamento();
  zorda::data::Query Q_Ordem_Carregamento;
  std::shared_ptr<zorda::printing::Report> report;
  // Shows the delivery orders of the key-0 invoices in the preview; the query closed afterwards.
  void mostra();

 private:
  std::unique_ptr<zorda::data::DataSetRowSource> fonte_;
  bool logo_ = false;
};

// Key 0 cleared and filled with the outgoing invoices in 'G' or 'I' of the loads in the range, by load
// and invoice; how many went in.
int ordemEntregaNotas(double romaneioInicial, double romaneioFinal);

class TF_Faturamento_Impressao_Parametros : public zorda::framework::TFilter {
 public:
  explicit TF_Faturamento_Impressao_Parametros(TComponent* owner);
  const char* className() const override { return "TF_Faturamento_Impressao_Parametros"; }

  TEdit *Romaneio_Inicial, *Romaneio_Final;
  bool ok = false;

  double inicial() const { return Romaneio_Inicial->Text().trimmed().toDouble(); }
  double final_() const { return Romaneio_Final->Text().trimmed().toDouble(); }

  void FormShow(TComponent* Sender) override;
  void B_OKClick(TComponent* Sender) override;
  void B_CancelaClick(TComponent* Sender) override;

 private:
  double Banco = 0;
};

// The billing screen's range dialog: created with it (owner the application), released with it.
extern LibraryGlobal<TF_Faturamento_Impressao_Parametros> F_Faturamento_Impressao_Parametros;
void criaImpressaoParametros(TApplication* app);
void liberaImpressaoParametros();

}  // namespace zorda::billing
