// Named SQL blocks switched off and on, text replacement per SQL line.
#include "framework/globallib/BlocoSQL.h"
#include "testbase.h"

using namespace zorda::framework;

namespace {

const QString kAtivo = QStringLiteral(
    "SELECT * FROM ZORDA_VEN.PEDIDO P\n"
    " WHERE 1 = 1\n"
    "/*CRITERIO-00(I)*/ AND P.CODIGO_CLIENTE = :A /*CRITERIO-00(F)*/\n"
    "/*CRITERIO-01(I)*/ AND P.DATA >= :DATA_INICIAL /*CRITERIO-01(F)*/\n"
    "/*CRITERIO-00(I)*/ AND P.SITUACAO = :B /*CRITERIO-00(F)*/\n");

const QString kInativo00 = QStringLiteral(
    "SELECT * FROM ZORDA_VEN.PEDIDO P\n"
    " WHERE 1 = 1\n"
    "/*CRITERIO-00(R) AND P.CODIGO_CLIENTE = ::A CRITERIO-00(R)*/\n"
    "/*CRITERIO-01(I)*/ AND P.DATA >= :DATA_INICIAL /*CRITERIO-01(F)*/\n"
    "/*CRITERIO-00(R) AND P.SITUACAO = ::B CRITERIO-00(R)*/\n");

}  // namespace

TEST(GlobalLibBlocos, SwitchedBothWaysWithAnExactRoundTrip) {
  const QStringList nome{QStringLiteral("CRITERIO-00")};
  const QString desligado = AtivaBlocoSQLTexto(kAtivo, nome, false);
  EXPECT_EQ(desligado, kInativo00);  // both blocks of the name, colons doubled
  EXPECT_EQ(AtivaBlocoSQLTexto(desligado, nome, true), kAtivo);
  // Switching to the state a block already has changes nothing.
  EXPECT_EQ(AtivaBlocoSQLTexto(kAtivo, nome, true), kAtivo);
  EXPECT_EQ(AtivaBlocoSQLTexto(desligado, nome, false), desligado);
}

TEST(GlobalLibBlocos, NamesAreMatchedWholeAndInOrder) {
  EXPECT_EQ(AtivaBlocoSQLTexto(kAtivo, {QStringLiteral("CRITERIO-0")}, false), kAtivo);
  EXPECT_EQ(AtivaBlocoSQLTexto(kAtivo, {QStringLiteral("NAO-EXISTE")}, false), kAtivo);
  const QString todos = AtivaBlocoSQLTexto(kAtivo, {QStringLiteral("CRITERIO-00"), QStringLiteral("CRITERIO-01")}, false);
  EXPECT_TRUE(todos.contains(QStringLiteral("/*CRITERIO-01(R) AND P.DATA >= ::DATA_INICIAL CRITERIO-01(R)*/")));
  EXPECT_EQ(AtivaBlocoSQLTexto(todos, {QStringLiteral("CRITERIO-01"), QStringLiteral("CRITERIO-00")}, true), kAtivo);
  // A stray end marker before the block does not turn the block around.
  const QString torto = QStringLiteral("/*X(F)*/ a /*X(I)*/ :P /*X(F)*/");
  EXPECT_EQ(AtivaBlocoSQLTexto(torto, {QStringLiteral("X")}, false), QStringLiteral("/*X(F)*/ a /*X(R) ::P X(R)*/"));
}

class BlocosQuery : public zorda::globallib::testing::BaseTest {};

TEST_F(BlocosQuery, TheQueryHasNoParameterOfAnInactiveBlock) {
  sql(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 10)"));
  zorda::data::Query q(base_.get());
  q.sql().setText(QStringLiteral("SELECT COUNT(*) N FROM ZORDA.CLAUSULA_IN WHERE 1 = 1\n"
                                 "/*FILTRO(I)*/ AND NUMERO = :NUMERO /*FILTRO(F)*/"));
  AtivaBlocoSQL(q, {QStringLiteral("FILTRO")}, false);
  EXPECT_EQ(q.paramCount(), 0);
  q.open();
  EXPECT_EQ(q.field(0).asInteger(), 0);  // CLAUSULA_IN rows are per connection: the owner's are not seen
  AtivaBlocoSQL(q, {QStringLiteral("FILTRO")}, true);
  EXPECT_FALSE(q.isActive());
  EXPECT_EQ(q.paramCount(), 1);
  EXPECT_EQ(q.sql().lines(), (QStringList{QStringLiteral("SELECT COUNT(*) N FROM ZORDA.CLAUSULA_IN WHERE 1 = 1"),
                                          QStringLiteral("/*FILTRO(I)*/ AND NUMERO = :NUMERO /*FILTRO(F)*/")}));
}

TEST_F(BlocosQuery, SubstituiSqlWorksLineByLine) {
  zorda::data::Query q(base_.get());
  q.sql().setLines({QStringLiteral("SELECT 1 FROM DUAL"), QStringLiteral("/*FILTRO_DATA*/"), QStringLiteral("/*FILTRO_")});
  SubstituiSQL(q, QStringLiteral("/*FILTRO_DATA*/"), QStringLiteral("WHERE SYSDATE > SYSDATE - 1"));
  SubstituiSQL(q, QStringLiteral("/*FILTRO_\n"), QStringLiteral("x"));  // split over two lines: not found
  EXPECT_EQ(q.sql().lines(), (QStringList{QStringLiteral("SELECT 1 FROM DUAL"), QStringLiteral("WHERE SYSDATE > SYSDATE - 1"),
                                          QStringLiteral("/*FILTRO_")}));
}
