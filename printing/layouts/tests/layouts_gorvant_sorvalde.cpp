// The Gorvant Sorvalde layout: one invoice's page compared with the page its tables describe, its
// edge cases as fixture variants, and the engine's traits on it.

#include "layoutstest.h"

#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Gorvant_Sorvalde.h"
#include "platform/printing/rdprint.h"
#include "platform/ui/messages.h"

#include <QApplication>

using namespace zorda::layouts::saida;
using zorda::printing::MatrixCapture;

namespace {

void sorvalde(FormaLista* f) { ImprimeNotaSaidaGorvantSorvalde(f); }

// The page of the fixture invoice drawn as number 5000, written from the layout's tables.
const char* const kPagina[] = {
    // table A
    "3,87 [normal] XX",
    "3,120 [expandido] 005000",
    "8,5 [normal] VENDA PRODUCAO DO ESTABELECIMENTO",
    "8,48 [normal] 5.101",
    "11,5 [normal] 1 - Cliente Um",
    "11,92 [normal] 12.345.678/0001-99",
    "11,123 [normal] 04/03/2024",
    "13,5 [normal] RUA DAS FLORES, 100",
    "13,81 [normal] CENTRO",
    "13,104 [normal] 86000-000",
    "13,123 [normal] 04/03/2024",
    "15,5 [normal] LONDRINA",
    "15,61 [normal] (43) 3333-4444",
    "15,83 [normal] PR",
    "15,92 [normal] 9012345678",
    "15,123 [normal] 10:00:00",
    // table B, titles renumbered with the drawn number
    "17,12 [normal] 5000-1",
    "17,38 [normal] 03/04/2024",
    "17,57 [normal]     750,00",
    "17,79 [normal] 5000-2",
    "17,104 [normal] 03/05/2024",
    "17,123 [normal]     750,00",
    // table C
    "22,6 [normal]     101",
    "22,16 [normal] PICANHA BOVINA RESFRIADA",
    "22,68 [normal]     010",
    "22,78 [normal] 000",
    "22,82 [normal] KG",
    "22,91 [normal]   40,00",
    "22,104 [normal]      25,00",
    "22,122 [normal]   1.000,00",
    "22,134 [normal] 12,0",
    "23,6 [normal]     202",
    "23,16 [normal] CONTRA FILE",
    "23,68 [normal]     005",
    "23,78 [normal] 000",
    "23,82 [normal] KG",
    "23,91 [normal]   25,00",
    "23,104 [normal]      20,00",
    "23,122 [normal]     500,00",
    "23,134 [normal] 12,0",
    // table D
    "43,21 [normal] 1.500,00",
    "43,46 [normal] 180,00",
    "43,75 [normal] 0,00",
    "43,101 [normal] 0,00",
    "43,126 [normal] 1.500,00",
    "45,21 [normal] 0,00",
    "45,46 [normal] 0,00",
    "45,75 [normal] 0,00",
    "45,101 [normal] 0,00",
    "45,126 [normal] 1.500,00",
    "48,5 [normal] O PROPRIO",
    "48,89 [normal] 1",
    "48,92 [normal] ABC1234",
    "48,120 [normal] ",
    "50,5 [normal] ",
    "50,74 [normal] ",
    "50,102 [normal] ",
    "50,120 [normal] ",
    "52,11 [normal] 10",
    "52,32 [normal] CAIXAS",
    "52,52 [normal] GORVANT",
    "52,100 [normal] 110,50",
    "52,120 [normal] 100,00",
    "54,30 [normal] Pedido No. - 1",
    // table E: producer, ICMS summary, fiscal price list, NCM, driver
    "55,5 [normal] MERCADORIA PRODUZIDA POR Empresa 1 SIF 1234",
    "55,54 [normal]    5101",
    "55,63 [normal]     1.500,00",
    "55,76 [normal] ICMS NORMAL       ",
    "55,95 [normal]       180,00",
    "55,111 [normal] 12,00",
    "56,5 [normal] Pauta Fiscal:",
    "57,5 [normal] Produto   Valor Pauta",
    "58,5 [normal]     101",
    "58,14 [normal]        30,00",
    "62,54 [normal] A-02023000",
    "63,5 [normal] Motorista: JOSE DA SILVA",
    // table F
    "66,20 [normal] 04/03/2024",
    "66,36 [normal] Cliente: 1 - Cliente Um",
    "66,90 [normal] Valor Total: 1.500,00",
    "66,118 [expandido] 005000",
    "70,11 [normal] 1 - Cliente Um",
    "70,75 [normal] 100/005000",
    "70,114 [normal] 04/03/2024",
    "72,9 [normal]     101",
    "72,17 [normal] PICANHA BOVINA RESFRIADA",
    "72,101 [normal]   40,00",
    "72,108 [normal]      25,00",
    "72,122 [normal]   1.000,00",
    "73,9 [normal]     202",
    "73,17 [normal] CONTRA FILE",
    "73,101 [normal]   25,00",
    "73,108 [normal]      20,00",
    "73,122 [normal]     500,00",
};

class Sorvalde : public SaidaTest {
 protected:
  // The placed texts of the n-th captured document's first page.
  QStringList textos(int documento = 0) {
    if (documento >= captura.documents().size())
      return {QStringLiteral("<sem documento>")};
    return captura.documents().at(documento).document.pages.value(0).placedTexts();
  }
  QStringList linha(int documento, int n) {
    QStringList out;
    for (const QString& t : textos(documento))
      if (t.startsWith(QString::number(n) + u','))
        out << t;
    return out;
  }
};

}  // namespace

TEST_F(Sorvalde, PaginaDaNotaComoAsTabelasDescrevem) {
  notaDaPagina();
  ASSERT_TRUE(imprime(sorvalde, {10}));
  ASSERT_EQ(captura.documents().size(), 1);
  const auto& doc = captura.documents().at(0).document;
  ASSERT_EQ(doc.pages.size(), 1);
  const auto& pagina = doc.pages.at(0);
  EXPECT_EQ(pagina.lines, 96);
  EXPECT_EQ(pagina.columns, 150);
  EXPECT_EQ(pagina.lpp, zorda::printing::TLinha::Oito);
  EXPECT_EQ(pagina.pitch, zorda::printing::TSize::S20cpp);
  QStringList esperado;
  for (const char* t : kPagina)
    esperado << QString::fromUtf8(t);
  EXPECT_EQ(pagina.placedTexts(), esperado);
  // The grid carries the same characters at the same places.
  const QStringList grade = pagina.grid();
  EXPECT_EQ(grade.at(21).mid(121, 10), QStringLiteral("  1.000,00"));
  EXPECT_EQ(grade.at(2).mid(86, 2), QStringLiteral("XX"));

  // Recorded: printed under its number, titles renumbered, the sequence advanced.
  EXPECT_EQ(umValor(QStringLiteral("SELECT SITUACAO || '/' || NOTA_SAIDA || '/' || SERIE || '/' || ESPECIE"
                                   " FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 10")),
            QStringLiteral("I/5000/1/NF"));
  EXPECT_EQ(umValor(QStringLiteral("SELECT LISTAGG(NUMERO_TITULO, ',') WITHIN GROUP (ORDER BY NUMERO_TITULO)"
                                   " FROM ZORDA_FIN.TITULO_RECEBER")),
            QStringLiteral("5000-1,5000-2"));
  EXPECT_EQ(umValor(QStringLiteral("SELECT SEQUENCIA_NOTA FROM ZORDA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1")),
            QStringLiteral("5000"));
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
