#pragma once
// A connection component: the stand-in of the database component every query names ("Data_Base").
//
// It opens a link itself (the embedded engine on a database file, or a server through ODBC), or adopts
// the link the host opened: then the library runs in the host's session and transaction, and closing
// this component never closes the host's link. Each connection owns the format settings and the field
// mapping of the library it belongs to.
//
// Parameters are "KEY=value" lines; the keys read here are "SERVER NAME" (the database file or the ODBC
// source), "USER NAME" and "PASSWORD". Keys compare without regard to letter case; the first line of a
// key counts. The password is never written into an error text.

#include "platform/data/fieldtype.h"
#include "platform/data/formatsettings.h"
#include "platform/data/zorda_data_export.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantHash>
#include <functional>
#include <memory>

namespace zorda::data {

class DataSet;
class Driver;
class Result;

class ZORDA_DATA_EXPORT Connection {
 public:
  explicit Connection(const QString& name = QStringLiteral("Data_Base"), const QString& scope = QString());
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  const QString& name() const { return name_; }
  const QString& scope() const { return scope_; }

  QString driverName() const { return driverName_; }
  void setDriverName(const QString& name) { driverName_ = name.toUpper(); }

  QStringList params() const { return params_; }
  void setParams(const QStringList& lines) { params_ = lines; }
  // Lines split at CR LF, a lone CR or a lone LF; empty lines dropped.
  void setParamsText(const QString& text);
  QString param(const QString& key) const;
  void setParam(const QString& key, const QString& value);

  FieldMapping fieldMapping() const { return mapping_; }
  void setFieldMapping(FieldMapping m) { mapping_ = m; }
  const std::shared_ptr<FormatSettings>& settings() const { return settings_; }

  // Runs after this component opened a link itself (not when it adopts one). An error in it closes
  // the link again and reaches whoever opened the connection.
  std::function<void(Connection&)> afterConnect;

  void open();
  void close();
  bool isOpen() const;

  // Works on the link published under handle (see handle()); the host's session, its transaction.
  void adopt(quintptr handle);
  bool isAdopted() const { return adopted_; }
  // Publishes the open link so that another component can adopt it; 0 when closed.
  quintptr handle();

  bool inTransaction() const;
  void startTransaction();
  void commit();
  void rollback();

  // One statement with named values (names without case, a missing one binds null). Rows affected.
  qint64 execute(const QString& sql, const QVariantHash& params = {});

  Driver* driver() const { return link_.get(); }
  // Changes whenever the link changes (open, close, adopt): statements prepared on an older link
  // must be prepared again.
  quint64 linkId() const { return linkId_; }
  std::unique_ptr<Result> createResult();  // throws when closed

  // Datasets on this connection; closing the connection closes them.
  void attachDataSet(DataSet* ds);
  void detachDataSet(DataSet* ds);

 private:
  void checkOpen() const;
  QString scrub(const QString& text) const;

  QString name_;
  QString scope_;
  QString driverName_ = QStringLiteral("ENGINE");
  QStringList params_;
  FieldMapping mapping_ = FieldMapping::AllNumbersFloat;
  std::shared_ptr<FormatSettings> settings_;
  std::shared_ptr<Driver> link_;
  bool adopted_ = false;
  quintptr handle_ = 0;
  quint64 linkId_ = 0;
  QList<DataSet*> dataSets_;
};

// The password of an "IDENTIFIED BY" clause written as an Oracle quoted identifier, so that no
// character of it can change the statement. A password that cannot be written so (a double quote,
// a line break or a NUL) is refused with a DataError that does not show it.
ZORDA_DATA_EXPORT QString quotedPassword(const QString& password);
// "SET ROLE <role> IDENTIFIED BY <password>" on the connection; an error's text never holds the
// password.
ZORDA_DATA_EXPORT void setRole(Connection& connection, const QString& role, const QString& password);
// The text with every occurrence of the password (quoted or bare) hidden.
ZORDA_DATA_EXPORT QString hidePassword(QString text, const QString& password);

}  // namespace zorda::data
