/*
 * Adds the consultation buttons and a printer dialog to the toolbar form it derives from. No click
 * handler is bound here, so descendants supply the actions.
 */
#include "framework/C_Consult_Form.h"

namespace zorda::framework {

TF_Consult_Form::TF_Consult_Form(TComponent* owner, const QString& name) : TF_Single_Form(owner, name) {
  b_legenda = new TSpeedButton(this, ToolBar1, QStringLiteral("b_legenda"), QStringLiteral("&Legenda"));
  b_grafico = new TSpeedButton(this, ToolBar1, QStringLiteral("b_grafico"), QStringLiteral("&Gráfico"));
  b_grafico->setHint(QStringLiteral("Exibe gráfico"));
  b_detalhe = new TSpeedButton(this, ToolBar1, QStringLiteral("b_detalhe"), QStringLiteral("&Detalhes"));
  b_detalhe->setHint(QStringLiteral("Exibe detalhes"));
  b_imprime = new TSpeedButton(this, ToolBar1, QStringLiteral("b_imprime"), QStringLiteral("&Imprime"));
  b_imprime->setHint(QStringLiteral("Imprime os dados"));
  int at = 0;
  // Positions 0 to 3 follow the order of this list, so reordering it reorders the toolbar.
  for (TSpeedButton* b : {b_legenda, b_grafico, b_detalhe, b_imprime})
    ToolBar1->addControl(b, at++);
  // Hidden buttons are still placed in the toolbar; a descendant just makes them visible.
  b_legenda->setVisible(false);
  b_grafico->setVisible(false);
  PrintDialog1 = new TPrintDialog(this);
}

}  // namespace zorda::framework
