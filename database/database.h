#pragma once
// The shared database stand-in: the Oracle DDL of the tables the system reads and writes, the C++
// stand-ins of its stored packages, and a demo data set. Everything runs through the engine's public
// API, so the same DDL and data files could equally be run on an Oracle test schema.

#include "database/zorda_database_export.h"

#include <QString>
#include <QStringList>

namespace ora {
class Session;
}

namespace zorda::database {

// Runs every DDL file named in ddl/manifest.txt, in order, on the session (normally the owner's).
// Throws ScriptError naming the file and line of the first failing statement.
ZORDA_DATABASE_EXPORT void createSchema(ora::Session& session);

// Registers the stand-ins of the stored packages into ora::Registry::global(). Safe to call more
// than once (registers once per process).
ZORDA_DATABASE_EXPORT void registerStandins();

// Runs the demo data files (demo/*.sql, in name order) and commits.
ZORDA_DATABASE_EXPORT void loadDemoData(ora::Session& session);

// Runs the demo data of the database the demo's link MASTER reaches (demo/master/*.sql, in name order)
// and commits: a database of the same layout with rows of its own.
ZORDA_DATABASE_EXPORT void loadDemoLinkData(ora::Session& session);

// A new embedded database file at path (which must not exist yet) holding the schema, and the demo
// data when asked: a copy of a template. The templates are those the build wrote into the folder
// named by ZORDA_DATABASE_TEMPLATES ("schema.db", "demo.db") when it holds them, written today (the
// demo data is dated by the day it was loaded), else ones this
// process builds once per kind and keeps in a temporary folder until it exits. For tests and
// benchmarks that want a fresh database per case without running the whole DDL each time. Call
// registerStandins() first, as for a database made by hand.
ZORDA_DATABASE_EXPORT void createDatabaseFromTemplate(const QString& path, bool demoData = false);

// Writes a new embedded database at file with the schema, and the demo data when asked: a template
// createDatabaseFromTemplate copies. Call registerStandins() first.
ZORDA_DATABASE_EXPORT void writeDatabaseTemplate(const QString& file, bool demoData);

// The embedded SQL files, as the names the manifest and the demo folder use ("ddl/zorda/clausula_in.sql",
// "demo/01_empresa.sql"). For tools and tests.
ZORDA_DATABASE_EXPORT QStringList ddlFiles();
ZORDA_DATABASE_EXPORT QStringList demoFiles();
ZORDA_DATABASE_EXPORT QStringList demoLinkFiles();
ZORDA_DATABASE_EXPORT QString fileText(const QString& name);

}  // namespace zorda::database
