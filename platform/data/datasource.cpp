#include "platform/data/datasource.h"

#include <unordered_map>
#include <vector>

namespace zorda::data {

namespace {

// The events being passed on on this thread, innermost last (a handler may start another, on this
// source or another). While a source passes one on, a link detached from it leaves an empty slot, so
// the walk keeps its positions; the outermost walk of the source removes the empty slots at its end.
// A source destroyed by a handler while it passes an event on leaves its walks marked gone: they stop
// at once, touching nothing of it.
struct Walk {
  const DataSource* source;
  bool holes;
  bool gone;
};
thread_local std::vector<Walk> walks;

Walk* outermostWalk(const DataSource* s) {
  for (Walk& w : walks)
    if (w.source == s)
      return &w;
  return nullptr;
}

// One walk of a source over its links, from its start to its end: when the outermost walk of the
// source ends, the slots the detached links left go.
struct Pass {
  DataSource& source;
  const std::size_t at;
  explicit Pass(DataSource& s) : source(s), at(walks.size()) { walks.push_back({&s, false, false}); }
  ~Pass() {
    const Walk w = walks.back();
    walks.pop_back();
    if (!w.gone && w.holes && !outermostWalk(&source))
      source.removeLink(nullptr);
  }
  Pass(const Pass&) = delete;
  Pass& operator=(const Pass&) = delete;
};

}  // namespace

struct DataSource::FieldIndex {
  enum Kind : char { None, EveryField, OneField };
  const DataSet* dataSet = nullptr;
  quint64 fieldsStamp = 0;
  std::vector<Kind> kinds;                           // by place in links_
  std::vector<qsizetype> everyField;                 // the places of the links that hear every field
  std::vector<std::pair<QString, qsizetype>> named;  // each field link's field name and place
  // The places of the links that show a field, found at its first change (a node map: what a walk
  // reads stays where it is while a handler's change adds another field).
  std::unordered_map<const Field*, std::vector<qsizetype>> byField;

  const std::vector<qsizetype>& of(const Field* f) {
    auto it = byField.find(f);
    if (it != byField.end())
      return it->second;
    std::vector<qsizetype> places;
    const QString& name = f->fieldName();
    for (const auto& [linked, place] : named)
      if (linked.size() == name.size() && linked.compare(name, Qt::CaseInsensitive) == 0)
        places.push_back(place);
    return byField.emplace(f, std::move(places)).first->second;
  }
};

DataLink::~DataLink() { setDataSource(nullptr); }

void DataLink::linkedFieldChanged() {
  if (source_)
    source_->index_.reset();
}

void DataLink::setDataSource(DataSource* s) {
  if (s == source_)
    return;
  if (source_)
    source_->removeLink(this);
  source_ = s;
  if (source_)
    source_->addLink(this);
}

DataSet* DataLink::dataSet() const { return source_ ? source_->dataSet() : nullptr; }

DataSource::DataSource(DataSet* dataSet) { setDataSet(dataSet); }

DataSource::~DataSource() {
  // A source being destroyed tells its links that the data went away, but no longer calls the
  // screen's handlers: whatever they capture may already be gone.
  onDataChange = nullptr;
  onStateChange = nullptr;
  onUpdateData = nullptr;
  setDataSet(nullptr);
  for (Walk& w : walks)
    if (w.source == this) {
      w.source = nullptr;
      w.gone = true;
    }
  for (DataLink* l : QList<DataLink*>(links_))
    if (l)
      l->setDataSource(nullptr);
}

void DataSource::setDataSet(DataSet* ds) {
  if (ds == dataSet_)
    return;
  if (dataSet_)
    dataSet_->removeDataSource(this);
  dataSet_ = ds;
  if (dataSet_)
    dataSet_->addDataSource(this);
  dataEvent(DataEvent::ActiveChanged, nullptr);
}

void DataSource::dataSetGone(DataSet* ds) {
  if (ds != dataSet_)
    return;
  dataSet_ = nullptr;
  dataEvent(DataEvent::ActiveChanged, nullptr);
}

void DataSource::setEnabled(bool e) {
  if (e == enabled_)
    return;
  enabled_ = e;
  dataEvent(DataEvent::ActiveChanged, nullptr);
}

DataSetState DataSource::state() const {
  return dataSet_ && enabled_ ? dataSet_->state() : DataSetState::Inactive;
}

void DataSource::edit() {
  if (autoEdit_ && dataSet_ && dataSet_->state() == DataSetState::Browse)
    dataSet_->edit();
}

void DataSource::addLink(DataLink* l) {
  if (!links_.contains(l)) {
    links_.append(l);
    index_.reset();
  }
}

void DataSource::removeLink(DataLink* l) {
  Walk* w = outermostWalk(this);
  if (!w) {
    links_.removeAll(l);
    index_.reset();
    return;
  }
  for (DataLink*& slot : links_)
    if (slot == l) {
      slot = nullptr;
      w->holes = true;
    }
}

void DataSource::dataEvent(DataEvent e, Field* f) {
  if (!enabled_ && e != DataEvent::ActiveChanged)
    return;
  // The links attached when the event starts hear it, but none that a handler detaches meanwhile.
  const Pass pass(*this);
  const std::size_t at = pass.at;
  std::vector<Walk>& walking = walks;  // this thread's, reached once
  switch (e) {
    case DataEvent::StateChanged:
      if (onStateChange)
        onStateChange(*this);
      break;
    case DataEvent::UpdateData:
      if (onUpdateData)
        onUpdateData(*this);
      break;
    case DataEvent::DataSetChanged:
    case DataEvent::DataSetScrolled:
      if (onDataChange)
        onDataChange(*this, nullptr);
      break;
    case DataEvent::RecordChanged:
      if (onDataChange)
        onDataChange(*this, f);
      break;
    case DataEvent::ActiveChanged:
      if (onStateChange)
        onStateChange(*this);
      break;
    case DataEvent::LayoutChanged:
      break;  // only the controls show it again
  }
  if (walking[at].gone)
    return;
  const qsizetype n = links_.size();
  if (e == DataEvent::RecordChanged && f) {
    passFieldChange(f, at, n);
    return;
  }
  for (qsizetype i = 0; i < n; ++i) {
    DataLink* l = links_.at(i);
    if (!l)
      continue;
    switch (e) {
      case DataEvent::ActiveChanged: l->activeChanged(); break;
      case DataEvent::DataSetChanged: l->dataSetChanged(); break;
      case DataEvent::DataSetScrolled: l->dataSetScrolled(); break;
      case DataEvent::RecordChanged: l->recordChanged(f); break;
      case DataEvent::StateChanged: l->stateChanged(); break;
      case DataEvent::UpdateData: l->updateData(); break;
      case DataEvent::LayoutChanged: l->layoutChanged(f); break;
    }
    if (walking[at].gone)
      return;
  }
}

const DataSource::FieldIndex& DataSource::fieldIndex() {
  if (index_ && index_->dataSet == dataSet_ && (!dataSet_ || index_->fieldsStamp == dataSet_->fieldsStamp()))
    return *index_;
  auto index = std::make_shared<FieldIndex>();
  index->dataSet = dataSet_;
  index->fieldsStamp = dataSet_ ? dataSet_->fieldsStamp() : 0;
  index->kinds.assign(std::size_t(links_.size()), FieldIndex::None);
  for (qsizetype i = 0; i < links_.size(); ++i) {
    const DataLink* l = links_.at(i);
    if (!l)
      continue;
    QString name = l->linkedField();
    if (name.isEmpty()) {
      index->kinds[std::size_t(i)] = FieldIndex::EveryField;
      index->everyField.push_back(i);
    } else {
      index->kinds[std::size_t(i)] = FieldIndex::OneField;
      index->named.emplace_back(std::move(name), i);
    }
  }
  index_ = std::move(index);
  return *index_;
}

bool DataSource::passFieldChange(Field* f, std::size_t at, qsizetype attached) {
  fieldIndex();
  // The walk keeps the index it started with: a handler that attaches or detaches links makes another.
  const std::shared_ptr<FieldIndex> index = index_;
  const std::vector<qsizetype>& own = index->of(f);
  const std::vector<qsizetype>& every = index->everyField;
  std::vector<Walk>& walking = walks;  // this thread's, reached once
  std::size_t i = 0, j = 0;
  while (i < own.size() || j < every.size()) {
    const qsizetype place = j >= every.size() || (i < own.size() && own[i] < every[j]) ? own[i++] : every[j++];
    if (place >= attached)
      continue;
    DataLink* l = links_.at(place);
    if (!l)
      continue;
    l->recordChanged(f);
    if (walking[at].gone)
      return false;
  }
  return true;
}

void DataSource::fieldsChanged(const std::vector<Field*>& fields) {
  if (!enabled_)
    return;
  const Pass pass(*this);
  const std::size_t at = pass.at;
  if (onDataChange)
    onDataChange(*this, nullptr);
  if (walks[at].gone)
    return;
  fieldIndex();
  const std::shared_ptr<FieldIndex> index = index_;
  // Each field link's changed fields, by its place.
  std::unordered_map<qsizetype, std::vector<Field*>> shown;
  for (Field* f : fields)
    for (qsizetype place : index->of(f))
      shown[place].push_back(f);
  const qsizetype n = qMin(links_.size(), qsizetype(index->kinds.size()));
  for (qsizetype i = 0; i < n; ++i) {
    DataLink* l = links_.at(i);
    if (!l || index->kinds[std::size_t(i)] == FieldIndex::None)
      continue;
    if (!l->showsFieldsOnly()) {
      l->dataSetChanged();
    } else if (index->kinds[std::size_t(i)] == FieldIndex::EveryField) {
      for (Field* f : fields) {
        l->recordChanged(f);
        if (walks[at].gone || links_.at(i) != l)
          break;
      }
    } else if (auto it = shown.find(i); it != shown.end()) {
      for (Field* f : it->second) {
        l->recordChanged(f);
        if (walks[at].gone || links_.at(i) != l)
          break;
      }
    }
    if (walks[at].gone)
      return;
  }
}

}  // namespace zorda::data
