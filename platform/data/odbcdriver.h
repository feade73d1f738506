#pragma once
// The ODBC driver: an Oracle server (or any ODBC source) through unixODBC, by Qt's QODBC plugin.
// SQL passes unchanged except that named parameters become positional ("?", one bind per occurrence,
// so a parameter used twice is bound twice) and "::" a literal colon. The server name is a data
// source name or a full connection string ("DRIVER=...;Database=..."); user and password go to the
// driver apart and never into an error text.
//
// Usable on its own (tools such as zsql):
//   OdbcDriver odbc;
//   odbc.open("ORCL", "ZORDA", password);
//   auto r = odbc.createResult(); r->prepare(parseSql(sql)); r->execute(binds); while (r->next()) ...
//
// The backend (the part that talks to ODBC) is an interface, so that tests can put a fake in its place
// and see exactly the text and the binds that would reach the driver.

#include "platform/data/driver.h"
#include "platform/data/zorda_data_export.h"

#include <QVariant>
#include <memory>
#include <vector>

namespace zorda::data {

// One statement at the ODBC boundary: positional binds only.
class ZORDA_DATA_EXPORT OdbcStatement {
 public:
  virtual ~OdbcStatement() = default;
  virtual void prepare(const QString& text) = 0;
  virtual void bind(int position, const QVariant& value, ParamDirection direction) = 0;
  virtual void execute() = 0;
  virtual bool isSelect() const = 0;
  virtual std::vector<ColumnDesc> columns() const = 0;
  virtual bool next() = 0;
  virtual QVariant value(int column) const = 0;
  virtual qint64 rowsAffected() const = 0;
  virtual QVariant boundValue(int position) const = 0;
  virtual void finish() = 0;
};

class ZORDA_DATA_EXPORT OdbcBackend {
 public:
  virtual ~OdbcBackend() = default;
  virtual void open(const QString& source, const QString& user, const QString& password) = 0;
  virtual void close() = 0;
  virtual bool isOpen() const = 0;
  // A transaction: automatic commit off until commit or rollback.
  virtual void begin() = 0;
  virtual void commit() = 0;
  virtual void rollback() = 0;
  virtual std::unique_ptr<OdbcStatement> createStatement() = 0;
};

// The real backend on Qt's QODBC plugin.
ZORDA_DATA_EXPORT std::unique_ptr<OdbcBackend> createQtOdbcBackend();

class ZORDA_DATA_EXPORT OdbcDriver : public Driver {
 public:
  OdbcDriver();  // on the real backend
  explicit OdbcDriver(std::unique_ptr<OdbcBackend> backend);
  ~OdbcDriver() override;

  QString name() const override { return QStringLiteral("ODBC"); }
  void open(const QString& server, const QString& user, const QString& password) override;
  void close() override;
  bool isOpen() const override;
  std::unique_ptr<Result> createResult() override;
  bool inTransaction() const override { return inTransaction_; }
  void startTransaction() override;
  void commit() override;
  void rollback() override;

 private:
  std::unique_ptr<OdbcBackend> backend_;
  bool inTransaction_ = false;
};

// The static type of an ODBC column (SQL type code, size and decimal digits) as the engine reports it.
ZORDA_DATA_EXPORT ora::OraType oraTypeOfOdbc(int sqlType, int size, int decimals, bool nullable);

}  // namespace zorda::data
