// Manual check of the ODBC driver against a real Oracle server: what a local ODBC source cannot show.
// Run by hand (see README.md in this folder); prints one line per check and exits non-zero on a failure.
//
//   data_oracle_check <data source or connection string> <user>
//   the password comes from the environment variable ZORDA_ODBC_PASSWORD, or is asked for

#include "platform/data/connection.h"
#include "platform/data/query.h"
#include "platform/data/storedproc.h"
#include "platform/data/updatesql.h"

#include <QCoreApplication>
#include <cstdio>
#include <functional>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

using namespace zorda::data;

namespace {

// Turns terminal echo off while the password is typed and puts the saved settings back afterwards.
// When input is piped, tcgetattr fails and the line is read without touching any terminal
// settings. The prompt goes to stderr, so stdout carries just the results.
QString askPassword() {
  std::fprintf(stderr, "Senha: ");
  termios old{};
  const bool tty = tcgetattr(STDIN_FILENO, &old) == 0;
  if (tty) {
    termios quiet = old;
    quiet.c_lflag &= ~tcflag_t(ECHO);
    tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
  }
  std::string line;
  std::getline(std::cin, line);
  if (tty)
    tcsetattr(STDIN_FILENO, TCSANOW, &old);
  // The Enter key was not echoed either, so the line break is printed here.
  std::fprintf(stderr, "\n");
  return QString::fromStdString(line);
}

int failures = 0;

// Runs one check and prints its result. Returning false and throwing DataError both count as a
// failure, the latter with its text, and the program goes on to the next check. Other exception
// types pass through.
void check(const char* name, const std::function<bool()>& f) {
  bool ok = false;
  QString error;
  try {
    ok = f();
  } catch (const DataError& e) {
    error = e.text();
  }
  std::printf("%s  %s%s\n", ok ? "PASS" : "FAIL", name, error.isEmpty() ? "" : qPrintable(QStringLiteral("  (") + error + QLatin1Char(')')));
  if (!ok)
    ++failures;
}

}  // namespace

// Exits with 2 on missing arguments, 1 when the connection or a check fails, and 0 otherwise. The
// checks share one table and build on each other's rows, so their order matters: row 1 comes from
// the named-parameter check and row 3 from the transaction check.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "uso: %s <fonte ODBC> <usuário>\n", argv[0]);
    return 2;
  }
  QString password = qEnvironmentVariable("ZORDA_ODBC_PASSWORD");
  if (password.isEmpty())
    password = askPassword();

  Connection c(QStringLiteral("Data_Base"), QStringLiteral("manual"));
  c.setDriverName(QStringLiteral("ODBC"));
  c.setParams({QStringLiteral("SERVER NAME=") + QString::fromLocal8Bit(argv[1]),
               QStringLiteral("USER NAME=") + QString::fromLocal8Bit(argv[2]), QStringLiteral("PASSWORD=") + password});
  // Connecting stays outside check() because nothing below can run without it; a failure ends the
  // program at once.
  try {
    c.open();
  } catch (const DataError& e) {
    std::printf("FAIL  connect (%s)\n", qPrintable(e.text()));
    return 1;
  }
  std::printf("PASS  connect\n");

  check("wrong password is ORA-01017 and does not show the password", [&] {
    // A second connection copies the parameters and replaces the password, leaving c open for the
    // later checks. An open that succeeds counts as a failure.
    Connection bad;
    bad.setDriverName(QStringLiteral("ODBC"));
    bad.setParams(c.params());
    bad.setParam(QStringLiteral("PASSWORD"), QStringLiteral("Errada_123"));
    try {
      bad.open();
    } catch (const DataError& e) {
      return e.text().contains(QStringLiteral("ORA-01017")) && !e.text().contains(QStringLiteral("Errada_123"));
    }
    return false;
  });

  // The block swallows the error Oracle raises when the table does not exist, as on a first run. A
  // table of this name in the user's schema is dropped with its contents.
  c.execute(QStringLiteral("BEGIN EXECUTE IMMEDIATE 'DROP TABLE ZORDA_DATA_CHECK'; EXCEPTION WHEN OTHERS THEN NULL; END;"));
  // The NUMBER columns cover different mapping rules: ten digits, four digits, two decimals, and
  // no precision at all.
  c.execute(QStringLiteral(
      "CREATE TABLE ZORDA_DATA_CHECK (ID NUMBER(10) PRIMARY KEY, QTDE NUMBER(4), VALOR NUMBER(15,2), PESO NUMBER, "
      "NOME VARCHAR2(40), DATA DATE, OBS CLOB, FOTO BLOB)"));

  for (FieldMapping m : {FieldMapping::AllNumbersFloat, FieldMapping::FireDacRules}) {
    c.setFieldMapping(m);
    check(m == FieldMapping::AllNumbersFloat ? "field classes: every NUMBER a float field"
                                             : "field classes: PatchVendas' rules",
          [&] {
            Query q(&c);
            // The condition is true for no row: the column descriptions alone are needed to create
            // the fields.
            q.sql().setText(QStringLiteral("SELECT * FROM ZORDA_DATA_CHECK WHERE 1 = 0"));
            q.open();
            const bool all = m == FieldMapping::AllNumbersFloat;
            bool ok = true;
            // Notes a mismatch and carries on, so one run lists all the wrong columns. The
            // std::string makes this a comparison of characters instead of pointers.
            auto expect = [&](const char* field, const char* cls) {
              const char* got = q.fieldByName(QString::fromLatin1(field)).className();
              if (std::string(got) != cls) {
                std::printf("      %s is %s, expected %s\n", field, got, cls);
                ok = false;
              }
            };
            // NUMBER(10) has more than the eight digits that FireDacRules still maps to an
            // integer, so it becomes a BCD field there.
            expect("ID", all ? "TFloatField" : "TBCDField");
            expect("QTDE", all ? "TFloatField" : "TSmallintField");
            expect("VALOR", "TFloatField");
            expect("PESO", "TFloatField");
            expect("NOME", "TStringField");
            expect("DATA", "TDateTimeField");
            expect("OBS", "TMemoField");
            expect("FOTO", "TBlobField");
            return ok;
          });
  }
  // The loop ends with FireDacRules set; the remaining checks run with float fields.
  c.setFieldMapping(FieldMapping::AllNumbersFloat);

  check("named parameters, one used twice, and a date parameter from text", [&] {
    Query ins(&c);
    // ID is set once but stands in two places, so the 1 must reach QTDE as well, which the query
    // below reads back.
    ins.sql().setText(QStringLiteral("INSERT INTO ZORDA_DATA_CHECK (ID, QTDE, NOME, DATA) VALUES (:ID, :ID, :NOME, :DATA)"));
    ins.paramByName(QStringLiteral("ID")).setValue(1);
    ins.paramByName(QStringLiteral("NOME")).setValue(QStringLiteral("Açougue São João"));
    Param& d = ins.paramByName(QStringLiteral("DATA"));
    // The type is set before the value so that the text is taken as a date. Day 31 cannot pass for
    // a month, so swapped parts would show.
    d.setDataType(FieldType::DateTime);
    d.setValue(QStringLiteral("31/01/2024"));
    ins.execSql();
    Query q(&c);
    q.sql().setText(QStringLiteral("SELECT QTDE, NOME, DATA FROM ZORDA_DATA_CHECK WHERE ID = :ID"));
    q.paramByName(QStringLiteral("ID")).setValue(1);
    q.open();
    return q.field(0).asInteger() == 1 && q.field(1).asString() == QStringLiteral("Açougue São João") &&
           q.field(2).asString() == QStringLiteral("31/01/2024");
  });

  check("OUT and IN OUT binds of an anonymous block", [&] {
    Query q(&c);
    q.sql().setText(QStringLiteral("BEGIN SELECT NOME INTO :NOME FROM ZORDA_DATA_CHECK WHERE ID = 1; :N := :N + 1; END;"));
    // Both references point into the query's own parameters, where execSql leaves the answers: N
    // goes in as 41 and comes back as 42.
    Param& nome = q.paramByName(QStringLiteral("NOME"));
    nome.setDataType(FieldType::String);
    nome.setDirection(ParamDirection::Output);
    nome.setValue(QString(40, QLatin1Char(' ')));  // room for the answer
    Param& n = q.paramByName(QStringLiteral("N"));
    n.setDataType(FieldType::Float);
    n.setDirection(ParamDirection::InputOutput);
    n.setValue(41);
    q.execSql();
    return nome.asString() == QStringLiteral("Açougue São João") && n.asFloat() == 42.0;
  });

  check("function result through the stored-procedure object", [&] {
    StoredProc f(&c);
    // NVL is built into Oracle, so no function has to be created. With A null it returns B, and
    // the ten blanks in Result leave room for the six letters of the answer.
    f.setProcedureName(QStringLiteral("NVL"));
    f.params().createParam(QStringLiteral("Result"), FieldType::String, ParamDirection::Result).setValue(QString(10, QLatin1Char(' ')));
    f.params().createParam(QStringLiteral("A"), FieldType::String).setValue(QVariant());
    f.params().createParam(QStringLiteral("B"), FieldType::String).setValue(QStringLiteral("padrão"));
    f.execProc();
    return f.paramByName(QStringLiteral("Result")).asString() == QStringLiteral("padrão");
  });

  check("transaction: rollback undoes, a block's COMMIT keeps the transaction flag", [&] {
    c.startTransaction();
    c.execute(QStringLiteral("INSERT INTO ZORDA_DATA_CHECK (ID) VALUES (2)"));
    c.rollback();
    c.startTransaction();
    // The COMMIT inside the block makes row 3 permanent, so the rollback below cannot remove it.
    // Row 2 was rolled back, which leaves a count of 1, and the flag read in between must still be
    // true.
    c.execute(QStringLiteral("BEGIN INSERT INTO ZORDA_DATA_CHECK (ID) VALUES (3); COMMIT; END;"));
    const bool still = c.inTransaction();
    c.rollback();
    Query q(&c);
    q.sql().setText(QStringLiteral("SELECT COUNT(*) FROM ZORDA_DATA_CHECK WHERE ID IN (2, 3)"));
    q.open();
    return still && q.field(0).asInteger() == 1;
  });

  check("cached update with OLD_ values, constraint text kept", [&] {
    UpdateSql upd;
    // OLD_ID carries the value as fetched, 3, and ID the edited one, 1. Row 1 already exists, so
    // the primary key refuses the update.
    upd.modifySql().setText(QStringLiteral("UPDATE ZORDA_DATA_CHECK SET ID = :ID WHERE ID = :OLD_ID"));
    Query q(&c);
    q.sql().setText(QStringLiteral("SELECT ID FROM ZORDA_DATA_CHECK WHERE ID = 3"));
    q.setCachedUpdates(true);
    q.setUpdateObject(&upd);
    q.open();
    q.edit();
    q.field(0).setValue(1);  // duplicate key
    // With cached updates the change is just held here; the server sees it in applyUpdates, where
    // the error is expected.
    q.post();
    try {
      q.applyUpdates();
    } catch (const DatabaseError& e) {
      // The text must begin with the Oracle code, with no driver prefix in front of it.
      return e.text().startsWith(QStringLiteral("ORA-00001"));
    }
    return false;
  });

  check("long texts and blobs round trip", [&] {
    Query u(&c);
    u.sql().setText(QStringLiteral("UPDATE ZORDA_DATA_CHECK SET OBS = :OBS, FOTO = :FOTO WHERE ID = 1"));
    // Both sizes lie beyond the 32767 bytes of a PL/SQL VARCHAR2 or RAW, so they do not fit an
    // ordinary text or binary bind. The check compares lengths, not contents.
    u.paramByName(QStringLiteral("OBS")).setAsMemo(QString(50000, QLatin1Char('x')));
    u.paramByName(QStringLiteral("FOTO")).setAsBlob(QByteArray(70000, '\x7f'));
    u.execSql();
    Query q(&c);
    q.sql().setText(QStringLiteral("SELECT OBS, FOTO FROM ZORDA_DATA_CHECK WHERE ID = 1"));
    q.open();
    return q.field(0).asString().size() == 50000 && q.field(1).asBytes().size() == 70000;
  });

  c.execute(QStringLiteral("DROP TABLE ZORDA_DATA_CHECK"));
  std::printf("%d falha(s)\n", failures);
  // The count is reduced to 0 or 1 because an exit status keeps only its low eight bits.
  return failures ? 1 : 0;
}
