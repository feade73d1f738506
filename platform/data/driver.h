#pragma once
// The driver interface: one physical database connection (Driver) and one statement run on it
// (Result). Two drivers implement it: the embedded engine (enginedriver.h) and ODBC (odbcdriver.h).
// Queries, stored procedures and update objects reach the database only through it.

#include "platform/data/fieldtype.h"
#include "platform/data/sqlparams.h"
#include "platform/data/zorda_data_export.h"
#include "platform/engine/value.h"

#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

namespace zorda::data {

enum class ParamDirection { Unknown, Input, Output, InputOutput, Result };

struct ZORDA_DATA_EXPORT ColumnDesc {
  QString name;
  ora::OraType type;  // kind, length, precision, scale, nullable and base table when the driver knows
};

struct ZORDA_DATA_EXPORT BindValue {
  QVariant value;  // already converted to the parameter's type; null when unset
  FieldType type = FieldType::Unknown;
  ParamDirection direction = ParamDirection::Input;
};

class ZORDA_DATA_EXPORT Result {
 public:
  virtual ~Result() = default;
  // The statement with its parameters found by the layer (parsed.names).
  virtual void prepare(const ParsedSql& parsed) = 0;
  // binds[i] belongs to parsed.names[i]. After a query the cursor is before the first row.
  virtual void execute(const std::vector<BindValue>& binds) = 0;
  virtual bool isQuery() const = 0;
  virtual const std::vector<ColumnDesc>& columns() const = 0;
  virtual bool next() = 0;
  // The current row's column as the field type stores it (see convertValue).
  virtual QVariant value(int column, FieldType as) const = 0;
  // The same value as a fetched row keeps it: a driver may hand a date back as the instant it read
  // (rowdate.h), which the row turns into the date when the value is read. Nobody else sees it.
  virtual QVariant rowValue(int column, FieldType as) const { return value(column, as); }
  virtual qint64 rowsAffected() const = 0;
  // After execute(): what a block left in an OUT or IN OUT parameter.
  virtual QVariant outValue(int param) const = 0;
  // Ends the cursor; the statement may run again with new binds.
  virtual void finish() = 0;
};

class ZORDA_DATA_EXPORT Driver {
 public:
  virtual ~Driver() = default;
  virtual QString name() const = 0;  // "ENGINE", "ODBC"
  // server: the database file (engine) or the ODBC data source / connection string.
  virtual void open(const QString& server, const QString& user, const QString& password) = 0;
  virtual void close() = 0;
  virtual bool isOpen() const = 0;
  virtual std::unique_ptr<Result> createResult() = 0;

  // Outside a transaction every statement commits on its own. A COMMIT run by a block ends the
  // database transaction but the connection stays in its transaction (the engine's rule).
  virtual bool inTransaction() const = 0;
  virtual void startTransaction() = 0;
  virtual void commit() = 0;
  virtual void rollback() = 0;
};

}  // namespace zorda::data
