// The Crestiva standalone-invoice form: the fixture invoice's page written out from the form's
// tables on the host's page in preview, the company's switches, the number drawn under the sequence
// lock and recorded after the form, the carry from form to form.

#include "avulsatest.h"

#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Crestiva.h"

using namespace zorda::layouts::avulsa;

namespace {

// The fixture invoice (company 1, sequence at 999: drawn 1000), no IPI columns, the ICMS breakdown.
QStringList paginaCrestiva() {
  QStringList p = {
      "7,148 [expandido] 001000",
      "8,105 [normal] XX",
      "14,5 [comp17] VENDA PRODUCAO DO ESTABELECIMENTO",
      "14,48 [normal] 5101",
      "17,5 [normal] 1 - MERCADO BOM PRECO LTDA",
      "17,115 [normal] 12.345.678/0001-95",
      "17,150 [normal] 04/03/2024",
      "19,5 [normal] RUA DAS FLORES 100",
      "19,85 [normal] CENTRO",
      "19,128 [normal] 86000-000",
      "19,150 [normal] 04/03/2024",
      "21,5 [normal] LONDRINA",
      "21,70 [normal] (43) 3333-4444",
      "21,98 [normal] PR",
      "21,120 [normal] 9012345678",
      "41,9 [normal] ENTREGAR PELA MANHA PORTARIA 2",
      "45,26 [normal] 4.500,00",
      "45,60 [normal] 480,00",
      "45,85 [normal] 0,00",
      "45,120 [normal] 0,00",
      "45,148 [normal] 4.500,00",
      "47,26 [normal] 50,00",
      "47,60 [normal] 0,00",
      "47,85 [normal] 0,00",
      "47,120 [normal] 0,00",
      "47,148 [normal] 4.500,00",
      "50,9 [normal] O PROPRIO",
      "50,94 [normal] 1",
      "50,103 [comp12] ABC1234",
      "54,20 [normal] 10",
      "54,34 [normal] CAIXAS",
      "54,130 [normal] 110,500",
      "54,152 [normal] 100,000",
      "57,10 [normal] Nat. Op. Base Calculo dos PRODUTOS   Valor do ICMS PRODUTOS  Aliquota",
      "58,10 [normal]    5101", "58,19 [normal]     3.000,00", "58,32 [normal] ICMS NORMAL           ",
      "58,57 [normal]       360,00", "58,74 [normal] 12,00",
      "59,10 [normal]    5102", "59,19 [normal]     1.000,00", "59,32 [normal] ICMS REVENDA          ",
      "59,57 [normal]       120,00", "59,74 [normal] 12,00",
      "60,10 [normal]    5405", "60,19 [normal]       500,00", "60,32 [normal] ICMS ST               ",
      "60,57 [normal]         0,00", "60,74 [normal] 0,00",
      "61,1 [normal] PEDIDO DO CLIENTE 77",
      "62,10 [normal] FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO.",
      "68,107 [expandido] 001000",
  };
  for (int i = 1; i <= 9; ++i) {
    const QString l = QString::number(27 + i);
    const QString n = QString::number(i);
    // The line's own unit; unit '0' zeroes the quantity and the unit price; the line's own total.
    p << l + ",5 [normal]      10" + n << l + ",15 [normal] PRODUTO " + n << l + ",77 [normal]       " + n + "0,000"
      << l + ",92 [normal] 000" << l + ",97 [normal] " + (i == 1 ? "UN" : i == 2 ? "0" : "KG")
      << l + ",105 [normal]     " + (i == 2 ? QStringLiteral("000") : "00" + n)
      << l + ",121 [normal] " + (i == 2 ? QStringLiteral("      0,00") : QStringLiteral("     10,00"))
      << l + ",147 [normal]     " + n + "00,00" << l + ",159 [normal] 12,00";
  }
  return p;
}

class Crestiva : public AvulsaComDialogoTest {
 public:
  void SetUp() override {
    AvulsaComDialogoTest::SetUp();
    for (int e : {6, 60}) {
      exec(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE, SIF) VALUES (:c, 'CRESTIVA', 'FRIG', '1')"),
           {{QStringLiteral("c"), e}});
      exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SEQUENCIA_NOTA) VALUES (:c, 999)"),
           {{QStringLiteral("c"), e}});
    }
    parametros(1, 1, 0, 0, 0);
    // The host's page: the form sets none of it.
    rd.TamanhoQteLinhas = 72;
    rd.TamanhoQteColunas = 170;
  }
  void parametros(int empresa, int tipo, int ipi, double base, int frete) {
    exec(QStringLiteral("DELETE ZORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :e"), {{QStringLiteral("e"), empresa}});
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA, IMPRIME_TIPO_NOTA, IMPRIME_IPI_NOTA, PERCENTUAL_BASE,"
                        " IMPRIME_FRETE_NOTA) VALUES (:e, :t, :i, :b, :f)"),
         {{QStringLiteral("e"), empresa}, {QStringLiteral("t"), tipo}, {QStringLiteral("i"), ipi}, {QStringLiteral("b"), base},
          {QStringLiteral("f"), frete}});
  }
  QString valor(const QString& sql) { return committed(sql); }
  QString notaGravada(int seq) {
    return valor(QStringLiteral("SELECT SITUACAO || ':' || NOTA_SAIDA FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = %1").arg(seq));
  }
  QString sequencia(int empresa = 1) {
    return valor(QStringLiteral("SELECT SEQUENCIA_NOTA FROM ZORDA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = %1").arg(empresa));
  }
  void poeSequencia(double n) {
    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = :n WHERE CODIGO_EMPRESA = 1"), {{QStringLiteral("n"), n}});
  }
};

TEST_F(Crestiva, AFolhaDaNota) {
  notaDoFormulario(7001, QStringLiteral("ENTREGAR PELA MANHA\r\nPORTARIA 2"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET OBSERVACOES_ADICIONAIS = 'PEDIDO DO CLIENTE 77'"));
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaCrestiva, {7001}));
  ASSERT_EQ(paginas(), 1);
  const auto& doc = captura.documents().at(0);
  EXPECT_EQ(doc.destination.kind, zorda::printing::MatrixDestination::Kind::Preview);
  EXPECT_EQ(doc.document.pages.at(0).lines, 72);
  EXPECT_EQ(doc.document.pages.at(0).columns, 170);
  EXPECT_EQ(pagina(), ordena(paginaCrestiva()));
  EXPECT_EQ(notaGravada(7001), QStringLiteral("I:1000"));
  EXPECT_EQ(sequencia(), QStringLiteral("1000"));
}

// A refused print dialog: nothing opened, numbered or printed.
TEST_F(Crestiva, DialogoRecusado) {
  notaDoFormulario(7001, QString());
  dialogos.printerDialogAnswers = {false};
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaCrestiva, {7001}));
  EXPECT_TRUE(captura.documents().isEmpty());
  EXPECT_EQ(notaGravada(7001), QStringLiteral("G:1234"));
  EXPECT_EQ(sequencia(), QStringLiteral("999"));
}

// The number: drawn under controla_formulario 0 (not skipped at six zeros), else the stored one,
// which a first print still writes to the company's sequence (never lowering it).
TEST_F(Crestiva, Numeracao) {
  struct Caso {
    const char* nome;
    QVariant controle;
    const char* situacao;
    double sequencia;
    QString impresso, gravada, sequenciaDepois;
  };
  const Caso casos[] = {
      {"sorteado sem pulo", 0, "G", 999999, "1000000", "I:1000000", "1000000"},
      {"controle 1: o guardado, a sequencia sobe", 1, "G", 999, "001234", "I:1234", "1234"},
      {"controle 1: a sequencia nao desce", 1, "G", 5000, "001234", "I:1234", "5000"},
      {"reimpressao", 0, "I", 999, "001234", "I:1234", "999"},
  };
  int seq = 7100;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    captura.clear();
    exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET CONTROLA_FORMULARIO = :c"), {{QStringLiteral("c"), c.controle}});
    poeSequencia(c.sequencia);
    nota(++seq, 1234, 1, QString::fromUtf8(c.situacao));
    linha(seq, 1, 1, 1, 100);
    ASSERT_TRUE(imprime(ImprimeNotaAvulsaCrestiva, {seq}));
    const QStringList p = pagina();
    EXPECT_TRUE(p.contains("7,148 [expandido] " + c.impresso));
    EXPECT_TRUE(p.contains("68,107 [expandido] " + c.impresso));
    EXPECT_EQ(notaGravada(seq), c.gravada);
    EXPECT_EQ(sequencia(), c.sequenciaDepois);
  }
}

// The company's switches: the invoice-type mark, the IPI columns, the freight ICMS statement (both
// switches needed), the SOAP line's ICMS under a substitution base, companies 6 and 60.
TEST_F(Crestiva, Chaves) {
  nota(7001, 0, 1, QStringLiteral("G"), 4500, 200);
  linha(7001, 1, 2, 20, 300);
  exec(QStringLiteral("UPDATE ZORDA_MAT.ITEM_NOTA_SERVICO SET IPI = 5, IPI_VALOR = 15"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET ALIQUOTA_FRETE = 12"));
  auto imprimeCom = [&](int tipo, int ipi, double base, int frete) {
    parametros(1, tipo, ipi, base, frete);
    captura.clear();
    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SITUACAO = 'I'"));
    EXPECT_TRUE(imprime(ImprimeNotaAvulsaCrestiva, {7001}));
    return pagina();
  };
  for (int tipo : {0, 1, 2, 3})
    EXPECT_EQ(imprimeCom(tipo, 0, 0, 0).contains(QStringLiteral("8,105 [normal] XX")), tipo == 1 || tipo == 3) << tipo;

  const QStringList comIpi = imprimeCom(0, 1, 0, 0);
  for (const char* t : {"28,5 [normal]      101", "28,70 [normal]       20,000", "28,86 [normal] 000", "28,92 [normal] KG",
                        "28,95 [normal]     002", "28,103 [normal]      10,00", "28,127 [normal]     300,00", "28,142 [normal] 12,00",
                        "28,148 [normal] 5,00", "28,154 [normal]    15,00", "45,116 [normal] 0,00", "47,116 [normal] 0,00"})
    EXPECT_TRUE(comIpi.contains(QString::fromUtf8(t))) << t;
  EXPECT_FALSE(comIpi.contains(QStringLiteral("28,159 [normal] 12,00")));

  // The freight block: FRETE 200, 60 % of it the base, 12 % of that the ICMS (14,40).
  const QStringList frete = imprimeCom(0, 0, 60, 1);
  for (const char* t : {"57,10 [normal] SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)",
                        "58,10 [normal] VALOR DA PRESTACAO R$              200,00",
                        "59,10 [normal] BASE DE CALCULO    R$              120,00",
                        "60,10 [normal] ICMS A SER RETIDO  R$               14,40",
                        "61,10 [normal] RESPONSAVEL PELO ICMS - SAVENTI"})
    EXPECT_TRUE(frete.contains(QString::fromUtf8(t))) << t;
  for (const auto& [base, f] : {std::pair{60.0, 0}, std::pair{0.0, 1}})
    EXPECT_TRUE(imprimeCom(0, 0, base, f).contains(
        QStringLiteral("57,10 [normal] Nat. Op. Base Calculo dos PRODUTOS   Valor do ICMS PRODUTOS  Aliquota")));

  // A substitution base: ICMS "0,00" unless the company's line is SOAP.
  imposto(7001, 1, 5101, 3000, 12, 360, QStringLiteral("ICMS NORMAL"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, BASE_CALCULO_ICMS_ST)"
                      " VALUES (1, 7001, 800)"));
  const QStringList st = imprimeCom(0, 0, 0, 0);
  EXPECT_TRUE(st.contains(QStringLiteral("45,26 [normal] 0,00")));
  EXPECT_TRUE(st.contains(QStringLiteral("45,60 [normal] 0,00")));
  exec(QStringLiteral("UPDATE ZORDA_FIS.EMPRESA SET RAMO_ATIVIDADE = 'SOAP' WHERE CODIGO_EMPRESA = 1"));
  const QStringList soap = imprimeCom(0, 0, 0, 0);
  EXPECT_FALSE(soap.contains(QStringLiteral("45,26 [normal] 0,00")));
  EXPECT_FALSE(soap.contains(QStringLiteral("45,60 [normal] 0,00")));

  // Company 6 with debited ICMS: the base line before the receipt request; company 60: the order.
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 6, SEQUENCIAL_PEDIDO = 4321"));
  const QStringList seis = imprimeCom(0, 0, 0, 0);
  EXPECT_TRUE(seis.contains(QStringLiteral("62,10 [normal] BASE ICMS(R$ 3.000,00)")));
  EXPECT_TRUE(seis.contains(QStringLiteral("63,10 [normal] FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO.")));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 60"));
  const QStringList sessenta = imprimeCom(0, 0, 0, 0);
  EXPECT_TRUE(sessenta.contains(QStringLiteral("62,10 [normal] FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO.")));
  EXPECT_TRUE(sessenta.contains(QStringLiteral("69,115 [normal] Pedido No. - 4321")));
}

// 14 items fit a form (the 14th on line 41); the 15th turns it: the carry line on 42, the masks and
// the number at the foot, the brought-forward line on 27 and the item on 28 of the next form.
TEST_F(Crestiva, Transporte) {
  for (int itens : {14, 15}) {
    SCOPED_TRACE(itens);
    captura.clear();
    exec(QStringLiteral("DELETE ZORDA_MAT.ITEM_NOTA_SERVICO"));
    exec(QStringLiteral("DELETE ZORDA_MAT.NOTA_SAIDA"));
    nota(7001, 1234, 1, QStringLiteral("I"));
    for (int i = 1; i <= itens; ++i)
      linha(7001, 1, 1, 1, i);
    ASSERT_TRUE(imprime(ImprimeNotaAvulsaCrestiva, {7001}));
    const QStringList p0 = pagina(0, 0);
    if (itens == 14) {
      EXPECT_EQ(paginas(), 1);
      EXPECT_TRUE(p0.contains(QStringLiteral("41,147 [normal]      14,00")));
      continue;
    }
    ASSERT_EQ(paginas(), 2);
    EXPECT_TRUE(p0.contains(QStringLiteral("42,28 [normal] A TRANSPORTAR....    105,00")));
    EXPECT_EQ(p0.filter(QStringLiteral("*")).size(), 22);
    EXPECT_TRUE(p0.contains(QStringLiteral("68,107 [expandido] 001234")));
    EXPECT_FALSE(p0.contains(QStringLiteral("45,148 [normal] 4.500,00")));
    const QStringList p1 = pagina(0, 1);
    EXPECT_TRUE(p1.contains(QStringLiteral("27,10 [normal] DE TRANSPORTE .....  105,00")));
    EXPECT_TRUE(p1.contains(QStringLiteral("28,147 [normal]      15,00")));
    EXPECT_TRUE(p1.contains(QStringLiteral("7,148 [expandido] 001234")));
    EXPECT_TRUE(p1.contains(QStringLiteral("45,148 [normal] 4.500,00")));
  }
}

}  // namespace
