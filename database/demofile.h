#pragma once
// The demo database file. Every tool that creates it (the host, `zsql --demo`, scripts/run-demo.sh
// through zsql) makes it here, so every one leaves the same stamp beside it ("<file>.demo"): the
// fingerprints of the schema files and of the demo data files it was made of, and the tables it
// made. A later run compares the stamp with what this build would make and tells what changed; a
// table the stamp does not list is the user's.

#include "database/zorda_database_export.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace ora {
class Database;
}

namespace zorda::database {

struct ZORDA_DATABASE_EXPORT DemoStamp {
  QByteArray schema;   // fingerprint of the DDL files
  QByteArray data;     // fingerprint of the demo data files
  QByteArray triggers; // fingerprint of the stand-ins' row triggers on the demo's tables (the DDL makes
                       // them with the tables, so a file made before a trigger was registered lacks it)
  QStringList tables;  // "SCHEMA.NAME" of the tables and views the demo made, sorted
};

// The default demo database of every tool: $XDG_DATA_HOME/zorda/demo.db (~/.local/share without it).
ZORDA_DATABASE_EXPORT QString defaultDemoDatabasePath();
ZORDA_DATABASE_EXPORT QString demoStampPath(const QString& databasePath);
// The fingerprints of this build's schema and demo data (no tables), and of the row triggers this
// build makes on the given tables.
ZORDA_DATABASE_EXPORT DemoStamp currentDemoStamp(const QStringList& tables = {});

// The tables and views of an embedded database, "SCHEMA.NAME" sorted, read from its dictionary views
// (ALL_TABLES, ALL_VIEWS).
ZORDA_DATABASE_EXPORT QStringList databaseTables(ora::Database& db);
// The same of a file, opened for this alone (not while this process has it open); empty for a file
// that does not exist or is not a database.
ZORDA_DATABASE_EXPORT QStringList databaseTables(const QString& databasePath);

// What the making of a demo database is doing, one line at a time, for the user waiting at the first
// start ("Criando o esquema: 212 arquivos de DDL..."). Nothing is said when it is empty.
using DemoProgress = std::function<void(const QString&)>;

// Creates the schema and loads the demo data on the owner's session of db, then writes the stamp
// (listing only the tables this call made). The database the demo's link MASTER reaches is made
// beside it (demoLinkDatabasePath) unless that file exists: the two files belong together, the demo's
// rows on this side name orders on the other.
ZORDA_DATABASE_EXPORT void createDemoDatabase(ora::Database& db, const DemoProgress& progress = {});

// The file of the database the demo's link MASTER reaches: "<file>.master" beside the demo database.
// The engine reaches it only when ZORDA_ENGINE_DBLINK_MASTER names it (scripts/demo-session.sh does).
ZORDA_DATABASE_EXPORT QString demoLinkDatabasePath(const QString& databasePath);
// Makes that database at path (replacing what is there): the schema and the link's demo rows. The
// schema is a copy of the build's schema template when there is a current one (demoTemplate).
ZORDA_DATABASE_EXPORT void createDemoLinkDatabase(const QString& path, const DemoProgress& progress = {});

// The templates the build writes (tools/dbtemplates: "schema.db", "demo.db" and the stamp
// "demo.stamp" of the files they were made of): in the folder ZORDA_DATABASE_TEMPLATES names, else
// in "templates" beside the running program's folder (build/templates for the programs in build/bin).
ZORDA_DATABASE_EXPORT QString databaseTemplatesFolder();
// Writes "demo.stamp" into the templates' folder once both templates are there.
ZORDA_DATABASE_EXPORT void stampDatabaseTemplates(const QString& folder);
// The template of that name ("demo.db", "schema.db") when the folder's stamp says it was made of this
// build's schema and demo data and it was written today (the demo data is dated by the SYSDATE of its
// loading, as a new demo file is); empty otherwise.
ZORDA_DATABASE_EXPORT QString currentDatabaseTemplate(const QString& name);

// A new demo database file at path (which must not exist) when there is a current demo template
// (currentDatabaseTemplate): the template's files copied. False when there is none; the caller then
// opens the file and makes the demo in it (createDemoDatabase). A copy is finished once opened, as
// createDemoDatabase finishes a file it made (finishDemoDatabase).
ZORDA_DATABASE_EXPORT bool copyDemoTemplate(const QString& path, const DemoProgress& progress = {});
// What createDemoDatabase does once the schema and the data are in: the demo's NF-e folders beside
// the file, the stamp (the tables not in `before` are the demo's) and the link's database.
ZORDA_DATABASE_EXPORT void finishDemoDatabase(ora::Database& db, const QStringList& before, const DemoProgress& progress = {});

// Writes the stamp of a database that holds the demo: the tables not in `before` are the demo's.
// createDemoDatabase ends with it; a test that copied the demo template stamps the copy so.
ZORDA_DATABASE_EXPORT void stampDemoDatabase(ora::Database& db, const QStringList& before);

// An existing file compared with the demo this build makes.
struct ZORDA_DATABASE_EXPORT DemoCheck {
  bool hasSchema = false;       // the system's tables are there (ZORDA.CONFIG_ZORDA)
  bool stamped = false;         // a stamp of this format beside it
  bool oldStamp = false;        // a stamp file this format cannot read
  bool schemaChanged = false;   // only with a stamp
  bool dataChanged = false;     // only with a stamp
  QStringList userTables;       // only with a stamp: tables and views the demo did not make

  bool current() const { return stamped && !schemaChanged && !dataChanged; }
  // What was found, in the user's words ("o esquema mudou; tabelas que a demonstração não criou: ...").
  QString description() const;
};
ZORDA_DATABASE_EXPORT DemoCheck checkDemoDatabase(const QString& databasePath);

// Removes the database file with every file the engine and SQLite keep beside it, its stamp and the
// database of its link.
ZORDA_DATABASE_EXPORT void removeDemoDatabase(const QString& databasePath);

}  // namespace zorda::database
