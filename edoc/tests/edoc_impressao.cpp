// "Imprime" and "Preview" of the notes of a load: the requests the middleware receives, the files
// downloaded, merged, printed or opened, and the messages.
#include "edoc/tests/edoctest.h"

#include "framework/EntradaBiblioteca.h"
#include "framework/globallib/Sistema.h"
#include "platform/printing/desktoplauncher.h"
#include "platform/printing/pdfmerge.h"
#include "platform/printing/printdialogs.h"
#include "platform/printing/report.h"
#include "platform/ui/scripted.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using zorda::net::testing::StubAnswer;

namespace {
const QString k71 = QStringLiteral("35201211222333000181550010000000711123456781");
const QString k73 = QStringLiteral("35201211222333000181550010000000735123456789");
const QString k74 = QStringLiteral("35201211222333000181550010000000741123456783");
const QString kRecusa = QStringLiteral(" não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!");
}  // namespace

class EdocImpressaoTest : public EdocTest {
 protected:
  void SetUp() override {
    EdocTest::SetUp();
    nota(71, QStringLiteral("A"), 1, 1, k71);
    nota(72, QStringLiteral("D"));
    nota(73, QStringLiteral("P"), 1, 5, k73);
    nota(74, QStringLiteral("C"), 1, 1, k74);
    zorda::framework::relogioLocal = [] { return QDateTime(QDate(2026, 12, 18), QTime(9, 8, 7)); };
  }
  void TearDown() override {
    zorda::framework::relogioLocal = [] { return QDateTime::currentDateTime(); };
    EdocTest::TearDown();
  }
  // The load of these notes on the manager, all ticked; acao runs while it is shown.
  void naCarga(const QList<int>& notas, const std::function<void()>& acao) {
    romaneio(600, notas);
    exec(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (14, 600)"));
    ScriptedMessages modal;
    modal.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
      form->b_SelecionarTodosClick(form->b_SelecionarTodos);
      ScriptedMessages script;
      acao();
      mensagens = script.messages;
      log = form->RichProgresso->Lines();
      cores.clear();
      for (int i = 0; i < log.size(); ++i)
        cores << form->RichProgresso->lineColor(i);
    });
    abre()->gerenciarRomaneio();
    EXPECT_EQ(modal.verify(), QString());
  }
  QList<QByteArray> imprime() {
    QList<QByteArray> r;
    for (const auto& q : stub.requisicoes())
      if (q.path.endsWith(QLatin1String("/imprime")) || q.path.endsWith(QLatin1String("/danfe.pdf")) ||
          q.rawQuery.startsWith("ImprimirUnidadeTributada"))
        r << q.target;
    return r;
  }
  QStringList textos() const {
    QStringList t;
    for (const auto& m : mensagens)
      t << m.text;
    return t;
  }
  QList<MessageRequest> mensagens;
  QStringList log;
  QList<QColor> cores;
};

TEST_F(EdocImpressaoTest, PrintRunsByModeAndSelection) {
  const QByteArray modo0 = "/ManagerAPIWeb/nfe/modo?ImprimirUnidadeTributada=0";
  const auto impressora = [](const QString& chave) {
    return ("/ManagerAPIWeb/nfe/imprime?ChaveNota=" + chave + "&Impressora=&ModoImpressao=Impressora&quantidade=1&Url=0").toLatin1();
  };
  struct Caso {
    const char* nome;
    QList<int> notas;
    bool pdf;
    int tarja;
    QList<QByteArray> pedidos;
    QStringList mensagens;
    QStringList impressos;  // the launcher's "print" requests
    bool conferencia;       // the cancelled stamp's report asked for
  } casos[] = {
      {"authorised and typed, printer", {71, 72}, false, 0, {modo0, impressora(k71)},
       {QStringLiteral("Os Documentos 72") + kRecusa + QStringLiteral("\rOS outros Documentos Selecionados foram impressos!")}, {}, false},
      {"only typed", {72}, false, 0, {modo0}, {QStringLiteral("Os Documentos 72") + kRecusa}, {}, false},
      {"contingency in any situation", {73}, false, 0, {modo0, impressora(k73)},
       {QStringLiteral("Documentos impressos na impressora padrão!")}, {}, false},
      {"cancelled last note with the stamp", {71, 74}, false, 1, {modo0, impressora(k71)},
       {QStringLiteral("Documentos impressos na impressora padrão!")}, {}, true},
      {"PDF mode", {71, 72}, true, 0,
       {modo0, "/ManagerAPIWeb/nfe/imprime?ChaveNota=" + k71.toLatin1() + "&url=1&ModoImpressao=PDF",
        "/arquivos/danfe.pdf?chave=" + k71.toLatin1()},
       {QStringLiteral("Documentos impressos na impressora padrão!")},
       {zorda::framework::PastaTemporariaPrivada() + QStringLiteral("Danfe18122026090807.pdf")}, false},
      {"PDF mode, none authorised", {72}, true, 0, {modo0}, {QStringLiteral("Os Documentos ") + kRecusa}, {}, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET IMPRIME_DOCUMENTO_PDF = %1, NFE_TARJA_CANCELADA = %2")
             .arg(c.pdf ? 1 : 0)
             .arg(c.tarja));
    stub.server().clearRequests();
    zorda::printing::RecordingLauncher launcher;
    zorda::printing::ReportCapture captura;
    naCarga(c.notas, [&] { form->btnImprime->click(); });
    EXPECT_EQ(imprime(), c.pedidos);
    EXPECT_EQ(textos(), c.mensagens);
    QStringList impressos;
    for (const auto& r : launcher.requests)
      if (r.verb == QLatin1String("print"))
        impressos << r.fileName;
    EXPECT_EQ(impressos, c.impressos);
    // The cancelled stamp: the conference report of the note straight to the printer.
    ASSERT_EQ(captura.jobs.size(), c.conferencia ? 1 : 0);
    if (c.conferencia) {
      const auto& paginas = captura.jobs[0].pages.pages;
      ASSERT_EQ(paginas.size(), 1);
      QStringList titulo;
      for (const char* n : {"ppLabelTitulo1", "ppLabelTitulo2", "ppLabelTitulo3"})
        titulo << paginas[0].find(QString::fromLatin1(n))->text;
      EXPECT_EQ(titulo, (QStringList{QStringLiteral("Documento"), QStringLiteral(" "), QStringLiteral("Cancelado")}));
      EXPECT_EQ(paginas[0].find(QStringLiteral("ppDBTextNumero"))->text, QStringLiteral("74"));
    }
    EXPECT_TRUE(form->btnImprime->isEnabled());
    form->Free();
    form = nullptr;
    exec(QStringLiteral("DELETE FROM ZORDA_MAT.NOTA_SAIDA"));
    exec(QStringLiteral("DELETE FROM ZORDA_VEN.ROMANEIO"));
    exec(QStringLiteral("DELETE FROM ZORDA.CLAUSULA_IN"));
  }
}

// The middleware answers a printer request with an exception (a note it does not know): the run
// ends at that note, which and the notes after it are named as not printed with the middleware's
// reason, and success is never reported.
TEST_F(EdocImpressaoTest, APrintTheMiddlewareRefusesIsReportedWithTheNotesNotPrinted) {
  const auto impressora = [](const QString& chave) {
    return ("/ManagerAPIWeb/nfe/imprime?ChaveNota=" + chave + "&Impressora=&ModoImpressao=Impressora&quantidade=1&Url=0").toLatin1();
  };
  const QByteArray modo0 = "/ManagerAPIWeb/nfe/modo?ImprimirUnidadeTributada=0";
  struct Caso {
    const char* nome;
    QList<int> notas;
    QString recusada;
    QList<QByteArray> pedidos;
    QString mensagem;
  } casos[] = {
      {"the first note", {71, 73}, k71, {modo0, impressora(k71)},
       QStringLiteral("Os Documentos 71, 73 não foram impressos: EspdManImpressao Nota fiscal não encontrada no Manager")},
      {"the second note", {71, 73}, k73, {modo0, impressora(k71), impressora(k73)},
       QStringLiteral("Os Documentos 73 não foram impressos: EspdManImpressao Nota fiscal não encontrada no Manager"
                      "\rOS outros Documentos Selecionados foram impressos!")},
      // A typed-in note before the refused one is named with its own reason, not the middleware's.
      {"a typed-in note, then the refused one", {72, 73}, k73, {modo0, impressora(k73)},
       QStringLiteral("Os Documentos 73 não foram impressos: EspdManImpressao Nota fiscal não encontrada no Manager\rOs Documentos 72") +
           kRecusa},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    stub.excecaoImpressaoPorChave.clear();
    stub.excecaoImpressaoPorChave.insert(c.recusada, QStringLiteral("Nota fiscal não encontrada no Manager"));
    stub.server().clearRequests();
    naCarga(c.notas, [&] { form->btnImprime->click(); });
    EXPECT_EQ(imprime(), c.pedidos);
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_EQ(mensagens[0].text, c.mensagem);
    EXPECT_EQ(mensagens[0].type, TMsgDlgType::mtError);
    EXPECT_TRUE(log.join(u'\r').endsWith(c.mensagem)) << log.join(u'|').toStdString();
    EXPECT_EQ(cores.last(), clRed);
    EXPECT_TRUE(form->btnImprime->isEnabled());
    form->Free();
    form = nullptr;
    exec(QStringLiteral("DELETE FROM ZORDA_MAT.NOTA_SAIDA"));
    exec(QStringLiteral("DELETE FROM ZORDA_VEN.ROMANEIO"));
    exec(QStringLiteral("DELETE FROM ZORDA.CLAUSULA_IN"));
  }
}

TEST_F(EdocImpressaoTest, PrinterNameSent) {
  exec(QStringLiteral("UPDATE ZORDA_NFE.PARAMETROS SET IMPRESSORAS_EDOC = 'Padrao;Laser Fiscal Ótima'"));
  struct Caso {
    bool marcada;
    int entrada;
    QByteArray impressora;
  } casos[] = {{false, 1, ""}, {true, 0, ""}, {true, 1, "Laser%20Fiscal%20%C3%93tima"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.entrada);
    stub.server().clearRequests();
    naCarga({71}, [&] {
      form->CheckUtilizaImpressaoEdoc->setChecked(c.marcada);
      if (c.marcada)
        form->ComboBoxImpressoras->setItemIndex(c.entrada);
      form->btnImprime->click();
    });
    EXPECT_EQ(imprime().last(),
              "/ManagerAPIWeb/nfe/imprime?ChaveNota=" + k71.toLatin1() + "&Impressora=" + c.impressora +
                  "&ModoImpressao=Impressora&quantidade=1&Url=0");
    form->Free();
    form = nullptr;
    exec(QStringLiteral("DELETE FROM ZORDA_MAT.NOTA_SAIDA"));
    exec(QStringLiteral("DELETE FROM ZORDA_VEN.ROMANEIO"));
    exec(QStringLiteral("DELETE FROM ZORDA.CLAUSULA_IN"));
  }
}

TEST_F(EdocImpressaoTest, TaxableUnitModeFollowsTheItems) {
  exec(QStringLiteral("INSERT INTO ZORDA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, UNIDADE, UNIDADE_TRIBUTAVEL) VALUES (1, 71, 'CX', 'KG')"));
  naCarga({71}, [&] { form->btnImprime->click(); });
  EXPECT_EQ(stub.imprimirUnidadeTributada, QStringLiteral("1"));
}

TEST_F(EdocImpressaoTest, PreviewDownloadsMergesAndOpens) {
  zorda::printing::RecordingLauncher launcher;
  zorda::printing::ScriptedPrintDialogs dialogos;
  naCarga({71, 72}, [&] { form->btnPreview->click(); });
  EXPECT_EQ(log, (QStringList{QStringLiteral("Buscando documentos eletrônicos..."), QStringLiteral("Realizando download da NF-e 71 ..."),
                              QStringLiteral("Donwload realizado com sucesso, abrindo arquivo ...")}));
  // The typed note in the conference report, one page titled as no document.
  ASSERT_EQ(dialogos.reportPreviews.size(), 1);
  const auto& paginas = dialogos.reportPreviews[0]->pages;
  ASSERT_EQ(paginas.size(), 1);
  QStringList titulo;
  for (const char* n : {"ppLabelTitulo1", "ppLabelTitulo2", "ppLabelTitulo3"})
    titulo << paginas[0].find(QString::fromLatin1(n))->text;
  EXPECT_EQ(titulo, (QStringList{QStringLiteral("Documento"), QStringLiteral("para"), QStringLiteral("Conferência")}));
  EXPECT_EQ(paginas[0].find(QStringLiteral("ppDBTextNumero"))->text, QStringLiteral("72"));
  ASSERT_EQ(launcher.requests.size(), 1);
  EXPECT_EQ(launcher.requests[0].verb, QStringLiteral("open"));
  EXPECT_EQ(launcher.requests[0].fileName, zorda::framework::PastaTemporariaPrivada() + QStringLiteral("Danfe18122026090807.pdf"));
  QFile f(launcher.requests[0].fileName);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.read(5) == "%PDF-");
  // The page the middleware rendered is a page of the note: A4, titled, with its number and key.
  EXPECT_EQ(zorda::printing::PdfMerge::pageCount(launcher.requests[0].fileName), 1);
  QProcess texto;
  texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), launcher.requests[0].fileName, QStringLiteral("-")});
  ASSERT_TRUE(texto.waitForFinished());
  const QString pagina = QString::fromUtf8(texto.readAllStandardOutput());
  for (const QString& esperado : {QStringLiteral("DANFE"), QStringLiteral("Documento Auxiliar da Nota Fiscal Eletrônica"),
                                  QStringLiteral("Nº 000.000.071"), QStringLiteral("SÉRIE 001"), QStringLiteral("CNPJ 11.222.333/0001-81"),
                                  QStringLiteral("3520 1211 2223 3300 0181 5500 1000 0000 7111 2345 6781")})
    EXPECT_TRUE(pagina.contains(esperado)) << esperado.toStdString() << "\n" << pagina.toStdString();
  QFile baixado(zorda::framework::PastaTemporariaPrivada() + k71 + QStringLiteral(".pdf"));
  ASSERT_TRUE(baixado.open(QIODevice::ReadOnly));
  EXPECT_TRUE(baixado.readAll().contains("/MediaBox [0 0 595 842]"));  // an A4 page
}

// A cancelled note last in the selection without the company's cancelled stamp: the authorised note's
// PDF still opens and the typed one is not shown; the warning stops only the conference.
TEST_F(EdocImpressaoTest, ACancelledLastNoteStopsOnlyTheConferenceOfThePreview) {
  struct Caso {
    const char* nome;
    int tarja;
    QStringList mensagens;
    QStringList titulo;  // of the conference shown, empty when none
  } casos[] = {
      {"without the stamp", 0, {QStringLiteral("ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!")}, {}},
      {"with the stamp", 1, {}, {QStringLiteral("Documento"), QStringLiteral(" "), QStringLiteral("Cancelado")}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET NFE_TARJA_CANCELADA = %1").arg(c.tarja));
    zorda::printing::RecordingLauncher launcher;
    zorda::printing::ScriptedPrintDialogs dialogos;
    naCarga({71, 72, 74}, [&] { form->btnPreview->click(); });
    EXPECT_EQ(textos(), c.mensagens);
    ASSERT_EQ(launcher.requests.size(), 1);
    EXPECT_EQ(launcher.requests[0].fileName, zorda::framework::PastaTemporariaPrivada() + QStringLiteral("Danfe18122026090807.pdf"));
    ASSERT_EQ(dialogos.reportPreviews.size(), c.titulo.isEmpty() ? 0 : 1);
    if (!c.titulo.isEmpty()) {
      const auto& paginas = dialogos.reportPreviews[0]->pages;
      ASSERT_EQ(paginas.size(), 2);  // the typed and the cancelled note
      QStringList titulo;
      for (const char* n : {"ppLabelTitulo1", "ppLabelTitulo2", "ppLabelTitulo3"})
        titulo << paginas[0].find(QString::fromLatin1(n))->text;
      EXPECT_EQ(titulo, c.titulo);
    }
    EXPECT_TRUE(form->btnPreview->isEnabled());
    form->Free();
    form = nullptr;
    exec(QStringLiteral("DELETE FROM ZORDA_MAT.NOTA_SAIDA"));
    exec(QStringLiteral("DELETE FROM ZORDA_VEN.ROMANEIO"));
    exec(QStringLiteral("DELETE FROM ZORDA.CLAUSULA_IN"));
  }
}

TEST_F(EdocImpressaoTest, FailedDownloadsAreNamedAndNeverMerged) {
  struct Caso {
    const char* nome;
    StubAnswer resposta;
    QString motivo;
  } casos[] = {
      {"not found", StubAnswer::text(404, "nada"), QStringLiteral("HTTP 404")},
      {"not a PDF", StubAnswer::text(200, "<html>erro</html>"), QStringLiteral("o arquivo recebido não é um PDF.")},
      {"hang-up", StubAnswer::hangUp(), QString()},
  };
  const QString antigo = zorda::framework::PastaTemporariaPrivada() + k71 + QStringLiteral(".pdf");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    {
      QFile f(antigo);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write("%PDF-1.4 arquivo de outra vez");
    }
    stub.downloadPorChave[k71] = c.resposta;
    zorda::printing::RecordingLauncher launcher;
    naCarga({71}, [&] { form->btnPreview->click(); });
    EXPECT_TRUE(launcher.requests.isEmpty());
    EXPECT_FALSE(QFile::exists(antigo));
    ASSERT_EQ(log.size(), 3);
    EXPECT_TRUE(log[2].startsWith(QStringLiteral("Falha no download do documento NF-e 71: ") + c.motivo)) << log[2].toStdString();
    EXPECT_EQ(cores[2], clRed);
    form->Free();
    form = nullptr;
    exec(QStringLiteral("DELETE FROM ZORDA_MAT.NOTA_SAIDA"));
    exec(QStringLiteral("DELETE FROM ZORDA_VEN.ROMANEIO"));
    exec(QStringLiteral("DELETE FROM ZORDA.CLAUSULA_IN"));
  }
}

class EdocDestinadaTest : public EdocImpressaoTest {
 protected:
  // A received NF-e imported as inbound invoice 4455, shown from the inbound invoice screen.
  void naNotaRecebida(const std::function<void()>& acao) {
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, ID_NOTA_FISCAL, ESPECIE,"
                        " NOTA_ENTRADA, IMPORTADA, SITUACAO_IMPORTACAO, CHAVE_ACESSO_NFE) VALUES (1, 1, 71, 'nfe', 4455, 1, 'L', :k)"),
         {{QStringLiteral("k"), kRecebida}});
    ScriptedMessages modal;
    modal.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
      ScriptedMessages script;
      acao();
      mensagens = script.messages;
      log = form->RichProgresso->Lines();
      cores.clear();
      for (int i = 0; i < log.size(); ++i)
        cores << form->RichProgresso->lineColor(i);
    });
    abre();
    form->vIdentificador = QStringLiteral("Ex_F_Nota_Entrada_Novo");
    form->gerenciarNFe(71);
    EXPECT_EQ(modal.verify(), QString());
  }
  const QString kRecebida = QStringLiteral("35201299888777000100550010000044551000044550");
};

TEST_F(EdocDestinadaTest, ReceivedNoteIsViewedAndPrintedThroughTheMiddleware) {
  zorda::printing::RecordingLauncher launcher;
  naNotaRecebida([&] { form->btnPreview->click(); });
  EXPECT_EQ(log, (QStringList{QStringLiteral("Buscando documento eletrônico..."), QStringLiteral("Realizando download da NF-e 4455 ..."),
                              QStringLiteral("Donwload realizado com sucesso, abrindo arquivo ...")}));
  EXPECT_EQ(cores.last(), clGreen);
  ASSERT_EQ(launcher.requests.size(), 1);
  EXPECT_EQ(launcher.requests[0].verb, QStringLiteral("open"));
  EXPECT_TRUE(imprime().contains("/ManagerAPIWeb/nfe/imprime?ChaveNota=" + kRecebida.toLatin1() + "&url=1&ModoImpressao=PDF"));

  form->Free();
  form = nullptr;
  exec(QStringLiteral("DELETE FROM ZORDA_MAT.NOTA_ENTRADA"));
  stub.server().clearRequests();
  naNotaRecebida([&] { form->btnImprime->click(); });
  EXPECT_EQ(imprime(), QList<QByteArray>{"/ManagerAPIWeb/nfe/imprime?ChaveNota=" + kRecebida.toLatin1() +
                                         "&Impressora=&ModoImpressao=Impressora&quantidade=1&Url=0"});
  EXPECT_EQ(textos(), QStringList{QStringLiteral("Documento impresso na impressora padrão!")});
}

TEST_F(EdocDestinadaTest, ReceivedNoteXmlIsExportedOnceStored) {
  // Not stored yet.
  naNotaRecebida([&] {
    form->vTipo = QStringLiteral("Exportar");
    form->executarAcaoDFe();
  });
  EXPECT_EQ(log, QStringList{QStringLiteral("Documento eletrônico ainda não disponibilizado pela Sefaz...")});
  EXPECT_EQ(cores.first(), clRed);
  form->Free();
  form = nullptr;
  exec(QStringLiteral("DELETE FROM ZORDA_MAT.NOTA_ENTRADA"));

  const QByteArray conteudo = "<nfeProc versao=\"4.00\"><NFe/></nfeProc>";
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.MDE_XMLNFE (CHAVE, ARQUIVO_ZIP_NOME, ARQUIVO_XML) VALUES (:c, 'lote-12', :x)"),
       {{QStringLiteral("c"), kRecebida}, {QStringLiteral("x"), conteudo}});
  QTemporaryDir pasta;
  const QString destino = pasta.filePath(QStringLiteral("lote-12.xml"));
  naNotaRecebida([&] {
    form->vTipo = QStringLiteral("Exportar");
    ScriptedMessages dialogo;
    dialogo.expectFile(QStringList{destino});
    form->executarAcaoDFe();
    EXPECT_EQ(dialogo.verify(), QString());
  });
  QFile f(destino);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), conteudo);
  EXPECT_EQ(log, QStringList{QStringLiteral("Documento eletrônico salvo na pasta selecionada...")});
  form->Free();
  form = nullptr;
  exec(QStringLiteral("DELETE FROM ZORDA_MAT.NOTA_ENTRADA"));

  // Cancelling the dialog writes nothing and logs nothing.
  const QString outro = pasta.filePath(QStringLiteral("outro.xml"));
  naNotaRecebida([&] {
    form->vTipo = QStringLiteral("Exportar");
    ScriptedMessages dialogo;
    dialogo.expectFile(std::nullopt);
    form->executarAcaoDFe();
  });
  EXPECT_FALSE(QFile::exists(outro));
  EXPECT_TRUE(log.isEmpty());
}


TEST_F(EdocImpressaoTest, TheConferenceReportShowsEachNoteOnItsOwnPageWithItsItemsAndInstalments) {
  exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET NOME_DEST = 'Mercado Bom Preco', DEST_CNPJ = '22333444000181', DEST_CEP = '16010000',"
                      " VALOR_TOTAL = 1234.5, VALOR_ICMS = 98, VALOR_FCP = 2, SEQUENCIAL_NOTA = ID_NOTA_FISCAL WHERE ID_NOTA_FISCAL = 72"));
  nota(75, QStringLiteral("D"));
  exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET SEQUENCIAL_NOTA = ID_NOTA_FISCAL WHERE ID_NOTA_FISCAL = 75"));
  exec(QStringLiteral("INSERT INTO ZORDA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_PRODUTO, DESCRICAO, INFORMACOES_ADICIONAIS,"
                      " QUANTIDADE, VALOR_UNITARIO, VALOR_PRODUTO) VALUES (1, 72, '1001', 'Picanha', 'Lote 7', 12.5, 40, 500)"));
  exec(QStringLiteral("INSERT INTO ZORDA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_PRODUTO, DESCRICAO, QUANTIDADE, VALOR_UNITARIO,"
                      " VALOR_PRODUTO, TIPO_DEVOLUCAO) VALUES (2, 72, '1002', 'Acem', 3, 10, 30, 'V')"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET CASA_DECIMAL_QUANTIDADE_NFE = 3 WHERE CODIGO_EMPRESA = 1"));
  zorda::printing::ScriptedPrintDialogs dialogos;
  naCarga({72, 75}, [&] {
    // Note 72: one instalment of value and one of 0; note 75: only an instalment of 0.
    const char* titulos[] = {"1, 72, '72-1', 734.5, DATE '2027-01-18'", "2, 72, '72-2', 0, DATE '2027-02-18'",
                             "3, 75, '75-1', 0, DATE '2027-01-18'"};
    for (const char* t : titulos) {
      exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA, NUMERO_TITULO, VALOR,"
                          " DATA_VENCIMENTO) VALUES (%1)").arg(QLatin1String(t)));
    }
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER (ID_RELACIONAMENTO_TITULO_RECEB, SEQUENCIAL_TITULO_RECEBER,"
                        " SEQUENCIAL_NOTA_SAIDA) SELECT SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA"
                        " FROM ZORDA_FIN.TITULO_RECEBER"));
    form->btnPreview->click();
  });
  ASSERT_EQ(dialogos.reportPreviews.size(), 1);
  const auto& paginas = dialogos.reportPreviews[0]->pages;
  ASSERT_EQ(paginas.size(), 2);
  const auto textos = [](const zorda::printing::ReportPage& p, const char* nome) {
    QStringList l;
    for (const auto* i : p.findAll(QString::fromLatin1(nome)))
      l << i->text;
    return l;
  };
  const auto& p72 = paginas[0];
  EXPECT_EQ(textos(p72, "ppDBTextNumero"), QStringList{QStringLiteral("72")});
  EXPECT_EQ(textos(p72, "ppDBTextNomeDest"), QStringList{QStringLiteral("Mercado Bom Preco")});
  EXPECT_EQ(textos(p72, "ppDBTextCnpjDest"), QStringList{QStringLiteral("22.333.444/0001-81")});
  EXPECT_EQ(textos(p72, "ppDBTextCepDest"), QStringList{QStringLiteral("16.010-000")});
  // The ICMS without its FCP, as the note stores it.
  EXPECT_EQ(textos(p72, "ppDBTextValorIcms"), QStringList{QStringLiteral("98,00")});
  EXPECT_EQ(textos(p72, "ppDBTextTotalNota"), QStringList{QStringLiteral("1.234,50")});
  EXPECT_EQ(textos(p72, "ppDBTextNdup"), QStringList{QStringLiteral("72-1")});
  EXPECT_EQ(textos(p72, "ppDBTextVdup"), QStringList{QStringLiteral("734,50")});
  EXPECT_EQ(textos(p72, "ppDBTextItemDESCRICAO"), (QStringList{QStringLiteral("Picanha Lote 7"), QStringLiteral("Acem")}));
  // Three decimals as the company asks; an item returned by value shows no quantity.
  EXPECT_EQ(textos(p72, "ppDBTextItemQUANTIDADE"), (QStringList{QStringLiteral("12,500"), QStringLiteral("0,000")}));
  EXPECT_EQ(textos(p72, "ppDBTextItemVALOR_UNITARIO"), (QStringList{QStringLiteral("40,000000"), QStringLiteral("10,000000")}));
  // Note 75 on its own page with an empty "Fatura / Duplicata".
  const auto& p75 = paginas[1];
  EXPECT_EQ(textos(p75, "ppDBTextNumero"), QStringList{QStringLiteral("75")});
  EXPECT_EQ(textos(p75, "ppLabelFatura"), QStringList{QStringLiteral("Fatura / Duplicata")});
  EXPECT_TRUE(textos(p75, "ppDBTextNdup").isEmpty());
  EXPECT_TRUE(textos(p75, "ppDBTextItemDESCRICAO").isEmpty());
}

EDOC_TEST_MAIN
