// Money and quantities through whole statements: products, sums, differences and quotients keep
// NUMBER's decimal between the operators of an expression, so a ROUND, a TRUNC, a SUM, a TO_CHAR or a
// column's own places see the exact value, and what a statement returns is the double nearest to it.
// Expected values are Oracle's arithmetic on a 38-digit decimal, worked out by hand.

#include "platform/engine/engine.h"
#include "platform/engine/oraerror.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ora;

namespace {

class NumberExactness : public ::testing::Test {
 protected:
  void SetUp() override {
    db = Database::open(dir.filePath(QStringLiteral("exact.db")));
    session = db->connectOwner();
    db->clock().pin(makeDateTime(2026, 3, 15, 10, 30, 0));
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

  QString rows(const QString& sql) {
    try {
      auto st = session->prepare(sql);
      st->execute();
      QStringList out;
      while (st->next()) {
        QStringList cols;
        for (size_t i = 0; i < st->columns().size(); ++i)
          cols << (st->isNull(int(i)) ? QStringLiteral("<null>") : st->value(int(i)).debugText());
        out << cols.join(QLatin1Char('|'));
      }
      return out.join(QLatin1Char(';'));
    } catch (const OraError& e) {
      return e.text();
    }
  }

  QTemporaryDir dir;
  std::shared_ptr<Database> db;
  std::unique_ptr<Session> session;
};

struct Case {
  const char* sql;
  const char* expected;
};

TEST_F(NumberExactness, ExpressionsSeeTheExactDecimal) {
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
  for (const Case& c : cases) EXPECT_EQ(rows(QString::fromUtf8(c.sql)), QString::fromUtf8(c.expected)) << c.sql;
}

TEST_F(NumberExactness, ColumnsRoundTheExactValueToTheirPlaces) {
  session->execute(QStringLiteral("UPDATE ZORDA.ITEM SET CENTAVOS = VALOR * TAXA WHERE ID = 1"));
  EXPECT_EQ(rows(QStringLiteral("SELECT CENTAVOS FROM ZORDA.ITEM WHERE ID = 1")), QStringLiteral("10147641.65"));
  session->execute(QStringLiteral("INSERT INTO ZORDA.ITEM (ID, CENTAVOS, LIVRE) SELECT 3, VALOR * TAXA, VALOR * TAXA FROM ZORDA.ITEM WHERE ID = 1"));
  EXPECT_EQ(rows(QStringLiteral("SELECT CENTAVOS, LIVRE, ROUND(LIVRE, 2) FROM ZORDA.ITEM WHERE ID = 3")),
            QStringLiteral("10147641.65|10147641.65499996|10147641.65"));
}

TEST_F(NumberExactness, BlocksComputeAsStatementsDo) {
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
