#include "framework/ListagemBuilder.h"

#include "platform/data/field.h"

#include <QHeaderView>

namespace zorda::framework {

using zorda::data::FieldType;
using zorda::printing::ReportBand;
using zorda::printing::ReportItem;

namespace {
// The default width of a grid column nobody sized (the grid's own default).
constexpr int kDefaultColumnWidth = 64;
const QString kHeaderBackground = QStringLiteral("ColumnHeaderBand1");

double rightMost(const ReportBand& band) {
  double right = -1;
  for (const ReportItem& i : band.items)
    if (i.name != kHeaderBackground)
      right = std::max(right, i.rect.right());
  return right;
}
}  // namespace

bool ListagemBuilder::isNumeric(FieldType type) {
  switch (type) {
    case FieldType::Smallint:
    case FieldType::Integer:
    case FieldType::Float:
    case FieldType::Currency:
    case FieldType::Bcd:
      return true;
    default:
      return false;
  }
}

void ListagemBuilder::addBands() {
  ReportBand& header = page_.Report.columnHeader;
  header.name = QStringLiteral("ColumnHeaderBand1");
  header.height = qrUnits(18);
  ReportItem background = ReportItem::box(kHeaderBackground, QRectF(0, 0, page_.bandWidth(), qrUnits(18)), 0.1);
  background.fill = QColor(Qt::lightGray);
  header.add(background);
  ReportBand& detail = page_.Report.detail;
  detail.name = QStringLiteral("DetailBand1");
  detail.height = qrUnits(14);
}

void ListagemBuilder::build(zorda::data::DataSet& dataSet, const std::vector<ListagemColuna>& columns) {
  rows = std::make_unique<zorda::data::DataSetRowSource>(dataSet);
  page_.Report.data = rows.get();
  ReportBand& header = page_.Report.columnHeader;
  ReportBand& detail = page_.Report.detail;
  const QFont font(QStringLiteral("Arial"), 8);
  QFont bold = font;
  bold.setBold(true);
  for (const ListagemColuna& c : columns) {
    const double right = rightMost(header);
    const double left = right < 0 ? qrUnits(1) : right + qrUnits(10);
    const double width = qrUnits(c.Largura);
    ReportItem label = ReportItem::label(QStringLiteral("Titulo_") + c.FieldName, QRectF(left, qrUnits(1), width, qrUnits(16)), c.Titulo);
    label.font = bold;
    label.alignment = c.AlinhamentoTitulo | Qt::AlignVCenter;
    ReportItem text = ReportItem::dataField(QStringLiteral("Campo_") + c.FieldName, QRectF(left, 0, width, qrUnits(14)), c.FieldName);
    text.font = font;
    text.alignment = c.AlinhamentoDado | Qt::AlignVCenter;
    const double end = left + width;
    if (end > page_.bandWidth() + 1e-9 && page_.Report.orientation == QPageLayout::Portrait) {
      page_.Report.orientation = QPageLayout::Landscape;
      for (const char* name : {"QRLabel5", "QRSysData1", "QRLabel6", "QRSysData2"})
        if (ReportItem* i = page_.item(QLatin1String(name)))
          i->rect.translate(qrUnits(328), 0);
      page_.alignToBand();
      if (ReportItem* bg = header.item(kHeaderBackground))
        bg->rect.setWidth(page_.bandWidth());
    }
    if (end > page_.bandWidth() + 1e-9)
      continue;  // does not fit even in landscape: left out
    header.add(label);
    detail.add(text);
  }
}

std::vector<ListagemColuna> ListagemBuilder::columnsOf(zorda::data::DataSet& dataSet,
                                                       const std::vector<zorda::ui::TColumn>& columns) {
  std::vector<ListagemColuna> out;
  for (const zorda::ui::TColumn& c : columns) {
    zorda::data::Field* f = dataSet.findField(c.FieldName);
    if (!f)
      continue;  // a column without a field has nothing to print
    ListagemColuna col;
    col.FieldName = f->fieldName();
    col.Titulo = c.Title.isEmpty() ? f->displayLabel() : c.Title;
    col.Largura = c.Width > 0 ? c.Width : kDefaultColumnWidth;
    out.push_back(col);
  }
  return out;
}

std::vector<ListagemColuna> ListagemBuilder::gridColumns(const zorda::ui::TCustomDBGrid& grid, bool visibleOnly) {
  zorda::data::DataSet* ds = grid.dataSet();
  if (!ds)
    return {};
  std::vector<zorda::ui::TColumn> columns = grid.Columns;
  if (columns.empty())
    for (zorda::data::Field* f : ds->fields())
      if (f->visible())
        columns.push_back({f->fieldName(), QString(), 0});
  // Columns nobody sized print as wide as the grid shows them.
  int shown = 0;
  for (zorda::ui::TColumn& c : columns) {
    if (!c.Visible)
      continue;
    if (c.Width <= 0 && grid.horizontalHeader()->count() > shown)
      c.Width = grid.columnWidth(shown);
    ++shown;
  }
  if (visibleOnly)
    std::erase_if(columns, [](const zorda::ui::TColumn& c) { return !c.Visible; });
  return columnsOf(*ds, columns);
}

}  // namespace zorda::framework
