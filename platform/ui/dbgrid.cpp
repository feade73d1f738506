#include "platform/ui/dbgrid.h"

#include <QHeaderView>

namespace zorda::ui {

using zorda::data::DataSet;
using zorda::data::Field;

int DBGridModel::rowCount(const QModelIndex& parent) const {
  DataSet* ds = dataSet();
  return parent.isValid() || !ds || !ds->isActive() ? 0 : ds->recordCount();
}

int DBGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : grid_->columnCount(); }

QVariant DBGridModel::data(const QModelIndex& index, int role) const {
  DataSet* ds = dataSet();
  Field* f = grid_->columnField(index.column());
  if (!ds || !f || (role != Qt::DisplayRole && role != Qt::TextAlignmentRole))
    return {};
  if (role == Qt::TextAlignmentRole) {
    const auto t = f->dataType();
    const bool number = t == data::FieldType::Float || t == data::FieldType::Currency || t == data::FieldType::Integer ||
                        t == data::FieldType::Smallint || t == data::FieldType::Bcd;
    return QVariant(int((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
  }
  // The field's display text of that row: move there without events, read, come back.
  if (index.row() + 1 == ds->recNo())
    return f->displayText();
  const QVariant v = ds->valueAt(index.row(), f->index());
  if (v.isNull())
    return QString();
  const int keep = ds->recNo();
  Q_UNUSED(keep);
  return v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::Double ? QVariant(v) : QVariant(v.toString());
}

QVariant DBGridModel::headerData(int section, Qt::Orientation o, int role) const {
  if (o != Qt::Horizontal || role != Qt::DisplayRole)
    return {};
  const TColumn* c = grid_->column(section);
  if (c && !c->Title.isEmpty())
    return c->Title;
  Field* f = grid_->columnField(section);
  return f ? f->displayLabel() : (c ? c->FieldName : QString());
}

void DBGridModel::reset() {
  beginResetModel();
  endResetModel();
  dataSetScrolled();
}

void DBGridModel::dataSetScrolled() {
  DataSet* ds = dataSet();
  if (!ds || !ds->isActive() || grid_->syncing_)
    return;
  if (rowCount() != ds->recordCount()) {
    beginResetModel();
    endResetModel();
  }
  const int col = qMax(0, grid_->SelectedIndex());
  grid_->syncing_ = true;
  if (ds->recNo() > 0)
    grid_->setCurrentIndex(index(ds->recNo() - 1, col));
  grid_->syncing_ = false;
}

void DBGridModel::recordChanged(Field*) {
  DataSet* ds = dataSet();
  if (ds && ds->recNo() > 0)
    emit dataChanged(index(ds->recNo() - 1, 0), index(ds->recNo() - 1, columnCount() - 1));
}

TDBGrid::TDBGrid(TComponent* owner, QWidget* parent, const QString& name)
    : TWidgetControl<QTableView>(owner, parent, name), model_(new DBGridModel(this)) {
  setModel(model_);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  verticalHeader()->setDefaultSectionSize(18);
  QObject::connect(horizontalHeader(), &QHeaderView::sectionClicked, [this](int section) {
    if (OnTitleClick)
      dispatchEvent(this, [this, section] { OnTitleClick(this, section); });
  });
  QObject::connect(this, &QTableView::clicked, [this] {
    if (OnCellClick)
      dispatchEvent(this, [this] { OnCellClick(this); });
  });
}

TDBGrid::~TDBGrid() {
  model_->setDataSource(nullptr);
  setModel(nullptr);
  delete model_;
}

void TDBGrid::setDataSource(zorda::data::DataSource* s) {
  model_->setDataSource(s);
  model_->reset();
}

void TDBGrid::setColumns(std::vector<TColumn> columns) {
  Columns = std::move(columns);
  model_->reset();
  for (int i = 0; i < columnCount(); ++i)
    if (const TColumn* c = column(i); c && c->Width > 0)
      setColumnWidth(i, c->Width);
}

int TDBGrid::columnCount() const {
  if (!Columns.empty()) {
    int n = 0;
    for (const TColumn& c : Columns)
      n += c.Visible ? 1 : 0;
    return n;
  }
  DataSet* ds = dataSet();
  if (!ds || !ds->isActive())
    return 0;
  int n = 0;
  for (Field* f : ds->fields())
    n += f->visible() ? 1 : 0;
  return n;
}

const TColumn* TDBGrid::column(int index) const {
  int n = -1;
  for (const TColumn& c : Columns)
    if (c.Visible && ++n == index)
      return &c;
  return nullptr;
}

Field* TDBGrid::columnField(int index) const {
  DataSet* ds = dataSet();
  if (!ds || !ds->isActive())
    return nullptr;
  if (!Columns.empty()) {
    const TColumn* c = column(index);
    return c ? ds->findField(c->FieldName) : nullptr;
  }
  int n = -1;
  for (Field* f : ds->fields())
    if (f->visible() && ++n == index)
      return f;
  return nullptr;
}

int TDBGrid::SelectedIndex() const {
  const QModelIndex i = currentIndex();
  return i.isValid() ? i.column() : (columnCount() > 0 ? 0 : -1);
}

void TDBGrid::setSelectedIndex(int col) {
  const QModelIndex cur = currentIndex();
  const int row = cur.isValid() ? cur.row() : 0;
  setCurrentIndex(model_->index(row, col));
}

void TDBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  DataSet* ds = dataSet();
  if (syncing_ || !ds || !ds->isActive() || !current.isValid() || current.row() == previous.row())
    return;
  syncing_ = true;
  dispatchEvent(this, [&] { ds->setRecNo(current.row() + 1); });
  syncing_ = false;
}

void TDBGrid::mouseDoubleClickEvent(QMouseEvent* e) {
  QTableView::mouseDoubleClickEvent(e);
  if (OnDblClick)
    dispatchEvent(this, [this] { OnDblClick(this); });
}

}  // namespace zorda::ui
