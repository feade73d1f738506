// The Halvisca return forms: the page against the one written from the table (the inbound invoice's
// own rural property), the carry-forward table, the number drawn in one transaction with the pages,
// the six-digit rule, the reprints, and HalviscaNovo's IPI columns.

#include "devolucaotest.h"

#include "printing/layouts/return/U_Impressao_Nota_Devolucao_Halvisca.h"

using namespace zorda::layouts::devolucao;

namespace {

class DevolucaoHalvisca : public Devolucao {
 public:
  void semObservacaoIcms() { exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = NULL")); }
};

TEST_F(DevolucaoHalvisca, Pagina) {
  itens(1);
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, VALOR_TOTAL,"
                      " BASE_CALCULO_ICMS, VALOR_ICMS, ALIQUOTA_ICMS) VALUES (1, 9001, 100, 90, 10.8, 12)"));
  exec(QStringLiteral("INSERT INTO ZORDA_COOP.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ENDERECO, CNPJ, TELEFONE)"
                      " VALUES (31, 'SITIO BOA VISTA', '11222333000181', '(43) 9999-0000')"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_ENTRADA SET ID_PROPRIEDADE_RURAL = 31"));
  // the host's screen names another property: not read by these forms
  tela.objeto.setProperty("id_propriedade", 99.0);
  ASSERT_TRUE(imprimeAs(ImprimeNotaDevolucaoHalvisca));
  ASSERT_EQ(paginas(), 1);
  const auto& page = captura.documents().at(0).document.pages.at(0);
  EXPECT_EQ(page.lines, 68);
  EXPECT_EQ(page.columns, 80);
  const QStringList esperado = ordena({
      em(3, 112, "X"),
      em(3, 130, "1000"),
      em(8, 24, "DEVOLUCAO DE VENDA"),
      em(8, 50, "1201"),
      em(11, 24, "1- MERCADO BOM PRECO LTDA"),
      em(11, 101, "11222333000181"),
      em(11, 126, "04/03/2024"),
      em(13, 24, "SITIO BOA VISTA"),
      em(13, 81, "CENTRO"),
      em(13, 109, "86000-000"),
      em(13, 126, "05/03/2024"),
      em(15, 24, "LONDRINA"),
      em(15, 75, "(43) 9999-0000"),
      em(15, 92, "PR"),
      em(15, 102, "9012345678"),
      // the item and its ICMS observation (two counted rows)
      em(19, 24, "    101"), em(19, 33, "PRODUTO 1"), em(19, 89, "000"), em(19, 95, "     1,000"),
      em(19, 107, "     10,00"), em(19, 122, "      10,00"), em(19, 133, "  12%"),
      em(20, 33, QString(80, u'O')),
      em(41, 24, "          90,00"), em(41, 41, "          10,80"), em(41, 72, "0,00"), em(41, 94, "0,00"),
      em(41, 105, "               100,00"),
      em(43, 24, "           0,00"), em(43, 52, "0,00"), em(43, 94, "0,00"), em(43, 105, "               100,00"),
      em(46, 24, "O PROPRIO"), em(46, 91, "2"),
      em(50, 30, "0"), em(50, 46, "CAIXAS"), em(50, 102, "   12,000"), em(50, 119, "   10,000"),
      em(53, 78, "CODIGO DO POSTO FISCAL: "),
      em(64, 124, "1000"),
  });
  EXPECT_EQ(pagina().join(u'\n').toStdString(), esperado.join(u'\n').toStdString());
  // recorded with its number; the sequence moved up to it
  EXPECT_EQ(devolucao(), QStringLiteral("I:1000"));
  EXPECT_EQ(sequenciaDaEmpresa1(), QStringLiteral("1000"));
}

// HalviscaNovo against the page written from its table: the Halvisca page with the item columns
// moved and the outgoing item's IPI; the address, telephone and state registration of the inbound
// invoice's rural property.
TEST_F(DevolucaoHalvisca, PaginaNovo) {
  itens(1);
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_SAIDA_PRODUTO SET ALIQUOTA_IPI = 5, VALOR_IPI = 1234.5"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, VALOR_TOTAL,"
                      " BASE_CALCULO_ICMS, VALOR_ICMS, ALIQUOTA_ICMS) VALUES (1, 9001, 100, 90, 10.8, 12)"));
  exec(QStringLiteral("INSERT INTO ZORDA_COOP.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ENDERECO, CIDADE, CNPJ, TELEFONE,"
                      " INSCRICAO_ESTADUAL, INSCRICAO_PRODUTOR) VALUES (31, 'SITIO BOA VISTA', 'CAMBE', '11222333000181',"
                      " '(43) 9999-0000', '7778889990', 'PRODUTOR 1')"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_ENTRADA SET ID_PROPRIEDADE_RURAL = 31"));
  ASSERT_TRUE(imprimeAs(ImprimeNotaDevolucaoHalviscaNovo));
  ASSERT_EQ(paginas(), 1);
  const auto& page = captura.documents().at(0).document.pages.at(0);
  EXPECT_EQ(page.lines, 68);
  EXPECT_EQ(page.columns, 80);
  const QStringList esperado = ordena({
      em(3, 112, "X"),
      em(3, 130, "1000"),
      em(8, 24, "DEVOLUCAO DE VENDA"),
      em(8, 50, "1201"),
      em(11, 24, "1- MERCADO BOM PRECO LTDA"),
      em(11, 101, "11222333000181"),
      em(11, 126, "04/03/2024"),
      em(13, 24, "SITIO BOA VISTA"),
      em(13, 81, "CENTRO"),
      em(13, 109, "86000-000"),
      em(13, 126, "05/03/2024"),
      em(15, 24, "CAMBE"),
      em(15, 75, "(43) 9999-0000"),
      em(15, 92, "PR"),
      em(15, 102, "7778889990"),
      em(19, 24, "    101"), em(19, 33, "PRODUTO 1"), em(19, 80, "000"), em(19, 88, "     1,000"),
      em(19, 96, "     10,00"), em(19, 111, "      10,00"), em(19, 123, "12%"), em(19, 127, " 5%"), em(19, 129, " 1.234,50"),
      em(20, 33, QString(80, u'O')),
      em(41, 24, "          90,00"), em(41, 41, "          10,80"), em(41, 72, "0,00"), em(41, 94, "0,00"),
      em(41, 105, "               100,00"),
      em(43, 24, "           0,00"), em(43, 52, "0,00"), em(43, 94, "0,00"), em(43, 105, "               100,00"),
      em(46, 24, "O PROPRIO"), em(46, 91, "2"),
      em(50, 30, "0"), em(50, 46, "CAIXAS"), em(50, 102, "   12,000"), em(50, 119, "   10,000"),
      em(53, 78, "CODIGO DO POSTO FISCAL: "),
      em(64, 124, "1000"),
  });
  EXPECT_EQ(pagina().join(u'\n').toStdString(), esperado.join(u'\n').toStdString());
  EXPECT_EQ(devolucao(), QStringLiteral("I:1000"));
}

// Rows and pages: where the carried totals print (the totals are the inbound invoice's).
struct CasoHalvisca {
  const char* nome;
  int linhas;  // item rows without observation
  int paginas;
  QStringList primeira, ultima;  // texts of the first and of the last page
};

class DevolucaoHalviscaFolhas : public DevolucaoHalvisca, public ::testing::WithParamInterface<CasoHalvisca> {};

TEST_P(DevolucaoHalviscaFolhas, Transporte) {
  const CasoHalvisca& c = GetParam();
  semObservacaoIcms();
  itens(c.linhas);
  ASSERT_TRUE(imprimeAs(ImprimeNotaDevolucaoHalvisca));
  ASSERT_EQ(paginas(), c.paginas);
  const QStringList primeira = pagina(0, 0), ultima = pagina(0, c.paginas - 1);
  for (const QString& t : c.primeira)
    EXPECT_TRUE(primeira.contains(t)) << t.toStdString();
  for (const QString& t : c.ultima)
    EXPECT_TRUE(ultima.contains(t)) << t.toStdString();
  const auto carrega = [](const QStringList& p) {
    return std::count_if(p.begin(), p.end(), [](const QString& t) { return t.contains(QLatin1String("TRANSPORT")); });
  };
  if (c.paginas == 1)
    EXPECT_EQ(carrega(primeira), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Folhas, DevolucaoHalviscaFolhas,
    ::testing::Values(
        CasoHalvisca{"vinte_numa_pagina", 20, 1, {em(38, 122, "      10,00"), em(41, 105, "               100,00")}, {}},
        CasoHalvisca{"vinte_e_uma",
                     21,
                     2,
                     {em(37, 122, "      10,00"), em(38, 32, "A TRANSPORTAR....    190,00"), em(41, 24, "******"),
                      em(50, 64, "DIVERSAS"), em(64, 124, "1000")},
                     {em(3, 130, "1000"), em(13, 109, "86000--00"), em(19, 32, "DE TRANSPORTE .....  190,00"),
                      em(20, 122, "      10,00"), em(21, 122, "      10,00"), em(41, 105, "               100,00")}},
        // the second page holds 18 rows once it opened with the carried total
        CasoHalvisca{"quarenta_e_uma",
                     41,
                     3,
                     {em(38, 32, "A TRANSPORTAR....    190,00")},
                     {em(19, 32, "DE TRANSPORTE .....  370,00"), em(22, 122, "      10,00"),
                      em(41, 105, "               100,00")}}),
    [](const auto& info) { return std::string(info.param.nome); });

// Items with ICMS observations count two rows each: the page is full once its rows reach 19, so a
// count that steps from 18 to 20 still closes it.
TEST_F(DevolucaoHalvisca, ObservacoesContamDuasLinhas) {
  itens(11);
  ASSERT_TRUE(imprimeAs(ImprimeNotaDevolucaoHalvisca));
  ASSERT_EQ(paginas(), 2);
  EXPECT_TRUE(pagina(0, 0).contains(em(37, 122, "      10,00")));
  EXPECT_TRUE(pagina(0, 0).contains(em(38, 33, QString(80, u'O'))));
  EXPECT_TRUE(pagina(0, 0).contains(em(39, 32, "A TRANSPORTAR....    100,00")));
  EXPECT_TRUE(pagina(0, 1).contains(em(19, 32, "DE TRANSPORTE .....  100,00")));
  EXPECT_TRUE(pagina(0, 1).contains(em(20, 122, "      10,00")));
}

// The continued page's postal code is cut as 5-3.
TEST_F(DevolucaoHalvisca, CepDaPaginaContinuada) {
  semObservacaoIcms();
  exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET CEP = '86000000'"));
  itens(21);
  ASSERT_TRUE(imprimeAs(ImprimeNotaDevolucaoHalvisca));
  EXPECT_TRUE(pagina(0, 0).contains(em(13, 109, "86000000")));
  EXPECT_TRUE(pagina(0, 1).contains(em(13, 109, "86000-000")));
}

// The number: the company's next one, its last six digits on the form, a number ending in six zeros
// skipped; a reprint or a cancelled inbound invoice prints its stored number and records nothing.
struct CasoNumeroHalvisca {
  const char* nome;
  int sequencia;
  const char *devolucao, *notaEntrada;
  const char *impresso, *gravado, *sequenciaDepois;
};

class DevolucaoHalviscaNumeros : public DevolucaoHalvisca, public ::testing::WithParamInterface<CasoNumeroHalvisca> {};

TEST_P(DevolucaoHalviscaNumeros, Numero) {
  const CasoNumeroHalvisca& c = GetParam();
  itens(1);
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = :s"), {{QStringLiteral("s"), c.sequencia}});
  exec(QStringLiteral("UPDATE ZORDA_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = :s"), {{QStringLiteral("s"), QLatin1String(c.devolucao)}});
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_ENTRADA SET SITUACAO = :s"), {{QStringLiteral("s"), QLatin1String(c.notaEntrada)}});
  ASSERT_TRUE(imprimeAs(ImprimeNotaDevolucaoHalvisca));
  EXPECT_TRUE(pagina().contains(em(3, 130, QLatin1String(c.impresso))));
  EXPECT_TRUE(pagina().contains(em(64, 124, QLatin1String(c.impresso))));
  EXPECT_EQ(devolucao(), QLatin1String(c.gravado));
  EXPECT_EQ(sequenciaDaEmpresa1(), QLatin1String(c.sequenciaDepois));
}

INSTANTIATE_TEST_SUITE_P(
    Numeros, DevolucaoHalviscaNumeros,
    ::testing::Values(CasoNumeroHalvisca{"seis_zeros_pulados", 999999, "G", "G", "000001", "I:1000001", "1000001"},
                      CasoNumeroHalvisca{"sem_zeros_a_esquerda", 12344, "G", "G", "12345", "I:12345", "12345"},
                      CasoNumeroHalvisca{"reimpressao", 999, "I", "G", "555", "I:", "999"},
                      CasoNumeroHalvisca{"nota_cancelada", 999, "G", "C", "555", "G:", "999"},
                      CasoNumeroHalvisca{"nota_impressa", 999, "G", "I", "555", "G:", "999"}),
    [](const auto& info) { return std::string(info.param.nome); });

// A failure while the return prints leaves it unmarked and the sequence where it was.
TEST_F(DevolucaoHalvisca, FalhaAoImprimirNaoMarca) {
  itens(1);
  exec(QStringLiteral("DROP TABLE ZORDA_VEN.ITEM_GRUPO_ICMS"));
  EXPECT_ANY_THROW(imprimeAs(ImprimeNotaDevolucaoHalvisca));
  EXPECT_EQ(devolucao(), QStringLiteral("G:"));
  EXPECT_EQ(sequenciaDaEmpresa1(), QStringLiteral("999"));
  EXPECT_EQ(captura.documents().size(), 0);
}

// The return's observation in three slices of 80 on lines 36 to 38; the rest is not printed.
TEST_F(DevolucaoHalvisca, ObservacaoEmTresFatias) {
  itens(1);
  exec(QStringLiteral("UPDATE ZORDA_VEN.DEVOLUCAO_CLIENTE SET OBSERVACAO = :o"),
       {{QStringLiteral("o"), QString(80, u'A') + QString(80, u'B') + QString(80, u'C') + QString(10, u'D')}});
  ASSERT_TRUE(imprimeAs(ImprimeNotaDevolucaoHalvisca));
  const QStringList p = pagina();
  EXPECT_TRUE(p.contains(em(36, 33, QString(80, u'A'))));
  EXPECT_TRUE(p.contains(em(37, 33, QString(80, u'B'))));
  EXPECT_TRUE(p.contains(em(38, 33, QString(80, u'C'))));
  EXPECT_FALSE(p.join(u' ').contains(QLatin1String("DDD")));
}

// HalviscaNovo: the columns moved and the outgoing item's IPI; a NULL rate prints its sign alone.
TEST_F(DevolucaoHalvisca, HalviscaNovoComIpi) {
  semObservacaoIcms();
  itens(1);
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_SAIDA_PRODUTO SET ALIQUOTA_IPI = 5, VALOR_IPI = 1234.5"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_GRUPO_ICMS SET ALIQUOTA_ICMS = NULL"));
  ASSERT_TRUE(imprimeAs(ImprimeNotaDevolucaoHalviscaNovo));
  const QStringList p = pagina();
  for (const QString& t : {em(19, 24, "    101"), em(19, 80, "000"), em(19, 88, "     1,000"), em(19, 96, "     10,00"),
                           em(19, 111, "      10,00"), em(19, 123, "  %"), em(19, 127, " 5%"), em(19, 129, " 1.234,50")})
    EXPECT_TRUE(p.contains(t)) << t.toStdString() << "\n" << p.join(u'\n').toStdString();
}

}  // namespace
