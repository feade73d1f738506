// End-to-end: a script of Oracle statements through Database/Session, each with the rows or the error
// it must give, as zsql would run it.

#include "platform/engine/engine.h"
#include "platform/engine/oraerror.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ora;

namespace {

// Rows joined by ';', columns by '|'; an error as its text; statements without rows give "".
QString outcome(Session& s, const QString& sql) {
  try {
    auto st = s.prepare(sql);
    st->execute();
    QStringList out;
    while (st->next()) {
      QStringList cols;
      for (int i = 0; i < int(st->columns().size()); ++i) cols << st->value(i).debugText();
      out << cols.join(QLatin1Char('|'));
    }
    return out.join(QLatin1Char(';'));
  } catch (const OraError& e) {
    return e.text();
  }
}

TEST(EngineScript, BillingLikeSession) {
  QTemporaryDir dir;
  auto db = Database::open(dir.filePath(QStringLiteral("script.db")));
  db->clock().pin(makeDateTime(2026, 5, 4, 9, 0, 0));
  auto s = db->connectOwner();
  struct Step {
    const char* sql;
    const char* expected;
  } steps[] = {
      {"CREATE TABLE ZORDA_VEN.ROMANEIO (ID_ROMANEIO NUMBER(10) NOT NULL, DATA DATE DEFAULT SYSDATE, "
       "VALOR NUMBER(15,2), SITUACAO CHAR(1) DEFAULT 'A', CONSTRAINT PK_ROMANEIO PRIMARY KEY (ID_ROMANEIO), "
       "CONSTRAINT CK_ROMANEIO_SIT CHECK (SITUACAO IN ('A', 'F')))", ""},
      {"CREATE SEQUENCE ZORDA_VEN.SQ_ROMANEIO START WITH 100 NOCACHE", ""},
      {"CREATE GLOBAL TEMPORARY TABLE ZORDA.CLAUSULA_IN (CHAVE VARCHAR2(30), VALOR VARCHAR2(100)) ON COMMIT PRESERVE ROWS", ""},
      {"INSERT INTO ZORDA_VEN.ROMANEIO (ID_ROMANEIO, VALOR) VALUES (ZORDA_VEN.SQ_ROMANEIO.NEXTVAL, 10.5)", ""},
      {"INSERT INTO ZORDA_VEN.ROMANEIO (ID_ROMANEIO, VALOR) VALUES (zorda_ven.sq_romaneio.nextval, 20.25)", ""},
      {"SELECT ID_ROMANEIO, DATA, VALOR, SITUACAO FROM ZORDA_VEN.ROMANEIO ORDER BY 1",
       "100|04/05/2026 09:00:00|10.5|A;101|04/05/2026 09:00:00|20.25|A"},
      {"INSERT INTO ZORDA_VEN.ROMANEIO (ID_ROMANEIO) VALUES (100)", "ORA-00001: unique constraint (ZORDA_VEN.PK_ROMANEIO) violated"},
      {"UPDATE ZORDA_VEN.ROMANEIO SET SITUACAO = 'X'", "ORA-02290: check constraint (ZORDA_VEN.CK_ROMANEIO_SIT) violated"},
      {"BEGIN\n"
       "  INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, VALOR) SELECT 'ROM', TO_CHAR(ID_ROMANEIO) FROM ZORDA_VEN.ROMANEIO;\n"
       "  UPDATE ZORDA_VEN.ROMANEIO SET SITUACAO = 'F'\n"
       "   WHERE TO_CHAR(ID_ROMANEIO) IN (SELECT VALOR FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 'ROM');\n"
       "END;", ""},
      {"SELECT COUNT(*) FROM ZORDA_VEN.ROMANEIO WHERE SITUACAO = 'F'", "2"},
      {"SELECT SUM(VALOR) FROM ZORDA_VEN.ROMANEIO", "30.75"},
      {"SELECT ZORDA_VEN.SQ_ROMANEIO.CURRVAL FROM DUAL", "101"},
      {"DELETE ZORDA.CLAUSULA_IN WHERE CHAVE = 'ROM'", ""},
      {"SELECT COUNT(*) FROM ZORDA.CLAUSULA_IN", "0"},
      {"DROP TABLE ZORDA_VEN.ROMANEIO PURGE", ""},
      {"SELECT COUNT(*) FROM ZORDA_VEN.ROMANEIO", "ORA-00942: table or view does not exist"},
  };
  for (const Step& step : steps)
    EXPECT_EQ(outcome(*s, QString::fromUtf8(step.sql)), QString::fromUtf8(step.expected)) << step.sql;
}

}  // namespace
