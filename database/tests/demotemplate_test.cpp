// A new demo file copied from the build's demo template: only from a template of this build's schema
// and data written today, stamped as a demo file made from the scripts is, and what the making says
// while it runs.

#include "database/database.h"
#include "database/demofile.h"
#include "database/tests/testdb.h"  // PrintTo for QString
#include "platform/engine/engine.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class DemoTemplate : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(work.isValid());
    zorda::database::registerStandins();
    built = qEnvironmentVariable("ZORDA_DATABASE_TEMPLATES");
    ASSERT_FALSE(built.isEmpty()) << "the build's templates are named in every test's environment";
  }
  void TearDown() override { qputenv("ZORDA_DATABASE_TEMPLATES", built.toLocal8Bit()); }

  QString built;
  QTemporaryDir work;
};

TEST_F(DemoTemplate, ACopyIsStampedAsAMadeDemoFile) {
  ASSERT_FALSE(zorda::database::currentDatabaseTemplate(QStringLiteral("demo.db")).isEmpty());
  const QString path = work.filePath(QStringLiteral("demo.db"));
  QStringList said;
  const auto progress = [&said](const QString& line) { said << line; };
  ASSERT_TRUE(zorda::database::copyDemoTemplate(path, progress));
  {
    auto db = ora::Database::open(path, true);
    zorda::database::finishDemoDatabase(*db, {}, progress);
  }
  ASSERT_GE(said.size(), 2);
  EXPECT_TRUE(said.first().startsWith(QStringLiteral("Copiando o banco de demonstração do modelo da compilação")));
  EXPECT_TRUE(said.last().startsWith(QStringLiteral("Criando o banco do vínculo MASTER da demonstração: ")));

  const zorda::database::DemoCheck check = zorda::database::checkDemoDatabase(path);
  EXPECT_TRUE(check.current()) << check.description().toStdString();
  EXPECT_TRUE(check.userTables.isEmpty());
  EXPECT_TRUE(QFileInfo::exists(zorda::database::demoLinkDatabasePath(path)));
  // The demo's NF-e folders are beside the copy, as beside a file made from the scripts.
  auto db = ora::Database::open(path, false);
  auto owner = db->connectOwner();
  auto st = owner->prepare(QStringLiteral("SELECT COUNT(*), MIN(PASTA_DESTINO_NFE) FROM ZORDA_VEN.PARAMETROS"
                                          " WHERE PASTA_DESTINO_NFE IS NOT NULL"));
  st->execute();
  ASSERT_TRUE(st->next());
  if (st->value(0).asInteger() > 0)
    EXPECT_TRUE(st->value(1).asText().startsWith(work.path())) << st->value(1).asText().toStdString();
  // The link's rows are there: the schema template copied and the link's data loaded.
  auto link = ora::Database::open(zorda::database::demoLinkDatabasePath(path), false);
  EXPECT_TRUE(zorda::database::databaseTables(*link).contains(QStringLiteral("ZORDA.CONFIG_ZORDA")));
}

TEST_F(DemoTemplate, MakingFromTheScriptsSaysEachStep) {
  const QString path = work.filePath(QStringLiteral("made.db"));
  QStringList said;
  {
    auto db = ora::Database::open(path, true);
    zorda::database::createDemoDatabase(*db, [&said](const QString& line) { said << line; });
  }
  ASSERT_EQ(said.size(), 4) << said.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(said[0], QStringLiteral("Criando o esquema do banco de demonstração (%1 arquivos de DDL)...")
                         .arg(zorda::database::ddlFiles().size()));
  EXPECT_EQ(said[1], QStringLiteral("Carregando os dados de demonstração (%1 arquivos)...").arg(zorda::database::demoFiles().size()));
  EXPECT_EQ(said[2], QStringLiteral("Criando o banco do vínculo MASTER da demonstração: %1").arg(path + QStringLiteral(".master")));
  EXPECT_TRUE(said[3].startsWith(QStringLiteral("Banco de demonstração criado em "))) << said[3].toStdString();
  EXPECT_TRUE(said[3].endsWith(QStringLiteral(" s: ") + path)) << said[3].toStdString();
  EXPECT_TRUE(zorda::database::checkDemoDatabase(path).current());
}

// A template folder with the build's demo.db and schema.db copied and a stamp of its own.
class OtherTemplates : public DemoTemplate {
 protected:
  void SetUp() override {
    DemoTemplate::SetUp();
    ASSERT_TRUE(folder.isValid());
    for (const QString& f : QDir(built).entryList({QStringLiteral("*.db*"), QStringLiteral("demo.stamp")}, QDir::Files))
      ASSERT_TRUE(QFile::copy(QDir(built).filePath(f), QDir(folder.path()).filePath(f)));
    qputenv("ZORDA_DATABASE_TEMPLATES", folder.path().toLocal8Bit());
  }
  void age(const QString& name, int days) {
    QFile f(QDir(folder.path()).filePath(name));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addDays(-days), QFileDevice::FileModificationTime));
  }
  QTemporaryDir folder;
};

TEST_F(OtherTemplates, TheCopiedFolderServes) {
  EXPECT_FALSE(zorda::database::currentDatabaseTemplate(QStringLiteral("demo.db")).isEmpty());
}

TEST_F(OtherTemplates, OneWrittenOnAnEarlierDayIsNotCopied) {
  age(QStringLiteral("demo.db"), 1);
  age(QStringLiteral("demo.stamp"), 1);
  EXPECT_TRUE(zorda::database::currentDatabaseTemplate(QStringLiteral("demo.db")).isEmpty());
  EXPECT_FALSE(zorda::database::copyDemoTemplate(work.filePath(QStringLiteral("demo.db"))));
  EXPECT_FALSE(QFileInfo::exists(work.filePath(QStringLiteral("demo.db"))));
}

TEST_F(OtherTemplates, OneOfOtherScriptsIsNotCopied) {
  QFile stamp(QDir(folder.path()).filePath(QStringLiteral("demo.stamp")));
  ASSERT_TRUE(stamp.open(QIODevice::ReadOnly));
  QByteArray text = stamp.readAll();
  stamp.close();
  const qsizetype at = text.indexOf("data=");
  ASSERT_GE(at, 0);
  text[at + 5] = text[at + 5] == '0' ? '1' : '0';
  ASSERT_TRUE(stamp.open(QIODevice::WriteOnly | QIODevice::Truncate));
  stamp.write(text);
  stamp.close();
  EXPECT_TRUE(zorda::database::currentDatabaseTemplate(QStringLiteral("demo.db")).isEmpty());
}

TEST_F(OtherTemplates, OneWithoutItsStampIsNotCopied) {
  ASSERT_TRUE(QFile::remove(QDir(folder.path()).filePath(QStringLiteral("demo.stamp"))));
  EXPECT_TRUE(zorda::database::currentDatabaseTemplate(QStringLiteral("demo.db")).isEmpty());
}

}  // namespace
