#pragma once
// TF_Nota_Entrada_Detalhe_Tributacao_Novo, "Nota Entrada Tributação Detalhe ": the record editor of a
// tax line typed by hand on an inbound invoice (the header's ICMS/IPI/PIS/COFINS/ISS lines): the base
// of an amount of ICMS or IPI treated as "Isentas" or "Outras", its corresponding rate and its
// observations. A freight invoice's line opens locked. Created and released with the header editor.

#include "framework/C_DetailGrid2.h"
#include "platform/data/datasource.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

namespace zorda::purchasing::inbound {

using namespace zorda::ui;

class TF_Nota_Entrada_Detalhe_Novo;

class TF_Nota_Entrada_Detalhe_Tributacao_Novo : public zorda::framework::TF_DetailGrid2 {
 public:
  TF_Nota_Entrada_Detalhe_Tributacao_Novo(TComponent* owner, TF_Nota_Entrada_Detalhe_Novo* cabecalho);
  const char* className() const override { return "TF_Nota_Entrada_Detalhe_Tributacao_Novo"; }

  TPanel* PnlTributacao;
  TDBEdit* DBEditBase;  // BASE_CALCULO
  TDBRadioGroup* rtipoimposto;  // CODIGO_TIPO_IMPOSTO: "ICMS" 1, "IPI" 2
  TDBRadioGroup* cx;  // CODIGO_TIPO_TRIBUTACAO, the five treatments
  TDBEdit *DBEditAliquota, *DBEditValor, *DBEditAliquotaCorresp;  // ALIQUOTA, IMPOSTO_CREDITADO, ALIQUOTA_ICMS_CORRESP
  TDBMemo* DBMemoObservacoes;  // OBSERVACOES

  void FormShow(TComponent* Sender) override;
  void HabilitaDesabilita();
  void rtipoimpostoClick(TComponent* Sender);
  void cxExit(TComponent* Sender);
  void B_NovoClick(TComponent* Sender) override;
  // Leaving the panel: save and close (the record editor's "&Grava").
  void PnlTributacaoExit(TComponent* Sender);

 private:
  zorda::data::DataSource DS_Grid_Tributacao;
  TF_Nota_Entrada_Detalhe_Novo* cabecalho_;
  double campo(const char* nome) const;
};

extern LibraryGlobal<TF_Nota_Entrada_Detalhe_Tributacao_Novo> F_Nota_Entrada_Detalhe_Tributacao_Novo;

}  // namespace zorda::purchasing::inbound
