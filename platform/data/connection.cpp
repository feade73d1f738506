/*
 * Keeps a named, scoped link to a database and passes statements and transactions on to its
 * Driver. The link is either opened here from the NAME=value parameters or adopted from a handle
 * another connection published, and only an opened one is closed here. Attached datasets are
 * closed before the link goes. Errors from opening the link pass through scrub(), so they do not
 * carry the password.
 */
#include "platform/data/connection.h"

#include "platform/data/connectionregistry.h"
#include "platform/data/dataerror.h"
#include "platform/data/dataset.h"
#include "platform/data/driver.h"

#include <QRegularExpression>

#include <atomic>

namespace zorda::data {

namespace {
// Unique across all connections of the process. open(), close() and adopt() each take a new one,
// so a link that was replaced can be told from the present one.
quint64 newLinkId() {
  static std::atomic<quint64> next{1};
  return next++;
}
}  // namespace

Connection::Connection(const QString& name, const QString& scope)
    : name_(name), scope_(scope), settings_(std::make_shared<FormatSettings>(FormatSettings::brazilian())) {
  ConnectionRegistry::instance().add(this);
}

Connection::~Connection() {
  // The datasets are told first and the list emptied, so the close() below no longer calls into
  // them. A destructor must not throw, hence the swallowed errors.
  for (DataSet* ds : dataSets_)
    ds->connectionGone();
  dataSets_.clear();
  try {
    close();
  } catch (...) {
  }
  ConnectionRegistry::instance().remove(this);
}

void Connection::setParamsText(const QString& text) {
  static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
  QStringList lines = text.split(breaks);
  lines.removeAll(QString());
  params_ = lines;
}

// The first matching line wins and the value starts after the first "=", so "PASSWORD=a=b" gives
// "a=b". A missing key and an empty value both give an empty text.
QString Connection::param(const QString& key) const {
  for (const QString& line : params_) {
    const int eq = line.indexOf(QLatin1Char('='));
    if (eq >= 0 && QStringView(line).left(eq).compare(key, Qt::CaseInsensitive) == 0)
      return line.mid(eq + 1);
  }
  return {};
}

void Connection::setParam(const QString& key, const QString& value) {
  for (QString& line : params_) {
    const int eq = line.indexOf(QLatin1Char('='));
    if (eq >= 0 && QStringView(line).left(eq).compare(key, Qt::CaseInsensitive) == 0) {
      line = key + QLatin1Char('=') + value;
      return;
    }
  }
  params_ << key + QLatin1Char('=') + value;
}

QString Connection::scrub(const QString& text) const {
  // A driver may echo what it was given; the password, however short, never leaves in an error text.
  QString t = hidePassword(text, param(QStringLiteral("PASSWORD")));
  // Also masks what follows such a key in a driver's text, up to the next semicolon:
  // "PWD=abc;DB=x" becomes "PWD=********;DB=x".
  static const QRegularExpression pwd(QStringLiteral("(PWD|PASSWORD)\\s*=\\s*[^;]*"),
                                      QRegularExpression::CaseInsensitiveOption);
  t.replace(pwd, QStringLiteral("\\1=********"));
  return t;
}

void Connection::open() {
  if (isOpen())
    return;
  // Held locally until it has opened, so a failure leaves the connection closed as it was.
  auto link = std::shared_ptr<Driver>(ConnectionRegistry::instance().createDriver(driverName_));
  try {
    link->open(param(QStringLiteral("SERVER NAME")), param(QStringLiteral("USER NAME")),
               param(QStringLiteral("PASSWORD")));
  } catch (const DatabaseError& e) {
    throw DatabaseError(scrub(e.text()), e.code());
  } catch (const DataError& e) {
    throw DataError(scrub(e.text()));
  }
  link_ = link;
  adopted_ = false;
  linkId_ = newLinkId();
  // Runs with the link already in place, so it can execute statements. If it throws, the link is
  // closed again: a connection is never left open half prepared.
  if (afterConnect) {
    try {
      afterConnect(*this);
    } catch (...) {
      close();
      throw;
    }
  }
}

void Connection::close() {
  // Loops over a copy, since a dataset that detaches while closing would change the list under the
  // loop.
  for (DataSet* ds : QList<DataSet*>(dataSets_))
    ds->close();
  if (handle_) {
    ConnectionRegistry::instance().unpublish(handle_);
    handle_ = 0;
  }
  // An adopted link belongs to the host, so it is let go but not closed.
  if (link_ && !adopted_)
    link_->close();
  link_.reset();
  adopted_ = false;
  linkId_ = newLinkId();
}

bool Connection::isOpen() const { return link_ && link_->isOpen(); }

void Connection::adopt(quintptr handle) {
  // Checked before close(), so an invalid handle leaves the present link untouched.
  auto link = ConnectionRegistry::instance().link(handle);
  if (!link || !link->isOpen())
    throw DataError(QStringLiteral("Conexão do aplicativo hospedeiro inválida"));
  close();
  link_ = link;
  adopted_ = true;
  linkId_ = newLinkId();
}

quintptr Connection::handle() {
  if (!isOpen())
    return 0;
  // Published once and then reused, so repeated calls give the same handle until close() withdraws
  // it.
  if (!handle_)
    handle_ = ConnectionRegistry::instance().publish(link_);
  return handle_;
}

void Connection::checkOpen() const {
  if (!isOpen())
    throw DataError(QStringLiteral("Banco de dados '%1' não conectado").arg(name_));
}

bool Connection::inTransaction() const { return isOpen() && link_->inTransaction(); }

void Connection::startTransaction() {
  checkOpen();
  if (link_->inTransaction())
    throw DataError(QStringLiteral("Transação já está ativa"));
  link_->startTransaction();
}

void Connection::commit() {
  checkOpen();
  if (!link_->inTransaction())
    throw DataError(QStringLiteral("Nenhuma transação ativa"));
  link_->commit();
}

void Connection::rollback() {
  checkOpen();
  if (!link_->inTransaction())
    throw DataError(QStringLiteral("Nenhuma transação ativa"));
  link_->rollback();
}

std::unique_ptr<Result> Connection::createResult() {
  checkOpen();
  return link_->createResult();
}

// Binds by name. A value whose name is not in the statement throws before anything is prepared; a
// name without a value goes with a default BindValue.
qint64 Connection::execute(const QString& sql, const QVariantHash& params) {
  const ParsedSql parsed = parseSql(sql);
  std::vector<BindValue> binds(parsed.names.size());
  for (auto it = params.cbegin(); it != params.cend(); ++it) {
    const int idx = parsed.indexOf(it.key());
    if (idx < 0)
      throw DataError(QStringLiteral("Parâmetro '%1' não encontrado").arg(it.key()));
    binds[idx].value = it.value();
  }
  auto r = createResult();
  r->prepare(parsed);
  r->execute(binds);
  const qint64 n = r->rowsAffected();
  r->finish();
  return n;
}

void Connection::attachDataSet(DataSet* ds) {
  if (!dataSets_.contains(ds))
    dataSets_.append(ds);
}

void Connection::detachDataSet(DataSet* ds) { dataSets_.removeAll(ds); }

// Refuses characters that would end the quoted text or break the line, because the password
// becomes part of the statement itself.
QString quotedPassword(const QString& password) {
  if (password.isEmpty() || password.contains(u'"') || password.contains(u'\n') || password.contains(u'\r') ||
      password.contains(QChar(0)))
    throw DataError(QStringLiteral("A senha configurada não pode ser usada: vazia ou com aspas duplas ou quebra de linha."));
  return u'"' + password + u'"';
}

QString hidePassword(QString text, const QString& password) {
  // Replacing an empty text would put the mask between all characters.
  if (password.isEmpty())
    return text;
  // The quoted form goes first, so its quotes disappear with it.
  text.replace(u'"' + password + u'"', QStringLiteral("********"));
  text.replace(password, QStringLiteral("********"));
  return text;
}

void setRole(Connection& connection, const QString& role, const QString& password) {
  // The statement holds the password in clear, and an error may quote it; both handlers below mask
  // it and keep the kind of error.
  const QString statement = QStringLiteral("SET ROLE ") + role + QStringLiteral(" IDENTIFIED BY ") + quotedPassword(password);
  try {
    connection.execute(statement);
  } catch (const DatabaseError& e) {
    throw DatabaseError(hidePassword(e.text(), password), e.code());
  } catch (const DataError& e) {
    throw DataError(hidePassword(e.text(), password));
  }
}

}  // namespace zorda::data
