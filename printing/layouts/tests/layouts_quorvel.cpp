// Quorvel's outgoing invoice: the fixture invoice's page compared with the page its table describes,
// the titles' flow along line 18 and the limit of 13 item-area lines.

#include "layoutstest.h"

#include "printing/layouts/outgoing/U_ImpressaoNotaSaidaQuorvel.h"
#include "platform/printing/rdprint.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <algorithm>

using namespace zorda::layouts::saida;

namespace {

const char* const kPagina[] = {
    "4,96 [normal] XX",
    "4,128 [expandido] 005000",
    "9,1 [comp17] VENDA PRODUCAO DO ESTABELECIMENTO",
    "9,52 [normal] 5.101",
    "12,1 [normal] 1 - Cliente Um",
    "12,96 [normal] 12.345.678/0001-95",
    "12,138 [normal] 04/03/2024",
    "14,1 [normal] RUA DAS FLORES, 100",
    "14,83 [normal] CENTRO",
    "14,111 [normal] 86000-000",
    "14,138 [normal] 04/03/2024",
    "16,1 [normal] LONDRINA",
    "16,68 [normal] (43) 3333-4444",
    "16,90 [normal] PR",
    "16,96 [normal] 9012345678",
    "18,1 [normal] 5000-1  03/04/2024  750,00",
    "18,37 [normal] 5000-2  03/05/2024  750,00",
    "22,1 [normal]   101",
    "22,9 [normal] PICANHA BOVINA RESFRIADA",
    "22,76 [normal] A",
    "22,84 [normal] 000",
    "22,93 [normal] KG",
    "22,97 [normal]   40,00",
    "22,108 [normal]      25,00",
    "22,127 [normal]   1.000,00",
    "22,145 [normal] 12,0",
    "23,1 [normal]   202",
    "23,9 [normal] CONTRA FILE",
    "23,76 [normal] A",
    "23,84 [normal] 000",
    "23,93 [normal] KG",
    "23,97 [normal]   25,00",
    "23,108 [normal]      20,00",
    "23,127 [normal]     500,00",
    "23,145 [normal] 12,0",
    "41,19 [normal] 1.500,00",
    "41,50 [normal] 180,00",
    "41,85 [normal] 0,00",
    "41,115 [normal] 0,00",
    "41,140 [normal] 1.500,00",
    "43,19 [normal] 0,00",
    "43,50 [normal] 0,00",
    "43,85 [normal] 0,00",
    "43,115 [normal] 0,00",
    "43,140 [normal] 1.500,00",
    "46,2 [normal] O PROPRIO",
    "46,73 [normal] 1",
    "46,79 [comp12] ABC1234",
    "46,105 [normal] ",
    "48,2 [normal] ",
    "48,70 [normal] ",
    "48,97 [normal] ",
    "48,105 [normal] ",
    "50,11 [normal] 10",
    "50,20 [normal] CAIXAS",
    "50,51 [normal] GORVANT",
    "50,105 [normal] 110,50",
    "50,138 [normal] 100,00",
    "51,23 [normal] Pedido No. - 1",
};

void quorvel(FormaLista* f) { ImprimeNotaSaidaQuorvel(f); }

class Quorvel : public SaidaTest {
 protected:
  QStringList textos() { return captura.documents().value(0).document.pages.value(0).placedTexts(); }
  void produtos(int n, double frete = 0) {
    notaSaida(10, 10, QStringLiteral("G"), 1, frete);
    for (int i = 0; i < n; ++i) {
      produto(1101 + i, 1001 + i, QStringLiteral("PRODUTO %1").arg(1001 + i));
      item(10, 1101 + i, 1, 1, 1);
    }
  }
};

}  // namespace

TEST_F(Quorvel, PaginaDaNotaComoATabelaDescreve) {
  notaDaPagina();
  ASSERT_TRUE(imprime(quorvel, {10}));
  ASSERT_EQ(captura.documents().size(), 1);
  const auto& pagina = captura.documents().at(0).document.pages.at(0);
  EXPECT_EQ(pagina.lines, 66);
  EXPECT_EQ(pagina.columns, 160);
  EXPECT_EQ(pagina.lpp, zorda::printing::TLinha::Seis);
  EXPECT_EQ(pagina.pitch, zorda::printing::TSize::S20cpp);
  QStringList esperado;
  for (const char* t : kPagina)
    esperado << QString::fromUtf8(t);
  EXPECT_EQ(emOrdem(pagina.placedTexts()), emOrdem(esperado));
  EXPECT_EQ(umValor(QStringLiteral("SELECT SITUACAO || '/' || NOTA_SAIDA FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 10")),
            QStringLiteral("I/5000"));
}

TEST_F(Quorvel, TitulosQuePassamDa146SeguemNaLinhaDeBaixo) {
  notaSaida(10, 10);
  for (int i = 1; i <= 5; ++i)
    titulo(100 + i, 10, QStringLiteral("1-%1").arg(i), QStringLiteral("0%1/04/2024").arg(i), 750);
  ASSERT_TRUE(imprime(quorvel, {10}));
  // 26 characters each, 36 apart: 1, 37, 73, 109; the fifth would end past 146.
  const QStringList t = textos();
  EXPECT_TRUE(t.contains(QStringLiteral("18,109 [normal] 5000-4  04/04/2024  750,00")));
  EXPECT_TRUE(t.contains(QStringLiteral("19,1 [normal] 5000-5  05/04/2024  750,00")));
}

TEST_F(Quorvel, DozeLinhasSemFreteImprimem) {
  produtos(12);
  ASSERT_TRUE(imprime(quorvel, {10}));
  const QStringList t = textos();
  EXPECT_TRUE(t.contains(QStringLiteral("33,1 [normal]  1012")));
  EXPECT_FALSE(std::any_of(t.begin(), t.end(), [](const QString& x) { return x.contains(QStringLiteral("VENDA SOB")); }));
}

TEST_F(Quorvel, DozeLinhasEFreteNaTreze) {
  produtos(12, 50);
  ASSERT_TRUE(imprime(quorvel, {10}));
  EXPECT_TRUE(textos().contains(
      QStringLiteral("34,11 [normal] VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 50,00")));
}

TEST_F(Quorvel, TrezeLinhasEFreteRecusam) {
  produtos(13, 50);
  zorda::ui::ScriptedMessages script;
  script.expectMessage(zorda::ui::TMsgDlgType::mtInformation, QStringLiteral("A nota possui mais itens que o permitido!"));
  EXPECT_FALSE(imprime(quorvel, {10}));
  EXPECT_EQ(script.verify(), QString());
  EXPECT_TRUE(captura.documents().isEmpty());
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO || '/' || NOTA_SAIDA FROM ZORDA_MAT.NOTA_SAIDA")), QStringLiteral("G/10"));
}

TEST_F(Quorvel, ObservacaoDeDuasLinhasESuframa) {
  notaSaida(10, 10);
  item(10, 1, 10, 25, 40);
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = 'PRIMEIRA' || CHR(13) || 'SEGUNDA'"));
  exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET SUFRAMA = '123456789', VALIDA_SUFRAMA = 1, DATA_VALIDADE_SUFRAMA = DATE '2024-03-04'"));
  ASSERT_TRUE(imprime(quorvel, {10}));
  const QStringList t = textos();
  EXPECT_TRUE(t.contains(QStringLiteral("23,11 [normal] PRIMEIRA")));
  EXPECT_TRUE(t.contains(QStringLiteral("24,11 [normal] SEGUNDA")));
  EXPECT_FALSE(std::any_of(t.begin(), t.end(), [](const QString& x) { return x.startsWith(QStringLiteral("22,145 ")); }));
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
