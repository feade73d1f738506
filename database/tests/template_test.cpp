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

// A template in folder under name that the schema never holds: nothing but a table ZORDA.MARCA.
// Writing the whole schema here would only make the cases slow (minutes under the sanitizers).
void writeMarkedTemplate(const QDir& folder, const QString& name) {
  auto db = ora::Database::open(folder.filePath(name), true);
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
  writeMarkedTemplate(QDir(built.path()), QStringLiteral("demo.db"));
  const QString path = work.filePath(QStringLiteral("test.db"));
  zorda::database::createDatabaseFromTemplate(path, true);
  EXPECT_TRUE(zorda::database::databaseTables(path).contains(QStringLiteral("ZORDA.MARCA")));
}

TEST_F(Templates, OneWrittenOnAnEarlierDayIsNot) {
  // A demo template's rows would carry yesterday's SYSDATE. The rule is the same for both kinds;
  // the schema kind is tried here (the other case took the demo kind) as it is quicker to build.
  writeMarkedTemplate(QDir(built.path()), QStringLiteral("schema.db"));
  QFile old(built.filePath(QStringLiteral("schema.db")));
  ASSERT_TRUE(old.open(QIODevice::ReadWrite));
  ASSERT_TRUE(old.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
  old.close();
  const QString path = work.filePath(QStringLiteral("test.db"));
  zorda::database::createDatabaseFromTemplate(path, false);
  const QStringList tables = zorda::database::databaseTables(path);
  EXPECT_FALSE(tables.contains(QStringLiteral("ZORDA.MARCA")));
  EXPECT_TRUE(tables.contains(QStringLiteral("ZORDA.CONFIG_ZORDA")));  // built afresh from the DDL
}

}  // namespace
