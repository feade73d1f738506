// The delivery orders: the billing screen's "&Ordem Entrega" over a range of loads typed in
// "Impressão", and the billed-invoice list's over its load; one report for both.

#include "billingtest.h"

#include "billing/invoices/U_nota_faturada.h"
#include "billing/screen/U_Ordem_Carregamento.h"
#include "framework/U_ZORDA.h"
#include "platform/printing/printdialogs.h"

#include <QApplication>

using namespace zorda::framework;

namespace {

// Each test starts from the same three loads, 100 to 102, each with one order and one invoice.
// What sets them apart is the invoice: 100 has no rural property, 101 has one, and 102 is
// cancelled and must never reach the report. Changing one of them shifts the expected pages in
// several tests.
class OrdemEntregaTest : public BillingTest {
 protected:
  void SetUp() override {
    BillingTest::SetUp();
    exec(QStringLiteral("INSERT INTO ZORDA.CONFIG_ZORDA (FORMA_FATURAMENTO, CONTROLA_FORMULARIO) VALUES ('R', 0)"));
    // USER is the Oracle account of the current session, so employee 1 matches the connected login
    // whatever its name.
    exec(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, ALTERAR_NOTA_SAIDA)"
                        " SELECT 1, 'Faturista', USER, 1 FROM DUAL"));
    exec(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME) VALUES (2, 'José Motorista', 'JOSE')"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET UTILIZA_NFE = 0, PESQUISA_AUTOMATICA_ROMANEIO = 1"));
    // The city is printed in front of the date at the foot of the order. This is an UPDATE, so the
    // company 3 row must exist by now.
    exec(QStringLiteral("UPDATE ZORDA_FIS.EMPRESA SET CIDADE = 'Serra Clara' WHERE CODIGO_EMPRESA = 3"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA)"
                        " VALUES (500, 500, 'Adubo NPK', 'SC')"));
    exec(QStringLiteral("INSERT INTO ZORDA_AGR.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, CODIGO_CLIENTE, NOME, ENDERECO, COMPLEMENTO)"
                        " VALUES (1, 1, 'Fazenda Boa Vista', 'Rodovia GO-060 km 40', 'Após a ponte, 3 km à esquerda')"));
    for (int load : {100, 101, 102}) {
      // The departure date is fixed, with an explicit mask that keeps it independent of the
      // session's date format. The report prints this date and not hoje: 04/03/2024 becomes "04 de
      // março de 2024".
      romaneio(load, 1, hoje, {QStringLiteral("DATA_SAIDA=TO_DATE('04/03/2024', 'DD/MM/YYYY')"), QStringLiteral("CODIGO_MOTORISTA=2"),
                               QStringLiteral("PLACA_VEICULO='ABC1D23'")});
      pedido(load, load, QStringLiteral("F"));
    }
    nota(100, 3, QStringLiteral("G"));
    nota(101, 3, QStringLiteral("I"), 1);
    nota(102, 3, QStringLiteral("C"));
  }
  void TearDown() override {
    // The billed-invoice list is released first, while the base fixture is still up.
    liberaNotaFaturada(&app);
    BillingTest::TearDown();
  }
  // An invoice of the load (its number the load's plus 1000) with one item of 12 bags.
  void nota(int load, int emp, const QString& situacao, int propriedade = 0) {
    // One bound value, :s, serves as invoice, order and load key, so load 101 gives invoice 101
    // with number 1101 on order 101. A propriedade of 0 is passed as an empty QVariant, which
    // stores NULL instead of a reference to a property 0.
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO,"
                        " CODIGO_EMPRESA, SITUACAO, ORIGEM, CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO, ID_PROPRIEDADE_RURAL)"
                        " VALUES (:s, :n, :s, :s, :e, :x, 'A', 1, 1, :p)"),
         {{QStringLiteral("s"), load}, {QStringLiteral("n"), load + 1000}, {QStringLiteral("e"), emp},
          {QStringLiteral("x"), situacao}, {QStringLiteral("p"), propriedade ? QVariant(propriedade) : QVariant()}});
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_ITEM_PEDIDO,"
                        " SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (:s, :s, :s, 500, 12)"),
         {{QStringLiteral("s"), load}});
  }
  TF_Faturamento* tela() {
    abre();
    // Code that reaches the screen through the global then meets the same object the tests hold in
    // form. Call this before ordem(), which clicks on form.
    F_Faturamento = form;
    return form;
  }
  // The billing screen's "&Ordem Entrega" over the range; what it previewed.
  QList<std::shared_ptr<zorda::printing::ReportPages>> ordem(ScriptedMessages& script, int inicial, int final) {
    // Must be alive during the click, because the previews collect in it. The returned list shares
    // ownership of the pages, so they outlast this local.
    zorda::printing::ScriptedPrintDialogs dialogos;
    // Scripted before the click, since the modal dialog holds up b_ordem_entregaClick until it
    // closes. The reference dynamic_cast throws if a form of another class turns up.
    script.expectModal(QStringLiteral("TF_Faturamento_Impressao_Parametros"), [inicial, final](TForm& f) {
      auto& d = dynamic_cast<TF_Faturamento_Impressao_Parametros&>(f);
      d.Romaneio_Inicial->setText(QString::number(inicial));
      d.Romaneio_Final->setText(QString::number(final));
      d.B_OK->Click();
    });
    form->b_ordem_entregaClick(form);
    return dialogos.reportPreviews;
  }
};

TEST_F(OrdemEntregaTest, TwoLoadsGiveTwoGroupsWithTheirCustomerAndSignatures) {
  tela();
  ScriptedMessages script;
  const auto previews = ordem(script, 100, 102);
  EXPECT_EQ(script.verify(), QString());
  // ASSERT, not EXPECT: the lines below take the first preview and index its pages.
  ASSERT_EQ(previews.size(), 1);
  const auto& paginas = previews.first()->pages;
  ASSERT_EQ(paginas.size(), 2) << "one group per load, the cancelled invoice's load left out";
  // Rows are matched to pages by position, so this also pins ascending load order. Load 100 has no
  // property, and its address and directions must come out blank.
  const struct {
    const char *numero, *nota, *endereco, *itinerario;
  } esperado[] = {{"100", "1100", "", ""}, {"101", "1101", "Rodovia GO-060 km 40", "Após a ponte, 3 km à esquerda"}};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const auto& p = paginas[i];
    EXPECT_EQ(p.find(QStringLiteral("ppDBTextNumero"))->text, QLatin1String(esperado[i].numero));
    EXPECT_EQ(p.find(QStringLiteral("ppDBTextItemNota"))->text, QLatin1String(esperado[i].nota));
    EXPECT_EQ(p.find(QStringLiteral("ppDBTextEndereco"))->text, QString::fromUtf8(esperado[i].endereco));
    EXPECT_EQ(p.find(QStringLiteral("ppDBTextItinerario"))->text, QString::fromUtf8(esperado[i].itinerario));
    EXPECT_EQ(p.find(QStringLiteral("ppDBTextCliente"))->text, u"Cliente Um");
    EXPECT_EQ(p.find(QStringLiteral("ppDBTextMotorista"))->text, u"José Motorista");
    EXPECT_EQ(p.find(QStringLiteral("ppDBTextItemProduto"))->text, u"Adubo NPK");
    // The comma is the decimal separator: this is twelve bags with three decimals, not twelve
    // thousand.
    EXPECT_EQ(p.find(QStringLiteral("ppDBTextItemQuantidade"))->text, u"12,000");
    EXPECT_EQ(p.find(QStringLiteral("ppDBTextDataExtenso"))->text, u"Serra Clara, 04 de março de 2024");
    EXPECT_TRUE(p.texts().contains(QStringLiteral("Responsável pela Entrega")));
    EXPECT_TRUE(p.texts().contains(QStringLiteral(
        "Declaro para os devidos fins, que retirei os produtos acima discriminados em perfeito estado e condições de uso.")));
  }
  EXPECT_TRUE(form->Timer1->Enabled()) << "the automatic refresh starts again";
}

TEST_F(OrdemEntregaTest, TheRangeDialogRefusesAndAnEmptyRangeShowsNothing) {
  tela();
  ScriptedMessages script;
  zorda::printing::ScriptedPrintDialogs dialogos;
  // One dialog stays open through all four attempts. The handler adds each expected message to the
  // script just before the click that raises it.
  script.expectModal(QStringLiteral("TF_Faturamento_Impressao_Parametros"), [&](TForm& f) {
    auto& d = dynamic_cast<TF_Faturamento_Impressao_Parametros&>(f);
    EXPECT_EQ(d.Caption(), u"Impressão");
    EXPECT_EQ(d.Romaneio_Inicial->Text(), QString());
    // A blank end counts as zero, and the zero check comes before the order check: "5" to "" gives
    // the first message, although 5 is also greater than 0. Only 7 to 5, both positive, reaches
    // the third.
    const struct {
      const char *inicial, *final, *mensagem;
    } casos[] = {{"0", "5", "Romaneio inicial e/ou final deve ser maior que ZERO !"},
                 {"5", "", "Romaneio inicial e/ou final deve ser maior que ZERO !"},
                 {"7", "5", "Romaneio inicial não pode ser maior que o final !"}};
    for (const auto& c : casos) {
      d.Romaneio_Inicial->setText(QLatin1String(c.inicial));
      d.Romaneio_Final->setText(QLatin1String(c.final));
      script.expectMessage(TMsgDlgType::mtError, QString::fromUtf8(c.mensagem));
      d.B_OK->Click();
      EXPECT_FALSE(d.ok);
    }
    // Only a cancelled invoice in the range.
    d.Romaneio_Inicial->setText(QStringLiteral("102"));
    d.Romaneio_Final->setText(QStringLiteral("102"));
    script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Não há ordens de entrega a serem impressas !"));
    d.B_OK->Click();
  });
  form->b_ordem_entregaClick(form);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_TRUE(dialogos.reportPreviews.isEmpty());
  // The refresh must resume on this path too, where nothing was printed.
  EXPECT_TRUE(form->Timer1->Enabled());
}

TEST_F(OrdemEntregaTest, TheBilledInvoiceListShowsItsLoadsDeliveryOrderForAgriculturalCompanies) {
  tela();
  situacoes(true, true, true, true);
  // The list takes its load from the current Q_Romaneio record, so the record is positioned before
  // Show().
  ASSERT_TRUE(form->Q_Romaneio.locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 101));
  TF_Nota_Faturada* l = F_Nota_Faturada;
  l->Show();
  EXPECT_TRUE(l->b_ordem_entrega->isVisible());
  zorda::printing::ScriptedPrintDialogs dialogos;
  l->b_ordem_entregaClick(l);
  ASSERT_EQ(dialogos.reportPreviews.size(), 1);
  ASSERT_EQ(dialogos.reportPreviews.first()->pages.size(), 1);
  EXPECT_EQ(dialogos.reportPreviews.first()->pages.first().find(QStringLiteral("ppDBTextNumero"))->text, u"101");
  // A load with only a cancelled invoice.
  l->Hide();
  // The list is hidden before the record moves and shown again afterwards, so that it opens on
  // load 102 and not on 101.
  ASSERT_TRUE(form->Q_Romaneio.locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 102));
  l->Show();
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Não há ordens de entrega a serem impressas !"));
  // Here the message is followed by EAbort leaving the handler, whereas on the billing screen the
  // same empty result lets the click return normally.
  EXPECT_THROW(l->b_ordem_entregaClick(l), EAbort);
  EXPECT_EQ(script.verify(), QString());
}

}  // namespace

int main(int argc, char** argv) {
  // Qt needs the application object before any widget is created, so it is built ahead of the
  // tests and lives until they have all run.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
