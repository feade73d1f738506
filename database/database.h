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

// The embedded SQL files, as the names the manifest and the demo folder use ("ddl/zorda/clausula_in.sql",
// "demo/01_empresa.sql"). For tools and tests.
ZORDA_DATABASE_EXPORT QStringList ddlFiles();
ZORDA_DATABASE_EXPORT QStringList demoFiles();
ZORDA_DATABASE_EXPORT QString fileText(const QString& name);

}  // namespace zorda::database
