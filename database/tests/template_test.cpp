// Which template createDatabaseFromTemplate copies. It decides once per kind and process, so these
// cases are a program of their own, each on one kind.

#include "database/database.h"
#include "database/demofile.h"
#include "database/tests/testdb.h"  // PrintTo for QString
#include "platform/engine/engine.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// A template in folder under name that the schema alone never holds: a table ZORDA.MARCA.
void writeMarkedTemplate(const QDir& folder, const QString& name) {
  const QString file = folder.filePath(name);
  zorda::database::writeDatabaseTemplate(file, false);
  auto db = ora::Database::open(file, false);
  db->connectOwner()->execute(QStringLiteral("CREATE TABLE ZORDA.MARCA (ID NUMBER)"));
}

class Templates : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(built.isValid());
    ASSERT_TRUE(work.isValid());
    zorda::database::registerStandins();
    qputenv("ZORDA_DATABASE_TEMPLATES", built.path().toLocal8Bit());
  }
  QTemporaryDir built, work;
};

TEST_F(Templates, OneTheBuildWroteTodayIsCopied) {
  writeMarkedTemplate(QDir(built.path()), QStringLiteral("schema.db"));
  const QString path = work.filePath(QStringLiteral("test.db"));
  zorda::database::createDatabaseFromTemplate(path, false);
  EXPECT_TRUE(zorda::database::databaseTables(path).contains(QStringLiteral("ZORDA.MARCA")));
}

TEST_F(Templates, OneWrittenOnAnEarlierDayIsNot) {
  // Its demo rows would carry yesterday's SYSDATE.
  writeMarkedTemplate(QDir(built.path()), QStringLiteral("demo.db"));
  QFile old(built.filePath(QStringLiteral("demo.db")));
  ASSERT_TRUE(old.open(QIODevice::ReadWrite));
  ASSERT_TRUE(old.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
  old.close();
  const QString path = work.filePath(QStringLiteral("test.db"));
  zorda::database::createDatabaseFromTemplate(path, true);
  EXPECT_FALSE(zorda::database::databaseTables(path).contains(QStringLiteral("ZORDA.MARCA")));
  auto db = ora::Database::open(path, false);
  auto owner = db->connectOwner();
  auto st = owner->prepare(QStringLiteral("SELECT COUNT(*) FROM ZORDA.CONFIG_ZORDA"));
  st->execute();
  ASSERT_TRUE(st->next());
  EXPECT_EQ(st->value(0).debugText(), u"1");  // the demo's own row
}

}  // namespace
