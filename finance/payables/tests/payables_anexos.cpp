// Attachments of a payable title: the checks before a row is stored, the content stored after it, a
// second file chosen replacing the first, a stored file opened safely; the inbound invoice's
// attachment viewer and its titles (split due dates).
#include "finance/payables/AnexoArquivo.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "framework/globallib/Sistema.h"
#include "platform/printing/desktoplauncher.h"
#include "payablestest.h"

#include <QApplication>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// Fixture with title 1 stored, its list open and the editor's attachments loaded. The tests script
// a dialog first and click afterwards, since the click runs the dialog to its end; then they
// compare the rows in the table with what the form shows.
class Anexos : public PayablesTest {
 protected:
  void SetUp() override {
    PayablesTest::SetUp();
    titulo(1);
    criaLista();
    abre(0, 1);
    editor = lista->editor();
    editor->reabreAnexos();
    ASSERT_TRUE(pasta.isValid());
  }
  // Writes a file into the test's temporary folder and returns its full path, as a file dialog
  // would. The QFile closes on return, so the content is complete on disk before the dialog reads
  // it.
  QString arquivo(const char* nome, const QByteArray& conteudo) {
    const QString caminho = pasta.filePath(QLatin1String(nome));
    QFile f(caminho);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
    return caminho;
  }
  // Folds the whole table into one string in key order, so a missing, extra or changed row fails
  // the same comparison. LENGTH(ARQUIVO) stands for the content: one row reads
  // "1|Boleto|x.pdf|13".
  QString guardado() {
    return committed(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_TITULO_PAGAR || '|' || DESCRICAO || '|' || NOME_ARQUIVO || '|' || LENGTH(ARQUIVO), ' ')"
                                    " WITHIN GROUP (ORDER BY ID_TITULO_PAGAR_ANEXOS) FROM ZORDA_FIN.TITULO_PAGAR_ANEXOS"));
  }
  // Taken from the list in SetUp and not freed here.
  TF_Titulo_Pagar_Detalhe* editor = nullptr;
  // Removes the folder and its files when the fixture is destroyed, so paths from arquivo() hold
  // for the whole test.
  QTemporaryDir pasta;
};

TEST_F(Anexos, ArquivoEDescricaoObrigatoriosOUltimoArquivoEscolhidoEGuardado) {
  // The contents differ in length on purpose, 2 and 13 bytes, so the length in guardado() tells
  // which of the two files was stored.
  const QString um = arquivo("primeiro.pdf", "um"), dois = arquivo("segundo.pdf", "conteudo dois");
  lista->Q_TituloPagar.edit();
  // Title 1 has no attachment yet, so there is no row to change or delete; the first save enables
  // the buttons.
  EXPECT_FALSE(editor->B_ModificaAnexos->isEnabled());
  EXPECT_FALSE(editor->B_ExcluiAnexos->isEnabled());
  ScriptedMessages msgs;
  // The handler runs inside B_AdicionaAnexos->Click() below. Its own expectations go to the same
  // script, each just before the click that uses it up.
  msgs.expectModal(QStringLiteral("TF_Titulo_Pagar_Detalhe_Anexos"), [&](TForm& f) {
    auto& d = static_cast<TF_Titulo_Pagar_Detalhe_Anexos&>(f);
    EXPECT_EQ(d.Caption(), QString::fromUtf8("Título Pagar Detalhe Anexos"));
    EXPECT_EQ(d.arquivoAnexado, QString());
    auto& q = editor->Q_TituloPagarAnexos;
    q.fieldByName(QStringLiteral("DESCRICAO")).setValue(QStringLiteral("Boleto"));
    msgs.expectMessage(TMsgDlgType::mtError, QString::fromUtf8("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique."));
    EXPECT_THROW(d.B_Grava->Click(), EAbort);  // no file, even with a description
    msgs.expectFile(QStringList{um});
    d.B_Anexo->Click();
    // The second choice has to replace both the pending path and NOME_ARQUIVO, which takes the
    // name without the folder.
    msgs.expectFile(QStringList{dois});
    d.B_Anexo->Click();
    EXPECT_EQ(d.arquivoAnexado, dois);
    EXPECT_EQ(q.fieldByName(QStringLiteral("NOME_ARQUIVO")).asString(), QStringLiteral("segundo.pdf"));
    // With a file now chosen, emptying the description leaves that check as the one reason for the
    // refusal.
    q.fieldByName(QStringLiteral("DESCRICAO")).setValue(QVariant());
    msgs.expectMessage(TMsgDlgType::mtError,
                       QString::fromUtf8("OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique."));
    EXPECT_THROW(d.B_Grava->Click(), EAbort);
    msgs.expectFile(std::nullopt);  // a cancelled dialog changes nothing
    d.B_Anexo->Click();
    EXPECT_EQ(d.arquivoAnexado, dois);
    q.fieldByName(QStringLiteral("DESCRICAO")).setValue(QStringLiteral("Boleto do fornecedor"));
    d.B_Grava->Click();
    // A successful save clears the pending path, so a later edit of the row starts with no file to
    // store.
    EXPECT_EQ(d.arquivoAnexado, QString());
  });
  editor->B_AdicionaAnexos->Click();
  EXPECT_EQ(msgs.verify(), QString());
  // 13 is the length of "conteudo dois"; had the first file been kept, it would be 2.
  EXPECT_EQ(guardado(), QStringLiteral("1|Boleto do fornecedor|segundo.pdf|13"));
  EXPECT_TRUE(editor->B_ModificaAnexos->isEnabled());
  // Saving an attachment must not post or cancel the title being edited around it.
  EXPECT_EQ(lista->Q_TituloPagar.state(), zorda::data::DataSetState::Edit);
  // Changed without choosing a file, the row keeps its content.
  ScriptedMessages muda;
  muda.expectModal(QStringLiteral("TF_Titulo_Pagar_Detalhe_Anexos"), [this](TForm& f) {
    editor->Q_TituloPagarAnexos.fieldByName(QStringLiteral("DESCRICAO")).setValue(QStringLiteral("Boleto novo"));
    static_cast<TF_Titulo_Pagar_Detalhe_Anexos&>(f).B_Grava->Click();
  });
  editor->B_ModificaAnexos->Click();
  EXPECT_EQ(muda.verify(), QString());
  // Still 13 bytes: a save without a pending file must not overwrite the content with an empty
  // one.
  EXPECT_EQ(guardado(), QStringLiteral("1|Boleto novo|segundo.pdf|13"));
  lista->Q_TituloPagar.cancel();
}

TEST_F(Anexos, ArquivoGuardadoAbreComSoONomeNumaPastaPropriaSemExecucao) {
  const QString x = arquivo("x.sh", "#!/bin/sh\necho oi\n");
  lista->Q_TituloPagar.edit();
  ScriptedMessages msgs;
  msgs.expectModal(QStringLiteral("TF_Titulo_Pagar_Detalhe_Anexos"), [&](TForm& f) {
    auto& d = static_cast<TF_Titulo_Pagar_Detalhe_Anexos&>(f);
    msgs.expectFile(QStringList{x});
    d.B_Anexo->Click();
    editor->Q_TituloPagarAnexos.fieldByName(QStringLiteral("DESCRICAO")).setValue(QStringLiteral("Script"));
    d.B_Grava->Click();
  });
  editor->B_AdicionaAnexos->Click();
  EXPECT_EQ(msgs.verify(), QString());
  // Choosing a file stores its bare name, so a name with folders has to be written straight to the
  // table. The editor's rows are then reopened to read it.
  exec("UPDATE ZORDA_FIN.TITULO_PAGAR_ANEXOS SET NOME_ARQUIVO = '../../x.sh'");
  editor->reabreAnexos();
  // Records the requests to open a file, so the test can look at the name and verb without
  // starting a program.
  zorda::printing::RecordingLauncher launcher;
  // The same row is opened twice, to compare the two folders after the loop.
  for (int vez = 0; vez < 2; ++vez) {
    editor->cxGridAnexos->clickCellButton(0, 1);
    ASSERT_EQ(launcher.requests.size(), vez + 1);
    const QFileInfo aberto(launcher.requests[vez].fileName);
    EXPECT_EQ(launcher.requests[vez].verb, QStringLiteral("open"));
    EXPECT_EQ(aberto.fileName(), QStringLiteral("x.sh"));
    // The file sits one folder below the private one: for "<private>/k/x.sh" the parent of "k" is
    // the private folder. Had "../../x.sh" been joined as stored, the file would land above it.
    EXPECT_EQ(QFileInfo(aberto.absolutePath()).absolutePath() + u'/', QFileInfo(zorda::framework::PastaTemporariaPrivada()).absoluteFilePath());
    EXPECT_FALSE(aberto.isExecutable());
    // The mask keeps the read bits of group and others, so the comparison demands that both are
    // off whatever the owner may do.
    EXPECT_EQ(aberto.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    QFile f(aberto.absoluteFilePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("#!/bin/sh\necho oi\n"));
  }
  EXPECT_NE(launcher.requests[0].fileName, launcher.requests[1].fileName);  // each opening in a folder of its own
  lista->Q_TituloPagar.cancel();
}

TEST(AnexoArquivo, NomeSoDaParteFinal) {
  // Both slash and backslash cut the path. Control characters, the colon and a leading dot are
  // dropped from what remains, and when nothing remains, as with "..", "pasta/" or an empty name,
  // the result is "anexo".
  const std::pair<const char*, const char*> casos[] = {{"../../x.sh", "x.sh"},       {"C:\\Docs\\nota.pdf", "nota.pdf"},
                                                       {"..", "anexo"},               {"", "anexo"},
                                                       {"a\tb\nc.txt", "abc.txt"},    {"pasta/", "anexo"},
                                                       {".oculto", "oculto"},         {"c:x.txt", "cx.txt"}};
  for (auto [guardado, esperado] : casos)
    EXPECT_EQ(zorda::finance::payables::nomeArquivoAnexo(QString::fromUtf8(guardado)), QLatin1String(esperado)) << guardado;
}

TEST_F(Anexos, NotaEntradaAnexosDasQuatroOrigensEVencimentosDivididos) {
  exec("INSERT INTO ZORDA_MAT.NOTA_ENTRADA_ANEXOS (ID_NOTA_ENTRADA_ANEXOS, SEQUENCIAL_NOTA_ENTRADA, DESCRICAO, NOME_ARQUIVO)"
       " VALUES (1, 9001, 'XML', 'nota.xml')");
  // Title 2 carries the invoice's key itself. Titles 3 and 4 don't, and fall due in 40 and 20
  // days, so due-date order is the reverse of key order.
  titulo(2, {QStringLiteral("SEQUENCIAL_NOTA_ENTRADA=9001"), QStringLiteral("ORIGEM='M'"), QStringLiteral("NUMERO_TITULO='N2'")});
  titulo(3, {QStringLiteral("NUMERO_TITULO='V3'"), QStringLiteral("DATA_VENCIMENTO=TRUNC(SYSDATE) + 40")});
  titulo(4, {QStringLiteral("NUMERO_TITULO='V4'"), QStringLiteral("DATA_VENCIMENTO=TRUNC(SYSDATE) + 20")});
  titulo(5, {QStringLiteral("NUMERO_TITULO='G5'")});
  // One attachment per title, with the title's key as its own, so the origins listed show which
  // titles were reached.
  for (int t : {2, 3, 4, 5})
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_PAGAR_ANEXOS (ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR, DESCRICAO, NOME_ARQUIVO)"
                        " VALUES (%1, %1, 'Anexo %1', 'a%1.pdf')")
             .arg(t));
  // Title 5 reaches the invoice through settlement 1 alone: the payment row names the title, the
  // invoice row names 9001.
  exec("INSERT INTO ZORDA_PEC.ACERTO (ID_ACERTO) VALUES (1)");
  exec("INSERT INTO ZORDA_PEC.ACERTO_FORMA_PAGAMENTO (ID_ACERTO_FORMA_PAGAMENTO, ID_ACERTO, SEQUENCIAL_TITULO_PAGAR) VALUES (1, 1, 5)");
  exec("INSERT INTO ZORDA_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, ID_NOTA_FISCAL, SEQUENCIAL_NOTA_ENTRADA) VALUES (1, 1, 9001)");
  auto origens = [](zorda::data::Query& q) {
    QStringList out;
    for (q.first(); !q.eof(); q.next())
      out << q.fieldByName(QStringLiteral("TIPO")).asString() + u':' + q.fieldByName(QStringLiteral("ORIGEM")).asString();
    // Sorted because the viewer's row order is not under test here; vencimentos keeps the query's
    // order because there it is.
    out.sort();
    return out.join(u',');
  };
  auto vencimentos = [](zorda::data::Query& q) {
    QStringList out;
    for (q.first(); !q.eof(); q.next())
      out << q.fieldByName(QStringLiteral("NUMERO_TITULO")).asString();
    return out.join(u',');
  };
  auto* visor = zorda::ui::create<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada>(&app);
  auto* titulos = zorda::ui::create<TF_Titulo_Pagar_Vencimentos_Notas_Entrada>(&app);
  titulos->pb_Sequencial_Nota_Entrada = 9001;
  // Shows the form again on each call and reads its query after it closes, so rows inserted in
  // between must appear. The invoice key has to be set before.
  auto mostraTitulos = [&] {
    ScriptedMessages msgs;
    msgs.expectModal(QStringLiteral("TF_Titulo_Pagar_Vencimentos_Notas_Entrada"), [](TForm&) {});
    titulos->ShowModal();
    EXPECT_EQ(msgs.verify(), QString());
    return vencimentos(titulos->Q_VencimentosNotaEntrada);
  };
  // Without split due dates: the invoice's, its title's and the cattle settlement's.
  ASSERT_TRUE(visor->abre(9001));
  EXPECT_EQ(origens(visor->Q_NotaEntradaAnexos), QString::fromUtf8("N:Nota Entrada,T:Título - G5,T:Título - N2"));
  EXPECT_EQ(mostraTitulos(), QStringLiteral("N2"));
  // Split: the titles listed for the invoice, not the one that merely carries its key.
  exec("INSERT INTO ZORDA_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TITULO_PAGAR) VALUES (9001, 3)");
  exec("INSERT INTO ZORDA_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TITULO_PAGAR) VALUES (9001, 4)");
  ASSERT_TRUE(visor->abre(9001));
  EXPECT_EQ(origens(visor->Q_NotaEntradaAnexos), QString::fromUtf8("N:Nota Entrada,T:Título - G5,T:Título - V3,T:Título - V4"));
  // V4 is due in 20 days and V3 in 40, so V4 comes first although its key is higher.
  EXPECT_EQ(mostraTitulos(), QStringLiteral("V4,V3"));
  // Titles 3 and 4 differ in number and due date, so either row gives the same origin text.
  EXPECT_EQ(titulos->Q_VencimentosNotaEntrada.fieldByName(QStringLiteral("ORIGEM")).asString(), QStringLiteral("Outras Despesas"));
  // An invoice with nothing to show makes abre() return false.
  EXPECT_FALSE(visor->abre(9999));
  // The link opens the invoice's own file from its table.
  exec("UPDATE ZORDA_MAT.NOTA_ENTRADA_ANEXOS SET NOME_ARQUIVO = 'sub/nota.xml'");
  ASSERT_TRUE(visor->abre(9001));
  // AbreArquivo works on the current row, so the invoice's own row has to be found among those of
  // the titles.
  ASSERT_TRUE(visor->Q_NotaEntradaAnexos.locate(QStringLiteral("TIPO"), QStringLiteral("N")));
  zorda::printing::RecordingLauncher launcher;
  visor->AbreArquivo();
  ASSERT_EQ(launcher.requests.size(), 1);
  EXPECT_EQ(QFileInfo(launcher.requests[0].fileName).fileName(), QStringLiteral("nota.xml"));
  visor->Free();
  titulos->Free();
}

int main(int argc, char** argv) {
  // Qt needs its application object before any form or other widget is created.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
