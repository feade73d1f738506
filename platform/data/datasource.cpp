#include "platform/data/datasource.h"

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

}  // namespace

DataLink::~DataLink() { setDataSource(nullptr); }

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
  if (!links_.contains(l))
    links_.append(l);
}


void DataSource::removeLink(DataLink* l) {
  Walk* w = outermostWalk(this);
  if (!w) {
    links_.removeAll(l);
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
  const std::size_t at = walks.size();
  walks.push_back({this, false, false});
  struct Pass {
    DataSource& s;
    ~Pass() {
      const Walk w = walks.back();
      walks.pop_back();
      if (!w.gone && w.holes && !outermostWalk(&s))
        s.links_.removeAll(nullptr);
    }
  } pass{*this};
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
  if (walks[at].gone)
    return;
  const qsizetype n = links_.size();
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
    if (walks[at].gone)
      return;
  }
}

}  // namespace zorda::data
