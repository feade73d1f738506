/*
 * Builds the second series' consultation toolbar and sorts a grid by rewriting its query. The
 * search button pushes the value being typed into its field, and a descendant's override then runs
 * the query. The title sort uses marker comments in the SQL as its memory: it cuts at the last
 * ORDER BY marker, writes a new one with the new sort and reopens.
 */
#include "framework/C_Consult_Form5.h"

#include "framework/ActiveControl.h"
#include "platform/data/field.h"
#include "platform/data/query.h"
#include "platform/ui/dbgrid.h"

namespace zorda::framework {

TF_Consult_Form5::TF_Consult_Form5(TComponent* owner, const QString& name) : TF_Single_Form5(owner, name) {
  B_Localiza = new TSpeedButton(this, ToolBar1, QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"));
  B_Localiza->setHint(QStringLiteral("Localiza um registro"));
  b_detalhe = new TSpeedButton(this, ToolBar1, QStringLiteral("b_detalhe"), QStringLiteral("&Detalhes"));
  b_detalhe->setHint(QStringLiteral("Exibir detalhes do item selecionado"));
  b_imprime = new TSpeedButton(this, ToolBar1, QStringLiteral("b_imprime"), QStringLiteral("&Imprime"));
  b_imprime->setHint(QStringLiteral("Imprimir os dados da consulta"));
  b_grafico = new TSpeedButton(this, ToolBar1, QStringLiteral("b_grafico"), QStringLiteral("&Gráfico"));
  b_grafico->setHint(QStringLiteral("Exibir o gráfico da consulta"));
  int at = 0;
  for (TSpeedButton* b : {B_Localiza, b_detalhe, b_imprime, b_grafico}) {
    b->setGlyphAbove(true);
    ToolBar1->addControl(b, at++);
  }
  b_grafico->setVisible(false);
  PrintDialog1 = new TPrintDialog(this);
  B_Localiza->OnClick = bindHandler<TF_Consult_Form5>(this, &TF_Consult_Form5::B_LocalizaClick);
}

void TF_Consult_Form5::B_LocalizaClick(TComponent*) { LeaveActiveControl(*this); }

void TF_Consult_Form5::CliqueTitulo(TComponent* Sender, int Column) {
  auto* grid = dynamic_cast<TCustomDBGrid*>(Sender);
  auto* query = grid ? dynamic_cast<zorda::data::Query*>(grid->dataSet()) : nullptr;
  zorda::data::Field* field = grid ? grid->columnField(Column) : nullptr;
  if (!query || !field)
    return;
  HourglassCursor wait;
  const QString orderBy = QStringLiteral("/* Clausula ORDER BY */");
  auto& sql = query->sql();
  int found = -1;
  for (int i = sql.count() - 1; i > 0; --i)
    if (sql.at(i).contains(orderBy)) {
      found = i;
      break;
    }
  // The name is copied before the query closes, so the rewrite does not depend on the field
  // object.
  const QString name = field->fieldName();
  query->close();
  if (found > 0) {
    while (sql.count() > found)
      sql.removeAt(sql.count() - 1);
  } else {
    sql.add(QStringLiteral("/* Clausula WHERE */"));
  }
  sql.add(orderBy);
  sql.add(QStringLiteral("ORDER BY \"") + name + QLatin1Char('"'));
  query->open();
}

}  // namespace zorda::framework
