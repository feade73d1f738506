// Oracle's limits as the engine enforces them: NUMBER's range, the longest text (kMaxTextBytes) in SQL
// and in blocks, the largest value (kMaxLobBytes, SQLite's length limit) and literals SQLite could not
// read. Each case is what a user sees: the rows or the error.

#include "platform/engine/engine.h"
#include "platform/engine/oraerror.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ora;

namespace {

class EngineLimits : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    db_ = Database::open(dir_.filePath(QStringLiteral("limits.db")));
    s_ = db_->connectOwner();
  }

  // The first value of the first row ("" for none), or the error's text.
  QString outcome(const QString& sql, const QHash<QString, Value>& binds = {}) {
    try {
      auto st = s_->prepare(sql);
      for (auto it = binds.begin(); it != binds.end(); ++it) st->bind(it.key(), it.value());
      st->execute();
      if (st->kind() == Statement::Kind::Query && st->next()) return st->value(0).debugText();
      return QString();
    } catch (const OraError& e) {
      return e.text();
    }
  }

  struct Case {
    QString sql;
    QString expected;
  };
  void check(const std::vector<Case>& cases) {
    for (const Case& c : cases) EXPECT_EQ(outcome(c.sql).toStdString(), c.expected.toStdString()) << c.sql.left(200).toStdString();
  }

  QTemporaryDir dir_;
  std::shared_ptr<Database> db_;
  std::unique_ptr<Session> s_;
};

const QString kOverflow = QStringLiteral("ORA-01426: numeric overflow");
const QString kTooLong = QStringLiteral("ORA-01489: result of string concatenation is too long");

TEST_F(EngineLimits, NumbersBeyondNumbersRangeOverflow) {
  s_->execute(QStringLiteral("CREATE TABLE ZORDA.N (V NUMBER)"));
  s_->execute(QStringLiteral("INSERT INTO ZORDA.N VALUES (9e125)"));
  s_->execute(QStringLiteral("INSERT INTO ZORDA.N VALUES (9e125)"));
  check({
      {QStringLiteral("SELECT 1e400 FROM DUAL"), kOverflow},
      {QStringLiteral("SELECT 1e400 + 1 FROM DUAL"), kOverflow},
      {QStringLiteral("SELECT TO_CHAR(1e400) FROM DUAL"), kOverflow},
      {QStringLiteral("SELECT 1e126 FROM DUAL"), kOverflow},
      {QStringLiteral("SELECT SIGN(9.99e125) FROM DUAL"), QStringLiteral("1")},
      {QStringLiteral("SELECT SIGN(1e125 * 9) FROM DUAL"), QStringLiteral("1")},
      {QStringLiteral("SELECT 1e125 * 10 FROM DUAL"), kOverflow},
      {QStringLiteral("SELECT 9e125 + 9e125 FROM DUAL"), kOverflow},
      {QStringLiteral("SELECT SUM(V) FROM ZORDA.N"), kOverflow},
      {QStringLiteral("SELECT COUNT(*) FROM ZORDA.N WHERE V * 2 > 0"), kOverflow},
      {QStringLiteral("DECLARE n NUMBER := 1e125; BEGIN n := n * 10; END;"), kOverflow},
      {QStringLiteral("DECLARE n NUMBER; BEGIN n := 1e400; END;"), kOverflow},
  });
}

TEST_F(EngineLimits, NulInsideALiteralIsRefusedWithItsPlace) {
  const QChar nul(0);
  check({
      {QStringLiteral("SELECT 'a") + nul + QStringLiteral("b' FROM DUAL"),
       QStringLiteral("ORA-00911: invalid character NUL in a literal (line 1, column 10)")},
      {QStringLiteral("DECLARE\n  v VARCHAR2(10) := 'x\n  y") + nul + QStringLiteral("';\nBEGIN NULL; END;"),
       QStringLiteral("ORA-00911: invalid character NUL in a literal (line 3, column 4)")},
      {QStringLiteral("SELECT 1 \"A") + nul + QStringLiteral("\" FROM DUAL"),
       QStringLiteral("ORA-00911: invalid character NUL in a quoted identifier (line 1, column 12)")},
      // Outside literals a NUL is blank, as before.
      {QStringLiteral("SELECT 1") + nul + QStringLiteral(" FROM DUAL"), QStringLiteral("1")},
  });
}

TEST_F(EngineLimits, TextIsAtMost32767BytesInSql) {
  const QString literal32767 = QLatin1Char('\'') + QString(32767, QLatin1Char('a')) + QLatin1Char('\'');
  const QString literal32768 = QLatin1Char('\'') + QString(32768, QLatin1Char('a')) + QLatin1Char('\'');
  check({
      {QStringLiteral("SELECT LENGTH(%1) FROM DUAL").arg(literal32767), QStringLiteral("32767")},
      {QStringLiteral("SELECT LENGTH(%1) FROM DUAL").arg(literal32768),
       QStringLiteral("ORA-01704: string literal too long (line 1, column 15)")},
      {QStringLiteral("SELECT LENGTH(RPAD('a', 32766, 'b') || 'c') FROM DUAL"), QStringLiteral("32767")},
      {QStringLiteral("SELECT LENGTH(RPAD('a', 32767, 'b') || 'c') FROM DUAL"), kTooLong},
      {QStringLiteral("SELECT LENGTH(REPLACE(RPAD('x', 32766, 'x') || 'a', 'a', 'b')) FROM DUAL"), QStringLiteral("32767")},
      {QStringLiteral("SELECT LENGTH(REPLACE(RPAD('x', 32766, 'x') || 'a', 'a', 'bb')) FROM DUAL"), kTooLong},
      {QStringLiteral("SELECT LENGTH(REPLACE(RPAD('a', 30000, 'a'), 'a', RPAD('b', 30000, 'b'))) FROM DUAL"), kTooLong},
      {QStringLiteral("SELECT LENGTH(TRANSLATE(RPAD('a', 20000, 'a'), 'a', 'é')) FROM DUAL"), kTooLong},
      {QStringLiteral("SELECT LENGTH(REGEXP_REPLACE(RPAD('a', 20000, 'a'), 'a', 'bb')) FROM DUAL"), kTooLong},
      // LPAD and RPAD stop at the limit, as Oracle's do; it counts bytes ('é' is two).
      {QStringLiteral("SELECT LENGTH(RPAD('x', 40000, 'y')) FROM DUAL"), QStringLiteral("32767")},
      {QStringLiteral("SELECT LENGTH(LPAD('x', 32767, 'é')) FROM DUAL"), QStringLiteral("16384")},
      {QStringLiteral("SELECT SUBSTR(LPAD('x', 40000, 'é'), -1) FROM DUAL"), QStringLiteral("x")},
  });
}

TEST_F(EngineLimits, Varchar2OfPlsqlIsAtMost32767Bytes) {
  check({
      {QStringLiteral("DECLARE v VARCHAR2(32767); BEGIN v := RPAD('a', 32767, 'a'); END;"), QString()},
      {QStringLiteral("DECLARE v VARCHAR2(32768); BEGIN NULL; END;"),
       QStringLiteral("ORA-06550: line 1, column 19:\nPLS-00215: String length constraints must be in range (1 .. 32767)")},
      {QStringLiteral("DECLARE v VARCHAR2(32767) := RPAD('a', 32767, 'a'); BEGIN v := v || 'b'; END;"),
       QStringLiteral("ORA-06502: PL/SQL: numeric or value error: character string buffer too small")},
      {QStringLiteral("DECLARE v VARCHAR2(5); BEGIN v := 'abcdef'; END;"),
       QStringLiteral("ORA-06502: PL/SQL: numeric or value error: character string buffer too small")},
  });
}

TEST_F(EngineLimits, ClobsStayClobsUpToTheLargestValue) {
  s_->execute(QStringLiteral("CREATE TABLE ZORDA.L (ID NUMBER, C CLOB)"));
  const QString big(100000, QLatin1Char('a'));
  ASSERT_EQ(outcome(QStringLiteral("INSERT INTO ZORDA.L VALUES (1, :c)"), {{QStringLiteral("C"), Value::text(big)}}), QString());
  ASSERT_EQ(outcome(QStringLiteral("INSERT INTO ZORDA.L VALUES (3, RPAD('a', 30000, 'a'))")), QString());
  s_->execute(QStringLiteral("CREATE TABLE ZORDA.R (N NUMBER)"));
  check({
      {QStringLiteral("SELECT LENGTH(C || C) FROM ZORDA.L WHERE ID = 3"), QStringLiteral("60000")},
      {QStringLiteral("DECLARE c CLOB := RPAD('a', 30000, 'a'); BEGIN c := c || c; INSERT INTO ZORDA.R VALUES (LENGTH(c)); END;"),
       QString()},
      {QStringLiteral("SELECT N FROM ZORDA.R"), QStringLiteral("60000")},
      {QStringLiteral("SELECT LENGTH(C) FROM ZORDA.L WHERE ID = 1"), QStringLiteral("100000")},
      {QStringLiteral("SELECT LENGTH(C || 'x') FROM ZORDA.L WHERE ID = 1"), QStringLiteral("100001")},
      {QStringLiteral("SELECT LENGTH(REPLACE(C, 'a', 'bb')) FROM ZORDA.L WHERE ID = 1"), QStringLiteral("200000")},
  });
  // Past kMaxLobBytes no value is built.
  const QString half(int(kMaxLobBytes / 2) + 1, QLatin1Char('b'));
  ASSERT_EQ(outcome(QStringLiteral("INSERT INTO ZORDA.L VALUES (2, :c)"), {{QStringLiteral("C"), Value::text(half)}}), QString());
  EXPECT_EQ(outcome(QStringLiteral("SELECT LENGTH(C || C) FROM ZORDA.L WHERE ID = 2")),
            QStringLiteral("ORA-22925: operation would exceed maximum size allowed for a LOB value (67108864 bytes)"));
}

TEST_F(EngineLimits, ABindTooLongIsRefusedAndNothingIsStored) {
  s_->execute(QStringLiteral("CREATE TABLE ZORDA.B (ID NUMBER, C CLOB, B BLOB)"));
  const QString refused = QStringLiteral("ORA-22925: operation would exceed maximum size allowed for a LOB value (67108864 bytes)");
  const QString text(int(kMaxLobBytes) + 1, QLatin1Char('x'));
  EXPECT_EQ(outcome(QStringLiteral("INSERT INTO ZORDA.B (ID, C) VALUES (1, :c)"), {{QStringLiteral("C"), Value::text(text)}}), refused);
  const QByteArray bytes(int(kMaxLobBytes) + 1, 'y');
  EXPECT_EQ(outcome(QStringLiteral("INSERT INTO ZORDA.B (ID, B) VALUES (2, :b)"), {{QStringLiteral("B"), Value::blob(bytes)}}), refused);
  // Multibyte text: fewer characters than the limit, more bytes.
  const QString wide(int(kMaxLobBytes / 2) + 1, QChar(0x00E9));
  EXPECT_EQ(outcome(QStringLiteral("INSERT INTO ZORDA.B (ID, C) VALUES (3, :c)"), {{QStringLiteral("C"), Value::text(wide)}}), refused);
  EXPECT_EQ(outcome(QStringLiteral("SELECT COUNT(*) FROM ZORDA.B")), QStringLiteral("0"));
}

}  // namespace
