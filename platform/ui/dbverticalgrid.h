#pragma once
// DevExpress's vertical grid over a data source (TcxDBVerticalGrid): the current record as a list of
// rows, each a caption and its field's value, grouped under category rows that expand and collapse.
//
// Rows of fields the dataset lacks, and every row while the dataset is closed or empty, show an empty
// text. Each row has an editor kind:
// - radio: item i stores Values[i] (its caption when Values is empty), shown by its caption;
// - toggle: "1" shown "Sim", "0" shown "Não";
// - spin and currency: numbers, raised to MinValue when below it; currency shown with DisplayFormat;
// - date and time; drop-down list (the chosen text); lookup list (ListSource's KeyField, shown by the
//   first of ListFields); text, and button edit (a text with a button; ClickKey, F3 by default,
//   clicks it).
// Editing a row as the user does (setEditValue) puts the dataset in edit through the data source and
// holds the in-place value; radio, toggle, drop-down and lookup rows post it to the field at once
// (unless PostOnExit), the others when the row is left or the handler calls PostEditValue. Posting
// runs the row's OnValidate first: a handler raising (Abort) keeps the value unwritten and the focus on
// the row. A row is editable only while the grid's OptionsDataEditing and the row's Editing are on and
// its ReadOnly off (a grid that only shows a record leaves OptionsDataEditing off); the screen gives
// the styles.

#include "platform/data/datasource.h"
#include "platform/ui/form.h"
#include "platform/ui/zorda_ui_export.h"

#include <QStringList>
#include <QTableView>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

namespace zorda::ui {

class TcxDBVerticalGrid;

enum class TVerticalGridEditor { Text, Radio, Toggle, Spin, Date, Time, Currency, DropDown, Lookup, ButtonEdit };

struct ZORDA_UI_EXPORT TVerticalGridRow {
  QString FieldName;
  QString Caption;
  bool Visible = true;
  // The row's own name (category rows have no field).
  QString Name;
  // A category: its rows follow it up to the next category of its own level or an outer one, so a
  // category of a deeper level (Level 1 under a Level 0 one, ...) nests inside the one above it.
  bool IsCategory = false;
  bool Expanded = true;
  // A category's nesting depth (0: a top category); a plain row's indent (1: a sub-row indented
  // under the row above).
  int Level = 0;
  TVerticalGridEditor Editor = TVerticalGridEditor::Text;
  QStringList Items;
  QStringList Values;
  std::optional<double> MinValue;
  QString DisplayFormat;
  zorda::data::DataSource* ListSource = nullptr;
  QString KeyField;
  QStringList ListFields;
  int ClickKey = 114;
  bool PostOnExit = false;
  bool Editing = true;
  bool ReadOnly = false;
  QString Hint;
  QString HeaderStyle, ContentStyle;
  // The in-place value changed (after the grid's own post for the kinds that post at once).
  std::function<void(TcxDBVerticalGrid* sender)> OnEditValueChanged;
  // The in-place text changed (text, button, spin, currency, date and time rows).
  std::function<void(TcxDBVerticalGrid* sender)> OnChange;
  // Before a post: may change the value to write, or raise to refuse it.
  std::function<void(TcxDBVerticalGrid* sender, QVariant& value)> OnValidate;
  std::function<void(TcxDBVerticalGrid* sender)> OnButtonClick;
  // The text the row shows in place of its field's (a row without a field shows only this).
  std::function<QString()> OnGetDisplayText;
  // A button row's button: off, neither a click nor its key runs it. A button row without a field
  // only shows its text; its button runs while the grid edits.
  bool ButtonEnabled = true;
};

class VerticalGridModel;

class ZORDA_UI_EXPORT TcxDBVerticalGrid : public TWidgetControl<QTableView> {
 public:
  TcxDBVerticalGrid(TComponent* owner, QWidget* parent, const QString& name);
  ~TcxDBVerticalGrid() override;
  const char* className() const override { return "TcxDBVerticalGrid"; }

  void setDataSource(zorda::data::DataSource* s);
  zorda::data::DataSource* DataSource() const;

  // Declared rows; the visible ones under expanded categories are shown.
  void setRows(std::vector<TVerticalGridRow> rows);
  const std::vector<TVerticalGridRow>& Rows() const { return rows_; }
  // The declared row with this name or field (nullptr when none).
  TVerticalGridRow* row(const QString& nameOrField);

  // ---- what the grid shows, shown rows in order
  int rowCount() const;
  QString rowCaption(int row) const;
  // How deep a shown row stands inside nested categories (0: a top category or a row outside any).
  int rowDepth(int row) const;
  // The caption as the row header shows it: indented by depth, a category with its "+"/"−" sign.
  QString rowHeader(int row) const;
  QString rowText(int row) const;
  // The text shown for a field's row ("" when no shown row shows it).
  QString textOf(const QString& fieldName) const;

  // ---- categories (FullExpand and FullCollapse act on every level)
  void setExpanded(const QString& category, bool expanded);
  bool isExpanded(const QString& category) const;
  void FullExpand();
  void FullCollapse();

  // Whether the grid edits at all (off: every row only shows its value).
  bool OptionsDataEditing = false;

  // ---- editing state and styles of a row
  void setRowEditing(const QString& row, bool editing);
  void setRowReadOnly(const QString& row, bool readOnly);
  void setRowStyles(const QString& row, const QString& header, const QString& content);
  bool isRowEditable(const QString& row) const;
  void setRowButtonEnabled(const QString& row, bool enabled);
  // Whether a click on the row's button runs it now.
  bool isRowButtonEnabled(const QString& row) const;
  void setRowVisible(const QString& row, bool visible);
  bool isRowVisible(const QString& row) const;

  // ---- the user
  // Focuses a row; leaving the focused row posts its pending value first (false when that is refused).
  bool focusRow(const QString& row);
  QString FocusedRow() const;
  // Gives the row's in-place editor a value as the user does (the row is focused first); false when
  // the row, the field or the dataset refuses the change.
  bool setEditValue(const QString& row, const QVariant& value);
  // The in-place value of the focused row (its field's value when nothing is pending).
  QVariant EditValue() const;
  bool EditModified() const { return pending_; }
  // Writes the focused row's pending value into its field (InplaceEditor.PostEditValue); false when
  // its validation refused it.
  bool PostEditValue();
  // Drops the pending value.
  void CancelEdit();
  // A key on the focused row: a button row's ClickKey clicks its button.
  void pressKey(int key);
  // Clicks a button row's button (the row is focused first).
  void clickButton(const QString& row);

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  friend class VerticalGridModel;
  friend class VerticalGridDelegate;
  void rebuild();
  int indexOf(const QString& nameOrField) const;
  const TVerticalGridRow* shown(int row) const;
  zorda::data::Field* fieldOf(const TVerticalGridRow& r) const;
  QString valueText(const TVerticalGridRow& r, const QVariant& v, zorda::data::Field* f) const;
  QVariant normalised(const TVerticalGridRow& r, const QVariant& v, bool* ok) const;
  bool editable(const TVerticalGridRow& r) const;
  bool postsAtOnce(const TVerticalGridRow& r) const;
  bool buttonRuns(const TVerticalGridRow& r) const;
  std::vector<int> visible_;  // shown row -> declared row
  std::vector<int> depth_;    // shown row -> categories enclosing it
  std::vector<TVerticalGridRow> rows_;
  VerticalGridModel* model_;
  int focused_ = -1;  // declared row
  bool pending_ = false;
  QVariant editValue_;
};

}  // namespace zorda::ui
