// Billing on the demo plant from the screen, as a user of the demo does: the apt load bills into
// invoices, titles, NF-e rows and its MDF-e; the load with pending orders only, the load whose
// weighing diverges and the load with an early-billed container stop where they should.
#include "billingtest.h"

#include <QApplication>

using namespace zorda::billing;
using namespace zorda::ui;

namespace {

class DemoFaturarTest : public BillingDemoTest {
 protected:
  void marcaEFatura(int load) {
    listaEMarca(load);
    form->b_faturar->click();
  }
  QString situacoes(int load) {
    return scalar(QStringLiteral("SELECT LISTAGG(SITUACAO, ',') WITHIN GROUP (ORDER BY SEQUENCIAL_PEDIDO)"
                                 " FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = %1").arg(load));
  }
  QString notas(int load) {
    return scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = %1").arg(load));
  }
};

TEST_F(DemoFaturarTest, TheAptLoadBillsEndToEnd) {
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Confirma a geração do Faturamento ?"), mrYes);
  script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Processamento Concluído!"));
  marcaEFatura(1021);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(situacoes(1021), u"F,F");
  EXPECT_EQ(scalar(QStringLiteral(
                "SELECT LISTAGG(NS.CODIGO_CLIENTE || ':' || NS.VALOR_TOTAL || ':' || NS.ORIGEM || NF.SITUACAO || NF.FORMA_EMISSAO"
                " || ':' || (SELECT COUNT(*) FROM ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER RT"
                " WHERE RT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA), ',') WITHIN GROUP (ORDER BY NS.NOTA_SAIDA)"
                " FROM ZORDA_MAT.NOTA_SAIDA NS, ZORDA_NFE.NOTA_FISCAL NF"
                " WHERE NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL AND NS.SEQUENCIAL_ROMANEIO = 1021")),
            u"9001:20260:AD1:1,9002:20610:AD1:1");
  // The plant's own fleet asks for the MDF-e at billing.
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIS.MDFE WHERE SEQUENCIAL_ROMANEIO = 1021")), u"1");
  EXPECT_EQ(scalar(QStringLiteral("SELECT DIFERENCA_PESO FROM ZORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 1021")), u"0");
}

TEST_F(DemoFaturarTest, LoadsThatMustNotBillStop) {
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtWarning,
                         QStringLiteral("Todos os pedidos deste romaneio estão com a situação Pendente. \r\n"
                                        "Para faturar é necessário que haja pelo menos um pedido Aprovado."));
    marcaEFatura(1022);
    EXPECT_EQ(script.verify(), QString());
    form->Free();
    form = nullptr;
  }
  {
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_VerificaPeso"), [](TForm&) {});
    marcaEFatura(1023);
    EXPECT_EQ(script.verify(), QString());
    form->Free();
    form = nullptr;
  }
  {
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_FaturamentoAntecipadoContainer"), [](TForm&) {});
    marcaEFatura(1024);
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(situacoes(1022), u"E");
  EXPECT_EQ(situacoes(1023), u"A");
  EXPECT_EQ(situacoes(1024), u"A");
  EXPECT_EQ(notas(1022) + notas(1023) + notas(1024), u"000");
  // The divergence of the weighing was recorded (net 1000 against 1560 expedited).
  EXPECT_EQ(scalar(QStringLiteral("SELECT DIFERENCA_PESO FROM ZORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 1023")), u"-560");
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
