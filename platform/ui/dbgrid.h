#pragma once
// Grids over a dataset (through a data source): the plain data grid (TDBGrid) and DevExpress's table
// view (TcxGridDBTableView, TcxGridDBBandedTableView), distinct classes on one engine.
//
// - Columns: one per declared column or, without any, one per visible field; titles, widths and
//   display formats from the column or else the field. The current row follows the dataset's cursor
//   and back; SelectedIndex is the current column, which the forms' Enter rule moves.
// - Check-box columns show ValueChecked/ValueUnchecked as a tick; a click (or Space) on one changes
//   the field and posts at once. Read-only columns, fields and grids refuse it.
// - Sorting: the displayed order may differ from the dataset's (sortBy; the table view sorts by a
//   clicked title, the plain grid leaves that to OnTitleClick, as its screens sort on the server).
//   Rows are read in displayed order with rowValue/forEachRow.
// - Footer summaries (sum, count, min, max, average) over all rows, formatted with a display format;
//   values of at most four places (money, weights, quantities) are summed on their exact decimals.
// - Row and cell colours: the draw event (OnDrawColumnCell, OnCustomDrawCell) sets the text and
//   background colour of each cell (and may strike its text out); it sees the row's values without moving the cursor.
// - Cell texts: OnGetCellText may replace a cell's display text with a figure the screen keeps beside
//   the dataset (the dataset itself is not edited).
// - Multi-row selection (MultiSelect): selected rows are kept by the dataset's row ids, so rows that
//   come, go or move around them (a routine that deletes and appends with the controls detached, a
//   sort, a refresh of a dataset that names its key) leave the same records selected and a deleted
//   record leaves the selection; read as bookmarks or visited in displayed order.
// - Cell buttons: a column with CellButton shows an ellipsis button at the right of its cells (the
//   draw event may hide it row by row through ShowButton); a click on it makes the row current and
//   runs OnCellButtonClick. The button's hint is the cell's tooltip.
// - Typing into cells: an Editable column takes the text typed into a cell as the field's new value
//   and posts the row at once; a refused post (a check of the dataset's before-post) leaves the row
//   in edit state with the typed value. A key, F2 or a double click on such a cell opens its in-place
//   editor.
// - The row being added (the plain grid): while the dataset inserts, the new row shows as one more
//   line after the data rows (pendingLine; rowCount still counts data rows) and becomes the current
//   line. Typing into its cells edits the pending row without posting it; moving to another line
//   posts it, and a refused post brings the current line back to it, still pending. Read-only columns, fields and grids refuse typing. A column's
//   ReadOnly may be switched at run time (setColumnReadOnly).
// - Combo and memo columns: an editable column with Items edits its cells in a drop-down list of
//   those texts (the typed text must be one of them); a Memo column in a multi-line editor.
// - Keys in a cell (OnCellKeyDown): a key pressed on a cell, in the grid or in its in-place editor,
//   reaches the event with the cell's row current; the event may clear the key (0) to swallow it.
// - Bands: columns with the same Band show under one caption (the title row reads "Band / Title").
// - Grouping: columns with a GroupIndex (0 first, then 1...) group the rows by their display text.
//   The rows are sorted by the group columns first; each group shows a group row reading the
//   column's title and the value ("Pedido: 12 - Cliente"; a title ending in ":" gets no second
//   colon) above its rows, indented by level. Groups start expanded; setExpanded, FullExpand and
//   FullCollapse change that, and a double click on a group row toggles it. Group rows are lines of
//   the view only: rowCount, rowValue, forEachRow, selection and typing still count data rows in
//   displayed order, collapsed ones included. A grouped column is usually hidden (Visible = false).
//   With group summaries (setGroupSummaries) each expanded group closes with a footer line: the
//   summaries over that group's rows, each under its field's column. Footer lines are lines of the
//   view only, like group rows.
// - Widths: a column is never narrower than its title, nor a number's or a date's column than the
//   texts its mask gives (the first rows shown are measured); a narrower declared width is widened.
// - Fitting a column to its content (resizeColumnsToContents) measures the cells' texts, as many rows
//   as the header's resize precision says, without running the draw event.
// - Detail level (setDetail): the rows of a second dataset whose key fields match a master row's show
//   nested under it, with their own columns, title line and footer summaries. A master row with
//   details has an expand button at the left of its first cell ("+" / "-"); a click on it, or the keys
//   "+" and "-" on the row, expand and collapse it (a click on the button makes its row current
//   first); rows start collapsed, FullExpand and FullCollapse
//   act on every master row as on every group. Detail lines are lines of the view only, like group
//   rows: rowCount, rowValue, forEachRow, selection and typing count master rows.
// - The new-item row (NewItemRow, DevExpress's): a line after the data rows reading NewItemRowText
//   while no row is being added; making it current (a click, or moving down onto it) appends a row to
//   the dataset, which then shows on that line as the row being added.

#include "platform/data/datasource.h"
#include "platform/ui/form.h"
#include "platform/ui/zorda_ui_export.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QPixmap>
#include <QPoint>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <set>
#include <utility>
#include <vector>

namespace zorda::ui {

enum class TSortOrder { soNone, soAscending, soDescending };
enum class TSummaryKind { skSum, skMin, skMax, skCount, skAverage };

struct ZORDA_UI_EXPORT TColumn {
  QString FieldName;
  QString Title{};  // empty: the field's display label
  int Width = 0;  // pixels; 0 = the view's default
  bool ReadOnly = false;
  bool Visible = true;
  QString DisplayFormat{};  // empty: the field's own
  bool CheckBox = false;  // a tick stored as ValueChecked / ValueUnchecked
  QString ValueChecked = QStringLiteral("1");
  QString ValueUnchecked = QStringLiteral("0");
  QString Name{};  // the column's component name, when the screen names it
  bool CellButton = false;  // an ellipsis button in the cell (see ShowButton)
  QString ButtonHint{};
  bool Editable = false;  // the user types into its cells (see setCellText)
  QString Band{};  // the caption of the band above the column (a banded view's)
  int GroupIndex = -1;  // grouped by this column at this level (0 = outermost); -1 = not grouped
  QStringList Items{};  // a combo column's choices (an editable column edits in a drop-down list)
  bool Memo = false;  // edited in a multi-line editor
};

// A read-only column of a field with its title (UTF-8) and width, as list screens declare them.
ZORDA_UI_EXPORT TColumn readOnlyColumn(const char* fieldName, const char* title, int width);
// A hidden read-only column grouping the rows at `level` (0 = outermost) under its title (UTF-8).
ZORDA_UI_EXPORT TColumn groupColumn(const char* fieldName, const char* title, int level);

struct ZORDA_UI_EXPORT TFooterSummary {
  QString FieldName;  // the column under which the text shows
  TSummaryKind Kind = TSummaryKind::skSum;
  QString Format;  // display format ("Total:,0", ",0.00"); empty = the general number form
  // Changes the text before it is shown (" KG" appended...).
  std::function<void(QString& Text)> OnGetText{};
};

// A detail level of a grid: the rows of DataSource's dataset whose DetailKeyFields equal the master
// row's MasterKeyFields (the same count, compared by value), in the dataset's order.
struct ZORDA_UI_EXPORT TGridDetail {
  zorda::data::DataSource* DataSource = nullptr;
  QStringList MasterKeyFields;
  QStringList DetailKeyFields;
  std::vector<TColumn> Columns;  // shown left to right, each as wide as its Width (80 when 0)
  std::vector<TFooterSummary> FooterSummaries;  // a footer line under each expanded master's details
  bool HideExpandButtonWithoutDetails = true;   // false: every master row has its button
};

class TCustomDBGrid;

// One cell being drawn: the draw event sets TextColor and Background (invalid = the grid's own).
struct ZORDA_UI_EXPORT TGridCell {
  TCustomDBGrid* Grid = nullptr;
  int Row = 0;     // displayed row
  int Column = 0;  // visible column
  zorda::data::Field* Field = nullptr;
  const TColumn* ColumnInfo = nullptr;
  bool Selected = false;  // a selected (or current) row
  QColor TextColor;
  QColor Background;
  bool StrikeOut = false;  // the text struck out
  bool Bold = false;       // the text in bold
  bool ShowButton = false;  // starts as the column's CellButton; the draw event may clear it
  QPixmap Image;            // drawn over the cell, ImageAt from its top-left corner (none when null)
  QPoint ImageAt;
  // The value of a field of the row being drawn.
  QVariant Value(const QString& fieldName) const;
};

using TDrawCellEvent = std::function<void(TComponent* Sender, TGridCell& Cell)>;

class ZORDA_UI_EXPORT DBGridModel : public QAbstractTableModel, public zorda::data::DataLink {
 public:
  explicit DBGridModel(TCustomDBGrid* grid) : grid_(grid) {}
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation o, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  void reset();
  // A cell of a data row (displayed order) by role, whether or not its group is expanded.
  QVariant rowData(int row, int column, int role) const;
  QVariant pendingData(int column, int role) const;
  // The view keeps its rows, columns and header: its cells are told they changed (false: the
  // rows, the columns or the pending line differ from what the view shows, or a cell is open).
  bool refreshInPlace();

  void activeChanged() override;
  void dataSetChanged() override;
  void dataSetScrolled() override;
  void recordChanged(zorda::data::Field*) override;
  void layoutChanged(zorda::data::Field*) override;
  // A change of fields made while the controls were disabled redraws those fields' cells.
  bool showsFieldsOnly() const override { return true; }

 private:
  TCustomDBGrid* grid_;
};

class ZORDA_UI_EXPORT TCustomDBGrid : public TWidgetControl<QTableView> {
 public:
  TCustomDBGrid(TComponent* owner, QWidget* parent, const QString& name);
  ~TCustomDBGrid() override;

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
  int columnOfField(const QString& fieldName) const;

  int SelectedIndex() const;
  void setSelectedIndex(int column);

  bool ReadOnly = false;
  std::function<void(TComponent* Sender, int Column)> OnTitleClick;
  TNotifyEvent OnDblClick, OnCellClick;

  // ---- rows in displayed order
  int rowCount() const { return int(order_.size()); }
  int recNoOfRow(int row) const;  // the dataset's record number (1-based) of a displayed row
  int rowOfRecNo(int recNo) const;
  QVariant rowValue(int row, const QString& fieldName) const;
  QString rowText(int row, int column) const;  // the text the cell shows
  // Visits every row in displayed order with the dataset on it; the cursor comes back afterwards.
  void forEachRow(const std::function<void()>& f);

  // ---- sorting
  TSortOrder sortOrder(int column) const;
  void sortBy(int column, TSortOrder order);
  // Several keys at once, the first deciding first (DevExpress's SortIndex of the columns).
  void sortByFields(const std::vector<std::pair<QString, TSortOrder>>& keys);
  void clearSorting();

  // ---- grouping (see the columns' GroupIndex)
  bool grouped() const;
  // The lines of the view: group rows and the data rows of expanded groups, in order.
  int lineCount() const;
  bool isGroupLine(int line) const;
  int groupLevel(int line) const;  // 0 for an outermost group row; -1 for a data row
  QString lineText(int line) const;  // a group row's text; empty for a data row
  int rowOfLine(int line) const;  // the data row shown on a line (-1 for a group row)
  int lineOfRow(int row) const;   // the line of a data row (-1 while its group is collapsed)
  bool lineExpanded(int line) const;
  void setExpanded(int line, bool expanded);
  void FullExpand();
  void FullCollapse();
  // The group rows' texts in order, indented by two blanks per level (all groups, collapsed or not).
  QStringList groupTexts() const;
  // Group footers: the summaries under each expanded group's rows (none: no footer lines).
  std::vector<TFooterSummary> GroupSummaries;
  void setGroupSummaries(std::vector<TFooterSummary> items);
  bool isGroupFooterLine(int line) const;
  // A footer line's summary text under a field (empty when it has none there).
  QString groupFooterTextOf(int line, const QString& fieldName) const;

  // ---- detail level (see TGridDetail); a detail without a data source removes it
  void setDetail(TGridDetail detail);
  bool hasDetail() const;  // a detail level whose data source is still there
  const TGridDetail& detail() const { return detail_; }
  int detailColumnCount() const;
  const TColumn* detailColumn(int index) const;  // a visible detail column
  int detailCount(int row) const;                // the detail rows of a master row
  bool masterHasButton(int row) const;
  bool masterExpanded(int row) const;
  void setMasterExpanded(int row, bool expanded);
  // Closes every master row's details (each reported by OnDetailCollapsed).
  void collapseDetails();
  // A master row's details were closed (by its button, "-", FullCollapse or code).
  std::function<void(TComponent* Sender, int Row)> OnDetailCollapsed;
  // Where a master row's expand button is drawn, in viewport coordinates (empty: no button shown).
  QRect expandButtonRect(int row) const;
  bool isDetailLine(int line) const;     // a detail's title, row or footer line
  bool isDetailRowLine(int line) const;  // a detail row
  int masterRowOfLine(int line) const;   // the master row of a detail line (-1 for other lines)
  int detailRecNoOfLine(int line) const;  // the detail dataset's record (1-based) of a detail row; 0 otherwise
  // The text a detail line shows under a detail column: the title, the row's value, the footer summary.
  QString detailText(int line, int detailColumn) const;
  // What a line shows, cell by cell: a data row's cells, a group row's or the new-item row's text, a
  // footer's summaries, a detail line's cells.
  QStringList lineTexts(int line) const;

  // ---- the new-item row
  bool NewItemRow = false;
  QString NewItemRowText = QStringLiteral("Clique aqui para incluir um novo registro");
  void setNewItemRow(bool on);
  int newItemLine() const { return newItemShown_ ? lineCount() : -1; }  // -1 when it does not show

  // ---- check-box columns: what a click on the cell does
  void toggleCheck(int row, int column);

  // ---- the row being added: shown only by the plain grid, ungrouped, while its dataset inserts
  bool pendingRowShown() const { return pendingShown_; }
  int pendingLine() const { return pendingShown_ ? lineCount() : -1; }  // -1 when none
  // The text a cell of the pending row shows (empty when there is none).
  QString pendingText(int column) const;

  // ---- typing into cells: what finishing the edit of a cell does (false: the column takes no typing).
  // Row rowCount() is the pending row, while one shows: it takes the text and stays unposted.
  bool setCellText(int row, int column, const QString& text);
  // True while a typed text is being stored (the field events can tell typing from code).
  bool typingCell() const { return typingCell_; }
  bool cellEditable(int column) const;
  // A column (by its field) switched read-only or back at run time; unknown fields are ignored.
  void setColumnReadOnly(const QString& fieldName, bool readOnly);
  bool columnReadOnly(const QString& fieldName) const;
  // The band captions of the visible columns (empty for a column without one).
  QStringList bands() const;

  // ---- footer
  std::vector<TFooterSummary> FooterSummaries;
  bool ShowFooter = false;
  void setFooterSummaries(std::vector<TFooterSummary> items);
  QString footerText(int index) const;
  QString footerTextOf(const QString& fieldName) const;  // the first summary under that field

  // ---- colours
  QColor OddRowColor;  // background of every second row (invalid = none)

  // ---- multi-row selection
  bool MultiSelect() const { return multiSelect_; }
  void setMultiSelect(bool m);
  void selectRow(int row, bool selected = true);
  void SelectAll();
  void ClearSelection();
  int SelectedRowCount() const { return int(selected_.size()); }
  bool rowSelected(int row) const;
  std::vector<int> selectedRecNos() const;  // in displayed order
  std::vector<zorda::data::Bookmark> SelectedRows();  // in displayed order
  // Visits the selected rows in displayed order with the dataset on each; the cursor comes back.
  void forEachSelected(const std::function<void()>& f);

  // The style of a cell as drawn (the draw event applied).
  TGridCell cellStyle(int row, int column) const;

  // ---- cell buttons
  std::function<void(TComponent* Sender, int Column)> OnCellButtonClick;
  bool cellHasButton(int row, int column) const;
  // What a click on the cell's button does: the row becomes current, then OnCellButtonClick runs.
  // Nothing happens on a cell without a button.
  void clickCellButton(int row, int column);
  // Where the button of a cell is drawn, in viewport coordinates.
  QRect cellButtonRect(int row, int column) const;

  // ---- the text a cell shows: the event may replace the field's display text (a figure the screen
  // keeps beside the dataset); it sees the row's values through the cell without moving the cursor.
  std::function<void(TComponent* Sender, const TGridCell& Cell, QString& Text)> OnGetCellText;

  // ---- keys in a cell (VK_ codes of keys.h)
  std::function<void(TComponent* Sender, int Column, int& Key)> OnCellKeyDown;
  // What a key pressed on a cell does: the row becomes current, then OnCellKeyDown runs. The key
  // that comes back (0 when the event swallowed it).
  int pressCellKey(int row, int column, int key);

 protected:
  TDrawCellEvent drawCell_;
  bool sortOnTitleClick_ = false;
  bool showPendingRow_ = false;  // the row being added shows as a line of its own
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void updateGeometries() override;
  int sizeHintForColumn(int column) const override;

 private:
  friend class DBGridModel;
  class FooterBar;
  void rebuildOrder();
  void rebuildLines();
  int modelRowOfRow(int row) const;
  int rowOfModelRow(int modelRow) const;
  void applySpans();
  void applySelectionToView();
  void applyWidths();
  int leastColumnWidth(int column) const;
  void titleClicked(int section);
  bool checkEditable(int column) const;
  DBGridModel* model_;
  FooterBar* footer_;
  bool syncing_ = false;
  bool typingCell_ = false;
  bool pendingShown_ = false;  // as the model last told the view
  bool newItemShown_ = false;  // the new-item row shows (as the model last told the view)
  class DetailLink;
  DetailLink* detailLink_ = nullptr;
  TGridDetail detail_;
  QHash<QString, std::vector<int>> detailRows_;  // master key -> detail dataset rows (0-based)
  std::set<QString> expandedMasters_;            // keys of expanded master rows
  QString masterKey(int row) const;
  zorda::data::DataSet* detailDataSet() const;
  const std::vector<int>* detailRowsOf(int row) const;
  bool lined() const { return grouped() || hasDetail(); }  // the view is laid out as lines
  void rebuildDetailIndex();
  void paintDetailLine(QPainter* painter, const QStyleOptionViewItem& option, int line) const;
  friend class GridCellDelegate;
  int columnAfterReset_ = -1;
  bool layingOut_ = false;
  bool multiSelect_ = false;
  std::vector<int> order_;  // displayed row -> dataset row (0-based)
  std::vector<std::pair<QString, TSortOrder>> sort_;
  std::set<quint64> selected_;  // the dataset's row ids
  quint64 rowIdOfRow(int row) const;  // of a displayed row
  void keepPresentSelection();        // drops the ids of rows the dataset no longer has
  enum class LineKind { Data, Group, GroupFooter, DetailTitle, DetailRow, DetailFooter };
  struct Line {
    LineKind Kind = LineKind::Data;
    int Row = -1;  // data row, or -1 for any other line
    int Level = -1;
    QString Text;
    QString Key;  // the group's values from the outermost level, for its expanded state
    int First = -1, Last = -1;  // a group footer's rows (displayed)
    int Master = -1;  // a detail line's master row (displayed)
    int Detail = -1;  // a detail row's row of the detail dataset (0-based)
  };
  std::vector<Line> allLines_;  // every group row and data row, collapsed or not
  std::vector<Line> lines_;     // what the view shows
  std::vector<int> lineOfRow_;  // data row -> index in lines_ (-1 collapsed)
  std::set<QString> collapsed_;  // keys of collapsed groups
  // Each visible declared column's field name and the field it found (see columnField).
  mutable std::vector<std::pair<QString, zorda::data::Field*>> columnFields_;
};

class ZORDA_UI_EXPORT TDBGrid : public TCustomDBGrid {
 public:
  TDBGrid(TComponent* owner, QWidget* parent, const QString& name);
  const char* className() const override { return "TDBGrid"; }
  TDrawCellEvent& OnDrawColumnCell = drawCell_;
};

// DevExpress's table view over a data source: sorts by a clicked title.
class ZORDA_UI_EXPORT TcxGridDBTableView : public TCustomDBGrid {
 public:
  TcxGridDBTableView(TComponent* owner, QWidget* parent, const QString& name);
  const char* className() const override { return "TcxGridDBTableView"; }
  TDrawCellEvent& OnCustomDrawCell = drawCell_;
};

class ZORDA_UI_EXPORT TcxGridDBBandedTableView : public TcxGridDBTableView {
 public:
  using TcxGridDBTableView::TcxGridDBTableView;
  const char* className() const override { return "TcxGridDBBandedTableView"; }
};

}  // namespace zorda::ui
