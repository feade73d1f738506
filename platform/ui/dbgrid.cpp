#include "platform/ui/dbgrid.h"

#include "platform/data/editmask.h"
#include "platform/printing/displayformat.h"
#include "platform/ui/fieldtext.h"

#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QHash>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cmath>

namespace zorda::ui {

using zorda::data::DataSet;
using zorda::data::Field;
using zorda::data::FieldType;

namespace {

bool isNumeric(FieldType t) {
  return t == FieldType::Float || t == FieldType::Currency || t == FieldType::Integer || t == FieldType::Smallint ||
         t == FieldType::Bcd;
}

bool isNull(const QVariant& v) { return !v.isValid() || v.isNull(); }

// The grid's title row. Fitting a column asks for its title's size on every fitting; the size only
// depends on the title's text, the font, the style and whether sort indicators show (the grid's
// model gives titles as text alone), so each title is measured once. The cells' texts fitted by
// sizeHintForColumn are kept here as well, each measured once for the grid's font.
class TitleHeader : public QHeaderView {
 public:
  explicit TitleHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    // As QTableView makes its own.
    setSectionsClickable(true);
    setHighlightSections(true);
  }

  // Width of a cell's text in the grid's font.
  int textWidth(const QFontMetrics& fm, const QFont& font, const QString& text) const {
    if (font != cellFont_ || cellWidths_.size() > 50000) {
      cellWidths_.clear();
      cellFont_ = font;
    }
    if (const auto i = cellWidths_.constFind(text); i != cellWidths_.cend())
      return i.value();
    const int w = fm.horizontalAdvance(text);
    cellWidths_.insert(text, w);
    return w;
  }

 protected:
  QSize sectionSizeFromContents(int logicalIndex) const override {
    if (!model())
      return QHeaderView::sectionSizeFromContents(logicalIndex);
    const QString key = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString() +
                        QLatin1Char(isSortIndicatorShown() ? '1' : '0');
    if (font() != titleFont_ || style() != titleStyle_ || titleSizes_.size() > 1000) {
      titleSizes_.clear();
      titleFont_ = font();
      titleStyle_ = style();
    }
    if (const auto i = titleSizes_.constFind(key); i != titleSizes_.cend())
      return i.value();
    const QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    titleSizes_.insert(key, size);
    return size;
  }

 private:
  mutable QHash<QString, QSize> titleSizes_;
  mutable QFont titleFont_;
  mutable const QStyle* titleStyle_ = nullptr;
  mutable QHash<QString, int> cellWidths_;
  mutable QFont cellFont_;
};

// Order of two values of one field: nulls first, numbers and dates by value, texts as the user reads them.
int compareValues(const QVariant& a, const QVariant& b, FieldType t) {
  if (isNull(a) || isNull(b))
    return isNull(a) == isNull(b) ? 0 : (isNull(a) ? -1 : 1);
  if (isNumeric(t)) {
    const double x = a.toDouble(), y = b.toDouble();
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  if (t == FieldType::Date || t == FieldType::DateTime) {
    const QDateTime x = a.toDateTime(), y = b.toDateTime();
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  return QString::localeAwareCompare(a.toString(), b.toString());
}

bool checkedText(const QString& text, const TColumn& c) { return text.compare(c.ValueChecked, Qt::CaseInsensitive) == 0; }

}  // namespace

// ---------------------------------------------------------------- footer strip

class TCustomDBGrid::FooterBar : public QWidget {
 public:
  explicit FooterBar(TCustomDBGrid* grid) : QWidget(grid), grid_(grid) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    p.setPen(palette().color(QPalette::Mid));
    p.drawLine(0, 0, width(), 0);
    p.setPen(palette().color(QPalette::WindowText));
    for (int i = 0; i < int(grid_->FooterSummaries.size()); ++i) {
      const int col = grid_->columnOfField(grid_->FooterSummaries[i].FieldName);
      if (col < 0)
        continue;
      const QRect r(grid_->columnViewportPosition(col) + 2, 1, grid_->columnWidth(col) - 4, height() - 2);
      p.drawText(r, Qt::AlignRight | Qt::AlignVCenter, grid_->footerText(i));
    }
  }

 private:
  TCustomDBGrid* grid_;
};

// ---------------------------------------------------------------- cell buttons

namespace {

// Draws the cell as usual, then the image its draw event gave it and its ellipsis button where the
// cell has one.
class CellButtonDelegate : public QStyledItemDelegate {
 public:
  CellButtonDelegate(TCustomDBGrid* grid, QObject* parent) : QStyledItemDelegate(parent), grid_(grid) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyledItemDelegate::paint(painter, option, index);
    const TGridCell cell = grid_->cellStyle(index.row(), index.column());
    if (!cell.Image.isNull())
      painter->drawPixmap(option.rect.topLeft() + cell.ImageAt, cell.Image);
    if (!cell.ShowButton)
      return;
    QStyleOptionButton b;
    b.rect = grid_->cellButtonRect(index.row(), index.column());
    b.text = QStringLiteral("...");
    b.state = QStyle::State_Enabled | QStyle::State_Raised;
    grid_->style()->drawControl(QStyle::CE_PushButton, &b, painter, grid_);
  }

 private:
  TCustomDBGrid* grid_;
};

}  // namespace

// ---------------------------------------------------------------- model

QVariant TGridCell::Value(const QString& fieldName) const {
  return Grid ? Grid->rowValue(Row, fieldName) : QVariant();
}

int DBGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : grid_->rowCount(); }

int DBGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : grid_->columnCount(); }

QVariant DBGridModel::data(const QModelIndex& index, int role) const {
  DataSet* ds = dataSet();
  Field* f = grid_->columnField(index.column());
  const TColumn* c = grid_->column(index.column());
  if (!ds || !f || index.row() >= grid_->rowCount())
    return {};
  const int row = grid_->order_[index.row()];
  switch (role) {
    case Qt::DisplayRole:
      if (c && c->CheckBox)
        return {};
      return fieldDisplayTextAt(*ds, row, *f, c ? c->DisplayFormat : QString());
    case Qt::EditRole:
      if (c && c->CheckBox)
        return {};
      return ds->valueAt(row, f->index());
    case Qt::CheckStateRole:
      if (!c || !c->CheckBox)
        return {};
      return checkedText(ds->valueAt(row, f->index()).toString(), *c) ? Qt::Checked : Qt::Unchecked;
    case Qt::ToolTipRole:
      if (c && c->CellButton && grid_->cellHasButton(index.row(), index.column()))
        return c->ButtonHint;
      return {};
    case Qt::TextAlignmentRole:
      return QVariant(int((isNumeric(f->dataType()) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    case Qt::ForegroundRole:
    case Qt::BackgroundRole: {
      const TGridCell cell = grid_->cellStyle(index.row(), index.column());
      const QColor& color = role == Qt::ForegroundRole ? cell.TextColor : cell.Background;
      return color.isValid() ? QVariant(color) : QVariant();
    }
    case Qt::FontRole: {
      const TGridCell cell = grid_->cellStyle(index.row(), index.column());
      if (!cell.StrikeOut)
        return {};
      QFont font = grid_->font();
      font.setStrikeOut(true);
      return font;
    }
    default: return {};
  }
}

QVariant DBGridModel::headerData(int section, Qt::Orientation o, int role) const {
  if (o != Qt::Horizontal || role != Qt::DisplayRole)
    return {};
  const TColumn* c = grid_->column(section);
  QString titulo;
  if (c && !c->Title.isEmpty())
    titulo = c->Title;
  else if (Field* f = grid_->columnField(section))
    titulo = f->displayLabel();
  else
    titulo = c ? c->FieldName : QString();
  return c && !c->Band.isEmpty() ? c->Band + QStringLiteral(" / ") + titulo : titulo;
}

Qt::ItemFlags DBGridModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = QAbstractTableModel::flags(index);
  if (index.isValid() && grid_->cellEditable(index.column()))
    f |= Qt::ItemIsEditable;
  return f;
}

bool DBGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || !index.isValid())
    return false;
  bool ok = false;
  dispatchEvent(grid_, [&] { ok = grid_->setCellText(index.row(), index.column(), value.toString()); });
  return ok;
}

TColumn readOnlyColumn(const char* fieldName, const char* title, int width) {
  TColumn c;
  c.FieldName = QString::fromLatin1(fieldName);
  c.Title = QString::fromUtf8(title);
  c.Width = width;
  c.ReadOnly = true;
  return c;
}

void DBGridModel::activeChanged() {
  grid_->selected_.clear();
  reset();
}

void DBGridModel::reset() {
  DataSet* ds = dataSet();
  const int count = ds && ds->isActive() ? ds->recordCount() : 0;
  if (count != int(grid_->order_.size()))
    grid_->selected_.clear();  // rows came or went: the old selection no longer names them
  beginResetModel();
  grid_->rebuildOrder();
  endResetModel();
  grid_->applyWidths();  // a reset gives every section the default size
  grid_->applySelectionToView();
  grid_->footer_->update();
  dataSetScrolled();
}

void DBGridModel::dataSetScrolled() {
  DataSet* ds = dataSet();
  if (!ds || !ds->isActive() || grid_->syncing_)
    return;
  if (grid_->rowCount() != ds->recordCount()) {
    reset();
    return;
  }
  const int col = qMax(0, grid_->SelectedIndex());
  const int row = grid_->rowOfRecNo(ds->recNo());
  grid_->syncing_ = true;
  if (row >= 0)
    grid_->selectionModel()->setCurrentIndex(index(row, col), grid_->multiSelect_ ? QItemSelectionModel::NoUpdate
                                                                                 : QItemSelectionModel::ClearAndSelect);
  grid_->syncing_ = false;
}

void DBGridModel::recordChanged(Field*) {
  DataSet* ds = dataSet();
  const int row = ds ? grid_->rowOfRecNo(ds->recNo()) : -1;
  if (row >= 0)
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
  grid_->footer_->update();
}

// ---------------------------------------------------------------- grid

TCustomDBGrid::TCustomDBGrid(TComponent* owner, QWidget* parent, const QString& name)
    : TWidgetControl<QTableView>(owner, parent, name), model_(new DBGridModel(this)), footer_(new FooterBar(this)) {
  setHorizontalHeader(new TitleHeader(this));
  setModel(model_);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  verticalHeader()->setDefaultSectionSize(18);
  horizontalHeader()->setMinimumSectionSize(8);
  footer_->hide();
  setItemDelegate(new CellButtonDelegate(this, this));
  QObject::connect(horizontalHeader(), &QHeaderView::sectionClicked, [this](int section) { titleClicked(section); });
  QObject::connect(this, &QTableView::clicked, [this] {
    if (OnCellClick)
      dispatchEvent(this, [this] { OnCellClick(this); });
  });
}

TCustomDBGrid::~TCustomDBGrid() {
  model_->setDataSource(nullptr);
  setModel(nullptr);
  delete model_;
}

void TCustomDBGrid::setDataSource(zorda::data::DataSource* s) {
  model_->setDataSource(s);
  selected_.clear();
  model_->reset();
}

void TCustomDBGrid::setColumns(std::vector<TColumn> columns) {
  Columns = std::move(columns);
  model_->reset();
}

void TCustomDBGrid::applyWidths() {
  for (int i = 0; i < columnCount(); ++i)
    if (const TColumn* c = column(i); c && c->Width > 0)
      setColumnWidth(i, c->Width);
}

int TCustomDBGrid::columnCount() const {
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

const TColumn* TCustomDBGrid::column(int index) const {
  int n = -1;
  for (const TColumn& c : Columns)
    if (c.Visible && ++n == index)
      return &c;
  return nullptr;
}

Field* TCustomDBGrid::columnField(int index) const {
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

int TCustomDBGrid::columnOfField(const QString& fieldName) const {
  for (int i = 0; i < columnCount(); ++i)
    if (Field* f = columnField(i); f && f->fieldName().compare(fieldName, Qt::CaseInsensitive) == 0)
      return i;
  return -1;
}

int TCustomDBGrid::SelectedIndex() const {
  const QModelIndex i = currentIndex();
  return i.isValid() ? i.column() : (columnCount() > 0 ? 0 : -1);
}

void TCustomDBGrid::setSelectedIndex(int col) {
  const QModelIndex cur = currentIndex();
  const int row = cur.isValid() ? cur.row() : 0;
  setCurrentIndex(model_->index(row, col));
}

// ---- rows in displayed order

void TCustomDBGrid::rebuildOrder() {
  DataSet* ds = dataSet();
  const int n = ds && ds->isActive() ? ds->recordCount() : 0;
  order_.resize(n);
  for (int i = 0; i < n; ++i)
    order_[i] = i;
  if (!ds || sort_.empty())
    return;
  std::vector<std::pair<Field*, TSortOrder>> keys;
  for (const auto& [name, order] : sort_)
    if (Field* f = ds->findField(name))
      keys.emplace_back(f, order);
  std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
    for (const auto& [f, order] : keys) {
      const int c = compareValues(ds->valueAt(a, f->index()), ds->valueAt(b, f->index()), f->dataType());
      if (c != 0)
        return order == TSortOrder::soAscending ? c < 0 : c > 0;
    }
    return false;
  });
}

int TCustomDBGrid::recNoOfRow(int row) const { return row >= 0 && row < rowCount() ? order_[row] + 1 : 0; }

int TCustomDBGrid::rowOfRecNo(int recNo) const {
  const auto it = std::find(order_.begin(), order_.end(), recNo - 1);
  return it == order_.end() ? -1 : int(it - order_.begin());
}

QVariant TCustomDBGrid::rowValue(int row, const QString& fieldName) const {
  DataSet* ds = dataSet();
  Field* f = ds && ds->isActive() ? ds->findField(fieldName) : nullptr;
  return f && row >= 0 && row < rowCount() ? ds->valueAt(order_[row], f->index()) : QVariant();
}

QString TCustomDBGrid::rowText(int row, int column) const {
  const QModelIndex i = model_->index(row, column);
  const TColumn* c = this->column(column);
  if (c && c->CheckBox)
    return model_->data(i, Qt::CheckStateRole).toInt() == Qt::Checked ? c->ValueChecked : c->ValueUnchecked;
  return model_->data(i, Qt::DisplayRole).toString();
}

void TCustomDBGrid::forEachRow(const std::function<void()>& f) {
  std::vector<int> recNos;
  for (int r = 0; r < rowCount(); ++r)
    recNos.push_back(order_[r] + 1);
  DataSet* ds = dataSet();
  if (!ds || recNos.empty())
    return;
  const zorda::data::Bookmark back = ds->bookmark();
  ds->disableControls();
  try {
    for (int recNo : recNos) {
      ds->setRecNo(recNo);
      f();
    }
  } catch (...) {
    ds->enableControls();
    throw;
  }
  if (ds->bookmarkValid(back))
    ds->gotoBookmark(back);
  ds->enableControls();
}

// ---- sorting

TSortOrder TCustomDBGrid::sortOrder(int column) const {
  Field* f = columnField(column);
  for (const auto& [name, order] : sort_)
    if (f && name.compare(f->fieldName(), Qt::CaseInsensitive) == 0)
      return order;
  return TSortOrder::soNone;
}

void TCustomDBGrid::sortBy(int column, TSortOrder order) {
  Field* f = columnField(column);
  if (!f)
    return;
  sort_.clear();
  if (order != TSortOrder::soNone)
    sort_.emplace_back(f->fieldName(), order);
  model_->reset();
}

void TCustomDBGrid::sortByFields(const std::vector<std::pair<QString, TSortOrder>>& keys) {
  sort_.clear();
  for (const auto& [name, order] : keys)
    if (order != TSortOrder::soNone)
      sort_.emplace_back(name, order);
  model_->reset();
}

void TCustomDBGrid::clearSorting() {
  sort_.clear();
  model_->reset();
}

void TCustomDBGrid::titleClicked(int section) {
  if (sortOnTitleClick_)
    sortBy(section, sortOrder(section) == TSortOrder::soAscending ? TSortOrder::soDescending : TSortOrder::soAscending);
  if (OnTitleClick)
    dispatchEvent(this, [this, section] { OnTitleClick(this, section); });
}

// ---- check-box columns

bool TCustomDBGrid::checkEditable(int col) const {
  const TColumn* c = column(col);
  Field* f = columnField(col);
  DataSet* ds = dataSet();
  return c && c->CheckBox && f && !ReadOnly && !c->ReadOnly && !f->readOnly() && !f->isCalculated() && ds &&
         ds->canModify() && (!DataSource() || DataSource()->autoEdit());
}

bool TCustomDBGrid::cellEditable(int col) const {
  const TColumn* c = column(col);
  Field* f = columnField(col);
  DataSet* ds = dataSet();
  return c && c->Editable && !c->CheckBox && f && !ReadOnly && !c->ReadOnly && !f->readOnly() && !f->isCalculated() &&
         ds && ds->canModify() && (!DataSource() || DataSource()->autoEdit());
}

bool TCustomDBGrid::setCellText(int row, int col, const QString& text) {
  if (!cellEditable(col) || row < 0 || row >= rowCount())
    return false;
  Field* f = columnField(col);
  DataSet* ds = dataSet();
  if (ds->recNo() != order_[row] + 1)
    ds->setRecNo(order_[row] + 1);
  setSelectedIndex(col);
  // A field with an edit mask takes the typed characters through it, as its edit would.
  QString valor = text;
  if (const QString mascara = f->editMask(); !mascara.isEmpty()) {
    const zorda::data::EditMask mask(mascara);
    const QString shown = mask.applyTyped(text);
    if (!mask.isBlank(shown) && !mask.isComplete(shown))
      throw Error(QStringLiteral("Valor de entrada inválido. Use a tecla Esc para abandonar as alterações"));
    valor = mask.valueFromText(shown);
  }
  ds->edit();
  if (valor.trimmed().isEmpty())
    f->clear();
  else
    f->setAsString(valor);
  ds->post();  // the row is saved at once; a refused post leaves it in edit state
  return true;
}

QStringList TCustomDBGrid::bands() const {
  QStringList out;
  for (int i = 0; i < columnCount(); ++i)
    out << (column(i) ? column(i)->Band : QString());
  return out;
}

void TCustomDBGrid::toggleCheck(int row, int col) {
  if (!checkEditable(col) || row < 0 || row >= rowCount())
    return;
  const TColumn* c = column(col);
  Field* f = columnField(col);
  DataSet* ds = dataSet();
  if (ds->recNo() != order_[row] + 1)
    ds->setRecNo(order_[row] + 1);
  const bool on = checkedText(f->asString(), *c);
  ds->edit();
  f->setAsString(on ? c->ValueUnchecked : c->ValueChecked);
  ds->post();  // the tick is saved at once
}

// ---- footer

void TCustomDBGrid::setFooterSummaries(std::vector<TFooterSummary> items) {
  FooterSummaries = std::move(items);
  ShowFooter = !FooterSummaries.empty();
  updateGeometries();
  footer_->update();
}

QString TCustomDBGrid::footerText(int index) const {
  if (index < 0 || index >= int(FooterSummaries.size()))
    return {};
  const TFooterSummary& s = FooterSummaries[index];
  DataSet* ds = dataSet();
  Field* f = ds && ds->isActive() ? ds->findField(s.FieldName) : nullptr;
  QString text;
  if (f) {
    double sum = 0, minV = 0, maxV = 0;
    int values = 0;
    for (int r = 0; r < ds->recordCount(); ++r) {
      const QVariant v = ds->valueAt(r, f->index());
      if (isNull(v))
        continue;
      const double d = v.toDouble();
      minV = values == 0 ? d : std::min(minV, d);
      maxV = values == 0 ? d : std::max(maxV, d);
      sum += d;
      ++values;
    }
    double result = 0;
    bool empty = false;
    switch (s.Kind) {
      case TSummaryKind::skSum: result = sum; break;
      case TSummaryKind::skCount: result = ds->recordCount(); break;
      case TSummaryKind::skMin: result = minV; empty = values == 0; break;
      case TSummaryKind::skMax: result = maxV; empty = values == 0; break;
      case TSummaryKind::skAverage: result = values ? sum / values : 0; empty = values == 0; break;
    }
    if (!empty) {
      const zorda::data::FormatSettings& st = ds->settings();
      text = s.Format.isEmpty() ? st.floatToText(result)
                                : zorda::printing::formatNumber(result, s.Format, st.decimalSeparator, st.thousandSeparator);
    }
  }
  if (s.OnGetText)
    s.OnGetText(text);
  return text;
}

QString TCustomDBGrid::footerTextOf(const QString& fieldName) const {
  for (int i = 0; i < int(FooterSummaries.size()); ++i)
    if (FooterSummaries[i].FieldName.compare(fieldName, Qt::CaseInsensitive) == 0)
      return footerText(i);
  return {};
}

void TCustomDBGrid::updateGeometries() {
  // The table view sets the margins of its headers (left, top) and leaves none at the bottom; the
  // footer's strip is added after it. Changing the margins resizes the viewport, which comes back here.
  if (layingOut_)
    return;
  layingOut_ = true;
  QTableView::updateGeometries();
  const int h = ShowFooter ? verticalHeader()->defaultSectionSize() + 2 : 0;
  const QMargins m = viewportMargins();
  if (m.bottom() != h)
    setViewportMargins(m.left(), m.top(), m.right(), h);
  layingOut_ = false;
  if (ShowFooter) {
    const QRect vp = viewport()->geometry();
    footer_->setGeometry(vp.left(), vp.bottom() + 1, vp.width(), h);
    footer_->show();
  } else {
    footer_->hide();
  }
}

// ---- colours

TGridCell TCustomDBGrid::cellStyle(int row, int col) const {
  TGridCell cell;
  cell.Grid = const_cast<TCustomDBGrid*>(this);
  cell.Row = row;
  cell.Column = col;
  cell.Field = columnField(col);
  cell.ColumnInfo = column(col);
  cell.Selected = rowSelected(row) || (!multiSelect_ && currentIndex().isValid() && currentIndex().row() == row);
  if (OddRowColor.isValid() && row % 2 == 1)
    cell.Background = OddRowColor;
  cell.ShowButton = cell.ColumnInfo && cell.ColumnInfo->CellButton;
  if (drawCell_)
    dispatchEvent(cell.Grid, [&] { drawCell_(cell.Grid, cell); });
  return cell;
}

int TCustomDBGrid::sizeHintForColumn(int col) const {
  const TColumn* c = column(col);
  const int precision = horizontalHeader()->resizeContentsPrecision();  // -1 every row, 0 the visible ones
  if (!dataSet() || (c && c->CheckBox) || precision == 0)
    return QTableView::sizeHintForColumn(col);
  const int rows = precision > 0 ? std::min(rowCount(), precision) : rowCount();
  const QFontMetrics fm(font());
  int w = 0;
  // The cells' display texts as the model gives them, with the column's field found once and each
  // distinct text measured once (the title row keeps the widths from one fitting to the next).
  Field* f = columnField(col);
  DataSet* ds = dataSet();
  if (f && ds) {
    const QString formato = c ? c->DisplayFormat : QString();
    const auto* titulos = dynamic_cast<const TitleHeader*>(horizontalHeader());
    const QFont fonte = font();
    for (int r = 0; r < rows; ++r) {
      const QString texto = fieldDisplayTextAt(*ds, order_[r], *f, formato);
      w = std::max(w, titulos ? titulos->textWidth(fm, fonte, texto) : fm.horizontalAdvance(texto));
    }
  }
  // The item's text margins on both sides, and the grid line.
  const int margem = (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) * 2;
  return w + margem + (c && c->CellButton ? 18 : 0) + (showGrid() ? 1 : 0);
}

// ---- cell buttons

bool TCustomDBGrid::cellHasButton(int row, int col) const {
  const TColumn* c = column(col);
  if (!c || !c->CellButton || row < 0 || row >= rowCount())
    return false;
  return cellStyle(row, col).ShowButton;
}

QRect TCustomDBGrid::cellButtonRect(int row, int col) const {
  const QRect r = visualRect(model_->index(row, col));
  const int w = std::min(18, r.width());
  return QRect(r.right() - w + 1, r.top() + 1, w, std::max(0, r.height() - 2));
}

void TCustomDBGrid::clickCellButton(int row, int col) {
  if (!cellHasButton(row, col))
    return;
  DataSet* ds = dataSet();
  if (ds->recNo() != order_[row] + 1)
    ds->setRecNo(order_[row] + 1);
  if (OnCellButtonClick)
    OnCellButtonClick(this, col);
}

// ---- multi-row selection

void TCustomDBGrid::setMultiSelect(bool m) {
  multiSelect_ = m;
  setSelectionBehavior(m ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
  setSelectionMode(m ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
  selected_.clear();
  applySelectionToView();
}

bool TCustomDBGrid::rowSelected(int row) const {
  return row >= 0 && row < rowCount() && selected_.count(order_[row]) > 0;
}

void TCustomDBGrid::selectRow(int row, bool on) {
  if (!multiSelect_ || row < 0 || row >= rowCount())
    return;
  if (on)
    selected_.insert(order_[row]);
  else
    selected_.erase(order_[row]);
  applySelectionToView();
}

void TCustomDBGrid::SelectAll() {
  if (!multiSelect_)
    return;
  for (int r : order_)
    selected_.insert(r);
  applySelectionToView();
}

void TCustomDBGrid::ClearSelection() {
  selected_.clear();
  applySelectionToView();
}

std::vector<int> TCustomDBGrid::selectedRecNos() const {
  std::vector<int> out;
  for (int r = 0; r < rowCount(); ++r)
    if (selected_.count(order_[r]))
      out.push_back(order_[r] + 1);
  return out;
}

std::vector<zorda::data::Bookmark> TCustomDBGrid::SelectedRows() {
  std::vector<zorda::data::Bookmark> out;
  forEachSelected([&] { out.push_back(dataSet()->bookmark()); });
  return out;
}

void TCustomDBGrid::forEachSelected(const std::function<void()>& f) {
  const std::vector<int> recNos = selectedRecNos();
  DataSet* ds = dataSet();
  if (!ds || recNos.empty())
    return;
  const zorda::data::Bookmark back = ds->bookmark();
  ds->disableControls();
  try {
    for (int recNo : recNos) {
      ds->setRecNo(recNo);
      f();
    }
  } catch (...) {
    ds->enableControls();
    throw;
  }
  if (ds->bookmarkValid(back))
    ds->gotoBookmark(back);
  ds->enableControls();
}

void TCustomDBGrid::applySelectionToView() {
  if (!multiSelect_ || !selectionModel())
    return;
  syncing_ = true;
  QItemSelection sel;
  for (int r = 0; r < rowCount(); ++r)
    if (selected_.count(order_[r]))
      sel.select(model_->index(r, 0), model_->index(r, qMax(0, columnCount() - 1)));
  selectionModel()->select(sel, QItemSelectionModel::ClearAndSelect);
  syncing_ = false;
}

void TCustomDBGrid::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
  QTableView::selectionChanged(selected, deselected);
  if (!multiSelect_ || syncing_)
    return;
  selected_.clear();
  for (const QModelIndex& i : selectionModel()->selectedRows())
    if (i.row() < rowCount())
      selected_.insert(order_[i.row()]);
}

// ---- cursor and input

void TCustomDBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  DataSet* ds = dataSet();
  if (syncing_ || !ds || !ds->isActive() || !current.isValid() || current.row() == previous.row())
    return;
  syncing_ = true;
  dispatchEvent(this, [&] { ds->setRecNo(recNoOfRow(current.row())); });
  syncing_ = false;
}

void TCustomDBGrid::mouseDoubleClickEvent(QMouseEvent* e) {
  QTableView::mouseDoubleClickEvent(e);
  if (OnDblClick)
    dispatchEvent(this, [this] { OnDblClick(this); });
}

void TCustomDBGrid::mousePressEvent(QMouseEvent* e) {
  QTableView::mousePressEvent(e);
  const QModelIndex i = indexAt(e->position().toPoint());
  if (e->button() == Qt::LeftButton && i.isValid() && column(i.column()) && column(i.column())->CheckBox)
    dispatchEvent(this, [&] { toggleCheck(i.row(), i.column()); });
  else if (e->button() == Qt::LeftButton && i.isValid() && cellHasButton(i.row(), i.column()) &&
           cellButtonRect(i.row(), i.column()).contains(e->position().toPoint()))
    dispatchEvent(this, [&] { clickCellButton(i.row(), i.column()); });
}

void TCustomDBGrid::keyPressEvent(QKeyEvent* e) {
  const QModelIndex i = currentIndex();
  if (e->key() == Qt::Key_Space && i.isValid() && column(i.column()) && column(i.column())->CheckBox) {
    dispatchEvent(this, [&] { toggleCheck(i.row(), i.column()); });
    return;
  }
  QTableView::keyPressEvent(e);
}

TDBGrid::TDBGrid(TComponent* owner, QWidget* parent, const QString& name) : TCustomDBGrid(owner, parent, name) {}

TcxGridDBTableView::TcxGridDBTableView(TComponent* owner, QWidget* parent, const QString& name)
    : TCustomDBGrid(owner, parent, name) {
  sortOnTitleClick_ = true;
}

}  // namespace zorda::ui
