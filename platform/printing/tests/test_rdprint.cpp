#include "platform/printing/matrixdocument.h"
#include "platform/printing/matrixoutput.h"
#include "platform/printing/printdialogs.h"
#include "platform/printing/printerports.h"
#include "platform/printing/printerror.h"
#include "platform/printing/rdprint.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QProcess>
#include <QTemporaryDir>

using namespace zorda::printing;

namespace {

// Every test runs with scripted dialogs and the capture, as a layout test would.
class MatrixPrinter : public ::testing::Test {
 protected:
  ScriptedPrintDialogs dialogs;
  MatrixCapture capture;
  TRDprint rd;

  void SetUp() override {
    rd.TamanhoQteLinhas = 10;
    rd.TamanhoQteColunas = 40;
    rd.TamanhoQteLPP = TLinha::Oito;
    rd.FonteTamanhoPadrao = TSize::S12cpp;
  }

  // Prints one invoice-like block on the current page.
  void invoice(const QString& number) {
    rd.Imp(1, 1, QStringLiteral("NOTA ") + number);
    rd.ImpF(2, 5, QStringLiteral("TOTAL ") + number, TTipoFonte::negrito);
  }
};

}  // namespace

TEST_F(MatrixPrinter, CapturesGridPlacedTextsStylesAndGeometry) {
  rd.Abrir();
  rd.Imp(1, 1, QStringLiteral("Ação nº 1"));
  rd.ImpF(2, 5, QStringLiteral("NEGRITO"), TTipoFonte::negrito | TTipoFonte::expandido);
  rd.ImpF(3, 2, QStringLiteral("comp"), TTipoFonte::comp17);
  rd.Imp(5, 36, QStringLiteral("ALEM DA COLUNA 40"));  // layouts print past the nominal width
  rd.Imp(6, 1, QStringLiteral("AAAA"));
  rd.Imp(6, 3, QStringLiteral("BB"));  // overlapping texts are all kept
  rd.Fechar();

  ASSERT_EQ(capture.documents().size(), 1);
  const CapturedDocument& doc = capture.documents().first();
  EXPECT_EQ(doc.destination.toString(), QStringLiteral("spooler:"));
  ASSERT_EQ(doc.document.pages.size(), 1);
  const MatrixPage& page = doc.document.pages.first();
  EXPECT_EQ(page.lines, 10);
  EXPECT_EQ(page.columns, 40);
  EXPECT_EQ(page.lpp, TLinha::Oito);
  EXPECT_EQ(page.pitch, TSize::S12cpp);

  const QStringList grid = page.grid();
  ASSERT_EQ(grid.size(), 10);
  EXPECT_EQ(grid.at(0), QStringLiteral("Acao no 1"));
  EXPECT_EQ(grid.at(1), QStringLiteral("    NEGRITO"));
  EXPECT_EQ(grid.at(2), QStringLiteral(" comp"));
  EXPECT_EQ(grid.at(4), QString(35, QLatin1Char(' ')) + QStringLiteral("ALEM DA COLUNA 40"));
  EXPECT_EQ(grid.at(5), QStringLiteral("AABB"));

  const QStringList texts = page.placedTexts();
  EXPECT_EQ(texts, (QStringList{
                       QStringLiteral("1,1 [normal] Acao no 1"),
                       QStringLiteral("2,5 [negrito+expandido] NEGRITO"),
                       QStringLiteral("3,2 [comp17] comp"),
                       QStringLiteral("5,36 [normal] ALEM DA COLUNA 40"),
                       QStringLiteral("6,1 [normal] AAAA"),
                       QStringLiteral("6,3 [normal] BB"),
                   }));
  const QString text = MatrixCapture::toText(doc);
  EXPECT_TRUE(text.contains(QStringLiteral("=== pagina 1 (10 linhas x 40 colunas, 8 lpp, 12 cpp) ===")));
  EXPECT_TRUE(text.contains(QStringLiteral("  6|AABB")));
}

TEST_F(MatrixPrinter, TextsPlacedOffThePageAreSkippedSilently) {
  // 10 lines x 40 columns: a column past 40 or below 1, a line outside 1 to 999 is not printed;
  // a text starting on the page and running past it, or a line below the page's 10, is kept.
  rd.skipOffPageTexts = true;
  rd.Abrir();
  rd.Imp(1, 40, QStringLiteral("ULTIMA COLUNA"));
  rd.Imp(2, 41, QStringLiteral("ALEM"));
  rd.Imp(3, 0, QStringLiteral("ANTES"));
  rd.Imp(0, 1, QStringLiteral("LINHA 0"));
  rd.Imp(1000, 1, QStringLiteral("LINHA 1000"));
  rd.Imp(-1, 5, QStringLiteral("NEGATIVA"));
  rd.ImpF(999, 1, QStringLiteral("LINHA 999"), TTipoFonte::comp17);
  rd.Imp(12, 3, QStringLiteral("ABAIXO DA PAGINA"));
  rd.Novapagina();
  rd.TamanhoQteColunas = 50;  // the next page is wider
  rd.Novapagina();
  rd.Imp(1, 45, QStringLiteral("LARGA"));
  rd.Fechar();

  ASSERT_EQ(capture.documents().size(), 1);
  const MatrixDocument& doc = capture.documents().first().document;
  ASSERT_EQ(doc.pages.size(), 3);
  EXPECT_EQ(doc.pages.at(0).placedTexts(), (QStringList{
                                               QStringLiteral("1,40 [normal] ULTIMA COLUNA"),
                                               QStringLiteral("999,1 [comp17] LINHA 999"),
                                               QStringLiteral("12,3 [normal] ABAIXO DA PAGINA"),
                                           }));
  EXPECT_TRUE(doc.pages.at(1).placedTexts().isEmpty());
  EXPECT_EQ(doc.pages.at(2).placedTexts(), QStringList{QStringLiteral("1,45 [normal] LARGA")});

  // Off (the default): every text stays where it was placed.
  rd.skipOffPageTexts = false;
  rd.TamanhoQteColunas = 40;
  rd.Abrir();
  rd.Imp(2, 41, QStringLiteral("ALEM"));
  rd.Imp(0, 1, QStringLiteral("LINHA 0"));
  rd.Fechar();
  ASSERT_EQ(capture.documents().size(), 2);
  EXPECT_EQ(capture.documents().at(1).document.pages.at(0).placedTexts(),
            (QStringList{QStringLiteral("2,41 [normal] ALEM"), QStringLiteral("0,1 [normal] LINHA 0")}));
}

TEST_F(MatrixPrinter, AccentsAreKeptWhenTheInstanceSaysSo) {
  rd.stripAccents = false;
  rd.Abrir();
  rd.Imp(1, 1, QStringLiteral("Ação"));
  rd.Fechar();
  EXPECT_EQ(capture.documents().first().document.pages.first().grid().first(), QStringLiteral("Ação"));
}

TEST(MatrixAccents, EachAccentedLetterPrintsAsItsPlainOne) {
  struct Caso { const char* texto; const char* impresso; } casos[] = {
      {"PICANHA BOVINA 1KG", "PICANHA BOVINA 1KG"},
      {"", ""},
      {"Ação", "Acao"},
      {"ACÉM", "ACEM"},
      {"áàâãäå ÁÀÂÃÄÅ éèêë ÉÈÊË íìîï ÍÌÎÏ", "aaaaaa AAAAAA eeee EEEE iiii IIII"},
      {"óòôõö ÓÒÔÕÖ úùûü ÚÙÛÜ çÇ ñÑ ýÿÝ", "ooooo OOOOO uuuu UUUU cC nN yyY"},
      {"Nº 5 1ª 20°C", "No 5 1a 20oC"},
      {"D´ÁGUA", "D'AGUA"},
      {"A¨B", "AB"},
      {"ĀĉŐ", "AcO"},
      {"ﬁLÉ", "fiLE"},
      {"€ 5", "? 5"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(stripAccents(QString::fromUtf8(c.texto)), QString::fromUtf8(c.impresso)) << c.texto;
}

TEST_F(MatrixPrinter, GeometryStaysOnTheComponentAndEachPageKeepsItsOwn) {
  rd.Abrir();
  rd.Imp(1, 1, QStringLiteral("A"));
  rd.TamanhoQteLinhas = 20;
  rd.FonteTamanhoPadrao = TSize::S20cpp;
  rd.Novapagina();
  rd.Imp(1, 1, QStringLiteral("B"));
  rd.Fechar();
  rd.Abrir();  // a later layout that sets nothing gets what the last one left
  rd.Imp(1, 1, QStringLiteral("C"));
  rd.Fechar();

  ASSERT_EQ(capture.documents().size(), 2);
  const auto& first = capture.documents().at(0).document.pages;
  EXPECT_EQ(first.at(0).lines, 10);
  EXPECT_EQ(first.at(0).pitch, TSize::S12cpp);
  EXPECT_EQ(first.at(1).lines, 20);
  EXPECT_EQ(first.at(1).pitch, TSize::S20cpp);
  EXPECT_EQ(capture.documents().at(1).document.pages.at(0).lines, 20);
}

// A layout that sets its own page after the printer was opened: the empty page takes it; a page
// already printed on keeps its geometry.
TEST_F(MatrixPrinter, AnEmptyPageTakesTheGeometrySetAfterOpening) {
  rd.Abrir();
  rd.TamanhoQteColunas = 94;
  rd.FonteTamanhoPadrao = TSize::S10cpp;
  rd.aplicaGeometriaNaPagina();
  rd.Imp(1, 1, QStringLiteral("A"));
  rd.TamanhoQteColunas = 60;
  rd.aplicaGeometriaNaPagina();
  rd.Fechar();
  rd.aplicaGeometriaNaPagina();  // closed: nothing to do
  ASSERT_EQ(capture.documents().size(), 1);
  const MatrixPage& page = capture.documents().at(0).document.pages.at(0);
  EXPECT_EQ(page.columns, 94);
  EXPECT_EQ(page.pitch, TSize::S10cpp);
  EXPECT_EQ(page.lines, 10);
}

TEST_F(MatrixPrinter, CancelledSetupReturnsFalseDropsTheJobAndRefusesMoreText) {
  dialogs.setupAnswers = {false};
  int cancels = 0;
  rd.OnCancel = [&] { ++cancels; };
  rd.Abrir();
  rd.Imp(1, 1, QStringLiteral("antes do setup"));
  EXPECT_FALSE(rd.Setup());
  EXPECT_EQ(cancels, 1);
  EXPECT_THROW(rd.Imp(1, 1, QStringLiteral("depois")), PrintCancelled);
  rd.Fechar();
  EXPECT_TRUE(capture.documents().isEmpty());

  // The next job prints normally.
  rd.Abrir();
  EXPECT_TRUE(rd.Setup());
  rd.Imp(1, 1, QStringLiteral("ok"));
  rd.Fechar();
  ASSERT_EQ(capture.documents().size(), 1);
  EXPECT_EQ(capture.documents().first().document.pages.first().grid().first(), QStringLiteral("ok"));
}

TEST_F(MatrixPrinter, CancelHandlerThatAbortsEndsTheLayout) {
  dialogs.setupAnswers = {false};
  rd.OnCancel = [] { throw PrintCancelled(); };
  rd.Abrir();
  EXPECT_THROW(rd.Setup(), PrintCancelled);
  EXPECT_TRUE(capture.documents().isEmpty());
}

TEST_F(MatrixPrinter, SetupCancelledBeforeOpeningStillRefusesTheJob) {
  dialogs.setupAnswers = {false};
  EXPECT_FALSE(rd.Setup());
  rd.Abrir();
  EXPECT_THROW(rd.Imp(1, 1, QStringLiteral("x")), PrintCancelled);
  rd.Fechar();
  EXPECT_TRUE(capture.documents().isEmpty());
}

TEST_F(MatrixPrinter, SetupChoicesApply) {
  dialogs.onSetup = [](MatrixSetupChoice& c) {
    c.printerName = QStringLiteral("Epson-FX");
    c.copies = 2;
  };
  rd.Abrir();
  ASSERT_TRUE(rd.Setup());
  rd.Imp(1, 1, QStringLiteral("x"));
  rd.Fechar();
  ASSERT_EQ(capture.documents().size(), 1);
  EXPECT_EQ(capture.documents().first().destination.toString(), QStringLiteral("spooler:Epson-FX"));
  EXPECT_EQ(capture.documents().first().document.copies, 2);
}

TEST_F(MatrixPrinter, FailureInOneJobRunDiscardsOnlyTheUnfinishedInvoice) {
  rd.Abrir();
  invoice(QStringLiteral("1"));
  rd.Novapagina();  // invoice 1 takes two sheets
  rd.Imp(1, 1, QStringLiteral("NOTA 1 FOLHA 2"));
  rd.commitDocument();  // its printed state is committed
  rd.Novapagina();
  invoice(QStringLiteral("2"));
  rd.Novapagina();
  rd.Imp(1, 1, QStringLiteral("NOTA 2 FOLHA 2"));
  // invoice 2 fails before its post-print update; the dispatch cleans up
  TRDprint::abandonOpenJobs();

  EXPECT_FALSE(rd.isOpen());
  ASSERT_EQ(capture.documents().size(), 1);
  const auto& pages = capture.documents().first().document.pages;
  ASSERT_EQ(pages.size(), 2);
  EXPECT_EQ(pages.at(0).grid().first(), QStringLiteral("NOTA 1"));
  EXPECT_EQ(pages.at(1).grid().first(), QStringLiteral("NOTA 1 FOLHA 2"));
}

TEST_F(MatrixPrinter, TextPlacedOnACommittedPageAfterTheCommitIsDropped) {
  rd.Abrir();
  invoice(QStringLiteral("1"));
  rd.commitDocument();
  rd.Imp(5, 1, QStringLiteral("NOTA 2 NA MESMA FOLHA"));
  rd.abandon();
  ASSERT_EQ(capture.documents().size(), 1);
  const auto& texts = capture.documents().first().document.pages.first().texts;
  ASSERT_EQ(texts.size(), 2);
  EXPECT_EQ(texts.at(1).text, QStringLiteral("TOTAL 1"));
}

TEST_F(MatrixPrinter, NothingCommittedNothingPrinted) {
  rd.Abrir();
  invoice(QStringLiteral("1"));
  rd.abandon();
  EXPECT_TRUE(capture.documents().isEmpty());
}

TEST_F(MatrixPrinter, OpeningAgainDropsTheAbandonedPerInvoiceJob) {
  rd.Abrir();
  invoice(QStringLiteral("1"));  // fails before Fechar
  rd.Abrir();
  invoice(QStringLiteral("2"));
  rd.Fechar();
  ASSERT_EQ(capture.documents().size(), 1);
  EXPECT_EQ(capture.documents().first().document.pages.first().grid().first(), QStringLiteral("NOTA 2"));
}

TEST_F(MatrixPrinter, DestroyingTheComponentSendsTheCommittedPart) {
  {
    TRDprint other;
    other.Abrir();
    other.Imp(1, 1, QStringLiteral("COMMITTED"));
    other.commitDocument();
    other.Novapagina();
    other.Imp(1, 1, QStringLiteral("UNFINISHED"));
  }
  ASSERT_EQ(capture.documents().size(), 1);
  ASSERT_EQ(capture.documents().first().document.pages.size(), 1);
  EXPECT_EQ(capture.documents().first().document.pages.first().grid().first(), QStringLiteral("COMMITTED"));
}

TEST_F(MatrixPrinter, PreviewHonoursThePrintButtonState) {
  dialogs.pressPrintInPreview = true;
  rd.OpcoesPreview.Preview = true;
  rd.OpcoesPreview.BotaoImprimir = TStatBut::Inativo;
  rd.Abrir();
  invoice(QStringLiteral("1"));
  rd.Fechar();
  ASSERT_EQ(dialogs.matrixPreviews.size(), 1);
  EXPECT_EQ(dialogs.matrixPreviewButtons.first(), TStatBut::Inativo);
  ASSERT_EQ(capture.documents().size(), 1);
  EXPECT_EQ(capture.documents().first().destination.toString(), QStringLiteral("preview"));

  rd.OpcoesPreview.BotaoImprimir = TStatBut::Ativo;
  rd.Abrir();
  invoice(QStringLiteral("2"));
  rd.Fechar();
  ASSERT_EQ(capture.documents().size(), 3);
  EXPECT_EQ(capture.documents().at(1).destination.toString(), QStringLiteral("preview"));
  EXPECT_EQ(capture.documents().at(2).destination.toString(), QStringLiteral("spooler:"));
}

TEST_F(MatrixPrinter, PreviewChosenInTheSetupDialog) {
  dialogs.onSetup = [](MatrixSetupChoice& c) { c.preview = true; };
  rd.Abrir();
  ASSERT_TRUE(rd.Setup());
  EXPECT_TRUE(rd.OpcoesPreview.Preview);
  rd.Imp(1, 1, QStringLiteral("x"));
  rd.Fechar();
  EXPECT_EQ(dialogs.matrixPreviews.size(), 1);
}

TEST_F(MatrixPrinter, PortJobsGoToThePortNamed) {
  rd.UsaGerenciadorImpr = false;
  rd.PortaComunicacao = QStringLiteral("LPT2");
  rd.Abrir();
  rd.Imp(1, 1, QStringLiteral("x"));
  rd.Fechar();
  EXPECT_EQ(capture.documents().first().destination.toString(), QStringLiteral("port:LPT2"));
}

TEST_F(MatrixPrinter, TextWithoutAnOpenJobIsAnError) {
  EXPECT_THROW(rd.Imp(1, 1, QStringLiteral("x")), PrintError);
}

// ------------------------------------------------------------------ real back ends

TEST(MatrixBackEnds, RawBytesReachTheDeviceTheSettingNames) {
  QTemporaryDir dir;
  const QString device = dir.filePath(QStringLiteral("lp0"));
  PrinterPorts::setTarget(QStringLiteral("LPT1"), device);
  TRDprint rd;
  rd.UsaGerenciadorImpr = false;
  rd.TamanhoQteLinhas = 3;
  rd.FonteTamanhoPadrao = TSize::S10cpp;
  rd.Abrir();
  rd.Imp(1, 11, QStringLiteral("NOTA"));
  rd.ImpF(2, 1, QStringLiteral("GRANDE"), TTipoFonte::expandido);
  rd.Novapagina();
  rd.Imp(1, 1, QStringLiteral("FOLHA 2"));
  rd.Fechar();
  PrinterPorts::setTarget(QStringLiteral("LPT1"), QString());

  QFile f(device);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  EXPECT_TRUE(bytes.startsWith(QByteArray("\x1b@")));
  EXPECT_EQ(bytes.count('\x0c'), 2);                                // one form feed per page
  EXPECT_TRUE(bytes.contains(QByteArray("\x1b$\x3c\x00NOTA", 8)));  // column 11 at 10 cpi = 60/60 inch
  EXPECT_TRUE(bytes.contains(QByteArray("\x1bW\x01GRANDE\x1bW\x00", 12)));
  EXPECT_TRUE(bytes.contains("FOLHA 2"));
  EXPECT_TRUE(
      bytes.contains(QByteArray("\x1b"
                                "C\x03",
                                3)));
}

TEST(MatrixBackEnds, UnconfiguredPortIsReportedByName) {
  TRDprint rd;
  rd.UsaGerenciadorImpr = false;
  rd.PortaComunicacao = QStringLiteral("LPT9");
  rd.Abrir();
  rd.Imp(1, 1, QStringLiteral("x"));
  try {
    rd.Fechar();
    FAIL() << "expected PrintError";
  } catch (const PrintError& e) {
    EXPECT_EQ(e.message(), QStringLiteral("Porta de impressão não configurada nesta estação: LPT9"));
  }
}

TEST(MatrixBackEnds, PdfFileHoldsTheTexts) {
  QTemporaryDir dir;
  TRDprint rd;
  rd.pdfFile = dir.filePath(QStringLiteral("nota.pdf"));
  rd.TamanhoQteLinhas = 20;
  rd.TamanhoQteColunas = 80;
  rd.Abrir();
  rd.Imp(2, 5, QStringLiteral("NOTA FISCAL 000123"));
  rd.Novapagina();
  rd.Imp(3, 70, QStringLiteral("PASSA DA COLUNA OITENTA"));
  rd.Fechar();

  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), rd.pdfFile, QStringLiteral("-")});
  ASSERT_TRUE(p.waitForFinished());
  const QString text = QString::fromUtf8(p.readAllStandardOutput());
  EXPECT_TRUE(text.contains(QStringLiteral("NOTA FISCAL 000123"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("PASSA DA COLUNA OITENTA"))) << text.toStdString();
  EXPECT_EQ(text.count(QLatin1Char('\f')), 2);
}

// The set-up dialog as the operator sees it: the default printer, the system's printers and "PDF",
// which prints to the file typed beside it; the layout's texts are then in that file.
TEST(MatrixBackEnds, TheSetupDialogOffersPrintingToAPdfFile) {
  QTemporaryDir dir;
  const QString arquivo = dir.filePath(QStringLiteral("romaneio.pdf"));
  QStringList entradas;
  bool arquivoHabilitadoAntes = true;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    auto* impressoras = dialog->findChild<QComboBox*>(QStringLiteral("impressoras"));
    auto* campo = dialog->findChild<QLineEdit*>(QStringLiteral("arquivo"));
    ASSERT_NE(impressoras, nullptr);
    ASSERT_NE(campo, nullptr);
    for (int i = 0; i < impressoras->count(); ++i) entradas << impressoras->itemText(i);
    arquivoHabilitadoAntes = campo->isEnabled();
    impressoras->setCurrentIndex(impressoras->count() - 1);
    QTest::keyClicks(campo, arquivo);
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  });
  QtPrintDialogs qt;
  PrintDialogs* anterior = PrintDialogs::install(&qt);
  TRDprint rd;
  rd.TamanhoQteLinhas = 20;
  rd.TamanhoQteColunas = 80;
  rd.UsaGerenciadorImpr = true;
  rd.Abrir();
  const bool confirmado = rd.Setup();
  rd.Imp(2, 5, QStringLiteral("ROMANEIO 3103"));
  rd.Fechar();
  PrintDialogs::install(anterior);
  ASSERT_TRUE(confirmado);
  ASSERT_GE(entradas.size(), 2);
  EXPECT_EQ(entradas.first(), QStringLiteral("(Impressora padrão)"));
  EXPECT_EQ(entradas.last(), QStringLiteral("PDF"));
  EXPECT_FALSE(arquivoHabilitadoAntes);
  EXPECT_EQ(rd.pdfFile, arquivo);
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
  ASSERT_TRUE(p.waitForFinished());
  EXPECT_TRUE(QString::fromUtf8(p.readAllStandardOutput()).contains(QStringLiteral("ROMANEIO 3103")));
}

// A file that is there already is not written over unasked: the operator is asked, and answering no
// leaves the dialog open and the file as it was.
TEST(MatrixBackEnds, TheSetupDialogAsksBeforeWritingOverAPdfFile) {
  QTemporaryDir dir;
  const QString arquivo = dir.filePath(QStringLiteral("romaneio.pdf"));
  {
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("anterior");
  }
  QString pergunta;
  bool abertoDepoisDoNao = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    auto* impressoras = dialog->findChild<QComboBox*>(QStringLiteral("impressoras"));
    auto* campo = dialog->findChild<QLineEdit*>(QStringLiteral("arquivo"));
    ASSERT_NE(impressoras, nullptr);
    ASSERT_NE(campo, nullptr);
    impressoras->setCurrentIndex(impressoras->count() - 1);
    QTest::keyClicks(campo, arquivo);
    QTimer::singleShot(0, [&] {
      auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!caixa)
        return;
      pergunta = caixa->text();
      caixa->button(QMessageBox::No)->click();
    });
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    abertoDepoisDoNao = dialog->isVisible();
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
  });
  QtPrintDialogs qt;
  MatrixSetupChoice escolha;
  EXPECT_FALSE(qt.matrixSetup(escolha));
  EXPECT_EQ(pergunta, QStringLiteral("O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?"));
  EXPECT_TRUE(abertoDepoisDoNao);
  EXPECT_TRUE(escolha.pdfFile.isEmpty());
  QFile f(arquivo);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("anterior"));
}

TEST(MatrixBackEnds, CaptureDirectoryReceivesEachDocumentAsText) {
  QTemporaryDir dir;
  ScriptedPrintDialogs dialogs;
  {
    MatrixCapture capture(dir.path());
    TRDprint rd;
    rd.Abrir();
    rd.Imp(1, 1, QStringLiteral("UM"));
    rd.Fechar();
    rd.Abrir();
    rd.Imp(1, 1, QStringLiteral("DOIS"));
    rd.Fechar();
  }
  QFile second(dir.filePath(QStringLiteral("documento-002.txt")));
  ASSERT_TRUE(second.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(second.readAll());
  EXPECT_TRUE(text.contains(QStringLiteral("  1|DOIS")));
  EXPECT_TRUE(text.contains(QStringLiteral("1,1 [normal] DOIS")));
}

TEST_F(MatrixPrinter, ABlockOfLinesAtAnotherSpacingAndBackToThePagesOwn) {
  rd.TamanhoQteLPP = TLinha::Seis;
  rd.FonteTamanhoPadrao = TSize::S10cpp;
  rd.Abrir();
  rd.Imp(2, 1, QStringLiteral("A"));
  rd.EspacamentoAPartirDaLinha(4, TLinha::Oito);
  rd.Imp(4, 1, QStringLiteral("B"));
  rd.Imp(5, 1, QStringLiteral("C"));
  rd.EspacamentoAPartirDaLinha(6, TLinha::Seis);
  rd.Imp(6, 1, QStringLiteral("D"));
  // Ends on column 10: "12,34" takes columns 6 to 10.
  rd.ImpD(7, 10, QStringLiteral("12,34"));
  rd.Novapagina();
  rd.Imp(1, 1, QStringLiteral("E"));
  rd.Fechar();
  ASSERT_EQ(capture.documents().size(), 1);
  const MatrixDocument& doc = capture.documents().first().document;
  const MatrixPage& p1 = doc.pages.at(0);
  EXPECT_EQ(p1.lppOfLine(3), TLinha::Seis);
  EXPECT_EQ(p1.lppOfLine(4), TLinha::Oito);
  EXPECT_EQ(p1.lppOfLine(5), TLinha::Oito);
  EXPECT_EQ(p1.lppOfLine(6), TLinha::Seis);
  // Three lines at 1/6 inch, then lines 4 and 5 at 1/8.
  EXPECT_DOUBLE_EQ(p1.lineTopInches(4), 0.5);
  EXPECT_DOUBLE_EQ(p1.lineTopInches(6), 0.5 + 0.25);
  EXPECT_EQ(p1.grid().at(6), QStringLiteral("     12,34"));
  // The next page starts at the component's own spacing.
  EXPECT_TRUE(doc.pages.at(1).spacing.isEmpty());
  const QString text = MatrixCapture::toText(capture.documents().first());
  EXPECT_TRUE(text.contains(QStringLiteral("espacamento: a partir da linha 4, 8 lpp\nespacamento: a partir da linha 6, 6 lpp\n")))
      << qPrintable(text);
  // ESC/P: ESC 0 before line 4's text, ESC 2 before line 6's, nothing more on the second page.
  const QByteArray bytes = encodeEscP(doc);
  const int oito = bytes.indexOf(QByteArray("\x1b" "0", 2), bytes.indexOf('A'));
  ASSERT_GT(oito, 0);
  EXPECT_LT(oito, bytes.indexOf('B'));
  EXPECT_GT(oito, bytes.indexOf('A'));
  const int seis = bytes.indexOf(QByteArray("\x1b" "2", 2), oito);
  EXPECT_GT(seis, bytes.indexOf('C'));
  EXPECT_LT(seis, bytes.indexOf('D'));
  EXPECT_EQ(bytes.indexOf(QByteArray("\x1b" "0", 2), bytes.indexOf('E')), -1);
}

// The preview's set-up button opens the set-up dialog under the printer's caption; what is chosen
// there is where the preview's print goes.
TEST(MatrixBackEnds, ThePreviewsSetupButtonChoosesWhereItsPrintGoes) {
  QTemporaryDir dir;
  const QString arquivo = dir.filePath(QStringLiteral("fretes.pdf"));
  QString titulo;
  bool configurarHabilitado = false;
  QTimer::singleShot(0, [&] {
    auto* previa = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(previa, nullptr);
    auto* configurar = previa->findChild<QPushButton*>(QStringLiteral("configurar"));
    ASSERT_NE(configurar, nullptr);
    configurarHabilitado = configurar->isVisible() && configurar->isEnabled();
    QTimer::singleShot(0, [&] {
      auto* setup = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(setup, nullptr);
      titulo = setup->windowTitle();
      auto* impressoras = setup->findChild<QComboBox*>(QStringLiteral("impressoras"));
      impressoras->setCurrentIndex(impressoras->count() - 1);
      QTest::keyClicks(setup->findChild<QLineEdit*>(QStringLiteral("arquivo")), arquivo);
      setup->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    configurar->click();
    for (QPushButton* b : previa->findChildren<QPushButton*>())
      if (b->text() == QStringLiteral("&Imprime")) b->click();
  });
  QtPrintDialogs qt;
  PrintDialogs* anterior = PrintDialogs::install(&qt);
  TRDprint rd;
  rd.TamanhoQteLinhas = 48;
  rd.TamanhoQteColunas = 100;
  rd.setupCaption = QStringLiteral("Configuração");
  rd.OpcoesPreview.Preview = true;
  rd.Abrir();
  rd.Imp(2, 5, QStringLiteral("FRETE 4410"));
  rd.Fechar();
  PrintDialogs::install(anterior);
  EXPECT_TRUE(configurarHabilitado);
  EXPECT_EQ(titulo, QStringLiteral("Configuração"));
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
  ASSERT_TRUE(p.waitForFinished());
  EXPECT_TRUE(QString::fromUtf8(p.readAllStandardOutput()).contains(QStringLiteral("FRETE 4410")));
}
