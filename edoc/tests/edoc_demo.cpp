// The road from the billing screen on the demo plant: a billed load ticked, "&eDoc", its NF-e on
// the Romaneio tab and the stub's environment and mode after "Atualiza"; with the stub stopped the
// failure panel shows.
#include "billing/screen/U_Faturamento.h"
#include "edoc/U_eDocCancelamento.h"
#include "edoc/U_eDocContingenciaEPEC.h"
#include "edoc/U_eDocSetaChaveNFSe.h"
#include "edoc/U_eDocValidaNumeroNota.h"
#include "edoc/U_eDoc_Impressao_Comprovantes.h"
#include "edoc/tests/edoctest.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/Documentos.h"
#include "platform/net/neterror.h"
#include "platform/printing/desktoplauncher.h"
#include "platform/printing/printdialogs.h"
#include "platform/printing/report.h"
#include "platform/ui/screenregistry.h"

using zorda::billing::TF_Faturamento;

// Runs the billing and eDoc screens against the demo data, with a StubManagerEdoc in the
// middleware's place wherever a test needs one. A test writes the stub's port to the parameters,
// scripts the dialogs it expects and then opens TF_eDoc from billing or the launcher. The dialog
// is driven inside the expectModal callback while the opening click is still running, so the
// callback copies what it sees into locals that are compared afterwards. The billing screen is
// held in the faturamento field, which is the state shared by the helpers, the tests and TearDown.
class EdocDemoTest : public LibraryTest {
 protected:
  // The tests name loads, notes and companies by fixed numbers (1004, 1021, company 48) and expect
  // exact figures, which hold on the demo rows alone.
  bool demoData() const override { return true; }
  void TearDown() override {
    // Also reached when an ASSERT ends a test early, so a screen left open is freed here, before
    // the base class takes down what it was created on. The pointer is null in tests that open the
    // manager from the launcher.
    if (faturamento)
      faturamento->Free();
    LibraryTest::TearDown();
  }
  // Touches the row of company 1 alone; a test that sends for another company writes that
  // company's port itself. Call it before the manager is opened.
  void porta(quint16 p) {
    host.execute(QStringLiteral("UPDATE ZORDA_NFE.PARAMETROS SET EDOC_PORTA = %1 WHERE CODIGO_EMPRESA = 1").arg(p));
  }
  // Ticks the load on the billing screen (of the company given, else the one it opens on) and presses
  // "&eDoc".
  void eDoc(int load, int empresa = 0) {
    // The pointer is overwritten without a look at its old value, so a test that calls eDoc twice
    // must free the first screen and set the field to null in between.
    faturamento = zorda::ui::create<TF_Faturamento>(&app);
    faturamento->Show();
    // The company, like the two filters below, has to be set before b_executaClick, which runs the
    // search with them. 0 leaves the company the screen opened on.
    if (empresa) faturamento->setCodigoEmpresaLista(empresa);
    faturamento->cbFaturados->setChecked(true);
    faturamento->cbAutorizados->setChecked(true);
    faturamento->b_executaClick(faturamento);
    auto* grid = faturamento->cxGrid1DBTableView1;
    // Goes through the whole list without stopping at the first match. A load that isn't listed
    // ticks nothing and raises no failure here; it shows up only in what the test checks later.
    for (int row = 0; row < grid->rowCount(); ++row)
      if (grid->rowValue(row, QStringLiteral("SEQUENCIAL_ROMANEIO")).toInt() == load)
        grid->toggleCheck(row, 0);
    // The scripted dialog runs within this click, so the call returns after TF_eDoc has closed.
    // Expectations must therefore be in place before eDoc is called, and the dialog's controls can
    // be read only from the callback.
    faturamento->b_eDoc->click();
  }
  // Null means there is no screen to free. Tests that free it themselves set it back to null so
  // that TearDown doesn't free it a second time.
  TF_Faturamento* faturamento = nullptr;
};

// Nothing is billed here: load 1004 already has its notes in the demo data, one in processing and
// one in typing, which gives the list two different situations to show.
TEST_F(EdocDemoTest, BilledLoadToTheManagerAndTheStubsStatus) {
  StubManagerEdoc stub;
  // The port is the one the running stub reports, not a fixed number, so it has to be read after
  // the stub is built and stored before the dialog opens.
  porta(stub.port());
  ScriptedMessages script;
  QStringList notas;
  QString ambiente, modo;
  bool romaneio = false;
  script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
    TF_eDoc* f = F_eDoc;
    romaneio = f->PageControl1->ActivePage() == f->TabSheetRomaneio;
    // Number and situation are joined into one text per row, such as "1001:Processamento", so a
    // single list comparison covers the number of rows, their order and both columns.
    for (int row = 0; row < f->GridRomaneio->rowCount(); ++row)
      notas << f->GridRomaneio->rowValue(row, QStringLiteral("NUMERO_DOCUMENTO")).toString() + u':' +
                   f->GridRomaneio->rowValue(row, QStringLiteral("SITUACAO_NOTA")).toString();
    // The label and the combo are read after this click because the refresh is what brings them
    // the stub's environment and mode.
    f->btnAtualizaStatus->click();
    ambiente = f->lblAmbiente->text();
    modo = f->comboModo->Text();
  });
  eDoc(1004);
  // Comparing with an empty text, instead of testing a flag, makes a failure print whatever
  // verify() has to report.
  EXPECT_EQ(script.verify(), QString());
  EXPECT_TRUE(romaneio);
  EXPECT_EQ(notas, (QStringList{QStringLiteral("1001:Processamento"), QStringLiteral("1002:Digitação")}));
  EXPECT_EQ(ambiente, QStringLiteral("Homologação"));
  EXPECT_EQ(modo, QStringLiteral("Normal"));
}

// Follows one send with two different answers through its effects: the notes' rows, the coloured
// log, the printed voucher, the queued messages and the access keys.
TEST_F(EdocDemoTest, BilledLoadIsSentAndOneClientsNoteIsRejected) {
  // The demo's middleware: the notes authorised but those of one client whose registration is refused.
  StubManagerEdoc stub;
  // The key is the recipient's registration as bare digits. The entry must exist before the send;
  // the load's other client has none and gets the stub's authorisation.
  stub.respostaPorDestinatario.insert(QStringLiteral("52930184000192"),
                                      {StubManagerEdoc::Desfecho::Rejeitada,
                                       QStringLiteral("Rejeicao: IE do destinatario nao cadastrada")});
  porta(stub.port());
  // Bills the load first so that its notes are in typing, the situation "Envia" accepts. The block
  // carries its own COMMIT, so the billing doesn't stay in an open transaction when the screens
  // query it.
  host.execute(QStringLiteral("BEGIN ZORDA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(1021); COMMIT; END;"));
  ScriptedMessages script;
  // Has to exist before the send, which opens a report preview, and to live until the end of the
  // test, where the captured pages are counted.
  zorda::printing::ScriptedPrintDialogs dialogos;
  QStringList log;
  QList<QColor> cores;
  script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
    TF_eDoc* f = F_eDoc;
    f->b_SelecionarTodosClick(f->b_SelecionarTodos);
    f->btnEnvia->click();
    // Text and colours are copied while the dialog is open. The colours are taken line by line, so
    // the same index serves both lists.
    log = f->RichProgresso->Lines();
    for (int i = 0; i < log.size(); ++i)
      cores << f->RichProgresso->lineColor(i);
  });
  eDoc(1021);
  EXPECT_EQ(script.verify(), QString());

  // The order by client matters: the checks go by position, with the authorised note in the first
  // row and the refused client's note in the second.
  auto q = zorda::framework::novaQuery(QStringLiteral(
      "SELECT C.CODIGO_CLIENTE, N.SITUACAO, N.NUMERO_PROTOCOLO, N.ARQUIVO_NFE, N.NUMERO_DOCUMENTO FROM ZORDA_NFE.NOTA_FISCAL N,"
      " ZORDA_MAT.NOTA_SAIDA NS, ZORDA_FIN.CLIENTE C WHERE NS.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL AND NS.SEQUENCIAL_ROMANEIO = 1021"
      " AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE ORDER BY C.CODIGO_CLIENTE"));
  q->open();
  // Stops the test if a row is missing, since the lines below read the first row and step on to
  // the second.
  ASSERT_EQ(q->recordCount(), 2);
  EXPECT_EQ(q->fieldByName(QStringLiteral("SITUACAO")).asString(), QStringLiteral("A"));
  EXPECT_FALSE(q->fieldByName(QStringLiteral("NUMERO_PROTOCOLO")).asString().isEmpty());
  // nfeProc is the element that wraps a signed NF-e together with its protocol, so this start
  // shows that the authorised document was stored and not just the text that was sent.
  EXPECT_TRUE(q->fieldByName(QStringLiteral("ARQUIVO_NFE")).asString().startsWith(QLatin1String("<nfeProc")));
  q->next();
  // A rejection puts the note back to "D", the same situation a freshly billed note has.
  EXPECT_EQ(q->fieldByName(QStringLiteral("SITUACAO")).asString(), QStringLiteral("D"));
  // The number is read from the row because billing assigns it. The code in front of the message
  // isn't part of the text given to the stub above, so the line also shows that the screen logs
  // the code beside the message.
  const QString rejeitada = QStringLiteral("NFe: ") + q->fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString() +
                            QStringLiteral(" : Código 539  Rejeicao: IE do destinatario nao cadastrada");
  // indexOf gives -1 for a missing line; the ASSERT below stops there, before that value could be
  // used as an index into the colours.
  const int linha = int(log.indexOf(rejeitada));
  ASSERT_GE(linha, 0) << log.join(u'\n').toStdString();
  EXPECT_EQ(cores[linha], clRed);
  // The load's orders are collected in wallet: duplicates, no boletos after the send (the empty line
  // before that step follows the answers directly).
  int respostas = 0;
  for (int i = 0; i < log.size(); ++i)
    if (log.at(i).startsWith(QLatin1String("NFe: ")))
      respostas = i;
  EXPECT_EQ(log.value(respostas + 1), QString());
  // The refused note counts too: a rejection is an answer to a document that did reach the stub.
  EXPECT_EQ(stub.documentosRecebidos.size(), 2);
  // The pallet voucher of order 10211, four copies.
  ASSERT_EQ(dialogos.reportPreviews.size(), 1);
  EXPECT_EQ(dialogos.reportPreviews.first()->pages.size(), 2);
  // The carrier's message and the customer's shipment file are queued.
  EXPECT_TRUE(log.contains(QStringLiteral("E-mail do Romaneio (1021) enviado para Transportadora (Frigorífico Vale do Capim Ltda "
                                          "(frota própria)).")))
      << log.join(u'\n').toStdString();
  // The LEFT JOIN keeps the carrier's message, which has no attachment. Its file name comes back
  // null and reads as an empty text, hence the bare "|" at the end of the first expected line.
  // Ordering by id keeps the two messages in the order they were queued.
  auto fila = zorda::framework::novaQuery(QStringLiteral(
      "SELECT N.DESTINATARIO, N.ASSUNTO, A.NOME_ARQUIVO FROM ZORDA.NOTIFICACAO N LEFT JOIN ZORDA.NOTIFICACAO_ANEXO A"
      " ON A.ID_NOTIFICACAO = N.ID_NOTIFICACAO WHERE N.TABELA = 'ZORDA_NFE.NOTA_FISCAL' ORDER BY N.ID_NOTIFICACAO"));
  fila->open();
  QStringList filas;
  for (fila->first(); !fila->eof(); fila->next())
    filas << fila->field(0).asString() + u'|' + fila->field(1).asString() + u'|' + fila->field(2).asString();
  ASSERT_EQ(filas.size(), 2);
  EXPECT_EQ(filas.at(0), QStringLiteral("programacao@transportadora.example|Romaneio 1021 - placa QBH3K21|"));
  // Only the beginning is compared, so the rest of the attachment's file name is left open.
  EXPECT_TRUE(filas.at(1).startsWith(QStringLiteral("recebimento@boacarne.example|Expedição do pedido 5211|EXPEDICAO_NF")))
      << filas.at(1).toStdString();

  // The keys billing gave the notes are the ones the layout checks.
  auto chaves = zorda::framework::novaQuery(QStringLiteral(
      "SELECT N.CHAVE_ACESSO, N.NUMERO_DOCUMENTO, N.DATA_EMISSAO FROM ZORDA_NFE.NOTA_FISCAL N, ZORDA_MAT.NOTA_SAIDA NS"
      " WHERE NS.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL AND NS.SEQUENCIAL_ROMANEIO = 1021"));
  chaves->open();
  // An empty result means that the key agrees with the figures passed in. Number and issue date
  // come from the same row as the key, so a key swapped between the two notes would be noticed.
  // The loop can't pass by finding no rows, because the load's two notes were counted above.
  for (chaves->first(); !chaves->eof(); chaves->next())
    EXPECT_EQ(zorda::framework::ValidaChaveAcesso(chaves->field(0).asString(), 51, QStringLiteral("48.291.357/0001-00"),
                                                  chaves->field(2).asDateTime().date(), 55, 1, chaves->field(1).asInteger()),
              QString());
}

TEST_F(EdocDemoTest, WithTheStubStoppedTheFailurePanelShows) {
  quint16 parada = 0;
  {
    // The stub lives just long enough to report its port. Once the inner block ends nothing
    // listens there, which gives a port that refuses connections; a made-up number might belong to
    // some other process.
    StubManagerEdoc stub;
    parada = stub.port();
  }
  porta(parada);
  ScriptedMessages script;
  // The second half is taken from the network layer's own refused-connection error, so the test
  // doesn't repeat that wording. The two parts are joined by "\r", which is part of the expected
  // text.
  script.expectMessage(QStringLiteral("Não foi possível localizar o certificado digital. Favor verifique o cadastro no Manager eDoc!\r") +
                       zorda::net::NetError::connectionRefused().message());
  bool painel = false;
  // isVisibleTo asks whether the panel is shown as far as the form is concerned, so the result
  // doesn't depend on the form itself being on screen.
  script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) { painel = F_eDoc->pnlStatusComunicacaoManager->isVisibleTo(F_eDoc.get()); });
  eDoc(1004);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_TRUE(painel);
}

TEST_F(EdocDemoTest, ARefusedSendQueuesNothing) {
  // The load sent once (one note authorised, one rejected, both still ticked): pressing "Envia" again
  // is refused and nothing more is queued for the carrier or the customer.
  StubManagerEdoc stub;
  porta(stub.port());
  host.execute(QStringLiteral("BEGIN ZORDA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(1021); COMMIT; END;"));
  ScriptedMessages script;
  zorda::printing::ScriptedPrintDialogs dialogos;
  // Counts the whole notification table, so the figures below rely on the demo starting with none
  // queued. It is a function because the count is taken twice while the dialog is open.
  const auto filas = [this] { return scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA.NOTIFICACAO")).toInt(); };
  // Starting at -1 keeps a callback that never ran from looking like a count of no messages.
  int depoisDoEnvio = -1, depoisDaRecusa = -1;
  QStringList log;
  script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
    TF_eDoc* f = F_eDoc;
    f->b_SelecionarTodosClick(f->b_SelecionarTodos);
    f->btnEnvia->click();
    depoisDoEnvio = filas();
    // Empties the log between the two sends, so that what is read at the end can come only from
    // the second one.
    f->RichProgresso->Clear();
    f->btnEnvia->click();
    depoisDaRecusa = filas();
    log = f->RichProgresso->Lines();
  });
  // Answers the second press of "Envia" inside the dialog. It stands after the expectModal but
  // still ahead of eDoc, which is when the script is played.
  script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Atenção! Somente é permitido enviar NFe em Digitação!\r"
                                                              "Utilize o botão resolver caso tenha NFe em Processamento."));
  eDoc(1021);
  EXPECT_EQ(script.verify(), QString());
  // Two messages after the first send show that queueing works here; without this check, an
  // unchanged count after the refusal would prove nothing.
  EXPECT_EQ(depoisDoEnvio, 2);
  EXPECT_EQ(depoisDaRecusa, 2);
  // An empty log shows that the refusal comes before the send writes its first progress line.
  EXPECT_TRUE(log.isEmpty()) << log.join(u'\n').toStdString();
}

TEST_F(EdocDemoTest, ASendTheMiddlewaresNumberingRefusesQueuesNothing) {
  // The middleware numbers the documents itself: the send stops at its check, and no shipment file
  // or carrier message goes out for notes that were never sent.
  StubManagerEdoc stub;
  // Has to be set before "Envia" is pressed, as the send asks the middleware about its numbering
  // before it transmits.
  stub.numeroAutomatico = QStringLiteral("1");
  porta(stub.port());
  host.execute(QStringLiteral("BEGIN ZORDA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(1021); COMMIT; END;"));
  ScriptedMessages script;
  zorda::printing::ScriptedPrintDialogs dialogos;
  QStringList log;
  script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
    TF_eDoc* f = F_eDoc;
    f->b_SelecionarTodosClick(f->b_SelecionarTodos);
    f->btnEnvia->click();
    log = f->RichProgresso->Lines();
  });
  eDoc(1021);
  EXPECT_EQ(script.verify(), QString());
  // The full list is compared, the leading empty line included, so the test also fails if the send
  // goes on and logs anything after the check.
  EXPECT_EQ(log, (QStringList{QString(), QStringLiteral("Atenção! Operação não permitida!"),
                              QStringLiteral("    O ducumento NF-e está com numeração"),
                              QStringLiteral("      automática ativa no ManagerEdoc.")}));
  // scalar() gives the value as text, hence the comparison with "0" and not with a number.
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA.NOTIFICACAO")), QStringLiteral("0"));
  EXPECT_EQ(stub.documentosRecebidos.size(), 0);
}

TEST_F(EdocDemoTest, TheEpecAlertOpensTheListOfThePendingNote) {
  StubManagerEdoc stub;
  porta(stub.port());
  ScriptedMessages script;
  QString alerta, leitor;
  QStringList pendentes;
  bool visivel = false;
  script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
    TF_eDoc* f = F_eDoc;
    // Panel and label are read first, before the selection and the contingency list can change
    // anything on the form.
    visivel = f->pnlAlerta->isVisibleTo(f);
    alerta = f->lblTextoDocumentosPendentes->text();
    // The load's invoice was shipped with the reader: the cancellation dialog asks for its destination.
    f->b_SelecionarTodosClick(f->b_SelecionarTodos);
    // selecionarNFe() works on the ticked notes, so the selection above has to come first.
    leitor = f->selecionarNFe().fieldByName(QStringLiteral("QTD_ITENS_LEITOR")).asString();
    // Scripted from inside the outer dialog's callback, just before the click that opens the list.
    // The static_cast in the handler relies on the form name given here; a wrong pairing wouldn't
    // be caught at run time.
    script.expectModal(QStringLiteral("TF_eDocContingenciaEPEC"), [&](TForm& lista) {
      auto& d = static_cast<TF_eDocContingenciaEPEC&>(lista);
      // The cells are read by column position, not by field name, so moving a column in the grid
      // breaks this. Column 4 gives the note's number and column 9 the client; column 6 is
      // collected for the failure text but not compared.
      for (int row = 0; row < d.GridNotas->rowCount(); ++row)
        pendentes << d.GridNotas->rowText(row, 4) + u':' + d.GridNotas->rowText(row, 9) + u':' + d.GridNotas->rowText(row, 6);
      // The list is modal: closing it lets the click on btnContingencia return to the outer
      // callback.
      d.Close();
    });
    f->btnContingencia->click();
  });
  eDoc(1091);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_TRUE(visivel);
  EXPECT_EQ(alerta, QStringLiteral("Documentos em Contingência não Autorizados: 1 (Transmitir)"));
  EXPECT_EQ(leitor, QStringLiteral("1"));
  ASSERT_EQ(pendentes.size(), 1);
  EXPECT_TRUE(pendentes.first().startsWith(QStringLiteral("1092:Distribuidora Pantanal Carnes Ltda:"))) << pendentes.first().toStdString();
}

// A note has to be authorised before it can be cancelled, so the test sends it first and then
// cancels it in the same opening of the manager.
TEST_F(EdocDemoTest, ReaderShippedNoteIsSentThenCancelledWithItsReception) {
  StubManagerEdoc stub;
  porta(stub.port());
  ScriptedMessages script;
  zorda::printing::ScriptedPrintDialogs dialogos;
  QString antes;
  script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
    TF_eDoc* f = F_eDoc;
    f->b_SelecionarTodosClick(f->b_SelecionarTodos);
    f->btnEnvia->click();
    // Read between the two steps, because the row holds only the latest situation and will say "C"
    // by the time the final query runs.
    antes = f->selecionarNFe().fieldByName(QStringLiteral("SITUACAO")).asString();
    f->b_SelecionarTodosClick(f->b_SelecionarTodos);
    // The question comes before the justification dialog, and only mrYes leads on to it.
    script.expectMessage(QStringLiteral("Deseja realmente Cancelar esta(s) NFe(s)?"), mrYes);
    script.expectModal(QStringLiteral("TF_eDocCancelamento"), [](TForm& dialogo) {
      auto& d = static_cast<TF_eDocCancelamento&>(dialogo);
      // The NF-e layout asks for a justification of at least 15 characters; this one has 41.
      d.MemoJustificativaCancelamento->setText(QStringLiteral("Cliente desistiu da compra no recebimento"));
      d.edtRecepcaoFisica->setText(QStringLiteral("9091"));
      // Whatever its name suggests, this button accepts the entries: the cancellation goes ahead
      // after it and the reception number typed above is stored.
      d.B_Sair->click();
    });
    f->btnCancela->click();
  });
  eDoc(1091);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(antes, QStringLiteral("A"));
  // The inner join to the cancellation table makes the count of 1 mean two things: the
  // cancellation row was written, and written once.
  auto q = zorda::framework::novaQuery(QStringLiteral(
      "SELECT N.SITUACAO, N.NUMERO_PROTOCOLO_CANCELAMENTO, N.XML_CANCELAMENTO, C.ID_RECEPCAO_FISICA"
      "  FROM ZORDA_NFE.NOTA_FISCAL N, ZORDA_NFE.NOTA_FISCAL_CANCELAMENTO C"
      " WHERE N.SEQUENCIAL_NOTA = 50911 AND N.ORIGEM = 'F' AND C.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL"));
  q->open();
  ASSERT_EQ(q->recordCount(), 1);
  EXPECT_EQ(q->field(0).asString(), QStringLiteral("C"));
  EXPECT_FALSE(q->field(1).asString().isEmpty());
  // Checking the closing tag shows that the stored XML wasn't cut short on its way into the
  // column.
  EXPECT_TRUE(q->field(2).asString().endsWith(QLatin1String("</procCancNFe>"))) << q->field(2).asString().toStdString();
  EXPECT_EQ(q->field(3).asString(), QStringLiteral("9091"));
}


// The demo load with the full tax content: billed, sent with "Envia", each note's text carries the
// groups of its situation with the figures worked out in the demo's script.
TEST_F(EdocDemoTest, TaxedLoadIsSentWithTheGroupsOfEachSituation) {
  StubManagerEdoc stub;
  porta(stub.port());
  host.execute(QStringLiteral("BEGIN ZORDA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(1161); COMMIT; END;"));
  ScriptedMessages script;
  zorda::printing::ScriptedPrintDialogs dialogos;
  script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
    TF_eDoc* f = F_eDoc;
    f->b_SelecionarTodosClick(f->b_SelecionarTodos);
    f->btnEnvia->click();
  });
  eDoc(1161);
  script.verify();
  // One document for each of the three cases in the table below. The ASSERT ends the test here, as
  // the searches that follow would fail without saying why.
  ASSERT_EQ(stub.documentosRecebidos.size(), 3);
  // Indexed by client name so that the cases don't depend on the order in which the notes were
  // sent.
  QHash<QString, QString> porCliente;
  // A received document is a list of "field=value" lines. "xNome_E04=" is 10 characters long, so
  // mid(10) leaves just the name. The extra line break at the end lets a fragment that closes with
  // "\n" match the document's last line too.
  for (const QStringList& d : stub.documentosRecebidos)
    for (const QString& l : d)
      if (l.startsWith(QLatin1String("xNome_E04=")))
        porCliente.insert(l.mid(10), d.join(u'\n') + u'\n');
  // A fragment of several lines matches only if those fields stand together in that order, and its
  // closing "\n" keeps "vBC_W03=0" from matching a longer value. Fill every slot of trechos: one
  // left out would be a null pointer, which becomes an empty text and is found in any document.
  struct Caso {
    const char* cliente;
    const char* trechos[3];
  } casos[] = {
      // 500 kg x 38.00 = 19,000.00; own 12% = 2,280.00; ST base x 1.40 = 26,600.00; ST 26,600 x 18% - 2,280 =
      // 2,508.00; FCP-ST 2% = 532.00; the note 19,000 + 2,508 + 532 = 22,040.00.
      {"Distribuidora Paulista de Carnes Ltda",
       {"vBC_W03=19000.00\nvICMS_W04=2280.00\nvICMSDeson_W04a=0.00\nvBCST_W05=26600.00\nvST_W06=2508.00\nvFCPST_W06a=532.00\n",
        "vNF_W16=22040.00\n",
        "orig_N11=0\nCST_N12=10\nmodBC_N13=3\nvBC_N15=19000.00\npICMS_N16=12.00\nvICMS_N17=2280.00\nvBCFCPST_N23a=26600.00\n"
        "pFCPST_N23b=2.00\nvFCPST_N23d=532.00\nmodBCST_N18=4\npMVAST_N19=40.00\nvBCST_N21=26600.00\npICMSST_N22=18.00\n"
        "vICMSST_N23=2508.00\n"}},
      // 40 kg x 42.50 = 1,700.00; own 12% = 204.00; FCP 2% = 34.00; destination 1,700 x (20% - 12%) = 136.00.
      {"Restaurante Maré Alta (consumidor final)",
       {"indFinal_B25a=1\n", "vFCPUFDest_W04c=34.00\nvICMSUFDest_W04e=136.00\nvICMSUFRemet_W04g=0.00\n",
        "vBCUFDest_NA03=1700.00\nvBCFCPUfDest_NA04=1700.00\npFCPUFDest_NA05=2.00\npICMSUFDest_NA07=20.00\npICMSInter_NA09=12.00\n"
        "pICMSInterPart_NA11=100.00\nvFCPUFDest_NA13=34.00\nvICMSUFDest_NA15=136.00\nvICMSUFRemet_NA17=0.00\n"}},
      // 1,000 L x 1.2200 = 1,220.00; the ICMS totals read 0 on a note with single-phase items.
      {"Transportes Cerrado Ltda",
       {"vBC_W03=0\nvICMS_W04=0\n", "qBCMono_W06b1=1000.00\nvICMSMono_W06c=1220.00\n",
        "CST_N12=02\nqBCMono_N37a=1000.0000\nadRemICMS_N38=1.2200\nvICMSMono_N39=1220.00\n"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cliente);
    // A client without a document yields an empty text, so its fragments fail as not found, under
    // the client's name from the trace.
    const QString texto = porCliente.value(QString::fromUtf8(c.cliente));
    for (const char* trecho : c.trechos) EXPECT_TRUE(texto.contains(QString::fromUtf8(trecho))) << trecho << "\n" << texto.toStdString();
  }
}

// The simple-regime branch's load and the import load of the demo: billed, sent with "Envia", each
// note's text carries the CSOSN groups or the import tax with the figures of the demo's script.
TEST_F(EdocDemoTest, SimpleRegimeAndImportLoadsAreSentWithTheirGroups) {
  StubManagerEdoc stub;
  porta(stub.port());
  // The simple-regime load belongs to company 48, which has its own parameter row; porta() covers
  // company 1 alone.
  host.execute(QStringLiteral("UPDATE ZORDA_NFE.PARAMETROS SET EDOC_PORTA = %1 WHERE CODIGO_EMPRESA = 48").arg(stub.port()));
  host.execute(QStringLiteral("BEGIN ZORDA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(1162); ZORDA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(1163);"
                              " COMMIT; END;"));
  // The client pays the note's value: the receivable title of the import holds the II.
  EXPECT_EQ(scalar(QStringLiteral("SELECT TR.VALOR FROM ZORDA_FIN.TITULO_RECEBER TR JOIN ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER RT"
                                   " ON RT.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER WHERE RT.SEQUENCIAL_PEDIDO = 11631")),
            QStringLiteral("26400"));
  // empresa is handed on to eDoc: 48 switches the billing list to that company, 0 stays with the
  // one the screen opens on. As above, all the slots of trechos must be filled.
  struct Caso {
    int carga, empresa;
    const char* trechos[4];
  } casos[] = {
      // CSOSN 101: 200 kg x 25.00 = 5,000.00, credit 2.56% = 128.00; CSOSN 900: 100 kg x 30.00 = 3,000.00,
      // ICMS 17% = 510.00, credit 76.80. With a CSOSN 900 item the ICMS totals are written.
      {1162, 48,
       {"CRT_C21=1\n", "vBC_W03=3000.00\nvICMS_W04=510.00\n",
        "orig_N11=0\nCSOSN_N12a=101\npCredSN_N29=2.56\nvCredICMSSN_N30=128.00\n",
        "orig_N11=0\nmodBC_N13=3\nvBC_N15=3000.00\npICMS_N16=17.00\nvICMS_N17=510.00\nCSOSN_N12a=900\npCredSN_N29=2.56\n"
        "vCredICMSSN_N30=76.80\n"}},
      // 2,000 kg x 12.00 = 24,000.00; II 10% = 2,400.00; the note 26,400.00.
      {1163, 0,
       {"vII_W11=2400.00\n", "vNF_W16=26400.00\n", "vBC_P02=24000.00\nvDespAdu_P03=0.00\nvII_P04=2400.00\nvIOF_P05=0.00\n",
        "CST_N12=41\n"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.carga);
    // The stub serves both loads and keeps adding to this list. Without the clearing, the second
    // pass would count 2 documents and front() would still be the first load's note.
    stub.documentosRecebidos.clear();
    ScriptedMessages script;
    zorda::printing::ScriptedPrintDialogs dialogos;
    script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
      TF_eDoc* f = F_eDoc;
      f->b_SelecionarTodosClick(f->b_SelecionarTodos);
      f->btnEnvia->click();
    });
    eDoc(c.carga, c.empresa);
    EXPECT_EQ(script.verify(), QString());
    // Freed within the loop because the next pass creates a new screen in the same field. Setting
    // it to null before the ASSERT matters: if that one ends the test, TearDown must not free the
    // screen again.
    faturamento->Free();
    faturamento = nullptr;
    ASSERT_EQ(stub.documentosRecebidos.size(), 1);
    const QString texto = stub.documentosRecebidos.front().join(u'\n') + u'\n';
    for (const char* trecho : c.trechos) EXPECT_TRUE(texto.contains(QString::fromUtf8(trecho))) << trecho << "\n" << texto.toStdString();
  }
}

// The demo company without NF-e: its load billed, "eDoc" shows the print panel; "Imprime" asks the
// note's number, prints the category's stored layout and marks the note printed; "Integral" cancels
// it.
TEST_F(EdocDemoTest, ACompanyWithoutNFePrintsItsStoredLayoutAndCancelsItWhole) {
  // No stub is started and no port is written in this test: printing and cancelling for this
  // company are expected to work without the middleware.
  host.execute(QStringLiteral("BEGIN ZORDA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(1165); COMMIT; END;"));
  // Fetched as text because it is typed into the number dialog and later looked up among the
  // printed texts.
  const QString numero = committed(QStringLiteral("SELECT TO_CHAR(NF.NUMERO_DOCUMENTO) FROM ZORDA_NFE.NOTA_FISCAL NF"
                                                  " JOIN ZORDA_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL"
                                                  " WHERE NS.SEQUENCIAL_PEDIDO = 11651"));
  ASSERT_FALSE(numero.isEmpty());
  // Asks the database on every call, which lets the test follow the note from "D" after billing to
  // "A" after the print and "C" after the cancellation.
  const auto situacao = [this] {
    return committed(QStringLiteral("SELECT NF.SITUACAO FROM ZORDA_NFE.NOTA_FISCAL NF JOIN ZORDA_MAT.NOTA_SAIDA NS"
                                    " ON NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL WHERE NS.SEQUENCIAL_PEDIDO = 11651"));
  };
  EXPECT_EQ(situacao(), QStringLiteral("D"));
  zorda::printing::ReportCapture capture;
  ScriptedMessages script;
  QString depoisImpressa;
  script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
    TF_eDoc* f = F_eDoc;
    // An ASSERT inside a lambda leaves only the lambda. The test itself goes on, and the checks
    // after eDoc then report the steps that were skipped.
    ASSERT_TRUE(f->btnImprimeSemNFe->isVisible());
    f->b_SelecionarTodosClick(f->b_SelecionarTodos);
    script.expectModal(QStringLiteral("TF_eDocValidaNumeroNota"), [&](TForm& d) {
      auto& v = static_cast<TF_eDocValidaNumeroNota&>(d);
      v.Edit1->setText(numero);
      v.SpeedButton2->Click();
    });
    f->btnImprimeSemNFe->Click();
    // Taken between the print and the cancellation, since the "A" given by the print is
    // overwritten by the next step.
    depoisImpressa = situacao();
    // Queued only after the print has run, so question and dialog belong to "Integral". The
    // wording says "Nota(s)", where the NF-e cancellation asks about "NFe(s)".
    script.expectMessage(QStringLiteral("Deseja realmente Cancelar esta(s) Nota(s)?"), mrYes);
    script.expectModal(QStringLiteral("TF_eDocCancelamento"), [](TForm& dialogo) {
      auto& d = static_cast<TF_eDocCancelamento&>(dialogo);
      d.MemoJustificativaCancelamento->setText(QString::fromUtf8("Cliente desistiu da compra"));
      d.B_Sair->click();
    });
    f->btnIntegral->Click();
  });
  // The load belongs to company 4, so the list has to be switched to it before the search.
  eDoc(1165, 4);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(depoisImpressa, QStringLiteral("A"));
  EXPECT_EQ(situacao(), QStringLiteral("C"));
  // One job in all: the print produced it and the cancellation adds none.
  ASSERT_EQ(capture.jobs.size(), 1);
  // The result is a list with one entry per printed text, and contains() compares whole entries.
  // The number must therefore stand alone in its field, and the total must be printed with exactly
  // five decimals.
  const QStringList texto = capture.jobs.first().pages.pages.first().texts();
  // The layout "FACTURA CONTADO": number, client, the item and its total, the amount in Spanish words.
  EXPECT_TRUE(texto.contains(numero)) << texto.join(u'|').toStdString();
  EXPECT_TRUE(texto.contains(QString::fromUtf8("Açougue Boa Carne Ltda"))) << texto.join(u'|').toStdString();
  EXPECT_TRUE(texto.contains(QStringLiteral("2688,00000"))) << texto.join(u'|').toStdString();
  EXPECT_TRUE(texto.contains(QString::fromUtf8("DOS MIL SEISCIENTOS OCHENTA Y OCHO"))) << texto.join(u'|').toStdString();
}

// The MDF-e road of the demo plant: billing's MDF-e tab, the loads' manifests ticked, "e&Doc"; the
// manifest in typing is sent and authorised by the stub and then closed, the authorised one is
// cancelled through the dialog; each keeps its protocol.
TEST_F(EdocDemoTest, ManifestsOfBilledLoadsAreSentClosedAndCancelled) {
  StubManagerEdoc stub;
  // Manifest 3502 is already authorised in the demo data, but a new stub knows nothing of it. It
  // is entered here under its access key so that the stub has a document to cancel.
  auto& autorizado = stub.documentos[QStringLiteral("51261211222333000181580010000035021000035027")];
  autorizado.insert(QStringLiteral("situacao"), QStringLiteral("AUTORIZADA"));
  autorizado.insert(QStringLiteral("nmdf"), QStringLiteral("3502"));
  porta(stub.port());
  faturamento = zorda::ui::create<TF_Faturamento>(&app);
  faturamento->Show();
  // The tab has to be chosen before the search, as the same b_executaClick also fills the invoice
  // list that eDoc() uses.
  faturamento->pgcPrincipal->setCurrentWidget(faturamento->tbsMDFe);
  faturamento->cbSemMDFe->setChecked(false);
  faturamento->cbMDFeAbertos->setChecked(true);
  faturamento->cbMDFeEmitidos->setChecked(true);
  faturamento->b_executaClick(faturamento);
  auto* g = faturamento->grdMDFeDBTableView1;
  QStringList cargas;
  // Collects every listed load for the failure text but ticks just the two whose manifests the
  // test works on.
  for (int row = 0; row < g->rowCount(); ++row) {
    cargas << g->rowValue(row, QStringLiteral("SEQUENCIAL_ROMANEIO")).toString();
    if (QList<int>{1005, 3103}.contains(g->rowValue(row, QStringLiteral("SEQUENCIAL_ROMANEIO")).toInt()))
      g->toggleCheck(row, 0);
  }
  ASSERT_TRUE(cargas.contains(QStringLiteral("1005")) && cargas.contains(QStringLiteral("3103"))) << cargas.join(u',').toStdString();
  // Gives situation, authorisation, closing and cancellation protocol in one text, as in "A
  // 135260000000001 - -" for a manifest that is only authorised. NVL puts "-" for a missing
  // protocol; otherwise the parts couldn't be told apart.
  const auto situacao = [this](int id) {
    return committed(QStringLiteral("SELECT SITUACAO_MDFE || ' ' || NVL(NUMERO_PROTOCOLO, '-') || ' ' ||"
                                    " NVL(NUMERO_PROTOCOLO_ENCERRAMENTO, '-') || ' ' || NVL(NUMERO_PROTOCOLO_CANCELAMENTO, '-')"
                                    " FROM ZORDA_FIS.MDFE WHERE ID_MDFE = %1").arg(id));
  };
  ScriptedMessages script;
  QStringList listados;
  script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
    TF_eDoc* f = F_eDoc;
    for (int row = 0; row < f->cxGridDBTVMDFe->rowCount(); ++row)
      listados << f->cxGridDBTVMDFe->rowValue(row, QStringLiteral("NUMERO_MDFE")).toString();
    // Leaves exactly the manifest with this number ticked, by writing SEL through the dataset
    // instead of clicking in the grid. Without the clearing first, an action would also reach the
    // other manifest. A number that isn't listed leaves nothing ticked.
    const auto so = [f](int numero) {
      f->b_DesmarcarTodosClick(f->b_DesmarcarTodos);
      for (f->Q_MDFe.first(); !f->Q_MDFe.eof(); f->Q_MDFe.next())
        if (f->Q_MDFe.fieldByName(QStringLiteral("NUMERO_MDFE")).asInteger() == numero) {
          f->Q_MDFe.edit();
          f->Q_MDFe.fieldByName(QStringLiteral("SEL")).setValue(1);
          f->Q_MDFe.post();
        }
    };
    // The order is fixed: a manifest can be closed only once it is authorised, so 3501 is sent,
    // checked and then closed.
    so(3501);
    f->btnEnvia->click();
    EXPECT_TRUE(situacao(3501).startsWith(QStringLiteral("A 135260000000001 - -"))) << situacao(3501).toStdString();
    so(3501);
    script.expectMessage(QStringLiteral("Deseja realmente Encerrar esta(s) MDFe(s)?"), mrYes);
    f->btnEncerra->click();
    // The stub's closing protocol is "8" followed by the last 14 digits of the key, here
    // 835011000035011. The authorisation protocol has to remain beside it.
    EXPECT_EQ(situacao(3501), QStringLiteral("E 135260000000001 8") + QStringLiteral("51261211222333000181580010000035011000035011").right(14) +
                                  QStringLiteral(" -"));
    so(3502);
    script.expectMessage(QStringLiteral("Deseja realmente Cancelar esta(s) MDFe(s)?"), mrYes);
    script.expectModal(QStringLiteral("TF_eDocCancelamento"), [](TForm& d) {
      auto& c = static_cast<TF_eDocCancelamento&>(d);
      c.MemoJustificativaCancelamento->setText(QStringLiteral("Viagem cancelada pelo cliente"));
      c.B_Sair->click();
    });
    f->btnCancela->click();
    // Built the same way with "9" in front: 935021000035027. The "-" in the middle shows that a
    // cancelled manifest gets no closing protocol.
    EXPECT_EQ(situacao(3502), QStringLiteral("C 151260000035021 - 9") + QStringLiteral("51261211222333000181580010000035021000035027").right(14));
  });
  faturamento->b_eDocMDFe->click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(listados, (QStringList{QStringLiteral("3501"), QStringLiteral("3502")}));
}

// A load billed today gets its manifest from billing with an access key of its own (the company's
// state and CNPJ, this month, model 58, the manifest's number and id): "Envia" on billing's MDF-e
// tab sends it and the stub, which checks the key against the text as the authority does,
// authorises it.
TEST_F(EdocDemoTest, TheManifestOfANewlyBilledLoadIsSentAndAuthorised) {
  StubManagerEdoc stub;
  porta(stub.port());
  host.execute(QStringLiteral("BEGIN ZORDA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(1021); ZORDA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO(1021, 1);"
                              " COMMIT; END;"));
  // The tab lists a load once its invoices are printed, the manager sends a closed manifest whose notes
  // are authorised: the notes are taken as authorised and the manifest as closed.
  host.execute(QStringLiteral("BEGIN UPDATE ZORDA_MAT.NOTA_SAIDA SET SITUACAO = 'I' WHERE SEQUENCIAL_ROMANEIO = 1021;"
                              " UPDATE ZORDA_FIS.MDFE SET SITUACAO_FECHAMENTO = 'F' WHERE SEQUENCIAL_ROMANEIO = 1021;"
                              " UPDATE ZORDA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL IN"
                              " (SELECT ID_NOTA_FISCAL FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 1021); COMMIT; END;"));
  // The id is given out during billing, so it is read back here. It then serves to find the row in
  // the dialog and to check the key.
  const QString id = committed(QStringLiteral("SELECT ID_MDFE FROM ZORDA_FIS.MDFE WHERE SEQUENCIAL_ROMANEIO = 1021"));
  const QString chave = committed(QStringLiteral("SELECT CHAVE_ACESSO FROM ZORDA_FIS.MDFE WHERE SEQUENCIAL_ROMANEIO = 1021"));
  // The positions below count on the 44-digit layout: state 0-1, year and month 2-5, CNPJ 6-19,
  // model 20-21, series 22-24, number 25-33, emission type 34, code 35-42 and check digit 43.
  ASSERT_EQ(chave.size(), 44) << chave.toStdString();
  EXPECT_EQ(chave.mid(2, 4), committed(QStringLiteral("SELECT TO_CHAR(DATA_EMISSAO, 'YYMM') FROM ZORDA_FIS.MDFE WHERE ID_MDFE = %1").arg(id)));
  EXPECT_EQ(chave.mid(20, 2), QStringLiteral("58"));
  // The key's eight-digit code is the manifest's id filled up with zeros, so an id of 3501 would
  // read 00003501.
  EXPECT_EQ(chave.mid(35, 8), id.rightJustified(8, u'0'));
  faturamento = zorda::ui::create<TF_Faturamento>(&app);
  faturamento->Show();
  faturamento->pgcPrincipal->setCurrentWidget(faturamento->tbsMDFe);
  faturamento->cbSemMDFe->setChecked(false);
  // The open manifests are what is wanted: this one has been created but not sent yet.
  faturamento->cbMDFeAbertos->setChecked(true);
  faturamento->b_executaClick(faturamento);
  auto* g = faturamento->grdMDFeDBTableView1;
  bool marcada = false;
  for (int row = 0; row < g->rowCount(); ++row)
    if (g->rowValue(row, QStringLiteral("SEQUENCIAL_ROMANEIO")).toInt() == 1021) {
      g->toggleCheck(row, 0);
      marcada = true;
    }
  // Stops here if the load wasn't listed, as the button would otherwise open the manager without
  // the manifest under test.
  ASSERT_TRUE(marcada);
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
    TF_eDoc* f = F_eDoc;
    f->b_DesmarcarTodosClick(f->b_DesmarcarTodos);
    // Looks the manifest up by its id, since its number isn't known in advance.
    for (f->Q_MDFe.first(); !f->Q_MDFe.eof(); f->Q_MDFe.next())
      if (f->Q_MDFe.fieldByName(QStringLiteral("ID_MDFE")).asString() == id) {
        f->Q_MDFe.edit();
        f->Q_MDFe.fieldByName(QStringLiteral("SEL")).setValue(1);
        f->Q_MDFe.post();
      }
    f->btnEnvia->click();
  });
  faturamento->b_eDocMDFe->click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO_MDFE FROM ZORDA_FIS.MDFE WHERE ID_MDFE = %1").arg(id)), QStringLiteral("A"));
  // The stub files documents under their access key. Finding this one shows that the key from
  // billing was sent unchanged.
  ASSERT_TRUE(stub.documentos.contains(chave));
  EXPECT_EQ(stub.documentos.value(chave).value(QStringLiteral("cstat")), QStringLiteral("100"));
}

// The demo's service invoices from the launcher: listed on the NFS-e tab, sent and authorised by the
// stub (one key dialog per answer line, cancelled), one left in processing and resolved, one
// e-mailed again to both billing addresses; the Birigui company's invoice goes in its own layout.
TEST_F(EdocDemoTest, ServiceInvoicesFromTheLauncher) {
  StubManagerEdoc stub;
  porta(stub.port());
  // These invoices are company 41's, which has its own parameter row, so it needs the port as
  // well.
  host.execute(QStringLiteral("UPDATE ZORDA_NFE.PARAMETROS SET EDOC_PORTA = %1 WHERE CODIGO_EMPRESA = 41").arg(stub.port()));
  // 502 waits at the city hall: the send leaves it in processing.
  stub.desfechoNFSe[QStringLiteral("96002")] = {QStringLiteral("EM PROCESSAMENTO"), QStringLiteral("Aguardando a prefeitura")};
  const zorda::ui::ScreenEntry* entrada = zorda::ui::ScreenRegistry::instance().find(QStringLiteral("TF_eDoc_NFSe"));
  // The entry is dereferenced further down, so a screen that isn't registered has to end the test
  // here.
  ASSERT_NE(entrada, nullptr);
  // Queues one key dialog and its answer. Every call stands for one dialog, so it must be called
  // as many times as the send will ask.
  const auto chave = [](ScriptedMessages& script) {
    script.expectModal(QStringLiteral("TF_eDocSetaChaveNFSe"), [](TForm& f) { static_cast<TF_eDocSetaChaveNFSe&>(f).B_Cancela->Click(); });
  };
  const auto situacao = [this](int id) {
    return committed(QStringLiteral("SELECT SITUACAO FROM ZORDA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = %1").arg(id));
  };
  QStringList listadas;
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
    TF_eDoc* f = F_eDoc;
    EXPECT_EQ(f->PageControl1->ActivePage(), f->TabSheetNFSe);
    for (int row = 0; row < f->cxGridNFSeDBTb->rowCount(); ++row)
      listadas << f->cxGridNFSeDBTb->rowValue(row, QStringLiteral("NUMERO_DOCUMENTO")).toString();
    chave(script);
    chave(script);
    f->btnEnvia->click();
    EXPECT_EQ(situacao(96001), QStringLiteral("A"));
    EXPECT_EQ(situacao(96002), QStringLiteral("P"));
    // Plays the city hall's later answer by changing the stub's own record, hence the reference in
    // the loop. The screen doesn't learn of it until "Resolve" asks again.
    for (auto& n : stub.nfses)
      if (n.idintegracao == QLatin1String("96002")) {
        n.situacao = QStringLiteral("AUTORIZADA");
        n.nprotocolo = QStringLiteral("NFS-DEMO-502");
        n.dtAutorizacao = QStringLiteral("19/12/2026 08:30:00");
      }
    // Leaves one invoice ticked for the next action. If the id isn't in the list, the ASSERT
    // leaves the lambda with nothing ticked.
    const auto marca = [f](int id) {
      f->b_DesmarcarTodos->click();
      ASSERT_TRUE(f->Q_NFSe.locate(QStringLiteral("ID_NOTA_FISCAL"), id));
      f->Q_NFSe.edit();
      f->Q_NFSe.fieldByName(QStringLiteral("SEL")).setValue(1);
      f->Q_NFSe.post();
    };
    marca(96002);
    f->btnResolve->click();
    EXPECT_EQ(situacao(96002), QStringLiteral("A"));
    marca(96001);
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja reenviar o email da NFS-e?"), mrYes);
    f->btnReenvia->click();
  });
  // Opens the manager with the keys registered for the demo, without the billing screen, and
  // returns when the dialog has closed.
  entrada->open(entrada->demoKeys);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(listadas, (QStringList{QStringLiteral("501"), QStringLiteral("502")}));
  QStringList enderecos;
  for (const auto& e : stub.emailsNFSe)
    enderecos << e.value(QStringLiteral("EmailTomador"));
  // Sorted because the order of the two e-mails isn't what is being tested. The list comparison
  // still demands exactly two.
  enderecos.sort();
  EXPECT_EQ(enderecos, (QStringList{QStringLiteral("contas@curtumehorizonte.com.br"), QStringLiteral("fiscal@curtumehorizonte.com.br")}));

  ScriptedMessages birigui;
  birigui.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
    chave(birigui);
    F_eDoc->btnEnvia->click();
  });
  entrada->open({QStringLiteral("96003")});
  EXPECT_EQ(birigui.verify(), QString());
  // Two batches for three invoices: 501 and 502 went together in the first, and neither resolving
  // nor e-mailing added another.
  ASSERT_EQ(stub.lotesNFSe.size(), 2);
  EXPECT_TRUE(stub.lotesNFSe.last().startsWith(QStringLiteral("formato=tx2\r\nnomecidade=Birigui\r\nINCLUIRRPS\r\n")))
      << stub.lotesNFSe.last().left(60).toStdString();
  EXPECT_TRUE(stub.lotesNFSe.last().contains(QStringLiteral("INCLUIRFATURA")));
  EXPECT_EQ(situacao(96003), QStringLiteral("A"));
}

// The manager's own prints on the demo plant: "Comprovantes" on load 1005 gives the delivery receipt of
// invoice 1003 on two pages and the traceability of its boxes, then the stub list; "Preview" on load
// 1004 shows its unsent notes as documents for conference.
TEST_F(EdocDemoTest, ReceiptsStubListAndConferenceOfTheDemoLoads) {
  StubManagerEdoc stub;
  porta(stub.port());
  zorda::printing::ReportCapture captura;
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
    TF_eDoc* f = F_eDoc;
    f->b_SelecionarTodosClick(f->b_SelecionarTodos);
    // The inner dialog prints through its click handler, called directly; the sender is passed as
    // null.
    script.expectModal(QStringLiteral("TF_eDoc_Impressao_Comprovantes"),
                       [](TForm& d) { static_cast<zorda::edoc::TF_eDoc_Impressao_Comprovantes&>(d).B_ImprimeClick(nullptr); });
    f->btnComprovante->click();
  });
  eDoc(1005);
  EXPECT_EQ(script.verify(), QString());
  // The receipts come first and the stub list second; the checks below rely on that order.
  ASSERT_EQ(captura.jobs.size(), 2);
  // Gathers the texts of all items with one name on a page, so a label that is printed twice gives
  // two entries.
  const auto textos = [](const zorda::printing::ReportPage& p, const char* nome) {
    QStringList l;
    for (const auto* i : p.findAll(QString::fromLatin1(nome)))
      l << i->text;
    return l;
  };
  const auto& recibos = captura.jobs[0].pages.pages;
  // Two pages of receipt, indexes 0 and 1, and one of traceability, index 2.
  ASSERT_EQ(recibos.size(), 3);
  // QStringList(2, x) is a list with x twice: the label stands two times on the page and reads
  // "2", the number of receipt pages.
  EXPECT_EQ(textos(recibos[0], "ppLabelQuebraFinal"), QStringList(2, QStringLiteral("2")));
  EXPECT_EQ(textos(recibos[0], "ppDBTextTelefone"), QStringList(2, QStringLiteral("Fone:(65) 33214400 / (65) 999014400")));
  EXPECT_EQ(textos(recibos[2], "ppLabelRastreabilidade"), QStringList{QStringLiteral("Comprovante de entrega de mercadorias")});
  EXPECT_EQ(textos(recibos[2], "ppDBTextRastSEQUENCIA_ABATE"), (QStringList{QStringLiteral("118"), QStringLiteral("121")}));
  const auto& canhotos = captura.jobs[1].pages.pages;
  ASSERT_EQ(canhotos.size(), 1);
  EXPECT_EQ(textos(canhotos[0], "ppDBTextNumero"), QStringList{QStringLiteral("No. 1003")});
  // The second eDoc call below creates a new screen in this field, so the first one has to go now.
  faturamento->Free();
  faturamento = nullptr;

  // Created only for the second half, so the one preview counted below can come only from the
  // "Preview" button.
  zorda::printing::ScriptedPrintDialogs dialogos;
  ScriptedMessages preview;
  preview.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
    F_eDoc->b_SelecionarTodosClick(F_eDoc->b_SelecionarTodos);
    F_eDoc->btnPreview->click();
  });
  eDoc(1004);
  EXPECT_EQ(preview.verify(), QString());
  ASSERT_EQ(dialogos.reportPreviews.size(), 1);
  const auto& conferencia = dialogos.reportPreviews[0]->pages;
  ASSERT_FALSE(conferencia.isEmpty());
  QStringList titulo;
  // The title is spread over three labels. Joining what each one yields keeps a missing label as
  // an empty entry, which then shows in the comparison.
  for (const char* n : {"ppLabelTitulo1", "ppLabelTitulo2", "ppLabelTitulo3"})
    titulo << textos(conferencia[0], n).join(QString());
  EXPECT_EQ(titulo, (QStringList{QStringLiteral("Documento"), QStringLiteral("para"), QStringLiteral("Conferência")}));
}

// The trip's CT-e from the launcher (zorda-screen TF_eDoc_Viagem 9100), all ticked, "Preview": the
// authorised one from the stub as a PDF, the typed ones in the DACTE conference, the paper CT as the
// manual freight bill.
TEST_F(EdocDemoTest, TripCTePreviewShowsTheConferenceTheFreightBillAndTheStubsPdf) {
  StubManagerEdoc stub;
  porta(stub.port());
  const zorda::ui::ScreenEntry* entrada = zorda::ui::ScreenRegistry::instance().find(QStringLiteral("TF_eDoc_Viagem"));
  ASSERT_NE(entrada, nullptr);
  zorda::printing::ScriptedPrintDialogs dialogos;
  // Records the request to open the PDF, which is how the test learns the file's name.
  zorda::printing::RecordingLauncher launcher;
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
    F_eDoc->b_SelecionarTodosClick(F_eDoc->b_SelecionarTodos);
    F_eDoc->btnPreview->click();
  });
  entrada->open(entrada->demoKeys);
  EXPECT_EQ(script.verify(), QString());
  ASSERT_EQ(launcher.requests.size(), 1);
  EXPECT_TRUE(launcher.requests[0].fileName.contains(QStringLiteral("Dactes"))) << launcher.requests[0].fileName.toStdString();
  // The DACTE conference is the first preview and the freight bill the second. The authorised
  // document isn't among them, as it went to the launcher.
  ASSERT_EQ(dialogos.reportPreviews.size(), 2);
  QStringList numeros;
  // find() gives null on a page without this label, and such pages are skipped.
  for (const auto& p : dialogos.reportPreviews[0]->pages)
    if (const auto* i = p.find(QStringLiteral("ppDBTextNumero")))
      numeros << i->text;
  EXPECT_TRUE(numeros.contains(QStringLiteral("501"))) << numeros.join(u',').toStdString();
  const auto& rct = dialogos.reportPreviews[1]->pages;
  ASSERT_EQ(rct.size(), 1);
  // Has to come before the text is read, because the next line follows the pointer without a
  // check.
  ASSERT_NE(rct[0].find(QStringLiteral("ppDBTextNumero")), nullptr);
  EXPECT_EQ(rct[0].find(QStringLiteral("ppDBTextNumero"))->text, QStringLiteral("77"));
}

EDOC_TEST_MAIN
