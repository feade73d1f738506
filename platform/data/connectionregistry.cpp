/*
 * Holds the process-wide tables of connections, published links, engine databases and driver
 * factories behind one mutex. The mutex is not recursive, so no method here calls another while
 * holding it. A link travels between components as a number: publish hands out its handle, link
 * turns that back into the shared driver, and unpublish ends the lookup while components already
 * holding the driver keep it.
 */
#include "platform/data/connectionregistry.h"

#include "platform/data/connection.h"
#include "platform/data/dataerror.h"
#include "platform/data/enginedriver.h"
#include "platform/data/odbcdriver.h"
#include "platform/engine/engine.h"

#include <QFileInfo>
#include <QHash>
#include <QMutex>

namespace zorda::data {

struct ConnectionRegistry::Private {
  mutable QMutex mutex;
  QList<Connection*> connections;
  QHash<quintptr, std::shared_ptr<Driver>> links;
  // Starts at 1 because 0 is what a closed connection reports as its handle.
  quintptr nextHandle = 1;
  // Weak, so the registry does not keep a database alive: once its last holder drops it, the next
  // request opens the file again.
  QHash<QString, std::weak_ptr<ora::Database>> databases;
  QHash<QString, DriverFactory> drivers;
};

ConnectionRegistry::ConnectionRegistry() : d(std::make_unique<Private>()) {
  d->drivers.insert(QStringLiteral("ENGINE"), [] { return std::make_unique<EngineDriver>(); });
  d->drivers.insert(QStringLiteral("ODBC"), [] { return std::make_unique<OdbcDriver>(); });
}

ConnectionRegistry::~ConnectionRegistry() = default;

ConnectionRegistry& ConnectionRegistry::instance() {
  static ConnectionRegistry registry;
  return registry;
}

void ConnectionRegistry::add(Connection* c) {
  QMutexLocker lock(&d->mutex);
  d->connections.append(c);
}

void ConnectionRegistry::remove(Connection* c) {
  QMutexLocker lock(&d->mutex);
  d->connections.removeAll(c);
}

Connection* ConnectionRegistry::find(const QString& name, const QString& scope) const {
  QMutexLocker lock(&d->mutex);
  for (Connection* c : d->connections)
    if (c->scope() == scope && c->name().compare(name, Qt::CaseInsensitive) == 0)
      return c;
  return nullptr;
}

QList<Connection*> ConnectionRegistry::connections() const {
  QMutexLocker lock(&d->mutex);
  return d->connections;
}

quintptr ConnectionRegistry::publish(const std::shared_ptr<Driver>& link) {
  QMutexLocker lock(&d->mutex);
  // A link already published keeps its handle, so publishing it twice leaves one entry to remove.
  for (auto it = d->links.cbegin(); it != d->links.cend(); ++it)
    if (it.value() == link)
      return it.key();
  const quintptr h = d->nextHandle++;
  d->links.insert(h, link);
  return h;
}

void ConnectionRegistry::unpublish(quintptr handle) {
  QMutexLocker lock(&d->mutex);
  d->links.remove(handle);
}

std::shared_ptr<Driver> ConnectionRegistry::link(quintptr handle) const {
  QMutexLocker lock(&d->mutex);
  // An unknown or unpublished handle gives a null pointer.
  return d->links.value(handle);
}

std::shared_ptr<ora::Database> ConnectionRegistry::engineDatabase(const QString& path, bool create) {
  const QFileInfo info(path);
  // An existing file is keyed by its canonical path, so a relative path or a symbolic link finds
  // the same entry; a missing file has no canonical path.
  const QString key = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
  // Held through the opening too, or two threads could both miss the entry and open one file
  // twice.
  QMutexLocker lock(&d->mutex);
  if (auto db = d->databases.value(key).lock())
    return db;
  if (!info.exists() && !create)
    throw DatabaseError(QStringLiteral("ORA-12154: TNS:could not resolve the connect identifier specified"), 12154);
  std::shared_ptr<ora::Database> db;
  try {
    db = ora::Database::open(key, create);
  } catch (const ora::OraError& e) {
    throw DatabaseError(e.text(), e.code());
  }
  d->databases.insert(key, db);
  return db;
}

void ConnectionRegistry::registerDriver(const QString& name, DriverFactory factory) {
  QMutexLocker lock(&d->mutex);
  d->drivers.insert(name.toUpper(), std::move(factory));
}

std::unique_ptr<Driver> ConnectionRegistry::createDriver(const QString& name) const {
  // The factory is copied under the lock and run after it is released, so a factory may use the
  // registry itself.
  DriverFactory f;
  {
    QMutexLocker lock(&d->mutex);
    f = d->drivers.value(name.toUpper());
  }
  if (!f)
    throw DataError(QStringLiteral("Driver '%1' não encontrado").arg(name));
  return f();
}

}  // namespace zorda::data
