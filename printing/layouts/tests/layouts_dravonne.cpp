// Dravonne's two forms: the fixture invoice's page on each compared with the page its tables
// describe, the number rule, the body observation's line, the four lines of fiscal observations, and
// what a preview and a reprint record.

#include "layoutstest.h"

#include "framework/blocos/blocos.h"
#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Dravonne.h"
#include "platform/printing/rdprint.h"

#include <QApplication>
#include <algorithm>

using namespace zorda::layouts::saida;

namespace {

const char* const kDravonne[] = {
    "3,60 [normal] XX",
    "3,86 [normal] 005000",
    "8,2 [normal] 5101-VENDA PRODUCAO DO ESTABEL",
    "8,30 [normal] 5101",
    "11,2 [normal] Cliente Um",
    "11,62 [normal] 12.345.678/0001-95",
    "11,85 [normal] 04/03/2024",
    "13,2 [normal] RUA DAS FLORES, 100",
    "13,53 [normal] CENTRO",
    "13,73 [normal] 86000-000",
    "13,85 [normal] 04/03/2024",
    "14,86 [normal] 10:00",
    "15,2 [normal] LONDRINA",
    "15,38 [normal] (43) 3333-4444",
    "15,57 [normal] PR",
    "15,62 [normal] 90123456-78",
    "19,1 [comp12]   101",
    "19,7 [comp12] PICANHA BOVINA RESFRIADA",
    "19,51 [comp12] 000",
    "19,55 [comp12] KG",
    "19,57 [comp12]     010",
    "19,65 [comp12]  40,00",
    "19,72 [comp12]    25,00",
    "19,83 [comp12]   1.000,00",
    "19,94 [comp12] 12",
    "20,1 [comp12]   202",
    "20,7 [comp12] CONTRA FILE",
    "20,51 [comp12] 000",
    "20,55 [comp12] KG",
    "20,57 [comp12]     005",
    "20,65 [comp12]  25,00",
    "20,72 [comp12]    20,00",
    "20,83 [comp12]     500,00",
    "20,94 [comp12] 12",
    "41,8 [normal] 1.500,00",
    "41,24 [normal] 180,00",
    "41,50 [normal] 0,00",
    "41,70 [normal] 0,00",
    "41,82 [normal] 1.500,00",
    "43,8 [normal] 0,00",
    "43,24 [normal] 0,00",
    "43,50 [normal] 0,00",
    "43,70 [normal] 0,00",
    "43,82 [normal] 1.500,00",
    "46,2 [normal] O PROPRIO",
    "46,56 [normal] 1",
    "46,59 [normal] ABC1234",
    "46,75 [normal] ",
    "48,2 [normal] ",
    "48,48 [normal] ",
    "48,71 [normal] ",
    "48,75 [normal] ",
    "50,10 [normal] 10",
    "50,20 [normal] DIVERSOS",
    "50,67 [normal] 110,500",
    "50,84 [normal] 65,000",
    "57,1 [comp12] GADO ABATIDO NO FRIGOIFICO DRAVONNE LTDA ",
    "62,54 [comp12] RG:",
    "62,86 [comp12] 005000",
    "64,20 [comp12] 1 - Cliente Um",
    "64,75 [comp12] R$ 1.500,00",
};

const char* const kNorte[] = {
    "2,60 [normal] XX",
    "2,86 [normal] 005000",
    "7,2 [normal] VENDA PRODUCAO DO ESTABELECI",
    "7,30 [normal] 5101",
    "10,2 [normal] Cliente Um",
    "10,62 [normal] 12.345.678/0001-95",
    "10,86 [normal] 04/03/2024",
    "12,2 [normal] RUA DAS FLORES, 100",
    "12,52 [normal] CENTRO",
    "12,73 [normal] 86000-000",
    "12,86 [normal] 04/03/2024",
    "14,2 [normal] LONDRINA",
    "14,37 [normal] (43) 3333-4444",
    "14,56 [normal] PR",
    "14,62 [normal] 90123456-78",
    "14,86 [normal] 10:00",
    "23,1 [normal]   101",
    "23,7 [normal] PICANHA BOVINA RESFRIADA",
    "23,50 [normal] 000",
    "23,54 [normal] KG",
    "23,56 [normal]     010",
    "23,64 [normal]  40,00",
    "23,72 [normal]    25,00",
    "23,83 [normal]   1.000,00",
    "23,94 [normal] 12",
    "24,1 [normal]   202",
    "24,7 [normal] CONTRA FILE",
    "24,50 [normal] 000",
    "24,54 [normal] KG",
    "24,56 [normal]     005",
    "24,64 [normal]  25,00",
    "24,72 [normal]    20,00",
    "24,83 [normal]     500,00",
    "24,94 [normal] 12",
    "40,8 [normal] 1.500,00",
    "40,24 [normal] 180,00",
    "40,50 [normal] 0,00",
    "40,70 [normal] 0,00",
    "40,82 [normal] 1.500,00",
    "42,8 [normal] 0,00",
    "42,24 [normal] 0,00",
    "42,50 [normal] 0,00",
    "42,70 [normal] 0,00",
    "42,82 [normal] 1.500,00",
    "45,2 [normal] O PROPRIO",
    "45,55 [normal] 1",
    "45,59 [normal] ABC1234",
    "45,75 [normal] ",
    "47,2 [normal] ",
    "47,48 [normal] ",
    "47,70 [normal] ",
    "47,75 [normal] ",
    "49,10 [normal] 10",
    "49,20 [normal] DIVERSOS",
    "49,67 [normal] 110,500",
    "49,84 [normal] 65,000",
    "56,1 [normal] GADO ABATIDO NO FRIGORIFICO DRAVONNE LTDA ",
    "61,54 [normal] RG:",
    "61,86 [normal] 005000",
    "63,20 [normal] 1 - Cliente Um",
    "63,75 [normal] R$ 1.500,00",
};

struct Forma {
  const char* nome;
  ProcedimentoLayout layout;
  int colunas;
  const char* const* pagina;
  size_t tamanho;
};

class Dravonnes : public SaidaTest, public ::testing::WithParamInterface<Forma> {
 protected:
  QStringList textos(int pagina = 0) { return captura.documents().value(0).document.pages.value(pagina).placedTexts(); }
  bool comeca(int pagina, const QString& inicio) {
    const QStringList t = textos(pagina);
    return std::any_of(t.begin(), t.end(), [&](const QString& x) { return x.startsWith(inicio); });
  }
  QString notas() {
    return committed(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_NOTA_SAIDA || ':' || SITUACAO || ':' || NOTA_SAIDA, ',')"
                                    " WITHIN GROUP (ORDER BY SEQUENCIAL_NOTA_SAIDA) FROM ZORDA_MAT.NOTA_SAIDA"));
  }
};

}  // namespace

TEST_P(Dravonnes, PaginaDaNotaComoAsTabelasDescrevem) {
  const Forma& forma = GetParam();
  notaDaPagina();
  ASSERT_TRUE(imprime(forma.layout, {10}));
  ASSERT_EQ(captura.documents().size(), 1);
  const auto& pagina = captura.documents().at(0).document.pages.at(0);
  EXPECT_EQ(pagina.lines, 66);
  EXPECT_EQ(pagina.columns, forma.colunas);
  EXPECT_EQ(pagina.pitch, zorda::printing::TSize::S12cpp);
  QStringList esperado;
  for (size_t i = 0; i < forma.tamanho; ++i)
    esperado << QString::fromUtf8(forma.pagina[i]);
  EXPECT_EQ(emOrdem(pagina.placedTexts()), emOrdem(esperado));
  EXPECT_EQ(notas(), QStringLiteral("10:I:5000"));
}

INSTANTIATE_TEST_SUITE_P(Formas, Dravonnes,
                         ::testing::Values(Forma{"Dravonne", &ImprimeNotaSaidaDravonne, 96, kDravonne, std::size(kDravonne)},
                                           Forma{"Norte", &ImprimeNotaSaidaDravonneNorte, 166, kNorte, std::size(kNorte)}),
                         [](const auto& info) { return std::string(info.param.nome); });

using Dravonne = Dravonnes;

TEST_F(Dravonne, NumeroDeSeteDigitosPelaRegraDosSeis) {
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 999999"));
  notaDaPagina();
  ASSERT_TRUE(imprime(&ImprimeNotaSaidaDravonne, {10}));
  EXPECT_TRUE(textos().contains(QStringLiteral("3,86 [normal] 000001")));
  // The stub prints the last six digits of a longer number in the default font, as the header does.
  EXPECT_TRUE(textos().contains(QStringLiteral("62,86 [normal] 000001")));
  EXPECT_EQ(notas(), QStringLiteral("10:I:1000001"));
}

TEST_F(Dravonne, NorteImprimeOsSeteDigitos) {
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 999999"));
  notaDaPagina();
  ASSERT_TRUE(imprime(&ImprimeNotaSaidaDravonneNorte, {10}));
  EXPECT_TRUE(textos().contains(QStringLiteral("2,86 [normal] 1000000")));
  EXPECT_EQ(notas(), QStringLiteral("10:I:1000000"));
}

TEST_F(Dravonne, ObservacaoDoCorpoPelaQuantidadeDeLinhas) {
  const std::vector<std::pair<int, int>> casos = {{9, 35}, {10, 35}, {11, 36}, {12, 36}, {13, 37}};
  for (const auto& [linhas, inicio] : casos) {
    SCOPED_TRACE(linhas);
    exec(QStringLiteral("DELETE ZORDA_VEN.ITEM_SAIDA_PRODUTO"));
    exec(QStringLiteral("DELETE ZORDA_FIS.TRIBUTACAO_SAIDA"));
    exec(QStringLiteral("DELETE ZORDA_MAT.NOTA_SAIDA"));
    exec(QStringLiteral("DELETE ZORDA_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO > 1000"));
    notaSaida(10, 10);
    for (int i = 0; i < linhas; ++i) {
      produto(1101 + i, 1001 + i, QStringLiteral("P %1").arg(i));
      item(10, 1101 + i, 1, 1, 1);
    }
    // 25 words of ten letters: five to a line of 61 (a sixth would end at 65), five lines.
    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = RPAD('OBSERVACAO', 274, ' OBSERVACAO')"));
    captura.clear();
    ASSERT_TRUE(imprime(&ImprimeNotaSaidaDravonne, {10}));
    const QString cinco = QStringLiteral("OBSERVACAO OBSERVACAO OBSERVACAO OBSERVACAO OBSERVACAO");
    EXPECT_TRUE(textos().contains(QString::number(inicio) + QStringLiteral(",11 [normal] ") + cinco)) << textos().join(u'\n').toStdString();
    EXPECT_TRUE(textos().contains(QString::number(inicio + 4) + QStringLiteral(",11 [normal] ") + cinco));
    EXPECT_FALSE(comeca(0, QString::number(inicio + 5) + QStringLiteral(",11 ")));
    EXPECT_FALSE(comeca(0, QString::number(inicio - 1) + QStringLiteral(",11 ")));
  }
}

TEST_F(Dravonne, SeisLinhasDeObservacoesFiscaisImprimemQuatro) {
  notaDaPagina();
  QStringList palavras;
  for (int i = 0; i < 36; ++i)
    palavras << QStringLiteral("ABCDEFGH%1").arg(i % 10);
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = :o"), {{QStringLiteral("o"), palavras.join(u' ')}});
  ASSERT_TRUE(imprime(&ImprimeNotaSaidaDravonne, {10}));
  for (int l = 53; l <= 56; ++l)
    EXPECT_TRUE(textos().contains(QStringLiteral("%1,2 [comp17] ").arg(l) + palavras.mid((l - 53) * 6, 6).join(u' '))) << l;
  EXPECT_FALSE(comeca(0, QStringLiteral("57,2 ")));
  EXPECT_FALSE(comeca(0, QStringLiteral("58,2 ")));
}

TEST_F(Dravonne, PreviewNaoGravaNada) {
  notaDaPagina();
  lista()->RDprint4.OpcoesPreview.Preview = true;
  ASSERT_TRUE(imprime(&ImprimeNotaSaidaDravonne, {10}));
  EXPECT_TRUE(textos().contains(QStringLiteral("3,86 [normal] 005000")));
  EXPECT_EQ(notas(), QStringLiteral("10:G:10"));
  EXPECT_EQ(committed(QStringLiteral("SELECT SEQUENCIA_NOTA FROM ZORDA_MAT.NOTA_SAIDA_SEQUENCIA")), QStringLiteral("4999"));
}

TEST_F(Dravonne, ReimpressaoImprimeONumeroGuardadoENadaGrava) {
  notaDaPagina();
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SITUACAO = 'I', NOTA_SAIDA = 4321"));
  ASSERT_TRUE(imprime(&ImprimeNotaSaidaDravonneNorte, {10}));
  EXPECT_TRUE(textos().contains(QStringLiteral("2,86 [normal] 004321")));
  EXPECT_EQ(notas(), QStringLiteral("10:I:4321"));
  EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(NUMERO_TITULO, ',') WITHIN GROUP (ORDER BY NUMERO_TITULO) FROM ZORDA_FIN.TITULO_RECEBER")),
            QStringLiteral("1-1,1-2"));
  EXPECT_EQ(committed(QStringLiteral("SELECT SEQUENCIA_NOTA FROM ZORDA_MAT.NOTA_SAIDA_SEQUENCIA")), QStringLiteral("4999"));
}

TEST(QuebraEmPalavras, NasBrancasENasTabulacoes) {
  using zorda::layouts::QuebraEmPalavras;
  EXPECT_EQ(QuebraEmPalavras(QStringLiteral("aaa bbb\tccc"), 7), (QStringList{"aaa bbb", "ccc"}));
  EXPECT_EQ(QuebraEmPalavras(QStringLiteral("aaaaaaaaaa bb"), 5), (QStringList{"aaaaaaaaaa", "bb"}));
  EXPECT_EQ(QuebraEmPalavras(QString(), 5), QStringList());
  EXPECT_EQ(QuebraEmPalavras(QStringLiteral("curto"), 61), QStringList{"curto"});
  // With the quotes kept whole: no break inside '...' or "..."; a quoted run wider than the line
  // stays whole.
  EXPECT_EQ(QuebraEmPalavras(QStringLiteral("aa \"b c\" d"), 5, true), (QStringList{"aa", "\"b c\"", "d"}));
  EXPECT_EQ(QuebraEmPalavras(QStringLiteral("aa 'b c d e' f"), 6, true), (QStringList{"aa", "'b c d e'", "f"}));
  EXPECT_EQ(QuebraEmPalavras(QStringLiteral("aa \"b c\" d"), 5), (QStringList{"aa \"b", "c\" d"}));
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
