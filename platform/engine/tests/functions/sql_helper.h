#pragma once
// A raw SQLite connection with the engine's functions registered on a FakeSession, and a way to read
// one expression back as text: NULL as "NULL", integers plainly, reals in their shortest form with a
// ".0" when integral (so that 2 and 2.0 differ), texts as they are, errors as their message.

#include "fake_session.h"

#include "platform/engine/functions.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace ora::test {

class SqlFunctions : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(sqlite3_open(":memory:", &db_), SQLITE_OK);
    registerFunctions(db_, &session_);
  }
  void TearDown() override { sqlite3_close(db_); }

  static QString render(sqlite3_stmt* st, int col) {
    switch (sqlite3_column_type(st, col)) {
      case SQLITE_NULL: return QStringLiteral("NULL");
      case SQLITE_INTEGER: return QString::number(sqlite3_column_int64(st, col));
      case SQLITE_FLOAT: {
        const double d = sqlite3_column_double(st, col);
        QString s = shortestDecimal(d);
        if (!s.contains(QLatin1Char('.'))) s += QStringLiteral(".0");
        return s;
      }
      case SQLITE_TEXT:
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, col)), sqlite3_column_bytes(st, col));
      default: return QStringLiteral("BLOB");
    }
  }

  // Runs a statement; the first column of each row joined by '|', or the error text.
  QString query(const QString& sql) {
    sqlite3_stmt* st = nullptr;
    const QByteArray u = sql.toUtf8();
    if (sqlite3_prepare_v2(db_, u.constData(), u.size(), &st, nullptr) != SQLITE_OK)
      return QStringLiteral("PREPARE: ") + QString::fromUtf8(sqlite3_errmsg(db_));
    QStringList rows;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      if (sqlite3_column_count(st) > 0) rows << render(st, 0);
    }
    QString out = rows.join(QLatin1Char('|'));
    if (rc != SQLITE_DONE) out = QString::fromUtf8(sqlite3_errmsg(db_));
    sqlite3_finalize(st);
    return out;
  }

  QString eval(const QString& expression) { return query(QStringLiteral("SELECT ") + expression); }

  void exec(const char* sql) {
    char* err = nullptr;
    ASSERT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
  }

  struct Case {
    const char* expression;
    const char* expected;
  };

  void check(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
      EXPECT_EQ(eval(QString::fromUtf8(c.expression)).toStdString(), std::string(c.expected)) << c.expression;
    }
  }

  void brazilian() { session_.nls() = Nls::brazilian(); }

  sqlite3* db_ = nullptr;
  FakeSession session_;
};

}  // namespace ora::test
