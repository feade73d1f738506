#include "platform/ui/dbgrid.h"

#include "platform/data/fieldtype.h"
#include "platform/data/editmask.h"
#include "platform/printing/displayformat.h"
#include "platform/ui/fieldtext.h"
#include "platform/ui/keys.h"

#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QPainter>
#include <QPlainTextEdit>
#include <QHash>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <QLocale>
#include <algorithm>
#include <utility>
#include <vector>
#include <optional>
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

// A header that keeps what it measured. Whatever changes a measure without changing the font or the
// style object reaches the header or its viewport as a font or style change first (another style
// sheet on the grid, its form or the application; a screen of another density, whose font compares
// equal): the measures are dropped there, before Qt's header measures its sections again.
class MeasuringHeader : public QHeaderView {
 public:
  MeasuringHeader(Qt::Orientation o, QWidget* parent) : QHeaderView(o, parent) {
    // As QTableView makes its own.
    setSectionsClickable(true);
    setHighlightSections(true);
  }

 protected:
  virtual void forgetMeasures() const = 0;
  bool event(QEvent* e) override {
    forgetOn(e);
    return QHeaderView::event(e);
  }
  bool viewportEvent(QEvent* e) override {
    forgetOn(e);
    return QHeaderView::viewportEvent(e);
  }

 private:
  void forgetOn(const QEvent* e) const {
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
      forgetMeasures();
  }
};

// The grid's title row. Fitting a column asks for its title's size on every fitting; the size only
// depends on the title's text, the font, the style and whether sort indicators show (the grid's
// model gives titles as text alone), so each section measures its title once while it stays. The
// cells' texts fitted by sizeHintForColumn are kept here as well, each measured once for the grid's
// font.
class TitleHeader : public MeasuringHeader {
 public:
  explicit TitleHeader(QWidget* parent) : MeasuringHeader(Qt::Horizontal, parent) {}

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
    if (!model() || logicalIndex < 0)
      return QHeaderView::sectionSizeFromContents(logicalIndex);
    if (font() != titleFont_ || style() != titleStyle_ || titleSizes_.size() > 1000) {
      titleSizes_.clear();
      titleFont_ = font();
      titleStyle_ = style();
    }
    // Each section keeps the size of the title it showed last; a title it had not shown is measured.
    const QString text = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    const bool sortShown = isSortIndicatorShown();
    if (logicalIndex >= int(titleSizes_.size()))
      titleSizes_.resize(logicalIndex + 1);
    TitleSize& kept = titleSizes_[logicalIndex];
    if (kept.size.isValid() && kept.sortShown == sortShown && kept.text == text)
      return kept.size;
    kept.size = QHeaderView::sectionSizeFromContents(logicalIndex);
    kept.text = text;
    kept.sortShown = sortShown;
    return kept.size;
  }

 protected:
  void forgetMeasures() const override {
    titleSizes_.clear();
    cellWidths_.clear();
  }

 private:
  struct TitleSize {
    QString text;
    bool sortShown = false;
    QSize size;  // invalid until measured
  };
  mutable std::vector<TitleSize> titleSizes_;
  mutable QFont titleFont_;
  mutable const QStyle* titleStyle_ = nullptr;
  mutable QHash<QString, int> cellWidths_;
  mutable QFont cellFont_;
};

// The rows' header: its sections show no text (the model gives none), so every section has the size
// of the first one measured, in the header's font and style; a list of many rows is not measured row
// by row each time it is read again.
class RowHeader : public MeasuringHeader {
 public:
  explicit RowHeader(QWidget* parent) : MeasuringHeader(Qt::Vertical, parent) {}

 protected:
  void forgetMeasures() const override { size_ = QSize(); }
  QSize sectionSizeFromContents(int logicalIndex) const override {
    if (!model() || logicalIndex < 0)
      return QHeaderView::sectionSizeFromContents(logicalIndex);
    if (!size_.isValid() || font() != font_ || style() != style_) {
      size_ = QHeaderView::sectionSizeFromContents(logicalIndex);
      font_ = font();
      style_ = style();
    }
    return size_;
  }

 private:
  mutable QSize size_;  // invalid until measured
  mutable QFont font_;
  mutable const QStyle* style_ = nullptr;
};

// Order of two values of one field: nulls first, numbers (exactly, as the data set orders them) and
// dates by value, texts as the user reads them.
int compareValues(const QVariant& a, const QVariant& b, FieldType t) {
  if (isNull(a) || isNull(b))
    return isNull(a) == isNull(b) ? 0 : (isNull(a) ? -1 : 1);
  if (isNumeric(t))
    return zorda::data::compareValues(a, b);
  if (t == FieldType::Date || t == FieldType::DateTime) {
    const QDateTime x = a.toDateTime(), y = b.toDateTime();
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  return QString::localeAwareCompare(a.toString(), b.toString());
}

bool checkedText(const QString& text, const TColumn& c) { return text.compare(c.ValueChecked, Qt::CaseInsensitive) == 0; }

QString summaryText(const TFooterSummary& s, DataSet* ds, int count, const std::function<int(int)>& rowAt);

// What a cell adds to its text's width: the item's text margins on both sides, its button, the grid line.
int cellExtraWidth(const QTableView& view, const TColumn* c) {
  const int margin = (view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1) * 2;
  return margin + (c && c->CellButton ? 18 : 0) + (view.showGrid() ? 1 : 0);
}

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

// Room at the left of a master row's first cell for its expand button, and the detail lines' indent.
constexpr int kExpandRoom = 16;

}  // namespace

// Draws the cell as usual, then the image its draw event gave it and its ellipsis button where the
// cell has one; a master row's first cell starts with its expand button; detail lines are drawn whole.
class GridCellDelegate : public QStyledItemDelegate {
 public:
  GridCellDelegate(TCustomDBGrid* grid, QObject* parent) : QStyledItemDelegate(parent), grid_(grid) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    if (grid_->isDetailLine(index.row())) {
      grid_->paintDetailLine(painter, option, index.row());
      return;
    }
    const int row = grid_->rowOfLine(index.row());
    if (row >= 0 && index.column() == 0 && grid_->hasDetail()) {
      // The expand button's room, then the cell beside it.
      const QVariant fundo = index.data(Qt::BackgroundRole);
      painter->fillRect(QRect(option.rect.left(), option.rect.top(), kExpandRoom, option.rect.height()),
                        fundo.isValid() ? fundo.value<QColor>() : option.palette.color(QPalette::Base));
      if (grid_->masterHasButton(row)) {
        const QRect b = grid_->expandButtonRect(row);
        painter->save();
        painter->setPen(option.palette.color(QPalette::Mid));
        painter->setBrush(option.palette.color(QPalette::Base));
        painter->drawRect(b.adjusted(0, 0, -1, -1));
        painter->setPen(option.palette.color(QPalette::Text));
        const QPoint c = b.center();
        painter->drawLine(c.x() - 2, c.y(), c.x() + 2, c.y());
        if (!grid_->masterExpanded(row))
          painter->drawLine(c.x(), c.y() - 2, c.x(), c.y() + 2);
        painter->restore();
      }
      QStyleOptionViewItem resto = option;
      resto.rect.setLeft(option.rect.left() + kExpandRoom);
      QStyledItemDelegate::paint(painter, resto, index);
    } else {
      QStyledItemDelegate::paint(painter, option, index);
    }
    if (row < 0)
      return;  // a group row, a footer, the row being added or the new-item row
    const TGridCell cell = grid_->cellStyle(row, index.column());
    if (!cell.Image.isNull())
      painter->drawPixmap(option.rect.topLeft() + cell.ImageAt, cell.Image);
    if (!cell.ShowButton)
      return;
    QStyleOptionButton b;
    b.rect = grid_->cellButtonRect(row, index.column());
    b.text = QStringLiteral("...");
    b.state = QStyle::State_Enabled | QStyle::State_Raised;
    grid_->style()->drawControl(QStyle::CE_PushButton, &b, painter, grid_);
  }

  // Combo columns edit in a drop-down list of their texts, memo columns in a multi-line editor; the
  // in-place editor hands the keys it gets to the grid's OnCellKeyDown first.
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const TColumn* c = grid_->column(index.column());
    QWidget* editor = nullptr;
    if (c && !c->Items.isEmpty()) {
      auto* combo = new QComboBox(parent);
      combo->addItems(c->Items);
      editor = combo;
    } else if (c && c->Memo) {
      editor = new QPlainTextEdit(parent);
    } else {
      editor = QStyledItemDelegate::createEditor(parent, option, index);
    }
    if (editor)
      editor->setProperty("zordaGridColumn", index.column());
    return editor;
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    const QString text = index.data(Qt::EditRole).toString();
    if (auto* combo = qobject_cast<QComboBox*>(editor))
      combo->setCurrentIndex(combo->findText(text));
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(editor))
      memo->setPlainText(text);
    else
      QStyledItemDelegate::setEditorData(editor, index);
  }
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    if (auto* combo = qobject_cast<QComboBox*>(editor))
      model->setData(index, combo->currentText(), Qt::EditRole);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(editor))
      model->setData(index, memo->toPlainText(), Qt::EditRole);
    else
      QStyledItemDelegate::setModelData(editor, model, index);
  }
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      auto* widget = qobject_cast<QWidget*>(object);
      const int row = grid_->currentIndex().isValid() ? grid_->rowOfLine(grid_->currentIndex().row()) : -1;
      const int vk = virtualKey(static_cast<QKeyEvent*>(event)->key());
      if (widget && row >= 0 && vk != 0 && grid_->OnCellKeyDown) {
        int left = vk;
        dispatchEvent(grid_, [&] { left = grid_->pressCellKey(row, widget->property("zordaGridColumn").toInt(), vk); });
        if (left == 0)
          return true;
      }
    }
    return QStyledItemDelegate::eventFilter(object, event);
  }

 private:
  TCustomDBGrid* grid_;
};

// ---------------------------------------------------------------- model

QVariant TGridCell::Value(const QString& fieldName) const {
  return Grid ? Grid->rowValue(Row, fieldName) : QVariant();
}

int DBGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : grid_->lineCount() + (grid_->pendingShown_ || grid_->newItemShown_ ? 1 : 0);
}

int DBGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : grid_->columnCount(); }

QVariant DBGridModel::data(const QModelIndex& index, int role) const {
  const int displayed = grid_->rowOfModelRow(index.row());
  if (displayed >= 0)
    return rowData(displayed, index.column(), role);
  if (index.row() == grid_->pendingLine())
    return pendingData(index.column(), role);
  if (index.row() == grid_->newItemLine()) {
    // The new-item row: its text across the line.
    switch (role) {
      case Qt::DisplayRole: return index.column() == 0 ? QVariant(grid_->NewItemRowText) : QVariant();
      case Qt::ForegroundRole: return QColor(0x80, 0x80, 0x80);
      default: return {};
    }
  }
  if (index.row() < 0 || index.row() >= grid_->lineCount())
    return {};
  if (grid_->isDetailLine(index.row())) {
    switch (role) {
      case Qt::DisplayRole:
        return index.column() < grid_->detailColumnCount() ? QVariant(grid_->detailText(index.row(), index.column())) : QVariant();
      default: return {};
    }
  }
  if (grid_->isGroupFooterLine(index.row())) {
    const Field* f = grid_->columnField(index.column());
    switch (role) {
      case Qt::DisplayRole: return f ? grid_->groupFooterTextOf(index.row(), f->fieldName()) : QString();
      case Qt::TextAlignmentRole: return QVariant(int(Qt::AlignRight | Qt::AlignVCenter));
      case Qt::BackgroundRole: return QColor(0xF4, 0xF4, 0xF4);
      default: return {};
    }
  }
  // A group row: its text spans the line.
  switch (role) {
    case Qt::DisplayRole:
      return index.column() == 0 ? QString(2 * grid_->groupLevel(index.row()), QLatin1Char(' ')) +
                                       (grid_->lineExpanded(index.row()) ? QStringLiteral("- ") : QStringLiteral("+ ")) +
                                       grid_->lineText(index.row())
                                 : QVariant();
    case Qt::FontRole: {
      QFont font = grid_->font();
      font.setBold(true);
      return font;
    }
    case Qt::BackgroundRole: return QColor(0xE8, 0xE8, 0xE8);
    default: return {};
  }
}

QVariant DBGridModel::rowData(int displayed, int column, int role) const {
  DataSet* ds = dataSet();
  Field* f = grid_->columnField(column);
  const TColumn* c = grid_->column(column);
  if (!ds || !f || displayed < 0 || displayed >= grid_->rowCount())
    return {};
  const int row = grid_->order_[displayed];
  switch (role) {
    case Qt::DisplayRole: {
      if (c && c->CheckBox)
        return {};
      QString text = fieldDisplayTextAt(*ds, row, *f, c ? c->DisplayFormat : QString());
      if (grid_->OnGetCellText) {
        TGridCell cell;
        cell.Grid = grid_;
        cell.Row = displayed;
        cell.Column = column;
        cell.Field = f;
        cell.ColumnInfo = c;
        grid_->OnGetCellText(grid_, cell, text);
      }
      return text;
    }
    case Qt::EditRole:
      if (c && c->CheckBox)
        return {};
      return ds->valueAt(row, f->index());
    case Qt::CheckStateRole:
      if (!c || !c->CheckBox)
        return {};
      return checkedText(ds->valueAt(row, f->index()).toString(), *c) ? Qt::Checked : Qt::Unchecked;
    case Qt::ToolTipRole:
      if (c && c->CellButton && grid_->cellHasButton(displayed, column))
        return c->ButtonHint;
      return {};
    case Qt::TextAlignmentRole:
      return QVariant(int((isNumeric(f->dataType()) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    case Qt::ForegroundRole:
    case Qt::BackgroundRole: {
      const TGridCell cell = grid_->cellStyle(displayed, column);
      QColor color = role == Qt::ForegroundRole ? cell.TextColor : cell.Background;
      // A draw event that gives the current row its selected text colour (white, as the screens do)
      // and leaves the background to the grid: the row is drawn on the selection's colour, not on
      // the window's, where that text would not show.
      if (role == Qt::BackgroundRole && !color.isValid() && cell.Selected && cell.TextColor.isValid())
        color = grid_->palette().color(QPalette::Active, QPalette::Highlight);
      return color.isValid() ? QVariant(color) : QVariant();
    }
    case Qt::FontRole: {
      const TGridCell cell = grid_->cellStyle(displayed, column);
      if (!cell.StrikeOut && !cell.Bold)
        return {};
      QFont font = grid_->font();
      font.setStrikeOut(cell.StrikeOut);
      font.setBold(cell.Bold);
      return font;
    }
    default: return {};
  }
}

// A cell of the row being added: the dataset's current values, which are that row's while it inserts.
QVariant DBGridModel::pendingData(int column, int role) const {
  DataSet* ds = dataSet();
  Field* f = grid_->columnField(column);
  const TColumn* c = grid_->column(column);
  if (!ds || !f || ds->state() != zorda::data::DataSetState::Insert)
    return {};
  switch (role) {
    case Qt::DisplayRole:
      return c && c->CheckBox ? QVariant() : QVariant(fieldDisplayText(*f, f->value(), c ? c->DisplayFormat : QString()));
    case Qt::EditRole:
      return c && c->CheckBox ? QVariant() : f->value();
    case Qt::CheckStateRole:
      if (!c || !c->CheckBox)
        return {};
      return checkedText(f->asString(), *c) ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole:
      return QVariant(int((isNumeric(f->dataType()) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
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
  if (index.isValid() && (grid_->rowOfModelRow(index.row()) >= 0 || index.row() == grid_->pendingLine()) &&
      grid_->cellEditable(index.column()))
    f |= Qt::ItemIsEditable;
  return f;
}

bool DBGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || !index.isValid())
    return false;
  const int row = index.row() == grid_->pendingLine() ? grid_->rowCount() : grid_->rowOfModelRow(index.row());
  if (row < 0)
    return false;
  bool ok = false;
  dispatchEvent(grid_, [&] { ok = grid_->setCellText(row, index.column(), value.toString()); });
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

TColumn groupColumn(const char* fieldName, const char* title, int level) {
  TColumn c = readOnlyColumn(fieldName, title, 0);
  c.Visible = false;
  c.GroupIndex = level;
  return c;
}

void DBGridModel::activeChanged() {
  // A reopen makes new rows; only a refresh that kept their ids keeps them selected.
  grid_->keepPresentSelection();
  reset();
}

void DBGridModel::reset() {
  grid_->columnFields_.clear();  // the dataset, its fields or the columns may have changed
  DataSet* ds = dataSet();
  const int count = ds && ds->isActive() ? ds->recordCount() : 0;
  // The current column survives the reset (a posted row resets the model).
  const int column = grid_->currentIndex().isValid() ? grid_->currentIndex().column() : -1;
  if (count != int(grid_->order_.size()))
    grid_->keepPresentSelection();  // rows came or went: a deleted one leaves the selection
  beginResetModel();
  grid_->rebuildOrder();
  endResetModel();
  grid_->applySpans();
  // The title row keeps its sizes while the column count stays the same; the declared widths come back
  // here and a fitting grid measures again over them.
  grid_->applyWidths();
  grid_->applySelectionToView();
  grid_->footer_->update();
  grid_->columnAfterReset_ = column < grid_->columnCount() ? column : -1;
  dataSetScrolled();
  grid_->columnAfterReset_ = -1;
}

void DBGridModel::dataSetChanged() {
  if (!refreshInPlace())
    reset();
}

bool DBGridModel::refreshInPlace() {
  DataSet* ds = dataSet();
  if (!ds || !ds->isActive() || grid_->grouped() || grid_->state() == TCustomDBGrid::EditingState ||
      ds->recordCount() != int(grid_->order_.size()))
    return false;
  const bool pendingBefore = grid_->pendingShown_;
  grid_->columnFields_.clear();
  grid_->rebuildOrder();  // the values may have moved a sorted row
  if (grid_->pendingShown_ != pendingBefore || rowCount() != grid_->verticalHeader()->count() ||
      columnCount() != grid_->horizontalHeader()->count())
    return false;
  if (rowCount() > 0 && columnCount() > 0)
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
  // As many rows as before, but one may have been deleted and another appended meanwhile.
  grid_->keepPresentSelection();
  grid_->applySelectionToView();
  grid_->footer_->update();
  // As after a reset: the grid stands on the dataset's row, in the same column, or on no cell when
  // that row has no line (a row being added that the grid does not show).
  const int row = grid_->pendingShown_ && ds->state() == zorda::data::DataSetState::Insert
                      ? grid_->pendingLine()
                      : grid_->modelRowOfRow(grid_->rowOfRecNo(ds->recNo()));
  if (row < 0 && !grid_->syncing_) {
    grid_->syncing_ = true;
    grid_->selectionModel()->clearCurrentIndex();
    grid_->syncing_ = false;
  }
  dataSetScrolled();
  return true;
}

void DBGridModel::dataSetScrolled() {
  DataSet* ds = dataSet();
  if (!ds || !ds->isActive() || grid_->syncing_)
    return;
  if (grid_->rowCount() != ds->recordCount()) {
    reset();
    return;
  }
  const int col = qMax(0, grid_->columnAfterReset_ >= 0 ? grid_->columnAfterReset_ : grid_->SelectedIndex());
  const int row = grid_->pendingShown_ && ds->state() == zorda::data::DataSetState::Insert
                      ? grid_->pendingLine()
                      : grid_->modelRowOfRow(grid_->rowOfRecNo(ds->recNo()));
  grid_->syncing_ = true;
  if (row >= 0)
    grid_->selectionModel()->setCurrentIndex(index(row, col), grid_->multiSelect_ ? QItemSelectionModel::NoUpdate
                                                                                 : QItemSelectionModel::ClearAndSelect);
  grid_->syncing_ = false;
}

void DBGridModel::layoutChanged(Field*) {
  // Every row shows the field's new format.
  if (rowCount() > 0 && columnCount() > 0)
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
  grid_->footer_->update();
}

void DBGridModel::recordChanged(Field* f) {
  DataSet* ds = dataSet();
  const int row = !ds ? -1
                  : grid_->pendingShown_ && ds->state() == zorda::data::DataSetState::Insert
                      ? grid_->pendingLine()
                      : grid_->modelRowOfRow(grid_->rowOfRecNo(ds->recNo()));
  if (row >= 0) {
    int first = 0;
    int last = columnCount() - 1;
    // One field's change redraws its own cells of the row; a draw or text event may show the row's
    // other fields in any cell, and then the whole row is drawn again.
    if (f && !grid_->drawCell_ && !grid_->OnGetCellText) {
      first = -1;
      // One walk over the columns: a column shows f when its name finds f (the same name in any case).
      const QString& name = f->fieldName();
      int c = -1;
      if (!grid_->Columns.empty()) {
        for (const TColumn& column : grid_->Columns) {
          if (!column.Visible)
            continue;
          ++c;
          if (column.FieldName.size() == name.size() && column.FieldName.compare(name, Qt::CaseInsensitive) == 0 &&
              ds->findField(column.FieldName) == f) {
            if (first < 0)
              first = c;
            last = c;
          }
        }
      } else {
        for (Field* shown : ds->fields()) {
          if (!shown->visible())
            continue;
          ++c;
          if (shown == f) {
            first = last = c;
            break;
          }
        }
      }
    }
    if (first >= 0)
      emit dataChanged(index(row, first), index(row, last));
  }
  grid_->footer_->update();
}

// ---------------------------------------------------------------- grid

// The detail level's data source: rows that come or go, or a reopen, lay the lines out again.
class TCustomDBGrid::DetailLink : public zorda::data::DataLink {
 public:
  explicit DetailLink(TCustomDBGrid* grid) : grid_(grid) {}
  void activeChanged() override {
    indexed_ = false;
    grid_->model_->reset();
  }
  void dataSetChanged() override {
    indexed_ = false;
    grid_->model_->reset();
  }
  void dataSetScrolled() override {
    indexed_ = false;
    // Rows that came or went (an append, a delete) change the lines; a move changes nothing shown.
    if (DataSet* ds = dataSet(); ds && ds->isActive() && ds->recordCount() != counted_)
      grid_->model_->reset();
  }
  void recordChanged(Field*) override {
    indexed_ = false;
    grid_->viewport()->update();
  }
  void layoutChanged(Field*) override {
    indexed_ = false;
    grid_->viewport()->update();
  }
  void stateChanged() override { indexed_ = false; }
  int counted_ = -1;
  // The grid's index of the detail rows by key still holds them: the detail data set told nothing
  // since the index was made of it.
  bool indexed_ = false;

 private:
  TCustomDBGrid* grid_;
};


TCustomDBGrid::TCustomDBGrid(TComponent* owner, QWidget* parent, const QString& name)
    : TWidgetControl<QTableView>(owner, parent, name), model_(new DBGridModel(this)), footer_(new FooterBar(this)) {
  setHorizontalHeader(new TitleHeader(this));
  setVerticalHeader(new RowHeader(this));
  setModel(model_);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setSelectionMode(QAbstractItemView::SingleSelection);
  // Only cells of Editable columns open an editor (see DBGridModel::flags).
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
  verticalHeader()->setDefaultSectionSize(18);
  horizontalHeader()->setMinimumSectionSize(8);
  footer_->hide();
  setItemDelegate(new GridCellDelegate(this, this));
  QObject::connect(horizontalHeader(), &QHeaderView::sectionClicked, [this](int section) { titleClicked(section); });
  QObject::connect(this, &QTableView::clicked, [this] {
    if (OnCellClick)
      dispatchEvent(this, [this] { OnCellClick(this); });
  });
}

TCustomDBGrid::~TCustomDBGrid() {
  delete detailLink_;
  detailLink_ = nullptr;
  model_->setDataSource(nullptr);
  // Deleting the model detaches the view from it (its destroyed signal); handing the view an empty
  // model first would connect every view and header signal again only to undo it at once.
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
  std::vector<int> declared;
  declared.reserve(Columns.size());
  for (const TColumn& c : Columns)
    if (c.Visible)
      declared.push_back(c.Width);
  // Each shown column takes its declared width (or keeps the view's), and no column is narrower than
  // its title and the texts its mask gives: a width that cuts them is widened. A width is set once,
  // and only when it changes (every resize lays the header out and repaints it).
  for (int col = 0, n = columnCount(); col < n; ++col) {
    int width = col < int(declared.size()) && declared[size_t(col)] > 0 ? declared[size_t(col)] : columnWidth(col);
    if (!isColumnHidden(col))
      width = std::max(width, leastColumnWidth(col));
    if (columnWidth(col) != width)
      setColumnWidth(col, width);
  }
}

int TCustomDBGrid::leastColumnWidth(int col) const {
  int w = horizontalHeader()->sectionSizeHint(col);
  const TColumn* c = column(col);
  Field* f = columnField(col);
  DataSet* ds = dataSet();
  if (!f || !ds || (c && c->CheckBox))
    return w;
  const FieldType t = f->dataType();
  const bool date = t == FieldType::Date || t == FieldType::DateTime;
  if (!date && !isNumeric(t))
    return w;  // free texts keep the width the screen gives them
  const QString format = c ? c->DisplayFormat : QString();
  const QFontMetrics fm(font());
  const auto* titles = dynamic_cast<const TitleHeader*>(horizontalHeader());
  const QFont cellFont = font();
  auto measure = [&](const QString& text) { return titles ? titles->textWidth(fm, cellFont, text) : fm.horizontalAdvance(text); };
  int text = 0;
  // A date or time in its mask is as wide as any other; numbers are measured on the first rows shown.
  if (date) {
    // Building a local date and time asks the time-zone rules: the sample is made once.
    static const QDateTime sample(QDate(2000, 12, 28), QTime(20, 58, 58));
    text = measure(fieldDisplayText(*f, sample, format));
  }
  for (int r = 0, rows = std::min(rowCount(), 50); r < rows; ++r)
    text = std::max(text, measure(fieldDisplayTextAt(*ds, order_[r], *f, format)));
  return std::max(w, text + cellExtraWidth(*this, c) + (col == 0 && hasDetail() ? kExpandRoom : 0));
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
    if (!c)
      return nullptr;
    // The field found last for this column, while the column names the same field and the field is
    // still one of the dataset's (a reopen with other columns retires the old fields).
    if (index >= int(columnFields_.size()))
      columnFields_.resize(index + 1);
    auto& [name, field] = columnFields_[index];
    if (field && field->dataSet() == ds && field->index() < ds->fieldCount() && ds->fields()[field->index()] == field &&
        name == c->FieldName)
      return field;
    name = c->FieldName;
    field = ds->findField(name);
    return field;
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
  DataSet* ds = dataSet();
  const int atual = ds && ds->isActive() ? modelRowOfRow(rowOfRecNo(ds->recNo())) : -1;
  const int row = cur.isValid() ? cur.row() : atual >= 0 ? atual : std::max(0, modelRowOfRow(0));
  // Choosing the column never moves the dataset: a row being added has no line of its own, and
  // moving to another line would post it.
  const bool was = syncing_;
  syncing_ = true;
  setCurrentIndex(model_->index(row, col));
  syncing_ = was;
}

// ---- rows in displayed order

void TCustomDBGrid::rebuildOrder() {
  DataSet* ds = dataSet();
  const int n = ds && ds->isActive() ? ds->recordCount() : 0;
  pendingShown_ = (showPendingRow_ || NewItemRow) && !grouped() && ds && ds->isActive() &&
                  ds->state() == zorda::data::DataSetState::Insert;
  newItemShown_ = NewItemRow && !pendingShown_ && !grouped() && ds && ds->isActive();
  order_.resize(n);
  for (int i = 0; i < n; ++i)
    order_[i] = i;
  std::vector<std::pair<QString, TSortOrder>> sortKeys;
  std::vector<const TColumn*> groups;
  for (const TColumn& c : Columns)
    if (c.GroupIndex >= 0)
      groups.push_back(&c);
  std::stable_sort(groups.begin(), groups.end(), [](const TColumn* a, const TColumn* b) { return a->GroupIndex < b->GroupIndex; });
  for (const TColumn* c : groups)
    sortKeys.emplace_back(c->FieldName, TSortOrder::soAscending);
  sortKeys.insert(sortKeys.end(), sort_.begin(), sort_.end());
  if (!ds || sortKeys.empty()) {
    rebuildLines();
    return;
  }
  std::vector<std::pair<Field*, TSortOrder>> keys;
  for (const auto& [name, order] : sortKeys)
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
  rebuildLines();
}

// ---- grouping

bool TCustomDBGrid::grouped() const {
  return std::any_of(Columns.begin(), Columns.end(), [](const TColumn& c) { return c.GroupIndex >= 0; });
}

void TCustomDBGrid::rebuildLines() {
  DataSet* ds = dataSet();
  // Without groups and with no master open every row is one line of its own: lines that are already
  // just that, one per row, stay (a refresh of the same rows makes them again as they are).
  if (!grouped() && hasDetail() && expandedMasters_.empty() && ds && ds->isActive()) {
    const std::size_t n = order_.size();
    bool same = allLines_.size() == n && lines_.size() == n && lineOfRow_.size() == n;
    for (std::size_t i = 0; same && i < n; ++i) {
      const Line& l = lines_[i];
      const Line& a = allLines_[i];
      same = l.Kind == LineKind::Data && l.Row == int(i) && l.Key.isEmpty() && a.Kind == LineKind::Data && a.Row == int(i) &&
             a.Key.isEmpty() && lineOfRow_[i] == int(i);
    }
    if (same) {
      rebuildDetailIndex();
      return;
    }
  }
  allLines_.clear();
  lines_.clear();
  lineOfRow_.assign(order_.size(), -1);
  rebuildDetailIndex();
  if (!lined() || !ds || !ds->isActive())
    return;
  // A data row's line, then its details' lines while it is expanded.
  auto pushRow = [&](int r, const QString& key) {
    Line d;
    d.Row = r;
    d.Key = key;
    allLines_.push_back(d);
    if (!hasDetail() || !masterExpanded(r))
      return;
    const std::vector<int>* detalhes = detailRowsOf(r);
    Line t;
    t.Kind = LineKind::DetailTitle;
    t.Key = key;
    t.Master = r;
    allLines_.push_back(t);
    if (detalhes)
      for (int dr : *detalhes) {
        Line l = t;
        l.Kind = LineKind::DetailRow;
        l.Detail = dr;
        allLines_.push_back(l);
      }
    if (!detail_.FooterSummaries.empty()) {
      Line f = t;
      f.Kind = LineKind::DetailFooter;
      allLines_.push_back(f);
    }
  };
  if (!grouped()) {
    for (int r = 0; r < int(order_.size()); ++r)
      pushRow(r, QString());
    for (const Line& l : allLines_) {
      if (l.Row >= 0)
        lineOfRow_[l.Row] = int(lines_.size());
      lines_.push_back(l);
    }
    return;
  }
  std::vector<std::pair<const TColumn*, Field*>> groups;
  for (const TColumn& c : Columns)
    if (c.GroupIndex >= 0)
      groups.emplace_back(&c, ds->findField(c.FieldName));
  std::stable_sort(groups.begin(), groups.end(),
                   [](const auto& a, const auto& b) { return a.first->GroupIndex < b.first->GroupIndex; });
  QStringList open;  // the values of the groups the previous row was in
  std::vector<int> first(groups.size(), 0);  // the first row of each open group
  // The footers of the open groups from the innermost up to `level`, after row `last`.
  auto closeGroups = [&](int level, int last) {
    if (GroupSummaries.empty())
      return;
    for (int k = int(open.size()) - 1; k >= level; --k) {
      Line footer;
      footer.Kind = LineKind::GroupFooter;
      footer.Level = k;
      footer.Key = open.mid(0, k + 1).join(QChar(0x1F));
      footer.First = first[k];
      footer.Last = last;
      allLines_.push_back(footer);
    }
  };
  for (int r = 0; r < int(order_.size()); ++r) {
    QStringList values;
    for (const auto& [c, f] : groups)
      values << (f ? fieldDisplayTextAt(*ds, order_[r], *f, c->DisplayFormat) : QString());
    int level = 0;
    while (level < open.size() && open[level] == values[level])
      ++level;
    closeGroups(level, r - 1);
    for (; level < values.size(); ++level) {
      first[level] = r;
      const TColumn* c = groups[level].first;
      QString title = c->Title;
      if (title.isEmpty())
        title = groups[level].second ? groups[level].second->displayLabel() : c->FieldName;
      Line g;
      g.Kind = LineKind::Group;
      g.Level = level;
      g.Text = title + (title.endsWith(QLatin1Char(':')) ? QStringLiteral(" ") : QStringLiteral(": ")) + values[level];
      g.Key = values.mid(0, level + 1).join(QChar(0x1F));
      allLines_.push_back(g);
    }
    open = values;
    pushRow(r, values.join(QChar(0x1F)));
  }
  closeGroups(0, int(order_.size()) - 1);
  // Only what no collapsed group hides: a line is hidden while any group above it is collapsed.
  std::vector<QString> path;
  for (const Line& l : allLines_) {
    bool hidden = false;
    const QStringList parts = l.Key.split(QChar(0x1F));
    // A group row shows while its parents are expanded; its footer and rows while it is too.
    const int depth = l.Kind == LineKind::GroupFooter ? l.Level + 1 : l.Kind == LineKind::Group ? l.Level : int(parts.size());
    for (int k = 1; k <= depth && !hidden; ++k)
      hidden = collapsed_.count(parts.mid(0, k).join(QChar(0x1F))) > 0;
    if (hidden)
      continue;
    if (l.Row >= 0)
      lineOfRow_[l.Row] = int(lines_.size());
    lines_.push_back(l);
  }
}

int TCustomDBGrid::lineCount() const { return lined() ? int(lines_.size()) : rowCount(); }

bool TCustomDBGrid::isGroupLine(int line) const {
  return line >= 0 && line < int(lines_.size()) && lines_[line].Kind == LineKind::Group;
}

bool TCustomDBGrid::isGroupFooterLine(int line) const {
  return line >= 0 && line < int(lines_.size()) && lines_[line].Kind == LineKind::GroupFooter;
}

int TCustomDBGrid::groupLevel(int line) const { return isGroupLine(line) ? lines_[line].Level : -1; }

QString TCustomDBGrid::lineText(int line) const { return isGroupLine(line) ? lines_[line].Text : QString(); }

int TCustomDBGrid::rowOfLine(int line) const {
  if (!lined())
    return line >= 0 && line < rowCount() ? line : -1;
  return line >= 0 && line < int(lines_.size()) ? lines_[line].Row : -1;
}

int TCustomDBGrid::lineOfRow(int row) const {
  if (!lined())
    return row >= 0 && row < rowCount() ? row : -1;
  return row >= 0 && row < int(lineOfRow_.size()) ? lineOfRow_[row] : -1;
}

int TCustomDBGrid::modelRowOfRow(int row) const { return lineOfRow(row); }

int TCustomDBGrid::rowOfModelRow(int modelRow) const { return rowOfLine(modelRow); }

bool TCustomDBGrid::lineExpanded(int line) const {
  return isGroupLine(line) && collapsed_.count(lines_[line].Key) == 0;
}

void TCustomDBGrid::setExpanded(int line, bool expanded) {
  if (!isGroupLine(line) || lineExpanded(line) == expanded)
    return;
  if (expanded)
    collapsed_.erase(lines_[line].Key);
  else
    collapsed_.insert(lines_[line].Key);
  model_->reset();
}

void TCustomDBGrid::FullExpand() {
  collapsed_.clear();
  if (hasDetail())
    for (int r = 0; r < rowCount(); ++r)
      if (masterHasButton(r))
        expandedMasters_.insert(masterKey(r));
  model_->reset();
}

void TCustomDBGrid::FullCollapse() {
  for (const Line& l : allLines_)
    if (l.Kind == LineKind::Group)
      collapsed_.insert(l.Key);
  model_->reset();
  collapseDetails();
}

QStringList TCustomDBGrid::groupTexts() const {
  QStringList out;
  for (const Line& l : allLines_)
    if (l.Kind == LineKind::Group)
      out << QString(2 * l.Level, QLatin1Char(' ')) + l.Text;
  return out;
}

void TCustomDBGrid::applySpans() {
  clearSpans();
  const int columns = columnCount();
  if (columns <= 1)
    return;
  for (int i = 0; i < int(lines_.size()); ++i)
    if (lines_[i].Kind != LineKind::Data && lines_[i].Kind != LineKind::GroupFooter)
      setSpan(i, 0, 1, columns);
  if (newItemShown_)
    setSpan(newItemLine(), 0, 1, columns);
}

// ---- detail level


void TCustomDBGrid::setDetail(TGridDetail detail) {
  detail_ = std::move(detail);
  if (!detailLink_)
    detailLink_ = new DetailLink(this);
  detailLink_->indexed_ = false;  // other key fields, maybe another data set
  detailLink_->setDataSource(detail_.DataSource);
  expandedMasters_.clear();
  model_->reset();
}

namespace {

// A key value as text: numbers by value (30101 and 30101.0 are one key), the rest as they read.
QString keyText(const QVariant& v, FieldType t) {
  if (isNull(v))
    return QString();
  if (isNumeric(t)) {
    // A whole number (the usual key) reads the same in its integer digits, without the slow exact
    // conversion that 17 significant digits take.
    const double d = v.toDouble();
    if (std::fabs(d) < 1e15 && d == double(qint64(d)))
      return QString::number(qint64(d));
    return QString::number(d, 'g', 17);
  }
  return v.toString();
}

}  // namespace

bool TCustomDBGrid::hasDetail() const { return detailLink_ && detailLink_->dataSource(); }

DataSet* TCustomDBGrid::detailDataSet() const {
  return hasDetail() ? detailLink_->dataSource()->dataSet() : nullptr;
}

QString TCustomDBGrid::masterKey(int row) const {
  DataSet* ds = dataSet();
  if (!ds || !ds->isActive() || row < 0 || row >= rowCount())
    return QString();
  QStringList parts;
  for (const QString& name : detail_.MasterKeyFields) {
    Field* f = ds->findField(name);
    parts << (f ? keyText(ds->valueAt(order_[row], f->index()), f->dataType()) : QString());
  }
  return parts.join(QChar(0x1F));
}

void TCustomDBGrid::rebuildDetailIndex() {
  DataSet* dds = detailDataSet();
  if (detailLink_) {
    detailLink_->counted_ = dds && dds->isActive() ? dds->recordCount() : -1;
    // Nothing of the detail rows changed since the index was made: it stays. The link hears every
    // change of them, but not while their source is off or their controls are disabled.
    const bool heard = dds && dds->isActive() && !dds->controlsDisabled() && detailLink_->dataSource()->enabled();
    if (std::exchange(detailLink_->indexed_, heard) && heard)
      return;
  }
  detailRows_.clear();
  if (!dds || !dds->isActive())
    return;
  std::vector<Field*> keys;
  for (const QString& name : detail_.DetailKeyFields)
    keys.push_back(dds->findField(name));
  const int n = dds->recordCount();
  for (int r = 0; r < n; ++r) {
    QStringList parts;
    for (Field* f : keys)
      parts << (f ? keyText(dds->valueAt(r, f->index()), f->dataType()) : QString());
    detailRows_[parts.join(QChar(0x1F))].push_back(r);
  }
}

const std::vector<int>* TCustomDBGrid::detailRowsOf(int row) const {
  if (!hasDetail() || row < 0 || row >= rowCount())
    return nullptr;
  const auto i = detailRows_.constFind(masterKey(row));
  return i == detailRows_.cend() ? nullptr : &i.value();
}

int TCustomDBGrid::detailCount(int row) const {
  const std::vector<int>* d = detailRowsOf(row);
  return d ? int(d->size()) : 0;
}

bool TCustomDBGrid::masterHasButton(int row) const {
  return hasDetail() && row >= 0 && row < rowCount() && (!detail_.HideExpandButtonWithoutDetails || detailCount(row) > 0);
}

bool TCustomDBGrid::masterExpanded(int row) const {
  // With no detail open no row is expanded: the rows' keys are not worked out (every refresh of the
  // lines asks this of every row).
  if (expandedMasters_.empty())
    return false;
  return masterHasButton(row) && expandedMasters_.count(masterKey(row)) > 0;
}

void TCustomDBGrid::setMasterExpanded(int row, bool expanded) {
  if (!masterHasButton(row) || masterExpanded(row) == expanded)
    return;
  if (expanded)
    expandedMasters_.insert(masterKey(row));
  else
    expandedMasters_.erase(masterKey(row));
  model_->reset();
  if (!expanded && OnDetailCollapsed)
    OnDetailCollapsed(this, row);
}

void TCustomDBGrid::collapseDetails() {
  for (int r = 0; r < rowCount() && !expandedMasters_.empty(); ++r)
    setMasterExpanded(r, false);
  if (!expandedMasters_.empty()) {
    expandedMasters_.clear();  // rows whose details are gone
    model_->reset();
  }
}

QRect TCustomDBGrid::expandButtonRect(int row) const {
  const int line = lineOfRow(row);
  if (!masterHasButton(row) || line < 0)
    return {};
  const QRect r = visualRect(model_->index(line, 0));
  const int lado = std::min(11, std::max(0, r.height() - 4));
  return QRect(r.left() + (kExpandRoom - lado) / 2, r.top() + (r.height() - lado) / 2, lado, lado);
}

int TCustomDBGrid::detailColumnCount() const {
  int n = 0;
  for (const TColumn& c : detail_.Columns)
    n += c.Visible ? 1 : 0;
  return n;
}

const TColumn* TCustomDBGrid::detailColumn(int index) const {
  int n = -1;
  for (const TColumn& c : detail_.Columns)
    if (c.Visible && ++n == index)
      return &c;
  return nullptr;
}

bool TCustomDBGrid::isDetailLine(int line) const {
  if (line < 0 || line >= int(lines_.size()))
    return false;
  const LineKind k = lines_[line].Kind;
  return k == LineKind::DetailTitle || k == LineKind::DetailRow || k == LineKind::DetailFooter;
}

bool TCustomDBGrid::isDetailRowLine(int line) const {
  return line >= 0 && line < int(lines_.size()) && lines_[line].Kind == LineKind::DetailRow;
}

int TCustomDBGrid::masterRowOfLine(int line) const { return isDetailLine(line) ? lines_[line].Master : -1; }

int TCustomDBGrid::detailRecNoOfLine(int line) const { return isDetailRowLine(line) ? lines_[line].Detail + 1 : 0; }

QString TCustomDBGrid::detailText(int line, int col) const {
  const TColumn* c = detailColumn(col);
  DataSet* dds = detailDataSet();
  if (!isDetailLine(line) || !c)
    return {};
  Field* f = dds && dds->isActive() ? dds->findField(c->FieldName) : nullptr;
  const Line& l = lines_[line];
  switch (l.Kind) {
    case LineKind::DetailTitle: {
      const QString titulo = !c->Title.isEmpty() ? c->Title : f ? f->displayLabel() : c->FieldName;
      return c->Band.isEmpty() ? titulo : c->Band + QStringLiteral(" / ") + titulo;
    }
    case LineKind::DetailRow:
      return f ? fieldDisplayTextAt(*dds, l.Detail, *f, c->DisplayFormat) : QString();
    case LineKind::DetailFooter: {
      const std::vector<int>* rows = detailRowsOf(l.Master);
      for (const TFooterSummary& s : detail_.FooterSummaries)
        if (s.FieldName.compare(c->FieldName, Qt::CaseInsensitive) == 0)
          return summaryText(s, dds, rows ? int(rows->size()) : 0, [rows](int i) { return (*rows)[i]; });
      return {};
    }
    default: return {};
  }
}

QStringList TCustomDBGrid::lineTexts(int line) const {
  QStringList out;
  if (line == newItemLine())
    return {NewItemRowText};
  if (line == pendingLine()) {
    for (int c = 0; c < columnCount(); ++c)
      out << pendingText(c);
    return out;
  }
  if (isGroupLine(line))
    return {lineText(line)};
  if (isDetailLine(line)) {
    for (int c = 0; c < detailColumnCount(); ++c)
      out << detailText(line, c);
    return out;
  }
  if (isGroupFooterLine(line)) {
    for (int c = 0; c < columnCount(); ++c)
      out << (columnField(c) ? groupFooterTextOf(line, columnField(c)->fieldName()) : QString());
    return out;
  }
  if (const int row = rowOfLine(line); row >= 0)
    for (int c = 0; c < columnCount(); ++c)
      out << rowText(row, c);
  return out;
}

void TCustomDBGrid::paintDetailLine(QPainter* painter, const QStyleOptionViewItem& option, int line) const {
  const LineKind kind = lines_[line].Kind;
  const bool atual = currentIndex().isValid() && currentIndex().row() == line && kind == LineKind::DetailRow;
  painter->save();
  QColor fundo = kind == LineKind::DetailTitle    ? QColor(0xE8, 0xE8, 0xE8)
                 : kind == LineKind::DetailFooter ? QColor(0xF4, 0xF4, 0xF4)
                 : atual                          ? option.palette.color(QPalette::Highlight)
                                                  : option.palette.color(QPalette::Base);
  painter->fillRect(option.rect, option.palette.color(QPalette::Base));
  QFont fonte = font();
  fonte.setBold(kind == LineKind::DetailTitle);
  painter->setFont(fonte);
  DataSet* dds = detailDataSet();
  int x = option.rect.left() + kExpandRoom;
  for (int c = 0; c < detailColumnCount(); ++c) {
    const TColumn* col = detailColumn(c);
    const int w = col->Width > 0 ? col->Width : 80;
    const QRect cel(x, option.rect.top(), w, option.rect.height());
    painter->fillRect(cel, fundo);
    painter->setPen(option.palette.color(QPalette::Mid));
    painter->drawLine(cel.topRight(), cel.bottomRight());
    Field* f = dds && dds->isActive() ? dds->findField(col->FieldName) : nullptr;
    const bool direita = kind != LineKind::DetailTitle && (kind == LineKind::DetailFooter || (f && isNumeric(f->dataType())));
    painter->setPen(atual ? option.palette.color(QPalette::HighlightedText) : option.palette.color(QPalette::Text));
    painter->drawText(cel.adjusted(3, 0, -3, 0), (direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                      detailText(line, c));
    x += w;
  }
  painter->restore();
}

int TCustomDBGrid::recNoOfRow(int row) const { return row >= 0 && row < rowCount() ? order_[row] + 1 : 0; }

int TCustomDBGrid::rowOfRecNo(int recNo) const {
  // Unsorted (or where the order leaves it), the record stands on its own row: no search.
  if (recNo >= 1 && recNo <= int(order_.size()) && order_[std::size_t(recNo - 1)] == recNo - 1)
    return recNo - 1;
  const auto it = std::find(order_.begin(), order_.end(), recNo - 1);
  return it == order_.end() ? -1 : int(it - order_.begin());
}

QVariant TCustomDBGrid::rowValue(int row, const QString& fieldName) const {
  DataSet* ds = dataSet();
  Field* f = ds && ds->isActive() ? ds->findField(fieldName) : nullptr;
  return f && row >= 0 && row < rowCount() ? ds->valueAt(order_[row], f->index()) : QVariant();
}

QString TCustomDBGrid::rowText(int row, int column) const {
  const TColumn* c = this->column(column);
  if (c && c->CheckBox)
    return model_->rowData(row, column, Qt::CheckStateRole).toInt() == Qt::Checked ? c->ValueChecked : c->ValueUnchecked;
  return model_->rowData(row, column, Qt::DisplayRole).toString();
}

namespace {

// Makes each of the rows (record numbers) current in turn and runs f, finding each by its row id: a
// routine that deletes or adds rows on the way still reaches the records it was handed, and only those;
// the record that was current comes back afterwards.
void visitByRowIds(DataSet* ds, const std::vector<int>& recNos, const std::function<void()>& f) {
  std::vector<std::pair<quint64, int>> visits;  // row id, its row when the visit began
  visits.reserve(recNos.size());
  for (int recNo : recNos)
    visits.emplace_back(ds->rowIdAt(recNo - 1), recNo - 1);
  const zorda::data::Bookmark back = ds->bookmark();
  ds->disableControls();
  try {
    int shift = 0;  // rows removed (less those added) before the next visited row so far
    for (const auto& [id, row] : visits) {
      int at = row - shift;
      if (ds->rowIdAt(at) != id) {
        at = -1;
        for (int r = 0; r < ds->recordCount(); ++r)
          if (ds->rowIdAt(r) == id) {
            at = r;
            break;
          }
        if (at < 0)
          continue;  // gone meanwhile
        shift = row - at;
      }
      ds->setRecNo(at + 1);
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

}  // namespace

void TCustomDBGrid::forEachRow(const std::function<void()>& f) {
  std::vector<int> recNos;
  for (int r = 0; r < rowCount(); ++r)
    recNos.push_back(order_[r] + 1);
  DataSet* ds = dataSet();
  if (!ds || recNos.empty())
    return;
  visitByRowIds(ds, recNos, f);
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

void TCustomDBGrid::setColumnReadOnly(const QString& fieldName, bool readOnly) {
  for (TColumn& c : Columns)
    if (c.FieldName.compare(fieldName, Qt::CaseInsensitive) == 0)
      c.ReadOnly = readOnly;
}

bool TCustomDBGrid::columnReadOnly(const QString& fieldName) const {
  for (const TColumn& c : Columns)
    if (c.FieldName.compare(fieldName, Qt::CaseInsensitive) == 0)
      return c.ReadOnly;
  return false;
}

int TCustomDBGrid::pressCellKey(int row, int col, int key) {
  if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount())
    return key;
  DataSet* ds = dataSet();
  if (ds && ds->recNo() != order_[row] + 1)
    ds->setRecNo(order_[row] + 1);
  setSelectedIndex(col);
  if (OnCellKeyDown)
    OnCellKeyDown(this, col, key);
  return key;
}

QString TCustomDBGrid::pendingText(int col) const {
  return pendingShown_ ? model_->data(model_->index(pendingLine(), col), Qt::DisplayRole).toString() : QString();
}

bool TCustomDBGrid::setCellText(int row, int col, const QString& text) {
  DataSet* ds = dataSet();
  const bool pending = pendingShown_ && row == rowCount() && ds && ds->state() == zorda::data::DataSetState::Insert;
  if (!cellEditable(col) || row < 0 || (row >= rowCount() && !pending))
    return false;
  Field* f = columnField(col);
  // A combo column takes only one of its texts.
  if (const TColumn* c = column(col); c && !c->Items.isEmpty() && !text.isEmpty() && !c->Items.contains(text))
    return false;
  if (!pending && ds->recNo() != order_[row] + 1)
    ds->setRecNo(order_[row] + 1);
  setSelectedIndex(col);
  // Leaving the previous column (see dbgridexits.h) may have been refused, the column staying, or have
  // posted or cancelled the row being added.
  if (SelectedIndex() != col || (pending && ds->state() != zorda::data::DataSetState::Insert))
    return false;
  // A field with an edit mask takes the typed characters through it, as its edit would.
  QString valor = text;
  if (const QString mascara = f->editMask(); !mascara.isEmpty()) {
    const zorda::data::EditMask mask(mascara);
    const QString shown = mask.applyTyped(text);
    if (!mask.isBlank(shown) && !mask.isComplete(shown))
      throw Error(QStringLiteral("Valor de entrada inválido. Use a tecla Esc para abandonar as alterações"));
    valor = mask.valueFromText(shown);
  }
  struct Typing {
    bool& flag;
    bool was;
    ~Typing() { flag = was; }
  } typing{typingCell_, typingCell_};
  typingCell_ = true;
  ds->edit();
  if (valor.trimmed().isEmpty())
    f->clear();
  else
    f->setAsString(valor);
  if (!pending)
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

void TCustomDBGrid::setNewItemRow(bool on) {
  NewItemRow = on;
  model_->reset();
}

void TCustomDBGrid::setFooterSummaries(std::vector<TFooterSummary> items) {
  FooterSummaries = std::move(items);
  ShowFooter = !FooterSummaries.empty();
  updateGeometries();
  footer_->update();
}

namespace {

// The decimal a number holds when it has at most four places (money, prices, weights and quantities
// of fixed decimals): read from the shortest text of the value, never by scaling it. Nothing for a
// value with more places (a computed figure) or out of the exact range.
std::optional<zorda::data::Currency> decimalExato(const QVariant& v) {
  if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::UInt ||
      v.typeId() == QMetaType::ULongLong) {
    if (std::llabs(v.toLongLong()) > 900000000000000LL)
      return std::nullopt;
    return zorda::data::Currency::fromInteger(v.toLongLong());
  }
  const QString texto = QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
  if (texto.contains(QLatin1Char('e')) || texto.contains(QLatin1Char('n')) || texto.contains(QLatin1Char('i')))
    return std::nullopt;
  const int ponto = texto.indexOf(QLatin1Char('.'));
  if (ponto >= 0 && texto.size() - ponto - 1 > zorda::data::Currency::kPlaces)
    return std::nullopt;
  try {
    return zorda::data::Currency::parse(texto);
  } catch (...) {
    return std::nullopt;  // beyond the exact range
  }
}

// How many places a number mask shows after its decimal point (its first section); -1 without one.
int casasDaMascara(const QString& mask) {
  const QString secao = mask.section(QLatin1Char(';'), 0, 0);
  bool aspas = false;
  QChar abre;
  int casas = -1;
  for (const QChar ch : secao) {
    if (aspas) {
      aspas = ch != abre;
      continue;
    }
    if (ch == QLatin1Char('"') || ch == QLatin1Char('\'')) {
      aspas = true;
      abre = ch;
    } else if (ch == QLatin1Char('.')) {
      casas = casas < 0 ? 0 : casas;
    } else if (casas >= 0 && (ch == QLatin1Char('0') || ch == QLatin1Char('#'))) {
      ++casas;
    }
  }
  return casas < 0 ? 0 : casas;
}

// A summary's text over some rows of the dataset (count: how many, begin(i): the i-th row). Sums,
// least, greatest and averages of values of at most four places are taken on their exact decimals
// (the average cut once, half away from zero, to the places the mask shows); a column holding a value
// with more places is summed as the number it is.
QString summaryText(const TFooterSummary& s, DataSet* ds, int count, const std::function<int(int)>& rowAt) {
  Field* f = ds && ds->isActive() ? ds->findField(s.FieldName) : nullptr;
  QString text;
  if (f) {
    const zorda::data::FormatSettings& st = ds->settings();
    const auto escreve = [&](double numero, std::optional<zorda::data::Currency> exato) {
      if (exato && !s.Format.isEmpty())
        return exato->format(s.Format, st.decimalSeparator, st.thousandSeparator);
      if (exato)
        numero = exato->toDouble();
      return s.Format.isEmpty() ? st.floatToText(numero)
                                : zorda::printing::formatNumber(numero, s.Format, st.decimalSeparator, st.thousandSeparator);
    };
    double sum = 0, minV = 0, maxV = 0;
    zorda::data::Currency somaExata, minExato, maxExato;
    bool exata = s.Kind != TSummaryKind::skCount && isNumeric(f->dataType());
    int values = 0;
    for (int i = 0; i < count; ++i) {
      const QVariant v = ds->valueAt(rowAt(i), f->index());
      if (isNull(v))
        continue;
      const double d = v.toDouble();
      minV = values == 0 ? d : std::min(minV, d);
      maxV = values == 0 ? d : std::max(maxV, d);
      sum += d;
      if (exata) {
        const std::optional<zorda::data::Currency> c = decimalExato(v);
        exata = c.has_value();
        if (exata) {
          try {
            somaExata += *c;
          } catch (...) {
            exata = false;  // beyond the exact range: the number it is
          }
          minExato = values == 0 ? *c : std::min(minExato, *c);
          maxExato = values == 0 ? *c : std::max(maxExato, *c);
        }
      }
      ++values;
    }
    const auto seExata = [exata](zorda::data::Currency c) { return exata ? std::optional(c) : std::nullopt; };
    switch (s.Kind) {
      case TSummaryKind::skSum: text = escreve(sum, seExata(somaExata)); break;
      case TSummaryKind::skCount: text = escreve(count, std::nullopt); break;
      case TSummaryKind::skMin:
        if (values > 0)
          text = escreve(minV, seExata(minExato));
        break;
      case TSummaryKind::skMax:
        if (values > 0)
          text = escreve(maxV, seExata(maxExato));
        break;
      case TSummaryKind::skAverage:
        if (values > 0) {
          std::optional<zorda::data::Currency> media;
          if (exata && !s.Format.isEmpty())
            media = somaExata.dividedBy(qint64(values), zorda::data::Currency::Rounding::HalfUp,
                                        std::min(casasDaMascara(s.Format), zorda::data::Currency::kPlaces));
          text = escreve(sum / values, media);
        }
        break;
    }
  }
  if (s.OnGetText)
    s.OnGetText(text);
  return text;
}

}  // namespace

QString TCustomDBGrid::footerText(int index) const {
  if (index < 0 || index >= int(FooterSummaries.size()))
    return {};
  DataSet* ds = dataSet();
  return summaryText(FooterSummaries[index], ds, ds && ds->isActive() ? ds->recordCount() : 0, [](int i) { return i; });
}

void TCustomDBGrid::setGroupSummaries(std::vector<TFooterSummary> items) {
  GroupSummaries = std::move(items);
  model_->reset();
}

QString TCustomDBGrid::groupFooterTextOf(int line, const QString& fieldName) const {
  if (!isGroupFooterLine(line))
    return {};
  const Line& l = lines_[line];
  for (const TFooterSummary& s : GroupSummaries)
    if (s.FieldName.compare(fieldName, Qt::CaseInsensitive) == 0)
      return summaryText(s, dataSet(), l.Last - l.First + 1, [this, &l](int i) { return order_[l.First + i]; });
  return {};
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
  cell.Selected =
      rowSelected(row) || (!multiSelect_ && currentIndex().isValid() && rowOfModelRow(currentIndex().row()) == row);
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
  return w + cellExtraWidth(*this, c) + (col == 0 && hasDetail() ? kExpandRoom : 0);
}

// ---- cell buttons

bool TCustomDBGrid::cellHasButton(int row, int col) const {
  const TColumn* c = column(col);
  if (!c || !c->CellButton || row < 0 || row >= rowCount())
    return false;
  return cellStyle(row, col).ShowButton;
}

QRect TCustomDBGrid::cellButtonRect(int row, int col) const {
  const QRect r = visualRect(model_->index(modelRowOfRow(row), col));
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

quint64 TCustomDBGrid::rowIdOfRow(int row) const {
  const DataSet* ds = dataSet();
  return ds && row >= 0 && row < int(order_.size()) ? ds->rowIdAt(order_[row]) : 0;
}

void TCustomDBGrid::keepPresentSelection() {
  const DataSet* ds = dataSet();
  if (!ds || !ds->isActive()) {
    selected_.clear();
    return;
  }
  if (selected_.empty())
    return;
  std::set<quint64> present;
  for (int r = 0; r < ds->recordCount(); ++r)
    if (const quint64 id = ds->rowIdAt(r); selected_.count(id))
      present.insert(id);
  selected_.swap(present);
}

bool TCustomDBGrid::rowSelected(int row) const {
  return row >= 0 && row < rowCount() && selected_.count(rowIdOfRow(row)) > 0;
}

void TCustomDBGrid::selectRow(int row, bool on) {
  if (!multiSelect_ || row < 0 || row >= rowCount())
    return;
  if (const quint64 id = rowIdOfRow(row); on && id != 0)
    selected_.insert(id);
  else
    selected_.erase(rowIdOfRow(row));
  applySelectionToView();
}

void TCustomDBGrid::SelectAll() {
  if (!multiSelect_)
    return;
  for (int r = 0; r < int(order_.size()); ++r)
    selected_.insert(rowIdOfRow(r));
  applySelectionToView();
}

void TCustomDBGrid::ClearSelection() {
  selected_.clear();
  applySelectionToView();
}

std::vector<int> TCustomDBGrid::selectedRecNos() const {
  std::vector<int> out;
  const DataSet* ds = dataSet();
  if (!ds || !ds->isActive() || selected_.empty())
    return out;
  const int n = ds->recordCount();
  // While the controls are detached a routine may add or remove rows the displayed order does not hold
  // yet; then the dataset's own order names them all.
  if (int(order_.size()) == n) {
    for (int r : order_)
      if (selected_.count(ds->rowIdAt(r)))
        out.push_back(r + 1);
  } else {
    for (int r = 0; r < n; ++r)
      if (selected_.count(ds->rowIdAt(r)))
        out.push_back(r + 1);
  }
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
  visitByRowIds(ds, recNos, f);
}

void TCustomDBGrid::applySelectionToView() {
  if (!multiSelect_ || !selectionModel())
    return;
  syncing_ = true;
  QItemSelection sel;
  for (int r = 0; r < rowCount(); ++r)
    if (const int line = modelRowOfRow(r); line >= 0 && selected_.count(rowIdOfRow(r)))
      sel.select(model_->index(line, 0), model_->index(line, qMax(0, columnCount() - 1)));
  selectionModel()->select(sel, QItemSelectionModel::ClearAndSelect);
  syncing_ = false;
}

void TCustomDBGrid::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
  QTableView::selectionChanged(selected, deselected);
  if (!multiSelect_ || syncing_)
    return;
  // Rows hidden in a collapsed group keep their selection.
  for (int r = 0; r < rowCount(); ++r)
    if (modelRowOfRow(r) >= 0)
      selected_.erase(rowIdOfRow(r));
  for (const QModelIndex& i : selectionModel()->selectedRows())
    if (const int r = rowOfModelRow(i.row()); r >= 0)
      selected_.insert(rowIdOfRow(r));
}

// ---- cursor and input

void TCustomDBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  DataSet* ds = dataSet();
  if (syncing_ || !ds || !ds->isActive() || !current.isValid() || current.row() == previous.row())
    return;
  if (current.row() == newItemLine()) {
    // The new-item row made current appends a row, which then shows on that line.
    if (!ReadOnly && isEnabled() && ds->canModify() && (!DataSource() || DataSource()->autoEdit()))
      dispatchEvent(this, [ds] { ds->append(); });
    // No row was started (the row being edited refused its save, or the grid takes none): the
    // current line goes back to the dataset's row.
    if (ds->state() != zorda::data::DataSetState::Insert)
      model_->dataSetScrolled();
    return;
  }
  if (isDetailRowLine(current.row())) {
    // A detail row made current is its dataset's current record, under its master row made current.
    DataSet* dds = detailDataSet();
    const int recNo = detailRecNoOfLine(current.row());
    const int masterRecNo = recNoOfRow(masterRowOfLine(current.row()));
    syncing_ = true;
    dispatchEvent(this, [&] {
      if (masterRecNo > 0 && ds->recNo() != masterRecNo)
        ds->setRecNo(masterRecNo);
      if (dds && dds->isActive() && dds->recNo() != recNo)
        dds->setRecNo(recNo);
    });
    syncing_ = false;
    return;
  }
  const int row = rowOfModelRow(current.row());
  if (row < 0)
    return;  // a group row (or the row being added): the dataset stays where it is
  const int recNo = recNoOfRow(row);
  syncing_ = true;
  dispatchEvent(this, [&] { ds->setRecNo(recNo); });
  syncing_ = false;
  // Leaving the row being added posted it (the lines were laid out again) or was refused (the row is
  // still pending), or the move laid the lines out again (details closed before it): the current line
  // follows the dataset.
  const int want = pendingShown_ && ds->state() == zorda::data::DataSetState::Insert ? pendingLine()
                                                                                      : modelRowOfRow(rowOfRecNo(ds->recNo()));
  if (!currentIndex().isValid() || currentIndex().row() != want)
    model_->dataSetScrolled();
}

void TCustomDBGrid::mouseDoubleClickEvent(QMouseEvent* e) {
  if (const QModelIndex i = indexAt(e->position().toPoint()); i.isValid() && isGroupLine(i.row())) {
    setExpanded(i.row(), !lineExpanded(i.row()));
    return;
  } else if (i.isValid() && (isDetailLine(i.row()) || i.row() == newItemLine())) {
    return;  // the grid's double click belongs to its data rows
  }
  QTableView::mouseDoubleClickEvent(e);
  if (OnDblClick)
    dispatchEvent(this, [this] { OnDblClick(this); });
}

void TCustomDBGrid::mousePressEvent(QMouseEvent* e) {
  if (const QModelIndex m = indexAt(e->position().toPoint()); e->button() == Qt::LeftButton && m.isValid() && m.column() == 0 &&
                                                                 hasDetail()) {
    // A click on a master row's expand button opens or closes its details.
    const int master = rowOfModelRow(m.row());
    if (master >= 0 && masterHasButton(master) && expandButtonRect(master).contains(e->position().toPoint())) {
      // The row becomes current first (as a click on any of its cells), then its details open or close.
      dispatchEvent(this, [&] {
        if (currentIndex().row() != m.row())
          setCurrentIndex(model_->index(lineOfRow(master), std::max(0, currentIndex().column())));
        if (DataSet* ds = dataSet(); ds && ds->isActive() && ds->recNo() != recNoOfRow(master))
          return;  // the move was refused
        setMasterExpanded(master, !masterExpanded(master));
      });
      return;
    }
  }
  QTableView::mousePressEvent(e);
  const QModelIndex i = indexAt(e->position().toPoint());
  const int row = i.isValid() ? rowOfModelRow(i.row()) : -1;
  if (e->button() == Qt::LeftButton && row >= 0 && column(i.column()) && column(i.column())->CheckBox)
    dispatchEvent(this, [&] { toggleCheck(row, i.column()); });
  else if (e->button() == Qt::LeftButton && row >= 0 && cellHasButton(row, i.column()) &&
           cellButtonRect(row, i.column()).contains(e->position().toPoint()))
    dispatchEvent(this, [&] { clickCellButton(row, i.column()); });
}

void TCustomDBGrid::keyPressEvent(QKeyEvent* e) {
  const QModelIndex i = currentIndex();
  const int row = i.isValid() ? rowOfModelRow(i.row()) : -1;
  if (e->key() == Qt::Key_Space && row >= 0 && column(i.column()) && column(i.column())->CheckBox) {
    dispatchEvent(this, [&] { toggleCheck(row, i.column()); });
    return;
  }
  if (const int vk = virtualKey(e->key()); row >= 0 && vk != 0 && OnCellKeyDown) {
    int left = vk;
    dispatchEvent(this, [&] { left = pressCellKey(row, i.column(), vk); });
    if (left == 0)
      return;
  }
  // "+" and "-" expand and collapse the current master row or group row (on a cell that takes typing,
  // only with Ctrl).
  if ((e->key() == Qt::Key_Plus || e->key() == Qt::Key_Minus) && i.isValid() &&
      ((e->modifiers() & Qt::ControlModifier) || row < 0 || !cellEditable(i.column()))) {
    const bool abre = e->key() == Qt::Key_Plus;
    if (isGroupLine(i.row())) {
      dispatchEvent(this, [&] { setExpanded(i.row(), abre); });
      return;
    }
    if (row >= 0 && masterHasButton(row)) {
      dispatchEvent(this, [&] { setMasterExpanded(row, abre); });
      return;
    }
  }
  QTableView::keyPressEvent(e);
}

TDBGrid::TDBGrid(TComponent* owner, QWidget* parent, const QString& name) : TCustomDBGrid(owner, parent, name) {
  showPendingRow_ = true;
}

TcxGridDBTableView::TcxGridDBTableView(TComponent* owner, QWidget* parent, const QString& name)
    : TCustomDBGrid(owner, parent, name) {
  sortOnTitleClick_ = true;
}

}  // namespace zorda::ui
