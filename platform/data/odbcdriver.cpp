#include "platform/data/odbcdriver.h"

#include "platform/data/connection.h"
#include "platform/data/dataerror.h"
#include "platform/data/formatsettings.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <atomic>

namespace zorda::data {

// ---------------------------------------------------------------- types

ora::OraType oraTypeOfOdbc(int sqlType, int size, int decimals, bool nullable) {
  ora::OraType t;
  switch (sqlType) {
    case 2:   // SQL_NUMERIC
    case 3:   // SQL_DECIMAL
      t = size > 0 ? ora::OraType::number(size, decimals, true) : ora::OraType::number();
      break;
    case 4: t = ora::OraType::number(10, 0, true); break;    // SQL_INTEGER
    case 5: t = ora::OraType::number(5, 0, true); break;     // SQL_SMALLINT
    case -6: t = ora::OraType::number(3, 0, true); break;    // SQL_TINYINT
    case -5: t = ora::OraType::number(19, 0, true); break;   // SQL_BIGINT
    case -7: t = ora::OraType::number(1, 0, true); break;    // SQL_BIT
    case 6:   // SQL_FLOAT
    case 7:   // SQL_REAL
    case 8:   // SQL_DOUBLE
      t = ora::OraType::number();
      break;
    case 9:   // SQL_DATETIME / SQL_DATE
    case 10:  // SQL_TIME
    case 11:  // SQL_TIMESTAMP
    case 91:  // SQL_TYPE_DATE
    case 92:  // SQL_TYPE_TIME
    case 93:  // SQL_TYPE_TIMESTAMP
      t = ora::OraType::date();
      break;
    case -1:   // SQL_LONGVARCHAR
    case -10:  // SQL_WLONGVARCHAR
      t = ora::OraType::clob();
      break;
    case -2:  // SQL_BINARY
    case -3:  // SQL_VARBINARY
    case -4:  // SQL_LONGVARBINARY
      t = ora::OraType::blob();
      break;
    default:  // SQL_CHAR, SQL_VARCHAR, SQL_WCHAR, SQL_WVARCHAR and anything else
      t = ora::OraType::varchar2(size > 0 ? size : 0);
      break;
  }
  t.nullable = nullable;
  return t;
}

namespace {

DatabaseError odbcError(const QSqlError& e) {
  QString text = e.databaseText().isEmpty() ? e.text() : e.databaseText();
  // Keep the server's own message: "[Oracle][ODBC][Ora]ORA-00001: ..." -> "ORA-00001: ..."
  static const QRegularExpression ora(QStringLiteral("ORA-\\d{5}:.*"), QRegularExpression::DotMatchesEverythingOption);
  const auto m = ora.match(text);
  if (m.hasMatch())
    text = m.captured(0);
  text = text.trimmed();
  return DatabaseError(text, e.nativeErrorCode().toInt());
}

// ---------------------------------------------------------------- Qt backend

class QtOdbcBackend;

class QtOdbcStatement : public OdbcStatement {
 public:
  QtOdbcStatement(QtOdbcBackend& b, const QSqlDatabase& db);
  ~QtOdbcStatement() override;

  void detach() {
    query_ = QSqlQuery();
    backend_ = nullptr;
  }
  void prepare(const QString& text) override {
    check();
    query_ = QSqlQuery(db_);
    query_.setForwardOnly(true);
    query_.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    if (!query_.prepare(text))
      throw odbcError(query_.lastError());
  }
  void bind(int position, const QVariant& value, ParamDirection direction) override {
    QSql::ParamType t = QSql::In;
    if (direction == ParamDirection::Output || direction == ParamDirection::Result)
      t = QSql::Out;
    else if (direction == ParamDirection::InputOutput)
      t = QSql::InOut;
    // A null needs a type for the driver; text is the one every source converts.
    query_.bindValue(position, value.isValid() ? value : QVariant(QMetaType::fromType<QString>()), t);
  }
  void execute() override {
    check();
    if (!query_.exec())
      throw odbcError(query_.lastError());
  }
  bool isSelect() const override { return query_.isSelect(); }
  std::vector<ColumnDesc> columns() const override {
    std::vector<ColumnDesc> out;
    const QSqlRecord rec = query_.record();
    for (int i = 0; i < rec.count(); ++i) {
      const QSqlField f = rec.field(i);
      ColumnDesc c;
      c.name = f.name();
      c.type = oraTypeOfOdbc(f.typeID(), f.length(), f.precision(), f.requiredStatus() != QSqlField::Required);
      if (!f.tableName().isEmpty()) {
        c.type.table = f.tableName();
        c.type.column = f.name();
      }
      out.push_back(c);
    }
    return out;
  }
  bool next() override { return query_.next(); }
  QVariant value(int column) const override { return query_.value(column); }
  qint64 rowsAffected() const override { return query_.numRowsAffected(); }
  QVariant boundValue(int position) const override { return query_.boundValue(position); }
  void finish() override { query_.finish(); }

 private:
  void check() const {
    if (!backend_)
      throw DataError(QStringLiteral("Banco de dados não conectado"));
  }
  QtOdbcBackend* backend_;
  QSqlDatabase db_;
  QSqlQuery query_;
};

class QtOdbcBackend : public OdbcBackend {
 public:
  ~QtOdbcBackend() override { close(); }

  void open(const QString& source, const QString& user, const QString& password) override {
    close();
    static std::atomic<int> counter{0};
    name_ = QStringLiteral("zorda_odbc_%1").arg(++counter);
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name_);
      if (!db.isValid()) {
        QSqlDatabase::removeDatabase(name_);
        name_.clear();
        throw DataError(QStringLiteral("Driver ODBC não disponível"));
      }
      db.setDatabaseName(source);
      db.setUserName(user);
      db.setPassword(password);
      if (!db.open()) {
        const QString text = hidePassword(odbcError(db.lastError()).text(), password);
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
        name_.clear();
        throw DatabaseError(text);
      }
    }
    open_ = true;
  }

  void close() override {
    for (QtOdbcStatement* s : std::vector<QtOdbcStatement*>(live_))
      s->detach();
    live_.clear();
    if (!name_.isEmpty()) {
      {
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        db.close();
      }
      QSqlDatabase::removeDatabase(name_);
      name_.clear();
    }
    open_ = false;
  }

  bool isOpen() const override { return open_; }

  void begin() override {
    QSqlDatabase db = QSqlDatabase::database(name_, false);
    if (!db.transaction())
      throw odbcError(db.lastError());
  }
  void commit() override {
    QSqlDatabase db = QSqlDatabase::database(name_, false);
    if (!db.commit())
      throw odbcError(db.lastError());
  }
  void rollback() override {
    QSqlDatabase db = QSqlDatabase::database(name_, false);
    if (!db.rollback())
      throw odbcError(db.lastError());
  }

  std::unique_ptr<OdbcStatement> createStatement() override {
    if (!open_)
      throw DataError(QStringLiteral("Banco de dados não conectado"));
    return std::make_unique<QtOdbcStatement>(*this, QSqlDatabase::database(name_, false));
  }

  std::vector<QtOdbcStatement*> live_;

 private:
  QString name_;
  bool open_ = false;
};

QtOdbcStatement::QtOdbcStatement(QtOdbcBackend& b, const QSqlDatabase& db) : backend_(&b), db_(db) {
  b.live_.push_back(this);
}

QtOdbcStatement::~QtOdbcStatement() {
  if (backend_)
    std::erase(backend_->live_, this);
}

// ---------------------------------------------------------------- result

QVariant toFieldValue(const QVariant& v, FieldType as) {
  if (!v.isValid() || v.isNull())
    return {};
  static const FormatSettings pointDecimal = [] {
    FormatSettings s;
    s.decimalSeparator = QLatin1Char('.');
    s.thousandSeparator = QLatin1Char(',');
    s.shortDateFormat = QStringLiteral("yyyy-mm-dd");
    return s;
  }();
  if ((as == FieldType::DateTime || as == FieldType::Date) && v.typeId() == QMetaType::QString) {
    const QDateTime dt = QDateTime::fromString(v.toString(), Qt::ISODate);
    if (dt.isValid())
      return dt;
  }
  return convertValue(v, as, pointDecimal);
}

class OdbcResult : public Result {
 public:
  explicit OdbcResult(OdbcBackend& b) : backend_(b) {}

  void prepare(const ParsedSql& parsed) override {
    stmt_ = backend_.createStatement();
    order_.clear();
    for (const auto& o : parsed.occurrences)
      order_.push_back(o.param);
    stmt_->prepare(parsed.positionalText());
    columns_.clear();
  }
  void execute(const std::vector<BindValue>& binds) override {
    for (int k = 0; k < int(order_.size()); ++k) {
      const int p = order_[k];
      const BindValue b = p < int(binds.size()) ? binds[p] : BindValue();
      stmt_->bind(k, b.value, b.direction);
    }
    stmt_->execute();
    columns_ = stmt_->isSelect() ? stmt_->columns() : std::vector<ColumnDesc>();
  }
  bool isQuery() const override { return stmt_ && stmt_->isSelect(); }
  const std::vector<ColumnDesc>& columns() const override { return columns_; }
  bool next() override { return stmt_->next(); }
  QVariant value(int column, FieldType as) const override { return toFieldValue(stmt_->value(column), as); }
  qint64 rowsAffected() const override { return stmt_->rowsAffected(); }
  QVariant outValue(int param) const override {
    for (int k = 0; k < int(order_.size()); ++k)
      if (order_[k] == param)
        return stmt_->boundValue(k);
    return {};
  }
  void finish() override {
    if (stmt_)
      stmt_->finish();
  }

 private:
  OdbcBackend& backend_;
  std::unique_ptr<OdbcStatement> stmt_;
  std::vector<int> order_;  // bind position -> layer parameter
  std::vector<ColumnDesc> columns_;
};

}  // namespace

std::unique_ptr<OdbcBackend> createQtOdbcBackend() { return std::make_unique<QtOdbcBackend>(); }

OdbcDriver::OdbcDriver() : backend_(createQtOdbcBackend()) {}

OdbcDriver::OdbcDriver(std::unique_ptr<OdbcBackend> backend) : backend_(std::move(backend)) {}

OdbcDriver::~OdbcDriver() {
  try {
    close();
  } catch (...) {
  }
}

void OdbcDriver::open(const QString& server, const QString& user, const QString& password) {
  backend_->open(server, user, password);
  inTransaction_ = false;
}

void OdbcDriver::close() {
  backend_->close();
  inTransaction_ = false;
}

bool OdbcDriver::isOpen() const { return backend_->isOpen(); }

std::unique_ptr<Result> OdbcDriver::createResult() {
  if (!backend_->isOpen())
    throw DataError(QStringLiteral("Banco de dados não conectado"));
  return std::make_unique<OdbcResult>(*backend_);
}

void OdbcDriver::startTransaction() {
  backend_->begin();
  inTransaction_ = true;
}

void OdbcDriver::commit() {
  backend_->commit();
  inTransaction_ = false;
}

void OdbcDriver::rollback() {
  backend_->rollback();
  inTransaction_ = false;
}

}  // namespace zorda::data
