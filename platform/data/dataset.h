#pragma once
// The dataset: rows with a cursor, a state machine, events, filters, bookmarks and cached updates.
// Query and MemTable derive from it; screens see every dataset through this interface.
//
// States and events follow the original's order:
//   open     beforeOpen, afterOpen, afterScroll (when not empty)
//   close    beforeClose, afterClose
//   insert   (pending edit posted or, if unchanged, cancelled) beforeInsert, beforeScroll, onNewRecord,
//            afterInsert, afterScroll
//   edit     beforeEdit, afterEdit (edit on an empty dataset inserts)
//   post     beforePost, required-field check, store, afterPost
//   cancel   beforeCancel, afterCancel
//   delete   beforeDelete, beforeScroll, afterDelete, afterScroll
//   scroll   beforeScroll, move, afterScroll
// A before-event stops the action by throwing; SilentAbort (abortSilently()) is the usual way, and
// leaves the dataset as it was (an abort in beforePost leaves the row in edit).
// Every event is a property holding a callable: screens detach, swap and re-attach them at run time.

#include "platform/data/dataerror.h"
#include "platform/data/field.h"
#include "platform/data/formatsettings.h"
#include "platform/data/zorda_data_export.h"

#include <QFlags>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace zorda::data {

class DataSource;
class FilterExpression;

enum class DataSetState { Inactive, Browse, Edit, Insert, CalcFields, Filter };
enum class UpdateStatus { Unmodified, Modified, Inserted, Deleted };
enum class UpdateKind { Modify, Insert, Delete };
enum class UpdateAction { Fail, Abort, Skip, Retry, Applied };

enum class LocateOption { CaseInsensitive = 1, PartialKey = 2 };
Q_DECLARE_FLAGS(LocateOptions, LocateOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(LocateOptions)

enum class FilterOption { CaseInsensitive = 1, NoPartialCompare = 2 };
Q_DECLARE_FLAGS(FilterOptions, FilterOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(FilterOptions)

// A position to come back to. Within one opening it names the row; after the dataset was reopened
// (a refresh) it names the same record number, as the original's bookmarks on queries did.
struct ZORDA_DATA_EXPORT Bookmark {
  quint64 row = 0;
  int recNo = 0;
  quint64 generation = 0;
  bool isNull() const { return row == 0; }
};

// What data sources and controls are told.
// LayoutChanged: how a field shows changed (its display format), not its value.
enum class DataEvent { ActiveChanged, DataSetChanged, DataSetScrolled, RecordChanged, StateChanged, UpdateData, LayoutChanged };

class ZORDA_DATA_EXPORT DataSet {
 public:
  using Notify = std::function<void(DataSet&)>;

  DataSet();
  virtual ~DataSet();
  DataSet(const DataSet&) = delete;
  DataSet& operator=(const DataSet&) = delete;

  // ---- events
  Notify beforeOpen, afterOpen, beforeClose, afterClose;
  Notify beforeInsert, afterInsert, onNewRecord;
  Notify beforeEdit, afterEdit, beforePost, afterPost, beforeCancel, afterCancel;
  Notify beforeDelete, afterDelete, beforeScroll, afterScroll;
  Notify onCalcFields;
  std::function<void(DataSet&, bool& accept)> onFilterRecord;
  // Own update handler in place of the update object: apply the current row and set action Applied.
  std::function<void(DataSet&, UpdateKind, UpdateAction&)> onUpdateRecord;
  // A failed update: throw a text of the screen's own, or set Skip, Retry, Abort or Applied.
  std::function<void(DataSet&, const DataError&, UpdateKind, UpdateAction&)> onUpdateError;

  QString name;  // for messages and the screens' own use

  // ---- opening
  void open();
  void close();
  bool isActive() const { return state_ != DataSetState::Inactive; }
  void setActive(bool a) { a ? open() : close(); }
  // Reopens and goes back to the same position.
  void refresh();
  DataSetState state() const { return state_; }

  // ---- fields
  int fieldCount() const { return int(fields_.size()); }
  Field& field(int index) const;
  Field* findField(const QString& name) const;  // without regard to letter case
  Field& fieldByName(const QString& name) const;  // throws "Campo 'X' não encontrado"
  const std::vector<Field*>& fields() const { return fields_; }
  // Names this data set's present fields among those of every data set of the process: it changes
  // whenever a field is added or the fields are replaced, and no other data set ever holds it. A
  // reader that found a field by name may keep its index under it instead of searching again.
  quint64 fieldsStamp() const { return fieldsStamp_; }
  // Persistent fields, defined while inactive: data fields bind to the columns of the same name,
  // calculated and lookup fields get their values from onCalcFields and the lookup dataset.
  Field& addField(FieldType type, const QString& name, int size = 0, FieldKind kind = FieldKind::Data);
  Field& addField(std::unique_ptr<Field> field, FieldKind kind = FieldKind::Data);
  void clearFields();
  QVariant fieldValue(const QString& name) const { return fieldByName(name).value(); }

  // ---- navigation
  void first();
  void last();
  void next() { moveBy(1); }
  void prior() { moveBy(-1); }
  int moveBy(int distance);
  bool eof() const { return eof_; }
  bool bof() const { return bof_; }
  int recNo() const;  // 1-based; 0 when empty
  void setRecNo(int recNo);
  int recordCount() const { return int(view_.size()); }
  bool isEmpty() const { return view_.empty(); }

  // ---- editing
  void append();
  void insert();
  void edit();
  void post();
  void cancel();
  void deleteRecord();
  // Appends and posts one row; values by field position, missing ones null.
  void appendRecord(const QVariantList& values);
  bool modified() const { return modified_; }
  virtual bool canModify() const { return true; }
  // Posts a pending change, or cancels it when nothing was changed.
  void checkBrowseMode();
  // The edited row's values become its stored state, as if just read: no event, no statement, no
  // cached change left for the row (a row with one pending from before loses it too); the dataset
  // ends in browse. For a row the screen re-read from the database itself. Throws while inserting.
  void keepEditAsStored();

  // ---- searching
  // keyFields "A;B", keyValues one value or a QVariantList.
  bool locate(const QString& keyFields, const QVariant& keyValues, LocateOptions options = {});
  // The result field(s) of the first matching row without moving; null when no row matches.
  QVariant lookup(const QString& keyFields, const QVariant& keyValues, const QString& resultFields);

  // ---- row identity
  // Every row has an id of its own that stays with it while rows come, go, sort or filter around it
  // and is never given to another row of the data set. A refresh hands the rows it reads again the ids
  // they had when the data set names their key (fields flagged InKey); a close and open makes new ids.
  quint64 rowIdAt(int row) const;  // of a visible row (0-based); 0 outside them

  // ---- bookmarks
  Bookmark bookmark() const;
  bool bookmarkValid(const Bookmark& b) const;
  void gotoBookmark(const Bookmark& b);  // throws "Registro não encontrado"

  // ---- controls
  // While disabled, controls hear nothing; enabling tells them once: the data set was closed or
  // opened in between (as a close and reopen would), or else its data changed, preceded by its new
  // state when that differs from the state it had when first disabled. When nothing but fields of the
  // record being edited changed in between, the controls that show fields hear only those fields'
  // changes, each once (a routine that sets many fields redraws only what it changed).
  void disableControls() {
    if (disableCount_++ == 0)
      stateWhenDisabled_ = state_;
  }
  void enableControls();
  bool controlsDisabled() const { return disableCount_ > 0; }

  // ---- filters: text (field operator constant, AND, OR, NOT, parentheses, quoted strings; a trailing
  // '*' in a string constant matches a prefix) and/or onFilterRecord, applied while filtered.
  QString filter() const { return filterText_; }
  void setFilter(const QString& text);
  bool filtered() const { return filtered_; }
  void setFiltered(bool f);
  FilterOptions filterOptions() const { return filterOptions_; }
  void setFilterOptions(FilterOptions o);

  // ---- cached updates
  bool cachedUpdates() const { return cachedUpdates_; }
  void setCachedUpdates(bool c);
  // Runs the pending changes against the database in the order they were made. The changes stay
  // pending (a rollback lets the user correct and save again) until commitUpdates().
  void applyUpdates();
  void commitUpdates();   // forgets the applied changes
  void cancelUpdates();   // undoes every pending change
  bool updatesPending() const;
  UpdateStatus updateStatus() const;

  // ---- settings and grids
  const FormatSettings& settings() const { return *settings_; }
  const std::shared_ptr<const FormatSettings>& settingsPtr() const { return settings_; }
  void setSettings(std::shared_ptr<const FormatSettings> s);
  // Value of a field in any visible row (calculated fields computed for that row), for grids.
  QVariant valueAt(int row, int fieldIndex);

  // ---- used by fields and data sources
  QVariant fieldValue(const Field& f) const;
  QVariant fieldOldValue(const Field& f) const;
  void setFieldValue(Field& f, const QVariant& converted);
  void addDataSource(DataSource* s);
  void removeDataSource(DataSource* s);
  virtual void connectionGone() {}

 protected:
  // A row's values in one block: a kind byte per value, then a slot of 24 bytes per value holding it
  // in place (numbers, dates, a text; a text of a few letters no longer shared with anything is kept
  // in its slot itself, its own block let go). A value of another kind is kept boxed. Read back, every
  // value is the QVariant that was stored: same type, same null-ness, same text.
  class ZORDA_DATA_EXPORT RowValues {
   public:
    RowValues() = default;
    RowValues(const RowValues& o);
    RowValues(RowValues&& o) noexcept;
    RowValues& operator=(const RowValues& o);
    RowValues& operator=(RowValues&& o) noexcept;
    ~RowValues();
    int size() const { return count_; }
    bool empty() const { return count_ == 0; }
    // Values added are null; the block keeps its room when the count shrinks.
    void resize(int n);
    // Every value released, the room kept for the next row read into it.
    void clear();
    size_t allocatedBytes() const;
    void prefetch() const;  // asks the memory for the block, which a long walk over rows reads soon
    QVariant at(int i) const;  // null outside the values
    bool isNull(int i) const;  // no value, or a value marked null
    void set(int i, const QVariant& v);
    void set(int i, QVariant&& v);

   private:
    void release(int i);
    void store(int i, const QVariant& v, bool unshared);
    std::byte* block_ = nullptr;
    int count_ = 0;
    int room_ = 0;
  };

  struct Row {
    RowValues values;
    RowValues old;  // as read, while the row is modified in the cache
    quint64 id = 0;
    quint64 changeSeq = 0;
    UpdateStatus status = UpdateStatus::Unmodified;
    int deletedAt = -1;  // position in rows_ when deleted
  };

  // Subclasses fill the fields and the rows.
  virtual void doOpen() = 0;
  virtual void doClose() {}
  // Writes one change to the database (cached or not). The row being applied is the current record
  // for fields, oldValue and the update object.
  virtual void applyChange(UpdateKind kind);
  // Whether posts and deletes reach the database at once (no cached updates).
  virtual bool appliesAtOnce() const { return false; }

  // For doOpen: fields from columns when the dataset has no persistent fields.
  bool hasPersistentFields() const { return persistent_; }
  void resetDynamicFields(std::vector<std::unique_ptr<Field>> fields);
  void setFieldColumn(Field& f, int column) { f.column_ = column; }
  static int fieldColumn(const Field& f) { return f.column_; }
  Row& appendFetchedRow();
  void reserveRows(size_t n) { rows_.reserve(n); }
  void notify(DataEvent e, Field* f = nullptr);
  void checkActive() const;
  // Rebuilds the visible rows after a change of order, keeping the current record. False when a
  // handler closed or freed the data set meanwhile: the caller returns at once.
  bool resort();
  // Drops every row without events of the change log (memory tables).
  void clearRows();
  void callEvent(const Notify& n) {
    if (n)
      n(*this);
  }

 private:
  friend class Field;
  void checkCanModify() const;
  void beginInsert(bool append);
  Row* currentRow() const;
  Row* storedRow() const;
  void resync();
  // The three below answer false when a handler freed the data set (or, for the rebuild and the
  // placing, closed it): the caller then returns without touching it.
  bool computeCalcFields(Row& row);
  bool rebuildView();
  bool placeInView(Row* row, int preferred);
  // Whether the row passes the filter; false too when a handler freed the data set.
  bool rowPasses(Row& row);
  bool needsView() const;
  int viewIndexOf(quint64 id) const;
  int rowsIndexOf(const Row* row) const;
  bool matches(Row& row, const std::vector<Field*>& keys, const QVariantList& values, LocateOptions o);
  void applyOne(Row& row, UpdateKind kind);
  std::vector<Field*> fieldList(const QString& names) const;
  bool postNow();

 protected:
  std::vector<std::unique_ptr<Row>> rows_;  // live rows in their natural order
  std::vector<int> sortFields_;             // MemTable indexes
  std::vector<bool> sortDescending_;

 private:
  std::vector<std::unique_ptr<Field>> fieldStore_;
  std::vector<std::unique_ptr<Field>> retired_;
  std::vector<Field*> fields_;
  // findField's answer for each spelling asked, exact or without regard to case, null for a name
  // that found none; dropped when the fields change.
  mutable QHash<QString, Field*> fieldIndex_;
  mutable bool fieldIndexValid_ = false;
  static quint64 newFieldsStamp();
  quint64 fieldsStamp_ = newFieldsStamp();
  bool persistent_ = false;
  bool hasCalc_ = false;

  std::vector<Row*> view_;
  std::vector<std::unique_ptr<Row>> deleted_;
  // The live rows that took a change into the cache since the last commit (a row may stand twice, or
  // be clean again): applying and committing walk these, not every row of a list of thousands.
  std::vector<Row*> changed_;
  void forgetChanged(const Row* row);
  int cur_ = -1;
  int savedCur_ = -1;
  bool bof_ = true;
  bool eof_ = true;
  std::unique_ptr<Row> buffer_;
  // The rows the last close or reopen let go of, their values released: the rows the next opening
  // reads take their room, and what it leaves is freed when it ends.
  std::vector<std::unique_ptr<Row>> spare_;
  void keepSpareRows();
  int insertPos_ = 0;
  Row* readOverride_ = nullptr;
  // Handlers run while the view is rebuilt may close the data set or free it. A close asked for then
  // is done once the rebuild is over; each scope that runs a handler keeps a guard the destructor
  // marks, so that nothing of a freed data set is touched after its handler returns.
  struct LifeGuard;
  LifeGuard* guards_ = nullptr;
  int rebuilding_ = 0;
  bool closeAfterRebuild_ = false;
  DataSetState state_ = DataSetState::Inactive;
  DataSetState savedState_ = DataSetState::Inactive;
  bool modified_ = false;
  quint64 nextRowId_ = 1;
  quint64 generation_ = 0;
  quint64 changeSeq_ = 0;
  int disableCount_ = 0;
  bool activeChangedWhileDisabled_ = false;
  // While disabled: the fields whose changes the controls did not hear, in the order of their first
  // change, and whether anything else happened that they did not hear.
  std::vector<Field*> fieldsChangedWhileDisabled_;
  bool moreChangedWhileDisabled_ = false;
  DataSetState stateWhenDisabled_ = DataSetState::Inactive;
  QList<DataSource*> sources_;

  QString filterText_;
  std::shared_ptr<FilterExpression> filterExpr_;
  bool filtered_ = false;
  FilterOptions filterOptions_;
  bool cachedUpdates_ = false;
  std::shared_ptr<const FormatSettings> settings_;
};

}  // namespace zorda::data
