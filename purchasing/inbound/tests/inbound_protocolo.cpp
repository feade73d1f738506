// The payment protocol: no title, a warning; three titles, three blocks on one A4 page, the second
// without its separator line, the payee's bank printed only when there is one; the title number through
// its number mask; a company of country 5860 prints the invoice and title numbers with their masks.
#include "inboundtest.h"
#include "platform/printing/printdialogs.h"
#include "platform/printing/reportpage.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace {

class ProtocoloTest : public InboundTest {
 protected:
  void titulo(int seq, int dias, double valor, const char* numero) {
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_FORNECEDOR,"
                        " VALOR, DATA_EMISSAO, DATA_VENCIMENTO, ORIGEM, NUMERO_TITULO) VALUES (%1, 1, 1, 10, %2, DATE '2026-12-01',"
                        " DATE '2026-12-01' + %3, 'M', '%4')")
             .arg(seq).arg(valor).arg(dias).arg(QLatin1String(numero)));
  }
  QList<zorda::printing::ReportPage> imprime(const QString& aviso = QString()) {
    abreLista();
    posiciona(1);
    preparaEditor();
    zorda::printing::ScriptedPrintDialogs dialogs;
    ScriptedMessages script;
    if (!aviso.isEmpty())
      script.expectMessage(TMsgDlgType::mtWarning, aviso);
    editor()->b_ProtocoloClick(editor()->b_Protocolo);
    EXPECT_EQ(script.verify(), QString());
    if (dialogs.reportPreviews.isEmpty())
      return {};
    EXPECT_EQ(dialogs.reportPreviews.first()->title, QStringLiteral("Protocolo de Pagamento"));
    return dialogs.reportPreviews.first()->pages;
  }
};

TEST_F(ProtocoloTest, SemTitulos) {
  nota(1, {QStringLiteral("SITUACAO='F'")});
  EXPECT_TRUE(imprime(QStringLiteral("Não existe Protocolo a ser impresso!")).isEmpty());
}

TEST_F(ProtocoloTest, TresBlocosOSegundoSemSeparador) {
  nota(1, {QStringLiteral("SITUACAO='F'"), QStringLiteral("NOTA_ENTRADA=4512")});
  exec("UPDATE ZORDA_MAT.FORNECEDOR SET CODIGO_BANCO = 341, CODIGO_AGENCIA = '1234', DIGITO_AGENCIA = '5',"
       " CONTA_CORRENTE_FORNECEDOR = '99887', DIGITO_CONTA_CORRENTE = '1' WHERE CODIGO_FORNECEDOR = 10");
  exec("INSERT INTO ZORDA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (341, 'Itaú')");
  titulo(1, 30, 300, "4512");
  titulo(2, 60, 300, "4512");
  titulo(3, 90, 1234.5, "4512");
  const auto paginas = imprime();
  ASSERT_EQ(paginas.size(), 1);
  const zorda::printing::ReportPage& p = paginas.first();
  const QStringList t = p.texts();
  EXPECT_EQ(t.count(QStringLiteral("Vencimento:")), 3);
  EXPECT_EQ(t.count(QString::fromUtf8("Autorização")), 3);
  EXPECT_TRUE(t.contains(QStringLiteral("31/12/2026")));
  EXPECT_TRUE(t.contains(QStringLiteral("1.234,50")));
  EXPECT_TRUE(t.contains(QStringLiteral("44.555.666/0001-81")));
  EXPECT_TRUE(t.contains(QString::fromUtf8("341 - Itaú")));
  EXPECT_TRUE(t.contains(QStringLiteral("10 - Agropecuária Boa Vista Ltda")));
  EXPECT_EQ(t.count(QStringLiteral("Vendedor:")), 0);
  // The separator of the second block is left out.
  EXPECT_EQ(p.findAll(QStringLiteral("linhaSeparador")).size(), 2);
}

// The payee of a title with a favoured supplier is that supplier: its bank data and its seller print,
// the title's own supplier stays in "Fornecedor:".
TEST_F(ProtocoloTest, FavorecidoComBancoEVendedor) {
  nota(1, {QStringLiteral("SITUACAO='F'"), QStringLiteral("NOTA_ENTRADA=4512")});
  fornecedor(31, "Transportes Serra Azul", "11222333000181", 1);
  exec("UPDATE ZORDA_MAT.FORNECEDOR SET CODIGO_BANCO = 1, CODIGO_AGENCIA = '4321', DIGITO_AGENCIA = '0',"
       " CONTA_CORRENTE_FORNECEDOR = '5566', DIGITO_CONTA_CORRENTE = '7', NOME_VENDEDOR = 'Carla Souza' WHERE CODIGO_FORNECEDOR = 31");
  exec("INSERT INTO ZORDA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (1, 'Banco do Brasil')");
  titulo(1, 30, 300, "4512");
  exec("UPDATE ZORDA_FIN.TITULO_PAGAR SET CODIGO_FAVORECIDO = 31 WHERE SEQUENCIAL_TITULO_PAGAR = 1");
  const auto paginas = imprime();
  ASSERT_EQ(paginas.size(), 1);
  const QStringList t = paginas.first().texts();
  EXPECT_TRUE(t.contains(QStringLiteral("1 - Banco do Brasil"))) << t.join(u'|').toStdString();
  EXPECT_TRUE(t.contains(QStringLiteral("4321")));
  EXPECT_TRUE(t.contains(QStringLiteral("5566")));
  EXPECT_EQ(t.count(QStringLiteral("Vendedor:")), 1);
  EXPECT_TRUE(t.contains(QStringLiteral("Carla Souza")));
  EXPECT_TRUE(t.contains(QStringLiteral("10 - Agropecuária Boa Vista Ltda")));
}

// Elsewhere the title number prints through the number mask "#;0;": a numeric number without leading
// zeros, a negative one without its sign, zero blank; a number with other characters as it is.
TEST_F(ProtocoloTest, NumeroDoTituloPelaMascara) {
  nota(1, {QStringLiteral("SITUACAO='F'"), QStringLiteral("NOTA_ENTRADA=4512")});
  titulo(1, 30, 100, "0004512");
  titulo(2, 60, 100, "-12");
  titulo(3, 90, 100, "4512/1");
  titulo(4, 120, 100, "0");
  QStringList numeros;
  for (const zorda::printing::ReportPage& p : imprime())
    for (const zorda::printing::ReportPageItem* i : p.findAll(QStringLiteral("txtNumeroTitulo")))
      numeros << i->text;
  EXPECT_EQ(numeros, (QStringList{QStringLiteral("4512"), QStringLiteral("12"), QStringLiteral("4512/1"), QString()}));
}

TEST_F(ProtocoloTest, MascarasDoPais5860) {
  exec("UPDATE ZORDA.CONFIG_ZORDA SET CODIGO_PAIS_EMPRESA = 5860");
  nota(1, {QStringLiteral("SITUACAO='F'"), QStringLiteral("NOTA_ENTRADA=2003456789")});
  titulo(1, 30, 100, "10020034567891");
  const auto paginas = imprime();
  ASSERT_EQ(paginas.size(), 1);
  const QStringList t = paginas.first().texts();
  EXPECT_TRUE(t.contains(QStringLiteral("200-345-6789   "))) << t.join(u'|').toStdString();
  EXPECT_TRUE(t.contains(QStringLiteral("100-200-3456789-1"))) << t.join(u'|').toStdString();
  // No bank registered for the payee: its bank data are left out.
  EXPECT_EQ(t.count(QStringLiteral("Agência:")), 0);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
