#include "platform/data/dataset.h"

#include "platform/data/datasource.h"
#include "platform/data/filterexpression.h"
#include "platform/data/rowdate.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QStringList>
#include <QTime>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <new>
#include <numeric>
#include <utility>

namespace zorda::data {

namespace {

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

}  // namespace

// Marks, for the scope that holds it, whether the data set was freed meanwhile.
struct DataSet::LifeGuard {
  explicit LifeGuard(DataSet& d) : ds(&d), outer(d.guards_) { d.guards_ = this; }
  ~LifeGuard() {
    if (!gone)
      ds->guards_ = outer;
  }
  LifeGuard(const LifeGuard&) = delete;
  LifeGuard& operator=(const LifeGuard&) = delete;
  // Ends a scope that runs handlers over rows; the outermost one does a close a handler asked for
  // meanwhile, and opens the data set again when the handler opened it after its close. False when
  // the data set is closed (or opened again) so: the caller returns at once.
  static bool leave(DataSet& d, const LifeGuard& scope) {
    if (--d.rebuilding_ > 0 || !d.closeAfterRebuild_)
      return !d.closeAfterRebuild_;
    d.closeAfterRebuild_ = false;
    d.view_.clear();
    d.close();
    if (scope.reopen && !scope.gone)
      d.open();
    return false;
  }
  // Every scope running now, as a handler changes what the pending close is followed by.
  static void markReopen(DataSet& d, bool reopen) {
    for (LifeGuard* g = d.guards_; g; g = g->outer)
      g->reopen = reopen;
  }
  // The current row's calculated fields computed again; false when their handler closed or freed the
  // data set (or closed and opened it again, its own events then told): the caller returns at once.
  static bool resynced(DataSet& d) {
    LifeGuard guard(d);
    const auto opened = d.generation_;
    d.resync();
    return !guard.gone && d.isActive() && d.generation_ == opened;
  }
  DataSet* ds;
  LifeGuard* outer;
  bool gone = false;
  // A walk over the rows for the view: a rebuild begun by a handler meanwhile makes it `superseded`.
  bool walk = false;
  bool superseded = false;
  bool reopen = false;  // a handler opened the data set again after asking for its close
};

namespace {

// Restores the dataset's state when a scope ends, also on error, unless the data set is gone.
struct ReadScope {
  ReadScope(DataSetState& state, DataSetState newState, const bool& gone) : st(state), saved(state), gone(gone) {
    st = newState;
  }
  ~ReadScope() {
    if (!gone)
      st = saved;
  }
  DataSetState& st;
  DataSetState saved;
  const bool& gone;
};

// ---------------------------------------------------------------- compact row values

constexpr int kSlot = 24;

enum Kind : unsigned char {
  kNull,     // no value (an invalid QVariant)
  kInt,
  kLongLong,
  kDouble,
  kBool,
  kDateTime,
  kDate,
  kTime,
  kText,     // a QString in place
  kLatin1,   // up to 23 Latin-1 letters in the slot, the count in its last byte
  kUtf16,    // up to 11 UTF-16 units in the slot, the count in its last byte
  kBoxed,    // any other QVariant, on its own
  kRowDate,  // a stored date as the driver read it (RowDate), made into its QDateTime (kDateTime) when first read
  kRowDay,   // the same for a date field: the day at midnight
};

constexpr int kLatin1Max = kSlot - 1;
constexpr int kUtf16Max = (kSlot - 1) / 2;

static_assert(sizeof(QString) <= kSlot && sizeof(QDateTime) <= kSlot && sizeof(QDate) <= kSlot &&
              sizeof(QTime) <= kSlot && sizeof(QVariant*) <= kSlot);

size_t kindBytes(int room) { return (size_t(room) + 7) & ~size_t(7); }

// A stored date kept as the engine's instant becomes its local date and time at its first reading and
// stays that one: within the hour that the end of summer time repeats, the C library makes either of
// the two instants of a wall time (whichever its last conversion suggests), and a date read twice, or
// sought by what was read, must be the same date.
const QDateTime& madeDate(std::byte& kind, std::byte* slot) {
  if (Kind(kind) == kRowDate || Kind(kind) == kRowDay) {
    const QDateTime made = localDateTime(*reinterpret_cast<const ora::DateTimeUs*>(slot), Kind(kind) == kRowDay);
    new (slot) QDateTime(made);
    kind = std::byte(kDateTime);
  }
  return *reinterpret_cast<const QDateTime*>(slot);
}

}  // namespace

static_assert(alignof(QString) <= 8 && alignof(QDateTime) <= 8, "slots are 8-byte aligned");

DataSet::RowValues::RowValues(const RowValues& o) { *this = o; }

DataSet::RowValues::RowValues(RowValues&& o) noexcept
    : block_(std::exchange(o.block_, nullptr)), count_(std::exchange(o.count_, 0)), room_(std::exchange(o.room_, 0)) {}

DataSet::RowValues& DataSet::RowValues::operator=(const RowValues& o) {
  if (this == &o)
    return *this;
  clear();
  resize(o.count_);
  for (int i = 0; i < o.count_; ++i) {
    std::byte* from = o.block_ + kindBytes(o.room_) + size_t(i) * kSlot;
    // A copy (an edit's buffer, the values as read) holds the same date as the row it was made of.
    if (const Kind r = Kind(o.block_[i]); r == kRowDate || r == kRowDay)
      madeDate(o.block_[i], from);
    const Kind k = Kind(o.block_[i]);
    void* to = block_ + kindBytes(room_) + size_t(i) * kSlot;
    switch (k) {
      case kNull: continue;
      case kDateTime: new (to) QDateTime(*reinterpret_cast<const QDateTime*>(from)); break;
      case kText: new (to) QString(*reinterpret_cast<const QString*>(from)); break;
      case kBoxed: *static_cast<QVariant**>(to) = new QVariant(**reinterpret_cast<QVariant* const*>(from)); break;
      default: std::memcpy(to, from, kSlot); break;  // numbers, QDate, QTime and texts in the slot
    }
    block_[i] = std::byte(k);
  }
  return *this;
}

DataSet::RowValues& DataSet::RowValues::operator=(RowValues&& o) noexcept {
  if (this != &o) {
    clear();
    ::operator delete(block_, std::align_val_t(8));
    block_ = std::exchange(o.block_, nullptr);
    count_ = std::exchange(o.count_, 0);
    room_ = std::exchange(o.room_, 0);
  }
  return *this;
}

DataSet::RowValues::~RowValues() {
  clear();
  ::operator delete(block_, std::align_val_t(8));
}

void DataSet::RowValues::prefetch() const {
  if (block_)
    for (size_t b = 0, n = kindBytes(room_) + size_t(room_) * kSlot; b < n; b += 64)
      __builtin_prefetch(block_ + b, 1);
}

size_t DataSet::RowValues::allocatedBytes() const { return room_ ? kindBytes(room_) + size_t(room_) * kSlot : 0; }

void DataSet::RowValues::resize(int n) {
  for (int i = n; i < count_; ++i)
    if (block_[i] != std::byte(kNull))
      release(i);
  if (n > room_) {
    auto* grown = static_cast<std::byte*>(::operator new(kindBytes(n) + size_t(n) * kSlot, std::align_val_t(8)));
    std::memset(grown, kNull, kindBytes(n));
    if (block_) {
      // Every kind kept in a slot may move by its bytes (Qt's shared types are relocatable).
      std::memcpy(grown, block_, size_t(count_));
      std::memcpy(grown + kindBytes(n), block_ + kindBytes(room_), size_t(count_) * kSlot);
      ::operator delete(block_, std::align_val_t(8));
    }
    block_ = grown;
    room_ = n;
  }
  if (n > count_)
    std::memset(block_ + count_, kNull, size_t(n - count_));
  count_ = n;
}

void DataSet::RowValues::clear() {
  // Only a text, a date and time and a boxed value hold anything to let go of.
  for (int i = 0; i < count_; ++i)
    if (const Kind k = Kind(block_[i]); k == kDateTime || k == kText || k == kBoxed)
      release(i);
  if (count_)
    std::memset(block_, kNull, size_t(count_));
  count_ = 0;
}

void DataSet::RowValues::release(int i) {
  void* slot = block_ + kindBytes(room_) + size_t(i) * kSlot;
  switch (Kind(block_[i])) {
    case kDateTime: static_cast<QDateTime*>(slot)->~QDateTime(); break;
    case kText: static_cast<QString*>(slot)->~QString(); break;
    case kBoxed: delete *static_cast<QVariant**>(slot); break;
    default: break;
  }
  block_[i] = std::byte(kNull);
}

QVariant DataSet::RowValues::at(int i) const {
  if (i < 0 || i >= count_)
    return {};
  const std::byte* slot = block_ + kindBytes(room_) + size_t(i) * kSlot;
  switch (Kind(block_[i])) {
    case kNull: return {};
    case kInt: return *reinterpret_cast<const int*>(slot);
    case kLongLong: return *reinterpret_cast<const qlonglong*>(slot);
    case kDouble: return *reinterpret_cast<const double*>(slot);
    case kBool: return *reinterpret_cast<const bool*>(slot);
    case kDateTime: return *reinterpret_cast<const QDateTime*>(slot);
    case kDate: return *reinterpret_cast<const QDate*>(slot);
    case kTime: return *reinterpret_cast<const QTime*>(slot);
    case kText: return *reinterpret_cast<const QString*>(slot);
    case kLatin1:
      return QString::fromLatin1(reinterpret_cast<const char*>(slot), qsizetype(slot[kSlot - 1]));
    case kUtf16:
      return QString(reinterpret_cast<const QChar*>(slot), qsizetype(slot[kSlot - 1]));
    case kBoxed: return **reinterpret_cast<QVariant* const*>(slot);
    case kRowDate:
    case kRowDay: return madeDate(block_[i], block_ + kindBytes(room_) + size_t(i) * kSlot);
  }
  return {};
}

bool DataSet::RowValues::isNull(int i) const {
  if (i < 0 || i >= count_ || block_[i] == std::byte(kNull))
    return true;
  if (block_[i] != std::byte(kBoxed))
    return false;
  const QVariant* v = *reinterpret_cast<QVariant* const*>(block_ + kindBytes(room_) + size_t(i) * kSlot);
  return v->isNull();
}

void DataSet::RowValues::set(int i, const QVariant& v) {
  if (block_[i] != std::byte(kNull))
    release(i);
  store(i, v, false);
}

void DataSet::RowValues::set(int i, QVariant&& v) {
  if (block_[i] != std::byte(kNull))
    release(i);
  store(i, v, true);
}

// `unshared`: the caller lets go of v, so a text only it holds may be copied into the slot.
void DataSet::RowValues::store(int i, const QVariant& v, bool unshared) {
  std::byte* slot = block_ + kindBytes(room_) + size_t(i) * kSlot;
  // The type and the null mark as the variant holds them (every value of a list passes here).
  const QVariant::Private& d = v.data_ptr();
  const QtPrivate::QMetaTypeInterface* type = d.typeInterface();
  Kind k = kBoxed;
  if (!type) {
    k = kNull;
  } else if (!d.is_null) {
    switch (type->typeId.loadRelaxed()) {
      case QMetaType::Int: new (slot) int(*static_cast<const int*>(v.constData())); k = kInt; break;
      case QMetaType::LongLong: new (slot) qlonglong(*static_cast<const qlonglong*>(v.constData())); k = kLongLong; break;
      case QMetaType::Double: new (slot) double(*static_cast<const double*>(v.constData())); k = kDouble; break;
      case QMetaType::Bool: new (slot) bool(*static_cast<const bool*>(v.constData())); k = kBool; break;
      case QMetaType::QDateTime: new (slot) QDateTime(*static_cast<const QDateTime*>(v.constData())); k = kDateTime; break;
      case QMetaType::QDate: new (slot) QDate(*static_cast<const QDate*>(v.constData())); k = kDate; break;
      case QMetaType::QTime: new (slot) QTime(*static_cast<const QTime*>(v.constData())); k = kTime; break;
      case QMetaType::QString: {
        const QString& s = *static_cast<const QString*>(v.constData());
        const qsizetype n = s.size();
        // A text shared with others (a column's repeated value) stays shared; a short one of its own
        // moves into the slot. A null text keeps its null-ness in place.
        if (unshared && n > 0 && n <= kLatin1Max && s.isDetached()) {
          const auto* u = reinterpret_cast<const char16_t*>(s.constData());
          char16_t high = 0;
          for (qsizetype c = 0; c < n; ++c) {
            slot[c] = std::byte(u[c]);
            high |= u[c];
          }
          if (high < 0x100) {
            slot[kSlot - 1] = std::byte(n);
            k = kLatin1;
            break;
          }
          if (n <= kUtf16Max) {
            std::memcpy(slot, u, size_t(n) * sizeof(char16_t));
            slot[kSlot - 1] = std::byte(n);
            k = kUtf16;
            break;
          }
        }
        new (slot) QString(s);
        k = kText;
        break;
      }
      default:
        if (type == QMetaType::fromType<RowDate>().iface()) {
          const RowDate& d = *static_cast<const RowDate*>(v.constData());
          new (slot) ora::DateTimeUs(d.us);
          k = d.dateOnly ? kRowDay : kRowDate;
        }
        break;
    }
  }
  if (k == kBoxed)
    *reinterpret_cast<QVariant**>(slot) = new QVariant(v);
  block_[i] = std::byte(k);
}

quint64 DataSet::newFieldsStamp() {
  static std::atomic<quint64> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

DataSet::DataSet() : settings_(std::make_shared<FormatSettings>(FormatSettings::brazilian())) {}

DataSet::~DataSet() {
  for (LifeGuard* g = guards_; g; g = g->outer)
    g->gone = true;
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

QVariant DataSet::fieldValue(const Field& f) const {
  const Row* r = currentRow();
  return r ? r->values.at(f.index_) : QVariant();
}

QVariant DataSet::fieldOldValue(const Field& f) const {
  const Row* r = storedRow();
  if (!r || r->status == UpdateStatus::Inserted || f.index_ < 0)
    return {};
  if (!r->old.empty())
    return r->old.at(f.index_);
  return r->values.at(f.index_);
}

void DataSet::setFieldValue(Field& f, const QVariant& converted) {
  checkActive();
  if (state_ == DataSetState::CalcFields || state_ == DataSetState::Filter) {
    if (state_ == DataSetState::CalcFields && f.isCalculated() && readOverride_) {
      readOverride_->values.set(f.index_, converted);
      return;
    }
    throw DataError(QStringLiteral("O campo '%1' não pode ser modificado").arg(f.displayLabel()));
  }
  if (state_ != DataSetState::Edit && state_ != DataSetState::Insert)
    throw DataError(QStringLiteral("O dataset não está em modo de edição ou inserção"));
  if (f.readOnly() || f.fieldKind() != FieldKind::Data)
    throw DataError(QStringLiteral("O campo '%1' não pode ser modificado").arg(f.displayLabel()));
  const QVariant previous = buffer_->values.at(f.index_);
  buffer_->values.set(f.index_, converted);
  if (f.onValidate) {
    try {
      f.onValidate(f);
    } catch (...) {
      if (buffer_)
        buffer_->values.set(f.index_, previous);
      throw;
    }
  }
  modified_ = true;
  // The calculated and lookup fields the change moved are told too: their controls show them.
  std::vector<std::pair<Field*, QVariant>> derived;
  if (hasCalc_ && buffer_) {
    for (Field* d : fields_)
      if (d->fieldKind() == FieldKind::Calculated || d->fieldKind() == FieldKind::Lookup)
        derived.emplace_back(d, buffer_->values.at(d->index_));
    if (!computeCalcFields(*buffer_))
      return;  // the handler closed or freed the data set
  }
  if (f.onChange)
    f.onChange(f);
  notify(DataEvent::RecordChanged, &f);
  for (const auto& [d, before] : derived)
    if (buffer_ && d->index_ < int(buffer_->values.size()) && buffer_->values.at(d->index_) != before)
      notify(DataEvent::RecordChanged, d);
}

bool DataSet::computeCalcFields(Row& row) {
  if (!hasCalc_)
    return true;
  LifeGuard guard(*this);
  Row* savedOverride = readOverride_;
  readOverride_ = &row;
  // A close the handler asks for waits until it returns, wherever the row is read (a grid's cell, a
  // scroll, a field set, a search): the row it reads stays whole meanwhile.
  ++rebuilding_;
  try {
    ReadScope scope(state_, DataSetState::CalcFields, guard.gone);
    for (Field* f : fields_) {
      if (f->fieldKind() == FieldKind::Calculated) {
        row.values.set(f->index_, QVariant());
      } else if (f->fieldKind() == FieldKind::Lookup) {
        QVariant v;
        if (f->lookupDataSet && f->lookupDataSet->isActive()) {
          const auto keys = fieldList(f->keyFields);
          QVariantList keyValues;
          bool anyNull = false;
          for (Field* k : keys) {
            keyValues << row.values.at(k->index_);
            anyNull = anyNull || row.values.isNull(k->index_);
          }
          if (!anyNull)
            v = f->lookupDataSet->lookup(f->lookupKeyFields,
                                         keyValues.size() == 1 ? keyValues.first() : QVariant(keyValues),
                                         f->lookupResultField);
        }
        row.values.set(f->index_, std::move(v));
      }
    }
    if (onCalcFields)
      onCalcFields(*this);
  } catch (...) {
    if (!guard.gone) {
      readOverride_ = savedOverride;
      // The error is the one to report; the close asked for still happens.
      try {
        LifeGuard::leave(*this, guard);
      } catch (...) {
      }
    }
    throw;
  }
  if (guard.gone)
    return false;
  readOverride_ = savedOverride;
  return LifeGuard::leave(*this, guard);
}

void DataSet::resync() {
  if (hasCalc_ && state_ == DataSetState::Browse && cur_ >= 0 && cur_ < int(view_.size()))
    computeCalcFields(*view_[cur_]);
}

QVariant DataSet::valueAt(int row, int fieldIndex) {
  if (row < 0 || row >= int(view_.size()) || fieldIndex < 0 || fieldIndex >= fieldCount())
    return {};
  if (row == cur_ && (state_ == DataSetState::Edit))
    return buffer_->values.at(fieldIndex);
  Row& r = *view_[row];
  if (fields_[fieldIndex]->isCalculated() && !computeCalcFields(r))
    return {};
  return r.values.at(fieldIndex);
}

// ---------------------------------------------------------------- open and close

void DataSet::checkActive() const {
  if (!isActive())
    throw DataError(QStringLiteral("Não é possível executar esta operação em um dataset fechado"));
}

void DataSet::open() {
  if (isActive()) {
    // Closed by a handler while rows are read, the data set is still open until that is over: it
    // opens again right after the close.
    if (closeAfterRebuild_)
      LifeGuard::markReopen(*this, true);
    return;
  }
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
    if (r->values.size() < int(fields_.size()))
      r->values.resize(int(fields_.size()));
  if (!rebuildView())
    return;
  cur_ = view_.empty() ? -1 : 0;
  bof_ = true;
  eof_ = view_.empty();
  modified_ = false;
  if (!LifeGuard::resynced(*this))
    return;
  notify(DataEvent::ActiveChanged);
  callEvent(afterOpen);
  if (!view_.empty())
    callEvent(afterScroll);
}

void DataSet::close() {
  if (!isActive())
    return;
  if (rebuilding_ > 0) {
    closeAfterRebuild_ = true;
    LifeGuard::markReopen(*this, false);
    return;
  }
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
template <typename Values>
QString keyOf(const Values& values, const std::vector<int>& columns) {
  QString key;
  for (int c : columns) {
    const QVariant v = values.at(c);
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
  // The row is read again only while no rebuild begun by the handlers has replaced this walk (and
  // perhaps the row itself).
  LifeGuard guard(*this);
  guard.walk = true;
  if (hasCalc_ && (!computeCalcFields(row) || guard.superseded))
    return false;
  Row* savedOverride = readOverride_;
  readOverride_ = &row;
  bool accept = true;
  try {
    ReadScope scope(state_, DataSetState::Filter, guard.gone);
    if (filterExpr_)
      accept = filterExpr_->evaluate(*this, filterOptions_);
    if (accept && onFilterRecord)
      onFilterRecord(*this, accept);
  } catch (...) {
    if (!guard.gone)
      readOverride_ = savedOverride;
    throw;
  }
  if (guard.gone)
    return false;
  readOverride_ = savedOverride;
  return accept;
}

bool DataSet::rebuildView() {
  // A rebuild begun by a handler while another walks the rows is the one that counts: the walks
  // outside it stop and keep its view.
  for (LifeGuard* g = guards_; g; g = g->outer)
    if (g->walk)
      g->superseded = true;
  LifeGuard guard(*this);
  guard.walk = true;
  // A close asked for by a handler stops the walk at that row; the outermost rebuild then closes.
  ++rebuilding_;
  view_.clear();
  try {
    view_.reserve(rows_.size());
    // By position: a handler may add rows while the walk runs.
    for (size_t i = 0; i < rows_.size(); ++i) {
      Row* r = rows_[i].get();
      const bool passes = rowPasses(*r);
      if (guard.gone)
        return false;
      if (guard.superseded)
        return LifeGuard::leave(*this, guard);  // the view is the newer rebuild's
      if (closeAfterRebuild_)
        break;
      if (passes)
        view_.push_back(r);
    }
  } catch (...) {
    if (!guard.gone && closeAfterRebuild_ && rebuilding_ == 1) {
      // The error is the one to report; the close asked for still happens.
      try {
        LifeGuard::leave(*this, guard);
      } catch (...) {
      }
    } else if (!guard.gone) {
      --rebuilding_;
    }
    throw;
  }
  if (!closeAfterRebuild_ && !sortFields_.empty()) {
    // Each row's sort values are read once, not at every comparison.
    const size_t keys = sortFields_.size();
    std::vector<QVariant> values(view_.size() * keys);
    for (size_t r = 0; r < view_.size(); ++r)
      for (size_t k = 0; k < keys; ++k)
        values[r * keys + k] = view_[r]->values.at(sortFields_[k]);
    std::vector<size_t> order(view_.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
      for (size_t k = 0; k < keys; ++k) {
        int c = compareValues(values[a * keys + k], values[b * keys + k]);
        if (sortDescending_[k])
          c = -c;
        if (c != 0)
          return c < 0;
      }
      return false;
    });
    std::vector<Row*> sorted(view_.size());
    for (size_t r = 0; r < order.size(); ++r)
      sorted[r] = view_[order[r]];
    view_ = std::move(sorted);
  }
  return LifeGuard::leave(*this, guard);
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

bool DataSet::placeInView(Row* row, int preferred) {
  if (needsView()) {
    const quint64 id = row->id;
    if (!rebuildView())
      return false;
    cur_ = viewIndexOf(id);
    if (cur_ < 0)
      cur_ = std::min(preferred, int(view_.size()) - 1);
  }
  return true;
}

void DataSet::setFilter(const QString& text) {
  std::shared_ptr<FilterExpression> expr;
  if (!text.trimmed().isEmpty())
    expr = std::make_shared<FilterExpression>(FilterExpression::parse(text));
  filterText_ = text;
  filterExpr_ = expr;
  if (filtered_ && isActive()) {
    checkBrowseMode();
    if (rebuildView())
      first();
  }
}

void DataSet::setFiltered(bool f) {
  if (f == filtered_)
    return;
  if (isActive())
    checkBrowseMode();
  filtered_ = f;
  if (isActive() && rebuildView())
    first();
}

void DataSet::setFilterOptions(FilterOptions o) {
  filterOptions_ = o;
  if (filtered_ && isActive()) {
    checkBrowseMode();
    if (rebuildView())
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
  if (!LifeGuard::resynced(*this))
    return;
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
  if (!LifeGuard::resynced(*this))
    return;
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
    if (!LifeGuard::resynced(*this))
      return 0;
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
  if (!LifeGuard::resynced(*this))
    return;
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
  buffer_->values.resize(int(fields_.size()));
  buffer_->id = nextRowId_++;
  buffer_->status = UpdateStatus::Inserted;
  savedCur_ = cur_;
  insertPos_ = append ? int(view_.size()) : std::max(cur_, 0);
  state_ = DataSetState::Insert;
  modified_ = false;
  notify(DataEvent::StateChanged);
  try {
    if (!computeCalcFields(*buffer_))
      return;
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
    if (f->fieldKind() == FieldKind::Data && f->required() && buffer_->values.isNull(f->index_))
      throw DataError(QStringLiteral("Campo '%1' deve ter um valor").arg(f->displayLabel()));
  if (!postNow())
    return;  // a handler closed or freed the data set while the row took its place
  buffer_.reset();
  state_ = DataSetState::Browse;
  modified_ = false;
  bof_ = eof_ = false;
  if (!LifeGuard::resynced(*this))
    return;
  notify(DataEvent::StateChanged);
  notify(DataEvent::DataSetChanged);
  callEvent(afterPost);
}

bool DataSet::postNow() {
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
    if (needsView())
      return placeInView(raw, insertPos_);
    view_.insert(view_.begin() + insertPos_, raw);
    cur_ = insertPos_;
    return true;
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
  return placeInView(stored, cur_);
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
  if (!placeInView(stored, cur_))
    return;
  if (!LifeGuard::resynced(*this))
    return;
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
  if (!LifeGuard::resynced(*this))
    return;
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
  if (!LifeGuard::resynced(*this))
    return;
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
      if (!computeCalcFields(row))
        return false;
      calcDone = true;
    }
    const QVariant v = row.values.at(f->index_);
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
      k = searchValue(key, t, settings());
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
  LifeGuard guard(*this);
  for (int i = 0; i < int(view_.size()); ++i) {
    const bool found = matches(*view_[i], keys, values, options);
    if (guard.gone || !isActive())
      return false;  // a calculated field's handler closed or freed the data set
    if (found) {
      callEvent(beforeScroll);
      cur_ = i;
      bof_ = eof_ = false;
      if (!LifeGuard::resynced(*this))
        return false;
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
  LifeGuard guard(*this);
  for (size_t i = 0; i < view_.size(); ++i) {
    Row* r = view_[i];
    const bool found = matches(*r, keys, values, {});
    if (guard.gone || !isActive())
      return {};  // a calculated field's handler closed or freed the data set
    if (found) {
      if (std::any_of(results.begin(), results.end(), [](Field* f) { return f->isCalculated(); }) &&
          !computeCalcFields(*r))
        return {};
      if (results.size() == 1)
        return r->values.at(results[0]->index_);
      QVariantList out;
      for (Field* f : results)
        out << r->values.at(f->index_);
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
  if (!LifeGuard::resynced(*this))
    return;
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
  if (!s || s == settings_)
    return;
  settings_ = std::move(s);
  for (Field* f : fields_)
    f->formatChanged();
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
    r->values = std::move(r->old);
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
      r->values = std::move(r->old);
      r->status = UpdateStatus::Unmodified;
    }
  }
  if (!rebuildView())
    return;
  int idx = currentId ? viewIndexOf(currentId) : -1;
  if (idx < 0)
    idx = view_.empty() ? -1 : std::clamp(cur_, 0, int(view_.size()) - 1);
  cur_ = idx;
  bof_ = eof_ = view_.empty();
  if (!LifeGuard::resynced(*this))
    return;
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

bool DataSet::resort() {
  const quint64 id = cur_ >= 0 && cur_ < int(view_.size()) ? view_[cur_]->id : 0;
  if (!rebuildView())
    return false;
  const int idx = id ? viewIndexOf(id) : -1;
  cur_ = idx >= 0 ? idx : (view_.empty() ? -1 : 0);
  bof_ = eof_ = view_.empty();
  if (!LifeGuard::resynced(*this))
    return false;
  notify(DataEvent::DataSetChanged);
  return true;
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
  const size_t n = rows_.size();
  for (size_t i = 0; i < n; ++i) {
    // The rows lie wherever the allocator put them, and a long list's are long out of the caches: the
    // walk asks for the rows a few ahead while it releases this one's values.
    if (i + 8 < n)
      __builtin_prefetch(rows_[i + 8].get(), 1);
    if (i + 4 < n)
      rows_[i + 4]->values.prefetch();
    auto& r = rows_[i];
    r->values.clear();
    r->old.clear();
    bytes += sizeof(Row) + kAllocatorHead + sizeof(std::unique_ptr<Row>);
    if (const size_t b = r->values.allocatedBytes())
      bytes += b + kAllocatorHead;
    if (const size_t b = r->old.allocatedBytes())
      bytes += b + kAllocatorHead;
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
    // The next rows read take the spare rows after this one: asked for now, they are at hand by then.
    const size_t n = spare_.size();
    if (n >= 2)
      __builtin_prefetch(spare_[n - 2].get(), 1);
    if (n >= 1)
      spare_[n - 1]->values.prefetch();
  }
  Row& r = *rows_.back();
  r.values.resize(int(fields_.size()));
  r.id = nextRowId_++;
  return r;
}

}  // namespace zorda::data
