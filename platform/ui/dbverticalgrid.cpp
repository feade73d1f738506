/*
 * Shows one record vertically: declared rows are filtered into a list of shown rows, a one-column
 * model serves their texts to the table view, and a delegate builds the cell editors. The model is
 * also the data link, so dataset notifications reset the view, post the held value or drop it. An
 * edit from a cell or from code goes through setEditValue, which focuses the row, converts the
 * value and puts the dataset in edit, and then PostEditValue validates and writes it. Two index
 * spaces meet here: shown rows, used by the view, and declared rows, used by focused_ and
 * visible_.
 */
#include "platform/ui/dbverticalgrid.h"

#include "platform/ui/fieldtext.h"
#include "platform/ui/keys.h"

#include <algorithm>
#include <QAbstractTableModel>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace zorda::ui {

using zorda::data::DataSet;
using zorda::data::DataSetState;
using zorda::data::Field;
using Ed = TVerticalGridEditor;

// Being both table model and data link, it lets a dataset event refresh the view directly. It
// holds no row data: each request goes back to the grid, so its answers follow the grid's current
// rows and pending value.
class VerticalGridModel : public QAbstractTableModel, public zorda::data::DataLink {
 public:
  explicit VerticalGridModel(TcxDBVerticalGrid* grid) : grid_(grid) {}
  int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : grid_->rowCount(); }
  int columnCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : 1; }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    const TVerticalGridRow* r = grid_->shown(index.row());
    if (!r) return {};
    if (role == Qt::DisplayRole) return grid_->rowText(index.row());
    if (role == Qt::EditRole) {
      Field* f = grid_->fieldOf(*r);
      return f ? f->value() : QVariant();
    }
    if (role == Qt::ToolTipRole && !r->Hint.isEmpty()) return r->Hint;
    if (role == Qt::BackgroundRole && (r->IsCategory || r->ContentStyle == QLatin1String("cxStyle3")))
      return QColor(Qt::lightGray);
    return {};
  }
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    Qt::ItemFlags fl = QAbstractTableModel::flags(index);
    const TVerticalGridRow* r = grid_->shown(index.row());
    if (r && !r->IsCategory && grid_->editable(*r)) fl |= Qt::ItemIsEditable;
    return fl;
  }
  // The key is the row's name, or its field when it has none, matching what indexOf looks up.
  // Kinds that post at once have already written when setEditValue returns; for the others
  // EditModified is still true, so closing the cell editor posts them here.
  bool setData(const QModelIndex& index, const QVariant& v, int role) override {
    const TVerticalGridRow* r = grid_->shown(index.row());
    if (role != Qt::EditRole || !r) return false;
    const QString key = r->Name.isEmpty() ? r->FieldName : r->Name;
    const bool ok = grid_->setEditValue(key, v);
    if (ok && grid_->EditModified()) grid_->PostEditValue();
    return ok;
  }
  QVariant headerData(int section, Qt::Orientation o, int role) const override {
    if (role != Qt::DisplayRole || o != Qt::Vertical) return {};
    return grid_->rowHeader(section);
  }
  // A full reset, because a notification may change every text and rebuild may change the number
  // of rows. The view loses its current index on a reset, while the grid's focused_ is kept
  // separately and survives.
  void refresh() {
    beginResetModel();
    endResetModel();
  }
  void activeChanged() override { refresh(); }
  void dataSetChanged() override { refresh(); }
  // A held value belongs to the record being left, so it is dropped before the new record is
  // drawn; otherwise rowText would show it over the new record's field.
  void dataSetScrolled() override {
    grid_->CancelEdit();
    refresh();
  }
  void recordChanged(zorda::data::Field*) override { refresh(); }
  void layoutChanged(zorda::data::Field*) override { refresh(); }
  void updateData() override { grid_->PostEditValue(); }
  // Back in browse, the edit was either posted or cancelled, so nothing may stay pending.
  // editValue_ can keep its old content, as it is read only while pending_ is set.
  void stateChanged() override {
    if (dataSource() && dataSource()->state() == DataSetState::Browse) grid_->pending_ = false;
  }

 private:
  TcxDBVerticalGrid* grid_;
};

// The in-place editors of the view: a list for the kinds that choose, a line for the others.
class VerticalGridDelegate : public QStyledItemDelegate {
 public:
  explicit VerticalGridDelegate(TcxDBVerticalGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
    const TVerticalGridRow* r = grid_->shown(index.row());
    if (!r) return nullptr;
    const QStringList items = choices(*r);
    // A lookup row gets a list even when its source is closed and there are no items. A radio or
    // drop-down row without items falls through to the line editor.
    if (!items.isEmpty() || r->Editor == Ed::Lookup) {
      auto* c = new QComboBox(parent);
      c->addItems(items);
      return c;
    }
    return new QLineEdit(parent);
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    if (auto* c = qobject_cast<QComboBox*>(editor))
      c->setCurrentText(grid_->rowText(index.row()));
    else if (auto* e = qobject_cast<QLineEdit*>(editor))
      e->setText(grid_->rowText(index.row()));
  }
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    const TVerticalGridRow* r = grid_->shown(index.row());
    if (!r) return;
    if (auto* c = qobject_cast<QComboBox*>(editor)) {
      const int i = c->currentIndex();
      // No choice selected (-1) leaves the field as it was instead of writing an empty value.
      if (i < 0) return;
      model->setData(index, valueOfChoice(*r, i), Qt::EditRole);
    } else if (auto* e = qobject_cast<QLineEdit*>(editor)) {
      model->setData(index, e->text(), Qt::EditRole);
    }
  }

 private:
  QStringList choices(const TVerticalGridRow& r) const {
    if (r.Editor == Ed::Toggle) return {QStringLiteral("Sim"), QStringLiteral("Não")};
    if (r.Editor == Ed::Radio || r.Editor == Ed::DropDown) return r.Items;
    if (r.Editor == Ed::Lookup && r.ListSource && r.ListSource->dataSet() && r.ListSource->dataSet()->isActive()) {
      DataSet& ds = *r.ListSource->dataSet();
      QStringList out;
      Field* shownField = r.ListFields.isEmpty() ? nullptr : ds.findField(r.ListFields.first());
      // The list follows record order with one entry per record, because valueOfChoice uses the
      // chosen position as a record number. Skipping or sorting entries here would store another
      // record's key.
      for (int i = 0; shownField && i < ds.recordCount(); ++i) out << fieldDisplayTextAt(ds, i, *shownField);
      return out;
    }
    return {};
  }
  // Turns a list position into the value to store, the reverse of valueText. A radio item beyond
  // the end of Values stores its caption: with Items A, B and Values 1, position 0 gives 1 and
  // position 1 gives B.
  QVariant valueOfChoice(const TVerticalGridRow& r, int i) const {
    if (r.Editor == Ed::Toggle) return i == 0 ? QStringLiteral("1") : QStringLiteral("0");
    if (r.Editor == Ed::Radio) return i < r.Values.size() ? r.Values[i] : r.Items.value(i);
    if (r.Editor == Ed::DropDown) return r.Items.value(i);
    if (r.Editor == Ed::Lookup && r.ListSource && r.ListSource->dataSet()) {
      DataSet& ds = *r.ListSource->dataSet();
      if (Field* k = ds.findField(r.KeyField)) return ds.valueAt(i, k->index());
    }
    return {};
  }
  TcxDBVerticalGrid* grid_;
};

// The delegate is a child of the grid and is freed with it; the model has no parent, so the
// destructor must delete it.
TcxDBVerticalGrid::TcxDBVerticalGrid(TComponent* owner, QWidget* parent, const QString& name)
    : TWidgetControl<QTableView>(owner, parent, name), model_(new VerticalGridModel(this)) {
  setModel(model_);
  setItemDelegate(new VerticalGridDelegate(this));
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
  horizontalHeader()->hide();
  horizontalHeader()->setStretchLastSection(true);
  verticalHeader()->setDefaultSectionSize(18);
  QObject::connect(verticalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
    const TVerticalGridRow* r = shown(section);
    // Without a name the category is looked up by its caption, the last thing indexOf tries.
    if (r && r->IsCategory) setExpanded(r->Name.isEmpty() ? r->Caption : r->Name, !r->Expanded);
  });
}

TcxDBVerticalGrid::~TcxDBVerticalGrid() {
  // Unlinking from the data source comes first, so that no notification arrives during teardown;
  // then the view lets go of the model before it is deleted.
  model_->setDataSource(nullptr);
  setModel(nullptr);
  delete model_;
}

void TcxDBVerticalGrid::setDataSource(zorda::data::DataSource* s) {
  // The held value was meant for the old source's record, so it must not reach a field of the new
  // one.
  CancelEdit();
  model_->setDataSource(s);
  model_->refresh();
}

zorda::data::DataSource* TcxDBVerticalGrid::DataSource() const {
  return model_->dataSource();
}

void TcxDBVerticalGrid::setRows(std::vector<TVerticalGridRow> rows) {
  rows_ = std::move(rows);
  // focused_ is an index into rows_, so it means nothing once the rows are replaced; a pending
  // value goes with it.
  focused_ = -1;
  pending_ = false;
  rebuild();
}

// Recomputes which declared rows are shown and how deep each stands. It must run after any change
// to Visible, Expanded or the rows themselves. focused_ needs no adjusting, since it counts
// declared rows.
void TcxDBVerticalGrid::rebuild() {
  visible_.clear();
  depth_.clear();
  // The categories enclosing the current row, outermost first: their level and whether they open.
  struct Aberta {
    int level;
    bool aberta;
  };
  std::vector<Aberta> dentro;
  auto mostra = [&] {
    for (const Aberta& a : dentro)
      if (!a.aberta) return false;
    return true;
  };
  for (int i = 0; i < int(rows_.size()); ++i) {
    const TVerticalGridRow& r = rows_[i];
    if (r.IsCategory) {
      while (!dentro.empty() && dentro.back().level >= r.Level) dentro.pop_back();
      const int profundidade = int(dentro.size());
      if (r.Visible && mostra()) {
        visible_.push_back(i);
        depth_.push_back(profundidade);
      }
      // Pushed even when it is not shown itself, and counted as closed when invisible, so hiding a
      // category hides everything nested in it.
      dentro.push_back({r.Level, r.Expanded && r.Visible});
    } else if (r.Visible && mostra()) {
      visible_.push_back(i);
      depth_.push_back(int(dentro.size()));
    }
  }
  model_->refresh();
}

int TcxDBVerticalGrid::rowDepth(int row) const { return row >= 0 && row < int(depth_.size()) ? depth_[row] : 0; }

QString TcxDBVerticalGrid::rowHeader(int row) const {
  const TVerticalGridRow* r = shown(row);
  const QString cap = rowCaption(row);
  if (!r) return cap;
  // Rows under nested categories are indented one step per level beyond the first.
  const int recuo = r->IsCategory ? rowDepth(row) : std::max(rowDepth(row) - 1, 0) + r->Level;
  const QString margem(recuo * 4, QLatin1Char(' '));
  if (r->IsCategory) return margem + (r->Expanded ? QStringLiteral("− ") : QStringLiteral("+ ")) + cap;
  return margem + cap;
}

// Three passes over all rows, so a name anywhere wins over a field, and a field over a category
// caption. Names and fields ignore case, captions do not. Among duplicates the first declared row
// is found.
int TcxDBVerticalGrid::indexOf(const QString& key) const {
  for (int i = 0; i < int(rows_.size()); ++i)
    if (!rows_[i].Name.isEmpty() && rows_[i].Name.compare(key, Qt::CaseInsensitive) == 0) return i;
  for (int i = 0; i < int(rows_.size()); ++i)
    if (!rows_[i].IsCategory && rows_[i].FieldName.compare(key, Qt::CaseInsensitive) == 0) return i;
  for (int i = 0; i < int(rows_.size()); ++i)
    if (rows_[i].IsCategory && rows_[i].Caption == key) return i;
  return -1;
}

// The pointer goes into rows_ and is valid only until the next setRows. Changing Visible or
// Expanded through it shows nothing until rebuild runs.
TVerticalGridRow* TcxDBVerticalGrid::row(const QString& key) {
  const int i = indexOf(key);
  return i < 0 ? nullptr : &rows_[i];
}

// Translates a shown row to its declared one. Out-of-range numbers give nullptr, including the -1
// of an invalid current index, so callers test the result instead of the range.
const TVerticalGridRow* TcxDBVerticalGrid::shown(int row) const {
  return row >= 0 && row < rowCount() ? &rows_[visible_[row]] : nullptr;
}

// A non-null result also means the dataset exists, is open and has a record; editable relies on
// this before it uses the dataset.
Field* TcxDBVerticalGrid::fieldOf(const TVerticalGridRow& r) const {
  DataSet* ds = model_->dataSet();
  if (r.IsCategory || !ds || !ds->isActive() || ds->isEmpty()) return nullptr;
  return ds->findField(r.FieldName);
}

int TcxDBVerticalGrid::rowCount() const {
  return int(visible_.size());
}

QString TcxDBVerticalGrid::rowCaption(int row) const {
  const TVerticalGridRow* r = shown(row);
  return r ? r->Caption : QString();
}

QString TcxDBVerticalGrid::valueText(const TVerticalGridRow& r, const QVariant& v, Field* f) const {
  // An empty string counts as null, so an unset toggle shows nothing instead of "Não".
  const bool null = v.isNull() || !v.isValid() || v.toString().isEmpty();
  switch (r.Editor) {
    case Ed::Toggle:
      if (null) return {};
      return v.toString() == QLatin1String("1") ? QStringLiteral("Sim") : QStringLiteral("Não");
    case Ed::Radio: {
      if (null) return {};
      const QString s = v.toString();
      for (int i = 0; i < r.Items.size(); ++i) {
        const QString value = i < r.Values.size() ? r.Values[i] : r.Items[i];
        if (value == s) return r.Items[i];
      }
      // A stored value that matches no item shows as empty, not as the raw value.
      return {};
    }
    case Ed::Lookup: {
      if (null || !r.ListSource || !r.ListSource->dataSet() || !r.ListSource->dataSet()->isActive()) return {};
      DataSet& ds = *r.ListSource->dataSet();
      Field* k = ds.findField(r.KeyField);
      Field* shownField = r.ListFields.isEmpty() ? nullptr : ds.findField(r.ListFields.first());
      if (!k || !shownField) return {};
      // Keys are compared as text, so an integer key 7 matches a stored "7". The scan covers the
      // list for each text requested, and the first match wins.
      for (int i = 0; i < ds.recordCount(); ++i)
        if (ds.valueAt(i, k->index()).toString() == v.toString()) return fieldDisplayTextAt(ds, i, *shownField);
      return {};
    }
    default:
      // Only a currency row passes its own format; for the others the empty one lets the field's
      // display format apply.
      if (f) return fieldDisplayText(*f, v, r.Editor == Ed::Currency ? r.DisplayFormat : QString());
      return v.toString();
  }
}

QString TcxDBVerticalGrid::rowText(int row) const {
  const TVerticalGridRow* r = shown(row);
  if (!r || r->IsCategory) return {};
  Field* f = fieldOf(*r);
  // The pending value comes first, even before OnGetDisplayText, so the row shows what was entered
  // until it is posted or dropped. focused_ is a declared index, hence the comparison through
  // visible_.
  if (pending_ && focused_ == visible_[row]) return valueText(*r, editValue_, f);
  if (r->OnGetDisplayText) return r->OnGetDisplayText();
  if (!f) return {};
  if (r->Editor == Ed::Text || r->Editor == Ed::ButtonEdit || r->Editor == Ed::DropDown) return f->displayText();
  return valueText(*r, f->value(), f);
}

QString TcxDBVerticalGrid::textOf(const QString& fieldName) const {
  for (int i = 0; i < rowCount(); ++i)
    if (!rows_[visible_[i]].IsCategory && rows_[visible_[i]].FieldName.compare(fieldName, Qt::CaseInsensitive) == 0)
      return rowText(i);
  return {};
}

void TcxDBVerticalGrid::setExpanded(const QString& category, bool expanded) {
  const int i = indexOf(category);
  if (i < 0 || !rows_[i].IsCategory) return;
  rows_[i].Expanded = expanded;
  rebuild();
}

bool TcxDBVerticalGrid::isExpanded(const QString& category) const {
  const int i = indexOf(category);
  return i >= 0 && rows_[i].IsCategory && rows_[i].Expanded;
}

void TcxDBVerticalGrid::FullExpand() {
  for (TVerticalGridRow& r : rows_)
    if (r.IsCategory) r.Expanded = true;
  rebuild();
}

void TcxDBVerticalGrid::FullCollapse() {
  for (TVerticalGridRow& r : rows_)
    if (r.IsCategory) r.Expanded = false;
  rebuild();
}

void TcxDBVerticalGrid::setRowEditing(const QString& key, bool editing) {
  if (TVerticalGridRow* r = row(key)) r->Editing = editing;
  // A refresh is enough here, as editability does not alter which rows are shown; setRowVisible
  // needs a rebuild.
  model_->refresh();
}

void TcxDBVerticalGrid::setRowReadOnly(const QString& key, bool readOnly) {
  if (TVerticalGridRow* r = row(key)) r->ReadOnly = readOnly;
  model_->refresh();
}

void TcxDBVerticalGrid::setRowStyles(const QString& key, const QString& header, const QString& content) {
  if (TVerticalGridRow* r = row(key)) {
    r->HeaderStyle = header;
    r->ContentStyle = content;
  }
  model_->refresh();
}

bool TcxDBVerticalGrid::editable(const TVerticalGridRow& r) const {
  if (!OptionsDataEditing || r.IsCategory || !r.Editing || r.ReadOnly) return false;
  Field* f = fieldOf(r);
  DataSet* ds = model_->dataSet();
  // Fields of any kind other than Data, such as calculated ones, are refused. The test of f must
  // stay first, because ds may be null when f is.
  return f && !f->readOnly() && f->fieldKind() == zorda::data::FieldKind::Data && ds->canModify();
}

bool TcxDBVerticalGrid::isRowEditable(const QString& key) const {
  const int i = indexOf(key);
  return i >= 0 && editable(rows_[i]);
}

bool TcxDBVerticalGrid::buttonRuns(const TVerticalGridRow& r) const {
  if (r.Editor != Ed::ButtonEdit || !r.OnButtonClick || !r.ButtonEnabled) return false;
  // A button row without a field can never be editable, so only the grid-wide switch decides for
  // it.
  return editable(r) || (r.FieldName.isEmpty() && OptionsDataEditing);
}

void TcxDBVerticalGrid::setRowButtonEnabled(const QString& key, bool enabled) {
  if (TVerticalGridRow* r = row(key)) r->ButtonEnabled = enabled;
  model_->refresh();
}

bool TcxDBVerticalGrid::isRowButtonEnabled(const QString& key) const {
  const int i = indexOf(key);
  return i >= 0 && buttonRuns(rows_[i]);
}

void TcxDBVerticalGrid::setRowVisible(const QString& key, bool visible) {
  const int i = indexOf(key);
  if (i < 0 || rows_[i].Visible == visible) return;
  rows_[i].Visible = visible;
  rebuild();
}

bool TcxDBVerticalGrid::isRowVisible(const QString& key) const {
  const int i = indexOf(key);
  return i >= 0 && rows_[i].Visible;
}

bool TcxDBVerticalGrid::postsAtOnce(const TVerticalGridRow& r) const {
  if (r.PostOnExit) return false;
  return r.Editor == Ed::Radio || r.Editor == Ed::Toggle || r.Editor == Ed::DropDown || r.Editor == Ed::Lookup;
}

bool TcxDBVerticalGrid::focusRow(const QString& key) {
  const int i = indexOf(key);
  if (i < 0 || rows_[i].IsCategory) return false;
  // Focusing the same row again posts nothing, so repeated setEditValue calls on one row replace
  // the held value.
  if (i == focused_) return true;
  if (pending_ && !PostEditValue()) return false;
  focused_ = i;
  // A hidden row can take the focus too; the loop then finds no match and the view's current cell
  // stays where it was.
  for (int s = 0; s < rowCount(); ++s)
    if (visible_[s] == i) setCurrentIndex(model_->index(s, 0));
  return true;
}

QString TcxDBVerticalGrid::FocusedRow() const {
  if (focused_ < 0) return {};
  return rows_[focused_].Name.isEmpty() ? rows_[focused_].FieldName : rows_[focused_].Name;
}

// Converts what was entered to the type the row stores and reports through ok whether it is
// acceptable. A blank number, date or time gives a null value with ok true, which later clears the
// field; it is not raised to MinValue.
QVariant TcxDBVerticalGrid::normalised(const TVerticalGridRow& r, const QVariant& v, bool* ok) const {
  *ok = true;
  const QString s = v.toString().trimmed();
  if (s.isEmpty() && (r.Editor == Ed::Spin || r.Editor == Ed::Currency || r.Editor == Ed::Date || r.Editor == Ed::Time))
    return QVariant();
  switch (r.Editor) {
    case Ed::Spin: {
      const int n = v.typeId() == QMetaType::Int ? v.toInt() : s.toInt(ok);
      if (!*ok) return {};
      return r.MinValue && n < *r.MinValue ? int(*r.MinValue) : n;
    }
    case Ed::Currency: {
      // A comma is read as the decimal separator: "12,5" gives 12.5, while "1.234,5" becomes
      // "1.234.5" and is refused.
      double d = v.typeId() == QMetaType::Double ? v.toDouble() : QString(s).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(ok);
      if (!*ok) return {};
      return r.MinValue && d < *r.MinValue ? *r.MinValue : d;
    }
    case Ed::Date: {
      if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime) return v;
      const QDate d = QDate::fromString(s, QStringLiteral("dd/MM/yyyy"));
      *ok = d.isValid();
      return d;
    }
    case Ed::Time: {
      if (v.typeId() == QMetaType::QTime || v.typeId() == QMetaType::QDateTime) return v;
      QTime t = QTime::fromString(s, QStringLiteral("HH:mm:ss"));
      // Seconds are optional: "08:30" fails the first pattern and is read by the second.
      if (!t.isValid()) t = QTime::fromString(s, QStringLiteral("HH:mm"));
      *ok = t.isValid();
      return t;
    }
    case Ed::Toggle:
      *ok = s == QLatin1String("1") || s == QLatin1String("0");
      return s;
    case Ed::Radio: {
      *ok = false;
      for (int i = 0; i < r.Items.size(); ++i)
        if ((i < r.Values.size() ? r.Values[i] : r.Items[i]) == s) *ok = true;
      return s;
    }
    case Ed::DropDown:
      *ok = r.Items.contains(s);
      return s;
    default:
      return v;
  }
}

bool TcxDBVerticalGrid::setEditValue(const QString& key, const QVariant& value) {
  // Focusing first posts another row's pending value; if that is refused, this change is refused
  // as well and the focus stays there.
  if (!focusRow(key)) return false;
  TVerticalGridRow& r = rows_[focused_];
  if (!editable(r)) return false;
  bool ok = false;
  const QVariant v = normalised(r, value, &ok);
  if (!ok) return false;
  DataSet* ds = model_->dataSet();
  if (ds->state() != DataSetState::Edit && ds->state() != DataSetState::Insert) {
    // Set only once edit() has returned and the dataset really is in edit or insert, so a raised
    // or ignored request leaves the new value unheld.
    bool edited = false;
    dispatchEvent(this, [&] {
      model_->dataSource()->edit();
      edited = ds->state() == DataSetState::Edit || ds->state() == DataSetState::Insert;
    });
    if (!edited) return false;
  }
  editValue_ = v;
  pending_ = true;
  model_->refresh();
  // Handlers may move the focus, so the steps below stick to this index instead of reading
  // focused_ again.
  const int row = focused_;
  if (r.OnChange && r.Editor != Ed::Radio && r.Editor != Ed::Toggle && r.Editor != Ed::Lookup && r.Editor != Ed::DropDown)
    dispatchEvent(this, [&] { rows_[row].OnChange(this); });
  // A refused post ends here, so OnEditValueChanged does not run for a value that was not written.
  if (postsAtOnce(rows_[row]) && !PostEditValue()) return false;
  if (rows_[row].OnEditValueChanged) dispatchEvent(this, [&] { rows_[row].OnEditValueChanged(this); });
  return true;
}

QVariant TcxDBVerticalGrid::EditValue() const {
  if (pending_) return editValue_;
  if (focused_ < 0) return {};
  Field* f = fieldOf(rows_[focused_]);
  return f ? f->value() : QVariant();
}

bool TcxDBVerticalGrid::PostEditValue() {
  // Having nothing to post counts as success, which lets focusRow and other callers go on.
  if (!pending_ || focused_ < 0) return true;
  const int row = focused_;
  // OnValidate works on this copy: what it changes is what gets written, while a refusal leaves
  // the user's own value held in editValue_.
  QVariant v = editValue_;
  if (rows_[row].OnValidate) {
    bool passed = false;
    dispatchEvent(this, [&] {
      rows_[row].OnValidate(this, v);
      passed = true;
    });
    if (!passed) return false;
  }
  if (!pending_ || focused_ != row) return true;  // the handler dropped or replaced the edit
  Field* f = fieldOf(rows_[row]);
  // Cleared before the write, because writing the field notifies the links; a nested PostEditValue
  // then finds nothing pending and does not write twice.
  pending_ = false;
  if (!f) return true;
  bool written = false;
  dispatchEvent(this, [&] {
    // Empty text clears the field, so it ends up null and not as an empty string.
    if (v.isNull() || !v.isValid() || (v.typeId() == QMetaType::QString && v.toString().isEmpty()))
      f->clear();
    else
      f->setValue(v);
    written = true;
  });
  model_->refresh();
  return written;
}

// Neither redraws nor touches the dataset, which stays in edit if it was; callers refresh where
// the text must change.
void TcxDBVerticalGrid::CancelEdit() {
  pending_ = false;
  editValue_ = QVariant();
}

void TcxDBVerticalGrid::pressKey(int key) {
  if (focused_ < 0) return;
  const TVerticalGridRow& r = rows_[focused_];
  if (key == r.ClickKey && buttonRuns(r)) {
    // The handler may move the focus while it runs, so the row is fixed beforehand.
    const int row = focused_;
    dispatchEvent(this, [&] { rows_[row].OnButtonClick(this); });
  }
}

void TcxDBVerticalGrid::clickButton(const QString& key) {
  if (!focusRow(key)) return;
  const TVerticalGridRow& r = rows_[focused_];
  if (buttonRuns(r)) {
    const int row = focused_;
    dispatchEvent(this, [&] { rows_[row].OnButtonClick(this); });
  }
}

void TcxDBVerticalGrid::keyPressEvent(QKeyEvent* e) {
  const TVerticalGridRow* r = shown(currentIndex().row());
  if (r && !r->IsCategory) {
    const QString key = r->Name.isEmpty() ? r->FieldName : r->Name;
    // Brings focused_ in line with the view's current row before the key acts, posting the value
    // pending on the row left behind.
    if (FocusedRow() != key) focusRow(key);
    // ClickKey is a virtual key code (114 for F3), so Qt's own code must be translated before
    // comparing. A matching key goes no further, even when the button is off.
    const int vk = virtualKey(e->key());
    if (r->Editor == Ed::ButtonEdit && vk == r->ClickKey) {
      pressKey(vk);
      return;
    }
  }
  QTableView::keyPressEvent(e);
}

}  // namespace zorda::ui
