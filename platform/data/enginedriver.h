#pragma once
// The driver of the embedded Oracle-compatible engine. The server name is the database file; every
// connection of the process to one file shares one engine database (kept by the connection registry)
// and has a session of its own. An empty user name connects as the file's owner.

#include "platform/data/driver.h"

#include <vector>

namespace ora {
class Database;
class Session;
}  // namespace ora

namespace zorda::data {

class EngineResult;

class EngineDriver : public Driver {
 public:
  EngineDriver();
  ~EngineDriver() override;

  QString name() const override { return QStringLiteral("ENGINE"); }
  void open(const QString& server, const QString& user, const QString& password) override;
  void close() override;
  bool isOpen() const override;
  std::unique_ptr<Result> createResult() override;
  bool inTransaction() const override;
  void startTransaction() override;
  void commit() override;
  void rollback() override;

  // The engine session, for tools that need more than SQL (nullptr when closed).
  ora::Session* session() const { return session_.get(); }

 private:
  friend class EngineResult;
  // Statements die with their session: closing detaches every live result first.
  std::vector<EngineResult*> live_;
  std::shared_ptr<ora::Database> database_;
  std::unique_ptr<ora::Session> session_;
};

}  // namespace zorda::data
