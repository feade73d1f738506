/*
 * Prints a grid as a list: the constructor prepares the bands, and CriaRelatorio takes the columns
 * from the grid, sets their alignments and hands them with the dataset to the builder.
 */
#include "framework/U_Listagem.h"

#include "platform/data/field.h"

namespace zorda::framework {

zorda::ui::LibraryGlobal<TF_Listagem> F_Listagem;

TF_Listagem::TF_Listagem(zorda::ui::TComponent* owner)
    : TF_Relatorio_Default(owner, QStringLiteral("F_Listagem")), builder_(*this) {
  builder_.addBands();
  item(QStringLiteral("QRShape1"))->visible = false;
  item(QStringLiteral("QRShape2"))->visible = false;
}

void TF_Listagem::CriaRelatorio(zorda::ui::TDBGrid* Grid) {
  zorda::data::DataSet* ds = Grid ? Grid->dataSet() : nullptr;
  if (!ds)
    return;
  std::vector<ListagemColuna> columns = ListagemBuilder::gridColumns(*Grid, true);
  for (ListagemColuna& c : columns) {
    // A numeric column thus has its title at the left and its values at the right.
    c.AlinhamentoTitulo = Qt::AlignLeft;
    c.AlinhamentoDado = ListagemBuilder::isNumeric(ds->fieldByName(c.FieldName).dataType()) ? Qt::AlignRight : Qt::AlignLeft;
  }
  builder_.build(*ds, columns);
}

}  // namespace zorda::framework
