// U_ZORDA's one-query lookups on the host's connection: an entity's active flag, the ST operation
// code of a nature of operation, the release of a payable title's due date and the number of a receivable instalment.

#include "framework/U_ZORDA.h"
#include "librarytest.h"

#include <QApplication>

using namespace zorda::framework;

TEST_F(LibraryTest, EntidadeAtivaReadsTheFlagAndIsZeroForAnUnknownEntity) {
  host.execute(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) VALUES (7, 'Transportes Sul', 1)"));
  host.execute(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) VALUES (8, 'Motorista Leste', 0)"));
  EXPECT_EQ(EntidadeAtiva(7), 1);  // rows of the caller's open transaction are seen
  EXPECT_EQ(EntidadeAtiva(8), 0);
  EXPECT_EQ(EntidadeAtiva(99), 0);
}

TEST_F(LibraryTest, RetornaOperacaoSTDiefPicksTheCodeByTaxAndNatureType) {
  host.execute(QStringLiteral("INSERT INTO ZORDA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, TIPO_NATUREZA, "
                              "OPERACAO_ST_DIEF, OPERACAO_ST_DIEF_SEM) VALUES (1403, 'DE', 10, 11)"));
  host.execute(QStringLiteral("INSERT INTO ZORDA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, TIPO_NATUREZA, "
                              "OPERACAO_ST_DIEF, OPERACAO_ST_DIEF_SEM) VALUES (2403, 'FE', 20, 21)"));
  host.execute(QStringLiteral("INSERT INTO ZORDA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, TIPO_NATUREZA, "
                              "OPERACAO_ST_DIEF, OPERACAO_ST_DIEF_SEM) VALUES (3101, 'EI', 30, 31)"));
  struct Case {
    double natureza, imposto;
    QVariant expected;  // null: no nature of those types
  };
  const Case cases[] = {{1403, 0, 11}, {1403, 12.5, 10}, {2403, 0.01, 20}, {2403, 0, 21}, {3101, 5, QVariant()},
                        {9999, 5, QVariant()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.natureza);
    const QVariant v = RetornaOperacaoSTDief(QStringLiteral("'DE','FE'"), c.natureza, c.imposto);
    EXPECT_EQ(v.isNull(), c.expected.isNull());
    if (!c.expected.isNull()) {
      EXPECT_EQ(v.toInt(), c.expected.toInt());
    }
  }
}

TEST_F(LibraryTest, VerificaLiberacaoVencimentoAnswersOneOnlyForTheReleasedTitleUserAndDate) {
  host.execute(QStringLiteral("INSERT INTO ZORDA_FIN.LIBERACAO_VENCIMENTO_PAGAR VALUES "
                              "(1, 500, '123/1', 'JOAO', TO_DATE('10/03/2024', 'DD/MM/YYYY'))"));
  const QDateTime dia(QDate(2024, 3, 10), QTime(0, 0));
  struct Case {
    const char* titulo;
    const char* usuario;
    double empresa, fornecedor;
    QDateTime vencimento;
    int expected;
  };
  const Case cases[] = {
      {"123/1", "JOAO", 1, 500, dia, 1},
      {"123/1", "joao", 1, 500, dia.addSecs(3600), 1},  // the day counts, not the hour; any letter case
      {"123/1", "MARIA", 1, 500, dia, 0},
      {"123/2", "JOAO", 1, 500, dia, 0},
      {"123/1", "JOAO", 2, 500, dia, 0},
      {"123/1", "JOAO", 1, 501, dia, 0},
      {"123/1", "JOAO", 1, 500, dia.addDays(1), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.titulo) + " " + c.usuario);
    EXPECT_EQ(VerificaLiberacaoVencimento(QString::fromUtf8(c.titulo), QString::fromUtf8(c.usuario), c.empresa,
                                          c.fornecedor, c.vencimento),
              c.expected);
  }
}

TEST_F(LibraryTest, FormataNumeroTituloBuildsTheInstalmentNumberThroughConfigZorda) {
  host.execute(QStringLiteral("DELETE ZORDA.CONFIG_ZORDA"));
  EXPECT_EQ(FormataNumeroTitulo(QStringLiteral("123"), QString(), QString(), 1, 3), QString());  // no row to read it
  host.execute(QStringLiteral("INSERT INTO ZORDA.CONFIG_ZORDA (ATIVA_LOG_AUDITORIA) VALUES (0)"));
  struct Case {
    const char *numero, *separador, *formato;
    double parcela;
    const char* expected;
  };
  const Case cases[] = {
      {"123", "", "", 3, "123-03"},       // empty separator and format are null: "-" and "00"
      {" 123 ", "/", "000", 12, "123/012"},
      {"123", "-", "0", 15, "123-15"},     // a longer instalment is written whole
      {"", "", "", 4, "04"},               // no prefix: the instalment alone
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(FormataNumeroTitulo(QString::fromUtf8(c.numero), QString::fromUtf8(c.separador),
                                  QString::fromUtf8(c.formato), 1, c.parcela),
              QString::fromUtf8(c.expected));
  }
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
