// The data dictionary loaded from the system tables of the main file ("SYS.TABLES", "SYS.COLUMNS",
// "SYS.CONSTRAINTS", "SYS.INDEXES", "SYS.SEQUENCES", "SYS.SYNONYMS", "SYS.USERS"), plus the objects
// every database has (DUAL, ALL_USERS, DBA_USERS, ALL_TABLES, ALL_ALL_TABLES, ALL_VIEWS, ALL_TAB_COLUMNS, and USER$ and SYSAUTH$ for role tests).

#include "platform/engine/runtime.h"

#include <sqlite3.h>

#include <algorithm>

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

// The statements reading the system tables; the row readers below take their columns in this order.
#define ZORDA_TABLE_COLUMNS "rowid, SCHEMA, NAME, KIND, PRESERVE_ROWS, SQLITE_SCHEMA, VIEW_SQL FROM \"SYS.TABLES\""
#define ZORDA_COLUMN_COLUMNS \
  "SCHEMA, TABLE_NAME, NAME, KIND, LENGTH, PRECISION_, SCALE, HAS_SCALE, NOT_NULL, DEFAULT_SQL FROM \"SYS.COLUMNS\""
#define ZORDA_CONSTRAINT_COLUMNS \
  "SCHEMA, NAME, TABLE_NAME, KIND, COLUMNS, REF_SCHEMA, REF_TABLE, REF_COLUMNS, ON_DELETE, CHECK_SQL FROM \"SYS.CONSTRAINTS\""
#define ZORDA_INDEX_COLUMNS "rowid, SCHEMA, NAME, TABLE_NAME, IS_UNIQUE, COLUMNS FROM \"SYS.INDEXES\""

namespace {

std::unique_ptr<CatalogTable> tableFromRow(const StmtHandle& q) {
  auto t = std::make_unique<CatalogTable>();
  t->schema = q.columnText(1);
  t->name = q.columnText(2);
  t->sqliteName = t->schema + QLatin1Char('.') + t->name;
  const QString kind = q.columnText(3);
  // TEMPVIEW: a view over temporary or independently written tables, made per session.
  t->isView = kind == QLatin1String("VIEW") || kind == QLatin1String("TEMPVIEW");
  t->isTemporary = kind == QLatin1String("TEMP") || kind == QLatin1String("TEMPVIEW");
  t->preserveRows = q.columnInt(4) != 0;
  t->sqliteSchema = q.columnText(5);
  t->viewSql = q.columnText(6);
  return t;
}

void addColumnFromRow(CatalogTable& t, const StmtHandle& q) {
  OraType type;
  type.kind = OraKind(q.columnInt(3));
  type.length = int(q.columnInt(4));
  type.precision = int(q.columnInt(5));
  type.scale = int(q.columnInt(6));
  type.hasScale = q.columnInt(7) != 0;
  CatalogColumn c = makeColumn(t.schema, t.name, q.columnText(2), type, q.columnInt(8) != 0);
  c.defaultSql = q.columnText(9);
  t.columns.push_back(std::move(c));
}

void addConstraintFromRow(CatalogTable& t, const StmtHandle& q) {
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
  t.constraints.push_back(std::move(c));
}

CatalogIndex indexFromRow(const StmtHandle& q) {
  CatalogIndex ix;
  ix.schema = q.columnText(1);
  ix.name = q.columnText(2);
  ix.table = q.columnText(3);
  ix.unique = q.columnInt(4) != 0;
  ix.columns = splitList(q.columnText(5));
  return ix;
}

}  // namespace

void CatalogImpl::load(sqlite3* db) {
  tables_.clear();
  tableRowids_.clear();
  byName_.clear();
  indexes_.clear();
  indexRowids_.clear();
  synonyms_.clear();

  {
    StmtHandle q(db, QStringLiteral("SELECT " ZORDA_TABLE_COLUMNS " ORDER BY rowid"));
    while (q.step()) {
      auto t = tableFromRow(q);
      byName_.insert(t->sqliteName, t.get());
      tables_.push_back(std::move(t));
      tableRowids_.push_back(q.columnInt(0));
    }
  }
  {
    StmtHandle q(db, QStringLiteral("SELECT " ZORDA_COLUMN_COLUMNS " ORDER BY SCHEMA, TABLE_NAME, POSITION"));
    while (q.step())
      if (CatalogTable* t = byName_.value(q.columnText(0) + QLatin1Char('.') + q.columnText(1))) addColumnFromRow(*t, q);
  }
  {
    StmtHandle q(db, QStringLiteral("SELECT " ZORDA_CONSTRAINT_COLUMNS " ORDER BY rowid"));
    while (q.step())
      if (CatalogTable* t = byName_.value(q.columnText(0) + QLatin1Char('.') + q.columnText(2))) addConstraintFromRow(*t, q);
  }
  {
    StmtHandle q(db, QStringLiteral("SELECT " ZORDA_INDEX_COLUMNS " ORDER BY rowid"));
    while (q.step()) {
      indexes_.push_back(indexFromRow(q));
      indexRowids_.push_back(q.columnInt(0));
    }
  }
  readSequences(db);
  {
    StmtHandle q(db, QStringLiteral("SELECT OWNER, NAME, TARGET_SCHEMA, TARGET_NAME FROM \"SYS.SYNONYMS\""));
    while (q.step()) synonyms_.insert(key(q.columnText(0), q.columnText(1)), key(q.columnText(2), q.columnText(3)));
  }
  readUsers(db);
  addSystemObjects();
  recomputeSchemas();
  ++version_;
}

void CatalogImpl::readSequences(sqlite3* db) {
  sequences_.clear();
  sequenceByName_.clear();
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
    sequenceByName_.insert(key(s->schema, s->name), s.get());
    sequences_.push_back(std::move(s));
  }
}

void CatalogImpl::readUsers(sqlite3* db) {
  users_.clear();
  StmtHandle q(db, QStringLiteral("SELECT USERNAME FROM \"SYS.USERS\""));
  while (q.step()) users_ << q.columnText(0);
}

void CatalogImpl::recomputeSchemas() {
  schemas_ = users_;
  schemas_ << QStringLiteral("SYS") << QStringLiteral("PUBLIC");
  for (const auto& t : tables_) schemas_ << t->schema;
  for (const auto& s : sequences_) schemas_ << s->schema;
}

// Objects of every database, after the tables of the system tables.
void CatalogImpl::addSystemObjects() {
  const size_t before = tables_.size();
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
  systemObjects_ = tables_.size() - before;
}

// One table or view read back from its rows: replaced where it stood when its row is the same one
// (the rowid kept), placed by its new row's rowid otherwise, removed when it has no row any more.
void CatalogImpl::refreshTable(sqlite3* db, const QString& qualifiedName) {
  const size_t loaded = tables_.size() - systemObjects_;
  size_t at = loaded;
  for (size_t i = 0; i < loaded; ++i)
    if (tables_[i]->sqliteName == qualifiedName) {
      at = i;
      break;
    }
  const int dot = qualifiedName.indexOf(QLatin1Char('.'));
  const QString schema = qualifiedName.left(dot), name = qualifiedName.mid(dot + 1);
  std::unique_ptr<CatalogTable> fresh;
  qint64 rowid = 0;
  {
    StmtHandle q(db, QStringLiteral("SELECT " ZORDA_TABLE_COLUMNS " WHERE SCHEMA = ?1 AND NAME = ?2"));
    q.bindText(1, schema);
    q.bindText(2, name);
    if (q.step()) {
      fresh = tableFromRow(q);
      rowid = q.columnInt(0);
    }
  }
  if (at < loaded && byName_.value(qualifiedName) == tables_[at].get()) byName_.remove(qualifiedName);
  if (!fresh) {
    if (at < loaded) {
      tables_.erase(tables_.begin() + std::ptrdiff_t(at));
      tableRowids_.erase(tableRowids_.begin() + std::ptrdiff_t(at));
    }
    return;
  }
  {
    StmtHandle q(db, QStringLiteral("SELECT " ZORDA_COLUMN_COLUMNS " WHERE SCHEMA = ?1 AND TABLE_NAME = ?2 ORDER BY POSITION"));
    q.bindText(1, schema);
    q.bindText(2, name);
    while (q.step()) addColumnFromRow(*fresh, q);
  }
  {
    StmtHandle q(db, QStringLiteral("SELECT " ZORDA_CONSTRAINT_COLUMNS " WHERE SCHEMA = ?1 AND TABLE_NAME = ?2 ORDER BY rowid"));
    q.bindText(1, schema);
    q.bindText(2, name);
    while (q.step()) addConstraintFromRow(*fresh, q);
  }
  byName_.insert(qualifiedName, fresh.get());
  if (at < loaded && tableRowids_[at] == rowid) {
    tables_[at] = std::move(fresh);
    return;
  }
  if (at < loaded) {
    tables_.erase(tables_.begin() + std::ptrdiff_t(at));
    tableRowids_.erase(tableRowids_.begin() + std::ptrdiff_t(at));
  }
  const auto pos = std::upper_bound(tableRowids_.begin(), tableRowids_.end(), rowid);
  const auto index = pos - tableRowids_.begin();
  tableRowids_.insert(pos, rowid);
  tables_.insert(tables_.begin() + index, std::move(fresh));
}

void CatalogImpl::refreshIndexes(sqlite3* db, const QString& sqliteTable) {
  for (size_t i = indexes_.size(); i-- > 0;)
    if (indexes_[i].table == sqliteTable) {
      indexes_.erase(indexes_.begin() + std::ptrdiff_t(i));
      indexRowids_.erase(indexRowids_.begin() + std::ptrdiff_t(i));
    }
  StmtHandle q(db, QStringLiteral("SELECT " ZORDA_INDEX_COLUMNS " WHERE TABLE_NAME = ?1 ORDER BY rowid"));
  q.bindText(1, sqliteTable);
  while (q.step()) {
    const qint64 rowid = q.columnInt(0);
    const auto pos = std::upper_bound(indexRowids_.begin(), indexRowids_.end(), rowid);
    const auto index = pos - indexRowids_.begin();
    indexRowids_.insert(pos, rowid);
    indexes_.insert(indexes_.begin() + index, indexFromRow(q));
  }
}

void CatalogImpl::update(sqlite3* db, const CatalogChanges& changes) {
  if (changes.full) return load(db);
  bool removed = changes.sequences || changes.users;
  for (const QString& t : changes.tables) {
    refreshTable(db, t);
    if (!byName_.contains(t)) removed = true;
    else schemas_ << byName_.value(t)->schema;
  }
  for (const QString& t : changes.indexTables) refreshIndexes(db, t);
  for (const QString& k : changes.synonyms) {
    synonyms_.remove(k);
    const int dot = k.indexOf(QLatin1Char('.'));
    StmtHandle q(db, QStringLiteral("SELECT TARGET_SCHEMA, TARGET_NAME FROM \"SYS.SYNONYMS\" WHERE OWNER = ?1 AND NAME = ?2"));
    q.bindText(1, k.left(dot));
    q.bindText(2, k.mid(dot + 1));
    if (q.step()) synonyms_.insert(k, key(q.columnText(0), q.columnText(1)));
  }
  if (changes.sequences) readSequences(db);
  if (changes.users) readUsers(db);
  if (removed) recomputeSchemas();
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

QString CatalogImpl::describe() const {
  QStringList out;
  for (const auto& t : tables_) {
    out << QStringLiteral("T %1 %2 view=%3 temp=%4 keep=%5 file=%6 sql=%7")
               .arg(t->sqliteName, t->schema + u'/' + t->name)
               .arg(t->isView)
               .arg(t->isTemporary)
               .arg(t->preserveRows)
               .arg(t->sqliteSchema, t->viewSql);
    for (const CatalogColumn& c : t->columns)
      out << QStringLiteral("  C %1 %2 %3 %4 %5 %6 null=%7 nn=%8 def=%9")
                 .arg(c.name)
                 .arg(int(c.type.kind))
                 .arg(c.type.length)
                 .arg(c.type.precision)
                 .arg(c.type.scale)
                 .arg(c.type.hasScale)
                 .arg(c.type.nullable)
                 .arg(c.notNull)
                 .arg(c.defaultSql);
    for (const CatalogConstraint& k : t->constraints)
      out << QStringLiteral("  K %1.%2 %3 (%4) -> %5.%6(%7) %8%9 %10")
                 .arg(k.schema, k.name)
                 .arg(int(k.kind))
                 .arg(k.columns.join(u','), k.refSchema, k.refTable, k.refColumns.join(u','))
                 .arg(k.onDeleteCascade)
                 .arg(k.onDeleteSetNull)
                 .arg(k.checkSql);
  }
  for (const CatalogIndex& ix : indexes_)
    out << QStringLiteral("I %1.%2 on %3 u=%4 (%5)").arg(ix.schema, ix.name, ix.table).arg(ix.unique).arg(ix.columns.join(u','));
  QStringList seqs;
  for (const auto& q : sequences_)
    seqs << QStringLiteral("S %1.%2 %3 %4 %5 %6 %7").arg(q->schema, q->name).arg(q->increment).arg(q->start).arg(q->minValue).arg(q->maxValue).arg(q->cycle);
  QStringList syns, schemas(schemas_.begin(), schemas_.end()), users(users_.begin(), users_.end());
  for (auto it = synonyms_.begin(); it != synonyms_.end(); ++it) syns << QStringLiteral("Y %1 -> %2").arg(it.key(), it.value());
  syns.sort();
  schemas.sort();
  users.sort();
  out << seqs << syns << QStringLiteral("schemas ") + schemas.join(u',') << QStringLiteral("users ") + users.join(u',');
  return out.join(u'\n');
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
