#pragma once
// Oracle SQL (SELECT, INSERT, UPDATE, DELETE, MERGE, WITH) to SQLite SQL with Oracle's semantics.
// Parses to an AST (parser.h), types every expression statically, and emits SQLite text that calls the
// engine's functions (functions.h) wherever SQLite's own behaviour differs from Oracle's.

#include "platform/engine/value.h"
#include "platform/engine/zorda_engine_export.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace ora {

class Catalog;
class Registry;

struct TranslatedStatement {
  enum class Kind { Select, Insert, Update, Delete, Merge };
  Kind kind = Kind::Select;
  // SQLite statements run in order; a MERGE may need several. For a query the last one is the query.
  // Binds are written "?NNN" where NNN is the 1-based index into parameterNames, so one Oracle bind used
  // twice is one SQLite parameter.
  std::vector<QString> sqlite;
  // Indexes into `sqlite` whose changes are not the statement's rows (a MERGE's scratch work).
  std::vector<int> uncountedStatements;
  // The statements use the connection's scratch table temp.ora_merge_delete (r INTEGER PRIMARY KEY).
  bool usesMergeScratch = false;
  // Oracle bind names in order of first appearance, upper case without ':'.
  QStringList parameterNames;
  // Static result columns of a query.
  std::vector<ColumnInfo> columns;
  // Sequences touched with NEXTVAL (for diagnostics); tables written (upper case "SCHEMA.NAME").
  QStringList writtenTables;
  // Global temporary tables used: the session creates its private copy before running the statement.
  QStringList temporaryTables;

  // Row functions read as TABLE(pkg.fn(...)). Before running `sqlite` the session, for each entry:
  // runs argumentsSql (one row, same binds as the statement) to get the arguments, calls the routine
  // through the registry, and fills its private TEMP table named tempTable (created when missing with
  // the routine's rowColumns, emptied otherwise) with the rows. The statements read
  // "temp"."<tempTable>".
  struct RowSource {
    QString routine;        // full registry name, "ZORDA.PKG_X.FN"
    int argumentCount = 0;
    QString argumentsSql;   // "SELECT a1, a2, ..." or "SELECT NULL" when there are no arguments
    QString tempTable;      // "ora_rows:ZORDA.PKG_X.FN:1"
    std::vector<ColumnInfo> columns;
  };
  std::vector<RowSource> rowSources;
};

class ZORDA_ENGINE_INTERNAL_EXPORT Translator {
 public:
  Translator(const Catalog& catalog, const Registry& registry);
  ~Translator();

  // The database links configured on this database (upper case): "name@LINK" reaches them; any other
  // link is ORA-02019. A current schema written "SCHEMA@LINK" runs the statement on the link's side.
  void setDatabaseLinks(const QStringList& names);

  // currentSchema resolves unqualified names. Throws OraError for syntax errors (with the position and
  // the offending token), unknown tables/columns (ORA-00942 / ORA-00904) and unsupported constructs
  // (naming the construct); never returns a half-translated statement.
  TranslatedStatement translate(const QString& oracleSql, const QString& currentSchema) const;

  // The static type and SQLite text of a standalone expression over no table, with binds: used by the
  // DDL runner (DEFAULT and CHECK texts) and the PL/SQL interpreter.
  struct Expression {
    QString sqlite;
    OraType type;
    QStringList parameterNames;
  };
  Expression translateExpression(const QString& oracleExpression, const QString& currentSchema) const;
  // Same, over one row of the given columns: names resolve to them and are written as bare quoted
  // column names (a CHECK condition or DEFAULT of the DDL runner).
  Expression translateExpression(const QString& oracleExpression, const QString& currentSchema,
                                 const std::vector<ColumnInfo>& columns) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> d;
};

}  // namespace ora
