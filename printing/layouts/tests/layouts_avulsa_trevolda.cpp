// The Trevolda standalone-invoice form: the fixture invoice's page written out from the form's
// table, the break at 10/11 lines with the district at column 90 on the continuation header, the
// additional observation below the tax summary.

#include "avulsatest.h"

#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Trevolda.h"
#include "platform/printing/displayformat.h"

using namespace zorda::layouts::avulsa;

namespace {

QStringList paginaTrevolda() {
  QStringList p = {
      "4,144 [comp12] 001234",
      "8,102 [comp12] XX",
      "14,2 [normal] VENDA PRODUCAO DO ESTABELECIMENTO",
      "14,49 [normal] 5.101",
      "17,2 [normal] 1 - MERCADO BOM PRECO LTDA",
      "17,104 [normal] 12.345.678/0001-95",
      "17,148 [normal] 04/03/2024",
      "19,4 [normal] RUA DAS FLORES 100",
      "19,79 [normal] CENTRO",
      "19,124 [normal] 86000-000",
      "19,148 [normal] 04/03/2024",
      "21,4 [normal] LONDRINA",
      "21,66 [normal] (43) 3333-4444",
      "21,95 [normal] PR",
      "21,106 [normal] 9012345678",
      "38,2 [normal] ENTREGAR PELA MANHA",
      "42,12 [normal] 4.500,00",
      "42,44 [normal] 480,00",
      "42,80 [normal] 0,00",
      "42,110 [normal] 0,00",
      "42,138 [normal] 4.500,00",
      "44,12 [normal] 50,00",
      "44,44 [normal] 0,00",
      "44,80 [normal] 0,00",
      "44,110 [normal] 0,00",
      "44,138 [normal] 4.500,00",
      "47,2 [normal] O PROPRIO",
      "47,98 [normal] 1",
      "47,102 [comp12] ABC1234",
      "51,12 [normal] 10",
      "51,20 [normal] CAIXAS",
      "51,116 [normal] 110,500",
      "51,142 [normal] 100,000",
      "53,2 [normal] Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota",
      "54,2 [normal]    5101",
      "54,11 [normal]     3.000,00",
      "54,24 [normal] ICMS NORMAL           ",
      "54,49 [normal]       360,00",
      "54,66 [normal] 12,00",
      "55,2 [normal]    5102",
      "55,11 [normal]     1.000,00",
      "55,24 [normal] ICMS REVENDA          ",
      "55,49 [normal]       120,00",
      "55,66 [normal] 12,00",
      "56,2 [normal]    5405",
      "56,11 [normal]       500,00",
      "56,24 [normal] ICMS ST               ",
      "56,49 [normal]         0,00",
      "56,66 [normal] 0,00",
      "59,2 [normal] PEDIDO DO CLIENTE 77",
      "60,2 [normal] A1-02010001",
      "60,18 [normal] A2-02010002",
      "60,34 [normal] A3-02010003",
      "60,50 [normal] A4-02010004",
      "61,2 [normal] A5-02010005",
      "61,18 [normal] A6-02010006",
      "61,34 [normal] A7-02010007",
      "61,50 [normal] A8-02010008",
      "63,144 [expandido] 001234",
      "64,30 [normal] Cliente: 1 - MERCADO BOM PRECO LTDA",
      "64,95 [normal] Valor Total: 4.500,00",
  };
  for (int i = 1; i <= 9; ++i) {
    const QString l = QString::number(23 + i);
    const QString n = QString::number(i);
    p << l + ",2 [normal]     10" + n << l + ",12 [normal] PRODUTO " + n << l + ",72 [normal]  " + n + "0,00"
      << l + ",83 [normal] A" + n << l + ",88 [normal] 000"
      << l + ",94 [normal] " + (i == 1 ? QStringLiteral("UN") : i == 2 ? QStringLiteral("0") : QStringLiteral("KG"))
      << l + ",99 [normal]     00" + (i == 2 ? QStringLiteral("0") : n)
      << l + ",119 [normal] " + (i == 2 ? QStringLiteral("    0,0000") : QStringLiteral("   10,0000"))
      << l + ",145 [normal]     " + n + "00,00" << l + ",156 [normal] 12,0";
  }
  return p;
}

class Trevolda : public AvulsaComDialogoTest {};

TEST_F(Trevolda, AFolhaDaNotaEAPosImpressao) {
  notaDoFormulario(7001, QStringLiteral("ENTREGAR PELA MANHA"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET OBSERVACOES_ADICIONAIS = 'PEDIDO DO CLIENTE 77'"));
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaTrevolda, {7001}));
  ASSERT_EQ(paginas(), 1);
  EXPECT_EQ(pagina(), ordena(paginaTrevolda()));
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7001")),
            QStringLiteral("I"));
}

// Ten lines fit; the eleventh gives "A TRANSPORTAR" on 34 and a second page with "DE TRANSPORTE" on
// 25, the item on 26 and the district at column 90.
TEST_F(Trevolda, QuebraEm10E11Linhas) {
  for (int itens : {10, 11}) {
    SCOPED_TRACE(itens);
    captura.clear();
    const int seq = 7000 + itens;
    nota(seq, 1234);
    exec(QStringLiteral("UPDATE ZORDA_VEN.ENTIDADE SET BAIRRO = 'JARDIM'"));
    for (int i = 1; i <= itens; ++i)
      linha(seq, 1, 1, 1, i);
    ASSERT_TRUE(imprime(ImprimeNotaAvulsaTrevolda, {seq}));
    ASSERT_EQ(paginas(), itens == 10 ? 1 : 2);
    EXPECT_EQ(comTexto(0, QStringLiteral("JARDIM")), QStringList{QStringLiteral("19,79 [normal] JARDIM")});
    if (itens == 10) {
      EXPECT_EQ(comTexto(0, QStringLiteral("TRANSP")), QStringList{});
      continue;
    }
    EXPECT_EQ(comTexto(0, QStringLiteral("TRANSP")), QStringList{QStringLiteral("34,28 [normal] A TRANSPORTAR....    55,00")});
    EXPECT_EQ(comTexto(0, QStringLiteral("[normal] *")).size(), 22);
    EXPECT_EQ(comTexto(0, QStringLiteral("63,144 [expandido] 001234")).size(), 1);
    EXPECT_EQ(comTexto(1, QStringLiteral("JARDIM")), QStringList{QStringLiteral("19,90 [normal] JARDIM")});
    EXPECT_EQ(comTexto(1, QStringLiteral("TRANSP")), QStringList{QStringLiteral("25,10 [normal] DE TRANSPORTE .....  55,00")});
    EXPECT_EQ(comTexto(1, QStringLiteral(",145 [normal]")), QStringList{QStringLiteral("26,145 [normal]      11,00")});
  }
}

// With tax rows the additional observation starts on 59 and prints its first four slices only.
TEST_F(Trevolda, ObservacaoAdicionalAbaixoDoResumo) {
  nota(7001, 1234);
  linha(7001, 0, 1, 1, 1);
  imposto(7001, 1, 5101, 1, 12, 0.12, QStringLiteral("ICMS"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET OBSERVACOES_ADICIONAIS = :o"), {{QStringLiteral("o"), QString(300, u'O')}});
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaTrevolda, {7001}));
  QStringList linhas;
  for (const QString& t : comTexto(0, QStringLiteral("OOOO")))
    linhas << t.section(u' ', 0, 0);
  EXPECT_EQ(linhas, (QStringList{"59,2", "60,2", "61,2", "62,2"}));
}

}  // namespace
