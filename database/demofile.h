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

// Creates the schema and loads the demo data on the owner's session of db, then writes the stamp
// (listing only the tables this call made). The database the demo's link MASTER reaches is made
// beside it (demoLinkDatabasePath) unless that file exists: the two files belong together, the demo's
// rows on this side name orders on the other.
ZORDA_DATABASE_EXPORT void createDemoDatabase(ora::Database& db);

// The file of the database the demo's link MASTER reaches: "<file>.master" beside the demo database.
// The engine reaches it only when ZORDA_ENGINE_DBLINK_MASTER names it (scripts/demo-session.sh does).
ZORDA_DATABASE_EXPORT QString demoLinkDatabasePath(const QString& databasePath);
// Makes that database at path (replacing what is there): the schema and the link's demo rows.
ZORDA_DATABASE_EXPORT void createDemoLinkDatabase(const QString& path);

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
