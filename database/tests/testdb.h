#pragma once
// A fresh embedded database with the schema created, for the database tests.

#include "database/database.h"
#include "platform/engine/engine.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <span>

// Readable QStrings in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace zorda::database::testing {

struct ExprCase {
  const char* expression;  // selected from DUAL
  const char* expected;    // text of the result; "" for NULL
};

class SchemaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    registerStandins();
    createDatabaseFromTemplate(dir_.filePath(QStringLiteral("test.db")));
    db_ = ora::Database::open(dir_.filePath(QStringLiteral("test.db")), false);
    owner_ = db_->connectOwner();
  }

  // First column of the first row as text ("" for NULL or no row).
  static QString scalar(ora::Session& s, const QString& sql, const QHash<QString, ora::Value>& binds = {}) {
    auto st = s.prepare(sql);
    for (auto it = binds.cbegin(); it != binds.cend(); ++it) st->bind(it.key(), it.value());
    st->execute();
    if (!st->next()) return QString();
    return st->isNull(0) ? QString() : st->value(0).debugText();
  }
  // Each expression selected from DUAL gives its expected text ("" for NULL); an error fails that
  // case alone, named by its expression.
  void expectFromDual(std::span<const ExprCase> cases) {
    for (const ExprCase& c : cases) {
      try {
        EXPECT_EQ(scalar(*owner_, QStringLiteral("SELECT %1 FROM DUAL").arg(QString::fromUtf8(c.expression))),
                  QString::fromUtf8(c.expected))
            << c.expression;
      } catch (const ora::OraError& e) {
        ADD_FAILURE() << c.expression << ": " << e.what();
      }
    }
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
