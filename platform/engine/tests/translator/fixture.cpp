/*
 * Builds the fixed tables, sequence and routines that translator tests resolve names against, then
 * mirrors the tables in SQLite so generated text can be compiled there. The catalog fills itself
 * in its constructor and afterwards only answers lookups, handing out pointers to entries it keeps
 * owning. The harness walks that catalog once: it attaches the second database, registers the
 * function stubs, then creates the tables. The table name and the SQLite schema stored by
 * makeTable are what tie both sides together, so a table added to the catalog reaches SQLite
 * without further work.
 */
#include "fixture.h"

#include <sqlite3.h>
#include <stdexcept>

namespace ora::testing {

namespace {

// Trailing members have defaults, so a column can be listed with just a name and type, or with a
// default expression or NOT NULL added in that order.
struct ColDef {
  const char* name;
  OraType type;
  const char* defaultSql = "";
  bool notNull = false;
};

std::unique_ptr<CatalogTable> makeTable(const char* schema, const char* name, std::vector<ColDef> cols,
                                        const char* sqliteSchema = "main", bool temporary = false, bool view = false) {
  auto t = std::make_unique<CatalogTable>();
  t->schema = QString::fromUtf8(schema);
  t->name = QString::fromUtf8(name);
  // The owner and table form one SQLite identifier containing a dot, such as "ZORDA.CLIENTE".
  // Which attached database holds it is kept apart, in sqliteSchema.
  t->sqliteName = t->schema + QLatin1Char('.') + t->name;
  t->sqliteSchema = QString::fromUtf8(sqliteSchema);
  t->isTemporary = temporary;
  t->isView = view;
  for (const ColDef& d : cols) {
    CatalogColumn c;
    c.name = QString::fromUtf8(d.name);
    c.type = d.type;
    // The type also carries the schema, table and column it came from, so these are stamped on
    // this column's own copy.
    c.type.schema = t->schema;
    c.type.table = t->name;
    c.type.column = c.name;
    // Nullability is held twice, here and in notNull, and the two must stay opposites.
    c.type.nullable = !d.notNull;
    c.notNull = d.notNull;
    c.defaultSql = QString::fromUtf8(d.defaultSql);
    t->columns.push_back(c);
  }
  return t;
}

}  // namespace

FakeCatalog::FakeCatalog() {
  tables_.push_back(makeTable("SYS", "DUAL", {{"DUMMY", OraType::varchar2(1)}}));
  tables_.push_back(makeTable("ZORDA", "CLIENTE",
                              {{"CODIGO", OraType::number(6, 0, true), "", true},
                               {"NOME", OraType::varchar2(40)},
                               {"CIDADE", OraType::varchar2(30)},
                               {"LIMITE", OraType::number(15, 2, true)},
                               {"CADASTRO", OraType::date()}}));
  // The defaults cover a literal, a function and a sequence; the last one names SEQ_PEDIDO, which
  // is registered at the end of this constructor.
  tables_.push_back(makeTable("ZORDA_VEN", "PEDIDO",
                              {{"NUMERO", OraType::number(10, 0, true), "", true},
                               {"CLIENTE", OraType::number(6, 0, true)},
                               {"VALOR", OraType::number(15, 2, true)},
                               {"EMISSAO", OraType::date()},
                               {"SITUACAO", OraType::charType(1), "'A'"},
                               {"OBS", OraType::varchar2(200)},
                               {"CRIADO", OraType::date(), "SYSDATE"},
                               {"ID", OraType::number(), "ZORDA.SEQ_PEDIDO.NEXTVAL"}}));
  tables_.push_back(makeTable("ZORDA", "CLAUSULA_IN", {{"CHAVE", OraType::varchar2(40)}, {"VALOR", OraType::varchar2(100)}},
                              "temp", true));
  tables_.push_back(makeTable("ZORDA_MAT", "INTEGRACAO_LOG",
                              {{"ID", OraType::number()}, {"MENSAGEM", OraType::varchar2(4000)}, {"DATA", OraType::date(), "SYSDATE"}},
                              "aux"));
  // A space, an accented letter, # and $ in column names exercise identifier quoting.
  tables_.push_back(makeTable("ZORDA", "EMPRESA",
                              {{"CODIGO", OraType::number(4, 0, true)}, {"Razão Social", OraType::varchar2(60)}, {"A#B$", OraType::number()}}));
  tables_.push_back(makeTable("ZORDA", "V_CLIENTE", {{"CODIGO", OraType::number(6, 0, true)}, {"NOME", OraType::varchar2(40)}},
                              "main", false, true));
  // back() must still be V_CLIENTE, so no table may be added between the two statements.
  tables_.back()->viewSql = QStringLiteral("SELECT CODIGO, NOME FROM ZORDA.CLIENTE");
  CatalogSequence s;
  s.schema = QStringLiteral("ZORDA");
  s.name = QStringLiteral("SEQ_PEDIDO");
  sequences_.push_back(s);
}

// Names are compared exactly, case included, and an unknown one gives nullptr.
const CatalogTable* FakeCatalog::findTable(const QString& schema, const QString& name) const {
  for (const auto& t : tables_)
    if (t->schema == schema && t->name == name) return t.get();
  return nullptr;
}

// DUAL resolves to SYS whatever schema is given. An explicit schema is final, with no fallback; an
// unqualified name tries the current schema, then ZORDA. From ZORDA_VEN, CLIENTE misses there and
// is found as ZORDA.CLIENTE, while PEDIDO looked up from ZORDA yields nullptr.
const CatalogTable* FakeCatalog::resolveTable(const QString& currentSchema, const QString& schema, const QString& name) const {
  if (name == QLatin1String("DUAL")) return findTable(QStringLiteral("SYS"), name);
  if (!schema.isEmpty()) return findTable(schema, name);
  if (const CatalogTable* t = findTable(currentSchema, name)) return t;
  return findTable(QStringLiteral("ZORDA"), name);
}

// The pointer refers to an element inside the vector, so it holds only while sequences_ does not
// grow.
const CatalogSequence* FakeCatalog::findSequence(const QString& schema, const QString& name) const {
  for (const CatalogSequence& s : sequences_)
    if (s.schema == schema && s.name == name) return &s;
  return nullptr;
}

const CatalogSequence* FakeCatalog::resolveSequence(const QString& currentSchema, const QString& schema, const QString& name) const {
  if (!schema.isEmpty()) return findSequence(schema, name);
  if (const CatalogSequence* s = findSequence(currentSchema, name)) return s;
  return findSequence(QStringLiteral("ZORDA"), name);
}

// A schema counts as existing when it owns at least one table; sequences are not consulted.
bool FakeCatalog::schemaExists(const QString& schema) const {
  for (const auto& t : tables_)
    if (t->schema == schema) return true;
  return false;
}

Registry& testRegistry() {
  // Built on the first call and kept until the process ends. Callers share one mutable registry,
  // so a routine added by one test is visible to later ones.
  static Registry* reg = [] {
    auto* r = new Registry;
    Routine get;
    get.fullName = QStringLiteral("ZORDA.PKG_ZORDA.GET_EMPRESA");
    get.isFunction = true;
    get.returnType = OraType::number();
    get.body = [](CallContext& c) { c.result = Value::integer(1); };
    r->add(get);
    Routine so;
    so.fullName = QStringLiteral("ZORDA.SO_NUMERO");
    so.isFunction = true;
    so.returnType = OraType::varchar2(4000);
    RoutineParam p;
    p.name = QStringLiteral("P_TEXTO");
    p.type = OraType::varchar2(4000);
    so.params.push_back(p);
    r->add(so);
    Routine set;
    set.fullName = QStringLiteral("ZORDA.PKG_ZORDA.SET_EMPRESA");
    set.params.push_back(p);
    r->add(set);
    Routine rows;
    rows.fullName = QStringLiteral("ZORDA.PKG_TESTE.LINHAS");
    rows.isFunction = true;
    rows.isRowFunction = true;
    RoutineParam n;
    n.name = QStringLiteral("P_N");
    n.type = OraType::number();
    rows.params.push_back(n);
    // These columns must match the ora_rows tables the harness creates.
    rows.rowColumns = {{QStringLiteral("N"), OraType::number()}, {QStringLiteral("TXT"), OraType::varchar2(10)}};
    r->add(rows);
    return r;
  }();
  return *reg;
}

namespace {

void stub(sqlite3_context* ctx, int, sqlite3_value**) { sqlite3_result_null(ctx); }
void stubStep(sqlite3_context*, int, sqlite3_value**) {}
void stubFinal(sqlite3_context* ctx) { sqlite3_result_null(ctx); }
void stubValue(sqlite3_context* ctx) { sqlite3_result_null(ctx); }
void stubInverse(sqlite3_context*, int, sqlite3_value**) {}

QString sqliteType(const OraType& t) {
  switch (t.kind) {
    case OraKind::Number: return QStringLiteral("NUMERIC");
    case OraKind::Blob: return QStringLiteral("BLOB");
    default: return QStringLiteral("TEXT");
  }
}

}  // namespace

SqliteHarness::SqliteHarness(const FakeCatalog& catalog) {
  sqlite3_open(":memory:", &db_);
  // Must precede table creation, because INTEGRACAO_LOG goes into this database.
  exec(QStringLiteral("ATTACH ':memory:' AS aux"));
  static const char* scalars[] = {
      "ora_add", "ora_sub", "ora_mul", "ora_div", "ora_neg", "ora_pow", "ora_date_add", "ora_date_sub", "ora_date_diff",
      "ora_concat", "ora_num_text", "ora_date_text", "ora_ts_text", "ora_num", "ora_date", "ora_bool", "ora_cmp",
      "ora_store_num", "ora_store_text", "ora_store_date", "ora_sysdate", "ora_systimestamp", "ora_user", "ora_uid",
      "ora_nextval", "ora_currval", "ora_call", "ora_userenv", "ora_sys_context", "ora_round_num", "ora_trunc_num",
      "ora_floor", "ora_ceil", "ora_mod", "ora_abs", "ora_sign", "ora_sqrt", "ora_power", "ora_exp", "ora_ln", "ora_log",
      "ora_substr", "ora_instr", "ora_length", "ora_lpad", "ora_rpad", "ora_ltrim", "ora_rtrim", "ora_trim", "ora_upper",
      "ora_lower", "ora_initcap", "ora_replace", "ora_translate", "ora_chr", "ora_ascii", "ora_nls_upper", "ora_reverse",
      "ora_regexp_replace", "ora_regexp_substr", "ora_regexp_like", "ora_regexp_instr", "ora_dbms_lob_getlength",
      "ora_dbms_lob_substr", "ora_to_char_num", "ora_to_char_date", "ora_to_char_text", "ora_to_date", "ora_to_timestamp",
      "ora_to_number", "ora_trunc_date", "ora_round_date", "ora_add_months", "ora_last_day", "ora_months_between",
      "ora_next_day", "ora_extract", "ora_greatest", "ora_least", "like"};
  // An argument count of -1 accepts any number, so a wrong count is not reported. SQLite compiles
  // the LIKE operator as a call to like(), which is why that name is in the list.
  for (const char* f : scalars) sqlite3_create_function_v2(db_, f, -1, SQLITE_UTF8, nullptr, stub, nullptr, nullptr, nullptr);
  // Supplying the value and inverse callbacks lets these aggregates also compile with an OVER
  // clause.
  for (const char* f : {"ora_sum", "ora_avg", "ora_listagg", "ora_count_distinct"})
    sqlite3_create_window_function(db_, f, -1, SQLITE_UTF8, nullptr, stubStep, stubFinal, stubValue, stubInverse, nullptr);
  for (const auto& t : catalog.tables()) {
    QStringList cols;
    for (const CatalogColumn& c : t->columns) cols << QStringLiteral("\"%1\" %2").arg(c.name, sqliteType(c.type));
    const QString name = QStringLiteral("\"%1\"").arg(t->sqliteName);
    if (t->isView) {
      // The view's body is spelled with the quoted dotted name, since SQLite would read an
      // unquoted ZORDA.CLIENTE as table CLIENTE in a database called ZORDA.
      exec(QStringLiteral("CREATE VIEW %1 AS SELECT CODIGO, NOME FROM \"ZORDA.CLIENTE\"").arg(name));
    } else {
      const QString schema = t->isTemporary ? QStringLiteral("temp") : t->sqliteSchema;
      exec(QStringLiteral("CREATE TABLE \"%1\".%2 (%3)").arg(schema, name, cols.join(QStringLiteral(", "))));
    }
  }
  exec(QStringLiteral("CREATE TABLE temp.\"ora_rows:ZORDA.PKG_TESTE.LINHAS:1\" (N NUMERIC, TXT TEXT)"));
  exec(QStringLiteral("CREATE TABLE temp.\"ora_rows:ZORDA.PKG_TESTE.LINHAS:2\" (N NUMERIC, TXT TEXT)"));
}

SqliteHarness::~SqliteHarness() { sqlite3_close(db_); }

QString SqliteHarness::prepareError(const QString& sql) const {
  sqlite3_stmt* st = nullptr;
  // Kept in a variable because tail points into this buffer and is read after the prepare.
  const QByteArray utf8 = sql.toUtf8();
  const char* tail = nullptr;
  const int rc = sqlite3_prepare_v2(db_, utf8.constData(), int(utf8.size()), &st, &tail);
  QString err;
  if (rc != SQLITE_OK) err = QString::fromUtf8(sqlite3_errmsg(db_));
  else if (tail && *tail) err = QStringLiteral("trailing text: ") + QString::fromUtf8(tail);
  // An unfinalized statement would make sqlite3_close refuse to close the connection.
  sqlite3_finalize(st);
  return err;
}

void SqliteHarness::exec(const QString& sql) const {
  char* msg = nullptr;
  if (sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &msg) != SQLITE_OK) {
    // The message is copied before SQLite's buffer is freed, as the exception needs it afterwards.
    const std::string m = msg ? msg : "";
    sqlite3_free(msg);
    throw std::runtime_error(m + " in " + sql.toStdString());
  }
}

}  // namespace ora::testing
