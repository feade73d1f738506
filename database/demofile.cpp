#include "database/demofile.h"

#include "database/database.h"
#include "platform/engine/engine.h"
#include "platform/engine/registry.h"
#include "platform/engine/oraerror.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <stdexcept>

namespace zorda::database {

namespace {

QByteArray fingerprint(const QStringList& files) {
  QCryptographicHash h(QCryptographicHash::Sha256);
  for (const QString& f : files) {
    h.addData(f.toUtf8());
    h.addData(fileText(f).toUtf8());
  }
  return h.result().toHex();
}

// The row triggers the stand-ins have the DDL make on the tables: table, columns, routine.
QByteArray triggerFingerprint(QStringList tables) {
  tables.sort();
  QCryptographicHash h(QCryptographicHash::Sha256);
  for (const QString& t : tables) {
    const qsizetype dot = t.indexOf(QLatin1Char('.'));
    if (dot < 0)
      continue;
    for (const ora::RowTrigger& r : ora::Registry::global().rowTriggers(t.left(dot), t.mid(dot + 1)))
      h.addData((r.table + QLatin1Char('(') + r.columns.join(QLatin1Char(',')) + QStringLiteral(")=") + r.routine + QLatin1Char('\n')).toUtf8());
  }
  return h.result().toHex();
}

// The stamp's lines: "schema=<hex>", "data=<hex>", "triggers=<hex>", "table=SCHEMA.NAME" per table. False when the
// file is missing or is not of this format (the single fingerprint line earlier hosts wrote).
bool readStamp(const QString& path, DemoStamp& stamp) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly))
    return false;
  for (const QByteArray& raw : f.readAll().split('\n')) {
    const QByteArray line = raw.trimmed();
    if (line.startsWith("schema="))
      stamp.schema = line.mid(7);
    else if (line.startsWith("data="))
      stamp.data = line.mid(5);
    else if (line.startsWith("triggers="))
      stamp.triggers = line.mid(9);
    else if (line.startsWith("table="))
      stamp.tables << QString::fromUtf8(line.mid(6));
  }
  return !stamp.schema.isEmpty() && !stamp.data.isEmpty();
}

void removeDatabaseFiles(const QString& databasePath) {
  // The main file, the engine's attached files and its sequences, SQLite's own files of each.
  for (const QString& file : {QString(), QStringLiteral(".aux"), QStringLiteral(".audit"), QStringLiteral(".seq")})
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")})
      QFile::remove(databasePath + file + suffix);
  QFile::remove(demoStampPath(databasePath));
}

void writeStamp(const QString& path, const DemoStamp& stamp) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw std::runtime_error(("não foi possível gravar " + path).toStdString());
  QByteArray text = "schema=" + stamp.schema + "\ndata=" + stamp.data + "\ntriggers=" + stamp.triggers + '\n';
  for (const QString& t : stamp.tables)
    text += "table=" + t.toUtf8() + '\n';
  if (f.write(text) != text.size() || !f.flush())
    throw std::runtime_error(("não foi possível gravar " + path).toStdString());
}

void say(const DemoProgress& progress, const QString& line) {
  if (progress)
    progress(line);
}

QString seconds(const QElapsedTimer& clock) { return QString::number(double(clock.elapsed()) / 1000.0, 'f', 1); }

// Copies a database file with the engine's companions beside it (PATH.aux, PATH.audit, PATH.seq ...)
// to path, which has none of them. False when there is no source.
bool copyTemplate(const QString& source, const QString& path) {
  if (source.isEmpty())
    return false;
  const QFileInfo info(source);
  const QString base = info.fileName();
  for (const QString& file : info.dir().entryList({base + QLatin1Char('*')}, QDir::Files)) {
    const QString target = path + file.mid(base.size());
    if (QFile::exists(target) || !QFile::copy(info.dir().filePath(file), target))
      throw std::runtime_error(("não foi possível copiar o modelo do banco para " + target).toStdString());
    QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  }
  return true;
}

}  // namespace

QString defaultDemoDatabasePath() {
  QString base = qEnvironmentVariable("XDG_DATA_HOME");
  if (base.isEmpty())
    base = QDir::homePath() + QStringLiteral("/.local/share");
  return base + QStringLiteral("/zorda/demo.db");
}

QString demoStampPath(const QString& databasePath) { return databasePath + QStringLiteral(".demo"); }

DemoStamp currentDemoStamp(const QStringList& tables) {
  return {fingerprint(ddlFiles()), fingerprint(demoFiles() + demoLinkFiles()), triggerFingerprint(tables), {}};
}

QStringList databaseTables(ora::Database& db) {
  QStringList tables;
  auto session = db.connectOwner();
  auto st = session->prepare(QStringLiteral("SELECT OWNER || '.' || TABLE_NAME FROM ALL_TABLES"
                                            " UNION ALL SELECT OWNER || '.' || VIEW_NAME FROM ALL_VIEWS"));
  st->execute();
  while (st->next())
    tables << st->value(0).asText();
  tables.sort();
  return tables;
}

QStringList databaseTables(const QString& databasePath) {
  if (!QFileInfo(databasePath).isFile())
    return {};
  try {
    return databaseTables(*ora::Database::open(databasePath, false));
  } catch (const ora::OraError&) {
    return {};  // not a database file
  }
}

void createDemoDatabase(ora::Database& db, const DemoProgress& progress) {
  QElapsedTimer clock;
  clock.start();
  const QStringList before = databaseTables(db);
  auto owner = db.connectOwner();
  say(progress, QStringLiteral("Criando o esquema do banco de demonstração (%1 arquivos de DDL)...").arg(ddlFiles().size()));
  createSchema(*owner);
  say(progress, QStringLiteral("Carregando os dados de demonstração (%1 arquivos)...").arg(demoFiles().size()));
  loadDemoData(*owner);
  owner.reset();
  finishDemoDatabase(db, before, progress);
  say(progress, QStringLiteral("Banco de demonstração criado em %1 s: %2").arg(seconds(clock), db.path()));
}

void finishDemoDatabase(ora::Database& db, const QStringList& before, const DemoProgress& progress) {
  auto owner = db.connectOwner();
  // The demo's NF-e text folders are named relative to the demo database: they go beside it.
  const QString pasta = QFileInfo(db.path()).absolutePath();
  auto pastas = owner->prepare(QStringLiteral("SELECT CODIGO_EMPRESA, PASTA_DESTINO_NFE FROM ZORDA_VEN.PARAMETROS"
                                              " WHERE PASTA_DESTINO_NFE IS NOT NULL"));
  pastas->execute();
  QList<std::pair<ora::Value, QString>> relativas;
  while (pastas->next())
    if (QDir::isRelativePath(pastas->value(1).asText()))
      relativas.append({pastas->value(0), QDir(pasta).filePath(pastas->value(1).asText())});
  pastas.reset();
  for (const auto& [empresa, caminho] : relativas) {
    QDir().mkpath(caminho);
    auto u = owner->prepare(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET PASTA_DESTINO_NFE = :P WHERE CODIGO_EMPRESA = :E"));
    u->bind(QStringLiteral("P"), ora::Value::text(caminho));
    u->bind(QStringLiteral("E"), empresa);
    u->execute();
  }
  if (owner->inTransaction())
    owner->commit();
  owner.reset();
  stampDemoDatabase(db, before);
  // An existing link file is never replaced here: db may have it attached already. The tools remove it
  // with the demo (removeDemoDatabase) and make it before they open a new demo file, so the engine
  // attaches it from the first run on.
  const QString link = demoLinkDatabasePath(db.path());
  if (!QFileInfo::exists(link))
    createDemoLinkDatabase(link, progress);
}

QString demoLinkDatabasePath(const QString& databasePath) { return databasePath + QStringLiteral(".master"); }

void createDemoLinkDatabase(const QString& path, const DemoProgress& progress) {
  removeDatabaseFiles(path);
  say(progress, QStringLiteral("Criando o banco do vínculo MASTER da demonstração: %1").arg(path));
  const bool copied = copyTemplate(currentDatabaseTemplate(QStringLiteral("schema.db")), path);
  auto db = ora::Database::open(path, true);
  auto owner = db->connectOwner();
  if (!copied)
    createSchema(*owner);
  loadDemoLinkData(*owner);
}

QString databaseTemplatesFolder() {
  const QString named = qEnvironmentVariable("ZORDA_DATABASE_TEMPLATES");
  if (!named.isEmpty())
    return named;
  if (!QCoreApplication::instance())
    return {};
  return QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../templates")));
}

void stampDatabaseTemplates(const QString& folder) {
  const QDir dir(folder);
  DemoStamp stamp = currentDemoStamp(databaseTables(dir.filePath(QStringLiteral("demo.db"))));
  stamp.tables = databaseTables(dir.filePath(QStringLiteral("demo.db")));
  const QString work = dir.filePath(QStringLiteral(".demo.stamp.new"));
  writeStamp(work, stamp);
  QFile::remove(dir.filePath(QStringLiteral("demo.stamp")));
  if (!QFile::rename(work, dir.filePath(QStringLiteral("demo.stamp"))))
    throw std::runtime_error("não foi possível gravar demo.stamp");
}

QString currentDatabaseTemplate(const QString& name) {
  const QString folder = databaseTemplatesFolder();
  if (folder.isEmpty())
    return {};
  const QDir dir(folder);
  const QFileInfo file(dir.filePath(name));
  const QFileInfo stampFile(dir.filePath(QStringLiteral("demo.stamp")));
  const QDate today = QDate::currentDate();
  if (!file.isFile() || !stampFile.isFile() || file.lastModified().date() != today)
    return {};
  // The stamp is written after both templates: one older than a template is not its stamp.
  if (stampFile.lastModified() < file.lastModified())
    return {};
  DemoStamp stamp;
  if (!readStamp(stampFile.filePath(), stamp))
    return {};
  const DemoStamp now = currentDemoStamp(stamp.tables);
  if (stamp.schema != now.schema || stamp.data != now.data || stamp.triggers != now.triggers)
    return {};
  return file.filePath();
}

bool copyDemoTemplate(const QString& path, const DemoProgress& progress) {
  const QString source = currentDatabaseTemplate(QStringLiteral("demo.db"));
  if (source.isEmpty())
    return false;
  say(progress, QStringLiteral("Copiando o banco de demonstração do modelo da compilação (%1) para %2").arg(source, path));
  return copyTemplate(source, path);
}

void stampDemoDatabase(ora::Database& db, const QStringList& before) {
  const QStringList tables = databaseTables(db);
  DemoStamp stamp = currentDemoStamp(tables);
  for (const QString& t : tables)
    if (!before.contains(t))
      stamp.tables << t;
  writeStamp(demoStampPath(db.path()), stamp);
}

DemoCheck checkDemoDatabase(const QString& databasePath) {
  DemoCheck check;
  const QStringList tables = databaseTables(databasePath);
  check.hasSchema = tables.contains(QStringLiteral("ZORDA.CONFIG_ZORDA"));
  DemoStamp stamp;
  check.stamped = readStamp(demoStampPath(databasePath), stamp);
  check.oldStamp = !check.stamped && QFileInfo::exists(demoStampPath(databasePath));
  if (!check.stamped)
    return check;
  // A stamp without the triggers' fingerprint is of a file made before the stand-ins had row
  // triggers: its tables lack them, so its schema is not this build's.
  const DemoStamp now = currentDemoStamp(tables);
  check.schemaChanged = stamp.schema != now.schema || stamp.triggers != now.triggers;
  check.dataChanged = stamp.data != now.data;
  const QSet<QString> made(stamp.tables.cbegin(), stamp.tables.cend());
  for (const QString& t : tables)
    if (!made.contains(t))
      check.userTables << t;
  return check;
}

QString DemoCheck::description() const {
  QStringList found;
  if (!hasSchema)
    found << QStringLiteral("sem o esquema do sistema (a tabela ZORDA.CONFIG_ZORDA não existe)");
  if (oldStamp)
    found << QStringLiteral("carimbo de demonstração em formato antigo (não diz o que mudou nem quais tabelas a demonstração criou)");
  else if (!stamped)
    found << QStringLiteral("sem o carimbo de demonstração");
  if (schemaChanged)
    found << QStringLiteral("o esquema mudou");
  if (dataChanged)
    found << QStringLiteral("os dados de demonstração mudaram");
  if (!userTables.isEmpty())
    found << QStringLiteral("tabelas que a demonstração não criou: ") + userTables.join(QStringLiteral(", "));
  if (found.isEmpty())
    found << QStringLiteral("igual à demonstração desta versão");
  return found.join(QStringLiteral("; "));
}

void removeDemoDatabase(const QString& databasePath) {
  removeDatabaseFiles(databasePath);
  removeDatabaseFiles(demoLinkDatabasePath(databasePath));
}

}  // namespace zorda::database
