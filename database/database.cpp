#include "database/database.h"

#include "database/sqlscript.h"
#include "platform/engine/engine.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>
#include <mutex>
#include <stdexcept>

namespace zorda::database {

namespace {

const QString kRoot = QStringLiteral(":/zorda/database/");

void runScript(ora::Session& session, const QString& name) {
  const auto statements = ScriptSplitter::split(fileText(name));
  for (const ScriptStatement& s : statements) {
    try {
      session.execute(s.text);
    } catch (const ora::OraError& e) {
      throw ScriptError(e, name, s.firstLine);
    }
  }
}

}  // namespace

QString fileText(const QString& name) {
  QFile f(kRoot + name);
  if (!f.open(QIODevice::ReadOnly)) {
    throw ora::OraError(ora::err::InvalidSql, QStringLiteral("script %1 not found").arg(name));
  }
  return QString::fromUtf8(f.readAll());
}

QStringList ddlFiles() {
  QStringList files;
  const QStringList lines = fileText(QStringLiteral("ddl/manifest.txt")).split(u'\n');
  for (const QString& raw : lines) {
    const QString line = raw.trimmed();
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    files << QStringLiteral("ddl/") + line;
  }
  return files;
}

namespace {
QStringList sqlFilesOf(const QString& folder) {
  QStringList files;
  const QStringList names = QDir(kRoot + folder).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
  for (const QString& n : names) files << folder + u'/' + n;
  return files;
}

void runInOneTransaction(ora::Session& session, const QStringList& files) {
  session.startTransaction();
  try {
    for (const QString& file : files) runScript(session, file);
    session.commit();
  } catch (...) {
    session.rollback();
    throw;
  }
}
}  // namespace

QStringList demoFiles() { return sqlFilesOf(QStringLiteral("demo")); }

QStringList demoLinkFiles() { return sqlFilesOf(QStringLiteral("demo/master")); }

void createSchema(ora::Session& session) {
  for (const QString& file : ddlFiles()) runScript(session, file);
}

void loadDemoData(ora::Session& session) { runInOneTransaction(session, demoFiles()); }

void loadDemoLinkData(ora::Session& session) { runInOneTransaction(session, demoLinkFiles()); }

void writeDatabaseTemplate(const QString& file, bool demoData) {
  // Closed before anyone copies it: the engine's files are whole once its last connection is gone.
  auto db = ora::Database::open(file, true);
  auto owner = db->connectOwner();
  createSchema(*owner);
  if (demoData)
    loadDemoData(*owner);
}

void createDatabaseFromTemplate(const QString& path, bool demoData) {
  static std::mutex lock;
  static std::unique_ptr<QTemporaryDir> folder;
  static QString templates[2];
  std::lock_guard<std::mutex> guard(lock);
  QString& source = templates[demoData ? 1 : 0];
  const QString name = demoData ? QStringLiteral("demo.db") : QStringLiteral("schema.db");
  if (source.isEmpty()) {
    // The build writes both templates once for every test program (ZORDA_DATABASE_TEMPLATES); a
    // program run without them builds its own.
    // The demo data is dated by the day it was loaded (SYSDATE), so a template the build wrote on an
    // earlier day is not used: the cases would see yesterday's orders and loads as today's.
    const QString prebuilt = qEnvironmentVariable("ZORDA_DATABASE_TEMPLATES");
    const QFileInfo built(prebuilt.isEmpty() ? QString() : QDir(prebuilt).filePath(name));
    if (!prebuilt.isEmpty() && built.exists() && built.lastModified().date() == QDate::currentDate()) {
      source = built.filePath();
    } else {
      if (!folder)
        folder = std::make_unique<QTemporaryDir>();
      if (!folder->isValid())
        throw std::runtime_error("no temporary folder for the database template");
      const QString file = folder->filePath(name);
      writeDatabaseTemplate(file, demoData);
      source = file;
    }
  }
  // The main file and the engine's companions beside it (PATH.aux, PATH.audit, PATH.seq ...).
  const QFileInfo info(source);
  const QString base = info.fileName();
  const QStringList files = info.dir().entryList({base + QLatin1Char('*')}, QDir::Files);
  for (const QString& file : files) {
    const QString target = path + file.mid(base.size());
    if (QFile::exists(target) || !QFile::copy(info.dir().filePath(file), target))
      throw std::runtime_error(("cannot copy the database template to " + target).toStdString());
    QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  }
}

}  // namespace zorda::database
