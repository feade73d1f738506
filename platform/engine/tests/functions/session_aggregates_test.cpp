// Functions that read the session (SYSDATE, USER, sequences, stored functions, USERENV) and the
// aggregates with exact decimal sums, LISTAGG ordering and COUNT(DISTINCT) as a window function.

#include "sql_helper.h"

#include "platform/engine/fn_internal.h"
#include "platform/engine/registry.h"

using namespace ora;
using namespace ora::test;

using SessionFunctions = SqlFunctions;
using Aggregates = SqlFunctions;

TEST_F(SessionFunctions, PseudoColumns) {
  session_.createSequence(QStringLiteral("ZORDA_VEN.SQ_PEDIDO"));
  check({
      {"ora_sysdate()", "2026-03-15 10:20:30"},
      {"ora_systimestamp()", "2026-03-15 10:20:30.123456"},
      {"ora_user()", "ZORDA"},
      {"ora_uid()", "42"},
      {"ora_currval('ZORDA_VEN.SQ_PEDIDO')", "ORA-08002: sequence SQ_PEDIDO.CURRVAL is not yet defined in this session"},
      {"ora_nextval('ZORDA_VEN.SQ_PEDIDO')", "1"},
      {"ora_nextval('zorda_ven.sq_pedido')", "2"},
      {"ora_currval('ZORDA_VEN.SQ_PEDIDO')", "2"},
      {"ora_nextval('ZORDA_VEN.NAO_EXISTE')", "ORA-02289: sequence does not exist"},
      {"ora_userenv('LANGUAGE')", "AMERICAN_AMERICA.AL32UTF8"},
      {"ora_sys_context('USERENV', 'CURRENT_SCHEMA')", "ZORDA"},
      {"ora_sys_context('USERENV', 'DB_NAME')", "ZORDA_DEMO"},
      {"ora_userenv('NO_SUCH')", "ORA-02003: invalid USERENV parameter"},
      {"ora_sys_context('MY_CTX', 'X')", "NULL"},
  });
  // A fresh SYSDATE for the next statement.
  session_.setSysdate(makeDateTime(2026, 12, 31, 23, 59, 59));
  check({{"ora_to_char_date(ora_sysdate(), 'DD/MM/YYYY HH24:MI:SS')", "31/12/2026 23:59:59"}});
  // Two rows of one statement see one session id.
  EXPECT_EQ(query(QStringLiteral("SELECT ora_userenv('SESSIONID') = ora_userenv('SESSIONID')")), QStringLiteral("1"));
}

TEST_F(SessionFunctions, StoredFunctionsThroughTheRegistry) {
  Routine twice;
  twice.fullName = QStringLiteral("TESTFN.PKG_TESTE.DOBRO");
  twice.isFunction = true;
  twice.returnType = OraType::number();
  twice.params = {RoutineParam{QStringLiteral("VALOR"), ParamMode::In, OraType::number(), false, Value()},
                  RoutineParam{QStringLiteral("FATOR"), ParamMode::In, OraType::number(), true, Value::integer(2)}};
  twice.body = [](CallContext& ctx) {
    if (ctx.arg(0).isNull()) {
      ctx.result = Value();
      return;
    }
    ctx.result = fn::mul(ctx.arg(0), ctx.arg(1));
  };
  Registry::global().add(twice);

  Routine fails;
  fails.fullName = QStringLiteral("TESTFN.PKG_TESTE.FALHA");
  fails.isFunction = true;
  fails.returnType = OraType::varchar2(10);
  fails.body = [](CallContext&) { throw OraError(20001, QStringLiteral("Empresa não informada")); };
  Registry::global().add(fails);

  Routine today;
  today.fullName = QStringLiteral("TESTFN.HOJE");
  today.isFunction = true;
  today.returnType = OraType::date();
  today.body = [](CallContext& ctx) { ctx.result = Value::date(ctx.session.sysdate()); };
  Registry::global().add(today);

  Routine withOut;
  withOut.fullName = QStringLiteral("TESTFN.COM_SAIDA");
  withOut.isFunction = true;
  withOut.params = {RoutineParam{QStringLiteral("X"), ParamMode::Out, OraType::number(), false, Value()}};
  withOut.body = [](CallContext& ctx) { ctx.result = Value::integer(1); };
  Registry::global().add(withOut);

  check({
      {"ora_call('TESTFN.PKG_TESTE.DOBRO', 21)", "42"},
      {"ora_call('testfn.pkg_teste.dobro', '1,5', 3)", "ORA-01722: invalid number"},
      {"ora_call('TESTFN.PKG_TESTE.DOBRO', 1.5, 3)", "4.5"},
      {"ora_call('TESTFN.PKG_TESTE.DOBRO', NULL)", "NULL"},
      {"ora_call('TESTFN.PKG_TESTE.FALHA')", "ORA-20001: Empresa não informada"},
      {"ora_call('TESTFN.HOJE')", "2026-03-15 10:20:30"},
      {"ora_call('TESTFN.PKG_TESTE.NAO_HA', 1)", "ORA-00904: \"TESTFN\".\"PKG_TESTE\".\"NAO_HA\": invalid identifier"},
      {"ora_call('TESTFN.PKG_TESTE.DOBRO', 1, 2, 3)",
       "ORA-06553: PLS-306: wrong number or types of arguments in call to 'DOBRO'"},
      {"ora_call('TESTFN.COM_SAIDA', 1)", "ORA-06572: Function COM_SAIDA has out arguments"},
  });
  brazilian();
  check({{"ora_call('TESTFN.PKG_TESTE.DOBRO', '1,5', 3)", "4.5"}});
}

// Statements run again find their routines without a new look-up by name: the routine registered in
// place of another is the one called from then on, and one name's overloads stay told apart by count.
TEST_F(SessionFunctions, RoutinesCalledAgainAfterARegistration) {
  const auto answering = [](int params, const char* answer) {
    Routine r;
    r.fullName = QStringLiteral("testfn.pkg_outra.resposta");
    r.isFunction = true;
    r.returnType = OraType::varchar2(20);
    for (int i = 0; i < params; ++i)
      r.params.push_back(RoutineParam{QStringLiteral("P%1").arg(i), ParamMode::In, OraType::number(), false, Value()});
    const QString text = QString::fromUtf8(answer);
    r.body = [text](CallContext& ctx) { ctx.result = Value::text(text + QString::number(ctx.args.size())); };
    return r;
  };
  Registry::global().add(answering(1, "um "));
  for (int round = 0; round < 2; ++round)
    check({
        {"ora_call('TESTFN.PKG_OUTRA.RESPOSTA', 7)", "um 1"},
        {"ora_call('testfn.pkg_outra.resposta', 7)", "um 1"},
        {"ora_call('TESTFN.PKG_OUTRA.RESPOSTA', 7, 8)",
         "ORA-06553: PLS-306: wrong number or types of arguments in call to 'RESPOSTA'"},
    });
  Registry::global().add(answering(2, "dois "));
  Registry::global().add(answering(1, "outro "));
  for (int round = 0; round < 2; ++round)
    check({
        {"ora_call('TESTFN.PKG_OUTRA.RESPOSTA', 7)", "outro 1"},
        {"ora_call('TESTFN.PKG_OUTRA.RESPOSTA', 7, 8)", "dois 2"},
        {"ora_call('testfn.pkg_outra.resposta', 7, 8)", "dois 2"},
        {"ora_call('testfn.pkg_outra.resposta', 7)", "outro 1"},
    });
}

TEST_F(SessionFunctions, WithoutSessionNothingCrashes) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
  registerFunctions(db, nullptr);
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT ora_user(), ora_to_char_num(0.5)", -1, &st, nullptr), SQLITE_OK);
  EXPECT_EQ(sqlite3_step(st), SQLITE_ERROR);
  sqlite3_finalize(st);
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT ora_to_char_num(0.5)", -1, &st, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), ".5");
  sqlite3_finalize(st);
  sqlite3_close(db);
}

TEST_F(Aggregates, SumsAreExactToTheCent) {
  exec("CREATE TABLE t(id INTEGER PRIMARY KEY, grp TEXT, x)");
  exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10) "
       "INSERT INTO t(id, grp, x) SELECT i, 'a', 0.1 FROM n");
  exec("INSERT INTO t(id, grp, x) VALUES (11, 'b', 19.99), (12, 'b', 0.01), (13, 'b', NULL), (14, 'b', '2.5')");
  check({
      {"ora_sum(x) FROM t WHERE grp = 'a'", "1"},
      {"sum(x) = 1 FROM t WHERE grp = 'a'", "0"},
      {"ora_sum(x) FROM t WHERE grp = 'b'", "22.5"},
      {"ora_avg(x) FROM t WHERE grp = 'b'", "7.5"},
      {"ora_avg(x) FROM t WHERE grp = 'a'", "0.1"},
      {"ora_sum(x) FROM t WHERE grp = 'none'", "NULL"},
      {"ora_avg(x) FROM t WHERE grp = 'none'", "NULL"},
      {"ora_sum(x) FROM t WHERE id = 13", "NULL"},
      {"ora_sum(id) FROM t", "105"},
      {"ora_avg(id) FROM t WHERE id <= 2", "1.5"},
  });
  EXPECT_EQ(query(QStringLiteral("SELECT ora_sum(x) OVER (ORDER BY id ROWS BETWEEN 1 PRECEDING AND CURRENT ROW) "
                                 "FROM t WHERE id >= 9 ORDER BY id")),
            QStringLiteral("0.1|0.2|20.09|20|0.01|2.5"));
  EXPECT_EQ(query(QStringLiteral("SELECT ora_sum(x) OVER (PARTITION BY grp) FROM t WHERE id IN (1, 2, 11, 12) ORDER BY id")),
            QStringLiteral("0.2|0.2|20|20"));
  exec("INSERT INTO t(id, grp, x) VALUES (15, 'c', 'abc')");
  EXPECT_EQ(query(QStringLiteral("SELECT ora_sum(x) FROM t WHERE grp = 'c'")), QStringLiteral("ORA-01722: invalid number"));
}

TEST_F(Aggregates, ListaggOrdersByItsKeys) {
  exec("CREATE TABLE p(id INTEGER, nome TEXT, k)");
  exec("INSERT INTO p VALUES (1, 'C', 2), (2, 'A', 3), (3, NULL, 1), (4, 'B', 1), (5, 'D', NULL)");
  check({
      {"ora_listagg(nome, ', ', k, 0) FROM p", "B, C, A, D"},
      {"ora_listagg(nome, ', ', k, 1) FROM p", "D, A, C, B"},
      {"ora_listagg(nome, ';', k, 0, id, 1) FROM p", "B;C;A;D"},
      {"ora_listagg(nome, NULL, nome, 0) FROM p", "ABCD"},
      {"ora_listagg(nome, ',', nome, 0) FROM p WHERE id = 3", "NULL"},
  });
}

TEST_F(Aggregates, CountDistinctOverAWindow) {
  exec("CREATE TABLE v(id INTEGER, g TEXT, x)");
  exec("INSERT INTO v VALUES (1, 'a', 1), (2, 'a', 1.0), (3, 'a', 2), (4, 'b', NULL), (5, 'b', 'x'), (6, 'b', 'x')");
  EXPECT_EQ(query(QStringLiteral("SELECT ora_count_distinct(x) OVER () FROM v ORDER BY id")),
            QStringLiteral("3|3|3|3|3|3"));
  EXPECT_EQ(query(QStringLiteral("SELECT ora_count_distinct(x) OVER (PARTITION BY g) FROM v ORDER BY id")),
            QStringLiteral("2|2|2|1|1|1"));
  EXPECT_EQ(query(QStringLiteral("SELECT ora_count_distinct(x) OVER (ORDER BY id ROWS BETWEEN 1 PRECEDING AND CURRENT ROW) "
                                 "FROM v ORDER BY id")),
            QStringLiteral("1|1|2|1|1|1"));
  EXPECT_EQ(query(QStringLiteral("SELECT ora_count_distinct(x) FROM v")), QStringLiteral("3"));
}
