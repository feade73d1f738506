#pragma once
// The data grid over a dataset (through a data source): one column per field or per declared column,
// titles and widths from the columns, display texts from the fields (display formats), the current
// row following the dataset's cursor and back. SelectedIndex is the current column, which the
// forms' Enter rule moves.

#include "platform/data/datasource.h"
#include "platform/ui/form.h"

#include <QAbstractTableModel>
#include <QTableView>
#include <vector>

namespace zorda::ui {

struct TColumn {
  QString FieldName;
  QString Title;  // empty: the field's display label
  int Width = 0;  // pixels; 0 = the view's default
  bool ReadOnly = false;
  bool Visible = true;
};

class TDBGrid;

class DBGridModel : public QAbstractTableModel, public zorda::data::DataLink {
 public:
  explicit DBGridModel(TDBGrid* grid) : grid_(grid) {}
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation o, int role) const override;
  void reset();

  void activeChanged() override { reset(); }
  void dataSetChanged() override { reset(); }
  void dataSetScrolled() override;
  void recordChanged(zorda::data::Field*) override;

 private:
  TDBGrid* grid_;
};

class TDBGrid : public TWidgetControl<QTableView> {
 public:
  TDBGrid(TComponent* owner, QWidget* parent, const QString& name);
  ~TDBGrid() override;
  const char* className() const override { return "TDBGrid"; }

  zorda::data::DataSource* DataSource() const { return model_->dataSource(); }
  void setDataSource(zorda::data::DataSource* s);
  zorda::data::DataSet* dataSet() const { return model_->dataSet(); }

  // Declared columns; empty = one per visible field of the dataset.
  std::vector<TColumn> Columns;
  void setColumns(std::vector<TColumn> columns);
  int columnCount() const;
  // The field shown by a visible column (nullptr when the dataset is closed or has no such field).
  zorda::data::Field* columnField(int index) const;
  const TColumn* column(int index) const;

  int SelectedIndex() const;
  void setSelectedIndex(int column);

  bool ReadOnly = false;
  std::function<void(TComponent* Sender, int Column)> OnTitleClick;
  TNotifyEvent OnDblClick, OnCellClick;

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  friend class DBGridModel;
  DBGridModel* model_;
  bool syncing_ = false;
};

}  // namespace zorda::ui
