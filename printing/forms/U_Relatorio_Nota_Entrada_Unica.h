#pragma once
// TF_Relatorio_Nota_Entrada_Unica, "Nota de Entrada": the one-page transfer-style document of an
// inbound invoice (A4 portrait): the invoice's number, its company as origin, the destination company
// the parameters form sets (FEmpresaDestinoID), the dates and totals, printed once on a new page,
// followed by the invoice's materials (Q_Item_Entrada) in item order. No logo.

#include "framework/U_Relatorio_Default.h"
#include "printing/zorda_layouts_export.h"
#include "platform/data/datasetrowsource.h"
#include "platform/data/query.h"

#include <memory>

namespace zorda::layouts::entrada {

class ZORDA_LAYOUTS_EXPORT TF_Relatorio_Nota_Entrada_Unica : public framework::TF_Relatorio_Default {
 public:
  // `nota`: the opener's current invoice row (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA,
  // DATA_ENTRADA, DATA_EMISSAO, TOTAL_PRODUTOS, VALOR_TOTAL).
  TF_Relatorio_Nota_Entrada_Unica(TComponent* owner, const data::DataSet* nota);
  const char* className() const override { return "TF_Relatorio_Nota_Entrada_Unica"; }

  QString EmpresaDestinoID() const { return FEmpresaDestinoID; }
  void setEmpresaDestinoID(const QString& v) {
    if (v != FEmpresaDestinoID)
      FEmpresaDestinoID = v;
  }

  data::Query Q_Item_Entrada;

 private:
  void antesDeImprimir();
  const data::DataSet* nota_;
  QString FEmpresaDestinoID;
  std::unique_ptr<data::DataSetRowSource> itens_;
};

}  // namespace zorda::layouts::entrada
