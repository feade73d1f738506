#pragma once
// The driver of the embedded Oracle-compatible engine. The server name is the database file; every
// connection of the process to one file shares one engine database (kept by the connection registry)
// and has a session of its own. An empty user name connects as the file's owner.

#include "platform/data/driver.h"
#include "platform/data/zorda_data_export.h"
#include "platform/engine/value.h"

#include <functional>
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

// What the engine driver sends to its sessions, for tools that measure a screen against the bare
// statements it runs (the benchmarks): every statement executed (its text as prepared and its values in
// the session's parameter order) and every transaction start, commit and rollback. None is watched
// unless one is set; setting an empty function stops it.
struct EngineStatementEvent {
  enum class Kind { Statement, StartTransaction, Commit, Rollback };
  Kind kind = Kind::Statement;
  QString text;
  std::vector<ora::Value> values;
};
ZORDA_DATA_EXPORT void setEngineStatementObserver(std::function<void(const EngineStatementEvent&)> observer);

}  // namespace zorda::data
