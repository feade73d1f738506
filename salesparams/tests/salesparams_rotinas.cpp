// The routine library on DBXConnection and the text conversions, case by case.

#include "framework/rotinas/Rotinas.h"
#include "framework/rotinas/WorkstationSettings.h"
#include "salesparams/RotinasXE.h"
#include "salesparams/U_ZORDA7.h"
#include "salesparams/tests/salesparamstest.h"

#include <cmath>

using namespace zorda::salesparams;

// Results come back as text whatever the column type, so the numeric key column yields "7". The
// cases also separate a missing row from a row whose column is null.
TEST_F(SalesParamsTest, RetornaValorTextNullAndTheKeyWithItsOwnType) {
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, UF) VALUES (7, 'Frio Sul', 'MT')"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL) VALUES (8, NULL)"));
  struct Case {
    const char* campo;
    const char* condicao;
    QVariant chave;
    QVariant esperado;  // invalid = Null
  };
  // Key 7 is found with the condition UF = 'MT' and lost with 'GO'. Key 8 exists without a name,
  // key 9 does not exist.
  const Case cases[] = {
      {"RAZAO_SOCIAL", "", 7.0, QStringLiteral("Frio Sul")},
      {"RAZAO_SOCIAL", "UF = 'MT'", 7.0, QStringLiteral("Frio Sul")},
      {"RAZAO_SOCIAL", "UF = 'GO'", 7.0, QVariant()},      // the extra condition filters
      {"RAZAO_SOCIAL", "", 8.0, QString()},                // null column: an empty text
      {"RAZAO_SOCIAL", "", 9.0, QVariant()},               // no row: Null
      {"SEQUENCIAL_TRANSPORTADORA", "", 7.0, QStringLiteral("7")},
  };
  for (const Case& c : cases) {
    const QVariant v = RetornaValor(QStringLiteral("ZORDA_VEN.transportadora"), QLatin1String(c.campo),
                                    QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), QLatin1String(c.condicao), c.chave);
    // In Qt 6 a QVariant holding a null QString is itself not null. That is how key 8, an empty
    // text, is told apart from key 9, which gives an invalid variant.
    EXPECT_EQ(v.isNull(), !c.esperado.isValid()) << c.campo << " " << c.condicao;
    if (c.esperado.isValid()) {
      EXPECT_EQ(v.typeId(), QMetaType::QString);
      EXPECT_EQ(v.toString(), c.esperado.toString()) << c.campo << " " << c.condicao;
    }
  }
  // A text key is bound as text: '07' is not '7'.
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) VALUES (1, '07', 'Sete')"));
  const auto especie = [](const QVariant& chave) {
    return RetornaValor(QStringLiteral("ZORDA_FIN.ESPECIE_TITULO"), QStringLiteral("DESCRICAO"),
                        QStringLiteral("CODIGO_ESPECIE"), QString(), chave);
  };
  // A numeric comparison would make 7 equal to '07' and find the row.
  EXPECT_TRUE(especie(QStringLiteral("7")).isNull());
  EXPECT_EQ(especie(QStringLiteral("07")), QVariant(QStringLiteral("Sete")));
}

TEST_F(SalesParamsTest, ConfigCompanyUserSequenceServerDate) {
  EXPECT_TRUE(RetornaConfig(QStringLiteral("CALCULO_FATURAMENTO")).isNull());  // no configuration row
  exec(QStringLiteral("INSERT INTO ZORDA.CONFIG_ZORDA (CALCULO_FATURAMENTO) VALUES ('METODO_M')"));
  EXPECT_EQ(RetornaConfig(QStringLiteral("CALCULO_FATURAMENTO")).toString(), QStringLiteral("METODO_M"));
  EXPECT_EQ(RetornaEmpresa(), QVariant(1));
  EXPECT_EQ(RetornaUsuario(), QStringLiteral("ZORDA"));
  exec(QStringLiteral("CREATE SEQUENCE ZORDA_VEN.SQ_TESTE"));
  // The spaces around the name are dropped, so this call and the next draw from the same new
  // sequence and get 1, then 2.
  EXPECT_EQ(ProximoSequencial(QStringLiteral("  ZORDA_VEN.SQ_TESTE ")), 1.0);
  EXPECT_EQ(ProximoSequencial(QStringLiteral("ZORDA_VEN.SQ_TESTE")), 2.0);
  try {
    ProximoSequencial(QStringLiteral("  ZORDA_VEN.SQ_NENHUMA "));
    // Reached only if no exception came; it records the failure without throwing, so the handler
    // below does not swallow it.
    ADD_FAILURE();
  } catch (const std::exception& e) {
    // The message carries the trimmed name, not the text that was passed in.
    EXPECT_EQ(zorda::ui::exceptionText(e), QStringLiteral("Sequence ZORDA_VEN.SQ_NENHUMA não existe!"));
  }
  auto clock = zorda::data::ConnectionRegistry::instance().engineDatabase(path);
  // A fixed engine clock lets the server date be compared to the second.
  clock->clock().pin(ora::makeDateTime(2024, 3, 4, 10, 30, 15));
  EXPECT_EQ(RetornaDataServidor(), QDateTime(QDate(2024, 3, 4), QTime(10, 30, 15)));
  // The engine comes from a process-wide registry, so the clock is released again. EXPECT_EQ above
  // does not leave the test on a mismatch, so this line is still reached.
  clock->clock().unpin();
}

TEST_F(SalesParamsTest, CategoryEntityAndLayoutActivity) {
  zorda::ui::ScriptedMessages script;
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA) VALUES (1, 'Ativa', 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA) VALUES (2, 'Parada', 0)"));
  // The order follows the calls below: code 3 has no row and gives the first message, code 2 is
  // inactive and gives the second. Codes 0 and 1 must stay silent.
  script.expectMessage(QStringLiteral("Categoria não cadastrada!"))
      .expectMessage(QStringLiteral("Atenção! Esta categoria está desativada!"));
  db().close();  // code 0 needs no database
  EXPECT_TRUE(CategoriaPedidoAtiva(0));
  // The later calls read tables, so the connection closed above has to be opened again.
  conecta(QStringLiteral("1"));
  EXPECT_TRUE(CategoriaPedidoAtiva(1));
  EXPECT_FALSE(CategoriaPedidoAtiva(3));
  EXPECT_FALSE(CategoriaPedidoAtiva(2));
  EXPECT_EQ(script.verify(), QString());
  // ASSERT stops the test here if the count differs, since the next line indexes the list.
  ASSERT_EQ(script.messages.size(), 2);
  EXPECT_EQ(script.messages[0].caption, QStringLiteral("Atenção"));

  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (10, 10, 'Ana', 1)"));
  EXPECT_EQ(EntidadeAtiva(10), 1);
  EXPECT_EQ(EntidadeAtiva(11), 0);
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, ATIVO) VALUES (4, 'Caixa', 0)"));
  EXPECT_EQ(LayoutExportacaoAtivo(4), 0.0);
  // A layout without a row gives the same 0 as an inactive one, so callers cannot tell the two
  // apart. EntidadeAtiva likewise gives 0 for an unknown entity.
  EXPECT_EQ(LayoutExportacaoAtivo(5), 0.0);
  exec(QStringLiteral("UPDATE ZORDA_VEN.LAYOUT_EXP SET ATIVO = 1"));
  EXPECT_EQ(LayoutExportacaoAtivo(4), 1.0);
}

TEST_F(SalesParamsTest, RegistroAlteradoOnTheLibrarysQuery) {
  empresa(1, {QStringLiteral("SERIE='a'")});
  zorda::data::Query q(&db());
  // A null pointer and a closed query both count as unchanged, so callers need no check of their
  // own before asking.
  EXPECT_FALSE(RegistroAlterado(nullptr));
  q.sql().setText(QStringLiteral("SELECT CODIGO_EMPRESA, SERIE, ESPECIE FROM ZORDA_VEN.PARAMETROS"));
  EXPECT_FALSE(RegistroAlterado(&q));  // not open
  q.open();
  q.edit();
  // Entering edit mode is not a change by itself; a field value has to differ.
  EXPECT_FALSE(RegistroAlterado(&q));
  q.fieldByName(QStringLiteral("SERIE")).setAsString(QStringLiteral("A"));  // only the letter case
  EXPECT_TRUE(RegistroAlterado(&q));
  // Drops the edit so that the insert below starts from a clean state.
  q.cancel();
  q.insert();
  EXPECT_FALSE(RegistroAlterado(&q));  // every field null
  q.fieldByName(QStringLiteral("ESPECIE")).setAsString(QStringLiteral("NF"));
  EXPECT_TRUE(RegistroAlterado(&q));
  q.cancel();
}

TEST(RotinasXE, StationNameFromTheRemoteClientOrTheComputer) {
  // The variable belongs to the whole process, so its value is kept here and put back at the end.
  const QByteArray salvo = qgetenv("ClientName");
  qputenv("ClientName", "abc");  // too short: the computer's name
  const QString computador = zorda::rotinas::RetornaNomeEstacao();
  // Names are returned in upper case, so an accepted "abc" would have shown up as "ABC".
  EXPECT_NE(computador, QStringLiteral("ABC"));
  EXPECT_EQ(computador, computador.toUpper());
  qputenv("ClientName", "caixa");
  EXPECT_EQ(zorda::rotinas::RetornaNomeEstacao(), QStringLiteral("CAIXA"));
  qputenv("ClientName", salvo);
}

// The result is hours / 24 + minutes / 1440: "12:30" gives 0.5 + 0.0208 = 0.5208, and "25:90"
// gives 1.0417 + 0.0625 = 1.1042, more than a day. Without minutes the whole result is 0, so "12:"
// does not give 0.5.
TEST(RotinasXE, HoraParaFracaoDia) {
  struct Case {
    const char* hora;
    double esperado;
  };
  const Case cases[] = {
      {"12:30", 12.0 / 24 + 30.0 / 1440}, {"", 0}, {"00:00", 0}, {"25:90", 25.0 / 24 + 90.0 / 1440},  // no range check
      {"ab:cd", 0}, {"12:", 0}, {"07h15", 7.0 / 24 + 15.0 / 1440},  // the third character is not examined
  };
  // The tolerance absorbs rounding, as most of these fractions have no exact binary form.
  for (const Case& c : cases)
    EXPECT_NEAR(HoraParaFracaoDia(QLatin1String(c.hora)), c.esperado, 1e-12) << c.hora;
}

TEST(RotinasXE, TextRoutinesOfTheFramework) {
  // Matching runs from the left without overlap: the first two letters become "b" and the single
  // "a" left over stays.
  EXPECT_EQ(zorda::rotinas::SubstituiTexto(QStringLiteral("aaa"), QStringLiteral("aa"), QStringLiteral("b")), QStringLiteral("ba"));
  // An empty search text leaves the input as it is.
  EXPECT_EQ(zorda::rotinas::SubstituiTexto(QStringLiteral("abc"), QString(), QStringLiteral("x")), QStringLiteral("abc"));
  // Set explicitly so that the conversion below does not depend on the settings of the machine
  // running the test.
  zorda::rotinas::WorkstationSettings::current().decimalSeparator = QLatin1Char(',');
  // With a comma as decimal separator the dot only groups thousands and is dropped.
  EXPECT_EQ(zorda::rotinas::TextoParaValor(QStringLiteral("1.234,56"), 0), 1234.56);
  // Text that is not a number gives back the second argument.
  EXPECT_EQ(zorda::rotinas::TextoParaValor(QStringLiteral("sem"), 7), 7.0);
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  // Returns nonzero when a test fails, which becomes the exit code of the program.
  return RUN_ALL_TESTS();
}
