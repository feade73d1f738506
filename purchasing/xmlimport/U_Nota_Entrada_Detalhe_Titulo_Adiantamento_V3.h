#pragma once
// TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3, "Titulo Adiantamento": the supplier's open advances
// of a generation-3 import, from which the user picks those to deduct. It works on the import form's
// global instance: its grid shows that form's Q_Titulo_Adiantamento and "Adiciona no Vencimento" adds
// the chosen ones to its RxMTitulos, marked as advances, their keys under ZORDA.CLAUSULA_IN key 1 so
// that the advance list leaves them out.

#include "framework/C_Form.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbgrid.h"

namespace zorda::purchasing::xmlimport {

class TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

class TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3 : public framework::TF_Single_Form {
 public:
  explicit TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3(ui::TComponent* owner);
  ~TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3() override;
  const char* className() const override { return "TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3"; }

  // The document total, set by the caller before showing.
  double rVALOR_TOTAL = 0;

  ui::TDBGrid* DBGrid1;  // multi-select
  ui::TcxButton* btnAdicionaVencimento;

  void FormShow(ui::TComponent* Sender) override;
  void btnAdicionaVencimentoClick(ui::TComponent* Sender);
  // Sum of the open values of the selected rows.
  double SomaTitulosSelecionados();

 private:
  TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& importacao() const;
};

}  // namespace zorda::purchasing::xmlimport
