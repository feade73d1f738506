// The boleto form behind the e-document manager on the demo plant: load 1025 (one order paid by a
// Bradesco boleto) billed, sent from the manager to the stub middleware, its boleto generated right
// after the authorisation; "Documentos" then shows the stored boleto without drawing another number.
#include "billing/U_Faturamento.h"
#include "edoc/U_eDoc.h"
#include "edoc/testing/stubmanageredoc.h"
#include "finance/receivables/tests/receivablestest.h"

using zorda::edoc::F_eDoc;
using zorda::edoc::TF_eDoc;
using zorda::edoc::testing::StubManagerEdoc;

class GerenciadorTest : public ReceivablesTest {
 protected:
  void SetUp() override {
    ReceivablesTest::SetUp();
    InstalaFormularioBoletoGerenciador();
    exec(QStringLiteral("UPDATE ZORDA_NFE.PARAMETROS SET EDOC_PORTA = %1 WHERE CODIGO_EMPRESA = 1").arg(stub.port()));
    exec(QStringLiteral("BEGIN ZORDA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(1025); COMMIT; END;"));
  }
  void TearDown() override {
    RemoveFormularioBoletoGerenciador();
    if (faturamento)
      faturamento->Free();
    ReceivablesTest::TearDown();
  }
  // Opens the manager on the billed load from the billing screen and runs `acao` on it.
  void noGerenciador(const std::function<void(TF_eDoc*)>& acao) {
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) { acao(F_eDoc.get()); });
    faturamento = zorda::ui::create<zorda::billing::TF_Faturamento>(&app);
    faturamento->Show();
    faturamento->cbFaturados->setChecked(true);
    faturamento->cbAutorizados->setChecked(true);
    faturamento->b_executaClick(faturamento);
    auto* grid = faturamento->cxGrid1DBTableView1;
    for (int row = 0; row < grid->rowCount(); ++row)
      if (grid->rowValue(row, QStringLiteral("SEQUENCIAL_ROMANEIO")).toInt() == 1025)
        grid->toggleCheck(row, 0);
    faturamento->b_eDoc->click();
    EXPECT_EQ(script.verify(), QString());
    faturamento->Free();
    faturamento = nullptr;
  }
  QString titulo() {
    return scalar(QStringLiteral(
        "SELECT T.SEQUENCIAL_TITULO_RECEBER FROM ZORDA_FIN.TITULO_RECEBER T, ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER R,"
        " ZORDA_MAT.NOTA_SAIDA N WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
        " AND N.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA AND N.SEQUENCIAL_ROMANEIO = 1025"));
  }
  StubManagerEdoc stub;
  zorda::billing::TF_Faturamento* faturamento = nullptr;
};

TEST_F(GerenciadorTest, TheSendGeneratesTheBoletoAndDocumentosShowsIt) {
  zorda::printing::RecordingLauncher launcher;
  QStringList log;
  QColor ultima;
  noGerenciador([&](TF_eDoc* f) {
    f->b_SelecionarTodosClick(f->b_SelecionarTodos);
    f->btnEnvia->click();
    log = f->RichProgresso->Lines();
    // The boleto step's lines (the customer's shipment file follows on the load tab).
    const int i = int(log.indexOf(QStringLiteral("Iniciando geração e envio dos Boletos...")));
    ultima = i >= 0 ? f->RichProgresso->lineColor(i + 1) : QColor();
  });
  const int i = int(log.indexOf(QStringLiteral("Iniciando geração e envio dos Boletos...")));
  ASSERT_GE(i, 0) << log.join(u'\n').toStdString();
  EXPECT_EQ(log.value(i + 1), QStringLiteral("Geração dos Boletos Concluída...")) << log.join(u'\n').toStdString();
  EXPECT_EQ(ultima, zorda::edoc::clGreen);

  const QString t = titulo();
  ASSERT_FALSE(t.isEmpty());
  EXPECT_EQ(scalar(QStringLiteral("SELECT NUMERO_TITULO_BANCO FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = ") + t),
            u"501");
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) || ':' || MAX(ORIGEM) FROM ZORDA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = ") + t),
            u"1:A");
  const QString linha = scalar(QStringLiteral("SELECT LINHA_DIGITAVEL_BOLETO FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = ") + t);
  EXPECT_FALSE(linha.isEmpty());
  EXPECT_TRUE(textoPdf(t).contains(FormataLinhaDigitavel(linha)));
  // Outside billing the run's boletos are merged and handed to the desktop.
  ASSERT_EQ(launcher.requests.size(), 1);
  EXPECT_TRUE(launcher.requests[0].fileName.endsWith(QLatin1String("Merge.pdf")));

  // "Documentos" shows the stored boleto: no new number, no new row.
  launcher.requests.clear();
  noGerenciador([&](TF_eDoc* f) {
    f->b_SelecionarTodosClick(f->b_SelecionarTodos);
    f->btnDocumentos->click();
  });
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) || ':' || MAX(NUMERO_TITULO_BANCO) FROM ZORDA_FIN.TITULO_RECEBER_BOLETO B,"
                                  " ZORDA_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER = B.SEQUENCIAL_TITULO_RECEBER"
                                  " AND T.SEQUENCIAL_TITULO_RECEBER = ") + t),
            u"1:501");
  ASSERT_EQ(launcher.requests.size(), 1);
  EXPECT_TRUE(launcher.requests[0].fileName.endsWith(QLatin1String("Merge.pdf")));
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
