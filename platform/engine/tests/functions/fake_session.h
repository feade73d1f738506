#pragma once
// A minimal Session for the function tests: NLS settings, a pinned SYSDATE, an in-memory sequence store
// and package state. Statements are not supported.

#include "platform/engine/engine.h"

#include <QHash>
#include <stdexcept>

namespace ora::test {

class FakeDatabase : public Database {
 public:
  std::unique_ptr<Session> connectOwner() override { return nullptr; }
  std::unique_ptr<Session> connect(const QString&, const QString&) override { return nullptr; }
  ServerClock& clock() override { return clock_; }
  const Catalog& catalog() const override { throw std::logic_error("no catalog in the function tests"); }
  QString path() const override { return QStringLiteral("/tmp/zorda_demo.db"); }
  int lockWaitMs() const override { return 0; }
  void setLockWaitMs(int) override {}

 private:
  ServerClock clock_;
};

class FakeSession : public Session {
 public:
  FakeSession() { sysdate_ = makeDateTime(2026, 3, 15, 10, 20, 30, 123456); }

  Database& database() override { return db_; }
  QString user() const override { return QStringLiteral("ZORDA"); }
  QString currentSchema() const override { return QStringLiteral("ZORDA"); }
  qint64 uid() const override { return 42; }
  std::unique_ptr<Statement> prepare(const QString&) override { throw std::logic_error("not supported"); }
  qint64 execute(const QString&, const QHash<QString, Value>&) override { throw std::logic_error("not supported"); }
  bool inTransaction() const override { return false; }
  void startTransaction() override {}
  void commit() override {}
  void rollback() override {}
  Nls& nls() override { return nls_; }
  PackageState& packageState() override { return state_; }
  DateTimeUs sysdate() override { return sysdate_; }
  qint64 nextval(const QString& schema, const QString& name) override {
    const QString key = schema + QLatin1Char('.') + name;
    if (!sequences_.contains(key)) throw OraError(err::SequenceNotFound, QStringLiteral("sequence does not exist"));
    current_[key] = ++sequences_[key];
    return current_[key];
  }
  qint64 currval(const QString& schema, const QString& name) override {
    const QString key = schema + QLatin1Char('.') + name;
    if (!sequences_.contains(key)) throw OraError(err::SequenceNotFound, QStringLiteral("sequence does not exist"));
    if (!current_.contains(key))
      throw OraError(8002, QStringLiteral("sequence %1.CURRVAL is not yet defined in this session").arg(name));
    return current_[key];
  }
  QStringList enabledRoles() const override { return {}; }

  void createSequence(const QString& fullName) { sequences_[fullName] = 0; }
  void setSysdate(DateTimeUs d) { sysdate_ = d; }

 private:
  FakeDatabase db_;
  Nls nls_;
  PackageState state_;
  DateTimeUs sysdate_;
  QHash<QString, qint64> sequences_;
  QHash<QString, qint64> current_;
};

}  // namespace ora::test
