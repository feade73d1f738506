// Sessions, transactions, sequences, users and locks through the public API.

#include "platform/engine/engine.h"
#include "platform/engine/oraerror.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ora;

namespace {

class SessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    db = Database::open(dir.filePath(QStringLiteral("test.db")));
  }
  // First column of every row, as debug text.
  static QStringList column(Session& s, const QString& sql) {
    auto st = s.prepare(sql);
    st->execute();
    QStringList out;
    while (st->next()) out << st->value(0).debugText();
    return out;
  }
  static QString errorOf(const std::function<void()>& f) {
    try {
      f();
    } catch (const OraError& e) {
      return e.text();
    }
    return QStringLiteral("(no error)");
  }
  QTemporaryDir dir;
  std::shared_ptr<Database> db;
};

TEST_F(SessionTest, DualHasOneRow) {
  auto s = db->connectOwner();
  EXPECT_EQ(column(*s, QStringLiteral("SELECT DUMMY FROM DUAL")), QStringList{QStringLiteral("X")});
  EXPECT_EQ(s->user(), QStringLiteral("ZORDA"));
  EXPECT_EQ(s->currentSchema(), QStringLiteral("ZORDA"));
}

}  // namespace
