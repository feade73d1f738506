#pragma once
// What both series' listings share: a grid's columns turned into a printed list on a default page.
// Each column adds a bold title to the column-header band, 10 units to the right of the right-most
// item already there (1 on an empty band), and a data text under it on the detail band. A column
// whose data text ends beyond the band switches a portrait page to landscape once (the emission
// and page fields of the footer move 328 units right); a column that still does not fit is left
// out and the next ones go on where it would have started.

#include "framework/U_Relatorio_Default.h"
#include "framework/zorda_framework_export.h"
#include "platform/data/dataset.h"
#include "platform/data/datasetrowsource.h"
#include "platform/ui/dbgrid.h"

#include <memory>
#include <vector>

namespace zorda::framework {

struct ZORDA_FRAMEWORK_EXPORT ListagemColuna {
  QString FieldName;
  QString Titulo;
  int Largura = 0;  // report units
  Qt::Alignment AlinhamentoTitulo = Qt::AlignLeft;
  Qt::Alignment AlinhamentoDado = Qt::AlignLeft;
};

class ZORDA_FRAMEWORK_EXPORT ListagemBuilder {
 public:
  explicit ListagemBuilder(DefaultReportPage& page) : page_(page) {}

  // The two bands of a listing (column header silver, 18 high; detail 14 high).
  void addBands();
  // Binds the report to the dataset and lays the columns out.
  void build(zorda::data::DataSet& dataSet, const std::vector<ListagemColuna>& columns);

  // The grid's columns (the visible ones only, or all of them) with their titles and widths.
  static std::vector<ListagemColuna> gridColumns(const zorda::ui::TCustomDBGrid& grid, bool visibleOnly);
  // The columns of a list of column descriptions over a dataset (hidden ones included).
  static std::vector<ListagemColuna> columnsOf(zorda::data::DataSet& dataSet,
                                               const std::vector<zorda::ui::TColumn>& columns);

  // Numeric field types: the data grid variants right-align them.
  static bool isNumeric(zorda::data::FieldType type);

  std::unique_ptr<zorda::data::DataSetRowSource> rows;

 private:
  DefaultReportPage& page_;
  bool switched_ = false;
};

}  // namespace zorda::framework
