#pragma once
// TF_Relatorio_Recibo_Nota (F_Relatorio_Recibo_Nota), "Recibo Materiais": the materials receipt of an
// inbound invoice (A4 landscape): on every page the invoice, its supplier and entry date with the
// purchase orders delivered on it, their authorisers and executors, and the receiver the opener sets
// (QRLabel22); then the received materials with the invoiced and the counted quantities. The opener
// binds sequencial_nota of the four queries, opens them, sets the copies and prints.

#include "framework/U_Relatorio_Default.h"
#include "printing/zorda_layouts_export.h"
#include "platform/data/datasetrowsource.h"
#include "platform/data/query.h"

#include <memory>

namespace zorda::layouts::entrada {

class ZORDA_LAYOUTS_EXPORT TF_Relatorio_Recibo_Nota : public framework::TF_Relatorio_Default {
 public:
  explicit TF_Relatorio_Recibo_Nota(TComponent* owner);
  const char* className() const override { return "TF_Relatorio_Recibo_Nota"; }

  data::Query Q_Recibo, Q_Ordem_Compra, Q_Executor, Q_Autorizante;
  // The captions of the column header: orders, authorisers, executors, receiver.
  printing::ReportItem& QRLabel9() { return *item(QStringLiteral("QRLabel9")); }
  printing::ReportItem& QRLabel20() { return *item(QStringLiteral("QRLabel20")); }
  printing::ReportItem& QRLabel21() { return *item(QStringLiteral("QRLabel21")); }
  printing::ReportItem& QRLabel22() { return *item(QStringLiteral("QRLabel22")); }

 private:
  void QRBand1BeforePrint();
  std::unique_ptr<data::DataSetRowSource> linhas_;
};

extern ZORDA_LAYOUTS_EXPORT ui::LibraryGlobal<TF_Relatorio_Recibo_Nota> F_Relatorio_Recibo_Nota;

}  // namespace zorda::layouts::entrada
