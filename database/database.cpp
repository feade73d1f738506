#include "database/database.h"

#include "database/sqlscript.h"
#include "platform/engine/engine.h"

#include <QDir>
#include <QFile>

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

QStringList demoFiles() {
  QStringList files;
  const QStringList names = QDir(kRoot + QStringLiteral("demo")).entryList({QStringLiteral("*.sql")}, QDir::Files,
                                                                          QDir::Name);
  for (const QString& n : names) files << QStringLiteral("demo/") + n;
  return files;
}

void createSchema(ora::Session& session) {
  for (const QString& file : ddlFiles()) runScript(session, file);
}

void loadDemoData(ora::Session& session) {
  session.startTransaction();
  try {
    for (const QString& file : demoFiles()) runScript(session, file);
    session.commit();
  } catch (...) {
    session.rollback();
    throw;
  }
}

}  // namespace zorda::database
