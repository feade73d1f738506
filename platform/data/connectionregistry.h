#pragma once
// The one connection registry of the process, shared by the host and every library loaded into it
// (this layer is a shared library for that reason). It knows:
//   - the connection components by scope (the library that owns them) and name ("Data_Base");
//   - the physical links published under a handle, which is how a library adopts the connection the
//     host opened (the handle travels through the library's connection export);
//   - the embedded engine databases: one per file for the whole process, however many connections;
//   - the drivers by name ("ENGINE", "ODBC").

#include "platform/data/zorda_data_export.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

namespace ora {
class Database;
}

namespace zorda::data {

class Connection;
class Driver;

class ZORDA_DATA_EXPORT ConnectionRegistry {
 public:
  static ConnectionRegistry& instance();

  Connection* find(const QString& name, const QString& scope = QString()) const;  // name without case
  QList<Connection*> connections() const;

  // Physical links handed between components. A handle stays valid while the link is published.
  quintptr publish(const std::shared_ptr<Driver>& link);
  void unpublish(quintptr handle);
  std::shared_ptr<Driver> link(quintptr handle) const;

  // The engine database of a file, opened once per process. Without create, a missing file is an
  // error as an unknown service name is for a server.
  std::shared_ptr<ora::Database> engineDatabase(const QString& path, bool create = false);

  using DriverFactory = std::function<std::unique_ptr<Driver>()>;
  void registerDriver(const QString& name, DriverFactory factory);
  std::unique_ptr<Driver> createDriver(const QString& name) const;

  ConnectionRegistry(const ConnectionRegistry&) = delete;
  ConnectionRegistry& operator=(const ConnectionRegistry&) = delete;

 private:
  friend class Connection;
  ConnectionRegistry();
  ~ConnectionRegistry();
  void add(Connection* c);
  void remove(Connection* c);

  struct Private;
  std::unique_ptr<Private> d;
};

}  // namespace zorda::data
