#pragma once
// The engine's data dictionary: Oracle tables, views, columns with their Oracle types, constraints,
// sequences and users, kept in system tables of the database file. The translator reads it to type
// expressions, expand "*", fill column defaults and name constraints in errors.

#include "platform/engine/value.h"
#include "platform/engine/zorda_engine_export.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace ora {

struct ZORDA_ENGINE_EXPORT CatalogColumn {
  QString name;            // upper case
  OraType type;            // schema/table/column filled
  bool notNull = false;
  QString defaultSql;      // Oracle expression text of DEFAULT, empty when none
};

enum class ConstraintKind { PrimaryKey, Unique, ForeignKey, Check, NotNull };

struct ZORDA_ENGINE_EXPORT CatalogConstraint {
  QString schema;          // owner of the constraint (the table's schema)
  QString name;            // upper case; generated SYS_Cnnnnnn when the DDL gave none
  ConstraintKind kind = ConstraintKind::Check;
  QStringList columns;     // constrained columns in order
  // Foreign keys
  QString refSchema, refTable;
  QStringList refColumns;
  bool onDeleteCascade = false;
  bool onDeleteSetNull = false;
  QString checkSql;        // Oracle text of a CHECK condition
};

struct ZORDA_ENGINE_EXPORT CatalogTable {
  QString schema;          // upper case
  QString name;            // upper case
  QString sqliteName;      // name of the SQLite object: "SCHEMA.NAME" (quoted when emitted)
  bool isView = false;
  bool isTemporary = false;  // global temporary table: rows private to each session
  bool preserveRows = true;  // ON COMMIT PRESERVE ROWS (else DELETE ROWS)
  std::vector<CatalogColumn> columns;
  std::vector<CatalogConstraint> constraints;
  QString viewSql;         // Oracle text of a view's query
  // SQLite database holding the table: "main"; "temp" for global temporary tables (each session's
  // private copy, created on first use); or the attached file of a table that independent connections
  // write while others hold open transactions ("aux" for ZORDA_MAT.INTEGRACAO_LOG, "audit" for
  // ZORDA.LOG_ZORDA). The object's name is unique across these, so SQL may name it unqualified
  // ("SCHEMA.NAME") and SQLite finds it in whichever file holds it.
  QString sqliteSchema = QStringLiteral("main");

  const CatalogColumn* column(const QString& upperName) const;
  int columnIndex(const QString& upperName) const;
};

struct ZORDA_ENGINE_EXPORT CatalogSequence {
  QString schema, name;
  qint64 increment = 1;
  qint64 start = 1;
  qint64 minValue = 1;
  qint64 maxValue = 0;     // 0 = no maximum
  bool cycle = false;
};

class ZORDA_ENGINE_EXPORT Catalog {
 public:
  virtual ~Catalog() = default;

  // Names are upper case. resolveTable looks the unqualified name up in currentSchema first, then in
  // ZORDA (the public synonyms of the shared database), then PUBLIC.
  virtual const CatalogTable* findTable(const QString& schema, const QString& name) const = 0;
  virtual const CatalogTable* resolveTable(const QString& currentSchema, const QString& schema,
                                           const QString& name) const = 0;
  virtual const CatalogSequence* findSequence(const QString& schema, const QString& name) const = 0;
  virtual const CatalogSequence* resolveSequence(const QString& currentSchema, const QString& schema,
                                                 const QString& name) const = 0;
  virtual bool schemaExists(const QString& schema) const = 0;
  // The constraint of a table whose columns are exactly these (unique/primary keys), for messages.
  virtual const CatalogConstraint* findUniqueConstraint(const QString& sqliteTable, const QStringList& columns) const = 0;
  // Bumped by every DDL; translations cached under an older version are discarded.
  virtual quint64 version() const = 0;
};

}  // namespace ora
