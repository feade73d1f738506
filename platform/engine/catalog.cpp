// The data dictionary loaded from the system tables of the main file ("SYS.TABLES", "SYS.COLUMNS",
// "SYS.CONSTRAINTS", "SYS.INDEXES", "SYS.SEQUENCES", "SYS.SYNONYMS", "SYS.USERS"), plus the objects
// every database has (DUAL, ALL_USERS, DBA_USERS, ALL_TABLES, ALL_ALL_TABLES, ALL_VIEWS, ALL_TAB_COLUMNS, and USER$ and SYSAUTH$ for role tests).

#include "platform/engine/runtime.h"

#include <sqlite3.h>

namespace ora {

const CatalogColumn* CatalogTable::column(const QString& upperName) const {
  for (const CatalogColumn& c : columns)
    if (c.name == upperName) return &c;
  return nullptr;
}

int CatalogTable::columnIndex(const QString& upperName) const {
  for (size_t i = 0; i < columns.size(); ++i)
    if (columns[i].name == upperName) return int(i);
  return -1;
}

namespace {

const QChar kListSep(0x1f);

QStringList splitList(const QString& s) { return s.isEmpty() ? QStringList() : s.split(kListSep); }

CatalogColumn makeColumn(const QString& schema, const QString& table, const QString& name, OraType type,
                         bool notNull = false) {
  CatalogColumn c;
  c.name = name;
  c.type = type;
  c.type.schema = schema;
  c.type.table = table;
  c.type.column = name;
  c.type.nullable = !notNull;
  c.notNull = notNull;
  return c;
}

ConstraintKind constraintKind(const QString& k) {
  if (k == QLatin1String("P")) return ConstraintKind::PrimaryKey;
  if (k == QLatin1String("U")) return ConstraintKind::Unique;
  if (k == QLatin1String("R")) return ConstraintKind::ForeignKey;
  if (k == QLatin1String("N")) return ConstraintKind::NotNull;
  return ConstraintKind::Check;
}

}  // namespace

void CatalogImpl::load(sqlite3* db) {
  tables_.clear();
  byName_.clear();
  sequences_.clear();
  sequenceByName_.clear();
  indexes_.clear();
  synonyms_.clear();
  schemas_.clear();
  schemas_ << QStringLiteral("SYS") << QStringLiteral("PUBLIC");

  {
    StmtHandle q(db, QStringLiteral("SELECT SCHEMA, NAME, KIND, PRESERVE_ROWS, SQLITE_SCHEMA, VIEW_SQL FROM \"SYS.TABLES\""));
    while (q.step()) {
      auto t = std::make_unique<CatalogTable>();
      t->schema = q.columnText(0);
      t->name = q.columnText(1);
      t->sqliteName = t->schema + QLatin1Char('.') + t->name;
      const QString kind = q.columnText(2);
      // TEMPVIEW: a view over temporary or independently written tables, made per session.
      t->isView = kind == QLatin1String("VIEW") || kind == QLatin1String("TEMPVIEW");
      t->isTemporary = kind == QLatin1String("TEMP") || kind == QLatin1String("TEMPVIEW");
      t->preserveRows = q.columnInt(3) != 0;
      t->sqliteSchema = q.columnText(4);
      t->viewSql = q.columnText(5);
      schemas_ << t->schema;
      byName_.insert(t->sqliteName, t.get());
      tables_.push_back(std::move(t));
    }
  }
  {
    StmtHandle q(db, QStringLiteral(
                         "SELECT SCHEMA, TABLE_NAME, NAME, KIND, LENGTH, PRECISION_, SCALE, HAS_SCALE, NOT_NULL, DEFAULT_SQL "
                         "FROM \"SYS.COLUMNS\" ORDER BY SCHEMA, TABLE_NAME, POSITION"));
    while (q.step()) {
      CatalogTable* t = byName_.value(q.columnText(0) + QLatin1Char('.') + q.columnText(1));
      if (!t) continue;
      OraType type;
      type.kind = OraKind(q.columnInt(3));
      type.length = int(q.columnInt(4));
      type.precision = int(q.columnInt(5));
      type.scale = int(q.columnInt(6));
      type.hasScale = q.columnInt(7) != 0;
      CatalogColumn c = makeColumn(t->schema, t->name, q.columnText(2), type, q.columnInt(8) != 0);
      c.defaultSql = q.columnText(9);
      t->columns.push_back(std::move(c));
    }
  }
  {
    StmtHandle q(db, QStringLiteral(
                         "SELECT SCHEMA, NAME, TABLE_NAME, KIND, COLUMNS, REF_SCHEMA, REF_TABLE, REF_COLUMNS, ON_DELETE, CHECK_SQL "
                         "FROM \"SYS.CONSTRAINTS\" ORDER BY rowid"));
    while (q.step()) {
      CatalogTable* t = byName_.value(q.columnText(0) + QLatin1Char('.') + q.columnText(2));
      if (!t) continue;
      CatalogConstraint c;
      c.schema = q.columnText(0);
      c.name = q.columnText(1);
      c.kind = constraintKind(q.columnText(3));
      c.columns = splitList(q.columnText(4));
      c.refSchema = q.columnText(5);
      c.refTable = q.columnText(6);
      c.refColumns = splitList(q.columnText(7));
      const QString onDelete = q.columnText(8);
      c.onDeleteCascade = onDelete == QLatin1String("CASCADE");
      c.onDeleteSetNull = onDelete == QLatin1String("SET NULL");
      c.checkSql = q.columnText(9);
      t->constraints.push_back(std::move(c));
    }
  }
  {
    StmtHandle q(db, QStringLiteral("SELECT SCHEMA, NAME, TABLE_NAME, IS_UNIQUE, COLUMNS FROM \"SYS.INDEXES\""));
    while (q.step()) {
      CatalogIndex ix;
      ix.schema = q.columnText(0);
      ix.name = q.columnText(1);
      ix.table = q.columnText(2);
      ix.unique = q.columnInt(3) != 0;
      ix.columns = splitList(q.columnText(4));
      indexes_.push_back(std::move(ix));
    }
  }
  {
    StmtHandle q(db, QStringLiteral(
                         "SELECT SCHEMA, NAME, INCREMENT_BY, START_WITH, MIN_VALUE, MAX_VALUE, CYCLE FROM \"SYS.SEQUENCES\""));
    while (q.step()) {
      auto s = std::make_unique<CatalogSequence>();
      s->schema = q.columnText(0);
      s->name = q.columnText(1);
      s->increment = q.columnInt(2);
      s->start = q.columnInt(3);
      s->minValue = q.columnInt(4);
      s->maxValue = q.columnInt(5);
      s->cycle = q.columnInt(6) != 0;
      schemas_ << s->schema;
      sequenceByName_.insert(key(s->schema, s->name), s.get());
      sequences_.push_back(std::move(s));
    }
  }
  {
    StmtHandle q(db, QStringLiteral("SELECT OWNER, NAME, TARGET_SCHEMA, TARGET_NAME FROM \"SYS.SYNONYMS\""));
    while (q.step()) synonyms_.insert(key(q.columnText(0), q.columnText(1)), key(q.columnText(2), q.columnText(3)));
  }
  {
    StmtHandle q(db, QStringLiteral("SELECT USERNAME FROM \"SYS.USERS\""));
    while (q.step()) schemas_ << q.columnText(0);
  }

  // Objects of every database.
  auto addSystem = [this](const QString& name, bool isView, std::vector<std::pair<QString, OraType>> cols) {
    auto t = std::make_unique<CatalogTable>();
    t->schema = QStringLiteral("SYS");
    t->name = name;
    t->sqliteName = QStringLiteral("SYS.") + name;
    t->isView = isView;
    for (auto& [col, type] : cols) t->columns.push_back(makeColumn(t->schema, name, col, type));
    byName_.insert(t->sqliteName, t.get());
    tables_.push_back(std::move(t));
  };
  addSystem(QStringLiteral("DUAL"), false, {{QStringLiteral("DUMMY"), OraType::varchar2(1)}});
  addSystem(QStringLiteral("ALL_USERS"), true,
            {{QStringLiteral("USERNAME"), OraType::varchar2(128)},
             {QStringLiteral("USER_ID"), OraType::number()},
             {QStringLiteral("CREATED"), OraType::date()}});
  addSystem(QStringLiteral("DBA_USERS"), true,
            {{QStringLiteral("USERNAME"), OraType::varchar2(128)},
             {QStringLiteral("USER_ID"), OraType::number()},
             {QStringLiteral("ACCOUNT_STATUS"), OraType::varchar2(32)},
             {QStringLiteral("DEFAULT_TABLESPACE"), OraType::varchar2(30)},
             {QStringLiteral("CREATED"), OraType::date()}});
  addSystem(QStringLiteral("USER$"), true,
            {{QStringLiteral("USER#"), OraType::number()}, {QStringLiteral("NAME"), OraType::varchar2(128)}});
  addSystem(QStringLiteral("SYSAUTH$"), true,
            {{QStringLiteral("GRANTEE#"), OraType::number()}, {QStringLiteral("PRIVILEGE#"), OraType::number()}});
  addSystem(QStringLiteral("ALL_TABLES"), true,
            {{QStringLiteral("OWNER"), OraType::varchar2(128)}, {QStringLiteral("TABLE_NAME"), OraType::varchar2(128)}});
  addSystem(QStringLiteral("ALL_ALL_TABLES"), true,
            {{QStringLiteral("OWNER"), OraType::varchar2(128)}, {QStringLiteral("TABLE_NAME"), OraType::varchar2(128)},
             {QStringLiteral("TEMPORARY"), OraType::varchar2(1)}});
  addSystem(QStringLiteral("ALL_VIEWS"), true,
            {{QStringLiteral("OWNER"), OraType::varchar2(128)}, {QStringLiteral("VIEW_NAME"), OraType::varchar2(128)}});
  addSystem(QStringLiteral("ALL_TAB_COLUMNS"), true,
            {{QStringLiteral("OWNER"), OraType::varchar2(128)}, {QStringLiteral("TABLE_NAME"), OraType::varchar2(128)},
             {QStringLiteral("COLUMN_NAME"), OraType::varchar2(128)}, {QStringLiteral("DATA_TYPE"), OraType::varchar2(128)},
             {QStringLiteral("COLUMN_ID"), OraType::number()}});
  ++version_;
}

const CatalogTable* CatalogImpl::findTable(const QString& schema, const QString& name) const {
  if (const CatalogTable* t = byName_.value(key(schema, name))) return t;
  const auto syn = synonyms_.constFind(key(schema, name));
  if (syn != synonyms_.constEnd()) return byName_.value(*syn);
  // DUAL answers under any owner (ZORDA.DUAL).
  if (name == QLatin1String("DUAL")) return byName_.value(QStringLiteral("SYS.DUAL"));
  return nullptr;
}

const CatalogTable* CatalogImpl::resolveTable(const QString& currentSchema, const QString& schema,
                                              const QString& name) const {
  if (!schema.isEmpty()) return findTable(schema, name);
  for (const QString& s : {currentSchema, QStringLiteral("ZORDA"), QStringLiteral("PUBLIC"), QStringLiteral("SYS")})
    if (const CatalogTable* t = findTable(s, name)) return t;
  return nullptr;
}

const CatalogSequence* CatalogImpl::findSequence(const QString& schema, const QString& name) const {
  if (CatalogSequence* s = sequenceByName_.value(key(schema, name))) return s;
  const auto syn = synonyms_.constFind(key(schema, name));
  if (syn != synonyms_.constEnd()) return sequenceByName_.value(*syn);
  return nullptr;
}

const CatalogSequence* CatalogImpl::resolveSequence(const QString& currentSchema, const QString& schema,
                                                    const QString& name) const {
  if (!schema.isEmpty()) return findSequence(schema, name);
  for (const QString& s : {currentSchema, QStringLiteral("ZORDA"), QStringLiteral("PUBLIC")})
    if (const CatalogSequence* seq = findSequence(s, name)) return seq;
  return nullptr;
}

bool CatalogImpl::schemaExists(const QString& schema) const { return schemas_.contains(schema); }

const CatalogConstraint* CatalogImpl::findUniqueConstraint(const QString& sqliteTable, const QStringList& columns) const {
  const CatalogTable* t = byName_.value(sqliteTable);
  if (!t) return nullptr;
  for (const CatalogConstraint& c : t->constraints)
    if ((c.kind == ConstraintKind::PrimaryKey || c.kind == ConstraintKind::Unique) && c.columns == columns) return &c;
  return nullptr;
}

const CatalogTable* CatalogImpl::findBySqliteName(const QString& sqliteName) const { return byName_.value(sqliteName); }

const CatalogIndex* CatalogImpl::findUniqueIndex(const QString& sqliteTable, const QStringList& columns) const {
  for (const CatalogIndex& ix : indexes_)
    if (ix.unique && ix.table == sqliteTable && ix.columns == columns) return &ix;
  return nullptr;
}

const CatalogIndex* CatalogImpl::findIndex(const QString& schema, const QString& name) const {
  for (const CatalogIndex& ix : indexes_)
    if (ix.schema == schema && ix.name == name) return &ix;
  return nullptr;
}

const CatalogConstraint* CatalogImpl::findConstraint(const QString& schema, const QString& name) const {
  for (const auto& t : tables_)
    for (const CatalogConstraint& c : t->constraints)
      if (c.schema == schema && c.name == name) return &c;
  return nullptr;
}

std::vector<const CatalogTable*> CatalogImpl::childTables(const QString& schema, const QString& table) const {
  std::vector<const CatalogTable*> out;
  for (const auto& t : tables_)
    for (const CatalogConstraint& c : t->constraints)
      if (c.kind == ConstraintKind::ForeignKey && c.refSchema == schema && c.refTable == table) {
        out.push_back(t.get());
        break;
      }
  return out;
}

}  // namespace ora
