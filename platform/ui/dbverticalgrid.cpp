#include "platform/ui/dbverticalgrid.h"


#include <QAbstractTableModel>
#include <QHeaderView>

namespace zorda::ui {

class VerticalGridModel : public QAbstractTableModel, public zorda::data::DataLink {
 public:
  explicit VerticalGridModel(TcxDBVerticalGrid* grid) : grid_(grid) {}
  int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : grid_->rowCount(); }
  int columnCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : 1; }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    return grid_->rowText(index.row());
  }
  QVariant headerData(int section, Qt::Orientation o, int role) const override {
    if (role != Qt::DisplayRole || o != Qt::Vertical) return {};
    return grid_->rowCaption(section);
  }
  void refresh() {
    beginResetModel();
    endResetModel();
  }
  void activeChanged() override { refresh(); }
  void dataSetChanged() override { refresh(); }
  void dataSetScrolled() override { refresh(); }
  void recordChanged(zorda::data::Field*) override { refresh(); }
  void layoutChanged(zorda::data::Field*) override { refresh(); }

 private:
  TcxDBVerticalGrid* grid_;
};

TcxDBVerticalGrid::TcxDBVerticalGrid(TComponent* owner, QWidget* parent, const QString& name)
    : TWidgetControl<QTableView>(owner, parent, name), model_(new VerticalGridModel(this)) {
  setModel(model_);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  horizontalHeader()->hide();
  horizontalHeader()->setStretchLastSection(true);
  verticalHeader()->setDefaultSectionSize(18);
}

TcxDBVerticalGrid::~TcxDBVerticalGrid() {
  model_->setDataSource(nullptr);
  setModel(nullptr);
  delete model_;
}

void TcxDBVerticalGrid::setDataSource(zorda::data::DataSource* s) {
  model_->setDataSource(s);
  model_->refresh();
}

zorda::data::DataSource* TcxDBVerticalGrid::DataSource() const {
  return model_->dataSource();
}

void TcxDBVerticalGrid::setRows(std::vector<TVerticalGridRow> rows) {
  rows_ = std::move(rows);
  visible_.clear();
  for (int i = 0; i < int(rows_.size()); ++i)
    if (rows_[i].Visible) visible_.push_back(i);
  model_->refresh();
}

int TcxDBVerticalGrid::rowCount() const {
  return int(visible_.size());
}

QString TcxDBVerticalGrid::rowCaption(int row) const {
  return row >= 0 && row < rowCount() ? rows_[visible_[row]].Caption : QString();
}

QString TcxDBVerticalGrid::rowText(int row) const {
  if (row < 0 || row >= rowCount()) return {};
  zorda::data::DataSet* ds = model_->dataSet();
  if (!ds || !ds->isActive() || ds->isEmpty()) return {};
  zorda::data::Field* f = ds->findField(rows_[visible_[row]].FieldName);
  return f ? f->displayText() : QString();
}

QString TcxDBVerticalGrid::textOf(const QString& fieldName) const {
  for (int i = 0; i < rowCount(); ++i)
    if (rows_[visible_[i]].FieldName.compare(fieldName, Qt::CaseInsensitive) == 0) return rowText(i);
  return {};
}

}  // namespace zorda::ui
