// The inbound units' short reads: a statement read again takes the query the last read gave back,
// prepared, and must read as a query of its own would.
#include "inboundtest.h"
#include "purchasing/inbound/ConsultaNota.h"

#include <cstring>

namespace {

namespace consulta = zorda::purchasing::inbound::consulta;

const char* const kDois = "SELECT NVL(:A, -1) A, NVL(:B, -1) B FROM DUAL";

class ConsultaTest : public InboundTest {};

TEST_F(ConsultaTest, AReadAgainWithFewerValuesReadsTheOthersAsNull) {
  {
    auto a = consulta::abre(kDois, {{"A", 1}, {"B", 2}});
    EXPECT_EQ(a->field(0).asFloat(), 1);
    EXPECT_EQ(a->field(1).asFloat(), 2);
  }
  auto b = consulta::abre(kDois, {{"A", 3}});
  EXPECT_EQ(b->field(0).asFloat(), 3);
  EXPECT_EQ(b->field(1).asFloat(), -1);
}

TEST_F(ConsultaTest, TwoReadsOfOneTextAtOnceKeepTheirOwnRows) {
  nota(501);
  nota(502);
  const char* texto = "SELECT NOTA_ENTRADA FROM ZORDA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :S";
  auto a = consulta::abre(texto, {{"S", 501}});
  {
    auto b = consulta::abre(texto, {{"S", 502}});
    EXPECT_EQ(b->field(0).asFloat(), 502);
  }
  EXPECT_EQ(a->field(0).asFloat(), 501);
  auto c = consulta::abre(texto, {{"S", 502}});
  EXPECT_EQ(c->field(0).asFloat(), 502);
}

TEST_F(ConsultaTest, AReadSeesWhatAWriteBeforeItStored) {
  nota(503);
  const char* texto = "SELECT NOTA_ENTRADA FROM ZORDA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :S";
  EXPECT_EQ(consulta::abre(texto, {{"S", 503}})->field(0).asFloat(), 503);
  consulta::executa("UPDATE ZORDA_MAT.NOTA_ENTRADA SET NOTA_ENTRADA = :N WHERE SEQUENCIAL_NOTA_ENTRADA = :S", {{"N", 777}, {"S", 503}});
  consulta::executa("UPDATE ZORDA_MAT.NOTA_ENTRADA SET NOTA_ENTRADA = :N WHERE SEQUENCIAL_NOTA_ENTRADA = :S", {{"N", 778}, {"S", 503}});
  EXPECT_EQ(consulta::abre(texto, {{"S", 503}})->field(0).asFloat(), 778);
  EXPECT_EQ(scalar(QStringLiteral("SELECT NOTA_ENTRADA FROM ZORDA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 503")),
            QStringLiteral("778"));
}

// A statement given back to the shelf before a DDL reads the table as the DDL left it.
TEST_F(ConsultaTest, AReadAfterATableWasChangedReadsItsColumnsAsTheyAreNow) {
  exec("CREATE TABLE ZORDA_MAT.CONSULTA_DDL (A NUMBER)");
  exec("INSERT INTO ZORDA_MAT.CONSULTA_DDL (A) VALUES (1)");
  const char* texto = "SELECT * FROM ZORDA_MAT.CONSULTA_DDL";
  EXPECT_EQ(consulta::abre(texto, {})->fieldCount(), 1);
  exec("ALTER TABLE ZORDA_MAT.CONSULTA_DDL ADD (B VARCHAR2(5) DEFAULT 'novo')");
  auto q = consulta::abre(texto, {});
  ASSERT_EQ(q->fieldCount(), 2);
  EXPECT_EQ(q->field(1).asString(), QStringLiteral("novo"));
}

// A read or a write that failed leaves its statement fit for the next one, and a rolled-back write is
// not seen by the read after it.
TEST_F(ConsultaTest, AStatementThatFailedOrWasRolledBackServesTheNextCall) {
  nota(601);
  nota(602);
  const char* muda = "UPDATE ZORDA_MAT.NOTA_ENTRADA SET SEQUENCIAL_NOTA_ENTRADA = :N WHERE SEQUENCIAL_NOTA_ENTRADA = :S";
  EXPECT_ANY_THROW(consulta::executa(muda, {{"N", 602}, {"S", 601}}));
  consulta::executa(muda, {{"N", 603}, {"S", 601}});
  const char* numero = "SELECT NOTA_ENTRADA FROM ZORDA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :S";
  EXPECT_EQ(consulta::abre(numero, {{"S", 603}})->field(0).asFloat(), 601);
  const char* converte = "SELECT TO_NUMBER(:V) FROM DUAL";
  EXPECT_ANY_THROW(consulta::abre(converte, {{"V", QStringLiteral("x")}}));
  EXPECT_EQ(consulta::abre(converte, {{"V", QStringLiteral("7")}})->field(0).asFloat(), 7);
  dm->Database1.startTransaction();
  consulta::executa("UPDATE ZORDA_MAT.NOTA_ENTRADA SET NOTA_ENTRADA = :N WHERE SEQUENCIAL_NOTA_ENTRADA = :S", {{"N", 9}, {"S", 602}});
  EXPECT_EQ(consulta::abre(numero, {{"S", 602}})->field(0).asFloat(), 9);
  dm->Database1.rollback();
  EXPECT_EQ(consulta::abre(numero, {{"S", 602}})->field(0).asFloat(), 602);
}

// Each read binds its values by their own kind, whatever kind the last read of the text bound: a
// quantity with decimals after a whole one, a number after a text, a text after a date.
TEST_F(ConsultaTest, AReadBindsEachValueByItsOwnKindNotTheLastReadsOne) {
  const char* texto = "SELECT :V || '' V FROM DUAL";
  struct Vez {
    QVariant valor;
    const char* lido;
  } vezes[] = {
      {QVariant(qlonglong(3)), "3"},
      {QVariant(2.5), "2,5"},
      {QVariant(QStringLiteral("0012")), "0012"},
      {QVariant(7), "7"},
      {QVariant(QDateTime(QDate(2024, 1, 31), QTime(0, 0))), nullptr},
      {QVariant(QStringLiteral("texto")), "texto"},
  };
  for (const Vez& v : vezes) {
    // As a query of its own reads it.
    auto propria = zorda::framework::novaQuery(QString::fromUtf8(texto));
    propria->paramByName(QStringLiteral("V")).setValue(v.valor);
    propria->open();
    const QString lido = consulta::abre(texto, {{"V", v.valor}})->field(0).asString();
    EXPECT_EQ(lido, propria->field(0).asString()) << v.valor.toString().toStdString();
    if (v.lido)
      EXPECT_EQ(lido, QLatin1String(v.lido));
  }
}

}  // namespace

// A reader's text at the place another text was read from (a buffer written again) reads its own
// statement, not the query kept for the text that was there.
TEST_F(ConsultaTest, AnotherTextWhereAReadTextWasReadsItself) {
  char texto[64];
  std::strcpy(texto, "SELECT 1 A FROM DUAL");
  EXPECT_EQ(consulta::abre(texto, {})->field(0).asFloat(), 1);
  std::strcpy(texto, "SELECT 2 B FROM DUAL");
  auto q = consulta::abre(texto, {});
  EXPECT_EQ(q->field(0).fieldName(), QStringLiteral("B"));
  EXPECT_EQ(q->field(0).asFloat(), 2);
  q.reset();
  EXPECT_EQ(consulta::abre(texto, {})->field(0).asFloat(), 2);
}
