#pragma once
// The query: a dataset over one statement on a connection. SQL is held as lines; parameters are found
// in it (sqlparams.h) and keep their values, types and directions across changes of the text, matched
// by name. Changing the text closes the query.
//
// Editing: with cached updates, changes stay in memory until applyUpdates() runs them through the
// update object (updatesql.h), the onUpdateRecord handler or, on a connection with FireDacRules, SQL
// generated from the fields' provider flags. Without cached updates each post and delete is applied at
// once the same way; a query with none of these is read-only.
//
// Master-detail: with a data source set, parameters not assigned explicitly take the value of the
// master's field of the same name, and the query reopens whenever the master scrolls or changes.

#include "platform/data/dataset.h"
#include "platform/data/param.h"
#include "platform/data/sqllines.h"
#include "platform/data/sqlparams.h"
#include "platform/data/zorda_data_export.h"

#include <memory>

namespace zorda::data {

class Connection;
class DataSource;
class Result;
class UpdateSql;

class ZORDA_DATA_EXPORT Query : public DataSet {
 public:
  explicit Query(Connection* connection = nullptr);
  ~Query() override;

  Connection* connection() const { return connection_; }
  void setConnection(Connection* c);

  SqlLines& sql() { return sql_; }
  const SqlLines& sql() const { return sql_; }
  Params& params();
  int paramCount() { return params().count(); }
  Param& paramByName(const QString& name) { return params().paramByName(name); }

  void prepare();
  void unprepare();
  bool isPrepared() const { return result_ != nullptr; }
  // Runs a statement that returns no rows (DML, DDL, a block); OUT parameters are written back.
  void execSql();
  qint64 rowsAffected() const { return rowsAffected_; }

  UpdateSql* updateObject() const { return updateObject_; }
  void setUpdateObject(UpdateSql* u);

  DataSource* dataSource() const;
  void setDataSource(DataSource* master);

  // Table that generated updates write ("SCHEMA.TABLE"); by default the base table of the columns.
  QString updateTableName() const { return updateTable_; }
  void setUpdateTableName(const QString& t) { updateTable_ = t; }

  bool canModify() const override;
  void connectionGone() override;

 protected:
  void doOpen() override;
  void applyChange(UpdateKind kind) override;
  bool appliesAtOnce() const override { return true; }

 private:
  friend class UpdateSql;
  class MasterLink;
  void sqlChanged();
  void ensureParams();
  void bindFromMaster();
  std::vector<BindValue> binds();
  void ensurePrepared();
  bool generatesUpdates() const;
  QString resolveUpdateTable() const;

  Connection* connection_ = nullptr;
  SqlLines sql_;
  std::unique_ptr<Params> params_;
  bool paramsDirty_ = true;
  ParsedSql parsed_;
  std::unique_ptr<Result> result_;
  quint64 preparedOn_ = 0;
  qint64 rowsAffected_ = 0;
  UpdateSql* updateObject_ = nullptr;
  std::unique_ptr<MasterLink> master_;
  QString updateTable_;
};

}  // namespace zorda::data
