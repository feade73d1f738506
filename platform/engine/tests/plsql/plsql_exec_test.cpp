// Running blocks through the public API: effects on rows, values left in binds, error texts.

#include "platform/engine/engine.h"
#include "platform/engine/oraerror.h"
#include "platform/engine/registry.h"
#include "platform/engine/session_internal.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace ora;

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

class PlsqlExec : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    db = Database::open(dir.filePath(QStringLiteral("plsql.db")));
    s = db->connectOwner();
    s->execute(QStringLiteral("CREATE TABLE T (ID NUMBER(10) PRIMARY KEY, NOME VARCHAR2(40), VALOR NUMBER(15,2), "
                              "DATA DATE)"));
  }

  // Runs a block with the given binds; returns the bind values afterwards.
  QHash<QString, Value> run(const QString& block, const QHash<QString, Value>& in = {}) {
    auto st = s->prepare(block);
    for (const QString& n : st->parameterNames()) st->bind(n, in.value(n));
    st->execute();
    QHash<QString, Value> out;
    for (const QString& n : st->parameterNames()) out.insert(n, st->boundValue(n));
    return out;
  }
  QString errorOf(const QString& block, const QHash<QString, Value>& in = {}) {
    try {
      run(block, in);
    } catch (const OraError& e) {
      return e.text();
    }
    return QStringLiteral("(no error)");
  }
  QStringList rows(const QString& sql = QStringLiteral("SELECT ID, NOME FROM T ORDER BY ID")) {
    auto st = s->prepare(sql);
    st->execute();
    QStringList out;
    while (st->next()) {
      QStringList cols;
      for (int i = 0; i < static_cast<int>(st->columns().size()); ++i) cols << st->value(i).debugText();
      out << cols.join(QLatin1Char('|'));
    }
    return out;
  }
  static QString text(const Value& v) { return v.debugText(); }

  QTemporaryDir dir;
  std::shared_ptr<Database> db;
  std::unique_ptr<Session> s;
};

// Blocks whose only effect is the values they leave in :r (and other binds).
TEST_F(PlsqlExec, ValuesLeftInBinds) {
  struct Case {
    const char* block;
    const char* expected;  // debug text of :R
  };
  const Case cases[] = {
      {"BEGIN :r := 7 / 2; END;", "3.5"},
      {"BEGIN :r := 'a' || NULL || 'b'; END;", "ab"},
      {"DECLARE x NUMBER := 10; BEGIN x := x * 2 + 1; :r := x; END;", "21"},
      {"DECLARE x PLS_INTEGER; BEGIN x := 2.6; :r := x; END;", "3"},
      {"DECLARE x NUMBER(5,2); BEGIN x := 1.005; :r := x; END;", "1.01"},
      {"DECLARE c CHAR(3) := 'a'; BEGIN :r := '[' || c || ']'; END;", "[a  ]"},
      {"DECLARE x NUMBER; BEGIN IF x > 0 THEN :r := 'pos'; ELSE :r := 'else'; END IF; END;", "else"},
      {"DECLARE x NUMBER := 5; BEGIN IF x > 9 THEN :r := 'a'; ELSIF x > 4 THEN :r := 'b'; ELSE :r := 'c'; END IF; END;", "b"},
      {"DECLARE b BOOLEAN := 1 > 2; BEGIN IF NOT b THEN :r := 'n'; END IF; END;", "n"},
      {"DECLARE b BOOLEAN; BEGIN IF b OR TRUE THEN :r := 't'; END IF; END;", "t"},
      {"DECLARE b BOOLEAN; BEGIN IF b THEN :r := 't'; ELSIF NOT b THEN :r := 'f'; ELSE :r := 'null'; END IF; END;", "null"},
      {"DECLARE n NUMBER := 0; BEGIN LOOP n := n + 1; EXIT WHEN n >= 4; END LOOP; :r := n; END;", "4"},
      {"DECLARE n NUMBER := 1; BEGIN WHILE n < 100 LOOP n := n * 3; END LOOP; :r := n; END;", "243"},
      {"DECLARE s VARCHAR2(20); BEGIN FOR i IN REVERSE 1 .. 3 LOOP s := s || i; END LOOP; :r := s; END;", "321"},
      {"DECLARE s VARCHAR2(20); BEGIN FOR i IN 3 .. 1 LOOP s := 'ran'; END LOOP; :r := NVL(s, 'none'); END;", "none"},
      {"DECLARE s NUMBER := 0; BEGIN <<fora>> FOR i IN 1 .. 3 LOOP FOR j IN 1 .. 3 LOOP "
       "CONTINUE WHEN j = 2; EXIT fora WHEN i = 2; s := s + 10 * i + j; END LOOP; END LOOP; :r := s; END;", "24"},
      {"DECLARE x NUMBER := 2; BEGIN CASE x WHEN 1 THEN :r := 'um'; WHEN 2 THEN :r := 'dois'; END CASE; END;", "dois"},
      {"DECLARE x NUMBER := 2; BEGIN :r := CASE WHEN x > 1 THEN 'maior' ELSE 'menor' END; END;", "maior"},
      {"BEGIN :r := NVL(TO_CHAR(NULL), 'vazio') || DECODE(NULL, NULL, '=', '<>'); END;", "vazio="},
      {"DECLARE FUNCTION fat(n NUMBER) RETURN NUMBER IS BEGIN IF n <= 1 THEN RETURN 1; END IF; "
       "RETURN n * fat(n - 1); END; BEGIN :r := fat(6); END;", "720"},
      {"DECLARE total NUMBER := 0; PROCEDURE soma(a IN NUMBER, acc IN OUT NUMBER) IS BEGIN acc := acc + a; END; "
       "BEGIN soma(2, total); soma(acc => total, a => 5); :r := total; END;", "7"},
      {"DECLARE x NUMBER := 1; BEGIN DECLARE x NUMBER := 2; BEGIN :r := x; END; END;", "2"},
      {"BEGIN <<fora>> DECLARE x NUMBER := 1; BEGIN DECLARE x NUMBER := 2; BEGIN :r := fora.x; END; END; END;", "1"},
      {"BEGIN :r := 1; RETURN; :r := 2; END;", "1"},
      {"DECLARE d DATE := TO_DATE('31/12/2026', 'DD/MM/YYYY'); BEGIN :r := TO_CHAR(d + 1, 'DD/MM/YYYY'); END;", "01/01/2027"},
      {"DECLARE d DATE := TO_DATE('31/12/2026', 'DD/MM/YYYY'); BEGIN :r := TRUNC(d + 1.5) - d; END;", "1"},
      {"BEGIN :r := SQLCODE || ' ' || SQLERRM; END;", "0 ORA-0000: normal, successful completion"},
      {"DECLARE x NUMBER; BEGIN x := 1 / 0; EXCEPTION WHEN ZERO_DIVIDE THEN :r := SQLCODE; END;", "-1476"},
      {"DECLARE x NUMBER; BEGIN x := 'abc'; EXCEPTION WHEN VALUE_ERROR THEN :r := SQLERRM; END;",
       "ORA-06502: PL/SQL: numeric or value error: character to number conversion error"},
      {"DECLARE v VARCHAR2(3); BEGIN v := 'abcd'; EXCEPTION WHEN OTHERS THEN :r := SQLERRM; END;",
       "ORA-06502: PL/SQL: numeric or value error: character string buffer too small"},
      {"DECLARE e EXCEPTION; BEGIN RAISE e; EXCEPTION WHEN e THEN :r := SQLCODE || ' ' || SQLERRM; END;",
       "1 User-Defined Exception"},
      {"DECLARE e EXCEPTION; PRAGMA EXCEPTION_INIT(e, -20010); BEGIN RAISE_APPLICATION_ERROR(-20010, 'pego'); "
       "EXCEPTION WHEN e THEN :r := SQLERRM; END;", "ORA-20010: pego"},
      {"BEGIN BEGIN RAISE NO_DATA_FOUND; EXCEPTION WHEN TOO_MANY_ROWS THEN :r := 'errado'; END; "
       "EXCEPTION WHEN NO_DATA_FOUND THEN :r := 'fora'; END;", "fora"},
      {"BEGIN BEGIN RAISE_APPLICATION_ERROR(-20001, 'x'); EXCEPTION WHEN OTHERS THEN RAISE; END; "
       "EXCEPTION WHEN OTHERS THEN :r := SQLERRM; END;", "ORA-20001: x"},
      {"BEGIN DBMS_OUTPUT.PUT_LINE('ok'); :r := 'depois'; END;", "depois"},
      {"DECLARE v NUMBER; BEGIN EXECUTE IMMEDIATE 'SELECT :a + :b FROM DUAL' INTO v USING 2, 3; :r := v; END;", "5"},
      {"DECLARE TYPE par IS RECORD (a NUMBER, b VARCHAR2(5)); p par; BEGIN p.a := 4; p.b := 'x'; :r := p.b || p.a; END;", "x4"},
      {"DECLARE n NUMBER; BEGIN SELECT COUNT(*) INTO n FROM T; :r := n; END;", "0"},
      {"DECLARE x INTEGER; BEGIN x := -9223372036854775807 - 1; :r := x; END;", "-9223372036854775808"},
      {"DECLARE s NUMBER := 0; BEGIN FOR i IN 9223372036854775806 .. 9223372036854775807 LOOP s := s + 1; END LOOP; "
       ":r := s; END;", "2"},
      {"DECLARE s NUMBER := 0; BEGIN FOR i IN 1 .. 2.5 * 2 LOOP s := s + i; END LOOP; :r := s; END;", "15"},
  };
  for (const Case& c : cases) {
    QString got;
    try {
      got = text(run(QString::fromUtf8(c.block)).value(QStringLiteral("R")));
    } catch (const OraError& e) {
      got = e.text();
    }
    EXPECT_EQ(got, QString::fromUtf8(c.expected)) << c.block;
  }
}

TEST_F(PlsqlExec, InAndOutBinds) {
  const auto out = run(QStringLiteral("BEGIN :y := :x * 2; :x := :x + 1; :z := 'valor ' || :y; END;"),
                       {{QStringLiteral("X"), Value::integer(5)}});
  EXPECT_EQ(text(out.value(QStringLiteral("X"))), QStringLiteral("6"));
  EXPECT_EQ(text(out.value(QStringLiteral("Y"))), QStringLiteral("10"));
  EXPECT_EQ(text(out.value(QStringLiteral("Z"))), QStringLiteral("valor 10"));
}

// A statement run again without new binds starts from the values the last run left in them (IN OUT);
// a run that fails leaves them as they were before it; a value bound from the host's own stays the host's.
TEST_F(PlsqlExec, BindsRunAgainStartFromTheLastRunsValues) {
  auto st = s->prepare(QStringLiteral("BEGIN :n := NVL(:n, 0) + 1; :t := :t || 'x'; :v := :v + 0.01;"
                                      " IF :n > 3 THEN RAISE_APPLICATION_ERROR(-20001, 'parou'); END IF; END;"));
  const Value texto = Value::text(QStringLiteral("a"));
  st->bind(QStringLiteral("n"), Value::integer(1));
  st->bind(QStringLiteral("t"), texto);
  st->bind(QStringLiteral("v"), Value::real(10.1));
  const auto valores = [&st] {
    QStringList out;
    for (const char* n : {"n", "t", "v"}) out << st->boundValue(QString::fromLatin1(n)).debugText();
    return out.join(QLatin1Char(' '));
  };
  st->execute();
  EXPECT_EQ(valores(), QStringLiteral("2 ax 10.11"));
  st->execute();
  EXPECT_EQ(valores(), QStringLiteral("3 axx 10.12"));
  EXPECT_THROW(st->execute(), OraError);
  EXPECT_EQ(valores(), QStringLiteral("3 axx 10.12"));
  EXPECT_THROW(st->execute(), OraError);
  EXPECT_EQ(valores(), QStringLiteral("3 axx 10.12"));
  EXPECT_EQ(texto.asText(), QStringLiteral("a"));
  st->bind(QStringLiteral("n"), Value());
  st->execute();
  EXPECT_EQ(valores(), QStringLiteral("1 axxx 10.13"));
}

TEST_F(PlsqlExec, ErrorsLeavingTheBlock) {
  struct Case {
    const char* block;
    const char* error;
  };
  const Case cases[] = {
      {"BEGIN RAISE_APPLICATION_ERROR(-20001, 'Romaneio ' || 12 || ' já faturado'); END;",
       "ORA-20001: Romaneio 12 já faturado"},
      {"BEGIN RAISE_APPLICATION_ERROR(-1, 'x'); END;",
       "ORA-21000: error number argument to raise_application_error of -1 is out of range"},
      {"DECLARE e EXCEPTION; BEGIN RAISE e; END;", "ORA-06510: PL/SQL: unhandled user-defined exception"},
      {"DECLARE n NUMBER; BEGIN SELECT ID INTO n FROM T WHERE ID = 99; END;", "ORA-01403: no data found"},
      {"DECLARE n NUMBER; BEGIN SELECT ID INTO n FROM T; END;",
       "ORA-01422: exact fetch returns more than requested number of rows"},
      {"BEGIN INSERT INTO T (ID, NOME) VALUES (1, 'dup'); END;", "ORA-00001: unique constraint"},
      {"DECLARE x NUMBER; BEGIN x := 1 / 0; END;", "ORA-01476: divisor is equal to zero"},
      {"DECLARE CURSOR c IS SELECT ID FROM T; n NUMBER; BEGIN FETCH c INTO n; END;", "ORA-01001: invalid cursor"},
      {"DECLARE CURSOR c IS SELECT ID FROM T; BEGIN OPEN c; OPEN c; END;", "ORA-06511: PL/SQL: cursor already open"},
      {"DECLARE x NUMBER := 3; BEGIN CASE x WHEN 1 THEN NULL; END CASE; END;",
       "ORA-06592: CASE not found while executing CASE statement"},
      {"DECLARE FUNCTION f(n NUMBER) RETURN NUMBER IS BEGIN RETURN f(n + 1); END; BEGIN :r := f(1); END;",
       "ORA-06500: PL/SQL: storage error"},
      {"DECLARE t VARCHAR2(200) := 'BEGIN EXECUTE IMMEDIATE :t USING :t; END;'; BEGIN EXECUTE IMMEDIATE t USING t; END;",
       "ORA-00036: maximum number of recursive SQL levels (50) exceeded"},
      {"BEGIN ZORDA.NAO_EXISTE(1); END;", "ORA-06550: line 1, column 7:\nPLS-00201: identifier 'ZORDA.NAO_EXISTE' must be declared"},
      // Numbers at and beyond the ends of 64-bit integers.
      {"DECLARE x NUMBER(5); BEGIN x := -9223372036854775807 - 1; END;",
       "ORA-06502: PL/SQL: numeric or value error: number precision too large"},
      {"BEGIN FOR i IN 1 .. 1e30 LOOP NULL; END LOOP; END;", "ORA-01426: numeric overflow"},
      {"BEGIN FOR i IN REVERSE -1e19 .. 0 LOOP NULL; END LOOP; END;", "ORA-01426: numeric overflow"},
      {"BEGIN RAISE_APPLICATION_ERROR(1e30, 'x'); END;",
       "ORA-21000: error number argument to raise_application_error of "},
  };
  run(QStringLiteral("BEGIN INSERT INTO T (ID, NOME) VALUES (1, 'a'); INSERT INTO T (ID, NOME) VALUES (2, 'b'); END;"));
  for (const Case& c : cases) {
    const QString err = errorOf(QString::fromUtf8(c.block));
    EXPECT_TRUE(err.startsWith(QString::fromUtf8(c.error))) << c.block << "\n got: " << err.toStdString();
  }
  // Calls within the call limit, each nesting blocks deep: a storage error, not the end of the stack.
  const QString deep = QStringLiteral("DECLARE FUNCTION f(n NUMBER) RETURN NUMBER IS BEGIN ") + QStringLiteral("BEGIN ").repeated(90) +
                       QStringLiteral("IF n > 0 THEN RETURN f(n - 1); END IF; ") + QStringLiteral("END; ").repeated(90) +
                       QStringLiteral("RETURN 0; END; BEGIN :r := f(140); END;");
  EXPECT_EQ(errorOf(deep), QStringLiteral("ORA-06500: PL/SQL: storage error"));
  EXPECT_EQ(rows(), (QStringList{QStringLiteral("1|a"), QStringLiteral("2|b")}));
}

TEST_F(PlsqlExec, HandledFailingStatementIsUndoneAlone) {
  const auto out = run(QStringLiteral(
      "BEGIN\n"
      "  INSERT INTO T (ID, NOME) VALUES (1, 'primeiro');\n"
      "  BEGIN\n"
      "    INSERT INTO T (ID, NOME) SELECT 2, 'segundo' FROM DUAL UNION ALL SELECT 1, 'repetido' FROM DUAL;\n"
      "  EXCEPTION WHEN DUP_VAL_ON_INDEX THEN :r := 'duplicado';\n"
      "  END;\n"
      "  INSERT INTO T (ID, NOME) VALUES (3, 'terceiro');\n"
      "END;"));
  EXPECT_EQ(text(out.value(QStringLiteral("R"))), QStringLiteral("duplicado"));
  EXPECT_EQ(rows(), (QStringList{QStringLiteral("1|primeiro"), QStringLiteral("3|terceiro")}));
}

TEST_F(PlsqlExec, UnhandledErrorUndoesTheBlockWork) {
  s->execute(QStringLiteral("INSERT INTO T (ID, NOME) VALUES (1, 'antes')"));
  EXPECT_EQ(errorOf(QStringLiteral("BEGIN INSERT INTO T (ID, NOME) VALUES (2, 'b'); "
                                   "UPDATE T SET NOME = 'mudou'; RAISE_APPLICATION_ERROR(-20005, 'falhou'); END;")),
            QStringLiteral("ORA-20005: falhou"));
  EXPECT_EQ(rows(), QStringList{QStringLiteral("1|antes")});

  s->startTransaction();
  s->execute(QStringLiteral("INSERT INTO T (ID, NOME) VALUES (5, 'na transacao')"));
  EXPECT_TRUE(errorOf(QStringLiteral("BEGIN INSERT INTO T (ID, NOME) VALUES (6, 'b'); INSERT INTO T (ID) VALUES (5); END;"))
                  .startsWith(QStringLiteral("ORA-00001: unique constraint")));
  s->commit();
  EXPECT_EQ(rows(), (QStringList{QStringLiteral("1|antes"), QStringLiteral("5|na transacao")}));
}

// A block that reads before it writes, or never writes, leaves the caller's transaction as it was when
// it fails; what it wrote, by itself, in a stand-in, in a nested block or after a savepoint of its own,
// goes with it.
TEST_F(PlsqlExec, FailingBlockUndoesWhatItWroteAfterReading) {
  Routine grava;
  grava.fullName = QStringLiteral("ZORDA.PKG_TESTE_PLSQL.GRAVA");
  grava.params = {{QStringLiteral("ID"), ParamMode::In, OraType::number(), false, Value()},
                  {QStringLiteral("FALHA"), ParamMode::In, OraType::number(), false, Value()}};
  grava.body = [](CallContext& ctx) {
    ctx.session.execute(QStringLiteral("INSERT INTO T (ID, NOME) VALUES (:I, 'rotina')"), {{QStringLiteral("I"), ctx.arg(0)}});
    if (ctx.arg(1).asInteger() == 1) throw OraError(20007, QStringLiteral("rotina falhou"));
  };
  Registry::global().add(grava);
  struct Case {
    const char* block;
    const char* error;
  };
  const Case cases[] = {
      {"DECLARE n NUMBER; BEGIN SELECT COUNT(*) INTO n FROM T; RAISE_APPLICATION_ERROR(-20001, 'leu'); END;", "ORA-20001: leu"},
      {"DECLARE n NUMBER; BEGIN SELECT COUNT(*) INTO n FROM T; INSERT INTO T (ID, NOME) VALUES (n + 10, 'x');"
       " UPDATE T SET NOME = 'mudou'; RAISE_APPLICATION_ERROR(-20002, 'gravou'); END;",
       "ORA-20002: gravou"},
      {"DECLARE n NUMBER; BEGIN SELECT COUNT(*) INTO n FROM T; ZORDA.PKG_TESTE_PLSQL.GRAVA(20, 0);"
       " ZORDA.PKG_TESTE_PLSQL.GRAVA(21, 1); END;",
       "ORA-20007: rotina falhou"},
      {"DECLARE n NUMBER; BEGIN SELECT COUNT(*) INTO n FROM T; SAVEPOINT meio; INSERT INTO T (ID, NOME) VALUES (30, 'x');"
       " RAISE_APPLICATION_ERROR(-20003, 'depois do savepoint'); END;",
       "ORA-20003: depois do savepoint"},
      {"DECLARE n NUMBER; BEGIN SELECT COUNT(*) INTO n FROM T;"
       " EXECUTE IMMEDIATE 'BEGIN INSERT INTO T (ID, NOME) VALUES (40, ''interno''); END;';"
       " RAISE_APPLICATION_ERROR(-20004, 'depois do bloco interno'); END;",
       "ORA-20004: depois do bloco interno"},
  };
  s->startTransaction();
  s->execute(QStringLiteral("INSERT INTO T (ID, NOME) VALUES (1, 'na transacao')"));
  for (const Case& c : cases) {
    EXPECT_EQ(errorOf(QString::fromUtf8(c.block)), QString::fromUtf8(c.error)) << c.block;
    EXPECT_EQ(rows(), QStringList{QStringLiteral("1|na transacao")}) << c.block;
  }
  // The same statement run again: a failing run after a clean one, then a clean one after it.
  auto st = s->prepare(QStringLiteral("DECLARE n NUMBER; BEGIN SELECT COUNT(*) INTO n FROM T WHERE ID = :id;"
                                      " ZORDA.PKG_TESTE_PLSQL.GRAVA(:id, :falha); END;"));
  const int runs[][2] = {{2, 0}, {3, 1}, {4, 0}};
  for (const auto& r : runs) {
    st->bind(QStringLiteral("id"), Value::integer(r[0]));
    st->bind(QStringLiteral("falha"), Value::integer(r[1]));
    try {
      st->execute();
    } catch (const OraError&) {
    }
  }
  s->commit();
  EXPECT_EQ(rows(), (QStringList{QStringLiteral("1|na transacao"), QStringLiteral("2|rotina"), QStringLiteral("4|rotina")}));
  // Outside a transaction a failing block leaves nothing either, and the next one commits by itself.
  EXPECT_EQ(errorOf(QStringLiteral("BEGIN ZORDA.PKG_TESTE_PLSQL.GRAVA(5, 1); END;")), QStringLiteral("ORA-20007: rotina falhou"));
  run(QStringLiteral("BEGIN ZORDA.PKG_TESTE_PLSQL.GRAVA(6, 0); END;"));
  EXPECT_FALSE(s->inTransaction());
  EXPECT_EQ(rows(), (QStringList{QStringLiteral("1|na transacao"), QStringLiteral("2|rotina"), QStringLiteral("4|rotina"),
                                 QStringLiteral("6|rotina")}));
}

// The first write of a failing block made by a function called from its SQL, and a rollback inside the
// block to a savepoint set before it: what the block wrote is undone, nothing before it.
TEST_F(PlsqlExec, FailingBlockUndoesWritesOfFunctionsAndKeepsOuterSavepoints) {
  Routine grava;
  grava.fullName = QStringLiteral("ZORDA.PKG_TESTE_PLSQL.GRAVA_E_CONTA");
  grava.isFunction = true;
  grava.returnType = OraType::number();
  grava.params = {{QStringLiteral("ID"), ParamMode::In, OraType::number(), false, Value()}};
  grava.body = [](CallContext& ctx) {
    ctx.session.execute(QStringLiteral("INSERT INTO T (ID, NOME) VALUES (:I, 'funcao')"), {{QStringLiteral("I"), ctx.arg(0)}});
    ctx.result = Value::integer(1);
  };
  Registry::global().add(grava);
  s->startTransaction();
  s->execute(QStringLiteral("INSERT INTO T (ID, NOME) VALUES (1, 'antes')"));
  EXPECT_EQ(errorOf(QStringLiteral("DECLARE n NUMBER; BEGIN SELECT ZORDA.PKG_TESTE_PLSQL.GRAVA_E_CONTA(2) INTO n FROM DUAL;"
                                   " RAISE_APPLICATION_ERROR(-20008, 'depois da funcao'); END;")),
            QStringLiteral("ORA-20008: depois da funcao"));
  EXPECT_EQ(rows(), QStringList{QStringLiteral("1|antes")});
  // A nested block that fails after writing, handled by the block around it: only its own work goes.
  run(QStringLiteral("DECLARE n NUMBER; BEGIN SELECT COUNT(*) INTO n FROM T;"
                     " BEGIN EXECUTE IMMEDIATE 'BEGIN INSERT INTO T (ID, NOME) VALUES (8, ''interno'');"
                     " RAISE_APPLICATION_ERROR(-20010, ''interno''); END;';"
                     " EXCEPTION WHEN OTHERS THEN INSERT INTO T (ID, NOME) VALUES (9, 'tratado'); END;"
                     " INSERT INTO T (ID, NOME) VALUES (10, 'depois'); END;"));
  EXPECT_EQ(rows(), (QStringList{QStringLiteral("1|antes"), QStringLiteral("9|tratado"), QStringLiteral("10|depois")}));
  s->execute(QStringLiteral("DELETE FROM T WHERE ID > 1"));
  // A name reused by a nested block that failed: the rollback goes to the block's own, and the block's
  // failure still undoes all it wrote.
  EXPECT_EQ(errorOf(QStringLiteral(
                "BEGIN INSERT INTO T (ID, NOME) VALUES (13, 'bloco'); SAVEPOINT marca;"
                " BEGIN EXECUTE IMMEDIATE 'BEGIN INSERT INTO T (ID, NOME) VALUES (14, ''interno''); SAVEPOINT marca;"
                " RAISE_APPLICATION_ERROR(-20011, ''interno''); END;'; EXCEPTION WHEN OTHERS THEN NULL; END;"
                " ROLLBACK TO SAVEPOINT marca; INSERT INTO T (ID, NOME) VALUES (15, 'x'); RAISE_APPLICATION_ERROR(-20012, 'bloco'); END;")),
            QStringLiteral("ORA-20012: bloco"));
  EXPECT_EQ(rows(), QStringList{QStringLiteral("1|antes")});

  s->execute(QStringLiteral("SAVEPOINT fora"));
  s->execute(QStringLiteral("INSERT INTO T (ID, NOME) VALUES (3, 'depois do savepoint')"));
  run(QStringLiteral("BEGIN INSERT INTO T (ID, NOME) VALUES (4, 'no bloco'); ROLLBACK TO SAVEPOINT fora;"
                     " INSERT INTO T (ID, NOME) VALUES (5, 'depois do rollback'); END;"));
  EXPECT_EQ(rows(), (QStringList{QStringLiteral("1|antes"), QStringLiteral("5|depois do rollback")}));
  EXPECT_EQ(errorOf(QStringLiteral("BEGIN INSERT INTO T (ID, NOME) VALUES (6, 'no bloco'); ROLLBACK TO SAVEPOINT fora;"
                                   " INSERT INTO T (ID, NOME) VALUES (7, 'x'); RAISE_APPLICATION_ERROR(-20009, 'falhou'); END;")),
            QStringLiteral("ORA-20009: falhou"));
  EXPECT_EQ(rows(), QStringList{QStringLiteral("1|antes")});
  // A savepoint named inside a block that ends well is there for the caller afterwards.
  run(QStringLiteral("BEGIN INSERT INTO T (ID, NOME) VALUES (11, 'antes de dentro'); SAVEPOINT dentro;"
                     " INSERT INTO T (ID, NOME) VALUES (12, 'depois de dentro'); END;"));
  s->execute(QStringLiteral("ROLLBACK TO SAVEPOINT dentro"));
  EXPECT_EQ(rows(), (QStringList{QStringLiteral("1|antes"), QStringLiteral("11|antes de dentro")}));
  s->execute(QStringLiteral("ROLLBACK TO SAVEPOINT fora"));
  s->commit();
  EXPECT_EQ(rows(), QStringList{QStringLiteral("1|antes")});
}

// Host binds named more than once, read and written in nested blocks, keep their own values run after run.
TEST_F(PlsqlExec, RepeatedHostBindsInNestedBlocksRunAgain) {
  auto st = s->prepare(QStringLiteral(
      "BEGIN :a := :b + :a; BEGIN :b := :a * 10; DECLARE x NUMBER := :b; BEGIN :c := :a || '/' || x; END; END;"
      " :d := :c || '/' || :b; END;"));
  EXPECT_EQ(st->parameterNames(), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")}));
  const auto runWith = [&st](const Value& a, const Value& b) {
    st->bind(QStringLiteral("a"), a);
    st->bind(QStringLiteral("b"), b);
    st->bind(QStringLiteral("c"), Value());
    st->bind(QStringLiteral("d"), Value());
    st->execute();
    QStringList out;
    for (const char* n : {"a", "b", "c", "d"}) out << st->boundValue(QString::fromLatin1(n)).debugText();
    return out.join(QLatin1Char(' '));
  };
  EXPECT_EQ(runWith(Value::integer(1), Value::integer(2)), QStringLiteral("3 30 3/30 3/30/30"));
  EXPECT_EQ(runWith(Value::real(0.5), Value::integer(1)), QStringLiteral("1.5 15 1.5/15 1.5/15/15"));
  EXPECT_EQ(runWith(Value::text(QStringLiteral("4")), Value::integer(1)), QStringLiteral("5 50 5/50 5/50/50"));
}

TEST_F(PlsqlExec, CommitInsideABlockKeepsTheCallersTransaction) {
  s->startTransaction();
  s->execute(QStringLiteral("INSERT INTO T (ID, NOME) VALUES (1, 'A')"));
  run(QStringLiteral("begin\n begin\n  INSERT INTO T (ID, NOME) VALUES (2, 'B');\n  commit;\n"
                     " EXCEPTION WHEN others THEN\n   null;\n end;\nend;"));
  EXPECT_TRUE(s->inTransaction());
  s->execute(QStringLiteral("INSERT INTO T (ID, NOME) VALUES (3, 'C')"));
  s->rollback();
  EXPECT_EQ(rows(), (QStringList{QStringLiteral("1|A"), QStringLiteral("2|B")}));
}

TEST_F(PlsqlExec, RollbackInsideABlock) {
  run(QStringLiteral("BEGIN INSERT INTO T (ID, NOME) VALUES (1, 'some'); ROLLBACK; "
                     "INSERT INTO T (ID, NOME) VALUES (2, 'fica'); END;"));
  EXPECT_EQ(rows(), QStringList{QStringLiteral("2|fica")});
}

TEST_F(PlsqlExec, DmlAttributes) {
  run(QStringLiteral("BEGIN FOR i IN 1 .. 5 LOOP INSERT INTO T (ID, NOME, VALOR) VALUES (i, 'n' || i, i * 1.5); "
                     "END LOOP; END;"));
  const auto out = run(QStringLiteral(
      "BEGIN UPDATE T SET VALOR = VALOR + 1 WHERE ID > 2; :n := SQL%ROWCOUNT;\n"
      "  DELETE FROM T WHERE ID = 99; IF SQL%NOTFOUND THEN :f := 'nada'; END IF; END;"));
  EXPECT_EQ(text(out.value(QStringLiteral("N"))), QStringLiteral("3"));
  EXPECT_EQ(text(out.value(QStringLiteral("F"))), QStringLiteral("nada"));
  EXPECT_EQ(rows(QStringLiteral("SELECT SUM(VALOR) FROM T")), QStringList{QStringLiteral("25.5")});
}

TEST_F(PlsqlExec, CursorLoops) {
  run(QStringLiteral("BEGIN FOR i IN 1 .. 4 LOOP INSERT INTO T (ID, NOME, VALOR) VALUES (i, 'n' || i, i * 10); "
                     "END LOOP; END;"));
  struct Case {
    const char* block;
    const char* expected;
  };
  const Case cases[] = {
      {"DECLARE s VARCHAR2(100); BEGIN FOR r IN (SELECT ID, NOME FROM T ORDER BY ID DESC) LOOP "
       "s := s || r.nome || ','; END LOOP; :r := s; END;", "n4,n3,n2,n1,"},
      {"DECLARE CURSOR c(p_min NUMBER) IS SELECT NOME, VALOR FROM T WHERE ID >= p_min ORDER BY ID; t NUMBER := 0; "
       "BEGIN FOR x IN c(3) LOOP t := t + x.valor; END LOOP; :r := t; END;", "70"},
      {"DECLARE CURSOR c IS SELECT ID, NOME FROM T ORDER BY ID; v_id NUMBER; v_nome VARCHAR2(40); s VARCHAR2(100);\n"
       "BEGIN OPEN c; LOOP FETCH c INTO v_id, v_nome; EXIT WHEN c%NOTFOUND; s := s || v_id; END LOOP;\n"
       ":r := s || ' ' || c%ROWCOUNT; CLOSE c; IF NOT c%ISOPEN THEN :r := :r || ' fechado'; END IF; END;", "1234 4 fechado"},
      {"DECLARE CURSOR c IS SELECT * FROM T WHERE ID = 2; r c%ROWTYPE; BEGIN OPEN c; FETCH c INTO r; CLOSE c; "
       ":r := r.nome || '/' || r.valor; END;", "n2/20"},
      {"DECLARE r T%ROWTYPE; v T.NOME%TYPE; BEGIN SELECT * INTO r FROM T WHERE ID = 3; v := r.nome; :r := v; END;", "n3"},
      {"DECLARE a T%ROWTYPE; b T%ROWTYPE; BEGIN SELECT * INTO a FROM T WHERE ID = 4; b := a; a.nome := 'mudou'; "
       ":r := b.nome || '/' || a.nome || '/' || b.valor; END;", "n4/mudou/40"},
      // Inserting into the table a loop reads does not feed the loop: its rows are those at OPEN.
      {"DECLARE n NUMBER := 0; BEGIN FOR r IN (SELECT ID FROM T) LOOP n := n + 1; "
       "INSERT INTO T (ID, NOME) VALUES (r.id + 100, 'copia'); END LOOP; :r := n; END;", "4"},
      // A column of the statement's table wins over a variable of the same name.
      {"DECLARE id NUMBER := 2; n NUMBER; BEGIN SELECT COUNT(*) INTO n FROM T WHERE id = id; :r := n; END;", "8"},
      {"DECLARE v_id NUMBER := 2; n VARCHAR2(40); BEGIN SELECT nome INTO n FROM T WHERE id = v_id; :r := n; END;", "n2"},
  };
  for (const Case& c : cases) {
    QString got;
    try {
      got = text(run(QString::fromUtf8(c.block)).value(QStringLiteral("R")));
    } catch (const OraError& e) {
      got = e.text();
    }
    EXPECT_EQ(got, QString::fromUtf8(c.expected)) << c.block;
  }
}

TEST_F(PlsqlExec, CallsToStandInsWithNamedArguments) {
  Routine r;
  r.fullName = QStringLiteral("ZORDA.PKG_TESTE_PLSQL.SOMA");
  r.params = {{QStringLiteral("A"), ParamMode::In, OraType::number(), false, Value()},
              {QStringLiteral("B"), ParamMode::In, OraType::number(), true, Value::integer(10)},
              {QStringLiteral("R"), ParamMode::Out, OraType::number(), false, Value()}};
  r.body = [](CallContext& ctx) {
    ctx.setOut(2, Value::integer(ctx.arg(0).asInteger() + ctx.arg(1).asInteger()));
  };
  Registry::global().add(r);
  Routine f;
  f.fullName = QStringLiteral("ZORDA.PKG_TESTE_PLSQL.DOBRO");
  f.isFunction = true;
  f.params = {{QStringLiteral("X"), ParamMode::In, OraType::number(), false, Value()}};
  f.returnType = OraType::number();
  f.body = [](CallContext& ctx) { ctx.result = Value::integer(ctx.arg(0).asInteger() * 2); };
  Registry::global().add(f);

  EXPECT_EQ(text(run(QStringLiteral("BEGIN ZORDA.PKG_TESTE_PLSQL.SOMA(b => 2, a => 3, r => :r); END;"))
                     .value(QStringLiteral("R"))),
            QStringLiteral("5"));
  EXPECT_EQ(text(run(QStringLiteral("BEGIN pkg_teste_plsql.soma(1, r => :r); END;")).value(QStringLiteral("R"))),
            QStringLiteral("11"));
  EXPECT_EQ(text(run(QStringLiteral("DECLARE v NUMBER; BEGIN pkg_teste_plsql.soma(1, 1, v); :r := v; END;"))
                     .value(QStringLiteral("R"))),
            QStringLiteral("2"));
  EXPECT_TRUE(errorOf(QStringLiteral("BEGIN pkg_teste_plsql.soma(c => 1, r => :r); END;"))
                  .startsWith(QStringLiteral("ORA-06550: line 1, column 7:\nPLS-00306: wrong number or types of arguments in call to 'PKG_TESTE_PLSQL.SOMA'")));
  EXPECT_EQ(text(run(QStringLiteral("BEGIN :r := ZORDA.PKG_TESTE_PLSQL.DOBRO(21); END;")).value(QStringLiteral("R"))),
            QStringLiteral("42"));
  EXPECT_EQ(text(run(QStringLiteral("DECLARE v NUMBER; BEGIN v := pkg_teste_plsql.dobro(x => 4); :r := v + 1; END;"))
                     .value(QStringLiteral("R"))),
            QStringLiteral("9"));
  EXPECT_EQ(text(run(QStringLiteral("BEGIN :r := pkg_teste_plsql.dobro(5) + 1; END;")).value(QStringLiteral("R"))),
            QStringLiteral("11"));
}

// A block statement run again keeps the routine its call found and where each named argument goes;
// a routine registered again under the same name is the one the next run calls.
TEST_F(PlsqlExec, CallsRunAgainFollowTheirBindsAndTheRegistry) {
  Routine r;
  r.fullName = QStringLiteral("ZORDA.PKG_TESTE_PLSQL.DIFERENCA");
  r.params = {{QStringLiteral("A"), ParamMode::In, OraType::number(), false, Value()},
              {QStringLiteral("B"), ParamMode::In, OraType::number(), false, Value()},
              {QStringLiteral("R"), ParamMode::Out, OraType::number(), false, Value()}};
  r.body = [](CallContext& ctx) { ctx.setOut(2, Value::integer(ctx.arg(0).asInteger() - ctx.arg(1).asInteger())); };
  Registry::global().add(r);
  auto st = s->prepare(QStringLiteral("BEGIN pkg_teste_plsql.diferenca(b => :b, r => :r, a => :a); END;"));
  const auto runWith = [&st](int a, int b) {
    st->bind(QStringLiteral("a"), Value::integer(a));
    st->bind(QStringLiteral("b"), Value::integer(b));
    st->bind(QStringLiteral("r"), Value());
    st->execute();
    return st->boundValue(QStringLiteral("r")).debugText();
  };
  EXPECT_EQ(runWith(10, 3), QStringLiteral("7"));
  EXPECT_EQ(runWith(3, 10), QStringLiteral("-7"));
  r.body = [](CallContext& ctx) { ctx.setOut(2, Value::integer(ctx.arg(0).asInteger() * ctx.arg(1).asInteger())); };
  Registry::global().add(r);
  EXPECT_EQ(runWith(3, 10), QStringLiteral("30"));
}

// A block statement run again finds its call anew when the session's schema changes what the name
// names, or when a routine taking fewer arguments comes under the same name.
TEST_F(PlsqlExec, CallsRunAgainFollowTheSchemaAndNewOverloads) {
  const auto origem = [](const char* nome, int params, const char* texto) {
    Routine r;
    r.fullName = QString::fromLatin1(nome);
    r.isFunction = true;
    r.returnType = OraType::varchar2(20);
    for (int i = 0; i < params; ++i)
      r.params.push_back({QStringLiteral("P%1").arg(i + 1), ParamMode::In, OraType::number(), i > 0, Value::integer(0)});
    const QString t = QString::fromLatin1(texto);
    r.body = [t](CallContext& ctx) { ctx.result = Value::text(t + QLatin1Char(':') + ctx.arg(0).debugText()); };
    Registry::global().add(r);
  };
  origem("ZORDA.PKG_TESTE_ORIGEM.QUAL", 2, "zorda");
  origem("ZORDA_VEN.PKG_TESTE_ORIGEM.QUAL", 2, "ven");
  auto st = s->prepare(QStringLiteral("BEGIN :r := pkg_teste_origem.qual(:n); END;"));
  const auto runWith = [&st](int n) {
    st->bind(QStringLiteral("n"), Value::integer(n));
    st->bind(QStringLiteral("r"), Value());
    st->execute();
    return st->boundValue(QStringLiteral("r")).debugText();
  };
  EXPECT_EQ(runWith(1), QStringLiteral("zorda:1"));
  s->execute(QStringLiteral("CREATE TABLE ZORDA_VEN.T_ORIGEM (N NUMBER)"));
  s->execute(QStringLiteral("ALTER SESSION SET CURRENT_SCHEMA = ZORDA_VEN"));
  EXPECT_EQ(runWith(2), QStringLiteral("ven:2"));
  origem("ZORDA_VEN.PKG_TESTE_ORIGEM.QUAL", 1, "ven de um");
  EXPECT_EQ(runWith(3), QStringLiteral("ven de um:3"));
  s->execute(QStringLiteral("ALTER SESSION SET CURRENT_SCHEMA = ZORDA"));
  EXPECT_EQ(runWith(4), QStringLiteral("zorda:4"));
}

TEST_F(PlsqlExec, ExecuteImmediateDml) {
  const auto out = run(QStringLiteral(
      "BEGIN EXECUTE IMMEDIATE 'INSERT INTO T (ID, NOME) VALUES (:1, :2)' USING 7, 'sete'; :n := SQL%ROWCOUNT; END;"));
  EXPECT_EQ(text(out.value(QStringLiteral("N"))), QStringLiteral("1"));
  EXPECT_EQ(rows(), QStringList{QStringLiteral("7|sete")});
}

TEST_F(PlsqlExec, DatesThroughVariablesAndBinds) {
  const auto out = run(QStringLiteral("BEGIN :r := :d + 1; END;"),
                       {{QStringLiteral("D"), Value::date(makeDateTime(2026, 12, 31, 10, 30))}});
  EXPECT_EQ(out.value(QStringLiteral("R")), Value::date(makeDateTime(2027, 1, 1, 10, 30)));
  run(QStringLiteral("BEGIN INSERT INTO T (ID, DATA) VALUES (1, TO_DATE('15/03/2026 08:00', 'DD/MM/YYYY HH24:MI')); END;"));
  const auto back = run(QStringLiteral(
      "DECLARE d DATE; BEGIN SELECT DATA INTO d FROM T WHERE ID = 1; :r := TO_CHAR(d, 'DD/MM/YYYY HH24:MI');\n"
      "  UPDATE T SET DATA = d + 1 WHERE ID = 1; :n := SQL%ROWCOUNT; END;"));
  EXPECT_EQ(text(back.value(QStringLiteral("R"))), QStringLiteral("15/03/2026 08:00"));
  EXPECT_EQ(rows(QStringLiteral("SELECT TO_CHAR(DATA, 'DD/MM/YYYY HH24:MI') FROM T")),
            QStringList{QStringLiteral("16/03/2026 08:00")});
}

TEST_F(PlsqlExec, VariablesInsideSql) {
  run(QStringLiteral(
      "DECLARE nome VARCHAR2(10) := 'var'; valor NUMBER := 2.5; BEGIN\n"
      "  INSERT INTO T (ID, NOME, VALOR) VALUES (1, nome, valor);\n"
      "  INSERT INTO T (ID, NOME, VALOR) SELECT ID + 1, NOME || '2', VALOR * 2 FROM T WHERE NOME = nome;\n"
      "END;"));
  EXPECT_EQ(rows(QStringLiteral("SELECT ID, NOME, VALOR FROM T ORDER BY ID")),
            (QStringList{QStringLiteral("1|var|2.5"), QStringLiteral("2|var2|5")}));
}

TEST_F(PlsqlExec, ExecuteImmediateBlockWithOutArgument) {
  const auto out = run(QStringLiteral(
      "DECLARE v NUMBER; BEGIN EXECUTE IMMEDIATE 'BEGIN :a := :b * 2; END;' USING OUT v, 21; :r := v; END;"));
  EXPECT_EQ(text(out.value(QStringLiteral("R"))), QStringLiteral("42"));
}

TEST_F(PlsqlExec, CommitInsideACursorLoop) {
  run(QStringLiteral("BEGIN FOR i IN 1 .. 3 LOOP INSERT INTO T (ID, NOME) VALUES (i, 'x'); END LOOP; END;"));
  s->startTransaction();
  run(QStringLiteral("BEGIN FOR r IN (SELECT ID FROM T ORDER BY ID) LOOP UPDATE T SET NOME = 'y' || r.id "
                     "WHERE ID = r.id; COMMIT; END LOOP; END;"));
  s->rollback();
  EXPECT_EQ(rows(), (QStringList{QStringLiteral("1|y1"), QStringLiteral("2|y2"), QStringLiteral("3|y3")}));
}

TEST_F(PlsqlExec, BooleanFunctionsAndDefaults) {
  const auto out = run(QStringLiteral(
      "DECLARE\n"
      "  FUNCTION positivo(x NUMBER) RETURN BOOLEAN IS BEGIN RETURN x > 0; END;\n"
      "  FUNCTION rotulo(x NUMBER, prefixo VARCHAR2 DEFAULT 'n=') RETURN VARCHAR2 IS BEGIN RETURN prefixo || x; END;\n"
      "BEGIN\n"
      "  IF positivo(3) AND NOT positivo(-1) THEN :r := rotulo(3); END IF;\n"
      "  :s := rotulo(4, prefixo => 'v=');\n"
      "END;"));
  EXPECT_EQ(text(out.value(QStringLiteral("R"))), QStringLiteral("n=3"));
  EXPECT_EQ(text(out.value(QStringLiteral("S"))), QStringLiteral("v=4"));
}

TEST_F(PlsqlExec, OtherSqlStatementsPassToTheSession) {
  run(QStringLiteral(
      "BEGIN\n"
      "  LOCK TABLE T IN EXCLUSIVE MODE;\n"
      "  INSERT INTO T (ID, NOME) VALUES (1, 'um');\n"
      "  SAVEPOINT antes_do_dois;\n"
      "  INSERT INTO T (ID, NOME) VALUES (2, 'dois');\n"
      "  ROLLBACK TO SAVEPOINT antes_do_dois;\n"
      "  MERGE INTO T d USING (SELECT 1 ID, 'novo' NOME FROM DUAL UNION ALL SELECT 3, 'tres' FROM DUAL) o\n"
      "    ON (d.ID = o.ID)\n"
      "    WHEN MATCHED THEN UPDATE SET d.NOME = o.NOME\n"
      "    WHEN NOT MATCHED THEN INSERT (ID, NOME) VALUES (o.ID, o.NOME);\n"
      "  :n := SQL%ROWCOUNT;\n"
      "END;"));
  EXPECT_EQ(rows(), (QStringList{QStringLiteral("1|novo"), QStringLiteral("3|tres")}));
}

TEST_F(PlsqlExec, DbmsOutputCollectsLinesUpToOraclesLineLength) {
  run(QStringLiteral("BEGIN DBMS_OUTPUT.ENABLE; FOR i IN 1 .. 3 LOOP DBMS_OUTPUT.PUT('l'); DBMS_OUTPUT.PUT_LINE(i); END LOOP; "
                     "DBMS_OUTPUT.PUT_LINE(RPAD('x', 32767, 'x')); END;"));
  const QString lines = s->packageState().value(QStringLiteral("SYS.DBMS_OUTPUT.LINES")).asText();
  EXPECT_EQ(lines, QStringLiteral("l1\nl2\nl3\n") + QString(32767, QLatin1Char('x')) + QLatin1Char('\n'));
  EXPECT_EQ(errorOf(QStringLiteral("BEGIN DBMS_OUTPUT.PUT('x'); DBMS_OUTPUT.PUT_LINE(RPAD('x', 32767, 'x')); END;")),
            QStringLiteral("ORA-20000: ORU-10028: line length overflow, limit of 32767 bytes per line"));
}

// Limits for text nobody vouches for: a block that never ends is cut short, its work undone, and no
// handler keeps it going; the next statement starts with the whole limit again. Without limits (the
// default) the same loop runs as long as it takes.
TEST_F(PlsqlExec, ExecutionLimitsCutEndlessWorkShort) {
  const QString rounds = QStringLiteral("DECLARE n NUMBER := 0; BEGIN LOOP n := n + 1; EXIT WHEN n = 3000; END LOOP; :r := n; END;");
  EXPECT_EQ(text(run(rounds).value(QStringLiteral("R"))), QStringLiteral("3000"));

  EngineSession::of(*s).setExecutionLimits({1000, 200000});
  const QString cancelled = QStringLiteral("ORA-01013: user requested cancel of current operation");
  EXPECT_EQ(errorOf(rounds), cancelled);
  EXPECT_EQ(errorOf(QStringLiteral("BEGIN INSERT INTO T (ID, NOME) VALUES (1, 'a'); LOOP NULL; END LOOP; END;")), cancelled);
  EXPECT_EQ(errorOf(QStringLiteral("BEGIN WHILE 1 = 1 LOOP BEGIN RAISE NO_DATA_FOUND; EXCEPTION WHEN OTHERS THEN NULL; END; "
                                   "END LOOP; EXCEPTION WHEN OTHERS THEN LOOP NULL; END LOOP; END;")),
            cancelled);
  EXPECT_EQ(rows(), QStringList());

  run(QStringLiteral("BEGIN FOR i IN 1 .. 100 LOOP INSERT INTO T (ID) VALUES (i); END LOOP; END;"));
  EXPECT_EQ(errorOf(QStringLiteral("DECLARE n NUMBER; BEGIN SELECT COUNT(*) INTO n FROM T a, T b, T c; END;")), cancelled);
  EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM T")), QStringList{QStringLiteral("100")});
}

}  // namespace
