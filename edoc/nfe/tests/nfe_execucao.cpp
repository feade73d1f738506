// The run of the NF-e text generator: which invoices it takes, numbers, the file and its name, the
// emitter types, the message list, the conference report and the failures.
#include "edoc/nfe/U_NFe_Msg.h"
#include "edoc/nfe/tests/nfetest.h"

#include "platform/printing/report.h"
#include "platform/ui/scripted.h"

#include <QApplication>
#include <QBuffer>

namespace {

// Fixture for the run as a whole. It starts from the base class's invoice 1001, number 1234, which
// belongs to load 900, and its helpers add invoices, change parameters, register e-documents and
// read back what was logged.
class Execucao : public NFeTest {
 protected:
  QString usuario() { return scalar(QStringLiteral("SELECT USER FROM DUAL")); }
  // The argument is the range "first-last" of invoice numbers. Since these invoices belong to a
  // load, the name ends with the load's number, unlike the names of returns and inbound invoices.
  QString nome(const QString& faixa) {
    return QStringLiteral("NFe_") + faixa + u'_' + usuario() + QStringLiteral("_19122026102030(Romaneio_900).txt");
  }
  // Scripts the box that announces the file; it has to be called before the run.
  void sucesso(ScriptedMessages& m, const QString& n) {
    m.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Arquivo ") + n + QStringLiteral(" gerado com sucesso!\rSalvo em: ") + pasta.path());
  }
  // Two more invoices of the same load, numbers 1235 and 1236.
  void maisDuas() {
    nota(1002, 1235, 501);
    item(2, 1002);
    nota(1003, 1236, 502);
    item(3, 1003);
  }
  // Takes the SET part of an UPDATE, so several columns can be changed at once, separated by
  // commas. There is no WHERE: the change reaches all rows of the table.
  void parametro(const QString& set) { exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET ") + set); }
  // The registered e-document of an invoice, with one item.
  void documento(int id, int seq, int numero) {
    // Each chained arg() fills the lowest place marker still left, wherever it stands in the text.
    // The calls therefore go id, sequence, number, although %3 comes before %2 in the statement.
    exec(QStringLiteral("INSERT INTO ZORDA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SERIE, NUMERO_DOCUMENTO, TIPO_DOCUMENTO,"
                        " SEQUENCIAL_NOTA, NOME_DEST, DATA_EMISSAO, VALOR_TOTAL, INDICADOR_PAGAMENTO, MODALIDADE_FRETE)"
                        " VALUES (%1, 1, '1', %3, 1, %2, 'Mercado', DATE '2026-12-14', 3567.75, 1, 0)")
             .arg(id)
             .arg(seq)
             .arg(numero));
    // One arg() replaces both occurrences of %1, so the item gets the same key as its document.
    // That keeps item keys distinct as long as the document ids are.
    exec(QStringLiteral("INSERT INTO ZORDA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_PRODUTO, DESCRICAO, QUANTIDADE,"
                        " VALOR_UNITARIO, CFOP, UNIDADE) VALUES (%1, %1, '101', 'Picanha Bovina', 10, 35.5, '5101', 'KG')")
             .arg(id));
    // The link goes both ways: the document holds the invoice's sequence, and here the invoice
    // receives the document's id.
    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET ID_NOTA_FISCAL = %1 WHERE SEQUENCIAL_NOTA_SAIDA = %2").arg(id).arg(seq));
  }
  QString texto(int seq) {
    return committed(QStringLiteral("SELECT NFE FROM ZORDA_MAT.ARQUIVO_TEXTO_NFE WHERE SEQUENCIAL_NOTA_SAIDA = %1").arg(seq));
  }
  // Returns record B without the CR on either side. The bar in the searched text keeps it from
  // matching B14. If there is no record B, i is -1 and the first record of the text comes back, so
  // a check for B's fields fails.
  QString registroB(int seq) {
    const QString t = texto(seq);
    const int i = int(t.indexOf(QStringLiteral("\rB|")));
    return t.mid(i + 1, t.indexOf(u'\r', i + 1) - i - 1);
  }
};

TEST_F(Execucao, NothingSelectedWritesNothing) {
  // Nothing is scripted: an empty selection must end without any box, not even one saying that
  // there is nothing to do.
  ScriptedMessages m;
  gera({});
  EXPECT_EQ(m.verify(), QString());
  EXPECT_TRUE(arquivos().isEmpty());
}

// An invoice the header leaves out (its client has no postal code) is listed; a key that names no
// invoice is not.
TEST_F(Execucao, TheMessageListNamesTheInvoicesLeftOut) {
  maisDuas();
  // Invoice 1002 is the middle one of three, so leaving it out must not stop the one after it.
  exec("UPDATE ZORDA_MAT.NOTA_SAIDA SET CODIGO_CLIENTE = 11 WHERE SEQUENCIAL_NOTA_SAIDA = 1002");
  exec("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, TIPO_PESSOA, UF) VALUES (11, 'Açougue Sem Cep Com Nome Bem Comprido Demais', 'J', 'SP')");
  ScriptedMessages m;
  // The range runs from the first to the last invoice written; the gap at 1235 does not show in
  // the name.
  sucesso(m, nome(QStringLiteral("1234-1236")));
  m.expectModal(QStringLiteral("TF_NFe_Msg"), [](TForm& f) {
    auto& msg = dynamic_cast<TF_NFe_Msg&>(f);
    // A single row, although two of the four keys produce no invoice: 99999 is passed over
    // silently.
    EXPECT_EQ(msg.StringGrid1->rowCount(), 1);
    EXPECT_EQ(msg.StringGrid1->Cells(0, 0), QStringLiteral("Nota: 000001235"));
    EXPECT_EQ(msg.StringGrid1->Cells(1, 0), QStringLiteral("Série: 001"));
    // The expected cell keeps the first 35 characters of the client's name and its accents.
    EXPECT_EQ(msg.StringGrid1->Cells(2, 0), QStringLiteral("Destinatário: 11 - Açougue Sem Cep Com Nome Bem Compri"));
    // The dialog opens at its low height, with the tip hidden.
    EXPECT_EQ(msg.height(), 233);
    EXPECT_TRUE(msg.Panel_Dica->isHidden());
    msg.BitBtn_Ok->Click();
  });
  gera({1001, 99999, 1002, 1003});
  EXPECT_EQ(m.verify(), QString());
  const QByteArray c = conteudo(nome(QStringLiteral("1234-1236")));
  // The heading counts the invoices written, 2, not the four keys requested.
  EXPECT_TRUE(c.startsWith("NOTA FISCAL|2|\r"));
  EXPECT_EQ(c.count("\rA|"), 2);
  EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_NOTA_SAIDA, ',') WITHIN GROUP (ORDER BY 1) FROM ZORDA_MAT.ARQUIVO_TEXTO_NFE")),
            QStringLiteral("1001,1003"));
}

// An invoice without series is listed with an empty series, not a padded blank.
TEST_F(Execucao, AnInvoiceWithoutSeriesIsListedWithAnEmptySeries) {
  // The same statement moves the invoice to a client without postal code, because an invoice that
  // is written would never reach the list.
  exec("UPDATE ZORDA_MAT.NOTA_SAIDA SET SERIE = NULL, CODIGO_CLIENTE = 11");
  exec("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, TIPO_PESSOA, UF) VALUES (11, 'Sem Cep', 'J', 'SP')");
  ScriptedMessages m;
  m.expectModal(QStringLiteral("TF_NFe_Msg"), [](TForm& f) {
    auto& msg = dynamic_cast<TF_NFe_Msg&>(f);
    EXPECT_EQ(msg.StringGrid1->rowCount(), 1);
    EXPECT_EQ(msg.StringGrid1->Cells(0, 0), QStringLiteral("Nota: 000001234"));
    EXPECT_EQ(msg.StringGrid1->Cells(1, 0), QStringLiteral("Série: "));
    EXPECT_EQ(msg.StringGrid1->Cells(2, 0), QStringLiteral("Destinatário: 11 - Sem Cep"));
    msg.BitBtn_Ok->Click();
  });
  // The list is the sole thing scripted: with its one invoice left out, the run announces no file.
  gera({1001});
  EXPECT_EQ(m.verify(), QString());
  EXPECT_TRUE(arquivos().isEmpty());
}

TEST_F(Execucao, TheTipShowsAndHides) {
  // The form is opened here without a run, so the test can press its buttons and measure it
  // between the steps.
  auto* msg = zorda::ui::create<TF_NFe_Msg>(&app);
  TMnota m{};
  // Entries count from 1, and the 1 passed below is how many are filled. The last three strings
  // are the texts the grid's three columns show in the tests above.
  m[1] = {QString(), QStringLiteral("7"), QStringLiteral("Nota: 000001234"), QStringLiteral("Série: 001"), QStringLiteral("Destinatário: 10 - X")};
  msg->preencher_grid(m, 1);
  msg->Show();
  EXPECT_EQ(msg->StringGrid1->columnWidth(0), 100);
  EXPECT_EQ(msg->StringGrid1->columnWidth(1), 60);
  EXPECT_EQ(msg->StringGrid1->columnWidth(2), 326);
  EXPECT_EQ(msg->height(), 233);
  msg->BitBtn_Dica->Click();
  // Opening the tip adds 137 to the height, from 233 to 370; the second click must take back
  // exactly that.
  EXPECT_EQ(msg->height(), 370);
  EXPECT_EQ(msg->BitBtn_Dica->text(), QStringLiteral("Dica <<"));
  EXPECT_TRUE(msg->Memo_Dica->isVisible());
  msg->BitBtn_Dica->Click();
  EXPECT_EQ(msg->height(), 233);
  EXPECT_EQ(msg->BitBtn_Dica->text(), QStringLiteral("Dica >>"));
  // Show returns at once and leaves the form open, so the test has to release it itself.
  msg->Free();
}

// In homologation the billing run's first number replaces the stored ones in processing order; in
// production it is ignored.
TEST_F(Execucao, TheFirstNumberOfTheRun) {
  maisDuas();
  {
    // Each run has its own script in its own block, so an expectation left over from the first
    // cannot be met by the second.
    ScriptedMessages m;
    sucesso(m, nome(QStringLiteral("500-502")));
    // The keys are given as 1003, 1001, 1002, yet the numbers must come out as 500 for 1001, 501
    // for 1002 and 502 for 1003. The order of the request therefore does not decide the numbering.
    gera({1003, 1001, 1002}, QStringLiteral("F"), 500);
    EXPECT_EQ(m.verify(), QString());
  }
  EXPECT_TRUE(registroB(1001).contains(QStringLiteral("|1|500|2026-12-14|")));
  EXPECT_TRUE(registroB(1002).contains(QStringLiteral("|1|501|2026-12-14|")));
  EXPECT_TRUE(registroB(1003).contains(QStringLiteral("|1|502|2026-12-14|")));
  // The billing record must follow the new number as well, or it would name an invoice that is not
  // in the file. Invoice 1003 has no billing data and keeps an empty record.
  EXPECT_TRUE(texto(1001).contains(QStringLiteral("\rY02|500|")));
  EXPECT_TRUE(texto(1003).contains(QStringLiteral("\rY02|||||\r")));
  parametro(QStringLiteral("IDENTIFICACAO_AMBIENTE_NFE = 1"));
  {
    ScriptedMessages m;
    sucesso(m, nome(QStringLiteral("1234-1236")));
    // The same 500 is passed again, but both the file name and record B must show the stored
    // numbers.
    gera({1001, 1002, 1003}, QStringLiteral("F"), 500);
    EXPECT_EQ(m.verify(), QString());
  }
  EXPECT_TRUE(registroB(1002).contains(QStringLiteral("|1|1235|2026-12-14|")));
}

// The same run twice in the same second replaces the file; the invoice keeps one log row.
TEST_F(Execucao, TheSameRunTwiceReplacesTheFileAndTheLogRow) {
  for (int vez = 0; vez < 2; ++vez) {
    // Changes the observations between the runs. Without a difference, a second run that wrote
    // nothing would look the same as one that replaced the text.
    if (vez == 1)
      exec("UPDATE ZORDA_MAT.NOTA_SAIDA SET OBSERVACOES = 'Segunda vez'");
    ScriptedMessages m;
    sucesso(m, nome(QStringLiteral("1234-1234")));
    gera({1001});
    EXPECT_EQ(m.verify(), QString());
  }
  EXPECT_EQ(arquivos().size(), 1);
  EXPECT_TRUE(conteudo(nome(QStringLiteral("1234-1234"))).contains("\rZ|Segunda vez|"));
  // One row together with the new text below means that the row was replaced, neither added to nor
  // kept.
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.ARQUIVO_TEXTO_NFE")), QStringLiteral("1"));
  EXPECT_TRUE(texto(1001).contains(QStringLiteral("\rZ|Segunda vez|")));
}

// The emitter web application: no file, no log, no list; the registered documents in the report and,
// on "Yes", the emitter's page through the desktop.
TEST_F(Execucao, TheEmitterWebApplication) {
  parametro(QStringLiteral("TIPO_EMISSOR = 1, IMPRIME_DANFE_CONFERENCIA = 1"));
  documento(77, 1001, 1234);
  // The two recorders must exist before the run: the preview and the request to open a page then
  // end up in their lists, where the test can read them.
  zorda::printing::ScriptedPrintDialogs dialogos;
  zorda::printing::RecordingLauncher launcher;
  ScriptedMessages m;
  m.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("NF-e(s) gerada(s) com sucesso!\rDeseja transmití-la(s)?"), mrYes);
  gera({1001});
  EXPECT_EQ(m.verify(), QString());
  EXPECT_TRUE(arquivos().isEmpty());
  // The log holds the text of files, so a run that writes none must leave it empty.
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.ARQUIVO_TEXTO_NFE")), QStringLiteral("0"));
  ASSERT_EQ(dialogos.reportPreviews.size(), 1);
  EXPECT_EQ(dialogos.reportPreviews[0]->pages.size(), 1);
  ASSERT_EQ(launcher.requests.size(), 1);
  EXPECT_EQ(launcher.requests[0].verb, QStringLiteral("open"));
  // Host and port are not set in this test; they come from the parameters the fixture starts with.
  EXPECT_EQ(launcher.requests[0].fileName, QStringLiteral("http://127.0.0.1:8080/zorda-nfe/"));
}

TEST_F(Execucao, AnEmitterAddressThatIsNoHostAndPortIsRefused) {
  parametro(QStringLiteral("TIPO_EMISSOR = 1, IMPRIME_DANFE_CONFERENCIA = 1, IP_NFE = 'evil.com/x?y=1'"));
  documento(77, 1001, 1234);
  zorda::printing::ScriptedPrintDialogs dialogos;
  zorda::printing::RecordingLauncher launcher;
  ScriptedMessages m;
  m.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("NF-e(s) gerada(s) com sucesso!\rDeseja transmití-la(s)?"), mrYes);
  try {
    gera({1001});
    // Reached only if the run returns normally, which would otherwise let the test pass without
    // the refusal it is about.
    ADD_FAILURE() << "accepted";
  } catch (const zorda::ui::Error& e) {
    EXPECT_EQ(zorda::ui::exceptionText(e), QStringLiteral("Parâmetro IP_NFE inválido para o emissor de NF-e: \"evil.com/x?y=1\""));
  }
  EXPECT_TRUE(launcher.requests.isEmpty());
}

// The emitter's address: a host name or address and a port 1 to 65535; anything else is refused
// naming the parameter, and nothing is opened.
TEST_F(Execucao, TheEmitterAddressIsAHostAndAPort) {
  // Ports 1 and 65535 are the two ends of the accepted range, with 0, 65536 and -1 just outside
  // it. The refused hosts carry a path, a user, a port or a fragment, each of which would change
  // the address built around them; a port belongs in its own parameter.
  const struct {
    const char* ip;
    const char* porta;
    const char* esperado;  // the address opened, or the refusal
  } casos[] = {
      {"127.0.0.1", "8080", "http://127.0.0.1:8080/zorda-nfe/"},
      {"nfe.local", "1", "http://nfe.local:1/zorda-nfe/"},
      {"nfe.local", "65535", "http://nfe.local:65535/zorda-nfe/"},
      {"evil.com/x?y=1", "8080", "Parâmetro IP_NFE inválido para o emissor de NF-e: \"evil.com/x?y=1\""},
      {"user@evil.com", "8080", "Parâmetro IP_NFE inválido para o emissor de NF-e: \"user@evil.com\""},
      {"evil.com:9", "8080", "Parâmetro IP_NFE inválido para o emissor de NF-e: \"evil.com:9\""},
      {"evil.com#x", "8080", "Parâmetro IP_NFE inválido para o emissor de NF-e: \"evil.com#x\""},
      {"", "8080", "Parâmetro IP_NFE inválido para o emissor de NF-e: \"\""},
      {"nfe.local", "0", "Parâmetro PORTA_NFE inválido para o emissor de NF-e: \"0\""},
      {"nfe.local", "65536", "Parâmetro PORTA_NFE inválido para o emissor de NF-e: \"65536\""},
      {"nfe.local", "-1", "Parâmetro PORTA_NFE inválido para o emissor de NF-e: \"-1\""},
  };
  // Registered once for all cases. Without a document the run asks nothing, and the address would
  // never be looked at.
  documento(77, 1001, 1234);
  for (const auto& c : casos) {
    // The host is quoted as text and the port goes in as a number. Both values are filled in by
    // one arg() call, so a percent sign in the first could not be taken for a place marker.
    parametro(QStringLiteral("TIPO_EMISSOR = 1, IMPRIME_DANFE_CONFERENCIA = 1, IP_NFE = '%1', PORTA_NFE = %2")
                  .arg(QString::fromUtf8(c.ip), QString::fromUtf8(c.porta)));
    zorda::printing::ScriptedPrintDialogs dialogos;
    zorda::printing::RecordingLauncher launcher;
    ScriptedMessages m;
    m.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("NF-e(s) gerada(s) com sucesso!\rDeseja transmití-la(s)?"), mrYes);
    QString aberto;
    try {
      gera({1001});
      // The placeholder equals none of the expected results, so a run that opens nothing, or more
      // than one page, fails the comparison below.
      aberto = launcher.requests.size() == 1 ? launcher.requests[0].fileName : QStringLiteral("(nothing opened)");
    } catch (const zorda::ui::Error& e) {
      // The refusal goes into the same variable as an opened address, which lets one table and one
      // comparison serve both outcomes.
      aberto = zorda::ui::exceptionText(e);
      EXPECT_TRUE(launcher.requests.isEmpty()) << c.ip;
    }
    EXPECT_EQ(aberto, QString::fromUtf8(c.esperado)) << c.ip << " " << c.porta;
  }
}

// The company logo is in the header of the previewed report already.
TEST_F(Execucao, TheConferenceReportShowsTheLogo) {
  // A small image of a single colour is enough to recognise it again in the report by size and by
  // one pixel.
  QImage logo(4, 4, QImage::Format_RGB32);
  logo.fill(Qt::red);
  QByteArray png;
  QBuffer buffer(&png);
  // The buffer has to be open for writing before the image can be saved into it; the PNG bytes
  // collect in the array it wraps.
  buffer.open(QIODevice::WriteOnly);
  logo.save(&buffer, "PNG");
  // The image is bound as a parameter, since its bytes could not be written inside the statement's
  // text.
  host.execute(QStringLiteral("UPDATE ZORDA_FIS.EMPRESA SET LOGOTIPO = :l WHERE CODIGO_EMPRESA = 1"), {{QStringLiteral("l"), png}});
  documento(71, 1001, 1234);
  parametro(QStringLiteral("IMPRIME_DANFE_CONFERENCIA = 1"));
  zorda::printing::ScriptedPrintDialogs dialogos;
  ScriptedMessages m;
  sucesso(m, nome(QStringLiteral("1234-1234")));
  gera({1001});
  EXPECT_EQ(m.verify(), QString());
  // These checks build on each other: without a preview there is no first page, and without the
  // page no image to look at. Each stops the test before the next one reads through it.
  ASSERT_EQ(dialogos.reportPreviews.size(), 1);
  ASSERT_EQ(dialogos.reportPreviews[0]->pages.size(), 1);
  const auto* imagem = dialogos.reportPreviews[0]->pages[0].find(QStringLiteral("ppImageLogo"));
  ASSERT_NE(imagem, nullptr);
  ASSERT_FALSE(imagem->image.isNull());
  EXPECT_EQ(imagem->image.size(), QSize(4, 4));
  // PNG loses nothing, so the colour can be compared exactly.
  EXPECT_EQ(imagem->image.pixelColor(1, 1), QColor(Qt::red));
}

// Without registered documents the report is empty and nothing is asked.
TEST_F(Execucao, WithoutRegisteredDocumentsTheReportIsEmptyAndNothingIsAsked) {
  // The parameters are those of the web application's test; what differs is that no document is
  // registered.
  parametro(QStringLiteral("TIPO_EMISSOR = 1, IMPRIME_DANFE_CONFERENCIA = 1"));
  zorda::printing::ScriptedPrintDialogs dialogos;
  zorda::printing::RecordingLauncher launcher;
  ScriptedMessages m;
  gera({1001});
  EXPECT_EQ(m.verify(), QString());
  ASSERT_EQ(dialogos.reportPreviews.size(), 1);
  // Accepts both a report with no page and one with a single empty page.
  EXPECT_LE(dialogos.reportPreviews[0]->pages.size(), 1);
  EXPECT_TRUE(launcher.requests.isEmpty());
}

// Three documents: three pages, each with its own items and duplicates.
TEST_F(Execucao, TheConferenceReportHasOnePagePerDocument) {
  maisDuas();
  documento(71, 1001, 1234);
  documento(72, 1002, 1235);
  documento(73, 1003, 1236);
  parametro(QStringLiteral("IMPRIME_DANFE_CONFERENCIA = 1"));
  zorda::printing::ScriptedPrintDialogs dialogos;
  ScriptedMessages m;
  sucesso(m, nome(QStringLiteral("1234-1236")));
  gera({1001, 1002, 1003});
  EXPECT_EQ(m.verify(), QString());
  ASSERT_EQ(dialogos.reportPreviews.size(), 1);
  const auto& paginas = dialogos.reportPreviews[0]->pages;
  ASSERT_EQ(paginas.size(), 3);
  for (int i = 0; i < 3; ++i) {
    const auto* numero = paginas[i].find(QStringLiteral("ppDBTextNumero"));
    ASSERT_NE(numero, nullptr);
    // The pages must follow the invoice numbers: 1234, 1235, 1236.
    EXPECT_EQ(numero->text, QString::number(1234 + i));
    EXPECT_EQ(paginas[i].findAll(QStringLiteral("ppDBMemoItemDescricao")).size(), 1);
    EXPECT_EQ(paginas[i].find(QStringLiteral("ppDBMemoItemDescricao"))->text, QStringLiteral("Picanha Bovina"));
    // Only the first invoice has duplicates, two of them. Finding any on the later pages would
    // mean that the previous document's rows were carried over.
    EXPECT_EQ(paginas[i].findAll(QStringLiteral("ppDBTextNDup")).size(), i == 0 ? 2 : 0);
  }
  EXPECT_EQ(paginas[0].find(QStringLiteral("ppDBTextNDup"))->text, QStringLiteral("1234-1"));
}

TEST_F(Execucao, AnotherEmitterTypeWritesNothing) {
  parametro(QStringLiteral("TIPO_EMISSOR = 3"));
  // Removes the postal code as well, which for a run that writes a file would bring up the message
  // list. As no dialog is scripted, this shows that the list is not opened either.
  exec("UPDATE ZORDA_FIN.CLIENTE SET CEP = NULL");
  ScriptedMessages m;
  gera({1001});
  EXPECT_EQ(m.verify(), QString());
  EXPECT_TRUE(arquivos().isEmpty());
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.ARQUIVO_TEXTO_NFE")), QStringLiteral("0"));
}

// Each failing step stops the run with its prefix; no file is written.
struct Falha {
  // One or more statements, separated by semicolons.
  const char* sql;
  // The beginning of the message; what follows it is not compared.
  const char* prefixo;
};

// WithParamInterface adds the parameter to a class that is already a test fixture. TestWithParam
// would bring in the Test base a second time.
class Falhas : public Execucao, public ::testing::WithParamInterface<Falha> {};

TEST_P(Falhas, HaveTheirPrefixAndWriteNoFile) {
  maisDuas();
  // Empty parts are skipped, so a semicolon at the end does no harm.
  for (const QString& sql : QString::fromUtf8(GetParam().sql).split(u';', Qt::SkipEmptyParts))
    exec(sql);
  ScriptedMessages m;
  try {
    gera({1001, 1002, 1003});
    ADD_FAILURE() << "no failure";
  } catch (const zorda::ui::Error& e) {
    EXPECT_TRUE(zorda::ui::exceptionText(e).startsWith(QString::fromUtf8(GetParam().prefixo))) << zorda::ui::exceptionText(e).toStdString();
  }
  // The generator must show nothing itself: the failure leaves it as an exception, for the caller
  // to report.
  EXPECT_EQ(m.verify(), QString());
  EXPECT_TRUE(arquivos().isEmpty());
}

// Each case removes one table, so that the step reading or writing it fails. The third takes away
// the log table and still expects no file, which means a run that cannot log must not leave one
// behind.
INSTANTIATE_TEST_SUITE_P(
    Passos, Falhas,
    ::testing::Values(Falha{"DROP TABLE ZORDA_VEN.ITEM_SAIDA_PRODUTO_LOTE", " - Erro ao selecionar os dados do(s) item(ns) da nota: \r"},
                      Falha{"DROP TABLE ZORDA_FIN.COTACAO_INDICE", " - Erro ao selecionar as informações do(s) título(s): \r"},
                      Falha{"DROP TABLE ZORDA_MAT.ARQUIVO_TEXTO_NFE", " - Erro ao registro de log: \r"},
                      Falha{"DROP TABLE ZORDA_FIS.TRIBUTACAO_SAIDA", " - Erro ao selecionar os dados da(s) nota(s): \r"}));

// A log row written before a failing invoice stays.
TEST_F(Execucao, LogRowsWrittenBeforeAFailureStay) {
  maisDuas();
  // Situation '045' makes the run fail at invoice 1003, the last of the three, after the other two
  // have been handled.
  exec("UPDATE ZORDA_VEN.ITEM_SAIDA_PRODUTO SET CODIGO_SITUACAO_TRIBUTARIA = '045' WHERE SEQUENCIAL_NOTA_SAIDA = 1003");
  ScriptedMessages m;
  EXPECT_THROW(gera({1001, 1002, 1003}), zorda::ui::Error);
  EXPECT_TRUE(arquivos().isEmpty());
  // The rows of 1001 and 1002 survive although no file exists. A log row therefore does not prove
  // that its file was written.
  EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_NOTA_SAIDA, ',') WITHIN GROUP (ORDER BY 1) FROM ZORDA_MAT.ARQUIVO_TEXTO_NFE")),
            QStringLiteral("1001,1002"));
}

TEST_F(Execucao, AFolderThatCannotBeWrittenIsReportedAndNoFileIsLeft) {
  // Names a folder that does not exist inside the temporary one.
  parametro(QStringLiteral("PASTA_DESTINO_NFE = '") + pasta.path() + QStringLiteral("/nao-existe'"));
  ScriptedMessages m;
  EXPECT_THROW(gera({1001}), zorda::ui::Error);
  EXPECT_EQ(m.verify(), QString());
  EXPECT_TRUE(arquivos().isEmpty());
  // The run must not create the missing folder on its own.
  EXPECT_FALSE(QDir(pasta.path() + QStringLiteral("/nao-existe")).exists());
}

TEST_F(Execucao, AKindWithoutItsStatementsIsRefused) {
  ScriptedMessages m;
  try {
    // The kind is case-sensitive: "F" is accepted, "f" is not, and the message quotes it as given.
    gera({1001}, QStringLiteral("f"));
    ADD_FAILURE() << "accepted";
  } catch (const zorda::ui::Error& e) {
    EXPECT_EQ(zorda::ui::exceptionText(e), QStringLiteral("O arquivo NF-e do tipo de nota \"f\" não está disponível nesta versão."));
  }
}

// The demo plant: load 1004 of Vale do Capim writes its invoices 1001 and 1002 and the report shows
// their e-documents.
class Demo : public LibraryTest {
 protected:
  // Asks the base fixture for the demo data, where the invoices, loads and clients named in these
  // tests come from.
  bool demoData() const override { return true; }
};

TEST_F(Demo, TheLoadOfValeDoCapimWritesItsInvoices) {
  QTemporaryDir pasta;
  host.execute(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET PASTA_DESTINO_NFE = '%1' WHERE CODIGO_EMPRESA = 1").arg(pasta.path()));
  // Fixes the time that goes into the file name. The clock belongs to a database reached through a
  // shared registry, so it has to be released again at the end.
  zorda::data::ConnectionRegistry::instance().engineDatabase(path)->clock().pin(ora::makeDateTime(2026, 12, 19, 10, 20, 30));
  const QString nome = QStringLiteral("NFe_1001-1002_") + scalar(QStringLiteral("SELECT USER FROM DUAL")) +
                       QStringLiteral("_19122026102030(Romaneio_1004).txt");
  zorda::printing::ScriptedPrintDialogs dialogos;
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtInformation,
                       QStringLiteral("Arquivo ") + nome + QStringLiteral(" gerado com sucesso!\rSalvo em: ") + pasta.path());
  auto* f = zorda::ui::create<TF_NFe>(&app);
  // The form is also put in the global variable before it is used.
  F_NFe = f;
  f->Show();
  TNronf n{};
  // The array is filled from index 1, and the count passed with it is 2. These are keys; the
  // numbers they stand for, 1001 and 1002, appear in the file name.
  n[1] = 50001;
  n[2] = 50002;
  try {
    // With -1 the invoices keep their stored numbers, as the expected name shows.
    f->gerarNFe(n, 2, QStringLiteral("F"), -1, 1);
  } catch (...) {
    // If the run throws, the form and the pinned clock would outlast this test and disturb the
    // next. Both are released, and the exception goes on to the test framework.
    f->Free();
    zorda::data::ConnectionRegistry::instance().engineDatabase(path)->clock().unpin();
    throw;
  }
  f->Free();
  zorda::data::ConnectionRegistry::instance().engineDatabase(path)->clock().unpin();
  EXPECT_EQ(script.verify(), QString());
  // Compares the whole folder, so a second or temporary file left there would fail too.
  EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList{nome});
  ASSERT_EQ(dialogos.reportPreviews.size(), 1);
  EXPECT_EQ(dialogos.reportPreviews[0]->pages.size(), 2);
}

// Load 1047 of three registered invoices: the one whose client has no postal code is listed, the
// other two are written, and the report shows their two documents, each on its page.
TEST_F(Demo, TheLoadOfThreeInvoicesListsTheOneWithoutPostalCode) {
  QTemporaryDir pasta;
  host.execute(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET PASTA_DESTINO_NFE = '%1' WHERE CODIGO_EMPRESA = 1").arg(pasta.path()));
  zorda::data::ConnectionRegistry::instance().engineDatabase(path)->clock().pin(ora::makeDateTime(2026, 12, 19, 10, 20, 30));
  // The invoice left out is the last, 1473, so the range ends at 1472, the last one written.
  const QString nome = QStringLiteral("NFe_1471-1472_") + scalar(QStringLiteral("SELECT USER FROM DUAL")) +
                       QStringLiteral("_19122026102030(Romaneio_1047).txt");
  zorda::printing::ScriptedPrintDialogs dialogos;
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtInformation,
                       QStringLiteral("Arquivo ") + nome + QStringLiteral(" gerado com sucesso!\rSalvo em: ") + pasta.path());
  // The list must be scripted along with the file's message: here the run both writes a file and
  // leaves an invoice out.
  script.expectModal(QStringLiteral("TF_NFe_Msg"), [](TForm& f) {
    auto& msg = dynamic_cast<TF_NFe_Msg&>(f);
    EXPECT_EQ(msg.StringGrid1->rowCount(), 1);
    EXPECT_EQ(msg.StringGrid1->Cells(0, 0), QStringLiteral("Nota: 000001473"));
    EXPECT_EQ(msg.StringGrid1->Cells(2, 0), QStringLiteral("Destinatário: 9020 - Armazém Sem Cadastro Ltda"));
    msg.BitBtn_Ok->Click();
  });
  auto* f = zorda::ui::create<TF_NFe>(&app);
  F_NFe = f;
  f->Show();
  TNronf n{};
  n[1] = 54701;
  n[2] = 54702;
  n[3] = 54703;
  try {
    f->gerarNFe(n, 3, QStringLiteral("F"), -1, 1);
  } catch (...) {
    f->Free();
    zorda::data::ConnectionRegistry::instance().engineDatabase(path)->clock().unpin();
    throw;
  }
  f->Free();
  zorda::data::ConnectionRegistry::instance().engineDatabase(path)->clock().unpin();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList{nome});
  ASSERT_EQ(dialogos.reportPreviews.size(), 1);
  // The third invoice has a registered document too, but the report shows just those of the
  // invoices written.
  EXPECT_EQ(dialogos.reportPreviews[0]->pages.size(), 2);
}

// Saboaria Terra Alta uses the emitter web application: no file, the report and, on "Yes", the
// emitter's page at the demo's e-document stub.
TEST_F(Demo, TheEmitterWebApplicationCompanyOpensTheStubsPage) {
  // Switches the session to company 2, whose parameters choose the web application; the test sets
  // none itself.
  host.execute(QStringLiteral("BEGIN ZORDA.PKG_ZORDA.SET_EMPRESA(2); END;"));
  zorda::printing::ScriptedPrintDialogs dialogos;
  zorda::printing::RecordingLauncher launcher;
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("NF-e(s) gerada(s) com sucesso!\rDeseja transmití-la(s)?"), mrYes);
  auto* f = zorda::ui::create<TF_NFe>(&app);
  F_NFe = f;
  f->Show();
  TNronf n{};
  n[1] = 54801;
  try {
    // The clock is not pinned here, as there is no file whose name would contain the time.
    f->gerarNFe(n, 1, QStringLiteral("F"), -1, 1);
  } catch (...) {
    f->Free();
    throw;
  }
  // Read before the form is released, because the value is a member of it.
  const QString arquivo = f->arquivoGerado;
  f->Free();
  EXPECT_EQ(script.verify(), QString());
  // An empty name is how the form tells that no file was written.
  EXPECT_EQ(arquivo, QString());
  ASSERT_EQ(dialogos.reportPreviews.size(), 1);
  ASSERT_EQ(launcher.requests.size(), 1);
  // The port is read from the table rather than written here, so the test follows the demo data.
  // It comes from the row of company 1, although the run is for company 2.
  EXPECT_EQ(launcher.requests[0].fileName,
            QStringLiteral("http://127.0.0.1:") + scalar(QStringLiteral("SELECT EDOC_PORTA FROM ZORDA_NFE.PARAMETROS WHERE CODIGO_EMPRESA = 1")) +
                QStringLiteral("/zorda-nfe/"));
}
}  // namespace

int main(int argc, char** argv) {
  // Created before the tests run, because the forms, reports and images they use depend on Qt's
  // application object.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
