#pragma once
// DevExpress's vertical grid over a data source (TcxDBVerticalGrid): the current record shown as a
// read-only list of rows, one per declared row, each a caption and the field's display text. Rows of
// fields the dataset lacks, and every row while the dataset is closed or empty, show an empty text.

#include "platform/data/datasource.h"
#include "platform/ui/form.h"
#include "platform/ui/zorda_ui_export.h"

#include <QTableView>
#include <vector>

namespace zorda::ui {

struct ZORDA_UI_EXPORT TVerticalGridRow {
  QString FieldName;
  QString Caption;
  bool Visible = true;
};

class VerticalGridModel;

class ZORDA_UI_EXPORT TcxDBVerticalGrid : public TWidgetControl<QTableView> {
 public:
  TcxDBVerticalGrid(TComponent* owner, QWidget* parent, const QString& name);
  ~TcxDBVerticalGrid() override;
  const char* className() const override { return "TcxDBVerticalGrid"; }

  void setDataSource(zorda::data::DataSource* s);
  zorda::data::DataSource* DataSource() const;

  // Declared rows; only the visible ones are shown.
  void setRows(std::vector<TVerticalGridRow> rows);
  const std::vector<TVerticalGridRow>& Rows() const { return rows_; }

  // ---- what the grid shows, visible rows in order
  int rowCount() const;
  QString rowCaption(int row) const;
  QString rowText(int row) const;
  // The text shown for a field's row ("" when no visible row shows it).
  QString textOf(const QString& fieldName) const;

 private:
  friend class VerticalGridModel;
  std::vector<int> visible_;  // shown row -> declared row
  std::vector<TVerticalGridRow> rows_;
  VerticalGridModel* model_;
};

}  // namespace zorda::ui
