/*
 * Builds the second series' listing from a plain grid or a table view. Each entry point takes the
 * columns from the grid, gives title and data one common alignment by field type, and leaves the
 * layout to the builder; without a grid or dataset it returns before building.
 */
#include "framework/U_Listagem5.h"

#include "platform/data/field.h"

namespace zorda::framework {

using zorda::data::FieldType;

zorda::ui::LibraryGlobal<TF_Listagem5> F_Listagem5;

TF_Listagem5::TF_Listagem5(zorda::ui::TComponent* owner)
    : TF_Relatorio_Default5(owner, QStringLiteral("F_Listagem5")), builder_(*this) {
  builder_.addBands();
  QRLabel1().font.setPointSize(14);
  item(QStringLiteral("QRShape2"))->visible = false;
  item(QStringLiteral("ShapeRodape"))->visible = false;
}

void TF_Listagem5::CriaRelatorio(zorda::ui::TDBGrid* Grid) {
  zorda::data::DataSet* ds = Grid ? Grid->dataSet() : nullptr;
  if (!ds)
    return;
  std::vector<ListagemColuna> columns = ListagemBuilder::gridColumns(*Grid, false);
  for (ListagemColuna& c : columns) {
    const Qt::Alignment a =
        ListagemBuilder::isNumeric(ds->fieldByName(c.FieldName).dataType()) ? Qt::AlignRight : Qt::AlignLeft;
    c.AlinhamentoTitulo = c.AlinhamentoDado = a;
  }
  builder_.build(*ds, columns);
}

void TF_Listagem5::CriaRelatorio(zorda::ui::TcxGridDBTableView* cxGridTV) { criaDeVisao(cxGridTV); }
void TF_Listagem5::CriaRelatorio(zorda::ui::TcxGridDBBandedTableView* cxGridBDTV) { criaDeVisao(cxGridBDTV); }

// Common path of both view overloads, which differ only in the type they accept.
void TF_Listagem5::criaDeVisao(zorda::ui::TCustomDBGrid* view) {
  zorda::data::DataSet* ds = view ? view->dataSet() : nullptr;
  if (!ds)
    return;
  std::vector<ListagemColuna> columns = ListagemBuilder::gridColumns(*view, false);
  for (ListagemColuna& c : columns) {
    const FieldType t = ds->fieldByName(c.FieldName).dataType();
    // Strings go to the right here, though CriaRelatorio for a TDBGrid tests only isNumeric; Date
    // is not among the types added, only DateTime.
    const bool right = ListagemBuilder::isNumeric(t) || t == FieldType::String || t == FieldType::DateTime;
    c.AlinhamentoTitulo = c.AlinhamentoDado = right ? Qt::AlignRight : Qt::AlignLeft;
  }
  builder_.build(*ds, columns);
}

}  // namespace zorda::framework
