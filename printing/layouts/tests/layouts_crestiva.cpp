// Crestiva's form: the fixture invoice's page compared with the page its tables describe; the items
// of Q_Item_Nota_MetodoC whatever the method; the discount block by the item count; the IPI columns;
// the freight-service block and its responsibility line by the printed invoice's freight; the
// company-6 base line and the "SOAP" texts; a preview or a reprint records nothing.

#include "layoutstest.h"

#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Crestiva.h"
#include "platform/printing/rdprint.h"

#include <QApplication>

using namespace zorda::layouts::saida;

namespace {

QString brancos(int n) { return QString(n, u' '); }

bool comeca(const QStringList& textos, const QString& inicio) {
  return std::any_of(textos.begin(), textos.end(), [&](const QString& t) { return t.startsWith(inicio); });
}

// The fixture invoice drawn as 5000 on Crestiva's form (10% promotional discount), from its tables.
QStringList paginaCrestiva() {
  return {
      "7,148 [expandido] 005000",
      "14,5 [comp17] VENDA PRODUCAO DO ESTABELECIMENTO",
      "14,48 [normal] 5101",
      "17,5 [normal] 1 - Cliente Um",
      "17,115 [normal] 12.345.678/0001-95",
      "17,150 [normal] 04/03/2024",
      "19,5 [normal] RUA DAS FLORES, 100",
      "19,85 [normal] CENTRO",
      "19,128 [normal] 86000-000",
      "19,150 [normal] 04/03/2024",
      "21,5 [normal] LONDRINA",
      "21,70 [normal] (43) 3333-4444",
      "21,98 [normal] PR",
      "21,120 [normal] 9012345678",
      "26,65 [normal] NCM",
      "28,5 [normal]     101",
      "28,15 [normal] PICANHA BOVINA RESFRIADA",
      "28,60 [normal] 02023000",
      "28,77 [normal]       40,000",
      "28,92 [normal] 000",
      "28,97 [normal] KG",
      "28,105 [normal]     010",
      "28,121 [normal]      25,00",
      "28,147 [normal]   1.000,00",
      "28,159 [normal] 12,00",
      "29,5 [normal]     202",
      "29,15 [normal] CONTRA FILE",
      "29,60 [normal] 02023000",
      "29,77 [normal]       25,000",
      "29,92 [normal] 000",
      "29,97 [normal] KG",
      "29,105 [normal]     005",
      "29,121 [normal]      20,00",
      "29,147 [normal]     500,00",
      "29,159 [normal] 12,00",
      "35,121 [normal] SUBTOTAL.........: ",
      "35,147 [normal]   1.500,00",
      "36,121 [normal] DESCONTO (10,00%) :",
      "36,147 [normal]     150,00",
      "37,147 [normal] ................. ",
      "38,121 [normal] VALOR TOTAL......: ",
      "38,147 [normal]   1.500,00",
      "39,9 [normal] CARNES COM ICMS DIFERIDO",
      "45,26 [normal] 1.500,00",
      "45,60 [normal] 180,00",
      "45,85 [normal] 0,00",
      "45,120 [normal] 0,00",
      "45,148 [normal] 1.500,00",
      "47,26 [normal] 0,00",
      "47,60 [normal] 0,00",
      "47,85 [normal] 0,00",
      "47,120 [normal] 0,00",
      "47,148 [normal] 1.500,00",
      "50,9 [normal] O PROPRIO",
      "50,94 [normal] 1",
      "50,103 [comp12] ABC1234",
      "50,138 [normal] ",
      "52,9 [normal] ",
      "52,79 [normal] ",
      "52,124 [normal] ",
      "52,138 [normal] ",
      "54,20 [normal] 10",
      "54,34 [normal] CAIXAS",
      "54,130 [normal] 110,500",
      "54,152 [normal] 65,000",
      "57,10 [normal] Nat. Op. Base Calculo dos PRODUTOS   Valor do ICMS PRODUTOS  Aliquota",
      "58,10 [normal]    5101",
      "58,19 [normal]     1.500,00",
      "58,32 [normal] ICMS NORMAL" + brancos(11),
      "58,57 [normal]       180,00",
      "58,74 [normal] 12,00",
      "59,10 [normal] FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO.",
      "60,10 [normal] Pedido No. - 1",
      "60,33 [normal]  - ",
      "60,38 [normal]  - ",
      "68,107 [expandido] 005000",
  };
}

class Crestiva : public SaidaTest {
 protected:
  void SetUp() override {
    SaidaTest::SetUp();
    exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = 'CARNES COM ICMS DIFERIDO'"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.CATEGORIA_PEDIDO SET DESTACA_ICMS = 1"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET DESCONTO_PROMOCIONAL = 10"));
  }
  QStringList pagina(int n = 0) { return captura.documents().value(0).document.pages.value(n).placedTexts(); }
  void produtos(int seq, int n) {
    for (int i = criados; i < n; ++i)
      produto(1101 + i, 1001 + i, QStringLiteral("PRODUTO %1").arg(1001 + i));
    criados = std::max(criados, n);
    notaSaida(seq, seq);
    for (int i = 0; i < n; ++i)
      item(seq, 1101 + i, 1, 1, 1);
  }
  void reimprime() {
    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SITUACAO = 'G'"));
    exec(QStringLiteral("COMMIT"));
    captura.clear();
  }
  int criados = 0;
};

}  // namespace

// With a method other than C or F the items still come from Q_Item_Nota_MetodoC's statement.
TEST_F(Crestiva, PaginaComoATabelaDescreve) {
  exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET CALCULO_FATURAMENTO = 'METODO_J'"));
  notaDaPagina();
  ASSERT_TRUE(imprime(ImprimeNotaSaidaCrestiva, {10}));
  ASSERT_EQ(captura.documents().size(), 1);
  const auto& p = captura.documents().at(0).document.pages.at(0);
  EXPECT_EQ(p.lines, 72);
  EXPECT_EQ(p.columns, 170);
  EXPECT_EQ(emOrdem(p.placedTexts()), emOrdem(paginaCrestiva())) << diferencas(p.placedTexts(), paginaCrestiva()).toStdString();
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO || '/' || NOTA_SAIDA || '/' || SERIE || '/' || ESPECIE FROM ZORDA_MAT.NOTA_SAIDA")),
            QStringLiteral("I/5000/1/NF"));
  EXPECT_EQ(committed(QStringLiteral("SELECT SEQUENCIA_NOTA FROM ZORDA_MAT.NOTA_SAIDA_SEQUENCIA")), QStringLiteral("5000"));
  // A reprint prints the stored number and records nothing; so does a preview.
  captura.clear();
  ASSERT_TRUE(imprime(ImprimeNotaSaidaCrestiva, {10}));
  EXPECT_TRUE(pagina().contains(QStringLiteral("68,107 [expandido] 005000")));
  EXPECT_EQ(committed(QStringLiteral("SELECT SEQUENCIA_NOTA FROM ZORDA_MAT.NOTA_SAIDA_SEQUENCIA")), QStringLiteral("5000"));
  reimprime();
  lista()->RDprint.OpcoesPreview.Preview = true;
  ASSERT_TRUE(imprime(ImprimeNotaSaidaCrestiva, {10}));
  EXPECT_TRUE(pagina().contains(QStringLiteral("68,107 [expandido] 005001")));
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO || SEQUENCIA_NOTA FROM ZORDA_MAT.NOTA_SAIDA, ZORDA_MAT.NOTA_SAIDA_SEQUENCIA")),
            QStringLiteral("G5000"));
}

// The discount block from 35 (up to ten rows), 36 (11, 12) or 37; the observations from 39 or 41.
TEST_F(Crestiva, BlocoDeDesconto) {
  for (const auto& [linhas, desconto, observacoes] : std::vector<std::tuple<int, int, int>>{{5, 35, 39}, {10, 35, 39}, {12, 36, 39}, {15, 37, 41}}) {
    SCOPED_TRACE(linhas);
    produtos(10, linhas);
    exec(QStringLiteral("COMMIT"));
    captura.clear();
    ASSERT_TRUE(imprime(ImprimeNotaSaidaCrestiva, {10}));
    EXPECT_TRUE(pagina().contains(QStringLiteral("%1,121 [normal] SUBTOTAL.........: ").arg(desconto)));
    EXPECT_TRUE(pagina().contains(QStringLiteral("%1,121 [normal] VALOR TOTAL......: ").arg(desconto + 3)));
    EXPECT_TRUE(pagina().contains(QStringLiteral("%1,9 [normal] CARNES COM ICMS DIFERIDO").arg(observacoes)));
    exec(QStringLiteral("DELETE ZORDA_VEN.ITEM_SAIDA_PRODUTO"));
    exec(QStringLiteral("DELETE ZORDA_FIS.TRIBUTACAO_SAIDA"));
    exec(QStringLiteral("DELETE ZORDA_MAT.NOTA_SAIDA"));
    exec(QStringLiteral("COMMIT"));
  }
}

// The discount line is the exact percentage of the subtotal, rounded once to the cents half away
// from zero; the rate and the subtotal print as stored.
TEST_F(Crestiva, ODescontoEhOPercentualExatoDoSubtotal) {
  const struct {
    double preco;
    const char* percentual;
    const char* subtotal;
    const char* taxa;
    const char* desconto;
  } casos[] = {
      {4.35, "10", "4,35", "10,00", "0,44"},          {1.13, "50", "1,13", "50,00", "0,57"},
      {0.57, "50", "0,57", "50,00", "0,29"},          {2.01, "12.5", "2,01", "12,50", "0,25"},
      {1000.10, "2.5", "1.000,10", "2,50", "25,00"}, {1000.10, "0.25", "1.000,10", "0,25", "2,50"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.preco) + " " + c.percentual);
    notaSaida(10, 10);
    item(10, 1, 1, c.preco, 1);
    exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET DESCONTO_PROMOCIONAL = %1").arg(QLatin1String(c.percentual)));
    exec(QStringLiteral("COMMIT"));
    captura.clear();
    ASSERT_TRUE(imprime(ImprimeNotaSaidaCrestiva, {10}));
    const QStringList p = pagina();
    EXPECT_TRUE(p.contains(QStringLiteral("35,147 [normal] ") + QString::fromUtf8(c.subtotal).rightJustified(10)))
        << p.filter(QStringLiteral("35,147")).join(u'|').toStdString();
    EXPECT_TRUE(p.contains(QStringLiteral("36,121 [normal] DESCONTO (%1%) :").arg(QLatin1String(c.taxa))));
    EXPECT_TRUE(p.contains(QStringLiteral("36,147 [normal] ") + QString::fromUtf8(c.desconto).rightJustified(10)))
        << p.filter(QStringLiteral("36,147")).join(u'|').toStdString();
    exec(QStringLiteral("DELETE ZORDA_VEN.ITEM_SAIDA_PRODUTO"));
    exec(QStringLiteral("DELETE ZORDA_FIS.TRIBUTACAO_SAIDA"));
    exec(QStringLiteral("DELETE ZORDA_MAT.NOTA_SAIDA"));
    exec(QStringLiteral("COMMIT"));
  }
}

// The IPI columns and totals at 116; the company-6 base line; the "SOAP" texts.
TEST_F(Crestiva, IpiEmpresaSeisESoap) {
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET IMPRIME_IPI_NOTA = 1"));
  notaDaPagina();
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_SAIDA_PRODUTO SET ALIQUOTA_IPI = 5, VALOR_IPI = 50 WHERE SEQUENCIAL_PRODUTO = 1"));
  exec(QStringLiteral("COMMIT"));
  ASSERT_TRUE(imprime(ImprimeNotaSaidaCrestiva, {10}));
  QStringList p = pagina();
  for (const char* t : {"28,70 [normal]       40,000", "28,86 [normal] 000", "28,92 [normal] KG", "28,95 [normal]     010",
                        "28,103 [normal]      25,00", "28,127 [normal]   1.000,00", "28,142 [normal] 12,00", "28,148 [normal] 5,00",
                        "28,154 [normal]    50,00", "45,116 [normal] 0,00", "47,116 [normal] 0,00"})
    EXPECT_TRUE(p.contains(QString::fromUtf8(t))) << t;
  EXPECT_FALSE(comeca(p, QStringLiteral("59,10 [normal] BASE ICMS")));

  empresa(6, QStringLiteral("SOAP"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET IMPRIME_IPI_NOTA = 0, PERCENTUAL_BASE = 0"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SEQUENCIA_NOTA) VALUES (6, 600)"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 6, SITUACAO = 'G'"));
  exec(QStringLiteral("COMMIT"));
  captura.clear();
  ASSERT_TRUE(imprime(ImprimeNotaSaidaCrestiva, {10}));
  p = pagina();
  EXPECT_TRUE(p.contains(QStringLiteral("59,10 [normal] BASE ICMS(R$ 1.500,00)")));
  EXPECT_TRUE(p.contains(QStringLiteral("60,10 [normal] O DESTINATARIO DEVERA, COM RELACAO AS OPERACOES C/ MERCADORIAS RECEBIDAS")));
  EXPECT_TRUE(p.contains(QStringLiteral("62,10 [normal] DO RICMS.")));
  EXPECT_TRUE(p.contains(QStringLiteral("63,10 [normal] FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO.")));
  EXPECT_TRUE(p.contains(QStringLiteral("68,107 [expandido] 000601")));
}

// The freight service: the value line, the base and retained ICMS when the states differ, and the
// responsibility line unless the printed invoice's freight is "F" (the list's current row aside).
TEST_F(Crestiva, ServicoDeTransporte) {
  notaDaPagina();
  exec(QStringLiteral("INSERT INTO ZORDA_PEC.PRECO_FRETE (ID_PRECO_FRETE, CODIGO_EMPRESA, ID_CIDADE, TIPO_FRETE, FRETE, ALIQUOTA_ICMS)"
                      " VALUES (1, 1, 1, 1, 0, 12)"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET PERCENTUAL_BASE = 20, IMPRIME_FRETE_NOTA = 1"));
  exec(QStringLiteral("UPDATE ZORDA_FIS.EMPRESA SET UF = 'SP'"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET FRETE = 1000"));
  exec(QStringLiteral("COMMIT"));
  ASSERT_TRUE(imprime(ImprimeNotaSaidaCrestiva, {10}));
  QStringList p = pagina();
  EXPECT_TRUE(p.contains(QStringLiteral("57,10 [normal] SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)")));
  EXPECT_TRUE(p.contains(QStringLiteral("58,10 [normal] VALOR DA PRESTACAO R$        ") + brancos(4) + QStringLiteral("1.000,00")));
  EXPECT_TRUE(p.contains(QStringLiteral("59,10 [normal] BASE DE CALCULO    R$        ") + brancos(6) + QStringLiteral("200,00")));
  EXPECT_TRUE(p.contains(QStringLiteral("60,10 [normal] ICMS A SER RETIDO  R$        ") + brancos(7) + QStringLiteral("24,00")));
  EXPECT_TRUE(p.contains(QStringLiteral("61,10 [normal] RESPONSAVEL PELO ICMS - SAVENTI VEZARU. RO ZUZO. Z EZERIDUVO LTDA")));

  exec(QStringLiteral("UPDATE ZORDA_FIS.EMPRESA SET UF = 'PR'"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET TIPO_FRETE = 'F'"));
  reimprime();
  ASSERT_TRUE(imprime(ImprimeNotaSaidaCrestiva, {10}));
  p = pagina();
  EXPECT_FALSE(comeca(p, QStringLiteral("59,10 [normal] BASE DE CALCULO")));
  EXPECT_TRUE(p.contains(QStringLiteral("59,10 [normal]  ")));
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
