// The host calling a print export on the demo plant, as from its standalone-invoice screen: the keys
// under key 0, its screen as owner, a matrix printer with the preview on; what the preview shows and
// what the layout recorded.

#include "database/database.h"
#include "framework/tests/librarytest.h"
#include "host/hostsession.h"
#include "platform/printing/printdialogs.h"
#include "platform/printing/printerports.h"
#include "platform/ui/scripted.h"
#include "platform/engine/tests/buildfolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>

using namespace zorda::ui;

namespace {

// GoogleTest builds a new fixture object for each test, so each one gets its own directory,
// database, connection, library entries and recorded dialogs. That is why several tests can print
// invoice 7101 for the first time, and why the dialog and preview counts start from zero in each.
class HostPrintTest : public ::testing::Test {
 protected:
  // The order matters: the database file exists before the connection opens on it, and the library
  // is loaded before the host hands its parameters over. A failed ASSERT leaves SetUp early and
  // the test body is skipped, but TearDown still runs.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    path = dir.filePath(QStringLiteral("demo.db"));
    createTestDatabase(path, true);
    host.setParams({QStringLiteral("SERVER NAME=") + path});
    host.open();
    zorda::host::setUpConnection(host, true, 1);
    QString error;
    ASSERT_TRUE(zorda::host::loadLibrary(zorda::testing::besideThisProgram(QStringLiteral("libPatchFaturamento.so")), QString(), lib, error))
        << error.toStdString();
    // The library receives the same database path as the host connection, so both work on one file
    // and the tests can query what the layouts recorded.
    ASSERT_TRUE(zorda::host::handOver(host, lib, {{QStringLiteral("SERVER NAME"), path}, {QStringLiteral("LANGUAGE"), QStringLiteral("1")}}));
  }
  // The library is finished here rather than in a destructor, while the connection, the entries
  // and the temporary directory all still exist.
  void TearDown() override {
    QString said;
    QTextStream out(&said);
    // finish() needs a stream to report to. The text ends in a local string that no test compares.
    zorda::host::finish(host, lib, out);
  }
  // Gives a single value as text, so the tests fold several rows into one string with LISTAGG and
  // several columns with ||, then compare that string. It goes by the database path, not through
  // the host connection.
  QString committed(const QString& sql) { return committedValue(path, sql); }
  // Reports a failed call with its error text and also returns the result, so a caller can wrap it
  // in ASSERT_TRUE and stop there. True means only that the call went through: a layout that stops
  // on its item limit or finds nothing to print also gives true, so the tests check previews and
  // database as well.
  bool print(const QString& exportName, const QList<qint64>& keys) {
    QString error;
    const bool ok = zorda::host::callPrintExport(host, lib, exportName, keys, 0, error);
    EXPECT_TRUE(ok) << error.toStdString();
    return ok;
  }
  // Reads the newest preview only. Without a preview the list is empty, and value() turns a page
  // number out of range into a default page, so a missing page fails the comparison instead of
  // ending the program.
  QStringList previewTexts(int page = 0) {
    return dialogs.matrixPreviews.isEmpty() ? QStringList() : dialogs.matrixPreviews.last().pages.value(page).placedTexts();
  }

  // Members are destroyed in reverse order, so the directory, declared first, is removed last,
  // after the connection to the database file inside it is gone.
  QTemporaryDir dir;
  QString path;
  zorda::data::Connection host{QStringLiteral("HOST"), QStringLiteral("host")};
  // Filled by loadLibrary in SetUp, then used by each export call and by finish().
  zorda::host::LibraryEntries lib;
  // No call receives this object, yet it records what the dialogs and previews are given. Its
  // records pile up during a test, so a test that prints more than once must count upwards or
  // clear matrixPreviews between prints.
  zorda::printing::ScriptedPrintDialogs dialogs;
};

}  // namespace

TEST_F(HostPrintTest, TheDemoStandaloneInvoicePrintsInPreviewAndIsRecorded) {
  ASSERT_TRUE(print(QStringLiteral("ex_impressao_nota_avulsa_gorvant"), {7101}));
  ASSERT_EQ(dialogs.matrixPreviews.size(), 1);
  // An entry reads line, position across the line, print style in brackets, then the text. The
  // match is on the whole entry, so a field moved by one line or one position fails. The form
  // shows the number padded to six digits, while the titles and the sequence below hold plain
  // 3101.
  EXPECT_TRUE(previewTexts().contains(QStringLiteral("4,98 [comp12] 003101")));
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7101")), QStringLiteral("I"));
  // Both titles are folded into one ordered string, so a missing, additional or wrongly numbered
  // title changes the result.
  EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(NUMERO_TITULO, ',') WITHIN GROUP (ORDER BY NUMERO_TITULO)"
                                     " FROM ZORDA_FIN.TITULO_RECEBER WHERE CODIGO_CLIENTE = 7101")),
            QStringLiteral("3101-1,3101-2"));
  // The sequence holds the last number used, not the next free one: after invoice 3101 it stands
  // at 3101. The tests that predict a number therefore add one to it.
  EXPECT_EQ(committed(QStringLiteral("SELECT SEQUENCIA_NOTA FROM ZORDA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1")),
            QStringLiteral("3101"));
}

TEST_F(HostPrintTest, TheDemoServiceInvoicesPrintOnTheKelvascosFormAndThePreviewMarksNothing) {
  // Both keys go in one call and give one preview, in which the pages of the second invoice follow
  // those of the first.
  ASSERT_TRUE(print(QStringLiteral("ex_impressao_nota_saida_avulsa_servico_Kelvascos"), {7601, 7602}));
  ASSERT_EQ(dialogs.matrixPreviews.size(), 1);
  // This is a reference into the recorded list. A further print would append to that list and
  // could move its elements, so the test prints nothing more while using it.
  const auto& doc = dialogs.matrixPreviews.last();
  EXPECT_EQ(doc.pages.value(0).lines, 64);
  // 7201 on one page; 7202's 26 services continue on a second page with the header again.
  ASSERT_EQ(doc.pages.size(), 3);
  EXPECT_TRUE(previewTexts(0).contains(QStringLiteral("13,140 [comp17] 3601")));
  // The blanks at the end are part of the comparison: the description is placed padded to its
  // field width.
  EXPECT_TRUE(previewTexts(0).contains(QStringLiteral("13,2 [normal] Prestacao de servico          ")));
  EXPECT_TRUE(previewTexts(0).contains(QStringLiteral("18,13 [normal] 27.481.935/0001-93")));
  EXPECT_TRUE(previewTexts(0).contains(QStringLiteral("22,1 [normal]  000901")));
  EXPECT_TRUE(previewTexts(0).contains(QStringLiteral("54,150 [normal]   1.850,00")));
  // Pages 1 and 2 both carry 3602 at the same place, which shows that they belong to one invoice
  // and that the header is printed again on the continuation.
  EXPECT_TRUE(previewTexts(1).contains(QStringLiteral("13,140 [comp17] 3602")));
  EXPECT_TRUE(previewTexts(2).contains(QStringLiteral("13,140 [comp17] 3602")));
  EXPECT_TRUE(previewTexts(2).contains(QStringLiteral("22,31 [normal] Desossa de quartos bovinos - lote 25")));
  EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(SITUACAO, ',') WITHIN GROUP (ORDER BY ID_NOTA_FISCAL) FROM ZORDA_NFE.NOTA_FISCAL"
                                     " WHERE ID_NOTA_FISCAL IN (57601, 57602)")),
            QStringLiteral("P,P"));
}

TEST_F(HostPrintTest, TheDemoStandaloneInvoicePrintsOnTheFolvastaFormAndIsRecorded) {
  ASSERT_TRUE(print(QStringLiteral("ex_impressao_nota_avulsa_folvasta"), {7101}));
  ASSERT_EQ(dialogs.matrixPreviews.size(), 1);
  // The page length tells the forms apart: the same invoice takes a page of 100 lines here and one
  // of 66 on the Quorvel sheet.
  EXPECT_EQ(dialogs.matrixPreviews.last().pages.value(0).lines, 100);
  // The same number 003101 stands at 4,98 on the Gorvant form; the position belongs to the layout,
  // the value to the invoice.
  EXPECT_TRUE(previewTexts().contains(QStringLiteral("7,106 [comp12] 003101")));
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7101")), QStringLiteral("I"));
}

TEST_F(HostPrintTest, TheDemoStandaloneInvoicePrintsOnTheQuorvelSheetAndIsRecorded) {
  ASSERT_TRUE(print(QStringLiteral("ex_ImpressaoNotaAvulsaQuorvel"), {7101}));
  ASSERT_EQ(dialogs.matrixPreviews.size(), 1);
  EXPECT_EQ(dialogs.matrixPreviews.last().pages.size(), 1);
  EXPECT_EQ(dialogs.matrixPreviews.last().pages.value(0).lines, 66);
  EXPECT_TRUE(previewTexts().contains(QStringLiteral("4,128 [comp12] 003101")));
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7101")), QStringLiteral("I"));
}

TEST_F(HostPrintTest, CompanyFourGoesToTheSorvaldeFormAndTheItemLimitStopsSilently) {
  // The export is the one used for invoice 7101. The choice of another form is made behind the
  // call, from the invoice's data, and shows only in the page length checked below.
  ASSERT_TRUE(print(QStringLiteral("ex_impressao_nota_avulsa_gorvant"), {7111}));
  ASSERT_EQ(dialogs.matrixPreviews.size(), 1);
  EXPECT_EQ(dialogs.matrixPreviews.last().pages.value(0).lines, 96);
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7111")), QStringLiteral("I"));

  ScriptedMessages script;
  // The expectation has to be in place before the print that raises the message, and verify()
  // afterwards tells whether the message came.
  script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("A nota possui mais itens que o permitido!"));
  // Stopping on the item limit does not count as a failed call: the export still gives true. The
  // message, the unchanged preview count and the state are what show that nothing was printed.
  ASSERT_TRUE(print(QStringLiteral("ex_impressao_nota_avulsa_gorvant"), {7103}));
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(dialogs.matrixPreviews.size(), 1);  // nothing of the stopped invoice
  // The invoice stays at G instead of going to I, so the limit takes effect before anything is
  // recorded.
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7103")), QStringLiteral("G"));
}

TEST_F(HostPrintTest, TheDemoReturnsPrintOnTheNuvaltaAndRusdanneForms) {
  QString error;
  // Called directly because print() passes 0 where this call needs 7101.
  ASSERT_TRUE(zorda::host::callPrintExport(host, lib, QStringLiteral("ex_impressao_nota_devolucao_nuvalta"), {7301, 7302, 7303},
                                           7101, error))
      << error.toStdString();
  ASSERT_EQ(dialogs.matrixPreviews.size(), 1);  // Nuvalta is always in preview
  const auto& doc = dialogs.matrixPreviews.last();
  ASSERT_EQ(doc.pages.size(), 3);
  EXPECT_TRUE(doc.pages.at(0).placedTexts().contains(QStringLiteral("17,2 [normal] Estrada do Sitio D'Avila, km 12")));
  // The issue date is read from the database in the printed format instead of being written into
  // the test, so the expected text follows whatever date the demo data holds.
  EXPECT_TRUE(doc.pages.at(2).placedTexts().contains(QStringLiteral("54,2 [normal] NOTA FISCAL Nro. 3204 EMITIDA EM: ") +
                                                     committed(QStringLiteral("SELECT TO_CHAR(DATA_EMISSAO, 'DD/MM/YYYY')"
                                                                              " FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7204"))));
  // State and inbound number are joined for each return and sorted by its key, so 7301 must pair
  // with 4301, 7302 with 4302 and 7303 with 4303. A swapped number would fail as surely as a
  // missing one.
  EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(SITUACAO || ':' || NUMERO_NOTA_ENTRADA, ',') WITHIN GROUP"
                                     " (ORDER BY ID_DEVOLUCAO_CLIENTE) FROM ZORDA_VEN.DEVOLUCAO_CLIENTE WHERE ID_DEVOLUCAO_CLIENTE BETWEEN 7301 AND 7303")),
            QStringLiteral("I:4301,I:4302,I:4303"));

  // Return 7301 was already recorded by the print above, so this also shows that a recorded return
  // can be printed again on a different form.
  ASSERT_TRUE(print(QStringLiteral("ex_impressao_nota_devolucao_rusdanne"), {7301}));  // twelve rows: two forms
  // The count runs over the whole test. One dialog for two prints fits the Nuvalta form going
  // straight to its preview.
  EXPECT_EQ(dialogs.printerDialogCalls, 1);
  // The list is read afresh from here on, since this second preview was appended after the
  // reference above was taken.
  ASSERT_EQ(dialogs.matrixPreviews.size(), 2);
  EXPECT_EQ(dialogs.matrixPreviews.last().pages.size(), 2);
  EXPECT_TRUE(dialogs.matrixPreviews.last().pages.at(0).placedTexts().contains(
      QStringLiteral("65,13 [normal] Folha 01 / 02 - Continua...")));
}

// The demo return 7331 on the Crestiva form: the host's print dialog, the preview of 72 x 170, the
// number drawn from company 1's sequence and recorded with the return; a second print reprints it.
TEST_F(HostPrintTest, TheDemoReturnPrintsOnTheCrestivaForm) {
  // Read before printing, because the print itself moves the sequence on.
  const QString sequencia = committed(QStringLiteral("SELECT SEQUENCIA_NOTA FROM ZORDA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1"));
  ASSERT_TRUE(print(QStringLiteral("ex_impressao_nota_devolucao_crestiva"), {7331}));
  EXPECT_EQ(dialogs.printerDialogCalls, 1);
  ASSERT_EQ(dialogs.matrixPreviews.size(), 1);
  EXPECT_EQ(dialogs.matrixPreviews.last().pages.value(0).lines, 72);
  EXPECT_EQ(dialogs.matrixPreviews.last().pages.value(0).columns, 170);
  // The expected number is derived, not fixed: with 3100 stored, the form, the return and the
  // sequence must all show 3101. The test thus holds for whatever number the demo data starts
  // from.
  const QString numero = QString::number(sequencia.toLongLong() + 1);
  // This form takes the number without leading zeros; the invoice on the Crestiva form has it
  // padded to six digits.
  EXPECT_TRUE(dialogs.matrixPreviews.last().pages.value(0).placedTexts().contains(QStringLiteral("68,107 [expandido] ") + numero));
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO || ':' || NUMERO_NOTA_ENTRADA FROM ZORDA_VEN.DEVOLUCAO_CLIENTE"
                                     " WHERE ID_DEVOLUCAO_CLIENTE = 7331")),
            QStringLiteral("I:") + numero);
  // The return now has a number, so this print must reuse it. The sequence still standing at that
  // number afterwards proves that no second one was drawn.
  ASSERT_TRUE(print(QStringLiteral("ex_impressao_nota_devolucao_crestiva"), {7331}));
  EXPECT_TRUE(dialogs.matrixPreviews.last().pages.value(0).placedTexts().contains(QStringLiteral("7,144 [expandido] ") + numero));
  EXPECT_EQ(committed(QStringLiteral("SELECT SEQUENCIA_NOTA FROM ZORDA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1")), numero);
}

// The demo return 7332 on the Vilqueto form: eighteen rows and two observation slices fill its twenty
// lines; recorded with the inbound invoice's number.
TEST_F(HostPrintTest, TheDemoReturnPrintsOnTheVilquetoForm) {
  ASSERT_TRUE(print(QStringLiteral("ex_ImpressaoNotaDevolucaoVilqueto"), {7332}));
  ASSERT_EQ(dialogs.matrixPreviews.size(), 1);
  const QStringList textos = dialogs.matrixPreviews.last().pages.value(0).placedTexts();
  // The paper shows 004332, the database the plain 4332 checked below.
  EXPECT_TRUE(textos.contains(QStringLiteral("1,127 [expandido] 004332")));
  // Only the place is checked, not the wording. The blank after 46,22 ends the position, so an
  // entry at 46,220 would not match.
  EXPECT_TRUE(std::any_of(textos.begin(), textos.end(), [](const QString& t) { return t.startsWith(QLatin1String("46,22 ")); }));
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO || ':' || NUMERO_NOTA_ENTRADA FROM ZORDA_VEN.DEVOLUCAO_CLIENTE"
                                     " WHERE ID_DEVOLUCAO_CLIENTE = 7332")),
            QStringLiteral("I:4332"));
}

// The demo return 7333 on the Pandrosa form: twenty rows with their observations over three forms,
// the inbound invoice's number on each, the return marked without a number.
TEST_F(HostPrintTest, TheDemoReturnPrintsOnThePandrosaForm) {
  ASSERT_TRUE(print(QStringLiteral("ex_impressao_nota_devolucao_pandrosae"), {7333}));
  ASSERT_EQ(dialogs.matrixPreviews.size(), 1);
  const auto& doc = dialogs.matrixPreviews.last();
  ASSERT_EQ(doc.pages.size(), 3);
  EXPECT_EQ(doc.pages.at(0).lines, 66);
  EXPECT_TRUE(doc.pages.at(0).placedTexts().contains(QStringLiteral("63,124 [normal] 4333")));
  EXPECT_TRUE(doc.pages.at(2).placedTexts().contains(QStringLiteral("62,124 [normal] 4333")));
  // Nothing follows the colon: the return is marked as printed but holds no inbound number,
  // although the form shows 4333.
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO || ':' || NUMERO_NOTA_ENTRADA FROM ZORDA_VEN.DEVOLUCAO_CLIENTE"
                                     " WHERE ID_DEVOLUCAO_CLIENTE = 7333")),
            QStringLiteral("I:"));
}

// The demo return 7334 on the Tavrelli form: the property of its first invoice as the address, the
// number drawn from company 1's sequence, recorded, and stamped on the six lots' ledger entries.
TEST_F(HostPrintTest, TheDemoReturnPrintsOnTheTavrelliForm) {
  const QString sequencia = committed(QStringLiteral("SELECT SEQUENCIA_NOTA FROM ZORDA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1"));
  ASSERT_TRUE(print(QStringLiteral("ex_impressao_nota_devolucao_tavrelli"), {7334}));
  ASSERT_EQ(dialogs.matrixPreviews.size(), 1);
  const auto& doc = dialogs.matrixPreviews.last();
  // A return may run over several pages and the exact count is left open here. At least one is
  // required because at(0) and last() must not be called on an empty list.
  ASSERT_GE(doc.pages.size(), 1);
  EXPECT_TRUE(doc.pages.at(0).placedTexts().contains(QStringLiteral("12,2 [normal] Fazenda Rio Negro-Ramal do Brasileirinho, km 8")));
  const QString numero = QString::number(sequencia.toLongLong() + 1);
  // The number is looked for on the last page. Padding is on the left, so 3101 becomes 003101, and
  // a number of six or more digits stays as it is.
  EXPECT_TRUE(doc.pages.last().placedTexts().contains(QStringLiteral("61,5 [normal] ") + numero.rightJustified(6, u'0')));
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO || ':' || NUMERO_NOTA_ENTRADA FROM ZORDA_VEN.DEVOLUCAO_CLIENTE"
                                     " WHERE ID_DEVOLUCAO_CLIENTE = 7334")),
            QStringLiteral("I:") + numero);
  // The count proves that there are six entries; equal MIN and MAX prove that no other document
  // number stands among them.
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) || ':' || MIN(DOCUMENTO) || ':' || MAX(DOCUMENTO) FROM ZORDA_VEN.CONTA_CORRENTE_PRODUTO"
                                     " WHERE SEQ_CONTA_CORRENTE BETWEEN 733400 AND 733499")),
            QStringLiteral("6:") + numero + u':' + numero);
}

// Each return form that needs no current return prints the demo return 7302 through the host's print call.
TEST_F(HostPrintTest, TheDemoReturnPrintsOnEachReturnForm) {
  // Each export is paired with the number of lines its page must have.
  const std::pair<const char*, int> formularios[] = {
      {"ex_impressao_nota_devolucao_gorvant_sorvalde", 96}, {"ex_impressao_nota_devolucao_gorvant_quinatro", 96},
      {"ex_ImpressaoNotaDevolucaoQuorvel", 66},             {"ex_impressao_nota_devolucao_gorvant", 86},
      {"ex_impressao_nota_devolucao_gorvant_continuo", 96}, {"ex_impressao_nota_devolucao_calvetto", 86},
      {"ex_impressao_nota_devolucao_halvisca", 68},         {"ex_ImpressaoNotaDevolucaoHalviscaNovo", 68},
      {"ex_impressao_nota_devolucao_gorvant_pentrova", 88}, {"ex_impressao_nota_devolucao_gorvant_belvosta", 88}};
  int previews = 0;
  for (const auto& [nome, linhas] : formularios) {
    SCOPED_TRACE(nome);
    // The same return goes through all the forms, so from the second pass on it is already
    // recorded and each form must still accept it.
    ASSERT_TRUE(print(QString::fromLatin1(nome), {7302}));
    // The previews are not cleared between passes. Raising the expected count by one each time
    // shows that each export adds exactly one preview, and that last() is the one just printed.
    ASSERT_EQ(dialogs.matrixPreviews.size(), ++previews);
    EXPECT_EQ(dialogs.matrixPreviews.last().pages.value(0).lines, linhas);
  }
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO FROM ZORDA_VEN.DEVOLUCAO_CLIENTE WHERE ID_DEVOLUCAO_CLIENTE = 7302")),
            QStringLiteral("I"));
}

// The demo returns of companies 4, 5 and 7 on the Gorvant form: 4 and 5 go to the plants' forms; the
// 30-row return stops on the Sorvalde form's limit and takes four sheets on the Halvisca form; the
// 'C' inbound invoice prints and records nothing; no print moves the company's sequence back.
TEST_F(HostPrintTest, TheDemoReturnsOfEachCompanyPrintOnTheirForms) {
  // Takes down each company's sequence as pairs such as 1:3100, sorted by company, for comparison
  // after all the prints.
  const QString antes = committed(QStringLiteral("SELECT LISTAGG(CODIGO_EMPRESA || ':' || SEQUENCIA_NOTA, ',') WITHIN GROUP"
                                                 " (ORDER BY CODIGO_EMPRESA) FROM ZORDA_MAT.NOTA_SAIDA_SEQUENCIA"));
  // One export serves all four returns. A page of 96 lines shows that the return was sent on to a
  // plant's form, one of 86 that it stayed on the Gorvant form.
  const std::pair<qint64, int> gorvant[] = {{7311, 96}, {7312, 96}, {7313, 86}, {7316, 86}};
  int previews = 0;
  for (const auto& [devolucao, linhas] : gorvant) {
    SCOPED_TRACE(devolucao);
    ASSERT_TRUE(print(QStringLiteral("ex_impressao_nota_devolucao_gorvant"), {devolucao}));
    ASSERT_EQ(dialogs.matrixPreviews.size(), ++previews);
    EXPECT_EQ(dialogs.matrixPreviews.last().pages.value(0).lines, linhas);
  }
  {
    // The block ends the script's life before the Halvisca print, which expects no message.
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("A nota possui mais itens que o permitido!"));
    ASSERT_TRUE(print(QStringLiteral("ex_impressao_nota_devolucao_gorvant_sorvalde"), {7314}));
    EXPECT_EQ(script.verify(), QString());
  }
  ASSERT_TRUE(print(QStringLiteral("ex_impressao_nota_devolucao_halvisca"), {7314, 7315}));
  // 30 rows, each with its ICMS observation: 60 counted rows on four sheets, then 7315's
  EXPECT_EQ(dialogs.matrixPreviews.last().pages.size(), 5);
  // 7315 stays at G although its sheet came out in the same call that took 7314 to I. Printing and
  // recording are decided for each return, not for the call.
  EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(ID_DEVOLUCAO_CLIENTE || ':' || SITUACAO, ',') WITHIN GROUP"
                                     " (ORDER BY ID_DEVOLUCAO_CLIENTE) FROM ZORDA_VEN.DEVOLUCAO_CLIENTE"
                                     " WHERE ID_DEVOLUCAO_CLIENTE BETWEEN 7311 AND 7316")),
            QStringLiteral("7311:I,7312:I,7313:I,7314:I,7315:G,7316:I"));
  const QString depois = committed(QStringLiteral("SELECT LISTAGG(CODIGO_EMPRESA || ':' || SEQUENCIA_NOTA, ',') WITHIN GROUP"
                                                  " (ORDER BY CODIGO_EMPRESA) FROM ZORDA_MAT.NOTA_SAIDA_SEQUENCIA"));
  // Both strings are sorted by company, so equal indexes mean the same company. The size check
  // comes first because the loop reads both lists by one index.
  const QStringList a = antes.split(u','), d = depois.split(u',');
  ASSERT_EQ(a.size(), d.size());
  // For a pair such as 1:3100 the part after the colon is compared as a number. Equal or higher is
  // accepted, since a print may draw a new number or leave the sequence alone.
  for (int i = 0; i < a.size(); ++i)
    EXPECT_GE(d.at(i).section(u':', 1).toDouble(), a.at(i).section(u':', 1).toDouble()) << d.at(i).toStdString();
}

// DravonneNorte, Brivatta, Yastren and Trevolda ask the current return's confirmation: without one the
// host's screen says so.
TEST_F(HostPrintTest, TheDemoReturnPrintsOnTheDravonneNorteFormWithTheCurrentReturn) {
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Nota Fiscal não encontrada para impressão."));
    // The call itself succeeds although nothing is printed: the refusal reaches the user as a
    // warning, not as an error of the export.
    ASSERT_TRUE(print(QStringLiteral("ex_impressao_nota_devolucao_dravonnenorte"), {7302}));
    EXPECT_EQ(script.verify(), QString());
    EXPECT_TRUE(dialogs.matrixPreviews.isEmpty());
  }
  QString error;
  // The last argument names the current return, which print() leaves out. With it, the same export
  // and key that were refused above now print.
  ASSERT_TRUE(zorda::host::callPrintExport(host, lib, QStringLiteral("ex_impressao_nota_devolucao_dravonnenorte"), {7302}, 0,
                                           error, 7302))
      << error.toStdString();
  // The count includes the refused call, so that one ended before any print dialog opened.
  EXPECT_EQ(dialogs.printerDialogCalls, 1);
  ASSERT_EQ(dialogs.matrixPreviews.size(), 1);
  EXPECT_EQ(dialogs.matrixPreviews.last().pages.value(0).columns, 166);
  // the other forms that ask the current return's confirmation
  const std::pair<const char*, int> comConfirmacao[] = {{"ex_impressao_nota_devolucao_brivatta", 96},
                                                       {"ex_impressao_nota_devolucao_yastren", 96},
                                                       {"ex_impressao_nota_devolucao_trevolda", 166}};
  // Starts at one because the DravonneNorte preview is already in the list.
  int previews = 1;
  for (const auto& [nome, colunas] : comConfirmacao) {
    SCOPED_TRACE(nome);
    ASSERT_TRUE(zorda::host::callPrintExport(host, lib, QString::fromLatin1(nome), {7302}, 0, error, 7302)) << error.toStdString();
    ASSERT_EQ(dialogs.matrixPreviews.size(), ++previews);
    EXPECT_EQ(dialogs.matrixPreviews.last().pages.value(0).columns, colunas);
  }
}

TEST_F(HostPrintTest, AnExportTheLibraryDoesNotHaveIsReported) {
  QString error;
  // Called directly, since print() would report the expected failure as a test failure.
  EXPECT_FALSE(zorda::host::callPrintExport(host, lib, QStringLiteral("ex_impressao_nota_avulsa_nenhuma"), {7101}, 0, error));
  // The text is shown to the user, so it is compared in full, including the export name as it was
  // asked for.
  EXPECT_EQ(error, QStringLiteral("A biblioteca não exporta ex_impressao_nota_avulsa_nenhuma"));
}

// The program has its own main because Qt's dialogs and widgets need a QApplication. The tests
// written below it run as well: TEST_F registers them during static initialization, before main
// starts.
int main(int argc, char** argv) {
  // Built before the tests run and destroyed only after RUN_ALL_TESTS has returned, so it outlives
  // each fixture.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

TEST_F(HostPrintTest, TheDemoInvoiceOfThirtyLinesRunsOverThreeContinuousForms) {
  ASSERT_TRUE(print(QStringLiteral("ex_impressao_nota_avulsa_gorvant_continuo"), {7121}));
  ASSERT_EQ(dialogs.matrixPreviews.size(), 1);
  ASSERT_EQ(dialogs.matrixPreviews.last().pages.size(), 3);
  EXPECT_EQ(dialogs.matrixPreviews.last().pages.value(0).lines, 88);
  // The header with the number must come again on each continued form, not just on the first.
  for (int p : {0, 1, 2})
    EXPECT_TRUE(previewTexts(p).contains(QStringLiteral("4,149 [comp12] 003121")));
  bool carried = false;
  // Only the beginning is compared, because the line goes on with the amount carried over. The
  // blanks are part of the comparison and fix the width of the gap before that amount.
  for (const QString& t : previewTexts(0))
    carried = carried || t.startsWith(QStringLiteral("53,10 [normal] A TRANSPORTAR....           "));
  EXPECT_TRUE(carried);
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7121")), QStringLiteral("I"));
}

TEST_F(HostPrintTest, TheDemoLumbrakInvoiceReachesThePortAndIsMarked) {
  // The current directory and the port target belong to the whole process and would outlast this
  // fixture, so both are put back before the test ends.
  const QString before = QDir::currentPath();
  QDir::setCurrent(dir.path());
  const QString port = dir.filePath(QStringLiteral("prn.txt"));
  // Output for PRN now goes to a file in the temporary directory. This form is checked by the
  // bytes it sends, not by a preview.
  zorda::printing::PrinterPorts::setTarget(QStringLiteral("PRN"), port);
  // The result is kept and asserted only after the port and the directory are restored. An ASSERT
  // here would return at once and leave the later tests with the redirected port.
  const bool ok = print(QStringLiteral("ex_impressao_nota_avulsa_lumbrak"), {7122});
  zorda::printing::PrinterPorts::setTarget(QStringLiteral("PRN"), QString());
  QDir::setCurrent(before);
  ASSERT_TRUE(ok);
  QFile sent(port);
  ASSERT_TRUE(sent.open(QIODevice::ReadOnly));
  const QByteArray bytes = sent.readAll();
  // Blank lines count as well, since each line of the form ends in its own CR LF: 2 x 36 = 72.
  EXPECT_EQ(bytes.count("\r\n"), 72);  // twelve rows and the caption: two pages of 36 lines
  // The comparison is on raw bytes because the encoding is what matters: the accented letter must
  // be the single byte E7, where UTF-8 would send two bytes.
  EXPECT_TRUE(bytes.contains(QByteArray("A\xe7ougue Boa Carne Ltda")));  // Windows-1252
  EXPECT_TRUE(bytes.contains("VENCIMENTO(s):"));
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7122")), QStringLiteral("I"));
}

TEST_F(HostPrintTest, TheDemoInvoiceOfCompany6GoesToItsOwnYastrenForm) {
  ASSERT_TRUE(print(QStringLiteral("ex_impressao_nota_avulsa_yastren"), {7123}));  // handed over; the silent abort is quiet
  ASSERT_EQ(dialogs.matrixPreviews.size(), 1);
  ASSERT_EQ(dialogs.matrixPreviews.last().pages.size(), 2);  // fourteen lines: 13 and 1
  EXPECT_TRUE(previewTexts(0).contains(QStringLiteral("4,108 [comp12] XX")));
  // The amount is part of the expected text, so the total brought forward from the thirteen lines
  // of the first page is checked along with its place.
  EXPECT_TRUE(previewTexts(1).contains(QStringLiteral("20,10 [normal] DE TRANSPORTE .....  2.275,00")));
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7123")), QStringLiteral("I"));
}

TEST_F(HostPrintTest, TheDemoInvoiceOfThirtyLinesRunsOverTheBrivattaAndTrevoldaForms) {
  // Pairs an export with the number of pages the same thirty lines need on its form: fewer lines
  // fit on a Trevolda page, so it takes seven where Brivatta takes four.
  struct Caso {
    const char* exportacao;
    int paginas;
  };
  for (const Caso& c : {Caso{"ex_impressao_nota_avulsa_brivatta", 4}, Caso{"ex_impressao_nota_avulsa_trevolda", 7}}) {
    SCOPED_TRACE(c.exportacao);
    // Emptied on each pass, so that a size of one means this export made exactly one preview.
    dialogs.matrixPreviews.clear();
    ASSERT_TRUE(print(QString::fromUtf8(c.exportacao), {7121}));
    ASSERT_EQ(dialogs.matrixPreviews.size(), 1);
    EXPECT_EQ(dialogs.matrixPreviews.last().pages.size(), c.paginas);
  }
}

// The thirty lines of two description slices each take 60 item-area lines on the Pandrosa form:
// 14 on the first page and 13 on each continued page (five pages), the brought-forward line on
// line 20 of each; the invoice is marked.
TEST_F(HostPrintTest, TheDemoInvoiceOfThirtyLinesRunsOverFivePandrosaPages) {
  ASSERT_TRUE(print(QStringLiteral("ex_impressao_nota_avulsa_pandrosa"), {7121}));
  ASSERT_EQ(dialogs.matrixPreviews.size(), 1);
  // Four pages would hold 14 + 3 x 13 = 53 of the 60 lines; with the fifth there is room for 66.
  ASSERT_EQ(dialogs.matrixPreviews.last().pages.size(), 5);
  EXPECT_EQ(dialogs.matrixPreviews.last().pages.value(0).columns, 140);
  for (int p : {0, 1, 2, 3, 4}) {
    SCOPED_TRACE(p);
    EXPECT_TRUE(previewTexts(p).contains(QStringLiteral("3,124 [normal] 3121")));
    bool trazido = false;
    for (const QString& t : previewTexts(p))
      trazido = trazido || t.startsWith(QStringLiteral("20,10 [normal] DE TRANSPORTE ....."));
    // Checks both directions: the brought-forward line must be on each continued page and must be
    // absent from the first, which has nothing to bring forward.
    EXPECT_EQ(trazido, p > 0);
  }
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7121")), QStringLiteral("I"));
}

// The demo invoice 7131 on the Dravonne form: the host's print dialog, the number drawn from company
// 1's sequence under its lock, written onto the invoice, its two titles and the sequence; a second
// print reprints that number and writes nothing.
TEST_F(HostPrintTest, TheDemoInvoiceDrawsItsNumberOnTheDravonneForm) {
  // Read before the first print, while it still holds the last number used; the invoice must get
  // the one after it.
  const QString sequencia = committed(QStringLiteral("SELECT SEQUENCIA_NOTA FROM ZORDA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1"));
  const QString numero = QString::number(sequencia.toLongLong() + 1);
  // The two spellings have separate uses: the padded one is what the form shows, the plain one is
  // what the invoice, the titles and the sequence store. For 3101 the form has 003101.
  const QString seis = numero.rightJustified(6, u'0');
  ASSERT_TRUE(print(QStringLiteral("ex_impressao_nota_avulsa_dravonne"), {7131}));
  EXPECT_EQ(dialogs.printerDialogCalls, 1);
  ASSERT_EQ(dialogs.matrixPreviews.size(), 1);
  EXPECT_EQ(dialogs.matrixPreviews.last().pages.value(0).columns, 96);
  EXPECT_TRUE(previewTexts().contains(QStringLiteral("3,86 [normal] ") + seis));
  EXPECT_TRUE(previewTexts().contains(QStringLiteral("61,86 [normal] ") + seis));
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO || ':' || NOTA_SAIDA FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7131")),
            QStringLiteral("I:") + numero);
  // The titles are selected by their own keys because their numbers are what the print changes.
  // With 3101 drawn they must read 3101-1 and 3101-2.
  EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(NUMERO_TITULO, ',') WITHIN GROUP (ORDER BY NUMERO_TITULO)"
                                     " FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN (71311, 71312)")),
            numero + QStringLiteral("-1,") + numero + QStringLiteral("-2"));
  EXPECT_EQ(committed(QStringLiteral("SELECT SEQUENCIA_NOTA FROM ZORDA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1")), numero);
  // The invoice already has its number. The preview read next is the reprint's, and the unchanged
  // sequence shows that nothing new was drawn.
  ASSERT_TRUE(print(QStringLiteral("ex_impressao_nota_avulsa_dravonne"), {7131}));
  EXPECT_TRUE(previewTexts().contains(QStringLiteral("3,86 [normal] ") + seis));
  EXPECT_EQ(committed(QStringLiteral("SELECT SEQUENCIA_NOTA FROM ZORDA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1")), numero);
}

// The demo invoice of fifteen lines runs over two forms of each of the three 66-line forms.
TEST_F(HostPrintTest, TheDemoInvoiceOfFifteenLinesCarriesOverTheDravonneForms) {
  for (const char* exportacao : {"ex_impressao_nota_avulsa_dravonne", "ex_impressao_nota_avulsa_dravonnenorte",
                                 "ex_impressao_nota_avulsa_solvenna"}) {
    SCOPED_TRACE(exportacao);
    // Each form prints the same invoice, so the list is emptied to keep the counts separate.
    dialogs.matrixPreviews.clear();
    ASSERT_TRUE(print(QString::fromUtf8(exportacao), {7132}));
    ASSERT_EQ(dialogs.matrixPreviews.size(), 1);
    EXPECT_EQ(dialogs.matrixPreviews.last().pages.size(), 2);
  }
}

// The demo invoice 7133 on the Halvisca forms: the number drawn from company 1's sequence, written
// onto the invoice (with the printed state), its title and the sequence; a second print reprints it.
// The demo invoice of fifteen lines runs over two Halvisca forms.
TEST_F(HostPrintTest, TheDemoInvoiceDrawsItsNumberOnTheHalviscaForm) {
  const QString sequencia = committed(QStringLiteral("SELECT SEQUENCIA_NOTA FROM ZORDA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1"));
  const QString numero = QString::number(sequencia.toLongLong() + 1);
  ASSERT_TRUE(print(QStringLiteral("ex_impressao_nota_avulsa_halvisca"), {7133}));
  ASSERT_EQ(dialogs.matrixPreviews.size(), 1);
  EXPECT_EQ(dialogs.matrixPreviews.last().pages.value(0).columns, 80);
  EXPECT_TRUE(previewTexts().contains(QStringLiteral("3,130 [normal] ") + numero));
  EXPECT_TRUE(previewTexts().contains(QStringLiteral("64,124 [normal] ") + numero));
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO || ':' || NOTA_SAIDA FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7133")),
            QStringLiteral("I:") + numero);
  EXPECT_EQ(committed(QStringLiteral("SELECT NUMERO_TITULO FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 71331")),
            numero + QStringLiteral("-1"));
  EXPECT_EQ(committed(QStringLiteral("SELECT SEQUENCIA_NOTA FROM ZORDA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1")), numero);
  // The reprint goes through the other Halvisca export and must still show the same number: the
  // number belongs to the invoice, not to the form that first printed it.
  ASSERT_TRUE(print(QStringLiteral("ex_ImpressaoNotaAvulsaHalviscaNovo"), {7133}));
  EXPECT_TRUE(previewTexts().contains(QStringLiteral("3,130 [normal] ") + numero));
  EXPECT_EQ(committed(QStringLiteral("SELECT SEQUENCIA_NOTA FROM ZORDA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1")), numero);
  // Drops the two previews of 7133, so that the counts below refer to invoice 7132 alone.
  dialogs.matrixPreviews.clear();
  ASSERT_TRUE(print(QStringLiteral("ex_impressao_nota_avulsa_halvisca"), {7132}));
  ASSERT_EQ(dialogs.matrixPreviews.size(), 1);
  EXPECT_EQ(dialogs.matrixPreviews.last().pages.size(), 2);
}

// The demo invoices on the Tavrelli forms: 7135 of company 1 on the main form (the number drawn from
// company 1's sequence, on the invoice, its titles and the sequence, the renumbered titles printed);
// 7136 of company 3 handed to company 3's form (one line higher: services, ISS, withheld taxes);
// 7137 of company 7 on its form, which stores the number and prints none. A reprint keeps them.
TEST_F(HostPrintTest, TheDemoInvoicesDrawTheirNumbersOnTheTavrelliForms) {
  // Runs its query on each call, so the same lambda gives the sequence before a print and after
  // it.
  auto seq = [&](int empresa) {
    return committed(QStringLiteral("SELECT SEQUENCIA_NOTA FROM ZORDA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = %1").arg(empresa));
  };
  // Joins state and number, so one comparison shows that the invoice was both marked and numbered.
  auto gravada = [&](int nota) {
    return committed(QStringLiteral("SELECT SITUACAO || ':' || NOTA_SAIDA FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = %1").arg(nota));
  };
  // Each company has its own sequence, and the expected number is read from it just before that
  // company's invoice is printed.
  const QString n1 = QString::number(seq(1).toLongLong() + 1);
  ASSERT_TRUE(print(QStringLiteral("ex_impressao_nota_avulsa_tavrelli"), {7135}));
  ASSERT_EQ(dialogs.matrixPreviews.size(), 1);
  EXPECT_EQ(dialogs.matrixPreviews.last().pages.value(0).columns, 166);
  EXPECT_TRUE(previewTexts().contains(QStringLiteral("2,63 [normal] XX")));
  // The printed title already carries the new number, so the titles must be renumbered before this
  // part of the form is filled in.
  EXPECT_TRUE(previewTexts().contains(QStringLiteral("17,2 [normal] ") + n1 + QStringLiteral("-1")));
  EXPECT_EQ(gravada(7135), QStringLiteral("I:") + n1);
  EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(NUMERO_TITULO, ',') WITHIN GROUP (ORDER BY NUMERO_TITULO)"
                                     " FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN (71351, 71352)")),
            n1 + QStringLiteral("-1,") + n1 + QStringLiteral("-2"));
  EXPECT_EQ(seq(1), n1);

  const QString n3 = QString::number(seq(3).toLongLong() + 1);
  ASSERT_TRUE(print(QStringLiteral("ex_impressao_nota_avulsa_tavrelli"), {7136}));
  EXPECT_TRUE(previewTexts().contains(QStringLiteral("1,63 [normal] XX")));
  EXPECT_TRUE(previewTexts().contains(QStringLiteral("33,2 [normal] Desossa de carcacas")));
  EXPECT_TRUE(previewTexts().contains(QStringLiteral("53,2 [normal] RETENCAO CONFORME LEI 10833/2003")));
  EXPECT_EQ(gravada(7136), QStringLiteral("I:") + n3);
  EXPECT_EQ(seq(3), n3);

  const QString n7 = QString::number(seq(7).toLongLong() + 1);
  ASSERT_TRUE(print(QStringLiteral("ex_impressao_nota_avulsa_tavrelli"), {7137}));
  // This form shows no number that could be looked for, so another text stands for the print and
  // the number is checked in the database only.
  EXPECT_TRUE(previewTexts().contains(QStringLiteral("43,21 [normal] 34,80")));
  EXPECT_EQ(gravada(7137), QStringLiteral("I:") + n7);
  EXPECT_EQ(seq(7), n7);

  // The invoices of companies 3 and 7 were printed in between; 7135 must still keep its own number
  // and company 1's sequence must not move.
  ASSERT_TRUE(print(QStringLiteral("ex_impressao_nota_avulsa_tavrelli"), {7135}));
  EXPECT_EQ(gravada(7135), QStringLiteral("I:") + n1);
  EXPECT_EQ(seq(1), n1);
  dialogs.matrixPreviews.clear();
  ASSERT_TRUE(print(QStringLiteral("ex_impressao_nota_avulsa_tavrelli"), {7132}));
  ASSERT_EQ(dialogs.matrixPreviews.size(), 1);
  EXPECT_EQ(dialogs.matrixPreviews.last().pages.size(), 2);
}

// The demo invoice 7134 on the Crestiva form: the print dialog, the preview, the number drawn from
// company 1's sequence and recorded on the invoice, its title and the sequence; a reprint keeps it.
TEST_F(HostPrintTest, TheDemoInvoiceDrawsItsNumberOnTheCrestivaForm) {
  const QString sequencia = committed(QStringLiteral("SELECT SEQUENCIA_NOTA FROM ZORDA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1"));
  const QString numero = QString::number(sequencia.toLongLong() + 1);
  const QString seis = numero.rightJustified(6, u'0');
  ASSERT_TRUE(print(QStringLiteral("ex_impressao_nota_avulsa_crestiva"), {7134}));
  // Checked before the reprint, as the count runs over the whole test and a further print could
  // raise it.
  EXPECT_EQ(dialogs.printerDialogCalls, 1);
  ASSERT_EQ(dialogs.matrixPreviews.size(), 1);
  EXPECT_TRUE(previewTexts().contains(QStringLiteral("7,148 [expandido] ") + seis));
  EXPECT_TRUE(previewTexts().contains(QStringLiteral("68,107 [expandido] ") + seis));
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO || ':' || NOTA_SAIDA FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7134")),
            QStringLiteral("I:") + numero);
  EXPECT_EQ(committed(QStringLiteral("SELECT NUMERO_TITULO FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 71341")),
            numero + QStringLiteral("-1"));
  EXPECT_EQ(committed(QStringLiteral("SELECT SEQUENCIA_NOTA FROM ZORDA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1")), numero);
  // Prints the invoice again now that it has its number: the same padded number must appear and
  // the sequence must stay where the first print left it.
  ASSERT_TRUE(print(QStringLiteral("ex_impressao_nota_avulsa_crestiva"), {7134}));
  EXPECT_TRUE(previewTexts().contains(QStringLiteral("7,148 [expandido] ") + seis));
  EXPECT_EQ(committed(QStringLiteral("SELECT SEQUENCIA_NOTA FROM ZORDA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1")), numero);
}

// The demo invoices of goods and services on the forms with two item areas: 7161 on one Tessik form
// (recorded), 7162 over two; 7161 again on the Rusdanne, Nuvalta, Guelvara, Calvetto and Vilqueto
// forms; 7163 of company 3 through the Folvasta export, printed and recorded on the Tessik form.
TEST_F(HostPrintTest, TheDemoInvoicesOfGoodsAndServicesPrintOnTheFormsWithTwoAreas) {
  auto situacao = [&](int nota) {
    return committed(QStringLiteral("SELECT SITUACAO FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = %1").arg(nota));
  };
  ASSERT_TRUE(print(QStringLiteral("ex_impressao_nota_avulsa_tessik"), {7161}));
  ASSERT_EQ(dialogs.matrixPreviews.size(), 1);
  EXPECT_TRUE(previewTexts().contains(QStringLiteral("5,100 [expandido] 003161")));
  EXPECT_TRUE(previewTexts().contains(QStringLiteral("53,8 [comp12] Imposto de Renda Retido na Fonte 1% : 5,00")));
  EXPECT_EQ(situacao(7161), QStringLiteral("I"));
  // This preview is added to that of 7161, and last() picks the newer one.
  ASSERT_TRUE(print(QStringLiteral("ex_impressao_nota_avulsa_tessik"), {7162}));
  EXPECT_EQ(dialogs.matrixPreviews.last().pages.size(), 2);
  // Pairs each export with the full entry expected for the number, so place and print style are
  // checked together with the value.
  const std::pair<const char*, const char*> formularios[] = {
      {"ex_impressao_nota_avulsa_rusdanne", "6,70 [expandido] 003161"},
      {"ex_impressao_nota_avulsa_nuvalta", "4,155 [normal] 003161"},
      {"ex_impressao_nota_avulsa_guelvara", "3,86 [normal] 003161"},
      {"ex_impressao_nota_avulsa_calvetto", "4,106 [comp12] 003161"},
      {"ex_ImpressaoNotaAvulsaVilqueto", "1,127 [comp12] 003161"}};
  for (const auto& [exportacao, numero] : formularios) {
    dialogs.matrixPreviews.clear();
    // The Tessik print has already marked 7161, so these are all further prints of a recorded
    // invoice. The export name is added to each message because the passes share the same lines.
    ASSERT_TRUE(print(QString::fromUtf8(exportacao), {7161})) << exportacao;
    ASSERT_EQ(dialogs.matrixPreviews.size(), 1) << exportacao;
    EXPECT_TRUE(previewTexts().contains(QString::fromUtf8(numero))) << exportacao;
  }
  dialogs.matrixPreviews.clear();
  // The result is not used here; print() reports a failed call itself.
  print(QStringLiteral("ex_impressao_nota_avulsa_folvasta"), {7163});
  ASSERT_EQ(dialogs.matrixPreviews.size(), 1);
  // The number stands at 5,100 in expanded print, just as on the Tessik form above. That is how
  // the test sees that the Folvasta export passed the invoice on.
  EXPECT_TRUE(previewTexts().contains(QStringLiteral("5,100 [expandido] 005101")));
  EXPECT_EQ(situacao(7163), QStringLiteral("I"));
}
