#pragma once
// The data source: what controls and detail queries attach to. It passes the dataset's events on to
// its links and raises its own: onDataChange (scroll, record change, dataset change; the field when
// one field changed), onStateChange and onUpdateData (just before a post, when controls write back).

#include "platform/data/dataset.h"
#include "platform/data/zorda_data_export.h"

#include <QList>
#include <functional>

namespace zorda::data {

class DataSource;

// Something attached to a data source: a data-aware control, or a detail query following its master.
class ZORDA_DATA_EXPORT DataLink {
 public:
  virtual ~DataLink();
  DataSource* dataSource() const { return source_; }
  void setDataSource(DataSource* s);
  DataSet* dataSet() const;

  virtual void activeChanged() {}
  virtual void dataSetChanged() {}
  virtual void dataSetScrolled() { dataSetChanged(); }
  virtual void recordChanged(Field*) {}
  virtual void stateChanged() {}
  virtual void updateData() {}
  // How field f shows changed (its display format); its value did not.
  virtual void layoutChanged(Field*) {}

 private:
  DataSource* source_ = nullptr;
};

class ZORDA_DATA_EXPORT DataSource {
 public:
  explicit DataSource(DataSet* dataSet = nullptr);
  ~DataSource();
  DataSource(const DataSource&) = delete;
  DataSource& operator=(const DataSource&) = delete;

  DataSet* dataSet() const { return dataSet_; }
  void setDataSet(DataSet* ds);
  bool enabled() const { return enabled_; }
  void setEnabled(bool e);
  bool autoEdit() const { return autoEdit_; }
  void setAutoEdit(bool a) { autoEdit_ = a; }
  DataSetState state() const;
  // What a control calls before changing a field: edit when autoEdit and browsing.
  void edit();

  std::function<void(DataSource&, Field*)> onDataChange;
  std::function<void(DataSource&)> onStateChange;
  std::function<void(DataSource&)> onUpdateData;

  // Called by the dataset.
  void dataEvent(DataEvent e, Field* f);
  void dataSetGone(DataSet* ds);
  void addLink(DataLink* l);
  void removeLink(DataLink* l);

 private:
  DataSet* dataSet_ = nullptr;
  bool enabled_ = true;
  bool autoEdit_ = true;
  QList<DataLink*> links_;
};

}  // namespace zorda::data
