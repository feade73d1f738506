// The demo road of the Sorvalde layout: company 4's billed load 1031 from "Notas Faturadas" through
// "&Nota Fiscal": the preview shows the page with the drawn number and records nothing; a print
// records every invoice; load 1032's invoice of 21 item lines stops with the limit message. The same
// road with each form of the Calvetto design configured in turn.

#include "billing/screen/U_Faturamento.h"
#include "billing/invoices/U_nota_faturada.h"
#include "framework/PrintDispatch.h"
#include "framework/U_ZORDA.h"
#include "framework/tests/librarytest.h"
#include "printing/layouts/outgoing/U_ImpressaoNotaSaidaVilqueto.h"
#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Calvetto.h"
#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Brivatta.h"
#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Folvasta.h"
#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Gorvant_Continuo.h"
#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Halvisca.h"
#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Tavrelli.h"
#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Yastren.h"
#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Gorvant_Sorvalde.h"
#include "platform/printing/displayformat.h"
#include "platform/printing/matrixoutput.h"
#include "platform/printing/printdialogs.h"
#include "platform/printing/printerports.h"

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <dlfcn.h>

using namespace zorda::billing;
using namespace zorda::framework;
using namespace zorda::ui;

namespace {
// Presses the invoice print button of the billing screen against demo data and compares the
// outcome in three places: the pages produced, the messages shown and the database rows left
// behind. A test first picks a form by writing its export name into IMPRIME_NOTA_SAIDA, or keeps
// the configured one, then calls imprime, which selects invoices and clicks. Previews land in
// dialogos and printed documents in captura, while notas reads back the state and number of each
// invoice of the load. This pointer is null until SetUp aims it at the fixture's application, and
// the exports below refer to it, so it has to be set before a print.
TApplication* g_app = nullptr;
}

// Each export name here appears again in the table SetUp registers and, as text, in the tests that
// configure a form. The three spellings have to agree, including the mixed case of
// ex_ImpressaoNotaSaidaVilqueto, because the configured value is plain text that the compiler
// cannot check.
ZORDA_PRINT_EXPORT(g_app, NotaSaida, ex_impressao_nota_saida_gorvant_sorvalde,
                   zorda::layouts::saida::ImprimeNotaSaidaGorvantSorvalde)
ZORDA_PRINT_EXPORT(g_app, NotaSaida, ex_impressao_nota_saida_calvetto, zorda::layouts::saida::ImprimeNotaSaidaCalvetto)
ZORDA_PRINT_EXPORT(g_app, NotaSaida, ex_ImpressaoNotaSaidaVilqueto, zorda::layouts::saida::ImprimeNotaSaidaVilqueto)
ZORDA_PRINT_EXPORT(g_app, NotaSaida, ex_impressao_nota_saida_folvasta, zorda::layouts::saida::ImprimeNotaSaidaFolvasta)
ZORDA_PRINT_EXPORT(g_app, NotaSaida, ex_impressao_nota_saida_brivatta, zorda::layouts::saida::ImprimeNotaSaidaBrivatta)
ZORDA_PRINT_EXPORT(g_app, NotaSaida, ex_impressao_nota_saida_halvisca, zorda::layouts::saida::ImprimeNotaSaidaHalvisca)
ZORDA_PRINT_EXPORT(g_app, NotaSaida, ex_impressao_nota_saida_tavrelli, zorda::layouts::saida::ImprimeNotaSaidaTavrelli)
ZORDA_PRINT_EXPORT(g_app, NotaSaida, ex_impressao_nota_saida_yastren, zorda::layouts::saida::ImprimeNotaSaidaYastren)
ZORDA_PRINT_EXPORT(g_app, NotaSaida, ex_impressao_nota_saida_gorvant_continuo,
                   zorda::layouts::saida::ImprimeNotaSaidaGorvantContinuo)

namespace {

// GoogleTest builds a fresh fixture for each test, so dialogos and captura start anew every time
// and nothing printed by one test can be counted by the next.
class DemoSorvalde : public LibraryTest {
 protected:
  bool demoData() const override { return true; }
  // The base SetUp runs first because the statements below already use host and app. Derived
  // fixtures call this one before adding their own configuration.
  void SetUp() override {
    LibraryTest::SetUp();
    // Company 4 is the starting point for every test. Tests on loads of other companies call
    // SET_EMPRESA again with 6, 7, 8 or 9 before they call imprime.
    host.execute(QStringLiteral("BEGIN ZORDA.PKG_ZORDA.SET_EMPRESA(4); END;"));
    g_app = &app;
    // The null name makes dlopen return a handle to the running program itself, so the forms
    // linked into this test stand where a separately loaded library would. The table pairs each
    // export name with its function; a new form needs an entry here as well as an export above.
    setLibraryExports(&app, {dlopen(nullptr, RTLD_NOW),
                             {entradaImpressao<PrintFamily::NotaSaida>("ex_impressao_nota_saida_gorvant_sorvalde",
                                                                      &zorda::layouts::saida::ImprimeNotaSaidaGorvantSorvalde),
                              entradaImpressao<PrintFamily::NotaSaida>("ex_impressao_nota_saida_calvetto",
                                                                      &zorda::layouts::saida::ImprimeNotaSaidaCalvetto),
                              entradaImpressao<PrintFamily::NotaSaida>("ex_ImpressaoNotaSaidaVilqueto",
                                                                      &zorda::layouts::saida::ImprimeNotaSaidaVilqueto),
                              entradaImpressao<PrintFamily::NotaSaida>("ex_impressao_nota_saida_folvasta",
                                                                      &zorda::layouts::saida::ImprimeNotaSaidaFolvasta),
                              entradaImpressao<PrintFamily::NotaSaida>("ex_impressao_nota_saida_brivatta",
                                                                      &zorda::layouts::saida::ImprimeNotaSaidaBrivatta),
                              entradaImpressao<PrintFamily::NotaSaida>("ex_impressao_nota_saida_halvisca",
                                                                      &zorda::layouts::saida::ImprimeNotaSaidaHalvisca),
                              entradaImpressao<PrintFamily::NotaSaida>("ex_impressao_nota_saida_tavrelli",
                                                                      &zorda::layouts::saida::ImprimeNotaSaidaTavrelli),
                              entradaImpressao<PrintFamily::NotaSaida>("ex_impressao_nota_saida_yastren",
                                                                      &zorda::layouts::saida::ImprimeNotaSaidaYastren),
                              entradaImpressao<PrintFamily::NotaSaida>("ex_impressao_nota_saida_gorvant_continuo",
                                                                      &zorda::layouts::saida::ImprimeNotaSaidaGorvantContinuo)}});
  }
  // The invoice window and the export table are both tied to app, so they are released before the
  // base TearDown runs.
  void TearDown() override {
    liberaNotaFaturada(&app);
    setLibraryExports(&app, {});
    LibraryTest::TearDown();
  }
  // "&Nota Fiscal" on the given invoices of a load.
  void imprime(int romaneio, const QList<int>& notas) {
    // The callback ignores the billing screen it is handed and reaches the invoice list through
    // the global F_Nota_Faturada, which is therefore read inside the callback and not before it.
    sobreFaturamentoNoRomaneio(romaneio, [&](TF_Faturamento&) {
      TF_Nota_Faturada* l = F_Nota_Faturada;
      l->Show();
      // Clearing first leaves the requested invoices as the whole selection, whatever the list had
      // marked when shown.
      l->DBGrid1->ClearSelection();
      // Rows are matched by key, so their position in the grid does not matter. A requested
      // invoice that is not in the grid is passed over silently here, and it shows up later as a
      // missing document or an unchanged row.
      for (int row = 0; row < l->DBGrid1->rowCount(); ++row)
        if (notas.contains(l->DBGrid1->rowValue(row, QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).toInt()))
          l->DBGrid1->selectRow(row);
      // The dataset is placed on the first requested invoice, apart from the grid selection. A
      // failed ASSERT leaves just this lambda: the button is not clicked, yet the calling test
      // goes on to its own checks.
      ASSERT_TRUE(l->Q_Nota_Fiscal.locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), notas.first()));
      // The tests inspect pages, messages and rows as soon as imprime returns, so the whole print
      // has to finish within this click.
      l->b_imprime_nota->click();
    });
  }
  // Gives one string per load, with key, state and number joined by colons and ordered by key, for
  // example "53701:I:7101". One comparison thus covers the selected invoices and also those that
  // must stay untouched. In these tests a printed invoice reads I, while a refused one keeps G.
  QString notas(int romaneio) {
    return committed(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_NOTA_SAIDA || ':' || SITUACAO || ':' || NOTA_SAIDA, ',')"
                                    " WITHIN GROUP (ORDER BY SEQUENCIAL_NOTA_SAIDA) FROM ZORDA_MAT.NOTA_SAIDA"
                                    " WHERE SEQUENCIAL_ROMANEIO = %1").arg(romaneio));
  }
  static QString numeroDaPagina(const zorda::printing::MatrixDocument& d) {
    for (const auto& t : d.pages.at(0).texts)
      if (t.line == 3 && t.column == 120)
        return t.text;
    return {};
  }

  // Answers the print dialogs through onSetup and keeps the previews, so a test can switch between
  // preview and print without a user.
  zorda::printing::ScriptedPrintDialogs dialogos;
  // Collects the documents that were really printed; a refused invoice must leave it empty.
  zorda::printing::MatrixCapture captura;
};

}  // namespace

TEST_F(DemoSorvalde, PreviewEImpressaoDaCarga1031) {
  ScriptedMessages script;  // nothing is asked
  // Taken before the preview and compared after it, to show that previewing changes neither state
  // nor number.
  const QString antes = notas(1031);
  // 53102 was printed before as 2042: it prints its stored number; 53101 draws the next one.
  dialogos.onSetup = [](zorda::printing::MatrixSetupChoice& c) { c.preview = true; };
  imprime(1031, {53101, 53102});
  ASSERT_EQ(dialogos.matrixPreviews.size(), 2) << script.verify().toStdString();
  // The page with 2042 comes first although 53101 heads the list passed to imprime, so the order
  // of that list does not set the order of printing. Numbers are padded to six digits on this
  // form.
  EXPECT_EQ(numeroDaPagina(dialogos.matrixPreviews.at(0)), QStringLiteral("002042"));
  EXPECT_EQ(numeroDaPagina(dialogos.matrixPreviews.at(1)), QStringLiteral("002043"));
  EXPECT_EQ(dialogos.matrixPreviewButtons.value(1), zorda::printing::TStatBut::Inativo);
  EXPECT_EQ(notas(1031), antes);

  dialogos.onSetup = [](zorda::printing::MatrixSetupChoice& c) { c.preview = false; };  // printed this time
  // Emptied so that the count of two below covers the print run alone.
  captura.clear();
  imprime(1031, {53101, 53102});
  ASSERT_EQ(captura.documents().size(), 2);
  EXPECT_EQ(numeroDaPagina(captura.documents().at(0).document), QStringLiteral("002042"));
  // The print draws 2043 again, the same number the preview showed, which proves that the preview
  // did not use it up.
  EXPECT_EQ(numeroDaPagina(captura.documents().at(1).document), QStringLiteral("002043"));
  // 53101 and 53102 were selected and now read I; 53103 and 53104 were not, and keep their states
  // and the numbers 2041 and 2044.
  EXPECT_EQ(notas(1031), QStringLiteral("53101:I:2043,53102:I:2042,53103:C:2041,53104:G:2044"));
  // Titles take the invoice number plus a suffix. Ordered by key, 53101 and 53105 carry 2043-1 and
  // 2043-2, and 53102, between them, carries 2042-1.
  EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(NUMERO_TITULO, ',') WITHIN GROUP (ORDER BY SEQUENCIAL_TITULO_RECEBER)"
                                     " FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN (53101, 53102, 53105)")),
            QStringLiteral("2043-1,2042-1,2043-2"));
  // The sequence row holds the last number drawn, not the next one. It moves by the single new
  // number 2043, because 53102 reused its stored 2042.
  EXPECT_EQ(committed(QStringLiteral("SELECT SEQUENCIA_NOTA FROM ZORDA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 4")),
            QStringLiteral("2043"));
  // An empty string means the messages shown were exactly those scripted, here none.
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(DemoSorvalde, ANotaDe21LinhasParaComOLimite) {
  ScriptedMessages script;
  // The expectation is registered before imprime because the message appears during the click.
  script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("A nota possui mais itens que o permitido!"));
  imprime(1032, {53201});
  EXPECT_EQ(script.verify(), QString());
  EXPECT_TRUE(captura.documents().isEmpty());
  // The refused invoice keeps state G and the number 2045 it already had.
  EXPECT_EQ(notas(1032), QStringLiteral("53201:G:2045"));
}

// The Brivatta form: load 1037's invoice of 30 rows over two sheets, load 1033's foreign client with
// its contract and note; each recorded with its own number.
TEST_F(DemoSorvalde, BrivattaLevaAs30LinhasDaCarga1037ParaDuasFolhas) {
  // The statement has no WHERE clause and so sets every configuration row. It has to run before
  // imprime for the chosen form to be used.
  host.execute(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET IMPRIME_NOTA_SAIDA = 'ex_impressao_nota_saida_brivatta'"));
  ScriptedMessages script;
  // Load 1037 belongs to company 7, so this replaces the company 4 chosen in SetUp.
  host.execute(QStringLiteral("BEGIN ZORDA.PKG_ZORDA.SET_EMPRESA(7); END;"));
  imprime(1037, {53701});
  ASSERT_EQ(captura.documents().size(), 1) << script.verify().toStdString();
  const auto& trinta = captura.documents().at(0).document;
  ASSERT_EQ(trinta.pages.size(), 2);
  EXPECT_TRUE(trinta.pages.at(0).placedTexts().contains(QStringLiteral("59,2 [normal] Folha 01 / 02 - Continua...")));
  // The subtotal carried at the foot of the first sheet has to reappear at the head of the second:
  // 1.700,00 in both places.
  EXPECT_TRUE(trinta.pages.at(0).placedTexts().contains(QStringLiteral("36,28 [normal] A TRANSPORTAR....    1.700,00")));
  EXPECT_TRUE(trinta.pages.at(1).placedTexts().contains(QStringLiteral("19,10 [normal] DE TRANSPORTE .....  1.700,00")));
  // The number is checked on the second sheet too, padded from 7101 to 007101.
  EXPECT_TRUE(trinta.pages.at(1).placedTexts().contains(QStringLiteral("3,144 [expandido] 007101")));
  EXPECT_TRUE(trinta.pages.at(1).placedTexts().contains(QStringLiteral("44,12 [normal] 250,00")));
  // Two sheets still make one document and use one number.
  EXPECT_EQ(notas(1037), QStringLiteral("53701:I:7101"));
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(DemoSorvalde, BrivattaImprimeOClienteEstrangeiroDaCarga1033) {
  host.execute(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET IMPRIME_NOTA_SAIDA = 'ex_impressao_nota_saida_brivatta'"));
  ScriptedMessages script;
  imprime(1033, {53302});
  ASSERT_EQ(captura.documents().size(), 1) << script.verify().toStdString();
  const QStringList estrangeiro = captura.documents().at(0).document.pages.at(0).placedTexts();
  // A foreign client gets a zero-filled registration number in the usual mask, and ISENTO in the
  // field checked next.
  EXPECT_TRUE(estrangeiro.contains(QStringLiteral("11,104 [normal] 00.000.000/0000-00")));
  EXPECT_TRUE(estrangeiro.contains(QStringLiteral("15,106 [normal] ISENTO")));
  EXPECT_TRUE(estrangeiro.contains(QStringLiteral("52,60 [normal] 20417")));
  // The whole entry is compared, so the note's line has to end exactly at "2024/1".
  EXPECT_TRUE(estrangeiro.contains(QStringLiteral("54,1 [normal] Exportacao de carne bovina desossada congelada conforme a ordem de venda 2024/1")));
  // 53301 belongs to the same load but was not selected, so it stays at G.
  EXPECT_EQ(notas(1033), QStringLiteral("53301:G:2046,53302:I:2047"));
  EXPECT_EQ(script.verify(), QString());
}

// Load 1037's invoice of 30 rows on the continuous form of its company in "MS": two sheets carried
// line by line, the freight line with the freight base.
TEST_F(DemoSorvalde, ContinuoLevaAs30LinhasDaCarga1037ParaDuasFolhas) {
  host.execute(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET IMPRIME_NOTA_SAIDA = 'ex_impressao_nota_saida_gorvant_continuo'"));
  host.execute(QStringLiteral("BEGIN ZORDA.PKG_ZORDA.SET_EMPRESA(7); END;"));
  ScriptedMessages script;
  // Chooses printing explicitly, so the pages arrive in captura and not among the previews.
  dialogos.onSetup = [](zorda::printing::MatrixSetupChoice& c) { c.preview = false; };
  imprime(1037, {53701});
  ASSERT_EQ(captura.documents().size(), 1) << script.verify().toStdString();
  const auto& doc = captura.documents().at(0).document;
  ASSERT_EQ(doc.pages.size(), 2);
  // The same invoice carried 1.700,00 on the Brivatta form; here the sheet breaks later and
  // 2.500,00 goes over.
  EXPECT_TRUE(doc.pages.at(0).placedTexts().contains(QStringLiteral("53,10 [normal] A TRANSPORTAR....           2.500,00")));
  const QStringList segunda = doc.pages.at(1).placedTexts();
  // A substring search is used because the position and the amount after the label are not part of
  // this check.
  EXPECT_TRUE(std::any_of(segunda.begin(), segunda.end(), [](const QString& t) { return t.contains(QStringLiteral("Base Calculo FRETE:")); }));
  EXPECT_EQ(notas(1037), QStringLiteral("53701:I:7101"));
  EXPECT_EQ(script.verify(), QString());
}

// Load 1038 of company 8 (outside FRIG and SOAP): the list hands its invoice over in its key text and
// the Halvisca form draws and records its number.
TEST_F(DemoSorvalde, HalviscaImprimeACargaDaEmpresa8) {
  host.execute(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET IMPRIME_NOTA_SAIDA = 'ex_impressao_nota_saida_halvisca'"));
  // The company has to match the load: 1038 is billed by company 8.
  host.execute(QStringLiteral("BEGIN ZORDA.PKG_ZORDA.SET_EMPRESA(8); END;"));
  ScriptedMessages script;
  imprime(1038, {53801});
  ASSERT_EQ(captura.documents().size(), 1) << script.verify().toStdString();
  // This form prints the number without leading zeros, 8301 and not 008301.
  EXPECT_TRUE(captura.documents().at(0).document.pages.at(0).placedTexts().contains(QStringLiteral("3,130 [normal] 8301")));
  EXPECT_EQ(notas(1038), QStringLiteral("53801:I:8301"));
  EXPECT_EQ(script.verify(), QString());
}

// The same load on the Tavrelli form: the number drawn and recorded, the dollar titles converted at
// the emission date, the product's observation under its row and its lot stamped with the number.
TEST_F(DemoSorvalde, TavrelliImprimeACargaDaEmpresa8) {
  host.execute(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET IMPRIME_NOTA_SAIDA = 'ex_impressao_nota_saida_tavrelli'"));
  host.execute(QStringLiteral("BEGIN ZORDA.PKG_ZORDA.SET_EMPRESA(8); END;"));
  ScriptedMessages script;
  imprime(1038, {53801});
  ASSERT_EQ(captura.documents().size(), 1) << script.verify().toStdString();
  const QStringList p = captura.documents().at(0).document.pages.at(0).placedTexts();
  EXPECT_TRUE(p.contains(QStringLiteral("17,2 [normal] 8301-1"))) << p.join(u'\n').toStdString();
  // The rate depends on the day the test runs, so it is read from the database and not written as
  // a constant.
  auto indice = zorda::framework::novaQuery(QStringLiteral("SELECT ZORDA_FIN.VALOR_INDICE(2, TRUNC(SYSDATE)) FROM DUAL"));
  indice->open();
  // Repeats the conversion for a title of 50 dollars. With a rate of 5, for instance, the text
  // would be "250,00", and the check below would put 9 blanks before it to fill 15 columns.
  const QString convertido = zorda::printing::formatNumber(50 * indice->fields().at(0)->asFloat(), QStringLiteral("###,###,##0.00"));
  // With a rate of exactly 1 the converted and unconverted amounts would look the same and the
  // next check would prove nothing, so that case fails here.
  EXPECT_NE(convertido, QStringLiteral("50,00"));
  EXPECT_TRUE(p.contains(QStringLiteral("17,31 [normal] ") + QString(15 - convertido.size(), u' ') + convertido))
      << p.filter(QStringLiteral("17,")).join(u'\n').toStdString();
  // The blank after LOTE is part of the printed text and must stay in the expected string.
  EXPECT_TRUE(p.contains(QStringLiteral("22,7 [comp17] CONSERVAR ENTRE 0 E 4 GRAUS - LOTE ")));
  EXPECT_EQ(notas(1038), QStringLiteral("53801:I:8301"));
  // Reads the product ledger row directly, because the number stamped on the lot does not appear
  // in what notas returns.
  auto q = zorda::framework::novaQuery(QStringLiteral("SELECT DOCUMENTO FROM ZORDA_VEN.CONTA_CORRENTE_PRODUTO WHERE SEQ_CONTA_CORRENTE = 538011"));
  q->open();
  EXPECT_EQ(q->fields().at(0)->asString(), QStringLiteral("8301"));
  EXPECT_EQ(script.verify(), QString());
}

// The Yastren form on the demo plant: load 1971's invoice of 16 rows carried to a second sheet and the
// foreign client's invoice with its container's rate, both on the port of billing type 3.
class DemoYastren : public DemoSorvalde {
 protected:
  // The base SetUp comes first, as it registers the export that the configuration then names.
  void SetUp() override {
    DemoSorvalde::SetUp();
    host.execute(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET IMPRIME_NOTA_SAIDA = 'ex_impressao_nota_saida_yastren'"));
    // Output for LPT3 goes to a file in the temporary directory, so no device is needed. The
    // directory is a member, hence it already exists when SetUp runs and lasts until the fixture
    // is destroyed.
    zorda::printing::PrinterPorts::setTarget(QStringLiteral("LPT3"), dir.filePath(QStringLiteral("LPT3")));
  }
  // Both indexes count from zero, so pagina(0, 1) is the second sheet of the first document. The
  // value calls return an empty default for an index out of range, so a missing page fails its
  // check instead of aborting the run.
  QStringList pagina(int documento, int n) { return captura.documents().value(documento).document.pages.value(n).placedTexts(); }
  QTemporaryDir dir;
};

TEST_F(DemoYastren, AsDezesseisLinhasEOClienteEstrangeiroDaCarga1971) {
  ScriptedMessages script;
  // No company is set here, so the load is printed under company 4 from the base SetUp.
  imprime(1971, {59101, 59102});
  ASSERT_EQ(captura.documents().size(), 2) << script.verify().toStdString();
  ASSERT_EQ(captura.documents().at(0).document.pages.size(), 2);
  const QStringList segunda = pagina(0, 1);
  // rows 15 and 16 after the 14 carried in (14 x 100,00)
  EXPECT_TRUE(segunda.contains(QStringLiteral("20,10 [normal] DE TRANSPORTE .....  1.400,00"))) << segunda.join(u'\n').toStdString();
  EXPECT_TRUE(segunda.contains(QStringLiteral("22,12 [normal] Corte bovino especial 16")));
  EXPECT_TRUE(segunda.contains(QStringLiteral("56,2 [normal] Folha 02 / 02")));
  const QStringList estrangeiro = pagina(1, 0);
  // the container's rate 5,4321 in three decimals
  EXPECT_TRUE(estrangeiro.contains(QStringLiteral("53,2 [normal] COTACAO Dolar R$5,432"))) << estrangeiro.join(u'\n').toStdString();
  EXPECT_EQ(notas(1971), QStringLiteral("59101:I:2101,59102:I:2102"));
  EXPECT_EQ(script.verify(), QString());
}

// Load 1981 of company 6 goes to company 6's own form (166 columns, through the print dialog) with its
// three due dates and is recorded under company 6's series.
TEST_F(DemoYastren, AEmpresaSeisImprimeNoSeuFormulario) {
  // The configured export is still the Yastren one; changing the company alone leads to the other
  // form.
  host.execute(QStringLiteral("BEGIN ZORDA.PKG_ZORDA.SET_EMPRESA(6); END;"));
  ScriptedMessages script;
  imprime(1981, {59811});
  ASSERT_EQ(captura.documents().size(), 1) << script.verify().toStdString();
  EXPECT_EQ(captura.documents().at(0).document.pages.size(), 1);
  // The page width tells company 6's form apart from the other one.
  EXPECT_EQ(captura.documents().at(0).document.pages.at(0).columns, 166);
  const QStringList p = pagina(0, 0);
  EXPECT_TRUE(p.contains(QStringLiteral("4,108 [normal] XX"))) << p.join(u'\n').toStdString();
  // three titles on three dates, one each: the first date returned alone
  EXPECT_TRUE(p.contains(QStringLiteral("56,5 [normal] Data Vencimento: ") +
                         scalar(QStringLiteral("SELECT TO_CHAR(TRUNC(SYSDATE) + 30, 'DD/MM/YYYY') FROM DUAL"))))
      << p.join(u'\n').toStdString();
  EXPECT_TRUE(p.contains(QStringLiteral("21,22 [normal] Corte bovino especial 02"))) << p.join(u'\n').toStdString();
  // Exactly one printer dialog is expected for the one invoice.
  EXPECT_EQ(dialogos.printerDialogCalls, 1);
  EXPECT_EQ(notas(1981), QStringLiteral("59811:I:6101"));
  EXPECT_EQ(committed(QStringLiteral("SELECT SERIE FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 59811")), QStringLiteral("6"));
  EXPECT_EQ(script.verify(), QString());
}

// Load 1991 of company 9, whose sales parameters carry no series: the form asks for it and nothing of
// the invoice is printed or recorded.
TEST_F(DemoYastren, AEmpresaSemSerieERecusada) {
  host.execute(QStringLiteral("BEGIN ZORDA.PKG_ZORDA.SET_EMPRESA(9); END;"));
  ScriptedMessages script;
  // The text includes the company number, so it also proves that company 9 was in force during the
  // print.
  script.expectMessage(
      TMsgDlgType::mtWarning, QStringLiteral("É necessário informar a Série no Cadastro de Parâmetros de Vendas, na aba Faturamento, para a empresa 9."));
  imprime(1991, {59911});
  EXPECT_EQ(captura.documents().size(), 0);
  // The invoice keeps G and its stored number 9101, which shows the refusal came before anything
  // was recorded.
  EXPECT_EQ(notas(1991), QStringLiteral("59911:G:9101"));
  EXPECT_EQ(script.verify(), QString());
}

namespace {

// The three forms of the Calvetto design, each configured in turn, and where each prints its number.
struct Forma {
  // Serves as the value bound into IMPRIME_NOTA_SAIDA and as the key for checks that apply to one
  // form, so it must be a name registered in SetUp.
  const char* exportacao;
  // Line and column of the invoice number on the first page, compared exactly by texto.
  int linha, coluna;
};
class DemoCalvetto : public DemoSorvalde, public ::testing::WithParamInterface<Forma> {
 protected:
  // Returns "<nada>" when nothing stands at the position, so a failure message tells a missing
  // text from an empty one.
  static QString texto(const zorda::printing::MatrixDocument& d, int linha, int coluna) {
    for (const auto& t : d.pages.at(0).texts)
      if (t.line == linha && t.column == coluna)
        return t.text;
    return QStringLiteral("<nada>");
  }
};

}  // namespace

TEST_P(DemoCalvetto, PreviewEImpressaoDaCarga1031) {
  const Forma forma = GetParam();
  // The three forms share this body, so the trace adds the export name to any failure.
  SCOPED_TRACE(forma.exportacao);
  // The name is bound as a parameter because it changes with each run of the test.
  host.execute(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET IMPRIME_NOTA_SAIDA = :n"),
               {{QStringLiteral("n"), QLatin1String(forma.exportacao)}});
  ScriptedMessages script;
  const QString antes = notas(1031);
  dialogos.onSetup = [](zorda::printing::MatrixSetupChoice& c) { c.preview = true; };
  imprime(1031, {53101, 53102});
  ASSERT_EQ(dialogos.matrixPreviews.size(), 2) << script.verify().toStdString();
  // The number is looked up at the position given for this form; the second preview is the one
  // with the newly drawn 2043.
  EXPECT_EQ(texto(dialogos.matrixPreviews.at(1), forma.linha, forma.coluna), QStringLiteral("002043"));
  EXPECT_EQ(dialogos.matrixPreviewButtons.value(1), zorda::printing::TStatBut::Inativo);
  EXPECT_EQ(notas(1031), antes);

  dialogos.onSetup = [](zorda::printing::MatrixSetupChoice& c) { c.preview = false; };
  captura.clear();
  imprime(1031, {53101, 53102});
  ASSERT_EQ(captura.documents().size(), 2);
  EXPECT_EQ(texto(captura.documents().at(0).document, forma.linha, forma.coluna), QStringLiteral("002042"));
  EXPECT_EQ(texto(captura.documents().at(1).document, forma.linha, forma.coluna), QStringLiteral("002043"));
  if (QLatin1String(forma.exportacao) == QLatin1String("ex_impressao_nota_saida_folvasta")) {
    EXPECT_EQ(texto(captura.documents().at(1).document, 67, 12), QStringLiteral("Valdir Souza Campos"));
    EXPECT_EQ(texto(captura.documents().at(1).document, 67, 133), QStringLiteral("521.846.390-60"));
  }
  EXPECT_EQ(notas(1031), QStringLiteral("53101:I:2043,53102:I:2042,53103:C:2041,53104:G:2044"));
  // The titles must end up as they do with the default form, since the numbering does not depend
  // on the layout.
  EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(NUMERO_TITULO, ',') WITHIN GROUP (ORDER BY SEQUENCIAL_TITULO_RECEBER)"
                                     " FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN (53101, 53102, 53105)")),
            QStringLiteral("2043-1,2042-1,2043-2"));
  EXPECT_EQ(script.verify(), QString());
}

// The limit must stop each of the three forms with the same message, and again nothing is printed
// or recorded.
TEST_P(DemoCalvetto, ANotaDe21LinhasParaComOLimite) {
  host.execute(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET IMPRIME_NOTA_SAIDA = :n"),
               {{QStringLiteral("n"), QLatin1String(GetParam().exportacao)}});
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("A nota possui mais itens que o permitido!"));
  imprime(1032, {53201});
  EXPECT_EQ(script.verify(), QString());
  EXPECT_TRUE(captura.documents().isEmpty());
  EXPECT_EQ(notas(1032), QStringLiteral("53201:G:2045"));
}

INSTANTIATE_TEST_SUITE_P(Formas, DemoCalvetto,
                         ::testing::Values(Forma{"ex_impressao_nota_saida_calvetto", 4, 106},
                                           Forma{"ex_ImpressaoNotaSaidaVilqueto", 1, 127},
                                           Forma{"ex_impressao_nota_saida_folvasta", 7, 106}));

// The test has its own main because Qt widgets can be created only once a QApplication exists, and
// the screens are built inside the tests.
int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  // The result is the exit code, nonzero when any test fails; qapp lives until all tests have
  // finished.
  return RUN_ALL_TESTS();
}
