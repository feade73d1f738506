// The Yastren, Yastren company-6 and Trevolda return forms: Yastren's page against the one written
// from its tables, the carry-forward table (13 rows a sheet, the break after a full last row), the
// company-6 redirect, the body observations as rows and Trevolda's series-6 number.

#include "devolucaotest.h"

#include "framework/U_ZORDA.h"
#include "printing/layouts/return/U_Impressao_Nota_Devolucao_Yastren.h"

using namespace zorda::layouts::devolucao;

namespace {

class DevolucaoYastren : public Devolucao {
 public:
  void SetUp() override {
    Devolucao::SetUp();
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE) VALUES (6, 'SEIS', 'FRIG')"));
    abreDevolucaoCorrente();
  }
  // A second return (2, inbound invoice 9002 number 556) referring to outgoing invoice 8002.
  void segundaDevolucao() {
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_CLIENTE,"
                        " DATA_ENTRADA, DATA_EMISSAO, TOTAL_PRODUTOS, VALOR_TOTAL, SITUACAO) VALUES (9002, 556, 1, 1,"
                        " DATE '2024-03-05', DATE '2024-03-04', 0, 0, 'G')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.DEVOLUCAO_CLIENTE (ID_DEVOLUCAO_CLIENTE, SEQUENCIAL_NOTA_ENTRADA, SITUACAO)"
                        " VALUES (2, 9002, 'G')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.DEVOLUCAO_CLIENTE_NOTA (ID_DEVOLUCAO_CLIENTE_NOTA, ID_DEVOLUCAO_CLIENTE,"
                        " SEQUENCIAL_NOTA_SAIDA) VALUES (2, 2, 8002)"));
  }
};

TEST_F(DevolucaoYastren, PaginaYastren) {
  itens(1);
  ASSERT_TRUE(imprimeAs(ImprimeNotaDevolucaoYastren));
  ASSERT_EQ(paginas(), 1);
  const auto& page = captura.documents().at(0).document.pages.at(0);
  EXPECT_EQ(page.lines, 66);
  EXPECT_EQ(page.columns, 96);
  const QStringList esperado = ordena({
      em(4, 123, "XX"),
      em(4, 144, "000555", "expandido"),
      em(9, 2, "DEVOLUCAO DE VENDA", "comp17"),
      em(9, 49, "1201"),
      em(12, 2, "1 - MERCADO BOM PRECO LTDA"),
      em(12, 104, "12.345.678/0001-95"),
      em(12, 148, "04/03/2024"),
      em(14, 4, "RUA DAS FLORES 100"),
      em(14, 90, "CENTRO"),
      em(14, 124, "86000-000"),
      em(14, 148, "05/03/2024"),
      em(16, 4, "LONDRINA"),
      em(16, 66, "(43) 3333-4444"),
      em(16, 95, "PR"),
      em(16, 106, "9012345678"),
      em(20, 2, "    101"), em(20, 12, "PRODUTO 1"), em(20, 55, "       1,000"), em(20, 75, "000"), em(20, 81, "CX"),
      em(20, 87, "    001"), em(20, 100, "     10,00"), em(20, 120, "     10,00"), em(20, 136, "12,0"),
      em(39, 12, "0,00"), em(39, 44, "0,00"), em(39, 80, "0,00"), em(39, 110, "0,00"), em(39, 138, "100,00"),
      em(41, 12, "0,00"), em(41, 44, "0,00"), em(41, 80, "0,00"), em(41, 110, "0,00"), em(41, 138, "100,00"),
      em(44, 2, "O PROPRIO"), em(44, 98, "2"),
      em(48, 12, "1"), em(48, 20, "CAIXAS"), em(48, 50, "YASTREN"), em(48, 96, "   12,000"), em(48, 118, "   10,000"),
      em(53, 23, "ENTRADA DEVOLUCAO REFERENTE A:"),
      em(54, 23, "NOTA FISCAL Nro. 701 EMITIDA EM: 04/03/2024"),
      em(62, 144, "000555", "expandido"),
  });
  EXPECT_EQ(pagina().join(u'\n').toStdString(), esperado.join(u'\n').toStdString());
  EXPECT_EQ(devolucao(), QStringLiteral("I:555"));
}

// The company-6 form, reached through the Yastren export, against the page written from its tables:
// no weights, the product's IPI rate and the outgoing item's IPI value at the end of the row.
TEST_F(DevolucaoYastren, PaginaEmpresa6) {
  itens(1);
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 6 WHERE SEQUENCIAL_NOTA_SAIDA = 8001"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PRODUTO SET ALIQUOTA_IPI = 5"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_SAIDA_PRODUTO SET ALIQUOTA_IPI = 7, VALOR_IPI = 0.5"));
  EXPECT_FALSE(imprimeAs(ImprimeNotaDevolucaoYastren));
  ASSERT_EQ(paginas(), 1);
  const auto& page = captura.documents().at(0).document.pages.at(0);
  EXPECT_EQ(page.lines, 66);
  EXPECT_EQ(page.columns, 96);
  const QStringList esperado = ordena({
      em(4, 108, "XX"),
      em(4, 144, "000555", "expandido"),
      em(9, 5, "DEVOLUCAO DE VENDA", "comp17"),
      em(9, 50, "1201"),
      em(12, 5, "1 - MERCADO BOM PRECO LTDA"),
      em(12, 105, "12.345.678/0001-95"),
      em(12, 148, "04/03/2024"),
      em(14, 5, "RUA DAS FLORES 100"),
      em(14, 90, "CENTRO"),
      em(14, 124, "86000-000"),
      em(14, 148, "05/03/2024"),
      em(16, 5, "LONDRINA"),
      em(16, 66, "(43) 3333-4444"),
      em(16, 96, "PR"),
      em(16, 106, "9012345678"),
      em(20, 6, "    101"), em(20, 22, "PRODUTO 1"), em(20, 67, "000"), em(20, 75, "CX"), em(20, 82, "    001"),
      em(20, 97, "     10,00"), em(20, 112, "     10,00"), em(20, 135, "12"), em(20, 142, "5"), em(20, 150, "0,50"),
      em(39, 12, "0,00"), em(39, 44, "0,00"), em(39, 80, "0,00"), em(39, 110, "0,00"), em(39, 138, "100,00"),
      em(41, 12, "0,00"), em(41, 44, "0,00"), em(41, 80, "0,00"), em(41, 110, "0,00"), em(41, 138, "100,00"),
      em(44, 4, "O PROPRIO"), em(44, 100, "2"),
      em(48, 12, "1"), em(48, 21, "CAIXAS"), em(48, 52, "YASTREN"),
      em(53, 23, "ENTRADA DEVOLUCAO REFERENTE A:"),
      em(54, 23, "NOTA FISCAL Nro. 701 EMITIDA EM: 04/03/2024"),
      em(62, 142, "000555", "expandido"),
  });
  EXPECT_EQ(pagina().join(u'\n').toStdString(), esperado.join(u'\n').toStdString());
  EXPECT_EQ(devolucao(), QStringLiteral("I:555"));
}

// The Trevolda form against the pages written from its tables: one row; then fourteen rows, the
// first sheet closed with the carried total, the authorisation text, the asterisks and the
// continuation mark, the second with the header and the totals alone.
TEST_F(DevolucaoYastren, PaginaTrevolda) {
  itens(1);
  ASSERT_TRUE(imprimeAs(ImprimeNotaDevolucaoTrevolda));
  ASSERT_EQ(paginas(), 1);
  const auto& page = captura.documents().at(0).document.pages.at(0);
  EXPECT_EQ(page.lines, 66);
  EXPECT_EQ(page.columns, 166);
  const QStringList cabecalho = {
      em(8, 102, "XX"),
      em(4, 144, "000555", "expandido"),
      em(14, 2, "DEVOLUCAO DE VENDA", "comp17"),
      em(14, 49, "1201"),
      em(17, 2, "1 - MERCADO BOM PRECO LTDA"),
      em(17, 104, "12.345.678/0001-95"),
      em(17, 148, "04/03/2024"),
      em(19, 4, "RUA DAS FLORES 100"),
      em(19, 79, "CENTRO"),
      em(19, 124, "86000-000"),
      em(19, 148, "05/03/2024"),
      em(21, 4, "LONDRINA"),
      em(21, 66, "(43) 3333-4444"),
      em(21, 95, "PR"),
      em(21, 106, "9012345678"),
  };
  const auto item = [](int linha, int produto) {
    return QStringList{em(linha, 2, QStringLiteral("    %1").arg(100 + produto)),
                       em(linha, 12, QStringLiteral("PRODUTO %1").arg(produto)),
                       em(linha, 72, "       1,000"), em(linha, 88, "000"), em(linha, 94, "CX"), em(linha, 99, "    001"),
                       em(linha, 119, "     10,00"), em(linha, 145, "     10,00"), em(linha, 156, "12,0")};
  };
  const QStringList fecho = {
      em(42, 12, "0,00"), em(42, 44, "0,00"), em(42, 80, "0,00"), em(42, 110, "0,00"), em(42, 138, "100,00"),
      em(44, 12, "0,00"), em(44, 44, "0,00"), em(44, 80, "0,00"), em(44, 110, "0,00"), em(44, 138, "100,00"),
      em(47, 2, "O PROPRIO"), em(47, 98, "2"),
      em(51, 12, "1"), em(51, 20, "CAIXAS"), em(51, 50, "YASTREN"),
      em(53, 23, "ENTRADA DEVOLUCAO REFERENTE A:"),
      em(54, 23, "NOTA FISCAL Nro. 701 EMITIDA EM: 04/03/2024"),
      em(63, 144, "000555", "expandido"),
  };
  EXPECT_EQ(pagina().join(u'\n').toStdString(), ordena(cabecalho + item(25, 1) + fecho).join(u'\n').toStdString());

  // fourteen rows: products 101 to 109 and again 101 to 105, by product code
  exec(QStringLiteral("DELETE ZORDA_VEN.DEVOLUCAO_CLIENTE_ITEM"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'G'"));
  itens(14);
  ASSERT_TRUE(imprimeAs(ImprimeNotaDevolucaoTrevolda));
  ASSERT_EQ(paginas(1), 2);
  QStringList primeira = cabecalho;
  const int produtos[] = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 7, 8, 9};
  for (int i = 0; i < 14; ++i)
    primeira += item(25 + i, produtos[i]);
  primeira += QStringList{
      em(39, 28, "A TRANSPORTAR....    140,00"),
      em(39, 12, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"),
      em(42, 12, "******"), em(42, 44, "******"), em(42, 80, "******"), em(42, 110, "******"), em(42, 138, "******"),
      em(44, 12, "******"), em(44, 44, "******"), em(44, 80, "******"), em(44, 110, "******"), em(44, 138, "******"),
      em(47, 2, "****************"), em(47, 98, "**"), em(47, 102, "********"), em(47, 128, "********"),
      em(49, 2, "****************"), em(49, 82, "****************"), em(49, 120, "***"), em(49, 128, "*********"),
      em(51, 12, "***"), em(51, 20, "*****"), em(51, 116, "*******"), em(51, 142, "*******"),
      em(52, 2, "Folha 01 / 02 - Continua..."),
      em(63, 144, "000555", "expandido"),
  };
  EXPECT_EQ(pagina(1, 0).join(u'\n').toStdString(), ordena(primeira).join(u'\n').toStdString());
  QStringList segunda = cabecalho + fecho + QStringList{em(52, 2, "Folha 02 / 02")};
  segunda.replace(segunda.indexOf(em(51, 12, "1")), em(51, 12, "14"));  // the volumes: 14 boxes returned
  EXPECT_EQ(pagina(1, 1).join(u'\n').toStdString(), ordena(segunda).join(u'\n').toStdString());
}

struct CasoYastren {
  const char* nome;
  int linhas;
  bool zerados;
  int folhas;
  QStringList primeira, segunda, ultima;
};

class DevolucaoYastrenFolhas : public DevolucaoYastren, public ::testing::WithParamInterface<CasoYastren> {};

TEST_P(DevolucaoYastrenFolhas, Transporte) {
  const CasoYastren& c = GetParam();
  itens(c.linhas);
  if (c.zerados)
    exec(QStringLiteral("UPDATE ZORDA_VEN.DEVOLUCAO_CLIENTE_ITEM SET VALOR_UNITARIO = 0"));
  ASSERT_TRUE(imprimeAs(ImprimeNotaDevolucaoYastren));
  ASSERT_EQ(paginas(), c.folhas);
  const auto confere = [](const QStringList& pagina, const QStringList& textos) {
    for (const QString& t : textos)
      EXPECT_TRUE(pagina.contains(t)) << t.toStdString() << "\n" << pagina.join(u'\n').toStdString();
  };
  confere(pagina(0, 0), c.primeira);
  if (c.folhas > 1)
    confere(pagina(0, 1), c.segunda);
  confere(pagina(0, c.folhas - 1), c.ultima);
}

INSTANTIATE_TEST_SUITE_P(
    Folhas, DevolucaoYastrenFolhas,
    ::testing::Values(
        CasoYastren{"treze", 13, false, 1, {em(32, 120, "     10,00")}, {}, {em(39, 138, "100,00")}},
        // the 14th row fills the sheet: the break follows it and the totals go to a sheet of their own
        CasoYastren{"quatorze",
                    14,
                    false,
                    2,
                    {em(33, 120, "     10,00"), em(34, 28, "A TRANSPORTAR....    140,00"),
                     em(36, 12, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"), em(39, 12, "******"),
                     em(56, 2, "Folha 01 / 02 - Continua..."), em(62, 144, "000555", "expandido")},
                    {},
                    {em(4, 123, "XX"), em(39, 138, "100,00"), em(56, 2, "Folha 02 / 02")}},
        CasoYastren{"vinte_e_seis",
                    26,
                    false,
                    2,
                    {em(34, 28, "A TRANSPORTAR....    140,00")},
                    {},
                    {em(21, 10, "DE TRANSPORTE .....  140,00"), em(22, 120, "     10,00"), em(33, 120, "     10,00"),
                     em(56, 2, "Folha 02 / 02")}},
        CasoYastren{"vinte_e_sete",
                    27,
                    false,
                    3,
                    {},
                    {em(21, 10, "DE TRANSPORTE .....  140,00"), em(35, 28, "A TRANSPORTAR....    270,00"),
                     em(56, 2, "Folha 02 / 03 - Continua...")},
                    {em(56, 2, "Folha 03 / 03"), em(39, 138, "100,00")}},
        // nothing carried in: 14 rows a sheet; the sheets are fewer than the count
        CasoYastren{"vinte_e_sete_zerados",
                    27,
                    true,
                    2,
                    {em(56, 2, "Folha 01 / 03 - Continua...")},
                    {},
                    {em(21, 120, "      0,00"), em(56, 2, "Folha 03 / 03")}}),
    [](const auto& info) { return std::string(info.param.nome); });

// The body observations of the referenced invoices become rows of 130 characters after the items.
TEST_F(DevolucaoYastren, ObservacaoDoCorpoEmLinhas) {
  itens(1);
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = :o WHERE SEQUENCIAL_NOTA_SAIDA = 8001"),
       {{QStringLiteral("o"), QString(130, u'A') + QString(130, u'B') + QString(40, u'C')}});
  ASSERT_TRUE(imprimeAs(ImprimeNotaDevolucaoYastren));
  QStringList observacoes;
  for (const QString& t : pagina())
    if (t.startsWith(QLatin1String("21,2 ")) || t.startsWith(QLatin1String("22,2 ")) || t.startsWith(QLatin1String("23,2 ")))
      observacoes << t.mid(t.indexOf(u']') + 2);
  observacoes.sort();
  EXPECT_EQ(observacoes, QStringList({QString(130, u'A'), QString(130, u'B'), QString(40, u'C')}));
}

// Five referenced invoices: the block lists the first four.
TEST_F(DevolucaoYastren, QuatroNotasReferenciadas) {
  itens(1);
  nota(8005, 705);
  for (int n = 2; n <= 5; ++n)
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.DEVOLUCAO_CLIENTE_NOTA (ID_DEVOLUCAO_CLIENTE_NOTA, ID_DEVOLUCAO_CLIENTE,"
                        " SEQUENCIAL_NOTA_SAIDA) VALUES (:n, 1, 8000 + :n)"),
         {{QStringLiteral("n"), n}});
  ASSERT_TRUE(imprimeAs(ImprimeNotaDevolucaoYastren));
  const QStringList p = pagina();
  EXPECT_TRUE(p.contains(em(53, 23, "ENTRADA DEVOLUCAO REFERENTE A:")));
  EXPECT_TRUE(p.contains(em(57, 23, "NOTA FISCAL Nro. 704 EMITIDA EM: 04/03/2024")));
  EXPECT_EQ(std::count_if(p.begin(), p.end(), [](const QString& t) { return t.contains(QLatin1String("NOTA FISCAL Nro.")); }), 4);
}

// Company 6 prints on its own form, then the silent abort; other companies on Yastren's.
TEST_F(DevolucaoYastren, Empresa6NoSeuFormulario) {
  itens(1);
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 6 WHERE SEQUENCIAL_NOTA_SAIDA = 8001"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PRODUTO SET ALIQUOTA_IPI = 5"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_SAIDA_PRODUTO SET VALOR_IPI = 0.5"));
  EXPECT_FALSE(imprimeAs(ImprimeNotaDevolucaoYastren));
  const QStringList p = pagina();
  for (const QString& t : {em(4, 108, "XX"), em(9, 5, "DEVOLUCAO DE VENDA", "comp17"), em(20, 6, "    101"), em(20, 22, "PRODUTO 1"),
                           em(20, 135, "12"), em(20, 142, "5"), em(20, 150, "0,50"), em(48, 52, "YASTREN"),
                           em(62, 142, "000555", "expandido")})
    EXPECT_TRUE(p.contains(t)) << t.toStdString() << "\n" << p.join(u'\n').toStdString();
  EXPECT_EQ(dialogos.printerDialogCalls, 1);  // the company-6 form's own confirmation
  EXPECT_EQ(devolucao(), QStringLiteral("I:555"));
}

TEST_F(DevolucaoYastren, ConfirmacaoRecusadaOuSemDevolucaoCorrente) {
  itens(1);
  dialogos.printerDialogAnswers = {false};
  EXPECT_TRUE(imprimeAs(ImprimeNotaDevolucaoYastren));
  EXPECT_EQ(captura.documents().size(), 0);
  corrente->close();
  zorda::ui::ScriptedMessages script;
  script.expectMessage(zorda::ui::TMsgDlgType::mtWarning, QStringLiteral("Nota Fiscal não encontrada para impressão."));
  EXPECT_TRUE(imprimeAs(ImprimeNotaDevolucaoTrevolda));
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(captura.documents().size(), 0);
  EXPECT_EQ(devolucao(), QStringLiteral("G:"));
}

// Trevolda with controlled forms: one above the company's highest series-6 NF number; two returns of
// one run get two numbers.
TEST_F(DevolucaoYastren, TrevoldaSerie6) {
  itens(1);
  segundaDevolucao();
  exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET CONTROLA_FORMULARIO = 1"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SERIE = '6', ESPECIE = 'NF', NOTA_SAIDA = 4410 WHERE SEQUENCIAL_NOTA_SAIDA = 8004"));
  ASSERT_TRUE(imprimeAs(ImprimeNotaDevolucaoTrevolda, {1, 2}));
  ASSERT_EQ(paginas(), 2);
  EXPECT_EQ(captura.documents().at(0).document.pages.at(0).columns, 166);
  EXPECT_TRUE(pagina(0, 0).contains(em(4, 144, "004411", "expandido")));
  EXPECT_TRUE(pagina(0, 1).contains(em(4, 144, "004412", "expandido")));
  EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(SITUACAO || ':' || NUMERO_NOTA_ENTRADA, ',') WITHIN GROUP"
                                     " (ORDER BY ID_DEVOLUCAO_CLIENTE) FROM ZORDA_VEN.DEVOLUCAO_CLIENTE")),
            QStringLiteral("I:4411,I:4412"));
  // a printed return keeps its stored number; another setting prints the stored number too
  exec(QStringLiteral("UPDATE ZORDA_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'I' WHERE ID_DEVOLUCAO_CLIENTE = 1"));
  ASSERT_TRUE(imprimeAs(ImprimeNotaDevolucaoTrevolda, {1}));
  EXPECT_TRUE(pagina(1, 0).contains(em(4, 144, "000555", "expandido")));
}

// Trevolda: the number of one run held above the last one given is the company's own; a return of
// another company takes its own series' number.
TEST_F(DevolucaoYastren, TrevoldaSerie6PorEmpresa) {
  itens(1);
  segundaDevolucao();
  exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET CONTROLA_FORMULARIO = 1"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SERIE = '6', ESPECIE = 'NF', NOTA_SAIDA = 4410 WHERE SEQUENCIAL_NOTA_SAIDA = 8004"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SERIE = '6', ESPECIE = 'NF', NOTA_SAIDA = 120, CODIGO_EMPRESA = 2"
                      " WHERE SEQUENCIAL_NOTA_SAIDA = 8003"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_ENTRADA SET CODIGO_EMPRESA = 2 WHERE SEQUENCIAL_NOTA_ENTRADA = 9002"));
  ASSERT_TRUE(imprimeAs(ImprimeNotaDevolucaoTrevolda, {1, 2}));
  ASSERT_EQ(paginas(), 2);
  EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(SITUACAO || ':' || NUMERO_NOTA_ENTRADA, ',') WITHIN GROUP"
                                     " (ORDER BY ID_DEVOLUCAO_CLIENTE) FROM ZORDA_VEN.DEVOLUCAO_CLIENTE")),
            QStringLiteral("I:4411,I:121"));
}

}  // namespace
