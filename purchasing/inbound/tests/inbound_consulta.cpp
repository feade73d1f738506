// The inbound units' short reads: a statement read again takes the query the last read gave back,
// prepared, and must read as a query of its own would.
#include "inboundtest.h"
#include "purchasing/inbound/ConsultaNota.h"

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

}  // namespace
