// Oracle statements run end to end through Database/Session: each case is the statement and the rows
// it must give (columns joined by '|', rows by ';', NULL shown as <null>), or the error it must raise.

#include "platform/engine/engine.h"
#include "platform/engine/oraerror.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

using namespace ora;

namespace {

class EngineCases : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir = new QTemporaryDir;
    db = Database::open(dir->filePath(QStringLiteral("cases.db")));
    session = db->connectOwner().release();
    db->clock().pin(makeDateTime(2026, 3, 15, 10, 30, 0));
    const char* setup[] = {
        "CREATE TABLE ZORDA.CLI (CODIGO NUMBER(6) NOT NULL, NOME VARCHAR2(20), CIDADE VARCHAR2(20), "
        "LIMITE NUMBER(15,2), QTD INTEGER, CADASTRO DATE, CONSTRAINT PK_CLI PRIMARY KEY (CODIGO))",
        "CREATE TABLE ZORDA_VEN.PED (NUMERO NUMBER(10) NOT NULL, CLIENTE NUMBER(6), VALOR NUMBER(15,2), "
        "SITUACAO CHAR(2) DEFAULT 'A', CRIADO DATE DEFAULT SYSDATE, CONSTRAINT PK_PED PRIMARY KEY (NUMERO))",
        "CREATE TABLE ZORDA.\"Cadastro Geral\" (\"Razão Social\" VARCHAR2(30), CODIGO NUMBER)",
        "CREATE SEQUENCE ZORDA.SEQ_CASO START WITH 10",
        "INSERT INTO ZORDA.CLI VALUES (1, 'Ana', 'Recife', 100.5, 7, TO_DATE('01/02/2026 13:45', 'DD/MM/YYYY HH24:MI'))",
        "INSERT INTO ZORDA.CLI VALUES (2, 'bruno', NULL, NULL, 2, NULL)",
        "INSERT INTO ZORDA.CLI VALUES (3, 'Carla', 'Olinda', 50, 3, TO_DATE('2026-01-10', 'YYYY-MM-DD'))",
        "INSERT INTO ZORDA.CLI VALUES (4, 'Davi', 'Recife', 0, 4, NULL)",
        "INSERT INTO ZORDA_VEN.PED (NUMERO, CLIENTE, VALOR) VALUES (10, 1, 10.10)",
        "INSERT INTO ZORDA_VEN.PED (NUMERO, CLIENTE, VALOR) VALUES (11, 1, 20.20)",
        "INSERT INTO ZORDA_VEN.PED (NUMERO, CLIENTE, VALOR, SITUACAO) VALUES (12, 3, 0.01, 'C')",
        "INSERT INTO ZORDA.\"Cadastro Geral\" VALUES ('Frigorífico São José', 1)",
    };
    for (const char* s : setup) session->execute(QString::fromUtf8(s));
  }
  static void TearDownTestSuite() {
    delete session;
    db.reset();
    delete dir;
  }

  static QString rows(const QString& sql, const QHash<QString, Value>& binds = {}) {
    auto st = session->prepare(sql);
    for (auto it = binds.begin(); it != binds.end(); ++it) st->bind(it.key(), it.value());
    st->execute();
    QStringList out;
    while (st->next()) {
      QStringList cols;
      for (size_t i = 0; i < st->columns().size(); ++i)
        cols << (st->isNull(int(i)) ? QStringLiteral("<null>") : st->value(int(i)).debugText());
      out << cols.join(QLatin1Char('|'));
    }
    return out.join(QLatin1Char(';'));
  }
  static QString outcome(const QString& sql) {
    try {
      return rows(sql);
    } catch (const OraError& e) {
      return e.text();
    }
  }

  static QTemporaryDir* dir;
  static std::shared_ptr<Database> db;
  static Session* session;
};

QTemporaryDir* EngineCases::dir = nullptr;
std::shared_ptr<Database> EngineCases::db;
Session* EngineCases::session = nullptr;

struct Case {
  const char* sql;
  const char* expected;
};

TEST_F(EngineCases, OracleValueSemantics) {
  const Case cases[] = {
      {"SELECT NULL || 'x', 'a' || NULL || 'b', 'n' || 1.5 FROM DUAL", "x|ab|n1.5"},
      {"SELECT 'sim' FROM DUAL WHERE '' IS NULL", "sim"},
      {"SELECT NVL('', 'vazio') FROM DUAL", "vazio"},
      {"SELECT DECODE(NULL, NULL, 'igual', 'diferente'), DECODE(2, 1, 'um', 2, 'dois', 'outro'), DECODE(9, 1, 'um') FROM DUAL",
       "igual|dois|<null>"},
      {"SELECT TO_CHAR(5, '09'), TO_CHAR(1234.5, 'FM9G990D00') FROM DUAL", " 05|1,234.50"},
      {"SELECT TRUNC(TO_DATE('31/12/2026 15:30', 'DD/MM/YYYY HH24:MI')) FROM DUAL", "31/12/2026 00:00:00"},
      {"SELECT 7/2, QTD/2, CODIGO/2 FROM ZORDA.CLI WHERE CODIGO = 1", "3.5|3.5|0.5"},
      {"SELECT COUNT(*) FROM ZORDA.CLI WHERE NOME LIKE 'b%'", "1"},
      {"SELECT COUNT(*) FROM ZORDA.CLI WHERE NOME LIKE 'B%'", "0"},
      {"SELECT CADASTRO + 1, TRUNC(SYSDATE) - TRUNC(CADASTRO) FROM ZORDA.CLI WHERE CODIGO = 3", "11/01/2026 00:00:00|64"},
      {"SELECT ROUND(1.005, 2), ROUND(2.675, 2), TRUNC(-1.99) FROM DUAL", "1.01|2.68|-1"},
      {"SELECT CODIGO FROM ZORDA.CLI WHERE CODIGO = '2'", "2"},
      {"SELECT GREATEST(3, 7, 5), LEAST('b', 'a'), NVL2(NULL, 1, 2), NULLIF(1, 1), COALESCE(NULL, NULL, 'c') FROM DUAL",
       "7|a|2|<null>|c"},
      {"SELECT CASE WHEN LIMITE IS NULL THEN 'sem' WHEN LIMITE > 60 THEN 'alto' ELSE 'baixo' END FROM ZORDA.CLI ORDER BY CODIGO",
       "alto;sem;baixo;baixo"},
      {"SELECT rpad(' ', 2) || '|', LENGTH(rpad('x', 3)) FROM DUAL", "  ||3"},
      {"SELECT ZORDA.SEQ_CASO.NEXTVAL, zorda.seq_caso.currval FROM DUAL", "10|10"},
      {"SELECT \"Razão Social\" FROM ZORDA.\"Cadastro Geral\"", "Frigorífico São José"},
  };
  for (const Case& c : cases) EXPECT_EQ(outcome(QString::fromUtf8(c.sql)), QString::fromUtf8(c.expected)) << c.sql;
}

TEST_F(EngineCases, QueriesAndOrdering) {
  const Case cases[] = {
      {"SELECT NOME FROM (SELECT NOME FROM ZORDA.CLI ORDER BY NOME DESC) WHERE ROWNUM <= 2", "bruno;Davi"},
      {"SELECT ROWNUM, NOME FROM (SELECT NOME FROM ZORDA.CLI ORDER BY CODIGO DESC) WHERE ROWNUM < 3", "1|Davi;2|Carla"},
      {"SELECT MAX(ROWNUM) FROM ZORDA.CLI WHERE CIDADE = 'Recife'", "2"},
      {"SELECT MAX(R), COUNT(*) FROM (SELECT CIDADE, COUNT(*) N, ROWNUM R FROM ZORDA.CLI GROUP BY CIDADE)", "3|3"},
      {"SELECT COUNT(*) FROM ZORDA.CLI WHERE ROWNUM <= 2", "2"},
      {"SELECT CIDADE FROM ZORDA.CLI ORDER BY CIDADE", "Olinda;Recife;Recife;<null>"},
      {"SELECT CIDADE FROM ZORDA.CLI ORDER BY CIDADE DESC", "<null>;Recife;Recife;Olinda"},
      {"SELECT CIDADE FROM ZORDA.CLI ORDER BY CIDADE NULLS FIRST", "<null>;Olinda;Recife;Recife"},
      {"SELECT C.NOME, P.NUMERO FROM ZORDA.CLI C, ZORDA_VEN.PED P WHERE P.CLIENTE(+) = C.CODIGO AND P.SITUACAO(+) = 'A' "
       "ORDER BY C.CODIGO, P.NUMERO",
       "Ana|10;Ana|11;bruno|<null>;Carla|<null>;Davi|<null>"},
      {"SELECT C.NOME, COUNT(P.NUMERO) FROM ZORDA.CLI C LEFT JOIN ZORDA_VEN.PED P ON P.CLIENTE = C.CODIGO "
       "GROUP BY C.NOME HAVING COUNT(P.NUMERO) > 0 ORDER BY 1",
       "Ana|2;Carla|1"},
      {"SELECT NUMERO, ROW_NUMBER() OVER (PARTITION BY CLIENTE ORDER BY VALOR DESC), "
       "COUNT(DISTINCT CLIENTE) OVER () FROM ZORDA_VEN.PED ORDER BY NUMERO",
       "10|2|2;11|1|2;12|1|2"},
      {"SELECT LISTAGG(NOME, ',') WITHIN GROUP (ORDER BY NOME) FROM ZORDA.CLI WHERE CIDADE IS NOT NULL", "Ana,Carla,Davi"},
      {"SELECT CODIGO FROM ZORDA.CLI WHERE CODIGO IN (SELECT CLIENTE FROM ZORDA_VEN.PED) "
       "AND EXISTS (SELECT 1 FROM ZORDA_VEN.PED P WHERE P.CLIENTE = CLI.CODIGO AND P.VALOR > 15)",
       "1"},
      {"SELECT CODIGO FROM ZORDA.CLI UNION SELECT CLIENTE FROM ZORDA_VEN.PED MINUS SELECT 4 FROM DUAL ORDER BY 1 DESC", "3;2;1"},
      {"WITH T AS (SELECT CODIGO, NOME FROM ZORDA.CLI WHERE CODIGO < 3) SELECT COUNT(*) FROM T", "2"},
      {"SELECT /*PRG #1754*/ NOME FROM ZORDA.CLI WHERE 1 = 1 /* Clausula WHERE */ /*CRITERIO-00(I)*/ AND CODIGO = 3 "
       "-- fim\n",
       "Carla"},
      {"SELECT (SELECT MAX(VALOR) FROM ZORDA_VEN.PED WHERE CLIENTE = C.CODIGO) FROM ZORDA.CLI C WHERE CODIGO = 1", "20.2"},
      {"SELECT OWNER, TABLE_NAME FROM ALL_TABLES WHERE TABLE_NAME IN ('CLI', 'PED', 'Cadastro Geral') ORDER BY 1, 2",
       "ZORDA|CLI;ZORDA|Cadastro Geral;ZORDA_VEN|PED"},
      {"SELECT COLUMN_NAME, DATA_TYPE FROM ALL_TAB_COLUMNS WHERE OWNER = 'ZORDA_VEN' AND TABLE_NAME = 'PED' ORDER BY COLUMN_ID",
       "NUMERO|NUMBER;CLIENTE|NUMBER;VALOR|NUMBER;SITUACAO|CHAR;CRIADO|DATE"},
      {"SELECT COUNT(*) FROM ALL_TAB_COLUMNS WHERE OWNER = 'ZORDA' AND TABLE_NAME = 'CLI' AND COLUMN_NAME = 'nome'", "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(outcome(QString::fromUtf8(c.sql)), QString::fromUtf8(c.expected)) << c.sql;
}

// A column of a set operation is CHAR only when every member gives CHAR of one length; otherwise it
// is VARCHAR2 and a literal is compared with it unpadded.
TEST_F(EngineCases, SetOperationColumnsOfTextLiterals) {
  const Case cases[] = {
      {"SELECT COUNT(*) FROM (SELECT 'Aprovado' S FROM DUAL UNION ALL SELECT 'Aguardando Aprovação' FROM DUAL) WHERE S = 'Aprovado'", "1"},
      {"SELECT S, CASE WHEN X.S = 'Aprovado' THEN 1 ELSE 0 END, SUM(CASE WHEN X.S = 'Aprovado' THEN X.V END) OVER () FROM "
       "(SELECT 'Aprovado' S, 5 V FROM DUAL UNION ALL SELECT 'Aguardando Aprovação', 7 FROM DUAL UNION ALL SELECT 'Aprovado', 3 FROM DUAL) X "
       "ORDER BY X.V",
       "Aprovado|1|8;Aprovado|1|8;Aguardando Aprovação|0|8"},
      {"SELECT COUNT(*) FROM (SELECT 'AB' S FROM DUAL UNION ALL SELECT 'CD' FROM DUAL) WHERE S = 'AB'", "1"},
      {"SELECT COUNT(*) FROM (SELECT SITUACAO S FROM ZORDA_VEN.PED UNION ALL SELECT SITUACAO FROM ZORDA_VEN.PED) WHERE S = 'A'", "4"},
      {"SELECT COUNT(*) FROM (SELECT SITUACAO S FROM ZORDA_VEN.PED UNION ALL SELECT 'X' FROM DUAL) WHERE S = 'A'", "0"},
      {"SELECT COUNT(*) FROM (SELECT NOME S FROM ZORDA.CLI UNION ALL SELECT 'Ana de Souza' FROM DUAL) WHERE S = 'Ana'", "1"},
  };
  for (const Case& c : cases) EXPECT_EQ(outcome(QString::fromUtf8(c.sql)), QString::fromUtf8(c.expected)) << c.sql;
  auto st = session->prepare(QStringLiteral("SELECT 'AB' A, 'AB' B FROM DUAL UNION ALL SELECT 'CD', 'CDE' FROM DUAL"));
  st->execute();
  EXPECT_EQ(st->columns()[0].type.toString(), QStringLiteral("CHAR(2)"));
  EXPECT_EQ(st->columns()[1].type.toString(), QStringLiteral("VARCHAR2(3)"));
}

TEST_F(EngineCases, ResultColumnsAreTypedAlsoWhenEmpty) {
  auto st = session->prepare(QStringLiteral("SELECT CODIGO, NOME apelido, LIMITE * 2, CADASTRO + 1, rpad(' ', 2) FROM ZORDA.CLI WHERE 1 = 0"));
  st->execute();
  EXPECT_FALSE(st->next());
  const auto& cols = st->columns();
  ASSERT_EQ(cols.size(), 5u);
  EXPECT_EQ(cols[0].name, QStringLiteral("CODIGO"));
  EXPECT_EQ(cols[0].type.toString(), QStringLiteral("NUMBER(6)"));
  EXPECT_EQ(cols[0].type.table, QStringLiteral("CLI"));
  EXPECT_EQ(cols[1].name, QStringLiteral("APELIDO"));
  EXPECT_EQ(cols[1].type.toString(), QStringLiteral("VARCHAR2(20)"));
  EXPECT_EQ(cols[2].type.kind, OraKind::Number);
  EXPECT_EQ(cols[3].type.kind, OraKind::Date);
  EXPECT_EQ(cols[4].type.toString(), QStringLiteral("VARCHAR2(2)"));
}

TEST_F(EngineCases, WritesFollowColumnTypes) {
  session->execute(QStringLiteral("CREATE TABLE ZORDA.W (ID NUMBER(4), V NUMBER(5,2), T VARCHAR2(3), C CHAR(3), D DATE, "
                                  "S VARCHAR2(1) DEFAULT 'N', CRIADO DATE DEFAULT SYSDATE)"));
  session->execute(QStringLiteral("INSERT INTO ZORDA.W (ID, V, T, C, D) VALUES (1, 1.005, 'ab', 'x', DATE '2026-05-04')"));
  EXPECT_EQ(rows(QStringLiteral("SELECT V, T, C || '|', D, S, CRIADO FROM ZORDA.W")),
            QStringLiteral("1.01|ab|x  ||04/05/2026 00:00:00|N|15/03/2026 10:30:00"));
  EXPECT_EQ(outcome(QStringLiteral("INSERT INTO ZORDA.W (ID, T) VALUES (2, 'abcd')")),
            QStringLiteral("ORA-12899: value too large for column \"ZORDA\".\"W\".\"T\" (actual: 4, maximum: 3)"));
  EXPECT_EQ(outcome(QStringLiteral("INSERT INTO ZORDA.W (ID, V) VALUES (2, 1000)")),
            QStringLiteral("ORA-01438: value larger than specified precision allowed for this column"));
  EXPECT_EQ(session->execute(QStringLiteral("UPDATE ZORDA.W SET (V, T) = (SELECT 2.5, 'z' FROM DUAL) WHERE ID = 1")), 1);
  EXPECT_EQ(rows(QStringLiteral("SELECT V, T FROM ZORDA.W")), QStringLiteral("2.5|z"));
  EXPECT_EQ(session->execute(QStringLiteral("UPDATE DUAL SET DUMMY = DUMMY")), 1);
  session->execute(QStringLiteral("INSERT INTO ZORDA.W (ID) SELECT CODIGO + 10 FROM ZORDA.CLI WHERE CODIGO < 3"));
  EXPECT_EQ(session->execute(QStringLiteral("DELETE ZORDA.W WHERE ID > :limite"), {{QStringLiteral("LIMITE"), Value::integer(10)}}), 2);
  EXPECT_EQ(session->execute(QStringLiteral("DELETE FROM ZORDA.W WHERE ROWNUM = 1")), 1);
  EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM ZORDA.W")), QStringLiteral("0"));
}

TEST_F(EngineCases, MergeUpdatesAndInserts) {
  session->execute(QStringLiteral("CREATE TABLE ZORDA.M (K NUMBER, V VARCHAR2(10))"));
  session->execute(QStringLiteral("INSERT INTO ZORDA.M VALUES (1, 'um')"));
  const QString merge = QStringLiteral(
      "MERGE INTO ZORDA.M D USING (SELECT CODIGO K, NOME V FROM ZORDA.CLI WHERE CODIGO <= 2) S ON (D.K = S.K) "
      "WHEN MATCHED THEN UPDATE SET D.V = S.V WHEN NOT MATCHED THEN INSERT (K, V) VALUES (S.K, S.V)");
  session->execute(merge);
  EXPECT_EQ(rows(QStringLiteral("SELECT K, V FROM ZORDA.M ORDER BY K")), QStringLiteral("1|Ana;2|bruno"));
  session->execute(QStringLiteral("MERGE INTO ZORDA.M D USING DUAL ON (D.K = 2) WHEN MATCHED THEN UPDATE SET V = 'x' "
                                  "DELETE WHERE V = 'x'"));
  EXPECT_EQ(rows(QStringLiteral("SELECT K, V FROM ZORDA.M ORDER BY K")), QStringLiteral("1|Ana"));
}

// DELETE WHERE and WHEN NOT MATCHED together: the delete reaches only rows updated by the merge (a
// source row whose target row is deleted is not inserted again), never the rows it inserts.
TEST_F(EngineCases, MergeDeletesAndInsertsTogether) {
  session->execute(QStringLiteral("CREATE TABLE ZORDA.MD (K NUMBER, V VARCHAR2(10))"));
  session->execute(QStringLiteral("INSERT INTO ZORDA.MD VALUES (1, 'um')"));
  session->execute(QStringLiteral("INSERT INTO ZORDA.MD VALUES (2, 'dois')"));
  session->execute(QStringLiteral("INSERT INTO ZORDA.MD VALUES (9, 'fora')"));
  const QString merge = QStringLiteral(
      "MERGE INTO ZORDA.MD D USING (SELECT CODIGO K, NOME V FROM ZORDA.CLI WHERE CODIGO <= 3) S ON (D.K = S.K) "
      "WHEN MATCHED THEN UPDATE SET D.V = S.V DELETE WHERE D.K = 2 OR S.K = 3 "
      "WHEN NOT MATCHED THEN INSERT (K, V) VALUES (S.K, S.V)");
  EXPECT_EQ(session->execute(merge), 3);
  EXPECT_EQ(rows(QStringLiteral("SELECT K, V FROM ZORDA.MD ORDER BY K")), QStringLiteral("1|Ana;3|Carla;9|fora"));
  // Run again: 3 now matches and goes, 2 comes back as not matched.
  session->execute(merge);
  EXPECT_EQ(rows(QStringLiteral("SELECT K, V FROM ZORDA.MD ORDER BY K")), QStringLiteral("1|Ana;2|bruno;9|fora"));
}

// DELETE WHERE sees the updated values and reaches the rows the update's own WHERE let through, even
// when the update makes that WHERE false; a matched row the update skipped stays, and so does an
// inserted row meeting the condition. The statement's count is the rows updated and inserted.
TEST_F(EngineCases, MergeDeleteWhereFollowsTheRowsUpdated) {
  struct Caso {
    const char* naoEncontrado;
    const char* esperado;
    int linhas;
  };
  for (const Caso& c : {Caso{"", "2|bruno", 1}, Caso{" WHEN NOT MATCHED THEN INSERT (K, V) VALUES (S.K, S.V)", "2|bruno;3|Carla", 2}}) {
    SCOPED_TRACE(c.naoEncontrado);
    session->execute(QStringLiteral("CREATE TABLE ZORDA.MW (K NUMBER, V VARCHAR2(10))"));
    session->execute(QStringLiteral("INSERT INTO ZORDA.MW VALUES (1, 'um')"));
    session->execute(QStringLiteral("INSERT INTO ZORDA.MW VALUES (2, 'bruno')"));
    const QString merge = QStringLiteral(
                              "MERGE INTO ZORDA.MW D USING (SELECT CODIGO K, NOME V FROM ZORDA.CLI WHERE CODIGO <= 3) S ON (D.K = S.K) "
                              "WHEN MATCHED THEN UPDATE SET D.V = S.V WHERE D.V <> S.V "
                              "DELETE WHERE D.V IN ('Ana', 'Carla') OR D.K = 2") +
                          QLatin1String(c.naoEncontrado);
    EXPECT_EQ(session->execute(merge), c.linhas);
    EXPECT_EQ(rows(QStringLiteral("SELECT K, V FROM ZORDA.MW ORDER BY K")), QLatin1String(c.esperado));
    session->execute(QStringLiteral("DROP TABLE ZORDA.MW"));
  }
}

// LOG is not reserved in Oracle: it names a table or a column alias like any other word, and stays
// the function LOG(base, n) when called; only LOG ERRORS after a DML statement is the logging clause.
TEST_F(EngineCases, LogIsAnOrdinaryAlias) {
  const Case cases[] = {
      {"SELECT LOG.NOME FROM ZORDA.CLI LOG WHERE LOG.CODIGO = 1", "Ana"},
      {"SELECT LOG.NUMERO, C.NOME FROM ZORDA_VEN.PED LOG, ZORDA.CLI C WHERE LOG.CLIENTE = C.CODIGO AND TRUNC(LOG.VALOR) = 20 "
       "ORDER BY LOG.NUMERO DESC",
       "11|Ana"},
      {"SELECT NOME LOG, LOG(10, 100) FROM ZORDA.CLI WHERE CODIGO = 3", "Carla|2"},
      {"UPDATE ZORDA.CLI SET QTD = QTD LOG ERRORS INTO ERR$_CLI",
       "ORA-03001: LOG clause is not supported near \"LOG\" (line 1, column 32)"},
  };
  for (const Case& c : cases) EXPECT_EQ(outcome(QString::fromUtf8(c.sql)), QString::fromUtf8(c.expected)) << c.sql;
}

TEST_F(EngineCases, TranslationErrors) {
  const Case cases[] = {
      {"SELECT * FROM ZORDA.NADA", "ORA-00942: table or view does not exist"},
      {"SELECT NADA FROM ZORDA.CLI", "ORA-00904: \"NADA\": invalid identifier"},
      {"SELECT NOME FROM ZORDA.CLI WHERE", "ORA-00936: missing expression near end of statement (line 1, column 33)"},
      {"SELECT NOME ZORDA.CLI", "ORA-00923: FROM keyword not found where expected near \".\" (line 1, column 18)"},
      {"SELECT 1 FROM DUAL CONNECT BY LEVEL < 3", "ORA-03001: CONNECT BY is not supported near \"CONNECT\" (line 1, column 20)"},
  };
  for (const Case& c : cases) EXPECT_EQ(outcome(QString::fromUtf8(c.sql)), QString::fromUtf8(c.expected)) << c.sql;
}

TEST_F(EngineCases, ExactSums) {
  const Case cases[] = {
      {"SELECT SUM(VALOR) FROM ZORDA_VEN.PED", "30.31"},
      {"SELECT AVG(VALOR) FROM ZORDA_VEN.PED WHERE CLIENTE = 1", "15.15"},
      {"SELECT NUMERO, SUM(VALOR) OVER (PARTITION BY CLIENTE) FROM ZORDA_VEN.PED ORDER BY NUMERO", "10|30.3;11|30.3;12|0.01"},
      // Few decimals, many decimals, large integers and mixed scales all add up exactly.
      {"SELECT SUM(V) FROM (SELECT 0.1 V FROM DUAL UNION ALL SELECT 0.2 FROM DUAL)", "0.3"},
      {"SELECT SUM(V) FROM (SELECT 1.005 V FROM DUAL UNION ALL SELECT -0.005 FROM DUAL UNION ALL SELECT 100 FROM DUAL)", "101"},
      {"SELECT SUM(V) FROM (SELECT 123456789.123 V FROM DUAL UNION ALL SELECT 0.877 FROM DUAL)", "123456790"},
      {"SELECT SUM(V) FROM (SELECT 1.5 V FROM DUAL UNION ALL SELECT 0.123456789012 FROM DUAL UNION ALL "
       "SELECT 0.000000000001 FROM DUAL)", "1.623456789013"},
      {"SELECT SUM(V) FROM (SELECT 9007199254740993 V FROM DUAL UNION ALL SELECT 1 FROM DUAL)", "9007199254740994"},
      {"SELECT N, SUM(V) OVER (ORDER BY N ROWS BETWEEN 1 PRECEDING AND CURRENT ROW) FROM (SELECT 1 N, 0.1 V FROM DUAL "
       "UNION ALL SELECT 2, 0.2 FROM DUAL UNION ALL SELECT 3, 0.7 FROM DUAL) ORDER BY N", "1|0.1;2|0.3;3|0.9"},
  };
  for (const Case& c : cases) EXPECT_EQ(outcome(QString::fromUtf8(c.sql)), QString::fromUtf8(c.expected)) << c.sql;
}

// Money and quantities through whole statements: products, sums, differences and quotients keep
// NUMBER's decimal between the operators of an expression, so a ROUND, a TRUNC, a SUM, a TO_CHAR, a
// comparison or a column's own places see the exact value, and what a statement returns is the double
// nearest to it. Expected values are Oracle's arithmetic on a 38-digit decimal, worked out by hand.
class MoneyCases : public EngineCases {
 protected:
  static void SetUpTestSuite() {
    EngineCases::SetUpTestSuite();
    session->execute(QStringLiteral("CREATE TABLE ZORDA.ITEM (ID NUMBER(6), VALOR NUMBER(15,2), QTD NUMBER(15,4), "
                                    "TAXA NUMBER(18,6), LIVRE NUMBER, CENTAVOS NUMBER(15,2))"));
    session->execute(QStringLiteral("INSERT INTO ZORDA.ITEM (ID, VALOR, QTD, TAXA, LIVRE) VALUES (1, 17264823.39, 1234.5678, 0.587764, 0.3)"));
    session->execute(QStringLiteral("INSERT INTO ZORDA.ITEM (ID, VALOR, QTD, TAXA) VALUES (2, 9999999999999.99, 12.3456, 12.345678)"));
    session->execute(QStringLiteral("CREATE TABLE ZORDA.MIL (N NUMBER(6), CENTAVO NUMBER(15,2), DEZ NUMBER(15,2), G NUMBER(2))"));
    auto insert = session->prepare(QStringLiteral("INSERT INTO ZORDA.MIL VALUES (:N, 0.01, 0.10, MOD(:N, 2))"));
    for (int n = 1; n <= 1000; ++n) {
      insert->bind(QStringLiteral("N"), Value::integer(n));
      insert->execute();
    }
  }
};

TEST_F(MoneyCases, ExpressionsSeeTheExactDecimal) {
  const Case cases[] = {
      // 17264823.39 * 0.587764 = 10147641.65499996: to the cent ,65, never ,66.
      {"SELECT ROUND(17264823.39 * 0.587764, 2), TRUNC(17264823.39 * 0.587764, 2) FROM DUAL", "10147641.65|10147641.65"},
      {"SELECT ROUND(VALOR * TAXA, 2), VALOR * TAXA, TO_CHAR(VALOR * TAXA) FROM ZORDA.ITEM WHERE ID = 1",
       "10147641.65|10147641.65499996|10147641.65499996"},
      {"SELECT TO_CHAR(VALOR * TAXA, 'FM999G999G990D00'), TO_CHAR(ROUND(VALOR * TAXA, 2)) FROM ZORDA.ITEM WHERE ID = 1",
       "10,147,641.65|10147641.65"},
      {"SELECT VALOR * TAXA - 10147641.65, TO_CHAR(VALOR * TAXA - 10147641.65) FROM ZORDA.ITEM WHERE ID = 1",
       "0.00499996|.00499996"},
      // A quantity of four places by a rate of six: 1234.5678 * 12.345678 = 15241.5765279684.
      {"SELECT ROUND(QTD * 12.345678, 2), TO_CHAR(QTD * 12.345678) FROM ZORDA.ITEM WHERE ID = 1",
       "15241.58|15241.5765279684"},
      // Beyond what a double holds: 9999999999999.99 * 0.587764 = 5877639999999.99412236.
      {"SELECT ROUND(VALOR * 0.587764, 2), TO_CHAR(VALOR * 0.587764) FROM ZORDA.ITEM WHERE ID = 2",
       "5877639999999.99|5877639999999.99412236"},
      {"SELECT CAST(17264823.39 * 0.587764 AS NUMBER(15,2)) FROM DUAL", "10147641.65"},
      // 0.1 + 0.2 is the stored 0.3.
      {"SELECT 0.1 + 0.2, COUNT(*) FROM ZORDA.ITEM WHERE LIVRE = 0.1 + 0.2", "0.3|1"},
      // Quotients: 38 digits, the double nearest to them returned.
      {"SELECT 1/3, TO_CHAR(1/3) FROM DUAL", "0.3333333333333333|.33333333333333333333333333333333333333"},
      {"SELECT 1/3*3, TO_CHAR(1/3*3) FROM DUAL", "1|.99999999999999999999999999999999999999"},
      {"SELECT 2/3*3, TO_CHAR(2/3*3), TO_CHAR(ROUND(1/3*3, 2)) FROM DUAL", "2|2|1"},
      {"SELECT ROUND(100/3, 2), TO_CHAR(10/4) FROM DUAL", "33.33|2.5"},
      // An hour is 1/24 of a day, and 24 of them are 1 again, in the text and in a comparison too.
      {"SELECT (TO_DATE('15/03/2026 11:00', 'DD/MM/YYYY HH24:MI') - TO_DATE('15/03/2026 10:00', 'DD/MM/YYYY HH24:MI')) * 24, "
       "TO_CHAR((TO_DATE('15/03/2026 11:00', 'DD/MM/YYYY HH24:MI') - TO_DATE('15/03/2026 10:00', 'DD/MM/YYYY HH24:MI')) * 24 * 60), "
       "CASE WHEN (TO_DATE('15/03/2026 11:00', 'DD/MM/YYYY HH24:MI') - TO_DATE('15/03/2026 10:00', 'DD/MM/YYYY HH24:MI')) * 24 = 1 "
       "THEN 'S' ELSE 'N' END FROM DUAL",
       "1|60|S"},
      {"SELECT TO_CHAR(1/24*24), TO_CHAR(ROUND(1/7, 4)), TO_CHAR(1/7) FROM DUAL", "1|.1429|.14285714285714285714285714285714285714"},
      // Sums of a thousand cents and dimes, and of their products.
      {"SELECT SUM(CENTAVO), SUM(DEZ), SUM(CENTAVO * DEZ), TO_CHAR(SUM(CENTAVO)) FROM ZORDA.MIL", "10|100|1|10"},
      {"SELECT G, SUM(CENTAVO * DEZ), SUM(DEZ - CENTAVO) FROM ZORDA.MIL GROUP BY G ORDER BY G", "0|0.5|45;1|0.5|45"},
      {"SELECT COUNT(*) FROM ZORDA.MIL WHERE CENTAVO * 1000 = 10", "1000"},
      // A constant expression SQLite computes once for every row.
      {"SELECT SUM(ROUND(17264823.39 * 0.587764, 2)), MIN(TRUNC(1/3*3, 2)), COUNT(*) FROM ZORDA.MIL WHERE ROUND(17264823.39 * 0.587764, 2) = 10147641.65",
       "10147641650|0.99|1000"},
      // Comparisons see the exact value too: 1/3*3 is a hair below 1.
      {"SELECT CASE WHEN 1/3*3 = 1 THEN 'S' ELSE 'N' END, CASE WHEN 1/3*3 < 1 THEN 'S' ELSE 'N' END, "
       "CASE WHEN 1/3*3 <> 1 THEN 'S' ELSE 'N' END, CASE WHEN 2/3*3 = 2 THEN 'S' ELSE 'N' END FROM DUAL",
       "N|S|S|S"},
      {"SELECT COUNT(*) FROM ZORDA.ITEM WHERE VALOR * TAXA = 10147641.65499996", "1"},
      {"SELECT COUNT(*) FROM ZORDA.ITEM WHERE VALOR * TAXA > 10147641.6549999 AND VALOR * TAXA < 10147641.655", "1"},
      {"SELECT COUNT(*) FROM ZORDA.ITEM WHERE ROUND(VALOR * TAXA, 2) = 10147641.65", "1"},
      {"SELECT COUNT(*) FROM ZORDA.ITEM WHERE 10147641.65 >= VALOR * TAXA", "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(outcome(QString::fromUtf8(c.sql)), QString::fromUtf8(c.expected)) << c.sql;
}

TEST_F(MoneyCases, ColumnsRoundTheExactValueToTheirPlaces) {
  session->execute(QStringLiteral("UPDATE ZORDA.ITEM SET CENTAVOS = VALOR * TAXA WHERE ID = 1"));
  EXPECT_EQ(rows(QStringLiteral("SELECT CENTAVOS FROM ZORDA.ITEM WHERE ID = 1")), QStringLiteral("10147641.65"));
  session->execute(QStringLiteral("INSERT INTO ZORDA.ITEM (ID, CENTAVOS, LIVRE) SELECT 3, VALOR * TAXA, VALOR * TAXA FROM ZORDA.ITEM WHERE ID = 1"));
  EXPECT_EQ(rows(QStringLiteral("SELECT CENTAVOS, LIVRE, ROUND(LIVRE, 2) FROM ZORDA.ITEM WHERE ID = 3")),
            QStringLiteral("10147641.65|10147641.65499996|10147641.65"));
}

// A quotient kept between statements (an hour as a fraction of a day in a column, a variable or a
// bind) is the double nearest to it: what is computed from it and lies within that double's error of
// 15 significant digits comes back to them, and it still equals the same quotient computed again.
TEST_F(MoneyCases, StoredQuotientsComputeAsBefore) {
  session->execute(QStringLiteral("CREATE TABLE ZORDA.HORARIO (ID NUMBER(2), FRACAO NUMBER)"));
  for (const char* row : {"1, 1/24", "7, 7/24", "3, 1/3", "9, 17264823.39 * 0.587764"})
    session->execute(QStringLiteral("INSERT INTO ZORDA.HORARIO VALUES (%1)").arg(QString::fromUtf8(row)));
  const Case cases[] = {
      {"SELECT ID, FRACAO * 24, TRUNC(FRACAO * 24), TO_CHAR(FRACAO * 24), ROUND(FRACAO * 1440) FROM ZORDA.HORARIO WHERE ID IN (1, 7) ORDER BY ID",
       "1|1|1|1|60;7|7|7|7|420"},
      {"SELECT ROUND(FRACAO * 1440), ROUND(FRACAO * 3, 2) FROM ZORDA.HORARIO WHERE ID = 3", "480|1"},
      {"SELECT ID FROM ZORDA.HORARIO WHERE FRACAO = 1/24 OR FRACAO = 7/24 OR FRACAO = 1/3 ORDER BY ID", "1;3;7"},
      {"SELECT ID FROM ZORDA.HORARIO WHERE FRACAO * 24 = ID ORDER BY ID", "1;7"},
      {"SELECT COUNT(*) FROM ZORDA.HORARIO WHERE FRACAO * 24 >= 7 AND ID < 9", "2"},
      // A product of cents and a rate kept whole has digits of its own: they stay.
      {"SELECT ROUND(FRACAO * 1, 2), TO_CHAR(FRACAO * 2), TO_CHAR(FRACAO - 10147641.65) FROM ZORDA.HORARIO WHERE ID = 9",
       "10147641.65|20295283.30999992|.00499996"},
      {"SELECT ROUND(VALOR * TAXA, 2), TO_CHAR(VALOR * TAXA) FROM ZORDA.ITEM WHERE ID = 1", "10147641.65|10147641.65499996"},
  };
  for (const Case& c : cases) EXPECT_EQ(outcome(QString::fromUtf8(c.sql)), QString::fromUtf8(c.expected)) << c.sql;
  EXPECT_EQ(rows(QStringLiteral("SELECT :F * 24, TRUNC(:F * 24) FROM DUAL"), {{QStringLiteral("F"), Value::real(1.0 / 24)}}),
            QStringLiteral("1|1"));
  session->execute(QStringLiteral(
      "DECLARE V_FRACAO NUMBER; V_HORAS NUMBER; "
      "BEGIN "
      "  V_FRACAO := 1/24; "
      "  V_HORAS := V_FRACAO * 24; "
      "  UPDATE ZORDA.HORARIO SET FRACAO = V_HORAS WHERE ID = 1; "
      "  UPDATE ZORDA.HORARIO SET FRACAO = TRUNC(V_FRACAO * 24 * 7) WHERE ID = 7; "
      "END;"));
  EXPECT_EQ(rows(QStringLiteral("SELECT FRACAO FROM ZORDA.HORARIO WHERE ID IN (1, 7) ORDER BY ID")), QStringLiteral("1;7"));
}

TEST_F(MoneyCases, BlocksComputeAsStatementsDo) {
  session->execute(QStringLiteral(
      "DECLARE V_CENTAVOS NUMBER(15,2); V_LIVRE NUMBER; "
      "BEGIN "
      "  SELECT VALOR * TAXA INTO V_LIVRE FROM ZORDA.ITEM WHERE ID = 1; "
      "  V_CENTAVOS := V_LIVRE; "
      "  INSERT INTO ZORDA.ITEM (ID, CENTAVOS, LIVRE) VALUES (5, V_CENTAVOS, ROUND(V_LIVRE * 1, 2)); "
      "END;"));
  EXPECT_EQ(rows(QStringLiteral("SELECT CENTAVOS, LIVRE FROM ZORDA.ITEM WHERE ID = 5")), QStringLiteral("10147641.65|10147641.65"));
}

}  // namespace
