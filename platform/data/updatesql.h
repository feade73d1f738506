#pragma once
// The update object of a cached-update query: one statement per kind of change. Parameters named like
// a field take the row's new value, parameters named OLD_ plus a field name its old value (as read
// from the database); a parameter that names no field keeps what the screen assigned to it.
// A statement that holds only comments does nothing: screens use that to keep edits in memory.
// Statements can be swapped at run time.

#include "platform/data/dataset.h"
#include "platform/data/param.h"
#include "platform/data/sqllines.h"
#include "platform/data/sqlparams.h"
#include "platform/data/zorda_data_export.h"

#include <memory>
#include <vector>

namespace zorda::data {

class Query;
class Result;

class ZORDA_DATA_EXPORT UpdateSql {
 public:
  UpdateSql();
  ~UpdateSql();
  UpdateSql(const UpdateSql&) = delete;
  UpdateSql& operator=(const UpdateSql&) = delete;

  SqlLines& modifySql() { return sql(UpdateKind::Modify); }
  SqlLines& insertSql() { return sql(UpdateKind::Insert); }
  SqlLines& deleteSql() { return sql(UpdateKind::Delete); }
  SqlLines& sql(UpdateKind kind);
  Params& params(UpdateKind kind);

  // The query whose update object this is (set by Query::setUpdateObject).
  Query* dataSet() const { return query_; }

  // Fills the parameters from the query's row being applied, runs the statement.
  void apply(UpdateKind kind);
  void setParams(UpdateKind kind);
  void execSql(UpdateKind kind);

 private:
  friend class Query;
  // Which field (and whether its old value) each parameter took at the last apply, kept while the
  // query keeps the same fields and the parameter list stays as it was.
  struct Source {
    const Param* param;
    QString name;  // held, so that the same text still means the same name
    const Field* field;
    bool old;
  };
  struct Slot {
    SqlLines sql;
    std::unique_ptr<Params> params;
    bool dirty = true;
    ParsedSql parsed;
    std::unique_ptr<Result> result;
    quint64 preparedOn = 0;
    std::vector<Source> sources;
    const Query* sourcesOf = nullptr;
    quint64 sourcesStamp = 0;
  };
  Slot& slot(UpdateKind kind);
  void ensure(Slot& s);
  bool sourcesHold(const Slot& s) const;

  Slot slots_[3];
  Query* query_ = nullptr;
};

}  // namespace zorda::data
