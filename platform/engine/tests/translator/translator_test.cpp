// The translator on its own: Oracle text in, SQLite text, result columns and errors out. Every
// translation must also prepare on a SQLite connection holding the same tables.

#include "fixture.h"

#include "platform/engine/oraerror.h"
#include "platform/engine/parser.h"
#include "platform/engine/translator.h"

#include <gtest/gtest.h>

using namespace ora;
using ora::testing::FakeCatalog;
using ora::testing::SqliteHarness;

namespace {

// Declaration order matters: members are initialised top to bottom, and both the translator and
// the SQLite side are built from catalog, so it has to stay first. Sharing one catalog is also
// what gives the prepare check its meaning, since the names the translator resolves belong to the
// same tables the connection is set up from.
struct Env {
  FakeCatalog catalog;
  Translator translator{catalog, ora::testing::testRegistry()};
  SqliteHarness sqlite{catalog};
};

// Built on the first call and kept until the process ends, so the translation tests share one
// translator and one connection. Whatever a test changed in them would still be there for the next
// one, so the tests have to leave them as they were.
Env& env() {
  static Env e;
  return e;
}

// With the default schema an unqualified cliente resolves to ZORDA.CLIENTE and so_numero to
// ZORDA.SO_NUMERO, which is why tables of another schema, such as zorda_ven.pedido, carry their
// prefix in the cases below. An OraError passes through to the caller.
TranslatedStatement tr(const QString& sql, const QString& schema = QStringLiteral("ZORDA")) {
  return env().translator.translate(sql, schema);
}

// One Oracle statement can become several SQLite ones: the MERGE case gives an UPDATE and then an
// INSERT. Joining them with a visible separator lets one ordered search run over the whole list,
// and a piece that starts with " ;; " pins down where the second statement begins. An empty list
// gives a null string.
QString joined(const TranslatedStatement& t) { return t.sqlite.empty() ? QString() : QStringList(t.sqlite.begin(), t.sqlite.end()).join(QStringLiteral(" ;; ")); }

// The fixed marker keeps a missing error visible: it can't equal an expected ORA- text, so the
// comparison fails and prints it. Only OraError is caught here; another kind of exception goes on
// to the test framework, which reports it as a failure.
QString errorOf(const QString& sql) {
  try {
    tr(sql);
  } catch (const OraError& e) {
    return e.text();
  }
  return QStringLiteral("(no error)");
}

}  // namespace

// Syntax only: no catalog takes part, so tables such as t and u need not exist. The list leans on
// forms a stricter grammar would refuse, such as DELETE without FROM, a trailing semicolon, set
// operands in parentheses, the (+) mark and comments in the middle of a statement.
TEST(Parser, AcceptsTheSystemsStatements) {
  const char* ok[] = {
      "SELECT /*PRG #1754*/ A.CODIGO, A.NOME FROM ZORDA.CLIENTE A WHERE /* Clausula WHERE */ A.CODIGO = :Codigo",
      "select c.* , p.valor from zorda.cliente c, zorda_ven.pedido p where p.cliente(+) = c.codigo",
      "WITH x AS (SELECT 1 n FROM dual) SELECT n FROM x UNION ALL SELECT 2 FROM dual ORDER BY 1 DESC NULLS LAST",
      "SELECT * FROM (SELECT * FROM cliente ORDER BY nome) WHERE ROWNUM <= 10 FOR UPDATE NOWAIT",
      "SELECT CASE WHEN a IS NOT NULL THEN 1 ELSE 0 END, DECODE(b, NULL, 'x', 'y') FROM t",
      "SELECT nome FROM t WHERE nome LIKE 'A\\_%' ESCAPE '\\' AND cod NOT IN (1, 2) AND d NOT BETWEEN 1 AND 2",
      "SELECT SUM(v) OVER (PARTITION BY c ORDER BY d ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW) FROM t",
      "SELECT LISTAGG(nome, ', ') WITHIN GROUP (ORDER BY nome DESC) FROM t GROUP BY c HAVING COUNT(*) > 1",
      "INSERT INTO t VALUES (1, 'a')",
      "INSERT INTO t (a, b) SELECT a, b FROM u",
      "UPDATE DUAL SET DUMMY = DUMMY",
      "UPDATE t x SET (a, b) = (SELECT 1, 2 FROM dual) WHERE x.c = 1",
      "DELETE ZORDA.CLAUSULA_IN WHERE CHAVE = :Chave",
      "DELETE FROM t;",
      "MERGE INTO t d USING (SELECT 1 k FROM dual) s ON (d.k = s.k) WHEN MATCHED THEN UPDATE SET d.v = 1 DELETE WHERE d.v = 0 "
      "WHEN NOT MATCHED THEN INSERT (k, v) VALUES (s.k, 1)",
      "SELECT EXTRACT(YEAR FROM d), TRIM(LEADING '0' FROM x), TRIM(x), CAST(x AS VARCHAR2(10)) FROM t",
      "(SELECT 1 FROM dual) UNION (SELECT 2 FROM dual)",
      "SELECT a FROM t1 LEFT OUTER JOIN t2 ON t1.a = t2.a JOIN t3 USING (b) CROSS JOIN t4",
      "SELECT * FROM TABLE(ZORDA.PKG_TESTE.LINHAS(3)) x",
      "SELECT 1 FROM dual WHERE (a, b) IN (SELECT 1, 2 FROM dual) AND EXISTS (SELECT 1 FROM dual)",
  };
  for (const char* sql : ok) {
    try {
      // The parsed statement is dropped; coming back without an exception is the whole check.
      SqlParser(QString::fromUtf8(sql)).parseStatement();
    } catch (const OraError& e) {
      // A non-fatal failure, so one refused statement does not hide the results of those after it.
      ADD_FAILURE() << sql << " -> " << e.what();
    }
  }
}

TEST(Parser, SyntaxErrorsNameTheTokenAndPlace) {
  struct Case {
    const char* sql;
    // Compared as a whole, so the spelling of the token counts too: an unquoted word is quoted
    // back in upper case, "EXTRA" for extra, because the tokenizer has already folded it. The
    // unterminated string fails in the tokenizer, before there is a token to name, and its text
    // therefore has no "near" part.
    const char* text;
    // Offset of the offending token plus one. In "SELECT 1 FROM dual dual2 extra" the word dual2
    // still passes as a table alias, so the error falls on extra at 26 and not on dual2 at 20.
    int position;
  } cases[] = {
      {"SELEC 1 FROM dual", "ORA-00900: invalid SQL statement near \"SELEC\" (line 1, column 1)", 1},
      {"SELECT 1 FROM dual dual2 extra", "ORA-00933: SQL command not properly ended near \"EXTRA\" (line 1, column 26)", 26},
      {"SELECT FROM dual", "ORA-00936: missing expression near \"FROM\" (line 1, column 8)", 8},
      {"SELECT 1 + FROM dual", "ORA-00936: missing expression near \"FROM\" (line 1, column 12)", 12},
      {"SELECT (1 FROM dual", "ORA-00907: missing right parenthesis near \"FROM\" (line 1, column 11)", 11},
      {"SELECT 1\n  dual", "ORA-00923: FROM keyword not found where expected near end of statement (line 2, column 7)", 16},
      {"SELECT 'abc FROM dual", "ORA-01756: quoted string not properly terminated", 8},
      {"SELECT * FROM t START WITH a = 1 CONNECT BY PRIOR a = b", "ORA-03001: CONNECT BY is not supported near \"START\" (line 1, column 17)", 17},
  };
  for (const Case& c : cases) {
    try {
      SqlParser(QString::fromUtf8(c.sql)).parseStatement();
      // The expectations sit in the catch block, so without this line a statement that parsed
      // would pass unnoticed.
      ADD_FAILURE() << c.sql << " parsed";
    } catch (const OraError& e) {
      EXPECT_EQ(e.text(), QString::fromUtf8(c.text)) << c.sql;
      EXPECT_EQ(e.position(), c.position) << c.sql;
    }
  }
}

TEST(Parser, DeepNestingIsAnErrorNotACrash) {
  // The parentheses balance and the text is otherwise a plain SELECT, so depth is the one thing
  // that can be refused. Reading nested groups by recursion costs stack for each level, which is
  // why a limit has to step in before 5000 of them.
  QString sql = QStringLiteral("SELECT ") + QString(5000, QLatin1Char('(')) + QStringLiteral("1") + QString(5000, QLatin1Char(')')) +
                QStringLiteral(" FROM dual");
  try {
    SqlParser(sql).parseStatement();
    ADD_FAILURE() << "parsed";
  } catch (const OraError& e) {
    // The code is compared rather than the text, which leaves the wording of the message free to
    // change.
    EXPECT_EQ(e.code(), err::UnsupportedConstruct);
  }
}

// Oracle text -> pieces the SQLite text must contain (in order).
TEST(Translator, EmitsOracleSemantics) {
  // The ROWNUM cases show how a row filter turns into LIMIT. "ROWNUM < :n" becomes ceil(n) - 1: 3
  // lets 2 rows through, and 3.5 lets 3 through. The max(0, ...) is needed because SQLite reads a
  // negative LIMIT as no limit. "ROWNUM > 5" gives LIMIT 0, since the first row would be number 1
  // and is refused, so no later number is reached. Bounds beyond 64 bits are clamped: 6E38 to
  // 9223372036854775807, -1E30 to 0. With ORDER BY in the same block the LIMIT goes into an inner
  // query, because Oracle numbers rows before it sorts them.
  struct Case {
    // What comes out depends on the column types in the catalog, so a case can break when the
    // fixture's tables change. CODIGO is a NUMBER, so '12' is wrapped as ora_num('12'); NOME is
    // text, so in "nome = 5" the column is converted and not the 5. The same types choose between
    // ora_trunc_date and ora_trunc_num, and between ora_to_char_date and ora_to_char_num.
    const char* oracle;
    // Much of this spells out what SQLite would do differently by itself. It sorts NULL lowest,
    // while Oracle puts it last for ASC and first for DESC, so NULLS LAST or FIRST is written out.
    // DECODE treats two NULLs as equal, hence IS instead of =. In the INSERT into pedido the
    // columns SITUACAO, CRIADO and ID are absent from the Oracle text; the translation appends
    // them with their values, and each stored value passes through an ora_store_ call that carries
    // the column's full name.
    std::vector<const char*> pieces;
  } cases[] = {
      {"SELECT NULL || 'x', 'a' || 1 || SYSDATE FROM dual",
       {"ora_concat('x')", "ora_concat('a', ora_num_text(1), ora_date_text(ora_sysdate()))"}},
      {"SELECT 1 FROM dual WHERE '' IS NULL", {"WHERE NULL IS NULL"}},
      {"SELECT DECODE(NULL, NULL, 'igual', 'diferente') FROM dual", {"CASE WHEN NULL IS NULL THEN 'igual' ELSE 'diferente' END"}},
      {"SELECT DECODE(codigo, 1, 'um', 2, 'dois') FROM cliente", {"WHEN \"CLIENTE\".\"CODIGO\" IS 1 THEN 'um'"}},
      {"SELECT 7/2, limite * 2 FROM cliente", {"ora_div(7, 2)", "ora_mul(\"CLIENTE\".\"LIMITE\", 2)"}},
      {"SELECT cadastro + 1, cadastro - 1, SYSDATE - cadastro FROM cliente",
       {"ora_date_add(\"CLIENTE\".\"CADASTRO\", 1)", "ora_date_sub(\"CLIENTE\".\"CADASTRO\", 1)",
        "ora_date_diff(ora_sysdate(), \"CLIENTE\".\"CADASTRO\")"}},
      {"SELECT TRUNC(cadastro), TRUNC(limite, 1), ROUND(cadastro, 'MM'), TO_CHAR(5, '09'), TO_CHAR(cadastro, 'DD/MM/YYYY') FROM cliente",
       {"ora_trunc_date(\"CLIENTE\".\"CADASTRO\")", "ora_trunc_num(\"CLIENTE\".\"LIMITE\", 1)",
        "ora_round_date(\"CLIENTE\".\"CADASTRO\", 'MM')", "ora_to_char_num(5, '09')", "ora_to_char_date(\"CLIENTE\".\"CADASTRO\", 'DD/MM/YYYY')"}},
      {"SELECT nome FROM cliente ORDER BY nome, codigo DESC, cidade NULLS FIRST",
       {"ORDER BY 1 ASC NULLS LAST, \"CLIENTE\".\"CODIGO\" DESC NULLS FIRST, \"CLIENTE\".\"CIDADE\" ASC NULLS FIRST"}},
      {"SELECT nome FROM cliente WHERE nome LIKE 'a%'", {"WHERE \"CLIENTE\".\"NOME\" LIKE 'a%'"}},
      {"SELECT nome FROM cliente WHERE codigo = '12' AND cadastro > :d AND nome = 5",
       {"\"CLIENTE\".\"CODIGO\" = ora_num('12')", "\"CLIENTE\".\"CADASTRO\" > ora_date(?1)", "ora_num(\"CLIENTE\".\"NOME\") = 5"}},
      {"SELECT c.nome, p.valor FROM cliente c, zorda_ven.pedido p WHERE p.cliente(+) = c.codigo AND p.situacao(+) = 'A'",
       {"FROM \"ZORDA.CLIENTE\" AS \"C\" LEFT JOIN \"ZORDA_VEN.PEDIDO\" AS \"P\" ON \"P\".\"CLIENTE\" = \"C\".\"CODIGO\" AND \"P\".\"SITUACAO\" = 'A'"}},
      {"SELECT * FROM (SELECT nome FROM cliente ORDER BY nome) WHERE ROWNUM <= 5", {"ORDER BY 1 ASC NULLS LAST) AS", "LIMIT 5"}},
      {"SELECT nome FROM cliente WHERE ROWNUM < :n", {"LIMIT max(0, CAST(ora_ceil(ora_num(?1)) AS INTEGER) - 1)"}},
      {"SELECT nome FROM cliente WHERE ROWNUM > 5", {"LIMIT 0"}},
      {"SELECT nome FROM cliente WHERE ROWNUM < 6E38", {"LIMIT 9223372036854775807"}},
      {"SELECT nome FROM cliente WHERE ROWNUM <= -1E30", {"LIMIT 0"}},
      {"SELECT nome FROM cliente WHERE ROWNUM >= 1 AND ROWNUM <= 2", {"LIMIT 2"}},
      {"SELECT ROWNUM, nome FROM cliente ORDER BY nome", {"row_number() OVER () AS \"rownum\"", "ORDER BY 2 ASC NULLS LAST"}},
      {"SELECT MAX(ROWNUM) FROM cliente", {"max(\"rn", ".\"rownum\")"}},
      {"SELECT nome FROM cliente WHERE ROWNUM <= 3 ORDER BY nome", {"LIMIT 3) AS", "ORDER BY 1"}},
      {"SELECT SUM(valor), AVG(valor), COUNT(DISTINCT cliente) FROM zorda_ven.pedido",
       {"ora_sum(\"PEDIDO\".\"VALOR\")", "ora_avg(\"PEDIDO\".\"VALOR\")", "count(DISTINCT \"PEDIDO\".\"CLIENTE\")"}},
      {"SELECT COUNT(DISTINCT cliente) OVER (PARTITION BY situacao) FROM zorda_ven.pedido",
       {"ora_count_distinct(\"PEDIDO\".\"CLIENTE\") OVER (PARTITION BY \"PEDIDO\".\"SITUACAO\")"}},
      {"SELECT ROW_NUMBER() OVER (ORDER BY valor DESC) FROM zorda_ven.pedido",
       {"row_number() OVER (ORDER BY \"PEDIDO\".\"VALOR\" DESC NULLS FIRST)"}},
      {"SELECT LISTAGG(nome, ',') WITHIN GROUP (ORDER BY nome DESC) FROM cliente",
       {"ora_listagg(\"CLIENTE\".\"NOME\", ',', \"CLIENTE\".\"NOME\", 1)"}},
      {"SELECT zorda_seq_test FROM dual WHERE 1 = 0", {}},  // replaced below: unknown column
      {"SELECT zorda.seq_pedido.nextval, SEQ_PEDIDO.CURRVAL FROM dual",
       {"ora_nextval('ZORDA.SEQ_PEDIDO')", "ora_currval('ZORDA.SEQ_PEDIDO')"}},
      {"SELECT ZORDA.PKG_ZORDA.GET_EMPRESA, zorda.pkg_zorda.get_empresa(), so_numero(123) FROM dual",
       {"ora_call('ZORDA.PKG_ZORDA.GET_EMPRESA')", "ora_call('ZORDA.SO_NUMERO', ora_num_text(123))"}},
      {"SELECT GREATEST(limite, '5'), NVL(nome, 0), NVL2(nome, 1, 0), NULLIF(codigo, '1'), COALESCE(NULL, cidade, nome) FROM cliente",
       {"ora_greatest(\"CLIENTE\".\"LIMITE\", ora_num('5'))", "coalesce(\"CLIENTE\".\"NOME\", ora_num_text(0))",
        "CASE WHEN \"CLIENTE\".\"NOME\" IS NOT NULL THEN 1 ELSE 0 END", "nullif(\"CLIENTE\".\"CODIGO\", ora_num('1'))"}},
      {"SELECT USER, UID, ROWID FROM dual d, cliente", {"ora_user()", "ora_uid()", "\"CLIENTE\".rowid"}},
      {"SELECT chave FROM zorda.clausula_in", {"FROM \"temp\".\"ZORDA.CLAUSULA_IN\""}},
      {"SELECT mensagem FROM zorda_mat.integracao_log", {"FROM \"aux\".\"ZORDA_MAT.INTEGRACAO_LOG\""}},
      {"SELECT e.\"Razão Social\", \"A#B$\" FROM empresa e", {"\"E\".\"Razão Social\"", "\"E\".\"A#B$\""}},
      {"SELECT n, txt FROM TABLE(zorda.pkg_teste.linhas(:qtd)) t", {"FROM \"temp\".\"ora_rows:ZORDA.PKG_TESTE.LINHAS:1\" AS \"T\""}},
      {"SELECT nome FROM cliente UNION SELECT obs FROM zorda_ven.pedido MINUS SELECT 'x' FROM dual ORDER BY 1",
       {" UNION ", " EXCEPT ", "ORDER BY 1 ASC NULLS LAST"}},
      {"INSERT INTO zorda_ven.pedido (numero, valor, emissao, obs) VALUES (:n, '12,5', '31/12/2026', 7)",
       {"INSERT INTO \"ZORDA_VEN.PEDIDO\" (\"NUMERO\", \"VALOR\", \"EMISSAO\", \"OBS\", \"SITUACAO\", \"CRIADO\", \"ID\")",
        "ora_store_num(?1, 10, 0, 'ZORDA_VEN.PEDIDO.NUMERO')", "ora_store_num('12,5', 15, 2, 'ZORDA_VEN.PEDIDO.VALOR')",
        "ora_store_date('31/12/2026', 'ZORDA_VEN.PEDIDO.EMISSAO', 0)", "ora_store_text(ora_num_text(7), 200, 'ZORDA_VEN.PEDIDO.OBS', 0)",
        "ora_store_text('A', 1, 'ZORDA_VEN.PEDIDO.SITUACAO', 1)", "ora_store_date(ora_sysdate(), 'ZORDA_VEN.PEDIDO.CRIADO', 0)",
        "ora_store_num(ora_nextval('ZORDA.SEQ_PEDIDO'), 0, 0, 'ZORDA_VEN.PEDIDO.ID')"}},
      {"INSERT INTO cliente (codigo, nome) SELECT numero, obs FROM zorda_ven.pedido",
       {"SELECT ora_store_num(\"ins\".\"NUMERO\", 6, 0, 'ZORDA.CLIENTE.CODIGO')", "FROM (SELECT"}},
      {"UPDATE DUAL SET DUMMY = DUMMY", {"UPDATE \"SYS.DUAL\" AS \"DUAL\" SET \"DUMMY\" = ora_store_text(\"DUAL\".\"DUMMY\", 1"}},
      {"UPDATE cliente c SET (nome, limite) = (SELECT obs, valor FROM zorda_ven.pedido p WHERE p.cliente = c.codigo) WHERE ROWNUM = 1",
       {"(\"NOME\", \"LIMITE\") = (SELECT ora_store_text(\"upd\".\"OBS\"", "\"C\".rowid IN (SELECT \"C\".rowid FROM \"ZORDA.CLIENTE\" AS \"C\" LIMIT 1)"}},
      {"DELETE ZORDA.CLAUSULA_IN WHERE CHAVE = :Chave", {"DELETE FROM \"temp\".\"ZORDA.CLAUSULA_IN\" AS \"CLAUSULA_IN\" WHERE \"CLAUSULA_IN\".\"CHAVE\" = ?1"}},
      {"MERGE INTO cliente c USING (SELECT 1 cod, 'X' nom FROM dual) s ON (c.codigo = s.cod) "
       "WHEN MATCHED THEN UPDATE SET c.nome = s.nom WHEN NOT MATCHED THEN INSERT (codigo, nome) VALUES (s.cod, s.nom)",
       {"UPDATE \"ZORDA.CLIENTE\" AS \"C\" SET \"NOME\" = ora_store_text(\"S\".\"NOM\", 40, 'ZORDA.CLIENTE.NOME', 0) FROM (SELECT",
        " ;; INSERT INTO \"ZORDA.CLIENTE\" (\"CODIGO\", \"NOME\") SELECT", "WHERE NOT EXISTS (SELECT 1 FROM \"ZORDA.CLIENTE\" AS \"C\" WHERE"}},
  };
  for (const Case& c : cases) {
    // An entry without pieces is passed over before it is translated, so its statement is neither
    // checked nor prepared.
    if (c.pieces.empty()) continue;
    const QString oracle = QString::fromUtf8(c.oracle);
    TranslatedStatement t;
    try {
      t = tr(oracle);
    } catch (const OraError& e) {
      ADD_FAILURE() << c.oracle << " -> " << e.what();
      // Here t is still empty; going on would report each piece as missing on top of the real
      // error.
      continue;
    }
    const QString text = joined(t);
    int from = 0;
    for (const char* piece : c.pieces) {
      const int at = text.indexOf(QString::fromUtf8(piece), from);
      EXPECT_GE(at, 0) << c.oracle << "\n  missing: " << piece << "\n  in: " << text.toStdString();
      // The next search begins where this piece starts, not where it ends, so neighbouring pieces
      // may overlap, but an identical piece listed twice would match the same spot. After a miss,
      // from stays put and the remaining pieces are still looked for behind the last one found.
      if (at >= 0) from = at;
    }
    // Statements are prepared one by one, not as the joined text, whose ";;" is only a mark for
    // the search. Preparing makes SQLite resolve tables, columns and functions, which catches text
    // that holds the right pieces but does not fit together. An empty string means it was
    // accepted.
    for (const QString& s : t.sqlite) EXPECT_EQ(env().sqlite.prepareError(s), QString()) << s.toStdString();
  }
}

// Binds are numbered by first appearance and matched without regard to case: :b comes first and
// becomes ?1, :a becomes ?2, and :B is the first one again, so three marks give two names.
TEST(Translator, ReportsBindsTablesAndRowSources) {
  TranslatedStatement t = tr(QStringLiteral("SELECT n FROM TABLE(zorda.pkg_teste.linhas(:b)) WHERE n > :a AND n < :B"));
  EXPECT_EQ(t.parameterNames, QStringList({QStringLiteral("B"), QStringLiteral("A")}));
  // Fatal on purpose: the lines below index rowSources[0], which would be out of bounds on an
  // empty list.
  ASSERT_EQ(t.rowSources.size(), 1u);
  EXPECT_EQ(t.rowSources[0].routine, QStringLiteral("ZORDA.PKG_TESTE.LINHAS"));
  // The arguments of the table function form a query of their own, yet ?1 keeps the number it has
  // in parameterNames, so one set of values has to serve both.
  EXPECT_EQ(t.rowSources[0].argumentsSql, QStringLiteral("SELECT ?1"));
  EXPECT_EQ(t.rowSources[0].columns.size(), 2u);

  t = tr(QStringLiteral("INSERT INTO zorda.clausula_in (chave) VALUES ('x')"));
  // A temporary table that is written to appears in both lists, with its schema and in upper case,
  // though the statement spelled it in lower case.
  EXPECT_EQ(t.temporaryTables, QStringList(QStringLiteral("ZORDA.CLAUSULA_IN")));
  EXPECT_EQ(t.writtenTables, QStringList(QStringLiteral("ZORDA.CLAUSULA_IN")));
  EXPECT_EQ(t.kind, TranslatedStatement::Kind::Insert);
}

// A column without an alias is named after its expression, upper-cased and with the blanks taken
// out, even inside literals: rpad(' ', 2) is called RPAD('',2) and 'abc' is called 'ABC'. Types
// are worked out from the operands: nome || cidade adds 40 and 30 to VARCHAR2(70), while
// substr(nome, 1, 3) is cut to 3.
TEST(Translator, ResultColumnsCarryOracleNamesAndTypes) {
  TranslatedStatement t = tr(QString::fromUtf8(
      "SELECT c.codigo, nome apelido, nome \"Apelido\", rpad(' ', 2), 7/2, SYSDATE + 1, nvl(limite, 0), "
      "c.cadastro, 'abc', count(*), substr(nome, 1, 3), nome || cidade, e.\"Razão Social\" "
      "FROM cliente c, (SELECT * FROM empresa) e"));
  struct Expect {
    // A quoted alias keeps its case, so apelido and "Apelido" give two different names for the
    // same source column.
    const char* name;
    const char* type;
    // Filled for a plain column, also under an alias or when it is read through a subquery, as
    // with EMPRESA; empty as soon as the value is computed.
    const char* table;
  } expected[] = {
      {"CODIGO", "NUMBER(6)", "CLIENTE"},
      {"APELIDO", "VARCHAR2(40)", "CLIENTE"},
      {"Apelido", "VARCHAR2(40)", "CLIENTE"},
      {"RPAD('',2)", "VARCHAR2(2)", ""},
      {"7/2", "NUMBER", ""},
      {"SYSDATE+1", "DATE", ""},
      {"NVL(LIMITE,0)", "NUMBER(15,2)", ""},
      {"CADASTRO", "DATE", "CLIENTE"},
      {"'ABC'", "CHAR(3)", ""},
      {"COUNT(*)", "NUMBER", ""},
      {"SUBSTR(NOME,1,3)", "VARCHAR2(3)", ""},
      {"NOME||CIDADE", "VARCHAR2(70)", ""},
      {"Razão Social", "VARCHAR2(60)", "EMPRESA"},
  };
  // The loop runs over t.columns but also indexes expected, so unequal counts have to stop the
  // test here.
  ASSERT_EQ(t.columns.size(), std::size(expected));
  for (size_t i = 0; i < t.columns.size(); ++i) {
    EXPECT_EQ(t.columns[i].name, QString::fromUtf8(expected[i].name)) << i;
    EXPECT_EQ(t.columns[i].type.toString(), QString::fromUtf8(expected[i].type)) << i;
    EXPECT_EQ(t.columns[i].type.table, QString::fromUtf8(expected[i].table)) << i;
  }
  // "*" is expanded from the catalog, also through views and set operations
  t = tr(QStringLiteral("SELECT * FROM v_cliente UNION ALL SELECT codigo, nome FROM cliente WHERE 1 = 0"));
  // The star has to have become two columns before columns[1] may be read.
  ASSERT_EQ(t.columns.size(), 2u);
  EXPECT_EQ(t.columns[1].name, QStringLiteral("NOME"));
  EXPECT_EQ(t.columns[1].type.toString(), QStringLiteral("VARCHAR2(40)"));
  EXPECT_EQ(t.columns[0].type.toString(), QStringLiteral("NUMBER(6)"));
}

// Texts are compared in full, so wording, quoting and the case of names are all part of the
// contract. A ROWNUM test inside OR or arithmetic has no LIMIT that means the same, so it is
// refused instead of returning other rows. The two INSERT cases mirror each other: fewer values
// than columns gives ORA-00947, more gives ORA-00913.
TEST(Translator, ErrorsReadLikeOracles) {
  struct Case {
    const char* sql;
    const char* text;
  } cases[] = {
      {"SELECT * FROM zorda.nao_existe", "ORA-00942: table or view does not exist"},
      {"SELECT xyz FROM cliente", "ORA-00904: \"XYZ\": invalid identifier"},
      {"SELECT c.xyz FROM cliente c", "ORA-00904: \"C\".\"XYZ\": invalid identifier"},
      {"SELECT codigo FROM cliente, zorda_ven.pedido p, empresa", "ORA-00918: column ambiguously defined"},
      {"SELECT zorda.seq_nada.nextval FROM dual", "ORA-02289: sequence does not exist"},
      {"SELECT nada(1) FROM dual", "ORA-00904: \"NADA\": invalid identifier"},
      {"INSERT INTO cliente (codigo, nome) VALUES (1)", "ORA-00947: not enough values"},
      {"INSERT INTO cliente (codigo) VALUES (1, 2)", "ORA-00913: too many values"},
      {"SELECT 1 FROM dual UNION SELECT 1, 2 FROM dual", "ORA-01789: query block has incorrect number of result columns"},
      {"SELECT nome FROM cliente WHERE ROWNUM + 1 = 2", "ORA-03001: this condition on ROWNUM is not supported"},
      {"SELECT nome FROM cliente WHERE codigo = 1 OR ROWNUM = 1", "ORA-03001: this condition on ROWNUM is not supported"},
      {"SELECT a.nome FROM cliente a, cliente b WHERE a.codigo(+) = b.codigo(+)",
       "ORA-01468: a predicate may reference only one outer-joined table"},
      {"SELECT ROW_NUMBER() FROM dual", "ORA-30484: missing OVER clause for this analytic function"},
      {"UPDATE v_cliente SET nome = 'x'", "ORA-03001: DML on a view is not supported"},
      {"SELECT zorda.pkg_zorda.get_empresa(1, 2) FROM dual",
       "ORA-06553: PLS-306: wrong number or types of arguments in call to 'GET_EMPRESA'"},
  };
  for (const Case& c : cases) EXPECT_EQ(errorOf(QString::fromUtf8(c.sql)), QString::fromUtf8(c.text)) << c.sql;
  // A long chain of operators is a deep tree: an error, not the end of the stack.
  const QString longSum = QStringLiteral("SELECT ") + QStringLiteral("codigo + ").repeated(1999) + QStringLiteral("1 FROM cliente");
  // The 1999 additions group from the left into a tree about 1999 levels deep, although the text
  // has no parentheses. Only the beginning of the message is fixed, so whatever follows it may
  // vary.
  EXPECT_TRUE(errorOf(longSum).startsWith(QStringLiteral("ORA-03001: an expression nested this deep is not supported")))
      << errorOf(longSum).toStdString();
}

// An expression is translated without a FROM clause, so a column name resolves only when the
// caller passes it in with its type: situacao throws by itself and works once it is listed. Such
// columns come out without a table prefix.
TEST(Translator, StandaloneExpressions) {
  Translator::Expression e = env().translator.translateExpression(QStringLiteral("NVL(:a, 0) + 1"), QStringLiteral("ZORDA"));
  // The bind has no type of its own; the number beside it in NVL makes it numeric, hence ora_num
  // around ?1 but not around the literals.
  EXPECT_EQ(e.sqlite, QStringLiteral("ora_add(coalesce(ora_num(?1), 0), 1)"));
  EXPECT_EQ(e.type.kind, OraKind::Number);
  EXPECT_EQ(e.parameterNames, QStringList(QStringLiteral("A")));
  e = env().translator.translateExpression(QStringLiteral("SYSDATE"), QStringLiteral("ZORDA"));
  EXPECT_EQ(e.type.kind, OraKind::Date);
  EXPECT_THROW(env().translator.translateExpression(QStringLiteral("situacao"), QStringLiteral("ZORDA")), OraError);
  e = env().translator.translateExpression(QStringLiteral("situacao IN ('A', 'B') AND valor > 0"), QStringLiteral("ZORDA"),
                                           {{QStringLiteral("SITUACAO"), OraType::charType(1)}, {QStringLiteral("VALOR"), OraType::number()}});
  EXPECT_EQ(e.sqlite, QStringLiteral("(\"SITUACAO\" IN ('A', 'B') AND \"VALOR\" > 0)"));
  // A bare condition is accepted as well and is reported as Boolean, which lets a caller tell it
  // from a value.
  EXPECT_EQ(e.type.kind, OraKind::Boolean);
}
