// Queries on the embedded engine: parameters across edits of the text, "::" and ":1", data types and
// directions, field classes of empty results under both field mappings, execSql, blocks with OUT
// parameters and the stored-procedure object.

#include "platform/data/currency.h"
#include "platform/data/query.h"
#include "platform/data/storedproc.h"
#include "platform/data/tests/testsupport.h"
#include "platform/engine/registry.h"

#include <QMap>
#include <malloc.h>

using namespace zorda::data;
using namespace zorda::data::testing;

namespace {

class QueryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    conn = db.connect();
    conn->execute(QStringLiteral(
        "CREATE TABLE T_ITEM (ID NUMBER(10) NOT NULL, NOME VARCHAR2(40), PRECO NUMBER(15,2), QTDE NUMBER(4), "
        "PESO NUMBER, CODIGO NUMBER(12), DATA DATE, OBS CLOB, FOTO BLOB, CONSTRAINT PK_ITEM PRIMARY KEY (ID))"));
    conn->execute(QStringLiteral("INSERT INTO T_ITEM (ID, NOME, PRECO, DATA) VALUES (1, 'Picanha', 59.9, "
                                 "TO_DATE('31/01/2024','DD/MM/YYYY'))"));
    conn->execute(QStringLiteral("INSERT INTO T_ITEM (ID, NOME, PRECO, DATA) VALUES (2, 'Alcatra', 42.5, "
                                 "TO_DATE('01/02/2024 08:30','DD/MM/YYYY HH24:MI'))"));
  }
  // Rows from ID 100 on, one a date.
  void insereDatas(const std::vector<QDateTime>& datas) {
    Query ins(conn.get());
    ins.sql().setText(QStringLiteral("INSERT INTO T_ITEM (ID, DATA) VALUES (:ID, :DATA)"));
    for (int i = 0; i < int(datas.size()); ++i) {
      ins.paramByName(QStringLiteral("ID")).setValue(100 + i);
      ins.paramByName(QStringLiteral("DATA")).setValue(datas[size_t(i)]);
      ins.execSql();
    }
  }
  TempDatabase db;
  std::unique_ptr<Connection> conn;
};

}  // namespace

TEST_F(QueryTest, ParameterValuesSurviveEditsOfTheTextMatchedByName) {
  Query q(conn.get());
  q.sql().add(QStringLiteral("SELECT NOME FROM T_ITEM"));
  q.sql().add(QStringLiteral("WHERE ID = :ID"));
  q.paramByName(QStringLiteral("id")).setValue(2);
  q.open();
  EXPECT_EQ(q.field(0).asString(), QStringLiteral("Alcatra"));
  // The framework's sort: cut at the marker, add lines, reopen.
  q.sql().add(QStringLiteral("/* Clausula ORDER BY */"));
  EXPECT_FALSE(q.isActive()) << "changing the text closes the query";
  q.sql().add(QStringLiteral("ORDER BY NOME"));
  q.sql().insert(1, QStringLiteral("/* Clausula WHERE */"));
  q.open();
  EXPECT_EQ(q.paramByName(QStringLiteral("ID")).asInteger(), 2);
  EXPECT_EQ(q.field(0).asString(), QStringLiteral("Alcatra"));
  q.sql().removeAt(2);  // the WHERE line goes, and its parameter with it
  EXPECT_EQ(q.paramCount(), 0);
  q.open();
  EXPECT_EQ(q.recordCount(), 2);
}

// A name spelled in another case finds the field of the columns open now, after the text changed.
TEST_F(QueryTest, FieldNameInAnotherCaseFollowsTheColumnsOfEachText) {
  Query q(conn.get());
  q.sql().setText(QStringLiteral("SELECT ID, NOME FROM T_ITEM WHERE ID = 1"));
  q.open();
  EXPECT_EQ(q.fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("Picanha"));
  q.sql().set(0, QStringLiteral("SELECT PRECO AS NOME, NOME AS DESCRICAO FROM T_ITEM WHERE ID = 2"));
  EXPECT_EQ(q.sql().text(), QStringLiteral("SELECT PRECO AS NOME, NOME AS DESCRICAO FROM T_ITEM WHERE ID = 2\n"));
  q.open();
  EXPECT_EQ(q.fieldByName(QStringLiteral("nome")).asFloat(), 42.5);
  EXPECT_EQ(q.fieldByName(QStringLiteral("descricao")).asString(), QStringLiteral("Alcatra"));
  q.close();
  q.sql().clear();
  q.sql().add(QStringLiteral("SELECT ID FROM T_ITEM"));
  q.open();
  try {
    q.fieldByName(QStringLiteral("nome"));
    FAIL() << "a field of the previous columns was found";
  } catch (const DataError& e) {
    EXPECT_EQ(e.text(), QStringLiteral("Campo 'nome' não encontrado"));
  }
}

// A reader may keep a field's index under the data set's fields stamp: whatever changes the fields
// or their order gives a new stamp, never one another data set holds; the same fields keep their
// indices.
TEST_F(QueryTest, FieldsStampChangesWithTheFieldsAndIsNoOtherDataSets) {
  Query q(conn.get()), outra(conn.get());
  q.sql().setText(QStringLiteral("SELECT ID, NOME FROM T_ITEM WHERE ID = 1"));
  outra.sql().setText(QStringLiteral("SELECT ID, NOME FROM T_ITEM WHERE ID = 1"));
  q.open();
  outra.open();
  const quint64 primeiro = q.fieldsStamp();
  EXPECT_NE(primeiro, outra.fieldsStamp());
  EXPECT_EQ(q.fieldByName(QStringLiteral("NOME")).index(), 1);
  // Closed and opened again on the same columns: what the stamp names still holds.
  q.close();
  q.open();
  EXPECT_EQ(q.field(1).fieldName(), QStringLiteral("NOME"));
  // The same query for another statement, the columns in another order.
  q.close();
  q.sql().setText(QStringLiteral("SELECT NOME, ID FROM T_ITEM WHERE ID = 2"));
  q.open();
  const quint64 segundo = q.fieldsStamp();
  EXPECT_NE(segundo, primeiro);
  EXPECT_NE(segundo, outra.fieldsStamp());
  EXPECT_EQ(q.fieldByName(QStringLiteral("NOME")).index(), 0);
  // A column more, then one fewer.
  q.close();
  q.sql().setText(QStringLiteral("SELECT NOME, ID, PRECO FROM T_ITEM WHERE ID = 2"));
  q.open();
  const quint64 terceiro = q.fieldsStamp();
  EXPECT_NE(terceiro, segundo);
  q.close();
  q.sql().setText(QStringLiteral("SELECT NOME FROM T_ITEM WHERE ID = 2"));
  q.open();
  EXPECT_NE(q.fieldsStamp(), terceiro);
  EXPECT_NE(q.fieldsStamp(), segundo);
  // Persistent fields, a calculated one added, then the fields cleared.
  q.close();
  q.addField(FieldType::String, QStringLiteral("NOME"), 40);
  const quint64 persistentes = q.fieldsStamp();
  q.addField(FieldType::String, QStringLiteral("ROTULO"), 40, FieldKind::Calculated);
  EXPECT_NE(q.fieldsStamp(), persistentes);
  const quint64 comCalculado = q.fieldsStamp();
  q.clearFields();
  EXPECT_NE(q.fieldsStamp(), comCalculado);
}

TEST_F(QueryTest, UnknownParameterNameIsAnErrorThatNamesIt) {
  Query q(conn.get());
  q.sql().setText(QStringLiteral("SELECT * FROM T_ITEM WHERE ID = :ID"));
  EXPECT_EQ(errorText([&] { q.paramByName(QStringLiteral("CODIGO")); }),
            QStringLiteral("Parâmetro 'CODIGO' não encontrado"));
}

TEST_F(QueryTest, SameParameterTwiceNumericNamesAndDoubledColons) {
  Query q(conn.get());
  q.sql().setText(QStringLiteral(
      "SELECT NOME, TO_CHAR(DATA, 'HH24:MI') HORA FROM T_ITEM WHERE ID = :1 OR (ID > :1 AND NOME = :NOME)\n"
      "/*CRITERIO-00(R) AND PRECO > ::PRECO CRITERIO-00(R)*/ ORDER BY ID"));
  EXPECT_EQ(q.paramCount(), 2);
  q.params()[0].setValue(1);
  q.paramByName(QStringLiteral("nome")).setAsString(QStringLiteral("Alcatra"));
  q.open();
  ASSERT_EQ(q.recordCount(), 2);
  EXPECT_EQ(q.fieldByName(QStringLiteral("HORA")).asString(), QStringLiteral("00:00"));
  q.next();
  EXPECT_EQ(q.fieldByName(QStringLiteral("HORA")).asString(), QStringLiteral("08:30"));
}

TEST_F(QueryTest, TextAssignedToADateTimeParameterUsesTheShortDateFormat) {
  Query q(conn.get());
  q.sql().setText(QStringLiteral("SELECT NOME FROM T_ITEM WHERE DATA >= :INICIO"));
  Param& p = q.paramByName(QStringLiteral("INICIO"));
  p.setDataType(FieldType::DateTime);
  p.setValue(QStringLiteral("01/02/2024"));
  EXPECT_EQ(p.value().toDateTime(), QDateTime(QDate(2024, 2, 1), QTime(0, 0)));
  q.open();
  EXPECT_EQ(q.recordCount(), 1);
  EXPECT_EQ(errorText([&] { p.setValue(QStringLiteral("31/02/2024")); }),
            QStringLiteral("'31/02/2024' não é uma data e hora válida"));
}

TEST_F(QueryTest, FieldClassesOfAnEmptyResultUnderBothMappings) {
  struct Case {
    const char* column;
    const char* allFloat;
    const char* fireDac;
  };
  const std::vector<Case> cases = {
      {"ID", "TFloatField", "TBCDField"},          {"NOME", "TStringField", "TStringField"},
      {"PRECO", "TFloatField", "TFloatField"},     {"QTDE", "TFloatField", "TSmallintField"},
      {"PESO", "TFloatField", "TFloatField"},      {"CODIGO", "TFloatField", "TBCDField"},
      {"DATA", "TDateTimeField", "TDateTimeField"}, {"OBS", "TMemoField", "TMemoField"},
      {"FOTO", "TBlobField", "TBlobField"},
  };
  for (FieldMapping m : {FieldMapping::AllNumbersFloat, FieldMapping::FireDacRules}) {
    conn->setFieldMapping(m);
    Query q(conn.get());
    q.sql().setText(QStringLiteral("SELECT * FROM T_ITEM WHERE 1 = 0"));
    q.open();
    EXPECT_TRUE(q.isEmpty());
    for (const auto& c : cases) {
      const Field& f = q.fieldByName(QString::fromLatin1(c.column));
      EXPECT_STREQ(f.className(), m == FieldMapping::AllNumbersFloat ? c.allFloat : c.fireDac) << c.column;
    }
    EXPECT_EQ(q.fieldByName(QStringLiteral("NOME")).size(), 40);
    EXPECT_EQ(q.fieldByName(QStringLiteral("ID")).required(), m == FieldMapping::FireDacRules);
  }
  conn->setFieldMapping(FieldMapping::AllNumbersFloat);
  Query q(conn.get());
  q.sql().setText(QStringLiteral("SELECT COUNT(*) N, MAX(ID) M FROM T_ITEM"));
  q.open();
  EXPECT_STREQ(q.field(0).className(), "TFloatField");
  EXPECT_TRUE(dynamic_cast<FloatField*>(&q.field(1)));
}

// An expression takes its first branch's column type, so a whole-number field can be handed a value
// beyond 32 bits: it holds it whole.
TEST_F(QueryTest, AWholeNumberFieldHoldsAValueBeyond32Bits) {
  conn->setFieldMapping(FieldMapping::FireDacRules);
  conn->execute(QStringLiteral("CREATE TABLE T_LOTE (ID NUMBER(10), SEQ NUMBER(8))"));
  conn->execute(QStringLiteral("INSERT INTO T_LOTE (ID, SEQ) VALUES (1, NULL)"));
  conn->execute(QStringLiteral("INSERT INTO T_LOTE (ID, SEQ) VALUES (2, 12345678)"));
  Query q(conn.get());
  q.sql().setText(QStringLiteral("SELECT NVL(SEQ, 3000000000) AS SEQ, NVL(SEQ, -5000000000) AS NEG FROM T_LOTE ORDER BY ID"));
  q.open();
  ASSERT_STREQ(q.fieldByName(QStringLiteral("SEQ")).className(), "TIntegerField");
  EXPECT_EQ(q.fieldByName(QStringLiteral("SEQ")).asString(), QStringLiteral("3000000000"));
  EXPECT_EQ(q.fieldByName(QStringLiteral("NEG")).asString(), QStringLiteral("-5000000000"));
  EXPECT_EQ(q.fieldByName(QStringLiteral("SEQ")).asFloat(), 3e9);
  q.next();
  EXPECT_EQ(q.fieldByName(QStringLiteral("SEQ")).asString(), QStringLiteral("12345678"));
  EXPECT_TRUE(q.locate(QStringLiteral("SEQ"), qlonglong(3000000000)));
  EXPECT_EQ(q.recNo(), 1);
}

TEST_F(QueryTest, ExecSqlRowsAffectedAndLongParameters) {
  Query q(conn.get());
  q.sql().setText(QStringLiteral("UPDATE T_ITEM SET OBS = :OBS, FOTO = :FOTO WHERE ID >= :ID"));
  const QString longText(10000, QLatin1Char('x'));
  q.paramByName(QStringLiteral("OBS")).setAsMemo(longText);
  q.paramByName(QStringLiteral("FOTO")).setAsBlob(QByteArray("\x00\x01\x02\xff", 4));
  q.paramByName(QStringLiteral("ID")).setValue(1);
  q.execSql();
  EXPECT_EQ(q.rowsAffected(), 2);
  Query r(conn.get());
  r.sql().setText(QStringLiteral("SELECT OBS, FOTO FROM T_ITEM WHERE ID = 2"));
  r.open();
  EXPECT_EQ(r.field(0).asString(), longText);
  EXPECT_EQ(r.field(1).asBytes(), QByteArray("\x00\x01\x02\xff", 4));
}

// A bound number reaches the column as the value its variant holds: integers whole (beyond a
// double's 53 bits too), decimals to the column's scale, a text holding a number read as that number.
TEST_F(QueryTest, BoundNumbersOfEveryKindReachTheColumnAsTheyAre) {
  struct Caso {
    const char* coluna;
    QVariant valor;
    const char* esperado;
  };
  const std::vector<Caso> casos = {
      {"CODIGO", QVariant(int(-2147483647 - 1)), "-2147483648"},
      {"PESO", QVariant(qlonglong(9007199254740993LL)), "9007199254740993"},
      {"CODIGO", QVariant(uint(4000000000u)), "4000000000"},
      {"QTDE", QVariant::fromValue(short(-7)), "-7"},
      {"PRECO", QVariant(10.125), "10.13"},
      {"PRECO", QVariant(0.1 + 0.2), ".3"},
      {"PESO", QVariant(float(0.5f)), ".5"},
      {"PRECO", QVariant(QStringLiteral("19.99")), "19.99"},
      {"PRECO", Currency::parse(QStringLiteral("1234567890123.45"))->toVariant(), "1234567890123.45"},
  };
  int id = 200;
  for (const Caso& c : casos) {
    // Bound as the caller's variant holds it (a parameter of a Query keeps the type of its first value).
    conn->execute(QStringLiteral("INSERT INTO T_ITEM (ID, %1) VALUES (:ID, :V)").arg(QString::fromLatin1(c.coluna)),
                  {{QStringLiteral("ID"), ++id}, {QStringLiteral("V"), c.valor}});
    Query r(conn.get());
    r.sql().setText(QStringLiteral("SELECT TO_CHAR(%1) FROM T_ITEM WHERE ID = %2").arg(QString::fromLatin1(c.coluna)).arg(id));
    r.open();
    EXPECT_EQ(r.field(0).asString(), QString::fromLatin1(c.esperado)) << c.coluna << " " << c.valor.typeName();
  }
}

TEST_F(QueryTest, AQueryParameterKeepsAWholeNumberBeyondThirtyTwoBitsWhole) {
  struct Caso {
    const char* coluna;
    QVariant valor;
    bool declaradoInteiro;  // the parameter typed Integer before its value
    const char* esperado;
  };
  const std::vector<Caso> casos = {
      {"PESO", QVariant(qlonglong(9007199254740993LL)), false, "9007199254740993"},
      {"CODIGO", QVariant(uint(4000000000u)), false, "4000000000"},
      {"CODIGO", QVariant(qlonglong(-3000000000LL)), true, "-3000000000"},
      {"CODIGO", QVariant(QStringLiteral("4000000000")), true, "4000000000"},
      {"CODIGO", QVariant(1e10), true, "10000000000"},
      {"CODIGO", QVariant(2147483647), true, "2147483647"},
  };
  int id = 300;
  for (const Caso& c : casos) {
    Query w(conn.get());
    w.sql().setText(QStringLiteral("INSERT INTO T_ITEM (ID, %1) VALUES (:ID, :V)").arg(QString::fromLatin1(c.coluna)));
    w.paramByName(QStringLiteral("ID")).setValue(++id);
    if (c.declaradoInteiro)
      w.paramByName(QStringLiteral("V")).setDataType(FieldType::Integer);
    w.paramByName(QStringLiteral("V")).setValue(c.valor);
    w.execSql();
    Query r(conn.get());
    r.sql().setText(QStringLiteral("SELECT TO_CHAR(%1) FROM T_ITEM WHERE ID = %2").arg(QString::fromLatin1(c.coluna)).arg(id));
    r.open();
    EXPECT_EQ(r.field(0).asString(), QString::fromLatin1(c.esperado)) << c.coluna << " " << c.valor.typeName();
  }
  // A number no whole number holds is refused, not cut.
  Query w(conn.get());
  w.sql().setText(QStringLiteral("INSERT INTO T_ITEM (ID, CODIGO) VALUES (400, :V)"));
  w.paramByName(QStringLiteral("V")).setDataType(FieldType::Integer);
  EXPECT_EQ(errorText([&] { w.paramByName(QStringLiteral("V")).setValue(1e30); }),
            QStringLiteral("'1e+30' não é um valor inteiro válido"));
}

TEST_F(QueryTest, OpenOnAStatementWithoutRowsAndEmptyTextAreErrors) {
  Query q(conn.get());
  EXPECT_EQ(errorText([&] { q.open(); }), QStringLiteral("Nenhuma instrução SQL disponível"));
  q.sql().setText(QStringLiteral("DELETE T_ITEM WHERE 1 = 0"));
  EXPECT_EQ(errorText([&] { q.open(); }), QStringLiteral("A instrução não retorna um conjunto de registros"));
  q.sql().setText(QStringLiteral("SELECT * FROM NAO_EXISTE"));
  EXPECT_TRUE(errorText([&] { q.open(); }).startsWith(QStringLiteral("ORA-00942")));
}

TEST_F(QueryTest, BlockWithOutAndInOutParameters) {
  Query q(conn.get());
  q.sql().setText(QStringLiteral("BEGIN SELECT NOME INTO :NOME FROM T_ITEM WHERE ID = :ID; :CONT := :CONT + 1; END;"));
  q.paramByName(QStringLiteral("ID")).setValue(1);
  Param& nome = q.paramByName(QStringLiteral("NOME"));
  nome.setDataType(FieldType::String);
  nome.setDirection(ParamDirection::Output);
  Param& cont = q.paramByName(QStringLiteral("CONT"));
  cont.setDataType(FieldType::Float);
  cont.setDirection(ParamDirection::InputOutput);
  cont.setValue(41);
  q.execSql();
  EXPECT_EQ(nome.asString(), QStringLiteral("Picanha"));
  EXPECT_EQ(cont.asFloat(), 42.0);
}

TEST_F(QueryTest, StoredProcedureObjectCallsProceduresAndFunctions) {
  auto& reg = ora::Registry::global();
  if (!reg.hasName(QStringLiteral("ZORDA.PKG_TESTE_DATA.ACUMULA"))) {
    ora::Routine acumula;
    acumula.fullName = QStringLiteral("ZORDA.PKG_TESTE_DATA.ACUMULA");
    acumula.params = {{QStringLiteral("P_VALOR"), ora::ParamMode::In, ora::OraType::number()},
                      {QStringLiteral("P_TOTAL"), ora::ParamMode::InOut, ora::OraType::number()},
                      {QStringLiteral("P_TEXTO"), ora::ParamMode::Out, ora::OraType::varchar2(20)}};
    acumula.body = [](ora::CallContext& c) {
      c.setOut(1, ora::Value::real(c.arg(0).asDouble() + c.arg(1).asDouble()));
      c.setOut(2, ora::Value::text(QStringLiteral("ok")));
    };
    reg.add(acumula);
    ora::Routine dobro;
    dobro.fullName = QStringLiteral("ZORDA.PKG_TESTE_DATA.DOBRO");
    dobro.isFunction = true;
    dobro.returnType = ora::OraType::number();
    dobro.params = {{QStringLiteral("P_VALOR"), ora::ParamMode::In, ora::OraType::number()}};
    dobro.body = [](ora::CallContext& c) { c.result = ora::Value::real(c.arg(0).asDouble() * 2); };
    reg.add(dobro);
  }
  StoredProc p(conn.get());
  p.setProcedureName(QStringLiteral("ZORDA.PKG_TESTE_DATA.ACUMULA"));
  p.params().createParam(QStringLiteral("P_VALOR"), FieldType::Float).setValue(2.5);
  p.params().createParam(QStringLiteral("P_TOTAL"), FieldType::Float, ParamDirection::InputOutput).setValue(10);
  p.params().createParam(QStringLiteral("P_TEXTO"), FieldType::String, ParamDirection::Output);
  EXPECT_EQ(p.callText(), QStringLiteral("BEGIN ZORDA.PKG_TESTE_DATA.ACUMULA(:P1, :P2, :P3); END;"));
  p.execProc();
  EXPECT_EQ(p.paramByName(QStringLiteral("p_total")).asFloat(), 12.5);
  EXPECT_EQ(p.paramByName(QStringLiteral("P_TEXTO")).asString(), QStringLiteral("ok"));

  StoredProc f(conn.get());
  f.setProcedureName(QStringLiteral("ZORDA.PKG_TESTE_DATA.DOBRO"));
  f.params().createParam(QStringLiteral("Result"), FieldType::Float, ParamDirection::Result);
  f.params().createParam(QStringLiteral("P_VALOR"), FieldType::Float).setValue(21);
  EXPECT_EQ(f.callText(), QStringLiteral("BEGIN :P1 := ZORDA.PKG_TESTE_DATA.DOBRO(:P2); END;"));
  f.execProc();
  EXPECT_EQ(f.paramByName(QStringLiteral("result")).asFloat(), 42.0);
  // The result declared after the argument: the block names it first, and each value still goes to
  // its own parameter.
  StoredProc g(conn.get());
  g.setProcedureName(QStringLiteral("ZORDA.PKG_TESTE_DATA.DOBRO"));
  g.params().createParam(QStringLiteral("P_VALOR"), FieldType::Float).setValue(21);
  g.params().createParam(QStringLiteral("Result"), FieldType::Float, ParamDirection::Result);
  EXPECT_EQ(g.callText(), QStringLiteral("BEGIN :P2 := ZORDA.PKG_TESTE_DATA.DOBRO(:P1); END;"));
  g.execProc();
  EXPECT_EQ(g.paramByName(QStringLiteral("result")).asFloat(), 42.0);
  EXPECT_EQ(g.paramByName(QStringLiteral("P_VALOR")).asFloat(), 21.0);
}

TEST_F(QueryTest, RefreshKeepsThePositionAndBookmarksSurviveIt) {
  Query q(conn.get());
  q.sql().setText(QStringLiteral("SELECT ID, NOME FROM T_ITEM ORDER BY ID"));
  q.open();
  q.next();
  const Bookmark b = q.bookmark();
  conn->execute(QStringLiteral("UPDATE T_ITEM SET NOME = 'Alcatra Nova' WHERE ID = 2"));
  // The framework's AtualizaMantendoPosicao: bookmark, close, open, back to it.
  q.close();
  q.open();
  ASSERT_TRUE(q.bookmarkValid(b));
  q.gotoBookmark(b);
  EXPECT_EQ(q.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("Alcatra Nova"));
  q.first();
  q.refresh();
  EXPECT_EQ(q.recNo(), 1);
}

// A row's id stays with it while others come and go; a refresh of a query that names its key hands the
// rows it reads again the ids they had, a row new to it an id of its own, and one gone takes its id away.
TEST_F(QueryTest, RowIdsStayWithTheirRecordsAcrossAChangeAndARefreshByTheKey) {
  Query q(conn.get());
  q.sql().setText(QStringLiteral("SELECT ID, NOME FROM T_ITEM ORDER BY ID"));
  q.open();
  const auto ids = [&q] {
    QMap<int, quint64> out;
    for (int r = 0; r < q.recordCount(); ++r)
      out.insert(q.valueAt(r, 0).toInt(), q.rowIdAt(r));
    return out;
  };
  const QMap<int, quint64> antes = ids();
  ASSERT_EQ(antes.keys(), (QList<int>{1, 2}));
  EXPECT_NE(antes[1], antes[2]);
  EXPECT_EQ(q.rowIdAt(2), 0u);
  q.fieldByName(QStringLiteral("ID"))
      .setProviderFlags(ProviderFlag::InKey | ProviderFlag::InWhere | ProviderFlag::InUpdate);
  conn->execute(QStringLiteral("DELETE FROM T_ITEM WHERE ID = 1"));
  conn->execute(QStringLiteral("INSERT INTO T_ITEM (ID, NOME) VALUES (0, 'Fraldinha')"));
  q.refresh();
  const QMap<int, quint64> depois = ids();
  ASSERT_EQ(depois.keys(), (QList<int>{0, 2}));
  EXPECT_EQ(depois[2], antes[2]);
  EXPECT_NE(depois[0], antes[1]);
  EXPECT_NE(depois[0], antes[2]);
  // Closed and opened, the rows are new ones.
  q.close();
  q.open();
  EXPECT_NE(ids()[2], antes[2]);
}

// Rows another workstation adds before the current record do not move the cursor off it when the query
// names its key: the refresh stands on the same record, and a bookmark taken before it goes back to it.
TEST_F(QueryTest, ARefreshByTheKeyKeepsTheCursorAndBookmarksOnTheirRecords) {
  Query q(conn.get());
  q.sql().setText(QStringLiteral("SELECT ID, NOME FROM T_ITEM ORDER BY ID"));
  q.open();
  q.fieldByName(QStringLiteral("ID")).setProviderFlags(ProviderFlag::InKey | ProviderFlag::InWhere | ProviderFlag::InUpdate);
  const Bookmark primeiro = q.bookmark();  // ID 1
  ASSERT_TRUE(q.locate(QStringLiteral("ID"), 2));
  conn->execute(QStringLiteral("INSERT INTO T_ITEM (ID, NOME) VALUES (0, 'Fraldinha')"));
  q.refresh();
  EXPECT_EQ(q.fieldByName(QStringLiteral("ID")).asInteger(), 2);
  EXPECT_EQ(q.recNo(), 3);
  ASSERT_TRUE(q.bookmarkValid(primeiro));
  q.gotoBookmark(primeiro);
  EXPECT_EQ(q.fieldByName(QStringLiteral("ID")).asInteger(), 1);
}

TEST_F(QueryTest, OpenRaisesAfterScrollOnlyWithRows) {
  Query q(conn.get());
  QStringList events;
  q.afterOpen = [&](DataSet&) { events << QStringLiteral("afterOpen"); };
  q.afterScroll = [&](DataSet&) { events << QStringLiteral("afterScroll"); };
  q.sql().setText(QStringLiteral("SELECT * FROM T_ITEM"));
  q.open();
  q.close();
  q.sql().setText(QStringLiteral("SELECT * FROM T_ITEM WHERE 1 = 0"));
  q.open();
  EXPECT_EQ(events, (QStringList{"afterOpen", "afterScroll", "afterOpen"}));
}

// Numbers read into text fields (a bound value echoed, a text expression that falls back to a number)
// give each row its own text, also when the same statement runs again with other values.
TEST_F(QueryTest, NumbersReadIntoTextFieldsFollowEachRowAndEachRun) {
  conn->execute(QStringLiteral("INSERT INTO T_ITEM (ID) VALUES (3)"));
  conn->execute(QStringLiteral("INSERT INTO T_ITEM (ID) VALUES (4)"));
  Query q(conn.get());
  q.sql().setText(QStringLiteral("SELECT ID, NVL(NOME, ID) NOME, :P P FROM T_ITEM ORDER BY ID"));
  const auto textos = [&q](const char* campo) {
    QStringList t;
    for (q.first(); !q.eof(); q.next())
      t << (q.fieldByName(QLatin1String(campo)).isNull() ? QStringLiteral("<null>") : q.fieldByName(QLatin1String(campo)).asString());
    return t.join(u'|');
  };
  const struct {
    QVariant valor;
    const char* esperado;
  } casos[] = {{1.0, "1|1|1|1"},   {2.0, "2|2|2|2"},   {2.5, "2.5|2.5|2.5|2.5"},
               {-7.0, "-7|-7|-7|-7"}, {12.75, "12.75|12.75|12.75|12.75"}, {QVariant(), "<null>|<null>|<null>|<null>"}};
  for (const auto& c : casos) {
    q.close();
    q.paramByName(QStringLiteral("P")).setValue(c.valor);
    q.open();
    ASSERT_EQ(q.fieldByName(QStringLiteral("NOME")).dataType(), FieldType::String);
    EXPECT_EQ(textos("NOME"), QStringLiteral("Picanha|Alcatra|3|4")) << c.valor.toString().toStdString();
    EXPECT_EQ(textos("P"), QLatin1String(c.esperado)) << c.valor.toString().toStdString();
  }
}

// Dates read row after row: a few repeated ones (more than are kept at once), then a long run of new
// ones, then repeated ones again, as date-and-time and as date-only fields; each row reads its own
// value, a date-only field its day at midnight, and the next run reads them again the same.
TEST_F(QueryTest, RepeatedAndNewDatesReadAsEachRowHoldsThem) {
  const QDateTime inicio(QDate(2026, 3, 1), QTime(0, 0));
  std::vector<QDateTime> datas;
  for (int i = 0; i < 300; ++i) datas.push_back(inicio.addDays(i * 7 % 80).addSecs(3600 * (i % 3)));
  for (int i = 0; i < 300; ++i) datas.push_back(inicio.addSecs(61 * i + 1));
  for (int i = 0; i < 300; ++i) datas.push_back(inicio.addDays(i % 5));
  insereDatas(datas);
  Query q(conn.get());
  q.sql().setText(QStringLiteral("SELECT ID, DATA, TRUNC(DATA) DIA FROM T_ITEM WHERE ID >= 100 ORDER BY ID"));
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    q.close();
    q.open();
    ASSERT_EQ(q.recordCount(), int(datas.size()));
    int i = 0;
    for (q.first(); !q.eof(); q.next(), ++i) {
      const QDateTime d = datas[size_t(i)];
      ASSERT_EQ(q.fieldByName(QStringLiteral("DATA")).asDateTime(), d) << i;
      ASSERT_EQ(q.fieldByName(QStringLiteral("DIA")).asDateTime(), QDateTime(d.date(), QTime(0, 0))) << i;
    }
  }
}

// A column of new dates whose last date of a judged run repeats the one before: the column stops keeping
// dates on that very row, and the row still reads its date (freed memory is filled by the allocator here,
// so a date read from a let-go slot would not be this one).
TEST_F(QueryTest, TheRowOnWhichAColumnStopsKeepingDatesReadsItsOwn) {
  const QDateTime inicio(QDate(2026, 3, 1), QTime(8, 0));
  std::vector<QDateTime> datas;
  for (int i = 0; i < 63; ++i) datas.push_back(inicio.addSecs(3607 * i));
  for (int i = 0; i < 10; ++i) datas.push_back(datas.back());
  insereDatas(datas);
  mallopt(M_PERTURB, 0xA5);
  Query q(conn.get());
  q.sql().setText(QStringLiteral("SELECT DATA FROM T_ITEM WHERE ID >= 100 ORDER BY ID"));
  std::vector<QDateTime> lidas;
  for (int run = 0; run < 2; ++run) {
    q.close();
    q.open();
    for (q.first(); !q.eof(); q.next()) lidas.push_back(q.fieldByName(QStringLiteral("DATA")).asDateTime());
  }
  mallopt(M_PERTURB, 0);
  std::vector<QDateTime> esperadas = datas;
  esperadas.insert(esperadas.end(), datas.begin(), datas.end());
  EXPECT_EQ(lidas, esperadas);
}

// A list of many narrow rows read and closed: while its data set lives, what its closed rows keep for
// its next opening stays within 64 MB (far less than the rows took), and once the data set is let go of
// that memory is given back, on this thread as on any other.
TEST_F(QueryTest, ALongListClosedKeepsAtMostSixtyFourMegabytesAndLetGoOfGivesItAllBack) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the rows' room is read from glibc's allocator, which the address sanitizer replaces";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "the rows' room is read from glibc's allocator, which the address sanitizer replaces";
#endif
#endif
  constexpr int kLinhas = 1 << 20;
  conn->execute(QStringLiteral("INSERT INTO T_ITEM (ID, QTDE) VALUES (1000, 7)"));
  for (int n = 1; n < kLinhas; n *= 2)
    conn->execute(QStringLiteral("INSERT INTO T_ITEM (ID, QTDE) SELECT ID + %1, MOD(ID, 100) FROM T_ITEM WHERE ID >= 1000").arg(n));
  const auto emUso = [] { return size_t(mallinfo2().uordblks); };
  {
    Query soma(conn.get());  // the table's pages read once into the engine's cache
    soma.sql().setText(QStringLiteral("SELECT SUM(QTDE) S FROM T_ITEM WHERE ID >= 1000"));
    soma.open();
  }
  const size_t antes = emUso();
  size_t aberta = 0;
  size_t fechada = 0;
  {
    Query q(conn.get());
    q.sql().setText(QStringLiteral("SELECT QTDE FROM T_ITEM WHERE ID >= 1000"));
    q.open();
    q.last();
    EXPECT_EQ(q.recordCount(), kLinhas);
    aberta = emUso();
    q.close();
    fechada = emUso();
  }
  const size_t depois = emUso();
  ASSERT_GT(aberta, antes + (size_t(100) << 20)) << "the open list's rows";
  EXPECT_LT(fechada, antes + (size_t(68) << 20)) << antes << " before, " << aberta << " open, " << fechada << " closed";
  EXPECT_LT(depois, antes + (size_t(4) << 20)) << antes << " before, " << depois << " after";
}

// A query kept prepared between its openings reads the tables as they are at each opening: after a
// column is added, after the table is made again with other columns, and after the session's current
// schema changes the table an unqualified name stands for.
TEST_F(QueryTest, AKeptQueryReadsTheTablesAsTheyAreAfterADdlOrASchemaChange) {
  conn->execute(QStringLiteral("CREATE USER OUTRO IDENTIFIED BY \"o1\""));
  conn->execute(QStringLiteral("CREATE TABLE T_KEPT (A NUMBER)"));
  conn->execute(QStringLiteral("INSERT INTO T_KEPT (A) VALUES (1)"));
  conn->execute(QStringLiteral("CREATE TABLE OUTRO.T_KEPT (A VARCHAR2(10))"));
  conn->execute(QStringLiteral("INSERT INTO OUTRO.T_KEPT (A) VALUES ('do outro')"));
  Query q(conn.get());
  q.sql().setText(QStringLiteral("SELECT * FROM T_KEPT"));
  const auto read = [&q] {
    q.close();
    q.open();
    QStringList out;
    for (Field* f : q.fields())
      out << f->fieldName() + QLatin1Char('=') + f->asString();
    return out;
  };
  EXPECT_EQ(read(), QStringList{QStringLiteral("A=1")});
  struct Case {
    const char* ddl;
    QStringList seen;
  } cases[] = {
      {"ALTER TABLE T_KEPT ADD (B NUMBER DEFAULT 5)", {QStringLiteral("A=1"), QStringLiteral("B=5")}},
      {"DROP TABLE T_KEPT", {}},
      {"CREATE TABLE T_KEPT (B VARCHAR2(5), A NUMBER)", {}},
      {"INSERT INTO T_KEPT (A, B) VALUES (2, 'abc')", {QStringLiteral("B=abc"), QStringLiteral("A=2")}},
      {"ALTER SESSION SET CURRENT_SCHEMA = OUTRO", {QStringLiteral("A=do outro")}},
  };
  for (const Case& c : cases) {
    conn->execute(QString::fromUtf8(c.ddl));
    if (!c.seen.isEmpty())
      EXPECT_EQ(read(), c.seen) << c.ddl;
  }
}

// A statement's text becomes lines at CR LF, CR or LF, mixed in one text as files and editors leave
// them; a final break adds no line, blank lines stay.
TEST(SqlLinesText, ATextSplitsAtCrLfCrAndLfAlike) {
  const struct {
    const char* texto;
    QStringList linhas;
  } casos[] = {
      {"", {}},
      {"SELECT 1 FROM DUAL", {"SELECT 1 FROM DUAL"}},
      {"SELECT *\nFROM T\nWHERE A = :A\n", {"SELECT *", "FROM T", "WHERE A = :A"}},
      {"SELECT *\r\nFROM T\r\n", {"SELECT *", "FROM T"}},
      {"SELECT *\rFROM T\rWHERE 1 = 1", {"SELECT *", "FROM T", "WHERE 1 = 1"}},
      {"A\r\nB\nC\rD\r\n\r\nE", {"A", "B", "C", "D", "", "E"}},
      {"A\n\nB\n\n", {"A", "", "B", ""}},
      {"\r\n", {""}},
      {"\n\r", {"", ""}},
      {"A\r", {"A"}},
      {"A\rB\nC\nD\nE\rF", {"A", "B", "C", "D", "E", "F"}},
  };
  for (const auto& c : casos) {
    SqlLines l;
    l.setText(QString::fromLatin1(c.texto));
    EXPECT_EQ(l.lines(), c.linhas) << QString::fromLatin1(c.texto).toUtf8().toPercentEncoding().constData();
  }
}
