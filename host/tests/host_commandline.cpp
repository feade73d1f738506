// zorda-host run as a user runs it: the command line read before any window system, and the demo
// database never deleted when it holds work of the user's or is not the demo's.

#include "database/database.h"
#include "database/demofile.h"
#include "platform/engine/engine.h"
#include "platform/engine/tests/buildfolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

struct HostRun {
  int exitCode = -1;
  QString out, err;
};

// The host with the environment given on top of this one's (a value of "" unsets the variable).
HostRun host(const QStringList& args, const QList<QPair<QString, QString>>& env = {}) {
  QProcess p;
  p.setProgram(zorda::testing::besideThisProgram(QStringLiteral(ZORDA_HOST_EXECUTABLE)));
  p.setArguments(args);
  QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
  for (const auto& [name, value] : env) {
    if (value.isEmpty())
      e.remove(name);
    else
      e.insert(name, value);
  }
  p.setProcessEnvironment(e);
  p.start();
  HostRun r;
  if (!p.waitForStarted() || !p.waitForFinished(120000))
    return r;
  r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.out = QString::fromUtf8(p.readAllStandardOutput());
  // Qt's own notes about the environment (XDG_RUNTIME_DIR...) are not the host's.
  for (const QString& line : QString::fromUtf8(p.readAllStandardError()).split(u'\n', Qt::KeepEmptyParts))
    if (!line.startsWith(QStringLiteral("QStandardPaths: ")))
      r.err += line + u'\n';
  r.err.chop(1);
  return r;
}

}  // namespace

TEST(HostCommandLine, HelpNeedsNoDisplay) {
  // No display at all, with the platform unset or asking for X11.
  for (const QString& platform : {QString(), QStringLiteral("xcb")}) {
    const HostRun r = host({QStringLiteral("--help")}, {{QStringLiteral("DISPLAY"), QString()},
                                                   {QStringLiteral("WAYLAND_DISPLAY"), QString()},
                                                   {QStringLiteral("QT_QPA_PLATFORM"), platform}});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("usage: zorda-host "))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("  --company N      company code set on the connection")));
  }
}

TEST(HostCommandLine, WrongValuesAreRefusedBeforeAnythingOpens) {
  const struct {
    QStringList args;
    QString message;
  } cases[] = {
      {{QStringLiteral("--company"), QStringLiteral("abc")},
       QStringLiteral("zorda-host: --company takes a company code, a whole number (0 for all): abc\n")},
      {{QStringLiteral("--company=-1")}, QStringLiteral("zorda-host: --company takes a company code, a whole number (0 for all): -1\n")},
      {{QStringLiteral("--language"), QStringLiteral("4")}, QStringLiteral("zorda-host: --language takes 1, 2 or 3: 4\n")},
      {{QStringLiteral("--company")}, QStringLiteral("zorda-host: --company needs a value\n")},
      {{QStringLiteral("--companhia"), QStringLiteral("1")}, QStringLiteral("zorda-host: unknown option --companhia\n")},
      {{QStringLiteral("--odbc"), QStringLiteral("ZORDA")}, QStringLiteral("zorda-host: --odbc needs --user\n")},
  };
  for (const auto& c : cases) {
    const HostRun r = host(c.args, {{QStringLiteral("DISPLAY"), QString()}, {QStringLiteral("QT_QPA_PLATFORM"), QString()}});
    EXPECT_EQ(r.exitCode, 2) << c.args.join(u' ').toStdString();
    EXPECT_TRUE(r.err.startsWith(c.message)) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("usage: zorda-host ")));
  }
}

TEST(HostCommandLine, DatabaseWithoutTheSchemaSaysHowToCreateIt) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("vazio.db"));
  ora::Database::open(path, true);  // an engine file with nothing of the system
  const HostRun r = host({QStringLiteral("--database"), path}, {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")}});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, QStringLiteral("O banco %1 não tem o esquema do sistema (a tabela ZORDA.CONFIG_ZORDA não existe).\n"
                                  "Para criar nele o esquema e os dados de demonstração: zsql --database %1 --demo\n"
                                  "ou, apagando o arquivo: zorda-host --database %1 --rebuild-demo\n")
                       .arg(path));
  EXPECT_TRUE(QFile::exists(path));
}

// The demo file as zsql makes it, then worked in: a table of the user's own.
class DemoFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    path = dir.filePath(QStringLiteral("demo.db"));
    zorda::database::registerStandins();
    // As createDemoDatabase leaves a new file, from the demo template.
    zorda::database::createDatabaseFromTemplate(path, true);
    auto db = ora::Database::open(path, false);
    zorda::database::stampDemoDatabase(*db, {});
    auto session = db->connectOwner();
    session->execute(QStringLiteral("CREATE TABLE ZORDA.MINHAS_NOTAS (ID NUMBER, TEXTO VARCHAR2(100))"));
    session->execute(QStringLiteral("INSERT INTO ZORDA.MINHAS_NOTAS VALUES (1, 'trabalho do usuário')"));
  }
  // The stamp as an older build of the demo would have left it: another schema fingerprint.
  void stampOfAnotherSchema() {
    QFile stamp(zorda::database::demoStampPath(path));
    ASSERT_TRUE(stamp.open(QIODevice::ReadOnly));
    QByteArray text = stamp.readAll();
    stamp.close();
    text.replace("schema=", "schema=0");
    ASSERT_TRUE(stamp.open(QIODevice::WriteOnly | QIODevice::Truncate));
    stamp.write(text);
  }
  QString userRows() {
    auto db = ora::Database::open(path, false);
    auto session = db->connectOwner();
    auto st = session->prepare(QStringLiteral("SELECT TEXTO FROM ZORDA.MINHAS_NOTAS"));
    st->execute();
    return st->next() ? st->value(0).asText() : QString();
  }
  QTemporaryDir dir;
  QString path;
};

TEST_F(DemoFileTest, TheStampSaysWhatChanged) {
  auto check = zorda::database::checkDemoDatabase(path);
  EXPECT_TRUE(check.current());
  EXPECT_EQ(check.description(), QStringLiteral("tabelas que a demonstração não criou: ZORDA.MINHAS_NOTAS"));
  // A view of the user's is as much the user's work as a table.
  ora::Database::open(path, false)->connectOwner()->execute(
      QStringLiteral("CREATE VIEW ZORDA.V_NOTAS AS SELECT TEXTO FROM ZORDA.MINHAS_NOTAS"));
  EXPECT_EQ(zorda::database::checkDemoDatabase(path).description(),
            QStringLiteral("tabelas que a demonstração não criou: ZORDA.MINHAS_NOTAS, ZORDA.V_NOTAS"));
  ora::Database::open(path, false)->connectOwner()->execute(QStringLiteral("DROP VIEW ZORDA.V_NOTAS"));
  stampOfAnotherSchema();
  check = zorda::database::checkDemoDatabase(path);
  EXPECT_FALSE(check.current());
  EXPECT_EQ(check.description(), QStringLiteral("o esquema mudou; tabelas que a demonstração não criou: ZORDA.MINHAS_NOTAS"));
  QFile::remove(zorda::database::demoStampPath(path));
  EXPECT_EQ(zorda::database::checkDemoDatabase(path).description(),
            QStringLiteral("sem o carimbo de demonstração"));
}

// A demo file made by a build whose engine had no ALL_TABLES and ALL_VIEWS yet: they are added when it
// is opened, and the file is known as before.
TEST_F(DemoFileTest, AFileMadeBeforeTheDictionaryViewsIsStillKnown) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
  const int dropped = sqlite3_exec(db, "DROP VIEW \"SYS.ALL_TABLES\"; DROP VIEW \"SYS.ALL_VIEWS\";", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  ASSERT_EQ(dropped, SQLITE_OK);
  const auto check = zorda::database::checkDemoDatabase(path);
  EXPECT_TRUE(check.hasSchema);
  EXPECT_EQ(check.description(), QStringLiteral("tabelas que a demonstração não criou: ZORDA.MINHAS_NOTAS"));
}

TEST_F(DemoFileTest, WithAUserTableItIsKept) {
  stampOfAnotherSchema();
  const HostRun r = host({QStringLiteral("--database"), path}, {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")}});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, QStringLiteral("O banco de demonstração %1 não foi recriado: o esquema mudou; tabelas que a demonstração"
                                  " não criou: ZORDA.MINHAS_NOTAS.\nPara recriá-lo assim mesmo, apagando essas tabelas:"
                                  " --rebuild-demo\n")
                       .arg(path));
  EXPECT_EQ(userRows(), QStringLiteral("trabalho do usuário"));
}

TEST_F(DemoFileTest, WithoutTheStampItIsUsedAsItIs) {
  QFile::remove(zorda::database::demoStampPath(path));
  const HostRun r = host({QStringLiteral("--database"), path, QStringLiteral("--screenshot"), dir.filePath(QStringLiteral("s.png"))},
                     {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")}});
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_EQ(userRows(), QStringLiteral("trabalho do usuário"));
}

// The first start says what it does while it makes the demo file: a copy of the build's template when
// there is a current one, else the schema and the data from the scripts; either way the file is
// stamped as the demo's.
TEST(HostFirstStart, SaysHowItMakesTheDemoFile) {
  zorda::database::registerStandins();  // the stamp's fingerprint takes in their row triggers
  const QString templates = qEnvironmentVariable("ZORDA_DATABASE_TEMPLATES");
  ASSERT_FALSE(templates.isEmpty());
  QTemporaryDir dir, none;
  ASSERT_TRUE(dir.isValid() && none.isValid());
  for (const bool fromTemplate : {true, false}) {
    const QString path = dir.filePath(fromTemplate ? QStringLiteral("copia.db") : QStringLiteral("feito.db"));
    const HostRun r = host({QStringLiteral("--database"), path, QStringLiteral("--screenshot"), path + QStringLiteral(".png")},
                           {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")},
                            {QStringLiteral("ZORDA_DATABASE_TEMPLATES"), fromTemplate ? templates : none.path()}});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    QStringList lines = r.err.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 3) << r.err.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("Criando o banco de demonstração: ") + path);
    if (fromTemplate) {
      EXPECT_EQ(lines[1], QStringLiteral("Copiando o banco de demonstração do modelo da compilação (%1) para %2")
                              .arg(QDir(templates).filePath(QStringLiteral("demo.db")), path));
      EXPECT_EQ(lines[2], QStringLiteral("Criando o banco do vínculo MASTER da demonstração: %1.master").arg(path));
    } else {
      ASSERT_GE(lines.size(), 5) << r.err.toStdString();
      EXPECT_EQ(lines[1], QStringLiteral("Criando o banco do vínculo MASTER da demonstração: %1.master").arg(path));
      EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Criando o esquema do banco de demonstração ("))) << lines[2].toStdString();
      EXPECT_TRUE(lines[3].startsWith(QStringLiteral("Carregando os dados de demonstração ("))) << lines[3].toStdString();
      EXPECT_TRUE(lines[4].startsWith(QStringLiteral("Banco de demonstração criado em "))) << lines[4].toStdString();
    }
    const zorda::database::DemoCheck check = zorda::database::checkDemoDatabase(path);
    EXPECT_TRUE(check.current()) << check.description().toStdString();
    EXPECT_TRUE(check.userTables.isEmpty());
  }
}
