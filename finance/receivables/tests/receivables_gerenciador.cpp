// The boleto form behind the e-document manager on the demo plant: load 1025 (one order paid by a
// Bradesco boleto) billed, sent from the manager to the stub middleware, its boleto generated right
// after the authorisation; "Documentos" then shows the stored boleto without drawing another number.
#include "billing/screen/U_Faturamento.h"
#include "edoc/U_eDoc.h"
#include "edoc/testing/stubmanageredoc.h"
#include "finance/receivables/tests/receivablestest.h"
#include "platform/net/charset.h"
#include "platform/net/json.h"
#include "platform/net/testing/stubhttpserver.h"
#include "platform/printing/U_Preview.h"
#include "platform/printing/printerror.h"

#include <QLabel>
#include <QScrollArea>
#include <QTest>
#include <QTimer>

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
  // "Selecionar Todos" as the user presses it.
  static void selecionaTodos(TF_eDoc* f) {
    ASSERT_TRUE(f->b_SelecionarTodos->isVisible());
    ASSERT_TRUE(f->b_SelecionarTodos->isEnabled());
    QTest::mouseClick(f->b_SelecionarTodos, Qt::LeftButton);
  }
  // Opens the manager on the billed load from the billing screen and runs `acao` on it.
  void noGerenciador(const std::function<void(TF_eDoc*)>& acao, int romaneio = 1025) {
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) { acao(F_eDoc.get()); });
    faturamento = zorda::ui::create<zorda::billing::TF_Faturamento>(&app);
    faturamento->Show();
    faturamento->cbFaturados->setChecked(true);
    faturamento->cbAutorizados->setChecked(true);
    faturamento->b_executaClick(faturamento);
    auto* grid = faturamento->cxGrid1DBTableView1;
    for (int row = 0; row < grid->rowCount(); ++row)
      if (grid->rowValue(row, QStringLiteral("SEQUENCIAL_ROMANEIO")).toInt() == romaneio)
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
    selecionaTodos(f);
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
  // The plant e-mails its boletos: one e-mail to the customer's three financial addresses, with the
  // stored PDF attached.
  EXPECT_EQ(scalar(QStringLiteral("SELECT N.REMETENTE || '|' || N.DESTINATARIO || '|' || N.ASSUNTO || '|' || A.NOME_ARQUIVO"
                                  " FROM ZORDA.NOTIFICACAO N, ZORDA.NOTIFICACAO_ANEXO A"
                                  " WHERE A.ID_NOTIFICACAO = N.ID_NOTIFICACAO AND N.TABELA = 'ZORDA_FIN.TITULO_RECEBER' AND N.CHAVE = '") +
                   t + QStringLiteral("'")),
            QStringLiteral("cobranca@valedocapim.example|financeiro@boacarne.example;contas@boacarne.example;tesouraria@boacarne.example|"
                           "Boleto da nota ") +
                scalar(QStringLiteral("SELECT N.NOTA_SAIDA FROM ZORDA_MAT.NOTA_SAIDA N, ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER R"
                                      " WHERE R.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA AND R.SEQUENCIAL_TITULO_RECEBER = ") + t) +
                QStringLiteral(" - ") + scalar(QStringLiteral("SELECT RAZAO_SOCIAL FROM ZORDA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1")) +
                QStringLiteral("|") +
                scalar(QStringLiteral("SELECT NOME_ARQUIVO FROM ZORDA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = ") + t));
  // Outside billing the run's boletos are merged and handed to the desktop.
  ASSERT_EQ(launcher.requests.size(), 1);
  EXPECT_TRUE(launcher.requests[0].fileName.endsWith(QLatin1String("Merge.pdf")));

  // "Documentos" shows the stored boleto: no new number, no new row.
  launcher.requests.clear();
  noGerenciador([&](TF_eDoc* f) {
    selecionaTodos(f);
    f->btnDocumentos->click();
  });
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) || ':' || MAX(NUMERO_TITULO_BANCO) FROM ZORDA_FIN.TITULO_RECEBER_BOLETO B,"
                                  " ZORDA_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER = B.SEQUENCIAL_TITULO_RECEBER"
                                  " AND T.SEQUENCIAL_TITULO_RECEBER = ") + t),
            u"1:501");
  ASSERT_EQ(launcher.requests.size(), 1);
  EXPECT_TRUE(launcher.requests[0].fileName.endsWith(QLatin1String("Merge.pdf")));
}

// A desktop with no print queue, as the demo plant's: the print of a file fails as lp fails.
class DesktopSemImpressora : public zorda::printing::DesktopLauncher {
 public:
  DesktopSemImpressora() : anterior_(install(this)) {}
  ~DesktopSemImpressora() override { install(anterior_); }
  void open(const QString& arquivo) override {
    pedidos << QStringLiteral("open ") + arquivo;
    if (semVisualizador)
      throw zorda::printing::PrintError(QStringLiteral("Não foi possível abrir o arquivo ") + arquivo +
                                        QStringLiteral("\nMotivo: nenhum programa deste computador abre arquivos PDF."));
  }
  void print(const QString& arquivo, const QString&) override {
    pedidos << QStringLiteral("print ") + arquivo;
    throw zorda::printing::PrintError(QStringLiteral("Não foi possível imprimir o arquivo ") + arquivo +
                                      QStringLiteral("\nMotivo: lp: Error - No default destination."));
  }
  QStringList pedidos;
  bool semVisualizador = false;  // nothing on this desktop shows a PDF either

 private:
  DesktopLauncher* anterior_;
};

// "Documentos" on the demo loads as a user meets it: the plant names Solvenna's duplicate, which the
// manager takes but the library holds for the billed-invoice list only, so load 1021's duplicates
// give their failure text and the step goes on; an installation of the standard duplicate gets them
// in the preview window, drawn at the window's width; load 1025's boleto handed to the desktop
// (printed: the demo's user has no employee row asking to view), and when the desktop cannot print it
// the boleto is shown and the user is told why it was not printed.
TEST_F(GerenciadorTest, DocumentosOfTheDemoLoadsReachTheUser) {
  // Load 1021's pallet voucher (its own preview after the send and in "Documentos") is the voucher's
  // tests' concern: here the load has no pallets, so the only preview is the documents'.
  exec(QStringLiteral("DELETE FROM ZORDA_VEN.CONTROLE_PALLET WHERE SEQUENCIAL_PEDIDO = 10211"));
  exec(QStringLiteral("BEGIN ZORDA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(1021); COMMIT; END;"));
  zorda::printing::RecordingLauncher enviados;
  for (int romaneio : {1021, 1025})
    noGerenciador([](TF_eDoc* f) {
      selecionaTodos(f);
      f->btnEnvia->click();
    }, romaneio);

  QList<zorda::ui::MessageRequest> semLayout;
  noGerenciador([&](TF_eDoc* f) {
    selecionaTodos(f);
    ScriptedMessages caixas;
    f->btnDocumentos->click();
    semLayout = caixas.messages;
    EXPECT_TRUE(f->btnDocumentos->isEnabled());
  }, 1021);
  ASSERT_EQ(semLayout.size(), 1);
  EXPECT_EQ(semLayout[0].type, zorda::ui::TMsgDlgType::mtError);
  EXPECT_EQ(semLayout[0].text, QStringLiteral("Não foi possível executar a impressão da(s) duplicata(s)!\nMotivo: a biblioteca não "
                                              "tem o layout \"EX_IMPRESSAO_DUPLICATA_SOLVENNA\" para esta impressão."));

  // The preview as it opens, with the standard duplicate: its pages and the picture of the first one.
  exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET IMPRIME_DUPLICATA = 'PADRAO'"));
  int paginas = -1;
  QSize figura, janela;
  QTimer olha;
  QObject::connect(&olha, &QTimer::timeout, [&] {
    auto* preview = qobject_cast<zorda::printing::TF_Preview*>(QApplication::activeModalWidget());
    if (!preview)
      return;
    auto* area = preview->findChild<QScrollArea*>();
    paginas = preview->pageCount();
    figura = qobject_cast<QLabel*>(area->widget())->pixmap().size();
    janela = area->viewport()->size();
    preview->reject();
  });
  olha.start(50);
  noGerenciador([](TF_eDoc* f) {
    selecionaTodos(f);
    f->btnDocumentos->click();
  }, 1021);
  olha.stop();
  EXPECT_EQ(paginas, 2);
  // The page's width fills the viewport less its margin (and the scroll bar the page's height brings).
  EXPECT_NEAR(figura.width(), janela.width() - 30, 20) << figura.width() << "x" << figura.height();
  EXPECT_NEAR(figura.height(), figura.width() * 297.0 / 210.0, 2);

  DesktopSemImpressora desktop;
  QString mensagem;
  noGerenciador([&](TF_eDoc* f) {
    selecionaTodos(f);
    ScriptedMessages caixas;
    f->btnDocumentos->click();
    for (const auto& m : caixas.messages)
      mensagem += m.text;
  });
  // Not printed, the boleto is shown on the screen, and the user reads why it was not printed.
  ASSERT_EQ(desktop.pedidos.size(), 2) << mensagem.toStdString();
  EXPECT_TRUE(desktop.pedidos[0].startsWith(QLatin1String("print ")));
  EXPECT_TRUE(desktop.pedidos[0].endsWith(QLatin1String("/Merge.pdf")));
  EXPECT_EQ(desktop.pedidos[1], QStringLiteral("open ") + desktop.pedidos[0].mid(6));
  EXPECT_EQ(mensagem, QStringLiteral("Não foi possível imprimir o arquivo ") + desktop.pedidos[0].mid(6) +
                          QStringLiteral("\nMotivo: lp: Error - No default destination.\nO boleto foi aberto na tela."));
}

// A desktop that can neither print the boleto nor show it: the user reads both causes, the print's
// first, and is not told that the boleto was shown.
TEST_F(GerenciadorTest, ABoletoNeitherPrintedNorShownGivesBothCauses) {
  zorda::printing::RecordingLauncher enviados;
  noGerenciador([](TF_eDoc* f) {
    selecionaTodos(f);
    f->btnEnvia->click();
  }, 1025);
  DesktopSemImpressora desktop;
  desktop.semVisualizador = true;
  QList<zorda::ui::MessageRequest> caixas;
  noGerenciador([&](TF_eDoc* f) {
    selecionaTodos(f);
    zorda::ui::ScriptedMessages roteiro;
    f->btnDocumentos->click();
    caixas = roteiro.messages;
  });
  ASSERT_EQ(desktop.pedidos.size(), 2);
  const QString arquivo = desktop.pedidos[0].mid(6);
  EXPECT_EQ(desktop.pedidos[0], QStringLiteral("print ") + arquivo);
  EXPECT_EQ(desktop.pedidos[1], QStringLiteral("open ") + arquivo);
  ASSERT_EQ(caixas.size(), 1);
  EXPECT_EQ(caixas[0].type, zorda::ui::TMsgDlgType::mtError);
  EXPECT_EQ(caixas[0].text, QStringLiteral("Não foi possível imprimir o arquivo ") + arquivo +
                                QStringLiteral("\nMotivo: lp: Error - No default destination.\n"
                                               "Não foi possível abrir o arquivo ") +
                                arquivo + QStringLiteral("\nMotivo: nenhum programa deste computador abre arquivos PDF."));
}

// An account that registers its boletos with the service: the send hands the load's title to the
// service's inclusion, and the document the service receives carries what the title query gives:
// the account and bank of the species, the client's CNPJ without punctuation, the country, the
// bank number drawn at billing and the open value.
TEST_F(GerenciadorTest, ThePlugBoletoRequestCarriesTheTitleQuerysValues) {
  zorda::net::testing::StubHttpServer servico;
  servico.setAnswer(QStringLiteral("/api/v1/boletos/lote"),
                    zorda::net::testing::StubAnswer::json(200, R"({"_dados":{"_sucesso":[{"idintegracao":"pb-1025"}],"_falha":[]}})"));
  servico.setAnswer(QStringLiteral("/api/v1/boletos"),
                    zorda::net::testing::StubAnswer::json(200, R"({"_dados":[{"idintegracao":"pb-1025","situacao":"REGISTRADO"}]})"));
  servico.setAnswer(QStringLiteral("/api/v1/boletos/impressao/lote"),
                    zorda::net::testing::StubAnswer::json(200, R"({"_dados":{"protocolo":"lote-1025"}})"));
  servico.setAnswer(QStringLiteral("/api/v1/boletos/impressao/lote/lote-1025"),
                    zorda::net::testing::StubAnswer::text(200, "%PDF-1.4\n% boleto\n%%EOF\n", "application/pdf"));
  zorda::printing::RecordingLauncher launcher;
  const QByteArray base = servico.url(QStringLiteral("/")).toString().chopped(1).toUtf8();
  qputenv("ZORDA_SETTINGS", "/nonexistent/zorda.ini");
  qputenv("ZORDA_PLUGBOLETO_URL_BASE", base);
  qputenv("ZORDA_PLUGBOLETO_URL_DOWNLOAD", base);
  qputenv("ZORDA_PLUGBOLETO_CNPJ_SH", "11222333000181");
  qputenv("ZORDA_PLUGBOLETO_TOKEN_SH", "0123456789abcdef0123456789abcdef");
  qputenv("ZORDA_PLUGBOLETO_CNPJ_CEDENTE", "44555666000181");
  qputenv("ZORDA_PLUGBOLETO_ESPERA_PDF_MS", "0");
  qputenv("ZORDA_PLUGBOLETO_ESPERA_LOTE_MS", "0");
  struct Limpa {
    ~Limpa() {
      for (const char* v : {"ZORDA_SETTINGS", "ZORDA_PLUGBOLETO_URL_BASE", "ZORDA_PLUGBOLETO_URL_DOWNLOAD", "ZORDA_PLUGBOLETO_CNPJ_SH",
                            "ZORDA_PLUGBOLETO_TOKEN_SH", "ZORDA_PLUGBOLETO_CNPJ_CEDENTE", "ZORDA_PLUGBOLETO_ESPERA_PDF_MS",
                            "ZORDA_PLUGBOLETO_ESPERA_LOTE_MS"})
        qunsetenv(v);
    }
  } limpa;
  exec(QStringLiteral("UPDATE ZORDA_FIN.CONTA_CORRENTE SET TIPO_REMESSA = 'PA' WHERE SEQUENCIAL_CONTA_CORRENTE = 2371"));
  QStringList log;
  noGerenciador([&](TF_eDoc* f) {
    selecionaTodos(f);
    f->btnEnvia->click();
    log = f->RichProgresso->Lines();
  });
  EXPECT_TRUE(log.contains(QStringLiteral("Incluindo Boletos no PlugBoleto. Por Favor, Aguarde..."))) << log.join(u'\n').toStdString();
  QList<zorda::net::testing::RecordedRequest> lote;
  for (const auto& r : servico.requests())
    if (r.path == QLatin1String("/api/v1/boletos/lote")) lote << r;
  ASSERT_EQ(lote.size(), 1) << log.join(u'\n').toStdString();
  const zorda::net::JsonValue d = zorda::net::JsonValue::parse(zorda::net::decodeText(lote[0].body, zorda::net::Charset::Windows1252)).at(0);
  const QString t = titulo();
  const auto campo = [&](const char* c) { return d.value(QString::fromLatin1(c)).toString(); };
  EXPECT_EQ(campo("CedenteContaNumero"), u"0012345");
  EXPECT_EQ(campo("CedenteContaNumeroDV"), u"6");
  EXPECT_EQ(campo("CedenteContaCodigoBanco"), u"237");
  EXPECT_EQ(campo("CedenteConvenioNumero"), u"237");
  EXPECT_EQ(campo("SacadoCPFCNPJ"), u"31827465000144");
  EXPECT_EQ(campo("SacadoNome"), scalar(QStringLiteral("SELECT RAZAO_SOCIAL FROM ZORDA_FIN.CLIENTE WHERE CODIGO_CLIENTE = 9001")));
  EXPECT_EQ(campo("SacadoEnderecoPais"), u"Brasil");
  EXPECT_EQ(campo("TituloNossoNumero"), u"501");
  EXPECT_EQ(campo("TituloLocalPagamento"), u"Pagável preferencialmente na rede Bradesco ou Bradesco Expresso");
  EXPECT_EQ(campo("TituloValorMultaTaxa"), u"2");
  EXPECT_EQ(campo("TituloPrazoProtesto"), u"5");
  EXPECT_EQ(campo("TituloNumeroDocumento"),
            scalar(QStringLiteral("SELECT NUMERO_TITULO FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = ") + t));
  EXPECT_EQ(campo("TituloValor"),
            QLocale(QLocale::Portuguese, QLocale::Brazil)
                .toString(scalar(QStringLiteral("SELECT VALOR FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = ") + t).toDouble(), 'f', 2));
  // The registration id the service gave is stored on the title.
  EXPECT_EQ(scalar(QStringLiteral("SELECT ID_INTEGRACAO_PLUGBOLETO FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = ") + t),
            u"pb-1025");
  // The batch of the load's boletos is printed.
  ASSERT_EQ(launcher.requests.size(), 1);
  EXPECT_TRUE(launcher.requests[0].fileName.endsWith(QLatin1String("PlugBoleto.pdf")));
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
