#pragma once
// A fresh embedded database with the schema created, for the database tests.

#include "database/database.h"
#include "platform/engine/engine.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// Readable QStrings in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace zorda::database::testing {

class SchemaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    registerStandins();
    db_ = ora::Database::open(dir_.filePath(QStringLiteral("test.db")), true);
    owner_ = db_->connectOwner();
    createSchema(*owner_);
  }

  // First column of the first row as text ("" for NULL or no row).
  static QString scalar(ora::Session& s, const QString& sql, const QHash<QString, ora::Value>& binds = {}) {
    auto st = s.prepare(sql);
    for (auto it = binds.cbegin(); it != binds.cend(); ++it) st->bind(it.key(), it.value());
    st->execute();
    if (!st->next()) return QString();
    return st->isNull(0) ? QString() : st->value(0).debugText();
  }
  static bool isNull(ora::Session& s, const QString& sql) {
    auto st = s.prepare(sql);
    st->execute();
    return !st->next() || st->isNull(0);
  }

  QTemporaryDir dir_;
  std::shared_ptr<ora::Database> db_;
  std::unique_ptr<ora::Session> owner_;
};

}  // namespace zorda::database::testing
