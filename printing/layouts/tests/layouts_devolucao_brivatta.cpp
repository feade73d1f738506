// The Brivatta return form: the page against the one written from its table, the carry-forward table
// (17 rows a form checked before every row, 16 once a carried total opened the form), the current
// return's confirmation and the carrier's tax id.

#include "devolucaotest.h"

#include "framework/U_ZORDA.h"
#include "printing/layouts/return/U_Impressao_Nota_Devolucao_Brivatta.h"

using namespace zorda::layouts::devolucao;

namespace {

class DevolucaoBrivatta : public Devolucao {
 public:
  void SetUp() override {
    Devolucao::SetUp();
    abreDevolucaoCorrente();
  }
  bool imprimeAs() { return Devolucao::imprimeAs(ImprimeNotaDevolucaoBrivatta); }
};

TEST_F(DevolucaoBrivatta, Pagina) {
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, ID_DEVOLUCAO_CLIENTE_NOTA,"
                      " SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, PESO) VALUES (100, 1, 1, 3, 4, 25.5)"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, ID_DEVOLUCAO_CLIENTE_NOTA,"
                      " SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, PESO) VALUES (101, 1, 2, 0, 10, 1.2)"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PRODUTO SET CODIGO_UNIDADE_MEDIDA = 'KG' WHERE SEQUENCIAL_PRODUTO = 1"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_SAIDA_PRODUTO SET TIPO_UNIDADE_MEDIDA = 'P' WHERE SEQUENCIAL_PRODUTO = 1"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_SAIDA_PRODUTO SET TIPO_UNIDADE_MEDIDA = 'U' WHERE SEQUENCIAL_PRODUTO = 2"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA_DESCONTO (SEQUENCIAL_NOTA_SAIDA, TIPO_DESCONTO, PERCENTUAL, VALOR)"
                      " VALUES (8001, 'PR', 2.5, 2.55)"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.DEVOLUCAO_CLIENTE SET OBSERVACAO = :o"), {{QStringLiteral("o"), QString(160, u'A')}});
  ASSERT_TRUE(imprimeAs());
  ASSERT_EQ(paginas(), 1);
  const auto& page = captura.documents().at(0).document.pages.at(0);
  EXPECT_EQ(page.lines, 66);
  EXPECT_EQ(page.columns, 96);
  const QStringList esperado = ordena({
      em(3, 119, "XX"),
      em(3, 144, "000555", "expandido"),
      em(8, 1, "DEVOLUCAO DE VENDA", "comp17"),
      em(8, 56, "1201"),
      em(11, 1, "1 - MERCADO BOM PRECO LTDA"),
      em(11, 104, "12.345.678/0001-95"),
      em(11, 146, "04/03/2024"),
      em(13, 1, "RUA DAS FLORES 100"),
      em(13, 80, "CENTRO"),
      em(13, 124, "86000-000"),
      em(13, 146, "05/03/2024"),
      em(15, 1, "LONDRINA"),
      em(15, 66, "(43) 3333-4444"),
      em(15, 97, "PR"),
      em(15, 106, "9012345678"),
      // by weight: its pieces after the description, its weight in both boxes
      em(19, 2, "    101"), em(19, 14, "PRODUTO 1 - 003"), em(19, 55, "      25,500"), em(19, 77, "000"), em(19, 85, "KG"),
      em(19, 91, "      25,500"), em(19, 106, "      4,00"), em(19, 126, "    102,00"), em(19, 140, "12,0"),
      // by the unit with quantity 0: the quantity box empty
      em(20, 2, "    102"), em(20, 14, "PRODUTO 2"), em(20, 55, "       1,200"), em(20, 77, "000"), em(20, 85, "CX"),
      em(20, 106, "     10,00"), em(20, 126, "      0,00"), em(20, 140, "12,0"),
      em(21, 14, "DESCONTO PROMOCIONAL.....:  2.50%"), em(21, 126, "      2,55"),
      em(37, 1, QString(152, u'A')), em(38, 1, QString(8, u'A')),
      em(42, 12, "0,00"), em(42, 44, "0,00"), em(42, 80, "0,00"), em(42, 110, "0,00"), em(42, 138, "100,00"),
      em(44, 12, "0,00"), em(44, 44, "0,00"), em(44, 80, "0,00"), em(44, 110, "0,00"), em(44, 138, "100,00"),
      em(47, 1, "O PROPRIO"), em(47, 94, "2"),
      em(51, 5, "3"), em(51, 20, "CAIXAS"), em(51, 116, "12,00"), em(51, 142, "10,00"),
      em(54, 23, "ENTRADA DEVOLUCAO REFERENTE A:"), em(55, 23, "NOTA FISCAL Nro. 701 EMITIDA EM: 04/03/2024"),
      em(63, 40, "Cliente: 1 - MERCADO BOM PRECO LTDA"), em(63, 105, "Valor Total: 100,00"),
      em(63, 144, "000555", "expandido"),
  });
  EXPECT_EQ(pagina().join(u'\n').toStdString(), esperado.join(u'\n').toStdString());
  EXPECT_EQ(devolucao(), QStringLiteral("I:555"));
}

struct CasoBrivatta {
  const char* nome;
  int linhas;
  bool zerados;  // every product worth 0
  int folhas;
  QStringList primeira, ultima;
};

class DevolucaoBrivattaFolhas : public DevolucaoBrivatta, public ::testing::WithParamInterface<CasoBrivatta> {};

TEST_P(DevolucaoBrivattaFolhas, Transporte) {
  const CasoBrivatta& c = GetParam();
  itens(c.linhas);
  if (c.zerados)
    exec(QStringLiteral("UPDATE ZORDA_VEN.DEVOLUCAO_CLIENTE_ITEM SET VALOR_UNITARIO = 0"));
  ASSERT_TRUE(imprimeAs());
  ASSERT_EQ(paginas(), c.folhas);
  const QStringList primeira = pagina(0, 0), ultima = pagina(0, c.folhas - 1);
  for (const QString& t : c.primeira)
    EXPECT_TRUE(primeira.contains(t)) << t.toStdString() << "\n" << primeira.join(u'\n').toStdString();
  for (const QString& t : c.ultima)
    EXPECT_TRUE(ultima.contains(t)) << t.toStdString() << "\n" << ultima.join(u'\n').toStdString();
  const auto de = [](const QStringList& p) {
    return std::any_of(p.begin(), p.end(), [](const QString& t) { return t.contains(QLatin1String("DE TRANSPORTE")); });
  };
  if (c.zerados)
    EXPECT_FALSE(de(ultima));
}

const QString kUm = QStringLiteral("      10,00");

INSTANTIATE_TEST_SUITE_P(
    Folhas, DevolucaoBrivattaFolhas,
    ::testing::Values(
        CasoBrivatta{"dezessete", 17, false, 1, {em(35, 126, "     10,00")}, {}},
        CasoBrivatta{"dezoito",
                     18,
                     false,
                     2,
                     {em(35, 126, "     10,00"), em(36, 28, "A TRANSPORTAR....    170,00"),
                      em(39, 12, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"), em(42, 12, "******"),
                      em(59, 2, "Folha 01 / 02 - Continua..."), em(63, 144, "000555", "expandido")},
                     {em(11, 148, "04/03/2024"), em(19, 10, "DE TRANSPORTE .....  170,00"), em(20, 126, "     10,00"),
                      em(59, 2, "Folha 02 / 02"), em(42, 138, "100,00")}},
        // 17 rows on the first form, 16 on the second after its carried-in line
        CasoBrivatta{"trinta_e_tres",
                     33,
                     false,
                     2,
                     {em(36, 28, "A TRANSPORTAR....    170,00")},
                     {em(19, 10, "DE TRANSPORTE .....  170,00"), em(35, 126, "     10,00"), em(59, 2, "Folha 02 / 02")}},
        // nothing carried in: every form holds 17 rows
        CasoBrivatta{"zerados",
                     18,
                     true,
                     2,
                     {em(36, 28, "A TRANSPORTAR....    0,00")},
                     {em(19, 126, "      0,00"), em(59, 2, "Folha 02 / 02")}}),
    [](const auto& info) { return std::string(info.param.nome); });

// The carried total is the sum of the rows' values on their decimals: seven rows of 0,875 and ten of
// 0,383 make 9,955, carried as 9,96 (a binary sum gives 9,954999999999995 and carried 9,95).
TEST_F(DevolucaoBrivatta, OTotalTransportadoEhASomaDosDecimais) {
  for (int i = 0; i < 18; ++i)
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, ID_DEVOLUCAO_CLIENTE_NOTA,"
                        " SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, PESO) VALUES (:i, 1, 1, 1, :v, 1)"),
         {{QStringLiteral("i"), 100 + i}, {QStringLiteral("v"), i < 7 ? 0.875 : i < 17 ? 0.383 : 10.0}});
  ASSERT_TRUE(imprimeAs());
  ASSERT_EQ(paginas(), 2);
  EXPECT_TRUE(pagina(0, 0).contains(em(36, 28, "A TRANSPORTAR....    9,96"))) << pagina(0, 0).join(u'\n').toStdString();
  EXPECT_TRUE(pagina(0, 1).contains(em(19, 10, "DE TRANSPORTE .....  9,96"))) << pagina(0, 1).join(u'\n').toStdString();
}

TEST_F(DevolucaoBrivatta, SemDevolucaoCorrenteNadaImprime) {
  itens(1);
  corrente->close();
  zorda::ui::ScriptedMessages script;
  script.expectMessage(zorda::ui::TMsgDlgType::mtWarning, QStringLiteral("Nota Fiscal não encontrada para impressão."));
  EXPECT_TRUE(imprimeAs());
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(captura.documents().size(), 0);
  EXPECT_EQ(devolucao(), QStringLiteral("G:"));
}

TEST(DocumentoDaTransportadoraBrivatta, PorTipo) {
  EXPECT_EQ(documentoDaTransportadoraBrivatta(QStringLiteral("."), QStringLiteral("J")), QStringLiteral("."));
  EXPECT_EQ(documentoDaTransportadoraBrivatta(QStringLiteral("12345678000195"), QStringLiteral("J")),
            QStringLiteral("12.345.678/0001-95"));
  EXPECT_EQ(documentoDaTransportadoraBrivatta(QStringLiteral("12345678909"), QStringLiteral("F")), QStringLiteral("123.456.789-09"));
  EXPECT_EQ(documentoDaTransportadoraBrivatta(QStringLiteral("12345678000195"), QString()), QStringLiteral("12345678000195"));
  // an id without digits cannot be formatted: printed as stored rather than stopping the run
  EXPECT_EQ(documentoDaTransportadoraBrivatta(QStringLiteral("ISENTO"), QStringLiteral("J")), QStringLiteral("ISENTO"));
}

}  // namespace
