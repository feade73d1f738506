#pragma once
// The data source: what controls and detail queries attach to. It passes the dataset's events on to
// its links and raises its own: onDataChange (scroll, record change, dataset change; the field when
// one field changed), onStateChange and onUpdateData (just before a post, when controls write back).

#include "platform/data/dataset.h"
#include "platform/data/zorda_data_export.h"

#include <QList>
#include <functional>
#include <memory>
#include <vector>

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

  // The one field whose changes the link shows, by name (a data-aware control): the change of another
  // field of the record does not reach it. Empty: every field's change reaches it (grids, details).
  virtual QString linkedField() const { return {}; }
  // Whether, when the data set's controls are enabled again and only fields of its current record
  // changed while they were disabled, the link hears those fields' changes (recordChanged for each)
  // instead of dataSetChanged: true for links that show the record's fields and nothing else of it.
  virtual bool showsFieldsOnly() const { return false; }

 protected:
  // To call when what linkedField() answers changed.
  void linkedFieldChanged();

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
  // Its controls enabled again after only these fields of the current record changed (each once, in
  // the order of their first change): onDataChange hears one change of the data set, the links that
  // show fields only hear each field's change, the others dataSetChanged.
  void fieldsChanged(const std::vector<Field*>& fields);
  void dataSetGone(DataSet* ds);
  void addLink(DataLink* l);
  void removeLink(DataLink* l);

 private:
  friend class DataLink;
  struct FieldIndex;
  const FieldIndex& fieldIndex();
  // Passes field f's change to the links that show it and to those that hear every field, in the
  // order they were attached; false when the source went away meanwhile.
  bool passFieldChange(Field* f, std::size_t walk, qsizetype attached);

  DataSet* dataSet_ = nullptr;
  bool enabled_ = true;
  bool autoEdit_ = true;
  QList<DataLink*> links_;
  // Which links (by their place in links_) show which field; made again when links come, go or change
  // their field, or the data set's fields change.
  std::shared_ptr<FieldIndex> index_;
};

}  // namespace zorda::data
