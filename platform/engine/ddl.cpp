// The DDL runner: Oracle CREATE/ALTER/DROP/GRANT/... parsed with the shared tokenizer, recorded in the
// system tables and carried out on SQLite objects. Like Oracle, a DDL statement commits the session's
// open work first; unlike Oracle's, the DDL itself is atomic (all of it or nothing).
//
// Tables: one SQLite table "SCHEMA.NAME" per Oracle table. Declared SQLite types follow the storage
// conventions (NUMBER -> NUMERIC affinity, text and dates -> TEXT, BLOB/RAW -> BLOB). Primary keys,
// unique and check constraints are SQLite constraints named "SCHEMA.NAME" so SQLite's messages name
// them; foreign keys are triggers raising ORA-02291/ORA-02292 (or cascading) with the constraint's name.
// Global temporary tables are only recorded: each session creates its private copy in "temp".
// The integration log and the audit log live in files of their own (see database.cpp).

#include "platform/engine/registry.h"
#include "platform/engine/runtime.h"
#include "platform/engine/tokencursor.h"

#include <QRegularExpression>
#include <functional>
#include <limits>
#include <sqlite3.h>

namespace ora {

namespace {

const QChar kListSep(0x1f);

QString joinList(const QStringList& l) { return l.join(kListSep); }

QString quotedList(const QStringList& cols) {
  QStringList q;
  for (const QString& c : cols) q << quoteIdent(c);
  return q.join(QLatin1String(", "));
}

QString declaredType(const OraType& t) {
  switch (t.kind) {
    case OraKind::Number: return QStringLiteral("NUMBER");
    case OraKind::Blob:
    case OraKind::Raw: return QStringLiteral("BLOB");
    default: return QStringLiteral("TEXT");
  }
}

// A DEFAULT that SQLite can hold as is (numbers and text literals); others are filled by the translator.
bool isPlainLiteral(const QString& expr) {
  const std::vector<Token> t = tokenize(expr);
  size_t i = 0;
  if (i < t.size() && (t[i].isOp("-") || t[i].isOp("+"))) ++i;
  if (i >= t.size()) return false;
  if (t[i].kind != TokenKind::Number && t[i].kind != TokenKind::String) return false;
  if (t[i].kind == TokenKind::String && t[i].text.isEmpty()) return false;
  return i + 1 < t.size() && t[i + 1].kind == TokenKind::End;
}

QString qualified(const CatalogTable& t) { return quoteIdent(t.sqliteName); }

// Where clause "a.X = b.Y AND ..." pairing two column lists.
QString pairs(const QString& left, const QStringList& lcols, const QString& right, const QStringList& rcols) {
  QStringList out;
  for (int i = 0; i < lcols.size() && i < rcols.size(); ++i)
    out << QStringLiteral("%1%2 = %3%4").arg(left, quoteIdent(lcols[i]), right, quoteIdent(rcols[i]));
  return out.join(QLatin1String(" AND "));
}

class DdlRunner {
 public:
  DdlRunner(SessionImpl& session, const QString& sql)
      : s_(session), db_(session.connection()), catalog_(session.catalogImpl()), w_(sql) {}

  void run();
  // Work outside the database transaction, once it committed (the sequence allocator's file).
  void finish() {
    for (auto& f : afterCommit_) f();
  }
  // What the statement changed in the system tables.
  const CatalogChanges& changes() const { return changes_; }

 private:
  // Statements
  void createTable(bool temporary);
  void createIndex(bool unique);
  void createView(bool orReplace);
  void createSequence();
  void createSynonym(bool isPublic, bool orReplace);
  void createUser();
  void createRole();
  void alterTable();
  void alterUser();
  void alterRole();
  void alterSequence();
  void drop();
  void dropTable(const QString& schema, const QString& name, bool cascadeConstraints);
  void grantOrRevoke(bool grant);
  void commentOn();
  void truncate();

  // Pieces
  OraType parseType();
  CatalogColumn parseColumn(CatalogTable& table);
  void parseTableConstraint(CatalogTable& table, const QString& name);
  void parseConstraintState();
  QString captureUntilBoundary();
  QString newConstraintName();
  QString defaultSchema(const QString& schema) const { return schema.isEmpty() ? s_.currentSchema() : schema; }
  const CatalogTable& needTable(const QString& schema, const QString& name) const;

  // Effects
  void saveTable(const CatalogTable& t, const QString& kind, const QString& sqliteDdl);
  void deleteTableRows(const QString& schema, const QString& name);
  void createSqliteTable(const CatalogTable& t);
  void createForeignKeyTriggers(const CatalogTable& child, const CatalogConstraint& fk);
  void createRowTriggers(const CatalogTable& t);
  void dropForeignKeyTriggers(const CatalogConstraint& fk);
  void rebuildTable(const CatalogTable& before, const CatalogTable& after, const QHash<QString, QString>& renamed);
  void recreateIndexes(const CatalogTable& t);
  void exec(const QString& sql) { execSql(db_, sql, &catalog_); }
  qint64 nextUserId();
  void checkNameFree(const QString& schema, const QString& name);

  SessionImpl& s_;
  sqlite3* db_;
  const CatalogImpl& catalog_;
  TokenCursor w_;
  int generatedNames_ = 0;
  std::vector<std::function<void()>> afterCommit_;
  CatalogChanges changes_;
};

// ---- statement dispatch ---------------------------------------------------------------------------

void DdlRunner::run() {
  if (w_.accept("CREATE")) {
    bool orReplace = false;
    if (w_.accept("OR")) {
      w_.expect("REPLACE");
      orReplace = true;
    }
    if (w_.accept("GLOBAL")) {
      w_.expect("TEMPORARY");
      w_.expect("TABLE");
      return createTable(true);
    }
    if (w_.accept("TABLE")) return createTable(false);
    if (w_.accept("UNIQUE")) {
      w_.expect("INDEX");
      return createIndex(true);
    }
    if (w_.accept("BITMAP")) {
      w_.expect("INDEX");
      return createIndex(false);
    }
    if (w_.accept("INDEX")) return createIndex(false);
    w_.accept("FORCE");
    w_.accept("NOFORCE");
    if (w_.accept("VIEW")) return createView(orReplace);
    if (w_.accept("SEQUENCE")) return createSequence();
    if (w_.accept("PUBLIC")) {
      w_.expect("SYNONYM");
      return createSynonym(true, orReplace);
    }
    if (w_.accept("SYNONYM")) return createSynonym(false, orReplace);
    if (w_.accept("USER")) return createUser();
    if (w_.accept("ROLE")) return createRole();
    throw OraError(err::UnsupportedConstruct,
                   QStringLiteral("unimplemented feature: CREATE %1").arg(w_.atEnd() ? QString() : w_.peek().text));
  }
  if (w_.accept("ALTER")) {
    if (w_.accept("TABLE")) return alterTable();
    if (w_.accept("USER")) return alterUser();
    if (w_.accept("ROLE")) return alterRole();
    if (w_.accept("SEQUENCE")) return alterSequence();
    throw OraError(err::UnsupportedConstruct,
                   QStringLiteral("unimplemented feature: ALTER %1").arg(w_.atEnd() ? QString() : w_.peek().text));
  }
  if (w_.accept("DROP")) return drop();
  if (w_.accept("GRANT")) return grantOrRevoke(true);
  if (w_.accept("REVOKE")) return grantOrRevoke(false);
  if (w_.accept("COMMENT")) return commentOn();
  if (w_.accept("TRUNCATE")) return truncate();
  throw OraError(err::UnsupportedConstruct,
                 QStringLiteral("unimplemented feature: %1").arg(w_.atEnd() ? QString() : w_.peek().text));
}

const CatalogTable& DdlRunner::needTable(const QString& schema, const QString& name) const {
  const CatalogTable* t = catalog_.findTable(defaultSchema(schema), name);
  if (!t || t->schema == QLatin1String("SYS")) throw OraError(err::TableNotFound, QStringLiteral("table or view does not exist"));
  return *t;
}

void DdlRunner::checkNameFree(const QString& schema, const QString& name) {
  StmtHandle q(db_, QStringLiteral("SELECT 1 FROM \"SYS.TABLES\" WHERE SCHEMA = ?1 AND NAME = ?2 "
                                   "UNION ALL SELECT 1 FROM \"SYS.SEQUENCES\" WHERE SCHEMA = ?1 AND NAME = ?2 "
                                   "UNION ALL SELECT 1 FROM \"SYS.INDEXES\" WHERE SCHEMA = ?1 AND NAME = ?2"));
  q.bindText(1, schema);
  q.bindText(2, name);
  if (q.step()) throw OraError(955, QStringLiteral("name is already used by an existing object"));
}

QString DdlRunner::newConstraintName() {
  StmtHandle q(db_, QStringLiteral("SELECT MAX(CAST(SUBSTR(NAME, 6) AS INTEGER)) FROM \"SYS.CONSTRAINTS\" "
                                   "WHERE NAME GLOB 'SYS_C[0-9]*'"));
  qint64 last = 0;
  if (q.step()) last = q.columnInt(0);
  return QStringLiteral("SYS_C%1").arg(qMax<qint64>(last, 7000) + 1 + generatedNames_++, 7, 10, QLatin1Char('0'));
}

// ---- types, columns, constraints ------------------------------------------------------------------

OraType DdlRunner::parseType() {
  const QString word = w_.name();
  auto optLength = [this](int dflt) {
    int n = dflt;
    if (w_.acceptOp("(")) {
      n = int(w_.integer());
      if (!w_.accept("BYTE")) w_.accept("CHAR");
      w_.expectOp(")");
    }
    return n;
  };
  if (word == QLatin1String("NUMBER") || word == QLatin1String("NUMERIC") || word == QLatin1String("DECIMAL") ||
      word == QLatin1String("DEC")) {
    if (!w_.acceptOp("(")) return OraType::number();
    int precision = 38;
    if (!w_.acceptOp("*")) precision = int(w_.integer());
    int scale = 0;
    bool hasScale = word != QLatin1String("NUMBER");
    if (w_.acceptOp(",")) {
      scale = int(w_.integer());
      hasScale = true;
    }
    w_.expectOp(")");
    if (precision < 1 || precision > 38) throw OraError(1727, QStringLiteral("numeric precision specifier is out of range (1 to 38)"));
    return OraType::number(precision, scale, true || hasScale);
  }
  if (word == QLatin1String("INTEGER") || word == QLatin1String("INT") || word == QLatin1String("SMALLINT"))
    return OraType::number(38, 0, true);
  if (word == QLatin1String("FLOAT") || word == QLatin1String("REAL") || word == QLatin1String("BINARY_DOUBLE") ||
      word == QLatin1String("BINARY_FLOAT")) {
    if (w_.peek().isOp("(")) w_.skipParens();
    return OraType::number();
  }
  if (word == QLatin1String("DOUBLE")) {
    w_.expect("PRECISION");
    return OraType::number();
  }
  if (word == QLatin1String("VARCHAR2") || word == QLatin1String("VARCHAR") || word == QLatin1String("NVARCHAR2")) {
    if (!w_.peek().isOp("(")) w_.fail(906, "missing left parenthesis");
    const int n = optLength(1);
    if (n < 1 || n > 32767) throw OraError(910, QStringLiteral("specified length too long for its datatype"));
    return OraType::varchar2(n);
  }
  if (word == QLatin1String("CHAR") || word == QLatin1String("NCHAR") || word == QLatin1String("CHARACTER")) {
    if (word != QLatin1String("CHAR") || !w_.peek().isWord("VARYING")) return OraType::charType(optLength(1));
    w_.take();
    return OraType::varchar2(optLength(1));
  }
  if (word == QLatin1String("DATE")) return OraType::date();
  if (word == QLatin1String("TIMESTAMP")) {
    if (w_.peek().isOp("(")) w_.skipParens();
    if (w_.accept("WITH")) {
      w_.accept("LOCAL");
      w_.expect("TIME");
      w_.expect("ZONE");
    }
    return OraType::timestamp();
  }
  if (word == QLatin1String("CLOB") || word == QLatin1String("NCLOB") || word == QLatin1String("XMLTYPE"))
    return OraType::clob();
  if (word == QLatin1String("LONG")) {
    if (w_.accept("RAW")) return OraType::blob();
    return OraType::clob();
  }
  if (word == QLatin1String("BLOB")) return OraType::blob();
  if (word == QLatin1String("RAW")) {
    OraType t;
    t.kind = OraKind::Raw;
    t.length = optLength(2000);
    return t;
  }
  throw OraError(902, QStringLiteral("invalid datatype (%1)").arg(word));
}

// Skips the state words that may follow a constraint (ENABLE, NOVALIDATE, USING INDEX ..., DEFERRABLE).
void DdlRunner::parseConstraintState() {
  for (;;) {
    if (w_.accept("ENABLE") || w_.accept("DISABLE") || w_.accept("VALIDATE") || w_.accept("NOVALIDATE") ||
        w_.accept("RELY") || w_.accept("NORELY") || w_.accept("DEFERRABLE"))
      continue;
    if (w_.accept("NOT")) {
      w_.expect("DEFERRABLE");
      continue;
    }
    if (w_.accept("INITIALLY")) {
      if (!w_.accept("IMMEDIATE")) w_.expect("DEFERRED");
      continue;
    }
    if (w_.accept("USING")) {
      w_.expect("INDEX");
      if (w_.peek().isOp("(")) {
        w_.skipParens();
        continue;
      }
      // Storage options of the index up to the next item.
      while (!w_.atEnd() && !w_.peek().isOp(",") && !w_.peek().isOp(")") && !w_.peek().isWord("ENABLE") &&
             !w_.peek().isWord("DISABLE")) {
        if (w_.peek().isOp("(")) w_.skipParens();
        else w_.take();
      }
      continue;
    }
    break;
  }
}

// Text of an expression up to the next column-level keyword, "," or ")" at depth 0.
QString DdlRunner::captureUntilBoundary() {
  const size_t first = w_.position();
  int depth = 0;
  while (!w_.atEnd()) {
    const Token& t = w_.peek();
    if (depth == 0) {
      if (t.isOp(",") || t.isOp(")")) break;
      if (t.isWord("CONSTRAINT") || t.isWord("NOT") || t.isWord("NULL") || t.isWord("PRIMARY") ||
          t.isWord("UNIQUE") || t.isWord("CHECK") || t.isWord("REFERENCES") || t.isWord("ENABLE") ||
          t.isWord("DISABLE"))
        break;
    }
    if (t.isOp("(")) ++depth;
    if (t.isOp(")")) --depth;
    w_.take();
  }
  return w_.sourceFrom(first);
}

CatalogColumn DdlRunner::parseColumn(CatalogTable& table) {
  CatalogColumn c;
  c.name = w_.name();
  if (table.column(c.name)) throw OraError(957, QStringLiteral("duplicate column name"));
  c.type = parseType();
  c.type.schema = table.schema;
  c.type.table = table.name;
  c.type.column = c.name;
  for (;;) {
    if (w_.accept("DEFAULT")) {
      c.defaultSql = captureUntilBoundary().trimmed();
      if (c.defaultSql.isEmpty()) w_.fail(936, "missing expression");
      continue;
    }
    QString cname;
    if (w_.accept("CONSTRAINT")) cname = w_.name();
    if (w_.accept("NOT")) {
      w_.expect("NULL");
      c.notNull = true;
    } else if (w_.accept("NULL")) {
      c.notNull = false;
    } else if (w_.accept("PRIMARY")) {
      w_.expect("KEY");
      CatalogConstraint k;
      k.kind = ConstraintKind::PrimaryKey;
      k.name = cname;
      k.columns = QStringList{c.name};
      table.constraints.push_back(k);
      c.notNull = true;
    } else if (w_.accept("UNIQUE")) {
      CatalogConstraint k;
      k.kind = ConstraintKind::Unique;
      k.name = cname;
      k.columns = QStringList{c.name};
      table.constraints.push_back(k);
    } else if (w_.peek().isWord("CHECK")) {
      w_.take();
      const size_t first = w_.position();
      w_.skipParens();
      const QString cond = w_.sourceFrom(first);
      CatalogConstraint k;
      k.kind = ConstraintKind::Check;
      k.name = cname;
      k.columns = QStringList{c.name};
      k.checkSql = cond.mid(1, cond.size() - 2).trimmed();
      table.constraints.push_back(k);
    } else if (w_.accept("REFERENCES")) {
      CatalogConstraint k;
      k.kind = ConstraintKind::ForeignKey;
      k.name = cname;
      k.columns = QStringList{c.name};
      w_.qualifiedName(k.refSchema, k.refTable);
      if (w_.acceptOp("(")) {
        do k.refColumns << w_.name();
        while (w_.acceptOp(","));
        w_.expectOp(")");
      }
      if (w_.accept("ON")) {
        w_.expect("DELETE");
        if (w_.accept("CASCADE")) k.onDeleteCascade = true;
        else {
          w_.expect("SET");
          w_.expect("NULL");
          k.onDeleteSetNull = true;
        }
      }
      table.constraints.push_back(k);
    } else if (!cname.isEmpty()) {
      w_.fail();
    } else {
      break;
    }
    parseConstraintState();
  }
  c.type.nullable = !c.notNull;
  return c;
}

void DdlRunner::parseTableConstraint(CatalogTable& table, const QString& name) {
  CatalogConstraint k;
  k.name = name;
  auto columnList = [this](QStringList& out) {
    w_.expectOp("(");
    do out << w_.name();
    while (w_.acceptOp(","));
    w_.expectOp(")");
  };
  if (w_.accept("PRIMARY")) {
    w_.expect("KEY");
    k.kind = ConstraintKind::PrimaryKey;
    columnList(k.columns);
  } else if (w_.accept("UNIQUE")) {
    k.kind = ConstraintKind::Unique;
    columnList(k.columns);
  } else if (w_.peek().isWord("CHECK")) {
    w_.take();
    const size_t first = w_.position();
    w_.skipParens();
    const QString cond = w_.sourceFrom(first);
    k.kind = ConstraintKind::Check;
    k.checkSql = cond.mid(1, cond.size() - 2).trimmed();
  } else if (w_.accept("FOREIGN")) {
    w_.expect("KEY");
    k.kind = ConstraintKind::ForeignKey;
    columnList(k.columns);
    w_.expect("REFERENCES");
    w_.qualifiedName(k.refSchema, k.refTable);
    if (w_.peek().isOp("(")) columnList(k.refColumns);
    if (w_.accept("ON")) {
      w_.expect("DELETE");
      if (w_.accept("CASCADE")) k.onDeleteCascade = true;
      else {
        w_.expect("SET");
        w_.expect("NULL");
        k.onDeleteSetNull = true;
      }
    }
  } else {
    w_.fail();
  }
  for (const QString& col : k.columns)
    if (!table.column(col)) throw OraError(904, QStringLiteral("\"%1\": invalid identifier").arg(col));
  if (k.kind == ConstraintKind::PrimaryKey) {
    for (const auto& other : table.constraints)
      if (other.kind == ConstraintKind::PrimaryKey) throw OraError(2260, QStringLiteral("table can have only one primary key"));
    for (CatalogColumn& c : table.columns)
      if (k.columns.contains(c.name)) {
        c.notNull = true;
        c.type.nullable = false;
      }
  }
  table.constraints.push_back(k);
  parseConstraintState();
}

// Completes constraints: owner, generated names, referenced columns; checks the references.
void finishConstraints(CatalogTable& t, const CatalogImpl& catalog, const std::function<QString()>& newName) {
  for (CatalogConstraint& k : t.constraints) {
    k.schema = t.schema;
    if (k.name.isEmpty()) k.name = newName();
    if (k.kind == ConstraintKind::PrimaryKey)
      for (CatalogColumn& c : t.columns)
        if (k.columns.contains(c.name)) {
          c.notNull = true;
          c.type.nullable = false;
        }
    if (k.kind != ConstraintKind::ForeignKey) continue;
    if (k.refSchema.isEmpty()) k.refSchema = t.schema;
    const CatalogTable* parent = (k.refSchema == t.schema && k.refTable == t.name) ? &t : catalog.findTable(k.refSchema, k.refTable);
    if (!parent || parent->isView) throw OraError(err::TableNotFound, QStringLiteral("table or view does not exist"));
    k.refSchema = parent->schema;
    k.refTable = parent->name;
    if (k.refColumns.isEmpty()) {
      for (const CatalogConstraint& pk : parent->constraints)
        if (pk.kind == ConstraintKind::PrimaryKey) k.refColumns = pk.columns;
      if (k.refColumns.isEmpty()) throw OraError(2268, QStringLiteral("referenced table does not have a primary key"));
    }
    if (k.refColumns.size() != k.columns.size())
      throw OraError(2256, QStringLiteral("number of referencing columns must match referenced columns"));
    bool keyFound = false;
    for (const CatalogConstraint& uk : parent->constraints)
      if ((uk.kind == ConstraintKind::PrimaryKey || uk.kind == ConstraintKind::Unique) && uk.columns == k.refColumns) keyFound = true;
    if (!keyFound && !catalog.findUniqueIndex(parent->sqliteName, k.refColumns))
      throw OraError(2270, QStringLiteral("no matching unique or primary key for this column-list"));
  }
}

// ---- CREATE TABLE ---------------------------------------------------------------------------------

void DdlRunner::createTable(bool temporary) {
  CatalogTable t;
  QString schema, name;
  w_.qualifiedName(schema, name);
  t.schema = defaultSchema(schema);
  t.name = name;
  t.sqliteName = t.schema + QLatin1Char('.') + t.name;
  t.isTemporary = temporary;
  checkNameFree(t.schema, t.name);
  if (w_.accept("AS")) throw OraError(err::UnsupportedConstruct, QStringLiteral("unimplemented feature: CREATE TABLE AS SELECT"));
  w_.expectOp("(");
  do {
    if (w_.accept("CONSTRAINT")) {
      const QString cname = w_.name();
      parseTableConstraint(t, cname);
    } else if (w_.peek().isWord("PRIMARY") || w_.peek().isWord("UNIQUE") || w_.peek().isWord("CHECK") ||
               w_.peek().isWord("FOREIGN")) {
      parseTableConstraint(t, QString());
    } else {
      t.columns.push_back(parseColumn(t));
    }
  } while (w_.acceptOp(","));
  w_.expectOp(")");
  // Physical attributes, ON COMMIT, and the like.
  while (!w_.atEnd()) {
    if (w_.accept("ON")) {
      w_.expect("COMMIT");
      if (w_.accept("PRESERVE")) t.preserveRows = true;
      else {
        w_.expect("DELETE");
        t.preserveRows = false;
      }
      w_.expect("ROWS");
      continue;
    }
    if (w_.peek().isOp("(")) w_.skipParens();
    else w_.take();
  }
  if (temporary) t.sqliteSchema = QStringLiteral("temp");
  else if (const QString file = independentTableFile(t.sqliteName); !file.isEmpty()) t.sqliteSchema = file;
  finishConstraints(t, catalog_, [this] { return newConstraintName(); });
  const QString ddl = sqliteTableDdl(t, temporary);
  saveTable(t, temporary ? QStringLiteral("TEMP") : QStringLiteral("TABLE"), ddl);
  if (!temporary) {
    createSqliteTable(t);
    for (const CatalogConstraint& k : t.constraints)
      if (k.kind == ConstraintKind::ForeignKey) createForeignKeyTriggers(t, k);
    createRowTriggers(t);
  }
}

void DdlRunner::saveTable(const CatalogTable& t, const QString& kind, const QString& sqliteDdl) {
  deleteTableRows(t.schema, t.name);
  {
    StmtHandle q(db_, QStringLiteral("INSERT INTO \"SYS.TABLES\"(SCHEMA, NAME, KIND, PRESERVE_ROWS, SQLITE_SCHEMA, VIEW_SQL, SQLITE_DDL, CREATED) "
                                     "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)"));
    q.bindText(1, t.schema);
    q.bindText(2, t.name);
    q.bindText(3, kind);
    q.bindInt(4, t.preserveRows ? 1 : 0);
    q.bindText(5, t.sqliteSchema);
    if (t.viewSql.isEmpty()) q.bindNull(6);
    else q.bindText(6, t.viewSql);
    q.bindText(7, sqliteDdl);
    q.bindText(8, isoText(s_.database().clock().now()));
    q.step();
  }
  StmtHandle col(db_, QStringLiteral("INSERT INTO \"SYS.COLUMNS\"(SCHEMA, TABLE_NAME, POSITION, NAME, KIND, LENGTH, PRECISION_, SCALE, "
                                     "HAS_SCALE, NOT_NULL, DEFAULT_SQL) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)"));
  int position = 0;
  for (const CatalogColumn& c : t.columns) {
    col.reset();
    col.bindText(1, t.schema);
    col.bindText(2, t.name);
    col.bindInt(3, ++position);
    col.bindText(4, c.name);
    col.bindInt(5, int(c.type.kind));
    col.bindInt(6, c.type.length);
    col.bindInt(7, c.type.precision);
    col.bindInt(8, c.type.scale);
    col.bindInt(9, c.type.hasScale ? 1 : 0);
    col.bindInt(10, c.notNull ? 1 : 0);
    if (c.defaultSql.isEmpty()) col.bindNull(11);
    else col.bindText(11, c.defaultSql);
    col.step();
  }
  StmtHandle con(db_, QStringLiteral("INSERT INTO \"SYS.CONSTRAINTS\"(SCHEMA, NAME, TABLE_NAME, KIND, COLUMNS, REF_SCHEMA, REF_TABLE, "
                                     "REF_COLUMNS, ON_DELETE, CHECK_SQL) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)"));
  for (const CatalogConstraint& k : t.constraints) {
    con.reset();
    con.bindText(1, k.schema);
    con.bindText(2, k.name);
    con.bindText(3, t.name);
    const char* kind = k.kind == ConstraintKind::PrimaryKey ? "P"
                       : k.kind == ConstraintKind::Unique   ? "U"
                       : k.kind == ConstraintKind::ForeignKey ? "R"
                       : k.kind == ConstraintKind::NotNull  ? "N"
                                                            : "C";
    con.bindText(4, QLatin1String(kind));
    con.bindText(5, joinList(k.columns));
    if (k.kind == ConstraintKind::ForeignKey) {
      con.bindText(6, k.refSchema);
      con.bindText(7, k.refTable);
      con.bindText(8, joinList(k.refColumns));
      if (k.onDeleteCascade) con.bindText(9, QStringLiteral("CASCADE"));
      else if (k.onDeleteSetNull) con.bindText(9, QStringLiteral("SET NULL"));
    }
    if (!k.checkSql.isEmpty()) con.bindText(10, k.checkSql);
    try {
      con.step();
    } catch (const OraError& e) {
      if (e.code() == err::UniqueConstraint) throw OraError(2264, QStringLiteral("name already used by an existing constraint"));
      throw;
    }
  }
}

void DdlRunner::deleteTableRows(const QString& schema, const QString& name) {
  changes_.tables.insert(schema + QLatin1Char('.') + name);
  for (const char* sql : {"DELETE FROM \"SYS.TABLES\" WHERE SCHEMA = ?1 AND NAME = ?2",
                          "DELETE FROM \"SYS.COLUMNS\" WHERE SCHEMA = ?1 AND TABLE_NAME = ?2",
                          "DELETE FROM \"SYS.CONSTRAINTS\" WHERE SCHEMA = ?1 AND TABLE_NAME = ?2"}) {
    StmtHandle q(db_, QString::fromLatin1(sql));
    q.bindText(1, schema);
    q.bindText(2, name);
    q.step();
  }
}

void DdlRunner::createSqliteTable(const CatalogTable& t) { exec(sqliteTableDdl(t, false)); }

void DdlRunner::createForeignKeyTriggers(const CatalogTable& child, const CatalogConstraint& fk) {
  const CatalogTable* parent = (fk.refSchema == child.schema && fk.refTable == child.name)
                                   ? &child
                                   : catalog_.findTable(fk.refSchema, fk.refTable);
  if (!parent) return;
  // SQLite triggers reach only their own file: keys across files are recorded, not enforced; keys
  // between two tables of the same file are enforced there.
  if (parent->sqliteSchema != child.sqliteSchema || parent->sqliteSchema == QLatin1String("temp")) return;
  const QString name = fk.schema + QLatin1Char('.') + fk.name;
  // A trigger lives in the file of its table.
  const QString file = child.sqliteSchema == QLatin1String("main") ? QString() : quoteIdent(child.sqliteSchema) + QLatin1Char('.');
  const QString c = qualified(child), p = qualified(parent ? *parent : child);
  QStringList notNull;
  for (const QString& col : fk.columns) notNull << QStringLiteral("NEW.%1 IS NOT NULL").arg(quoteIdent(col));
  const QString parentMissing = QStringLiteral("NOT EXISTS (SELECT 1 FROM %1 WHERE %2)")
                                    .arg(p, pairs(QString(), fk.refColumns, QStringLiteral("NEW."), fk.columns));
  const QString raiseParent = QStringLiteral("SELECT RAISE(ABORT, %1);")
                                  .arg(quoteText(QStringLiteral("ORA-02291: integrity constraint (%1) violated - parent key not found").arg(name)));
  exec(QStringLiteral("CREATE TRIGGER %1 BEFORE INSERT ON %2 FOR EACH ROW WHEN %3 AND %4 BEGIN %5 END")
           .arg(file + quoteIdent(name + QStringLiteral("$I")), c, notNull.join(QLatin1String(" AND ")), parentMissing, raiseParent));
  exec(QStringLiteral("CREATE TRIGGER %1 BEFORE UPDATE OF %2 ON %3 FOR EACH ROW WHEN %4 AND %5 BEGIN %6 END")
           .arg(file + quoteIdent(name + QStringLiteral("$U")), quotedList(fk.columns), c, notNull.join(QLatin1String(" AND ")),
                parentMissing, raiseParent));
  const QString childRows = QStringLiteral("%1 WHERE %2").arg(c, pairs(QString(), fk.columns, QStringLiteral("OLD."), fk.refColumns));
  const QString raiseChild = QStringLiteral("SELECT RAISE(ABORT, %1);")
                                 .arg(quoteText(QStringLiteral("ORA-02292: integrity constraint (%1) violated - child record found").arg(name)));
  if (fk.onDeleteCascade) {
    exec(QStringLiteral("CREATE TRIGGER %1 AFTER DELETE ON %2 FOR EACH ROW BEGIN DELETE FROM %3; END")
             .arg(file + quoteIdent(name + QStringLiteral("$D")), p, childRows));
  } else if (fk.onDeleteSetNull) {
    QStringList sets;
    for (const QString& col : fk.columns) sets << QStringLiteral("%1 = NULL").arg(quoteIdent(col));
    exec(QStringLiteral("CREATE TRIGGER %1 AFTER DELETE ON %2 FOR EACH ROW BEGIN UPDATE %3 SET %4 WHERE %5; END")
             .arg(file + quoteIdent(name + QStringLiteral("$D")), p, c, sets.join(QLatin1String(", ")),
                  pairs(QString(), fk.columns, QStringLiteral("OLD."), fk.refColumns)));
  } else {
    exec(QStringLiteral("CREATE TRIGGER %1 BEFORE DELETE ON %2 FOR EACH ROW WHEN EXISTS (SELECT 1 FROM %3) BEGIN %4 END")
             .arg(file + quoteIdent(name + QStringLiteral("$D")), p, childRows, raiseChild));
  }
  // Changing a referenced key while children point at it.
  QStringList changed;
  for (const QString& col : fk.refColumns) changed << QStringLiteral("OLD.%1 IS NOT NEW.%1").arg(quoteIdent(col));
  exec(QStringLiteral("CREATE TRIGGER %1 BEFORE UPDATE OF %2 ON %3 FOR EACH ROW WHEN (%4) AND EXISTS (SELECT 1 FROM %5) BEGIN %6 END")
           .arg(file + quoteIdent(name + QStringLiteral("$P")), quotedList(fk.refColumns), p, changed.join(QLatin1String(" OR ")),
                childRows, raiseChild));
}

// The stand-ins' row triggers of the table (Registry::addRowTrigger): after each row written, the
// routine with the new values and the old ones. Columns the table lacks are refused, so a trigger
// never runs with a value silently missing.
void DdlRunner::createRowTriggers(const CatalogTable& t) {
  if (t.sqliteSchema == QLatin1String("temp")) return;
  const QString file = t.sqliteSchema == QLatin1String("main") ? QString() : quoteIdent(t.sqliteSchema) + QLatin1Char('.');
  for (const RowTrigger& trigger : Registry::global().rowTriggers(t.schema, t.name)) {
    QStringList newValues, oldValues, nulls;
    for (const QString& col : trigger.columns) {
      if (!t.column(col))
        throw OraError(904, QStringLiteral("\"%1\": invalid identifier (row trigger %2 of %3.%4)").arg(col, trigger.routine, t.schema, t.name));
      newValues << QStringLiteral("NEW.%1").arg(quoteIdent(col));
      oldValues << QStringLiteral("OLD.%1").arg(quoteIdent(col));
      nulls << QStringLiteral("NULL");
    }
    const QString call = QStringLiteral("SELECT ora_call(%1, %2);").arg(quoteText(trigger.routine));
    const struct {
      const char* suffix;
      const char* event;
      QString args;
    } kinds[] = {{"$AI", "INSERT", newValues.join(QLatin1String(", ")) + QLatin1String(", ") + nulls.join(QLatin1String(", "))},
                 {"$AU", "UPDATE", newValues.join(QLatin1String(", ")) + QLatin1String(", ") + oldValues.join(QLatin1String(", "))},
                 {"$AD", "DELETE", nulls.join(QLatin1String(", ")) + QLatin1String(", ") + oldValues.join(QLatin1String(", "))}};
    for (const auto& k : kinds)
      exec(QStringLiteral("CREATE TRIGGER %1 AFTER %2 ON %3 FOR EACH ROW BEGIN %4 END")
               .arg(file + quoteIdent(t.sqliteName + QLatin1Char('$') + trigger.routine + QLatin1String(k.suffix)),
                    QLatin1String(k.event), qualified(t), call.arg(k.args)));
  }
}

void DdlRunner::dropForeignKeyTriggers(const CatalogConstraint& fk) {
  const QString name = fk.schema + QLatin1Char('.') + fk.name;
  for (const char* suffix : {"$I", "$U", "$D", "$P"})
    exec(QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(quoteIdent(name + QLatin1String(suffix))));
}

// ---- CREATE INDEX / VIEW / SEQUENCE / SYNONYM -----------------------------------------------------

void DdlRunner::createIndex(bool unique) {
  QString schema, name, tschema, tname;
  w_.qualifiedName(schema, name);
  w_.expect("ON");
  w_.qualifiedName(tschema, tname);
  const CatalogTable& t = needTable(tschema, tname);
  if (t.isView) throw OraError(1702, QStringLiteral("a view is not appropriate here"));
  schema = defaultSchema(schema);
  checkNameFree(schema, name);
  w_.expectOp("(");
  QStringList cols, parts;
  do {
    const size_t first = w_.position();
    int depth = 0;
    while (!w_.atEnd() && !(depth == 0 && (w_.peek().isOp(",") || w_.peek().isOp(")")))) {
      if (w_.peek().isOp("(")) ++depth;
      if (w_.peek().isOp(")")) --depth;
      w_.take();
    }
    QString item = w_.sourceFrom(first).trimmed();
    const std::vector<Token> tk = tokenize(item);
    bool desc = false;
    size_t n = tk.size() - 1;  // without End
    if (n >= 2 && (tk[n - 1].isWord("ASC") || tk[n - 1].isWord("DESC"))) {
      desc = tk[n - 1].isWord("DESC");
      item = item.left(tk[n - 1].offset).trimmed();
      --n;
    }
    if (n == 1 && (tk[0].kind == TokenKind::Identifier || tk[0].kind == TokenKind::QuotedIdentifier)) {
      if (!t.column(tk[0].text)) throw OraError(904, QStringLiteral("\"%1\": invalid identifier").arg(tk[0].text));
      cols << tk[0].text;
      parts << quoteIdent(tk[0].text) + (desc ? QStringLiteral(" DESC") : QString());
    } else {
      // Function-based index: kept as written (UPPER(NOME) and the like are SQLite's too).
      cols << item.toUpper();
      parts << QStringLiteral("(%1)").arg(item) + (desc ? QStringLiteral(" DESC") : QString());
    }
  } while (w_.acceptOp(","));
  w_.expectOp(")");
  {
    StmtHandle q(db_, QStringLiteral("INSERT INTO \"SYS.INDEXES\"(SCHEMA, NAME, TABLE_NAME, IS_UNIQUE, COLUMNS) VALUES (?1, ?2, ?3, ?4, ?5)"));
    q.bindText(1, schema);
    q.bindText(2, name);
    q.bindText(3, t.sqliteName);
    q.bindInt(4, unique ? 1 : 0);
    q.bindText(5, joinList(cols));
    q.step();
    changes_.indexTables.insert(t.sqliteName);
  }
  if (t.isTemporary) return;  // private copies are created without indexes
  const QString file = t.sqliteSchema == QLatin1String("main") ? QString() : t.sqliteSchema + QLatin1Char('.');
  exec(QStringLiteral("CREATE %1INDEX %2%3 ON %4(%5)")
           .arg(unique ? QStringLiteral("UNIQUE ") : QString(), file, quoteIdent(schema + QLatin1Char('.') + name),
                quoteIdent(t.sqliteName), parts.join(QLatin1String(", "))));
}

void DdlRunner::createView(bool orReplace) {
  CatalogTable v;
  QString schema, name;
  w_.qualifiedName(schema, name);
  v.schema = defaultSchema(schema);
  v.name = name;
  v.sqliteName = v.schema + QLatin1Char('.') + v.name;
  v.isView = true;
  QStringList aliases;
  if (w_.acceptOp("(")) {
    do aliases << w_.name();
    while (w_.acceptOp(","));
    w_.expectOp(")");
  }
  w_.expect("AS");
  QString query = w_.rest();
  // WITH READ ONLY / WITH CHECK OPTION end the text; they change nothing here.
  for (const char* tail : {"WITH READ ONLY", "WITH CHECK OPTION"}) {
    const QRegularExpression re(QStringLiteral("\\s+%1\\s*$").arg(QString::fromLatin1(tail).replace(QLatin1Char(' '), QLatin1String("\\s+"))),
                                QRegularExpression::CaseInsensitiveOption);
    query.remove(re);
  }
  const CatalogTable* existing = catalog_.findTable(v.schema, v.name);
  if (existing && existing->schema == v.schema) {
    if (!existing->isView || !orReplace) throw OraError(955, QStringLiteral("name is already used by an existing object"));
    if (existing->isTemporary) s_.forgetTemporaryTable(v.sqliteName);
    else exec(QStringLiteral("DROP VIEW IF EXISTS %1").arg(quoteIdent(v.sqliteName)));
  } else {
    checkNameFree(v.schema, v.name);
  }
  v.viewSql = query;
  const auto translated = s_.translate(query);
  if (translated->kind != TranslatedStatement::Kind::Select || translated->sqlite.empty())
    throw OraError(928, QStringLiteral("missing SELECT keyword"));
  if (!translated->parameterNames.isEmpty()) throw OraError(1027, QStringLiteral("bind variables not allowed for data definition operations"));
  const QString body = translated->sqlite.back();
  std::vector<ColumnInfo> cols = translated->columns;
  if (cols.empty()) {
    StmtHandle probe(db_, body, &catalog_);
    for (int i = 0; i < sqlite3_column_count(probe.get()); ++i) {
      ColumnInfo c;
      c.name = QString::fromUtf8(sqlite3_column_name(probe.get(), i)).toUpper();
      cols.push_back(c);
    }
  }
  if (!aliases.isEmpty() && aliases.size() != int(cols.size()))
    throw OraError(1730, QStringLiteral("invalid number of column names specified"));
  QStringList names;
  for (size_t i = 0; i < cols.size(); ++i) {
    CatalogColumn c;
    c.name = aliases.isEmpty() ? cols[i].name : aliases[int(i)];
    if (names.contains(c.name)) throw OraError(957, QStringLiteral("duplicate column name"));
    names << c.name;
    c.type = cols[i].type;
    if (c.type.table.isEmpty()) {
      c.type.schema = v.schema;
      c.type.table = v.name;
      c.type.column = c.name;
    }
    v.columns.push_back(c);
  }
  const QString ddl = QStringLiteral("CREATE VIEW %1(%2) AS %3").arg(quoteIdent(v.sqliteName), quotedList(names), body);
  // A view over tables of other files (temporary tables, the logs) cannot live in the main file: each
  // session then makes it as a TEMP view on first use, like the temporary tables it may read.
  bool local = true;
  try {
    exec(ddl);
    StmtHandle probe(db_, QStringLiteral("SELECT * FROM %1").arg(quoteIdent(v.sqliteName)), &catalog_);
  } catch (const OraError&) {
    local = false;
  }
  if (local) {
    saveTable(v, QStringLiteral("VIEW"), ddl);
    return;
  }
  exec(QStringLiteral("DROP VIEW IF EXISTS %1").arg(quoteIdent(v.sqliteName)));
  const QString tempDdl = QStringLiteral("CREATE TEMP VIEW %1(%2) AS %3").arg(quoteIdent(v.sqliteName), quotedList(names), body);
  QStringList temporaries;
  for (const auto& t : catalog_.tables())
    if (t->isTemporary && !t->isView) temporaries << t->sqliteName;
  s_.ensureTemporaryTables(temporaries);
  s_.forgetTemporaryTable(v.sqliteName);
  exec(tempDdl);
  exec(QStringLiteral("DROP VIEW temp.%1").arg(quoteIdent(v.sqliteName)));
  v.isTemporary = true;
  v.sqliteSchema = QStringLiteral("temp");
  saveTable(v, QStringLiteral("TEMPVIEW"), tempDdl);
}

void DdlRunner::createSequence() {
  CatalogSequence seq;
  QString schema;
  w_.qualifiedName(schema, seq.name);
  seq.schema = defaultSchema(schema);
  checkNameFree(seq.schema, seq.name);
  bool hasStart = false, hasMin = false, hasMax = false;
  qint64 cache = 20;
  while (!w_.atEnd()) {
    if (w_.accept("START")) {
      w_.expect("WITH");
      seq.start = w_.integer();
      hasStart = true;
    } else if (w_.accept("INCREMENT")) {
      w_.expect("BY");
      seq.increment = w_.integer();
      if (seq.increment == 0) throw OraError(4002, QStringLiteral("INCREMENT must be a non-zero integer"));
    } else if (w_.accept("MINVALUE")) {
      seq.minValue = w_.integer();
      hasMin = true;
    } else if (w_.accept("MAXVALUE")) {
      seq.maxValue = w_.integer();
      hasMax = true;
    } else if (w_.accept("CACHE")) {
      cache = w_.integer();
    } else if (w_.accept("NOMINVALUE") || w_.accept("NOMAXVALUE") || w_.accept("ORDER") || w_.accept("NOORDER") ||
               w_.accept("NOKEEP") || w_.accept("KEEP") || w_.accept("NOSCALE")) {
    } else if (w_.accept("NOCACHE")) {
      cache = 0;
    } else if (w_.accept("CYCLE")) {
      seq.cycle = true;
    } else if (w_.accept("NOCYCLE")) {
      seq.cycle = false;
    } else {
      w_.fail();
    }
  }
  if (seq.increment < 0) {
    if (!hasMax) seq.maxValue = -1;
    if (!hasMin) seq.minValue = std::numeric_limits<qint64>::min() / 2;
    if (!hasStart) seq.start = seq.maxValue;
  } else {
    if (!hasMin) seq.minValue = 1;
    if (!hasStart) seq.start = seq.minValue;
    if (!hasMax) seq.maxValue = 0;
  }
  if (seq.increment > 0 && hasMax && seq.maxValue < seq.minValue)
    throw OraError(4005, QStringLiteral("MINVALUE must be less than MAXVALUE"));
  StmtHandle q(db_, QStringLiteral("INSERT INTO \"SYS.SEQUENCES\"(SCHEMA, NAME, INCREMENT_BY, START_WITH, MIN_VALUE, MAX_VALUE, CYCLE, CACHE_SIZE) "
                                   "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)"));
  q.bindText(1, seq.schema);
  q.bindText(2, seq.name);
  q.bindInt(3, seq.increment);
  q.bindInt(4, seq.start);
  q.bindInt(5, seq.minValue);
  q.bindInt(6, seq.maxValue);
  q.bindInt(7, seq.cycle ? 1 : 0);
  q.bindInt(8, cache);
  q.step();
  changes_.sequences = true;
  // The allocator's file is not part of this transaction: its row is written once the DDL committed.
  afterCommit_.push_back([this, seq] { s_.db().sequences().create(seq); });
}

void DdlRunner::alterSequence() {
  QString schema, name;
  w_.qualifiedName(schema, name);
  const CatalogSequence* seq = catalog_.findSequence(defaultSchema(schema), name);
  if (!seq) throw OraError(err::SequenceNotFound, QStringLiteral("sequence does not exist"));
  CatalogSequence s = *seq;
  qint64 cache = -1;  // -1: as it was
  while (!w_.atEnd()) {
    if (w_.accept("INCREMENT")) {
      w_.expect("BY");
      s.increment = w_.integer();
    } else if (w_.accept("MINVALUE")) {
      s.minValue = w_.integer();
    } else if (w_.accept("MAXVALUE")) {
      s.maxValue = w_.integer();
    } else if (w_.accept("CACHE")) {
      cache = w_.integer();
    } else if (w_.accept("NOCACHE")) {
      cache = 0;
    } else if (w_.accept("CYCLE")) {
      s.cycle = true;
    } else if (w_.accept("NOCYCLE")) {
      s.cycle = false;
    } else if (w_.accept("NOMAXVALUE") || w_.accept("NOMINVALUE") || w_.accept("ORDER") ||
               w_.accept("NOORDER")) {
    } else {
      w_.fail();
    }
  }
  StmtHandle q(db_, QStringLiteral("UPDATE \"SYS.SEQUENCES\" SET INCREMENT_BY = ?3, MIN_VALUE = ?4, MAX_VALUE = ?5, CYCLE = ?6,"
                                   " CACHE_SIZE = CASE WHEN ?7 < 0 THEN CACHE_SIZE ELSE ?7 END WHERE SCHEMA = ?1 AND NAME = ?2"));
  q.bindText(1, s.schema);
  q.bindText(2, s.name);
  q.bindInt(3, s.increment);
  q.bindInt(4, s.minValue);
  q.bindInt(5, s.maxValue);
  q.bindInt(6, s.cycle ? 1 : 0);
  q.bindInt(7, cache);
  q.step();
  changes_.sequences = true;
  // The numbers this database holds were taken under the old options: lost once the DDL committed.
  afterCommit_.push_back([this, s] { s_.db().sequences().altered(s.schema, s.name); });
}

void DdlRunner::createSynonym(bool isPublic, bool orReplace) {
  QString owner, name, tschema, tname;
  w_.qualifiedName(owner, name);
  owner = isPublic ? QStringLiteral("PUBLIC") : defaultSchema(owner);
  w_.expect("FOR");
  w_.qualifiedName(tschema, tname);
  if (w_.acceptOp("@")) w_.name();  // a database link names this same database here
  StmtHandle q(db_, QStringLiteral("INSERT %1 INTO \"SYS.SYNONYMS\"(OWNER, NAME, TARGET_SCHEMA, TARGET_NAME) VALUES (?1, ?2, ?3, ?4)")
                        .arg(orReplace ? QStringLiteral("OR REPLACE") : QString()));
  q.bindText(1, owner);
  q.bindText(2, name);
  q.bindText(3, defaultSchema(tschema));
  q.bindText(4, tname);
  changes_.synonyms.insert(owner + QLatin1Char('.') + name);
  try {
    q.step();
  } catch (const OraError& e) {
    if (e.code() == err::UniqueConstraint) throw OraError(955, QStringLiteral("name is already used by an existing object"));
    throw;
  }
}

// ---- users and roles ------------------------------------------------------------------------------

qint64 DdlRunner::nextUserId() {
  StmtHandle q(db_, QStringLiteral("SELECT MAX(USER_ID) FROM \"SYS.USERS\""));
  q.step();
  return qMax<qint64>(q.columnInt(0), 100) + 1;
}

void DdlRunner::createUser() {
  const QString user = w_.name();
  w_.expect("IDENTIFIED");
  w_.expect("BY");
  const QString password = w_.password();
  QString status = QStringLiteral("OPEN"), tablespace = QStringLiteral("USERS");
  while (!w_.atEnd()) {
    if (w_.accept("DEFAULT")) {
      if (w_.accept("TABLESPACE")) tablespace = w_.name();
      else w_.fail();
    } else if (w_.accept("ACCOUNT")) {
      status = w_.accept("LOCK") ? QStringLiteral("LOCKED") : (w_.expect("UNLOCK"), QStringLiteral("OPEN"));
    } else {
      w_.take();  // TEMPORARY TABLESPACE, QUOTA, PROFILE, PASSWORD EXPIRE: nothing to keep
    }
  }
  {
    StmtHandle role(db_, QStringLiteral("SELECT 1 FROM \"SYS.ROLES\" WHERE ROLE = ?1"));
    role.bindText(1, user);
    if (role.step()) throw OraError(1920, QStringLiteral("user name '%1' conflicts with another user or role name").arg(user));
  }
  StmtHandle q(db_, QStringLiteral("INSERT INTO \"SYS.USERS\"(USER_ID, USERNAME, PASSWORD, ACCOUNT_STATUS, DEFAULT_TABLESPACE, CREATED) "
                                   "VALUES (?1, ?2, ?3, ?4, ?5, ?6)"));
  q.bindInt(1, nextUserId());
  q.bindText(2, user);
  q.bindText(3, hashPassword(password));
  q.bindText(4, status);
  q.bindText(5, tablespace);
  q.bindText(6, isoText(s_.database().clock().now()));
  changes_.users = true;
  try {
    q.step();
  } catch (const OraError& e) {
    if (e.code() == err::UniqueConstraint)
      throw OraError(1920, QStringLiteral("user name '%1' conflicts with another user or role name").arg(user));
    throw;
  }
}

void DdlRunner::alterUser() {
  const QString user = w_.name();
  {
    StmtHandle q(db_, QStringLiteral("SELECT 1 FROM \"SYS.USERS\" WHERE USERNAME = ?1"));
    q.bindText(1, user);
    if (!q.step()) throw OraError(1918, QStringLiteral("user '%1' does not exist").arg(user));
  }
  while (!w_.atEnd()) {
    if (w_.accept("IDENTIFIED")) {
      w_.expect("BY");
      StmtHandle q(db_, QStringLiteral("UPDATE \"SYS.USERS\" SET PASSWORD = ?2 WHERE USERNAME = ?1"));
      q.bindText(1, user);
      q.bindText(2, hashPassword(w_.password()));
      q.step();
      if (w_.accept("REPLACE")) w_.password();
    } else if (w_.accept("ACCOUNT")) {
      const QString status = w_.accept("LOCK") ? QStringLiteral("LOCKED") : (w_.expect("UNLOCK"), QStringLiteral("OPEN"));
      StmtHandle q(db_, QStringLiteral("UPDATE \"SYS.USERS\" SET ACCOUNT_STATUS = ?2 WHERE USERNAME = ?1"));
      q.bindText(1, user);
      q.bindText(2, status);
      q.step();
    } else {
      w_.take();  // DEFAULT ROLE ..., QUOTA ..., PROFILE ...: accepted
    }
  }
}

void DdlRunner::createRole() {
  const QString role = w_.name();
  QString hash;
  if (w_.accept("IDENTIFIED")) {
    w_.expect("BY");
    hash = hashPassword(w_.password());
  } else if (w_.accept("NOT")) {
    w_.expect("IDENTIFIED");
  }
  if (!w_.atEnd()) w_.fail();
  {
    StmtHandle u(db_, QStringLiteral("SELECT 1 FROM \"SYS.USERS\" WHERE USERNAME = ?1"));
    u.bindText(1, role);
    if (u.step()) throw OraError(1921, QStringLiteral("role name '%1' conflicts with another user or role name").arg(role));
  }
  StmtHandle q(db_, QStringLiteral("INSERT INTO \"SYS.ROLES\"(ROLE, PASSWORD, CREATED) VALUES (?1, ?2, ?3)"));
  q.bindText(1, role);
  if (hash.isEmpty()) q.bindNull(2);
  else q.bindText(2, hash);
  q.bindText(3, isoText(s_.database().clock().now()));
  try {
    q.step();
  } catch (const OraError& e) {
    if (e.code() == err::UniqueConstraint)
      throw OraError(1921, QStringLiteral("role name '%1' conflicts with another user or role name").arg(role));
    throw;
  }
}

void DdlRunner::alterRole() {
  const QString role = w_.name();
  QString hash;
  if (w_.accept("IDENTIFIED")) {
    w_.expect("BY");
    hash = hashPassword(w_.password());
  } else {
    w_.expect("NOT");
    w_.expect("IDENTIFIED");
  }
  StmtHandle q(db_, QStringLiteral("UPDATE \"SYS.ROLES\" SET PASSWORD = ?2 WHERE ROLE = ?1"));
  q.bindText(1, role);
  if (hash.isEmpty()) q.bindNull(2);
  else q.bindText(2, hash);
  q.step();
  if (sqlite3_changes(db_) == 0) throw OraError(1919, QStringLiteral("role '%1' does not exist").arg(role));
}

void DdlRunner::grantOrRevoke(bool grant) {
  // GRANT privileges|roles [ON object] TO grantees [WITH ADMIN|GRANT OPTION]; recorded, not enforced.
  QStringList privileges;
  QString object;
  QString current;
  while (!w_.atEnd() && !w_.peek().isWord("ON") && !w_.peek().isWord(grant ? "TO" : "FROM")) {
    const Token& t = w_.take();
    if (t.isOp(",")) {
      privileges << current.trimmed();
      current.clear();
    } else {
      current += t.text + QLatin1Char(' ');
    }
  }
  if (!current.trimmed().isEmpty()) privileges << current.trimmed();
  if (w_.accept("ON")) {
    QString schema, name;
    w_.accept("DIRECTORY");
    w_.qualifiedName(schema, name);
    object = defaultSchema(schema) + QLatin1Char('.') + name;
  }
  if (!w_.accept(grant ? "TO" : "FROM")) w_.fail();
  QStringList grantees;
  do grantees << w_.name();
  while (w_.acceptOp(","));
  bool admin = false;
  if (grant && w_.accept("WITH")) {
    if (!w_.accept("ADMIN")) w_.expect("GRANT");
    w_.expect("OPTION");
    admin = true;
  }
  if (privileges.isEmpty()) w_.fail();
  for (const QString& grantee : grantees)
    for (const QString& p : privileges) {
      StmtHandle del(db_, QStringLiteral("DELETE FROM \"SYS.GRANTS\" WHERE GRANTEE = ?1 AND PRIVILEGE = ?2 AND OBJECT_NAME IS ?3"));
      del.bindText(1, grantee);
      del.bindText(2, p);
      if (object.isEmpty()) del.bindNull(3);
      else del.bindText(3, object);
      del.step();
      if (!grant) continue;
      StmtHandle q(db_, QStringLiteral("INSERT INTO \"SYS.GRANTS\"(GRANTEE, PRIVILEGE, OBJECT_NAME, ADMIN_OPTION) VALUES (?1, ?2, ?3, ?4)"));
      q.bindText(1, grantee);
      q.bindText(2, p);
      if (object.isEmpty()) q.bindNull(3);
      else q.bindText(3, object);
      q.bindInt(4, admin ? 1 : 0);
      q.step();
    }
}

void DdlRunner::commentOn() {
  w_.expect("ON");
  QString objectName, column;
  if (w_.accept("TABLE") || w_.accept("VIEW")) {
    QString schema, name;
    w_.qualifiedName(schema, name);
    objectName = needTable(schema, name).sqliteName;
  } else if (w_.accept("COLUMN")) {
    QString a = w_.name(), b, c;
    w_.expectOp(".");
    b = w_.name();
    if (w_.acceptOp(".")) {
      c = w_.name();
      objectName = needTable(a, b).sqliteName;
      column = c;
    } else {
      objectName = needTable(QString(), a).sqliteName;
      column = b;
    }
  } else {
    w_.fail();
  }
  w_.expect("IS");
  const QString text = w_.text();
  StmtHandle q(db_, QStringLiteral("INSERT INTO \"SYS.COMMENTS\"(OBJECT_NAME, COLUMN_NAME, TEXT) VALUES (?1, ?2, ?3)"));
  q.bindText(1, objectName);
  if (column.isEmpty()) q.bindNull(2);
  else q.bindText(2, column);
  q.bindText(3, text);
  q.step();
}

void DdlRunner::truncate() {
  w_.expect("TABLE");
  QString schema, name;
  w_.qualifiedName(schema, name);
  const CatalogTable& t = needTable(schema, name);
  if (t.isView) throw OraError(err::TableNotFound, QStringLiteral("table or view does not exist"));
  if (t.isTemporary) {
    s_.ensureTemporaryTables({t.sqliteName});
    exec(QStringLiteral("DELETE FROM temp.%1").arg(quoteIdent(t.sqliteName)));
    return;
  }
  for (const CatalogTable* child : catalog_.childTables(t.schema, t.name))
    if (child != &t) throw OraError(2266, QStringLiteral("unique/primary keys in table referenced by enabled foreign keys"));
  exec(QStringLiteral("DELETE FROM %1").arg(quoteIdent(t.sqliteName)));
}

// ---- DROP -----------------------------------------------------------------------------------------

void DdlRunner::drop() {
  if (w_.accept("TABLE")) {
    QString schema, name;
    w_.qualifiedName(schema, name);
    bool cascade = false;
    while (!w_.atEnd()) {
      if (w_.accept("CASCADE")) {
        w_.expect("CONSTRAINTS");
        cascade = true;
      } else if (!w_.accept("PURGE")) {
        w_.fail();
      }
    }
    return dropTable(defaultSchema(schema), name, cascade);
  }
  if (w_.accept("VIEW")) {
    QString schema, name;
    w_.qualifiedName(schema, name);
    const CatalogTable* v = catalog_.findTable(defaultSchema(schema), name);
    if (!v || !v->isView || v->schema == QLatin1String("SYS")) throw OraError(err::TableNotFound, QStringLiteral("table or view does not exist"));
    if (v->isTemporary) s_.forgetTemporaryTable(v->sqliteName);
    else exec(QStringLiteral("DROP VIEW IF EXISTS %1").arg(quoteIdent(v->sqliteName)));
    deleteTableRows(v->schema, v->name);
    return;
  }
  if (w_.accept("SEQUENCE")) {
    QString schema, name;
    w_.qualifiedName(schema, name);
    const CatalogSequence* seq = catalog_.findSequence(defaultSchema(schema), name);
    if (!seq) throw OraError(err::SequenceNotFound, QStringLiteral("sequence does not exist"));
    StmtHandle q(db_, QStringLiteral("DELETE FROM \"SYS.SEQUENCES\" WHERE SCHEMA = ?1 AND NAME = ?2"));
    q.bindText(1, seq->schema);
    q.bindText(2, seq->name);
    q.step();
    changes_.sequences = true;
    const QString s = seq->schema, n = seq->name;
    afterCommit_.push_back([this, s, n] { s_.db().sequences().drop(s, n); });
    return;
  }
  if (w_.accept("INDEX")) {
    QString schema, name;
    w_.qualifiedName(schema, name);
    const CatalogIndex* ix = catalog_.findIndex(defaultSchema(schema), name);
    if (!ix) throw OraError(1418, QStringLiteral("specified index does not exist"));
    const QString sqliteName = ix->schema + QLatin1Char('.') + ix->name;
    const CatalogTable* t = catalog_.findBySqliteName(ix->table);
    const QString file = (t && t->sqliteSchema != QLatin1String("main") && t->sqliteSchema != QLatin1String("temp"))
                             ? t->sqliteSchema + QLatin1Char('.')
                             : QString();
    exec(QStringLiteral("DROP INDEX IF EXISTS %1%2").arg(file, quoteIdent(sqliteName)));
    changes_.indexTables.insert(ix->table);
    StmtHandle q(db_, QStringLiteral("DELETE FROM \"SYS.INDEXES\" WHERE SCHEMA = ?1 AND NAME = ?2"));
    q.bindText(1, ix->schema);
    q.bindText(2, ix->name);
    q.step();
    return;
  }
  const bool isPublic = w_.accept("PUBLIC");
  if (w_.accept("SYNONYM")) {
    QString owner, name;
    w_.qualifiedName(owner, name);
    StmtHandle q(db_, QStringLiteral("DELETE FROM \"SYS.SYNONYMS\" WHERE OWNER = ?1 AND NAME = ?2"));
    q.bindText(1, isPublic ? QStringLiteral("PUBLIC") : defaultSchema(owner));
    q.bindText(2, name);
    q.step();
    changes_.synonyms.insert((isPublic ? QStringLiteral("PUBLIC") : defaultSchema(owner)) + QLatin1Char('.') + name);
    if (sqlite3_changes(db_) == 0) throw OraError(1434, QStringLiteral("private synonym to be dropped does not exist"));
    return;
  }
  if (isPublic) w_.fail();
  if (w_.accept("USER")) {
    const QString user = w_.name();
    const bool cascade = w_.accept("CASCADE");
    if (user == QLatin1String("SYS") || user == QLatin1String("ZORDA"))
      throw OraError(1031, QStringLiteral("insufficient privileges"));
    {
      StmtHandle q(db_, QStringLiteral("SELECT 1 FROM \"SYS.USERS\" WHERE USERNAME = ?1"));
      q.bindText(1, user);
      if (!q.step()) throw OraError(1918, QStringLiteral("user '%1' does not exist").arg(user));
    }
    changes_.full = true;
    QStringList tables;
    for (const auto& t : catalog_.tables())
      if (t->schema == user) tables << t->name;
    StmtHandle seqs(db_, QStringLiteral("SELECT NAME FROM \"SYS.SEQUENCES\" WHERE SCHEMA = ?1"));
    seqs.bindText(1, user);
    QStringList sequences;
    while (seqs.step()) sequences << seqs.columnText(0);
    if (!cascade && (!tables.isEmpty() || !sequences.isEmpty()))
      throw OraError(1922, QStringLiteral("CASCADE must be specified to drop '%1'").arg(user));
    for (const QString& t : tables) {
      const CatalogTable* ct = catalog_.findTable(user, t);
      if (ct && ct->isView) {
        exec(QStringLiteral("DROP VIEW IF EXISTS %1").arg(quoteIdent(ct->sqliteName)));
        deleteTableRows(user, t);
      } else {
        dropTable(user, t, true);
      }
    }
    for (const QString& n : sequences) {
      StmtHandle q(db_, QStringLiteral("DELETE FROM \"SYS.SEQUENCES\" WHERE SCHEMA = ?1 AND NAME = ?2"));
      q.bindText(1, user);
      q.bindText(2, n);
      q.step();
      afterCommit_.push_back([this, user, n] { s_.db().sequences().drop(user, n); });
    }
    StmtHandle q(db_, QStringLiteral("DELETE FROM \"SYS.USERS\" WHERE USERNAME = ?1"));
    q.bindText(1, user);
    q.step();
    return;
  }
  if (w_.accept("ROLE")) {
    const QString role = w_.name();
    StmtHandle q(db_, QStringLiteral("DELETE FROM \"SYS.ROLES\" WHERE ROLE = ?1"));
    q.bindText(1, role);
    q.step();
    if (sqlite3_changes(db_) == 0) throw OraError(1919, QStringLiteral("role '%1' does not exist").arg(role));
    return;
  }
  throw OraError(err::UnsupportedConstruct,
                 QStringLiteral("unimplemented feature: DROP %1").arg(w_.atEnd() ? QString() : w_.peek().text));
}

void DdlRunner::dropTable(const QString& schema, const QString& name, bool cascadeConstraints) {
  const CatalogTable* found = catalog_.findTable(schema, name);
  if (!found || found->isView || found->schema == QLatin1String("SYS") || found->name != name)
    throw OraError(err::TableNotFound, QStringLiteral("table or view does not exist"));
  const CatalogTable& t = *found;
  // Foreign keys of other tables pointing here.
  for (const CatalogTable* child : catalog_.childTables(t.schema, t.name)) {
    if (child == &t) continue;
    for (const CatalogConstraint& fk : child->constraints) {
      if (fk.kind != ConstraintKind::ForeignKey || fk.refSchema != t.schema || fk.refTable != t.name) continue;
      if (!cascadeConstraints)
        throw OraError(2449, QStringLiteral("unique/primary keys in table referenced by foreign keys"));
      dropForeignKeyTriggers(fk);
      changes_.tables.insert(child->sqliteName);
      StmtHandle q(db_, QStringLiteral("DELETE FROM \"SYS.CONSTRAINTS\" WHERE SCHEMA = ?1 AND NAME = ?2"));
      q.bindText(1, fk.schema);
      q.bindText(2, fk.name);
      q.step();
    }
  }
  // Its own foreign keys have triggers on the parents.
  for (const CatalogConstraint& fk : t.constraints)
    if (fk.kind == ConstraintKind::ForeignKey) dropForeignKeyTriggers(fk);
  if (t.isTemporary) {
    s_.forgetTemporaryTable(t.sqliteName);
  } else {
    const QString file = t.sqliteSchema == QLatin1String("main") ? QString() : t.sqliteSchema + QLatin1Char('.');
    exec(QStringLiteral("DROP TABLE IF EXISTS %1%2").arg(file, quoteIdent(t.sqliteName)));
  }
  deleteTableRows(t.schema, t.name);
  changes_.indexTables.insert(t.sqliteName);
  StmtHandle q(db_, QStringLiteral("DELETE FROM \"SYS.INDEXES\" WHERE TABLE_NAME = ?1"));
  q.bindText(1, t.sqliteName);
  q.step();
}

// ---- ALTER TABLE ----------------------------------------------------------------------------------

void DdlRunner::alterTable() {
  QString schema, name;
  w_.qualifiedName(schema, name);
  const CatalogTable& before = needTable(schema, name);
  if (before.isView) throw OraError(942, QStringLiteral("table or view does not exist"));
  CatalogTable after = before;
  QHash<QString, QString> renamed;
  bool physical = false;
  if (w_.accept("ADD")) {
    const bool paren = w_.acceptOp("(");
    do {
      if (w_.accept("CONSTRAINT")) {
        const QString cname = w_.name();
        parseTableConstraint(after, cname);
      } else if (w_.peek().isWord("PRIMARY") || w_.peek().isWord("UNIQUE") || w_.peek().isWord("CHECK") ||
                 w_.peek().isWord("FOREIGN")) {
        parseTableConstraint(after, QString());
      } else {
        after.columns.push_back(parseColumn(after));
      }
    } while (paren && w_.acceptOp(","));
    if (paren) w_.expectOp(")");
    physical = true;
  } else if (w_.accept("MODIFY")) {
    if (w_.accept("CONSTRAINT")) {
      w_.name();
      parseConstraintState();
      return;
    }
    const bool paren = w_.acceptOp("(");
    do {
      const QString col = w_.name();
      const int i = after.columnIndex(col);
      if (i < 0) throw OraError(904, QStringLiteral("\"%1\": invalid identifier").arg(col));
      CatalogColumn& c = after.columns[size_t(i)];
      if (!w_.peek().isWord("DEFAULT") && !w_.peek().isWord("NOT") && !w_.peek().isWord("NULL") &&
          !w_.peek().isWord("CONSTRAINT") && !w_.peek().isOp(",") && !w_.peek().isOp(")") && !w_.atEnd()) {
        OraType t = parseType();
        t.schema = c.type.schema;
        t.table = c.type.table;
        t.column = c.type.column;
        t.nullable = c.type.nullable;
        c.type = t;
      }
      for (;;) {
        if (w_.accept("DEFAULT")) {
          c.defaultSql = captureUntilBoundary().trimmed();
          continue;
        }
        if (w_.accept("CONSTRAINT")) w_.name();
        if (w_.accept("NOT")) {
          w_.expect("NULL");
          c.notNull = true;
        } else if (w_.accept("NULL")) {
          c.notNull = false;
        } else {
          break;
        }
        parseConstraintState();
      }
      c.type.nullable = !c.notNull;
    } while (paren && w_.acceptOp(","));
    if (paren) w_.expectOp(")");
    physical = true;
  } else if (w_.accept("DROP")) {
    if (w_.accept("CONSTRAINT")) {
      const QString cname = w_.name();
      w_.accept("CASCADE");
      auto& ks = after.constraints;
      const auto it = std::find_if(ks.begin(), ks.end(), [&](const CatalogConstraint& k) { return k.name == cname; });
      if (it == ks.end()) throw OraError(2443, QStringLiteral("Cannot drop constraint  - nonexistent constraint"));
      if (it->kind == ConstraintKind::ForeignKey) dropForeignKeyTriggers(*it);
      ks.erase(it);
      physical = true;
    } else if (w_.accept("PRIMARY")) {
      w_.expect("KEY");
      auto& ks = after.constraints;
      ks.erase(std::remove_if(ks.begin(), ks.end(), [](const CatalogConstraint& k) { return k.kind == ConstraintKind::PrimaryKey; }),
               ks.end());
      physical = true;
    } else {
      QStringList cols;
      if (w_.accept("COLUMN")) {
        cols << w_.name();
      } else {
        w_.expectOp("(");
        do cols << w_.name();
        while (w_.acceptOp(","));
        w_.expectOp(")");
      }
      for (const QString& col : cols) {
        const int i = after.columnIndex(col);
        if (i < 0) throw OraError(904, QStringLiteral("\"%1\": invalid identifier").arg(col));
        after.columns.erase(after.columns.begin() + i);
        auto& ks = after.constraints;
        for (auto it = ks.begin(); it != ks.end();) {
          if (it->columns.contains(col)) {
            if (it->kind == ConstraintKind::ForeignKey) dropForeignKeyTriggers(*it);
            it = ks.erase(it);
          } else {
            ++it;
          }
        }
      }
      if (after.columns.empty()) throw OraError(12983, QStringLiteral("cannot drop all columns in a table"));
      physical = true;
    }
  } else if (w_.accept("RENAME")) {
    if (w_.accept("COLUMN")) {
      const QString from = w_.name();
      w_.expect("TO");
      const QString to = w_.name();
      const int i = after.columnIndex(from);
      if (i < 0) throw OraError(904, QStringLiteral("\"%1\": invalid identifier").arg(from));
      if (after.column(to)) throw OraError(957, QStringLiteral("duplicate column name"));
      after.columns[size_t(i)].name = to;
      after.columns[size_t(i)].type.column = to;
      for (auto& k : after.constraints) k.columns.replaceInStrings(QRegularExpression(QStringLiteral("^%1$").arg(QRegularExpression::escape(from))), to);
      renamed.insert(to, from);
      physical = true;
    } else {
      throw OraError(err::UnsupportedConstruct, QStringLiteral("unimplemented feature: ALTER TABLE RENAME TO"));
    }
  } else {
    // Storage and logging options.
    return;
  }
  if (!physical) return;
  finishConstraints(after, catalog_, [this] { return newConstraintName(); });
  const QString ddl = sqliteTableDdl(after, after.isTemporary);
  saveTable(after, after.isTemporary ? QStringLiteral("TEMP") : QStringLiteral("TABLE"), ddl);
  if (after.isTemporary) {
    s_.forgetTemporaryTable(after.sqliteName);
    return;
  }
  rebuildTable(before, after, renamed);
}

void DdlRunner::recreateIndexes(const CatalogTable& t) {
  StmtHandle q(db_, QStringLiteral("SELECT SCHEMA, NAME, IS_UNIQUE, COLUMNS FROM \"SYS.INDEXES\" WHERE TABLE_NAME = ?1"));
  q.bindText(1, t.sqliteName);
  const QString file = t.sqliteSchema == QLatin1String("main") ? QString() : t.sqliteSchema + QLatin1Char('.');
  while (q.step()) {
    QStringList parts;
    bool ok = true;
    for (const QString& c : q.columnText(3).split(kListSep)) {
      if (t.column(c)) parts << quoteIdent(c);
      else if (c.contains(QLatin1Char('(')) || c.contains(QLatin1Char(' ')))
        parts << QStringLiteral("(%1)").arg(c);  // an expression, kept as written
      else ok = false;
    }
    if (!ok) continue;
    exec(QStringLiteral("CREATE %1INDEX IF NOT EXISTS %2%3 ON %4(%5)")
             .arg(q.columnInt(2) ? QStringLiteral("UNIQUE ") : QString(), file,
                  quoteIdent(q.columnText(0) + QLatin1Char('.') + q.columnText(1)), quoteIdent(t.sqliteName),
                  parts.join(QLatin1String(", "))));
  }
}

// SQLite cannot change a table's columns or constraints in place: the table is made again under its
// own name. Its rows, if it has any, go through a side table of the new shape (which checks them
// against the new definition first). Never a RENAME: SQLite re-reads its whole schema after one.
void DdlRunner::rebuildTable(const CatalogTable& before, const CatalogTable& after, const QHash<QString, QString>& renamed) {
  const QString file = after.sqliteSchema == QLatin1String("main") ? QString() : after.sqliteSchema + QLatin1Char('.');
  bool hasRows = false;
  {
    StmtHandle q(db_, QStringLiteral("SELECT 1 FROM %1%2 LIMIT 1").arg(file, quoteIdent(before.sqliteName)));
    hasRows = q.step();
  }
  const QString sideName = after.sqliteName + QStringLiteral("$NEW");
  QStringList to;
  if (hasRows) {
    CatalogTable side = after;
    side.sqliteName = sideName;
    exec(sqliteTableDdl(side, false));
    QStringList from;
    for (const CatalogColumn& c : after.columns) {
      const QString old = renamed.value(c.name, c.name);
      if (before.column(old)) {
        to << quoteIdent(c.name);
        from << quoteIdent(old);
      }
    }
    if (!to.isEmpty())
      exec(QStringLiteral("INSERT INTO %1%2(%3) SELECT %4 FROM %1%5")
               .arg(file, quoteIdent(sideName), to.join(QLatin1String(", ")), from.join(QLatin1String(", ")),
                    quoteIdent(before.sqliteName)));
  }
  // Triggers that point at this table are dropped and made again from the catalog below.
  for (const CatalogConstraint& k : before.constraints)
    if (k.kind == ConstraintKind::ForeignKey) dropForeignKeyTriggers(k);
  for (const CatalogTable* child : catalog_.childTables(before.schema, before.name))
    for (const CatalogConstraint& k : child->constraints)
      if (k.kind == ConstraintKind::ForeignKey && k.refSchema == before.schema && k.refTable == before.name) dropForeignKeyTriggers(k);
  exec(QStringLiteral("DROP TABLE %1%2").arg(file, quoteIdent(before.sqliteName)));
  exec(sqliteTableDdl(after, false));
  if (hasRows) {
    if (!to.isEmpty())
      exec(QStringLiteral("INSERT INTO %1%2(%3) SELECT %3 FROM %1%4")
               .arg(file, quoteIdent(after.sqliteName), to.join(QLatin1String(", ")), quoteIdent(sideName)));
    exec(QStringLiteral("DROP TABLE %1%2").arg(file, quoteIdent(sideName)));
  }
  recreateIndexes(after);
  for (const CatalogConstraint& k : after.constraints)
    if (k.kind == ConstraintKind::ForeignKey) createForeignKeyTriggers(after, k);
  createRowTriggers(after);
  for (const CatalogTable* child : catalog_.childTables(before.schema, before.name)) {
    if (child->schema == after.schema && child->name == after.name) continue;
    for (const CatalogConstraint& k : child->constraints)
      if (k.kind == ConstraintKind::ForeignKey && k.refSchema == before.schema && k.refTable == before.name) {
        // The referenced columns must still be there.
        bool ok = true;
        for (const QString& c : k.refColumns) ok = ok && after.column(c);
        if (ok) {
          // Triggers read the parent's definition from the catalog, which still holds the old one: the
          // key columns are the same, so the old definition serves.
          createForeignKeyTriggers(*child, k);
        }
      }
  }
}

}  // namespace

// ---- SQLite text of a table -----------------------------------------------------------------------

QString sqliteTableDdl(const CatalogTable& t, bool temporary) {
  QStringList items;
  for (const CatalogColumn& c : t.columns) {
    QString item = quoteIdent(c.name) + QLatin1Char(' ') + declaredType(c.type);
    if (c.notNull) item += QStringLiteral(" NOT NULL");
    if (!c.defaultSql.isEmpty() && isPlainLiteral(c.defaultSql)) item += QStringLiteral(" DEFAULT ") + c.defaultSql;
    items << item;
  }
  for (const CatalogConstraint& k : t.constraints) {
    const QString name = quoteIdent(k.schema + QLatin1Char('.') + k.name);
    switch (k.kind) {
      case ConstraintKind::PrimaryKey:
        items << QStringLiteral("CONSTRAINT %1 PRIMARY KEY (%2)").arg(name, quotedList(k.columns));
        break;
      case ConstraintKind::Unique:
        items << QStringLiteral("CONSTRAINT %1 UNIQUE (%2)").arg(name, quotedList(k.columns));
        break;
      case ConstraintKind::Check:
        items << QStringLiteral("CONSTRAINT %1 CHECK (%2)").arg(name, k.checkSql);
        break;
      default:
        break;
    }
  }
  QString file;
  if (temporary) file = QStringLiteral("temp.");
  else if (t.sqliteSchema != QLatin1String("main") && !t.sqliteSchema.isEmpty()) file = t.sqliteSchema + QLatin1Char('.');
  return QStringLiteral("CREATE TABLE %1%2 (%3)").arg(file, quoteIdent(t.sqliteName), items.join(QLatin1String(", ")));
}

void runDdl(SessionImpl& session, const QString& sql) {
  // Oracle commits the session's work before a DDL statement.
  session.endTransaction(true);
  sqlite3* db = session.connection();
  execSql(db, "BEGIN");
  DdlRunner runner(session, sql);
  try {
    runner.run();
    execSql(db, "COMMIT");
  } catch (...) {
    if (!sqlite3_get_autocommit(db)) execSql(db, "ROLLBACK");
    session.db().reloadCatalog(db);
    throw;
  }
  session.db().updateCatalog(db, runner.changes());
  runner.finish();
}

}  // namespace ora
