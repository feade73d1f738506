#include "platform/data/dataset.h"

#include "platform/data/datasource.h"
#include "platform/data/filterexpression.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <atomic>
#include <utility>

namespace zorda::data {

namespace {

const QVariant& nullVariant() {
  static const QVariant v;
  return v;
}

bool isNullValue(const QVariant& v) { return !v.isValid() || v.isNull(); }

QVariantList toValueList(const QVariant& values, int n) {
  if (n == 1)
    return {values};
  if (values.typeId() == QMetaType::QVariantList)
    return values.toList();
  if (values.typeId() == QMetaType::QStringList) {
    QVariantList l;
    for (const QString& s : values.toStringList())
      l << s;
    return l;
  }
  return {values};
}

// Restores the dataset's read override and state when a scope ends, also on error.
struct ReadScope {
  ReadScope(DataSetState& state, DataSetState newState) : st(state), saved(state) { st = newState; }
  ~ReadScope() { st = saved; }
  DataSetState& st;
  DataSetState saved;
};

}  // namespace

quint64 DataSet::newFieldsStamp() {
  static std::atomic<quint64> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

DataSet::DataSet() : settings_(std::make_shared<FormatSettings>(FormatSettings::brazilian())) {}

DataSet::~DataSet() {
  for (DataSource* s : QList<DataSource*>(sources_))
    if (sources_.contains(s))
      s->dataSetGone(this);
  for (auto& f : fieldStore_)
    f->dataSet_ = nullptr;
  for (auto& f : retired_)
    f->dataSet_ = nullptr;
}

// ---------------------------------------------------------------- fields

Field& DataSet::field(int index) const {
  if (index < 0 || index >= fieldCount())
    throw DataError(QStringLiteral("Índice de campo fora dos limites (%1)").arg(index));
  return *fields_[index];
}

Field* DataSet::findField(const QString& name) const {
  // Controls, layouts and handlers ask for the same few names again and again over some 150
  // fields: every spelling that found a field is kept (the exact name as any other), so a name is
  // searched once per set of fields. The exact pass comes before the case-insensitive one.
  if (!fieldIndexValid_) {
    fieldIndex_.clear();
    fieldIndexValid_ = true;
  }
  // A name that found no field is kept too (as null): the handlers ask for optional fields of other
  // queries at every post.
  if (const auto it = fieldIndex_.constFind(name); it != fieldIndex_.cend())
    return *it;
  for (Field* f : fields_)
    if (f->fieldName() == name) {
      fieldIndex_.insert(name, f);
      return f;
    }
  for (Field* f : fields_)
    if (f->fieldName().compare(name, Qt::CaseInsensitive) == 0) {
      fieldIndex_.insert(name, f);
      return f;
    }
  fieldIndex_.insert(name, nullptr);
  return nullptr;
}

Field& DataSet::fieldByName(const QString& name) const {
  if (Field* f = findField(name))
    return *f;
  throw DataError(QStringLiteral("Campo '%1' não encontrado").arg(name));
}

Field& DataSet::addField(FieldType type, const QString& name, int size, FieldKind kind) {
  return addField(createField(type, name, size), kind);
}

Field& DataSet::addField(std::unique_ptr<Field> field, FieldKind kind) {
  if (isActive())
    throw DataError(QStringLiteral("Não é possível executar esta operação em um dataset aberto"));
  if (!persistent_)
    clearFields();
  if (findField(field->fieldName()))
    throw DataError(QStringLiteral("Nome de campo duplicado '%1'").arg(field->fieldName()));
  persistent_ = true;
  field->dataSet_ = this;
  field->kind_ = kind;
  field->index_ = int(fields_.size());
  if (kind != FieldKind::Data)
    field->flags_ = {};
  fields_.push_back(field.get());
  fieldIndexValid_ = false;  // a name kept as missing may be this field's
  fieldsStamp_ = newFieldsStamp();
  fieldStore_.push_back(std::move(field));
  return *fields_.back();
}

void DataSet::clearFields() {
  if (isActive())
    throw DataError(QStringLiteral("Não é possível executar esta operação em um dataset aberto"));
  for (auto& f : fieldStore_) {
    f->dataSet_ = nullptr;
    retired_.push_back(std::move(f));
  }
  fieldStore_.clear();
  fields_.clear();
  fieldIndexValid_ = false;
  fieldsStamp_ = newFieldsStamp();
  persistent_ = false;
}

void DataSet::resetDynamicFields(std::vector<std::unique_ptr<Field>> fields) {
  bool same = fields.size() == fields_.size();
  for (size_t i = 0; same && i < fields.size(); ++i)
    same = fields[i]->fieldName() == fields_[i]->fieldName() && fields[i]->dataType() == fields_[i]->dataType() &&
           fields[i]->size() == fields_[i]->size();
  if (same) {
    for (size_t i = 0; i < fields.size(); ++i)
      fields_[i]->column_ = fields[i]->column_;
    return;
  }
  for (auto& f : fieldStore_) {
    f->dataSet_ = nullptr;
    retired_.push_back(std::move(f));
  }
  fieldStore_.clear();
  fields_.clear();
  fieldIndexValid_ = false;
  fieldsStamp_ = newFieldsStamp();
  for (auto& f : fields) {
    f->dataSet_ = this;
    f->index_ = int(fields_.size());
    fields_.push_back(f.get());
    fieldStore_.push_back(std::move(f));
  }
}

// ---------------------------------------------------------------- record access

DataSet::Row* DataSet::currentRow() const {
  if (readOverride_)
    return readOverride_;
  if (state_ == DataSetState::Edit || state_ == DataSetState::Insert)
    return buffer_.get();
  if (cur_ >= 0 && cur_ < int(view_.size()))
    return view_[cur_];
  return nullptr;
}

DataSet::Row* DataSet::storedRow() const {
  if (readOverride_)
    return readOverride_;
  if (state_ == DataSetState::Insert)
    return nullptr;
  if (cur_ >= 0 && cur_ < int(view_.size()))
    return view_[cur_];
  return nullptr;
}

const QVariant& DataSet::fieldValue(const Field& f) const {
  const Row* r = currentRow();
  if (!r || f.index_ < 0 || f.index_ >= int(r->values.size()))
    return nullVariant();
  return r->values[f.index_];
}

QVariant DataSet::fieldOldValue(const Field& f) const {
  const Row* r = storedRow();
  if (!r || r->status == UpdateStatus::Inserted || f.index_ < 0)
    return {};
  if (!r->old.empty())
    return f.index_ < int(r->old.size()) ? r->old[f.index_] : QVariant();
  return f.index_ < int(r->values.size()) ? r->values[f.index_] : QVariant();
}

void DataSet::setFieldValue(Field& f, const QVariant& converted) {
  checkActive();
  if (state_ == DataSetState::CalcFields || state_ == DataSetState::Filter) {
    if (state_ == DataSetState::CalcFields && f.isCalculated() && readOverride_) {
      readOverride_->values[f.index_] = converted;
      return;
    }
    throw DataError(QStringLiteral("O campo '%1' não pode ser modificado").arg(f.displayLabel()));
  }
  if (state_ != DataSetState::Edit && state_ != DataSetState::Insert)
    throw DataError(QStringLiteral("O dataset não está em modo de edição ou inserção"));
  if (f.readOnly() || f.fieldKind() != FieldKind::Data)
    throw DataError(QStringLiteral("O campo '%1' não pode ser modificado").arg(f.displayLabel()));
  QVariant& slot = buffer_->values[f.index_];
  const QVariant previous = slot;
  slot = converted;
  if (f.onValidate) {
    try {
      f.onValidate(f);
    } catch (...) {
      if (buffer_)
        buffer_->values[f.index_] = previous;
      throw;
    }
  }
  modified_ = true;
  // The calculated and lookup fields the change moved are told too: their controls show them.
  std::vector<std::pair<Field*, QVariant>> derived;
  if (hasCalc_ && buffer_) {
    for (Field* d : fields_)
      if (d->fieldKind() == FieldKind::Calculated || d->fieldKind() == FieldKind::Lookup)
        derived.emplace_back(d, buffer_->values[d->index_]);
    computeCalcFields(*buffer_);
  }
  if (f.onChange)
    f.onChange(f);
  notify(DataEvent::RecordChanged, &f);
  for (const auto& [d, before] : derived)
    if (buffer_ && d->index_ < int(buffer_->values.size()) && buffer_->values[d->index_] != before)
      notify(DataEvent::RecordChanged, d);
}

void DataSet::computeCalcFields(Row& row) {
  if (!hasCalc_)
    return;
  Row* savedOverride = readOverride_;
  readOverride_ = &row;
  ReadScope scope(state_, DataSetState::CalcFields);
  try {
    for (Field* f : fields_) {
      if (f->fieldKind() == FieldKind::Calculated) {
        row.values[f->index_] = QVariant();
      } else if (f->fieldKind() == FieldKind::Lookup) {
        QVariant v;
        if (f->lookupDataSet && f->lookupDataSet->isActive()) {
          const auto keys = fieldList(f->keyFields);
          QVariantList keyValues;
          bool anyNull = false;
          for (Field* k : keys) {
            keyValues << row.values[k->index_];
            anyNull = anyNull || isNullValue(row.values[k->index_]);
          }
          if (!anyNull)
            v = f->lookupDataSet->lookup(f->lookupKeyFields,
                                         keyValues.size() == 1 ? keyValues.first() : QVariant(keyValues),
                                         f->lookupResultField);
        }
        row.values[f->index_] = v;
      }
    }
    if (onCalcFields)
      onCalcFields(*this);
  } catch (...) {
    readOverride_ = savedOverride;
    throw;
  }
  readOverride_ = savedOverride;
}

void DataSet::resync() {
  if (hasCalc_ && state_ == DataSetState::Browse && cur_ >= 0 && cur_ < int(view_.size()))
    computeCalcFields(*view_[cur_]);
}

QVariant DataSet::valueAt(int row, int fieldIndex) {
  if (row < 0 || row >= int(view_.size()) || fieldIndex < 0 || fieldIndex >= fieldCount())
    return {};
  if (row == cur_ && (state_ == DataSetState::Edit))
    return buffer_->values[fieldIndex];
  Row& r = *view_[row];
  if (fields_[fieldIndex]->isCalculated())
    computeCalcFields(r);
  return r.values[fieldIndex];
}

// ---------------------------------------------------------------- open and close

void DataSet::checkActive() const {
  if (!isActive())
    throw DataError(QStringLiteral("Não é possível executar esta operação em um dataset fechado"));
}

void DataSet::open() {
  if (isActive())
    return;
  callEvent(beforeOpen);
  changed_.clear();
  view_.clear();
  keepSpareRows();
  deleted_.clear();
  ++generation_;
  state_ = DataSetState::Browse;
  try {
    doOpen();
  } catch (...) {
    state_ = DataSetState::Inactive;
    rows_.clear();
    changed_.clear();
    std::vector<std::unique_ptr<Row>>().swap(spare_);
    throw;
  }
  std::vector<std::unique_ptr<Row>>().swap(spare_);
  hasCalc_ = std::any_of(fields_.begin(), fields_.end(), [](Field* f) { return f->isCalculated(); });
  for (auto& r : rows_)
    if (r->values.size() < fields_.size())
      r->values.resize(fields_.size());
  rebuildView();
  cur_ = view_.empty() ? -1 : 0;
  bof_ = true;
  eof_ = view_.empty();
  modified_ = false;
  resync();
  notify(DataEvent::ActiveChanged);
  callEvent(afterOpen);
  if (!view_.empty())
    callEvent(afterScroll);
}

void DataSet::close() {
  if (!isActive())
    return;
  callEvent(beforeClose);
  doClose();
  state_ = DataSetState::Inactive;
  buffer_.reset();
  readOverride_ = nullptr;
  view_.clear();
  changed_.clear();
  keepSpareRows();
  deleted_.clear();
  cur_ = -1;
  bof_ = eof_ = true;
  modified_ = false;
  notify(DataEvent::ActiveChanged);
  callEvent(afterClose);
}

namespace {

// A row's key as one text: its key fields' values, each with its type so that 1 and '1' differ.
QString keyOf(const std::vector<QVariant>& values, const std::vector<int>& columns) {
  QString key;
  for (int c : columns) {
    const QVariant& v = c < int(values.size()) ? values[c] : QVariant();
    key += QString::number(v.isNull() ? -1 : v.typeId()) + u':' + v.toString() + u'\x1f';
  }
  return key;
}

}  // namespace

void DataSet::refresh() {
  checkActive();
  checkBrowseMode();
  const Bookmark b = bookmark();
  // The rows read again keep their ids when the data set names its key, so what names a row by its id
  // (a grid's selection) still names the same record.
  QStringList keyNames;
  std::vector<int> keyColumns;
  for (Field* f : fields_)
    if (f->providerFlags().testFlag(ProviderFlag::InKey) && !f->isCalculated()) {
      keyNames << f->fieldName();
      keyColumns.push_back(f->index());
    }
  QHash<QString, quint64> ids;
  if (!keyColumns.empty())
    for (const auto& r : rows_)
      ids.insert(keyOf(r->values, keyColumns), r->id);
  disableControls();
  try {
    close();
    open();
    if (!ids.isEmpty()) {
      keyColumns.clear();
      for (const QString& n : keyNames)
        if (Field* f = findField(n))
          keyColumns.push_back(f->index());
      if (int(keyColumns.size()) == int(keyNames.size()))
        for (auto& r : rows_)
          if (const auto it = ids.find(keyOf(r->values, keyColumns)); it != ids.end()) {
            r->id = it.value();
            ids.erase(it);  // a key read twice gives its id once
          }
    }
    if (bookmarkValid(b))
      gotoBookmark(b);
  } catch (...) {
    enableControls();
    throw;
  }
  enableControls();
}

// ---------------------------------------------------------------- view, filters, sorting

bool DataSet::needsView() const { return filtered_ || !sortFields_.empty(); }

bool DataSet::rowPasses(Row& row) {
  if (!filtered_ || (!filterExpr_ && !onFilterRecord))
    return true;
  if (hasCalc_)
    computeCalcFields(row);
  Row* savedOverride = readOverride_;
  readOverride_ = &row;
  bool accept = true;
  try {
    ReadScope scope(state_, DataSetState::Filter);
    if (filterExpr_)
      accept = filterExpr_->evaluate(*this, filterOptions_);
    if (accept && onFilterRecord)
      onFilterRecord(*this, accept);
  } catch (...) {
    readOverride_ = savedOverride;
    throw;
  }
  readOverride_ = savedOverride;
  return accept;
}

void DataSet::rebuildView() {
  view_.clear();
  view_.reserve(rows_.size());
  for (auto& r : rows_)
    if (rowPasses(*r))
      view_.push_back(r.get());
  if (!sortFields_.empty()) {
    std::stable_sort(view_.begin(), view_.end(), [this](const Row* a, const Row* b) {
      for (size_t i = 0; i < sortFields_.size(); ++i) {
        const int idx = sortFields_[i];
        int c = compareValues(a->values[idx], b->values[idx]);
        if (sortDescending_[i])
          c = -c;
        if (c != 0)
          return c < 0;
      }
      return false;
    });
  }
}

int DataSet::viewIndexOf(quint64 id) const {
  for (int i = 0; i < int(view_.size()); ++i)
    if (view_[i]->id == id)
      return i;
  return -1;
}

void DataSet::forgetChanged(const Row* row) {
  changed_.erase(std::remove(changed_.begin(), changed_.end(), row), changed_.end());
}

int DataSet::rowsIndexOf(const Row* row) const {
  for (int i = 0; i < int(rows_.size()); ++i)
    if (rows_[i].get() == row)
      return i;
  return -1;
}

void DataSet::placeInView(Row* row, int preferred) {
  if (needsView()) {
    rebuildView();
    cur_ = viewIndexOf(row->id);
    if (cur_ < 0)
      cur_ = std::min(preferred, int(view_.size()) - 1);
  }
}

void DataSet::setFilter(const QString& text) {
  std::shared_ptr<FilterExpression> expr;
  if (!text.trimmed().isEmpty())
    expr = std::make_shared<FilterExpression>(FilterExpression::parse(text));
  filterText_ = text;
  filterExpr_ = expr;
  if (filtered_ && isActive()) {
    checkBrowseMode();
    rebuildView();
    first();
  }
}

void DataSet::setFiltered(bool f) {
  if (f == filtered_)
    return;
  if (isActive())
    checkBrowseMode();
  filtered_ = f;
  if (isActive()) {
    rebuildView();
    first();
  }
}

void DataSet::setFilterOptions(FilterOptions o) {
  filterOptions_ = o;
  if (filtered_ && isActive()) {
    checkBrowseMode();
    rebuildView();
    first();
  }
}

// ---------------------------------------------------------------- navigation

int DataSet::recNo() const {
  if (state_ == DataSetState::Insert)
    return 0;
  return cur_ < 0 ? 0 : cur_ + 1;
}

void DataSet::first() {
  checkActive();
  checkBrowseMode();
  callEvent(beforeScroll);
  cur_ = view_.empty() ? -1 : 0;
  bof_ = true;
  eof_ = view_.empty();
  resync();
  notify(DataEvent::DataSetChanged);
  callEvent(afterScroll);
}

void DataSet::last() {
  checkActive();
  checkBrowseMode();
  callEvent(beforeScroll);
  cur_ = int(view_.size()) - 1;
  eof_ = true;
  bof_ = view_.empty();
  resync();
  notify(DataEvent::DataSetChanged);
  callEvent(afterScroll);
}

int DataSet::moveBy(int distance) {
  checkActive();
  checkBrowseMode();
  callEvent(beforeScroll);
  int moved = 0;
  if ((distance > 0 && !eof_) || (distance < 0 && !bof_)) {
    bof_ = eof_ = false;
    const int n = int(view_.size());
    int target = cur_ + distance;
    if (n == 0) {
      target = -1;
      bof_ = eof_ = true;
    } else if (target >= n) {
      target = n - 1;
      eof_ = true;
    } else if (target < 0) {
      target = 0;
      bof_ = true;
    }
    moved = target - cur_;
    cur_ = target;
    resync();
    notify(DataEvent::DataSetScrolled);
    callEvent(afterScroll);
  }
  return moved;
}

void DataSet::setRecNo(int recNo) {
  checkActive();
  checkBrowseMode();
  if (view_.empty())
    return;
  const int target = std::clamp(recNo, 1, int(view_.size())) - 1;
  if (target == cur_)
    return;
  callEvent(beforeScroll);
  cur_ = target;
  bof_ = eof_ = false;
  resync();
  notify(DataEvent::DataSetScrolled);
  callEvent(afterScroll);
}

// ---------------------------------------------------------------- editing

void DataSet::checkCanModify() const {
  if (!canModify())
    throw DataError(QStringLiteral("Não é possível modificar um dataset somente de leitura"));
}

void DataSet::checkBrowseMode() {
  checkActive();
  if (state_ == DataSetState::Edit || state_ == DataSetState::Insert) {
    notify(DataEvent::UpdateData);
    if (modified_)
      post();
    else
      cancel();
  }
}

void DataSet::beginInsert(bool append) {
  checkActive();
  checkBrowseMode();
  checkCanModify();
  callEvent(beforeInsert);
  callEvent(beforeScroll);
  buffer_ = std::make_unique<Row>();
  buffer_->values.resize(fields_.size());
  buffer_->id = nextRowId_++;
  buffer_->status = UpdateStatus::Inserted;
  savedCur_ = cur_;
  insertPos_ = append ? int(view_.size()) : std::max(cur_, 0);
  state_ = DataSetState::Insert;
  modified_ = false;
  notify(DataEvent::StateChanged);
  try {
    computeCalcFields(*buffer_);
    callEvent(onNewRecord);
  } catch (...) {
    buffer_.reset();
    state_ = DataSetState::Browse;
    cur_ = savedCur_;
    notify(DataEvent::StateChanged);
    throw;
  }
  modified_ = false;
  bof_ = false;
  eof_ = append;
  notify(DataEvent::DataSetChanged);
  callEvent(afterInsert);
  callEvent(afterScroll);
}

void DataSet::append() { beginInsert(true); }

void DataSet::insert() { beginInsert(false); }

void DataSet::edit() {
  checkActive();
  if (state_ == DataSetState::Edit || state_ == DataSetState::Insert)
    return;
  if (view_.empty()) {
    insert();
    return;
  }
  checkCanModify();
  callEvent(beforeEdit);
  buffer_ = std::make_unique<Row>(*view_[cur_]);
  state_ = DataSetState::Edit;
  modified_ = false;
  notify(DataEvent::StateChanged);
  callEvent(afterEdit);
}

void DataSet::post() {
  checkActive();
  if (state_ != DataSetState::Edit && state_ != DataSetState::Insert)
    return;
  notify(DataEvent::UpdateData);
  callEvent(beforePost);
  if (state_ != DataSetState::Edit && state_ != DataSetState::Insert)
    return;  // a handler posted or cancelled already
  for (Field* f : fields_)
    if (f->fieldKind() == FieldKind::Data && f->required() && isNullValue(buffer_->values[f->index_]))
      throw DataError(QStringLiteral("Campo '%1' deve ter um valor").arg(f->displayLabel()));
  postNow();
  buffer_.reset();
  state_ = DataSetState::Browse;
  modified_ = false;
  bof_ = eof_ = false;
  resync();
  notify(DataEvent::StateChanged);
  notify(DataEvent::DataSetChanged);
  callEvent(afterPost);
}

void DataSet::postNow() {
  const bool atOnce = !cachedUpdates_ && appliesAtOnce();
  if (state_ == DataSetState::Insert) {
    auto row = std::make_unique<Row>(*buffer_);
    row->status = cachedUpdates_ || atOnce ? UpdateStatus::Inserted : UpdateStatus::Unmodified;
    row->changeSeq = ++changeSeq_;
    if (atOnce) {
      applyOne(*row, UpdateKind::Insert);
      row->status = UpdateStatus::Unmodified;
    }
    Row* raw = row.get();
    if (raw->status == UpdateStatus::Inserted)
      changed_.push_back(raw);
    const int rowsPos = insertPos_ < int(view_.size()) ? rowsIndexOf(view_[insertPos_]) : int(rows_.size());
    rows_.insert(rows_.begin() + (rowsPos < 0 ? int(rows_.size()) : rowsPos), std::move(row));
    if (needsView()) {
      placeInView(raw, insertPos_);
    } else {
      view_.insert(view_.begin() + insertPos_, raw);
      cur_ = insertPos_;
    }
    return;
  }
  Row* stored = view_[cur_];
  Row next = *stored;
  if (stored->status == UpdateStatus::Unmodified && (cachedUpdates_ || atOnce)) {
    next.old = stored->values;
    next.status = UpdateStatus::Modified;
    next.changeSeq = ++changeSeq_;
  }
  next.values = buffer_->values;
  if (atOnce) {
    applyOne(next, UpdateKind::Modify);
    next.status = UpdateStatus::Unmodified;
    next.old.clear();
  }
  const bool nowChanged = stored->status == UpdateStatus::Unmodified && next.status != UpdateStatus::Unmodified;
  *stored = std::move(next);
  if (nowChanged)
    changed_.push_back(stored);
  placeInView(stored, cur_);
}

void DataSet::keepEditAsStored() {
  checkActive();
  if (state_ == DataSetState::Insert)
    throw DataError(QStringLiteral("O registro ainda não foi gravado"));
  if (state_ != DataSetState::Edit)
    return;
  Row* stored = view_[cur_];
  stored->values = buffer_->values;
  stored->old.clear();
  stored->status = UpdateStatus::Unmodified;
  buffer_.reset();
  state_ = DataSetState::Browse;
  modified_ = false;
  bof_ = eof_ = false;
  placeInView(stored, cur_);
  resync();
  notify(DataEvent::StateChanged);
  notify(DataEvent::DataSetChanged);
}

void DataSet::cancel() {
  checkActive();
  if (state_ != DataSetState::Edit && state_ != DataSetState::Insert)
    return;
  callEvent(beforeCancel);
  const bool wasInsert = state_ == DataSetState::Insert;
  buffer_.reset();
  state_ = DataSetState::Browse;
  modified_ = false;
  if (wasInsert)
    cur_ = view_.empty() ? -1 : std::clamp(savedCur_, 0, int(view_.size()) - 1);
  bof_ = eof_ = view_.empty();
  resync();
  notify(DataEvent::StateChanged);
  notify(DataEvent::DataSetChanged);
  callEvent(afterCancel);
}

void DataSet::deleteRecord() {
  checkActive();
  if (state_ == DataSetState::Insert) {
    cancel();
    return;
  }
  if (view_.empty())
    throw DataError(QStringLiteral("Não é possível executar esta operação em um dataset vazio"));
  checkCanModify();
  callEvent(beforeDelete);
  callEvent(beforeScroll);
  Row* row = view_[cur_];
  const int pos = rowsIndexOf(row);
  if (cachedUpdates_) {
    forgetChanged(row);
    if (row->status == UpdateStatus::Inserted) {
      rows_.erase(rows_.begin() + pos);
    } else {
      if (row->status == UpdateStatus::Unmodified)
        row->old = row->values;
      row->status = UpdateStatus::Deleted;
      row->changeSeq = ++changeSeq_;
      row->deletedAt = pos;
      deleted_.push_back(std::move(rows_[pos]));
      rows_.erase(rows_.begin() + pos);
    }
  } else {
    if (appliesAtOnce())
      applyOne(*row, UpdateKind::Delete);
    forgetChanged(row);
    rows_.erase(rows_.begin() + pos);
  }
  view_.erase(view_.begin() + cur_);
  if (cur_ >= int(view_.size()))
    cur_ = int(view_.size()) - 1;
  const bool wasEdit = state_ == DataSetState::Edit;
  buffer_.reset();
  state_ = DataSetState::Browse;
  modified_ = false;
  bof_ = eof_ = view_.empty();
  resync();
  if (wasEdit)
    notify(DataEvent::StateChanged);
  notify(DataEvent::DataSetChanged);
  callEvent(afterDelete);
  callEvent(afterScroll);
}

void DataSet::appendRecord(const QVariantList& values) {
  append();
  for (int i = 0; i < values.size() && i < fieldCount(); ++i)
    if (fields_[i]->fieldKind() == FieldKind::Data)
      fields_[i]->setValue(values.at(i));
  post();
}

// ---------------------------------------------------------------- searching

std::vector<Field*> DataSet::fieldList(const QString& names) const {
  std::vector<Field*> out;
  for (const QString& n : names.split(QLatin1Char(';'), Qt::SkipEmptyParts))
    out.push_back(&fieldByName(n.trimmed()));
  return out;
}

bool DataSet::matches(Row& row, const std::vector<Field*>& keys, const QVariantList& values, LocateOptions o) {
  bool calcDone = false;
  for (size_t i = 0; i < keys.size(); ++i) {
    Field* f = keys[i];
    if (f->isCalculated() && !calcDone) {
      computeCalcFields(row);
      calcDone = true;
    }
    const QVariant& v = row.values[f->index_];
    const QVariant key = i < size_t(values.size()) ? values.at(int(i)) : QVariant();
    const bool vn = isNullValue(v), kn = isNullValue(key);
    if (vn || kn) {
      if (vn && kn)
        continue;
      if (vn && key.typeId() == QMetaType::QString && key.toString().isEmpty())
        continue;
      return false;
    }
    const FieldType t = f->dataType();
    if (t == FieldType::String || t == FieldType::Memo || t == FieldType::Unknown) {
      const QString s = v.toString(), k = key.toString();
      const auto cs = o.testFlag(LocateOption::CaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
      if (o.testFlag(LocateOption::PartialKey) ? !s.startsWith(k, cs) : s.compare(k, cs) != 0)
        return false;
      continue;
    }
    QVariant k;
    try {
      k = convertValue(key, t, settings());
    } catch (const DataError&) {
      return false;
    }
    if (compareValues(v, k) != 0)
      return false;
  }
  return true;
}

bool DataSet::locate(const QString& keyFields, const QVariant& keyValues, LocateOptions options) {
  checkActive();
  checkBrowseMode();
  const auto keys = fieldList(keyFields);
  const QVariantList values = toValueList(keyValues, int(keys.size()));
  for (int i = 0; i < int(view_.size()); ++i) {
    if (matches(*view_[i], keys, values, options)) {
      callEvent(beforeScroll);
      cur_ = i;
      bof_ = eof_ = false;
      resync();
      notify(DataEvent::DataSetScrolled);
      callEvent(afterScroll);
      return true;
    }
  }
  return false;
}

QVariant DataSet::lookup(const QString& keyFields, const QVariant& keyValues, const QString& resultFields) {
  checkActive();
  const auto keys = fieldList(keyFields);
  const auto results = fieldList(resultFields);
  const QVariantList values = toValueList(keyValues, int(keys.size()));
  for (Row* r : view_) {
    if (matches(*r, keys, values, {})) {
      if (std::any_of(results.begin(), results.end(), [](Field* f) { return f->isCalculated(); }))
        computeCalcFields(*r);
      if (results.size() == 1)
        return r->values[results[0]->index_];
      QVariantList out;
      for (Field* f : results)
        out << r->values[f->index_];
      return out;
    }
  }
  return {};
}

// ---------------------------------------------------------------- bookmarks and controls

quint64 DataSet::rowIdAt(int row) const {
  return isActive() && row >= 0 && row < int(view_.size()) ? view_[row]->id : 0;
}

Bookmark DataSet::bookmark() const {
  if (!isActive() || cur_ < 0 || cur_ >= int(view_.size()))
    return {};
  return {view_[cur_]->id, cur_ + 1, generation_};
}

bool DataSet::bookmarkValid(const Bookmark& b) const {
  if (b.isNull() || !isActive())
    return false;
  // A row id is never given to another row, so a bookmark of an earlier opening whose row a refresh
  // kept names that record; one whose row is gone names its place.
  if (viewIndexOf(b.row) >= 0)
    return true;
  return b.generation != generation_ && b.recNo >= 1 && b.recNo <= int(view_.size());
}

void DataSet::gotoBookmark(const Bookmark& b) {
  checkActive();
  checkBrowseMode();
  if (!bookmarkValid(b))
    throw DataError(QStringLiteral("Registro não encontrado"));
  const int kept = viewIndexOf(b.row);
  const int idx = kept >= 0 ? kept : b.recNo - 1;
  callEvent(beforeScroll);
  cur_ = idx;
  bof_ = eof_ = false;
  resync();
  notify(DataEvent::DataSetScrolled);
  callEvent(afterScroll);
}

void DataSet::enableControls() {
  if (disableCount_ > 0 && --disableCount_ == 0) {
    std::vector<Field*> fields = std::exchange(fieldsChangedWhileDisabled_, {});
    const bool more = std::exchange(moreChangedWhileDisabled_, false);
    if (std::exchange(activeChangedWhileDisabled_, false)) {
      notify(DataEvent::ActiveChanged);
      return;
    }
    if (!more && !fields.empty() && state_ == stateWhenDisabled_) {
      // A source that one before it destroyed or detached meanwhile is not told.
      for (DataSource* s : QList<DataSource*>(sources_))
        if (sources_.contains(s))
          s->fieldsChanged(fields);
      return;
    }
    if (state_ != stateWhenDisabled_)
      notify(DataEvent::StateChanged);
    notify(DataEvent::DataSetChanged);
  }
}

void DataSet::notify(DataEvent e, Field* f) {
  if (disableCount_ > 0) {
    if (e == DataEvent::ActiveChanged)
      activeChangedWhileDisabled_ = true;
    if (e == DataEvent::RecordChanged && f) {
      if (std::find(fieldsChangedWhileDisabled_.begin(), fieldsChangedWhileDisabled_.end(), f) ==
          fieldsChangedWhileDisabled_.end())
        fieldsChangedWhileDisabled_.push_back(f);
    } else if (e != DataEvent::UpdateData) {
      moreChangedWhileDisabled_ = true;
    }
    return;
  }
  // A source that one before it destroyed or detached meanwhile is not told.
  for (DataSource* s : QList<DataSource*>(sources_))
    if (sources_.contains(s))
      s->dataEvent(e, f);
}

void DataSet::addDataSource(DataSource* s) {
  if (!sources_.contains(s))
    sources_.append(s);
}

void DataSet::removeDataSource(DataSource* s) { sources_.removeAll(s); }

void DataSet::setSettings(std::shared_ptr<const FormatSettings> s) {
  if (s)
    settings_ = std::move(s);
}

// ---------------------------------------------------------------- cached updates

void DataSet::setCachedUpdates(bool c) {
  if (c == cachedUpdates_)
    return;
  if (isActive()) {
    checkBrowseMode();
    if (!c)
      cancelUpdates();
  }
  cachedUpdates_ = c;
}

void DataSet::applyChange(UpdateKind) {}

void DataSet::applyOne(Row& row, UpdateKind kind) {
  Row* savedOverride = readOverride_;
  readOverride_ = &row;
  struct Restore {
    Row*& target;
    Row* value;
    ~Restore() { target = value; }
  } restore{readOverride_, savedOverride};
  for (;;) {
    UpdateAction action = UpdateAction::Fail;
    try {
      if (onUpdateRecord) {
        onUpdateRecord(*this, kind, action);
        if (action == UpdateAction::Fail)
          throw DataError(QStringLiteral("Falha na atualização"));
      } else {
        applyChange(kind);
        action = UpdateAction::Applied;
      }
    } catch (const DataError& e) {
      if (!onUpdateError)
        throw;
      action = UpdateAction::Fail;
      onUpdateError(*this, e, kind, action);
      if (action == UpdateAction::Fail)
        throw;
    }
    switch (action) {
      case UpdateAction::Abort: throw SilentAbort();
      case UpdateAction::Retry: continue;
      default: return;  // Applied, Skip
    }
  }
}

void DataSet::applyUpdates() {
  checkActive();
  checkBrowseMode();
  if (!cachedUpdates_)
    throw DataError(QStringLiteral("Não está em modo de cached updates"));
  std::vector<Row*> pending;
  for (Row* r : changed_)
    if (r->status != UpdateStatus::Unmodified)
      pending.push_back(r);
  for (auto& r : deleted_)
    pending.push_back(r.get());
  std::stable_sort(pending.begin(), pending.end(), [](Row* a, Row* b) { return a->changeSeq < b->changeSeq; });
  pending.erase(std::unique(pending.begin(), pending.end()), pending.end());
  for (Row* r : pending) {
    const UpdateKind kind = r->status == UpdateStatus::Deleted   ? UpdateKind::Delete
                            : r->status == UpdateStatus::Inserted ? UpdateKind::Insert
                                                                  : UpdateKind::Modify;
    applyOne(*r, kind);
  }
}

void DataSet::commitUpdates() {
  checkActive();
  // Writes nothing: the change log is forgotten. A row without a change has none to forget (a list of
  // thousands of rows commits after each save of one).
  for (Row* r : changed_) {
    r->status = UpdateStatus::Unmodified;
    r->old.clear();
  }
  changed_.clear();
  deleted_.clear();
}

void DataSet::cancelUpdates() {
  checkActive();
  if (state_ == DataSetState::Edit || state_ == DataSetState::Insert)
    cancel();
  // Taken before the rows change: the view points into rows that the undo below may free.
  const quint64 currentId = cur_ >= 0 && cur_ < int(view_.size()) ? view_[cur_]->id : 0;
  std::sort(deleted_.begin(), deleted_.end(), [](const auto& a, const auto& b) { return a->changeSeq > b->changeSeq; });
  for (auto& r : deleted_) {
    const int at = std::clamp(r->deletedAt, 0, int(rows_.size()));
    r->values = r->old;
    r->old.clear();
    r->status = UpdateStatus::Unmodified;
    rows_.insert(rows_.begin() + at, std::move(r));
  }
  deleted_.clear();
  changed_.clear();
  rows_.erase(std::remove_if(rows_.begin(), rows_.end(),
                             [](const auto& r) { return r->status == UpdateStatus::Inserted; }),
              rows_.end());
  for (auto& r : rows_) {
    if (r->status == UpdateStatus::Modified) {
      r->values = r->old;
      r->old.clear();
      r->status = UpdateStatus::Unmodified;
    }
  }
  rebuildView();
  int idx = currentId ? viewIndexOf(currentId) : -1;
  if (idx < 0)
    idx = view_.empty() ? -1 : std::clamp(cur_, 0, int(view_.size()) - 1);
  cur_ = idx;
  bof_ = eof_ = view_.empty();
  resync();
  notify(DataEvent::DataSetChanged);
}

bool DataSet::updatesPending() const {
  if (!deleted_.empty())
    return true;
  return std::any_of(changed_.begin(), changed_.end(), [](const Row* r) { return r->status != UpdateStatus::Unmodified; });
}

UpdateStatus DataSet::updateStatus() const {
  if (state_ == DataSetState::Insert && !readOverride_)
    return UpdateStatus::Inserted;
  const Row* r = storedRow();
  return r ? r->status : UpdateStatus::Unmodified;
}

void DataSet::resort() {
  const quint64 id = cur_ >= 0 && cur_ < int(view_.size()) ? view_[cur_]->id : 0;
  rebuildView();
  const int idx = id ? viewIndexOf(id) : -1;
  cur_ = idx >= 0 ? idx : (view_.empty() ? -1 : 0);
  bof_ = eof_ = view_.empty();
  resync();
  notify(DataEvent::DataSetChanged);
}

void DataSet::clearRows() {
  checkActive();
  if (state_ == DataSetState::Edit || state_ == DataSetState::Insert)
    cancel();
  rows_.clear();
  changed_.clear();
  view_.clear();
  deleted_.clear();
  cur_ = -1;
  bof_ = eof_ = true;
  notify(DataEvent::DataSetChanged);
}

// A list of many rows reopened (a search run again) would otherwise free and allocate two blocks per
// row, and the allocator then spends longer coalescing a heap of small freed blocks than the rows take
// to read. Only the data set's own rows are kept, while it lives and until its next opening ends, and
// no more of them than fill kSpareBytes; a kept row holds no value, only the room of its values.
void DataSet::keepSpareRows() {
  constexpr size_t kSpareBytes = size_t(64) << 20;
  constexpr size_t kAllocatorHead = 16;  // what the allocator adds to each block
  if (rows_.empty())
    return;
  spare_.clear();
  spare_.reserve(rows_.size());
  size_t bytes = 0;
  for (auto& r : rows_) {
    r->values.clear();
    r->old.clear();
    bytes += sizeof(Row) + kAllocatorHead + sizeof(std::unique_ptr<Row>);
    if (r->values.capacity())
      bytes += r->values.capacity() * sizeof(QVariant) + kAllocatorHead;
    if (r->old.capacity())
      bytes += r->old.capacity() * sizeof(QVariant) + kAllocatorHead;
    if (bytes > kSpareBytes)
      break;
    spare_.push_back(std::move(r));
  }
  rows_.clear();
}

DataSet::Row& DataSet::appendFetchedRow() {
  if (spare_.empty()) {
    rows_.push_back(std::make_unique<Row>());
  } else {
    rows_.push_back(std::move(spare_.back()));
    spare_.pop_back();
    *rows_.back() = Row{std::move(rows_.back()->values), std::move(rows_.back()->old)};
  }
  Row& r = *rows_.back();
  r.values.resize(fields_.size());
  r.id = nextRowId_++;
  return r;
}

}  // namespace zorda::data
