#pragma once
// TF_Rel_Nota_Entrada_Unica, "Nota de Entrada": the parameters of the inbound invoice's "Nota de
// Entrada" report: the invoice and its company (origin) shown, the destination company typed or
// looked up; preview or print (through the print dialog) of TF_Relatorio_Nota_Entrada_Unica.

#include "framework/C_Print_Form.h"
#include "printing/zorda_layouts_export.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"

namespace zorda::layouts::entrada {

using namespace zorda::ui;

class ZORDA_LAYOUTS_EXPORT TF_Rel_Nota_Entrada_Unica : public framework::TF_Print_Form {
 public:
  explicit TF_Rel_Nota_Entrada_Unica(TComponent* owner);
  const char* className() const override { return "TF_Rel_Nota_Entrada_Unica"; }

  // The opener's current invoice row.
  void defineNota(const data::DataSet* nota) { nota_ = nota; }

  TEdit *NotaEntradaID, *EmpresaOrigemID, *EmpresaOrigemRazaoSocial, *EmpresaDestinoID, *EmpresaDestinoRazaoSocial;
  TSpeedButton* BtnPesquisaEmpresaDestino;
  data::Query BuscaEmpresa;
  bool EmpresaDestinoOK = false;

  void FormShow(TComponent* Sender) override;
  void B_VisualizaClick(TComponent* Sender) override;
  void B_ImprimeClick(TComponent* Sender) override { B_VisualizaClick(Sender); }
  virtual void EmpresaDestinoIDExit(TComponent* Sender);
  virtual void BtnPesquisaEmpresaDestinoClick(TComponent* Sender);

 private:
  const data::DataSet* nota_ = nullptr;
};

}  // namespace zorda::layouts::entrada
