#include "platform/printing/printerror.h"
#include "platform/printing/matrixoutput.h"
#include "platform/printing/report.h"

#include "platform/printing/printdialogs.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QBuffer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>

using namespace zorda::printing;

namespace {

VectorRowSource invoices() {
  return VectorRowSource({QStringLiteral("CLIENTE"), QStringLiteral("NOTA"), QStringLiteral("VALOR")},
                         {
                             {QStringLiteral("ALFA"), 1, 1234.5},
                             {QStringLiteral("ALFA"), 2, 10.0},
                             {QStringLiteral("BETA"), 3, 99.9},
                         });
}

// Sixty invoices of one client: a report of three pages.
VectorRowSource sixtyInvoices() {
  QList<QVariantList> data;
  for (int i = 1; i <= 60; ++i) data.append({QStringLiteral("ALFA"), i, double(i)});
  return VectorRowSource({QStringLiteral("CLIENTE"), QStringLiteral("NOTA"), QStringLiteral("VALOR")}, data);
}

// A report with every band, one line of text each, 10 mm high.
void fillBands(Report& r) {
  auto band = [](ReportBand& b, const QString& text) {
    b.height = 10;
    b.add(ReportItem::label(text, QRectF(0, 0, 80, 5), text));
  };
  band(r.titleBand, QStringLiteral("TITULO"));
  band(r.pageHeader, QStringLiteral("CABECALHO"));
  band(r.columnHeader, QStringLiteral("COLUNAS"));
  band(r.summary, QStringLiteral("RESUMO"));
  r.pageFooter.height = 10;
  r.pageFooter.add(ReportItem::system(QStringLiteral("pagina"), QRectF(0, 0, 50, 5), SystemField::PageNofM,
                                      QStringLiteral("Pag.: %1 de %2")));
  r.detail.height = 10;
  r.detail.add(ReportItem::dataField(QStringLiteral("nota"), QRectF(0, 0, 20, 5), QStringLiteral("NOTA")));
  r.detail.add(ReportItem::dataField(QStringLiteral("valor"), QRectF(30, 0, 30, 5), QStringLiteral("VALOR"),
                                     QStringLiteral(",0.00")));
  ReportGroup g;
  g.name = QStringLiteral("cliente");
  g.field = QStringLiteral("CLIENTE");
  g.header.height = 10;
  g.header.add(ReportItem::dataField(QStringLiteral("cliente"), QRectF(0, 0, 50, 5), QStringLiteral("CLIENTE")));
  g.footer.height = 10;
  g.footer.add(ReportItem::dataField(QStringLiteral("rodape"), QRectF(0, 0, 50, 5), QStringLiteral("CLIENTE")));
  r.groups.append(g);
}

}  // namespace

TEST(ReportLayout, BandsPrintInTheirOrder) {
  VectorRowSource rows = invoices();
  Report r;
  r.data = &rows;
  fillBands(r);
  const ReportPages pages = r.generate();
  ASSERT_EQ(pages.pages.size(), 1);
  EXPECT_EQ(pages.pages.first().texts(),
            (QStringList{"CABECALHO", "TITULO", "COLUNAS", "ALFA", "1", "1.234,50", "2", "10,00", "ALFA", "BETA", "3",
                         "99,90", "BETA", "RESUMO", "Pag.: 1 de 1"}));
  // Positions: the page header at the top margin, each band below the previous one,
  // the page footer at the bottom.
  const ReportPage& page = pages.pages.first();
  EXPECT_DOUBLE_EQ(page.find(QStringLiteral("CABECALHO"))->rect.top(), 6.35);
  EXPECT_DOUBLE_EQ(page.find(QStringLiteral("TITULO"))->rect.top(), 16.35);
  EXPECT_DOUBLE_EQ(page.find(QStringLiteral("valor"))->rect.left(), 36.35);
  EXPECT_DOUBLE_EQ(page.find(QStringLiteral("pagina"))->rect.top(), 297 - 6.35 - 10);
}

TEST(ReportLayout, LongReportBreaksPagesAndNumbersThem) {
  VectorRowSource rows = sixtyInvoices();
  Report r;
  r.data = &rows;
  fillBands(r);
  const ReportPages pages = r.generate();
  // 297 mm - margins - footer leaves 274.3 mm: 27 bands of 10 mm per page.
  ASSERT_EQ(pages.pages.size(), 3);
  for (int p = 0; p < 3; ++p) {
    const QStringList texts = pages.pages.at(p).texts();
    EXPECT_EQ(texts.first(), QStringLiteral("CABECALHO"));
    EXPECT_EQ(texts.last(), QStringLiteral("Pag.: %1 de 3").arg(p + 1));
    EXPECT_EQ(texts.count(QStringLiteral("TITULO")), p == 0 ? 1 : 0);
    EXPECT_EQ(texts.count(QStringLiteral("COLUNAS")), 1);
    for (const ReportPageItem& item : pages.pages.at(p).items) EXPECT_LE(item.rect.bottom(), 297 - 6.35 + 1e-9);
  }
  // No row lost or repeated.
  int details = 0;
  for (const ReportPage& page : pages.pages) details += page.findAll(QStringLiteral("nota")).size();
  EXPECT_EQ(details, 60);
  EXPECT_EQ(pages.pages.at(1).findAll(QStringLiteral("nota")).first()->text, QStringLiteral("24"));
}

TEST(ReportLayout, GroupOnNewPageAndHeaderRepeated) {
  VectorRowSource rows = invoices();
  Report r;
  r.data = &rows;
  fillBands(r);
  r.groups[0].newPage = true;
  const ReportPages pages = r.generate();
  ASSERT_EQ(pages.pages.size(), 2);
  EXPECT_TRUE(pages.pages.at(0).texts().contains(QStringLiteral("ALFA")));
  EXPECT_FALSE(pages.pages.at(0).texts().contains(QStringLiteral("BETA")));
  EXPECT_EQ(pages.pages.at(1).texts().at(2), QStringLiteral("BETA"));

  // A group spanning pages repeats its header when asked to.
  QList<QVariantList> data;
  for (int i = 1; i <= 40; ++i) data.append({QStringLiteral("ALFA"), i, double(i)});
  VectorRowSource many({QStringLiteral("CLIENTE"), QStringLiteral("NOTA"), QStringLiteral("VALOR")}, data);
  Report r2;
  r2.data = &many;
  fillBands(r2);
  r2.groups[0].reprintHeader = true;
  const ReportPages p2 = r2.generate();
  ASSERT_EQ(p2.pages.size(), 2);
  EXPECT_EQ(p2.pages.at(1).texts().mid(0, 3), (QStringList{"CABECALHO", "COLUNAS", "ALFA"}));
}

TEST(ReportLayout, GrowingMemoPushesTheNextBandDown) {
  VectorRowSource rows(
      {QStringLiteral("TEXTO")},
      {{QStringLiteral("curto")}, {QString(QStringLiteral("palavra ")).repeated(80)}, {QStringLiteral("fim")}});
  Report r;
  r.data = &rows;
  r.detail.height = 6;
  ReportItem memo = ReportItem::memo(QStringLiteral("memo"), QRectF(0, 0, 60, 5), QString());
  memo.field = QStringLiteral("TEXTO");
  r.detail.add(memo);
  const ReportPages pages = r.generate();
  const auto memos = pages.pages.first().findAll(QStringLiteral("memo"));
  ASSERT_EQ(memos.size(), 3);
  EXPECT_DOUBLE_EQ(memos.at(1)->rect.top() - memos.at(0)->rect.top(), 6.0);
  EXPECT_GT(memos.at(1)->rect.height(), 30.0);
  EXPECT_NEAR(memos.at(2)->rect.top(), memos.at(1)->rect.bottom(), 1e-6);
  EXPECT_TRUE(memos.at(1)->wordWrap);
}

TEST(ReportLayout, BandsChangeAtRunTimeAndDetailPrintsTwice) {
  VectorRowSource rows = invoices();
  Report r;
  r.data = &rows;
  r.detail.height = 10;
  r.detail.printCount = 2;
  r.detail.add(ReportItem::dataField(QStringLiteral("nota"), QRectF(0, 0, 20, 5), QStringLiteral("NOTA")));
  ReportBand extra;
  r.detail.beforePrint = [&rows](ReportBand& band) {
    // The second invoice is hidden, the third is taller.
    const int nota = rows.fieldValue(QStringLiteral("NOTA")).toInt();
    band.visible = nota != 2;
    band.height = nota == 3 ? 25 : 10;
  };
  const ReportPages pages = r.generate();
  const auto notas = pages.pages.first().findAll(QStringLiteral("nota"));
  ASSERT_EQ(notas.size(), 4);
  EXPECT_EQ(notas.at(0)->text, QStringLiteral("1"));
  EXPECT_EQ(notas.at(1)->text, QStringLiteral("1"));
  EXPECT_EQ(notas.at(2)->text, QStringLiteral("3"));
  EXPECT_DOUBLE_EQ(notas.at(3)->rect.top() - notas.at(2)->rect.top(), 25.0);
}

TEST(ReportLayout, SubReportPerGroupListsThatGroupsRows) {
  VectorRowSource rows = invoices();
  VectorRowSource titles({QStringLiteral("TITULO")}, {});
  auto sub = std::make_shared<Report>();
  sub->data = &titles;
  sub->columnHeader.height = 5;
  sub->columnHeader.add(ReportItem::label(QStringLiteral("subcab"), QRectF(0, 0, 40, 5), QStringLiteral("Títulos")));
  sub->detail.height = 5;
  sub->detail.add(ReportItem::dataField(QStringLiteral("titulo"), QRectF(0, 0, 40, 5), QStringLiteral("TITULO")));
  sub->beforePrint = [&] {
    // reopened for the current group, as a screen reopens its query
    const QString cliente = rows.fieldValue(QStringLiteral("CLIENTE")).toString();
    titles.setRows({{cliente + QStringLiteral("-1")}, {cliente + QStringLiteral("-2")}});
  };

  Report r;
  r.data = &rows;
  ReportGroup g;
  g.field = QStringLiteral("CLIENTE");
  g.header.height = 5;
  g.header.add(ReportItem::dataField(QStringLiteral("cliente"), QRectF(0, 0, 40, 5), QStringLiteral("CLIENTE")));
  g.footer.height = 5;
  g.footer.add(ReportItem::sub(QStringLiteral("sub"), QRectF(20, 0, 100, 5), sub));
  r.groups.append(g);
  r.detail.height = 5;
  r.detail.add(ReportItem::dataField(QStringLiteral("nota"), QRectF(0, 0, 20, 5), QStringLiteral("NOTA")));

  const ReportPages pages = r.generate();
  EXPECT_EQ(pages.pages.first().texts(),
            (QStringList{"ALFA", "1", "2", "Títulos", "ALFA-1", "ALFA-2", "BETA", "3", "Títulos", "BETA-1", "BETA-2"}));
  const ReportPage& page = pages.pages.first();
  EXPECT_DOUBLE_EQ(page.find(QStringLiteral("titulo"))->rect.left(), 6.35 + 20);
  // The next group's header comes after the sub-report's last line.
  const auto clientes = page.findAll(QStringLiteral("cliente"));
  EXPECT_NEAR(clientes.at(1)->rect.top(), page.findAll(QStringLiteral("titulo")).at(1)->rect.bottom(), 1e-6);
}

TEST(ReportLayout, SystemFieldsLinesBoxesImagesAndPaper) {
  Report r;
  r.detailWithoutData = true;
  r.printDateTime = QDateTime(QDate(2024, 3, 5), QTime(8, 30, 0));
  r.orientation = QPageLayout::Landscape;
  r.detail.height = 40;
  r.detail.add(ReportItem::system(QStringLiteral("emissao"), QRectF(0, 0, 60, 5), SystemField::DateTime));
  r.detail.add(ReportItem::system(QStringLiteral("data"), QRectF(0, 5, 60, 5), SystemField::Date));
  r.detail.add(ReportItem::system(QStringLiteral("pag"), QRectF(0, 10, 60, 5), SystemField::PageNumber,
                                  QStringLiteral("Página: %1")));
  r.detail.add(ReportItem::line(QStringLiteral("linha"), QRectF(0, 20, 100, 0)));
  r.detail.add(ReportItem::box(QStringLiteral("caixa"), QRectF(0, 22, 100, 10)));
  QImage logo(10, 10, QImage::Format_RGB32);
  logo.fill(Qt::red);
  r.detail.add(ReportItem::picture(QStringLiteral("logo"), QRectF(110, 0, 20, 20), logo));
  const ReportPages pages = r.generate();
  ASSERT_EQ(pages.pages.size(), 1);
  const ReportPage& page = pages.pages.first();
  EXPECT_EQ(page.size, QSizeF(297, 210));
  EXPECT_EQ(page.find(QStringLiteral("emissao"))->text, QStringLiteral("05/03/2024 08:30:00"));
  EXPECT_EQ(page.find(QStringLiteral("data"))->text, QStringLiteral("05/03/2024"));
  EXPECT_EQ(page.find(QStringLiteral("pag"))->text, QStringLiteral("Página: 1"));
  EXPECT_EQ(page.find(QStringLiteral("linha"))->kind, ReportPageItem::Kind::Line);
  EXPECT_EQ(page.find(QStringLiteral("caixa"))->kind, ReportPageItem::Kind::Box);
  EXPECT_EQ(page.find(QStringLiteral("logo"))->image.pixelColor(0, 0), QColor(Qt::red));

  Report custom;
  custom.setCustomPaper(100, 50);
  custom.detailWithoutData = true;
  EXPECT_EQ(custom.generate().pages.first().size, QSizeF(100, 50));
}

// An image bound to a field shows each row's picture; a row without one keeps the item's own image.
TEST(ReportLayout, ImageFromTheRow) {
  auto png = [](Qt::GlobalColor cor) {
    QImage i(8, 4, QImage::Format_RGB32);
    i.fill(cor);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    i.save(&buffer, "PNG");
    return bytes;
  };
  VectorRowSource rows({QStringLiteral("LOGO")}, {{png(Qt::blue)}, {png(Qt::green)}, {QByteArray()}});
  Report r;
  r.data = &rows;
  r.detail.height = 10;
  QImage padrao(8, 4, QImage::Format_RGB32);
  padrao.fill(Qt::red);
  ReportItem logo = ReportItem::picture(QStringLiteral("logo"), QRectF(0, 0, 20, 10), padrao);
  logo.field = QStringLiteral("LOGO");
  r.detail.add(logo);
  const ReportPage page = r.generate().pages.first();
  QList<QColor> cores;
  for (const ReportPageItem& item : page.items)
    if (item.name == QLatin1String("logo")) cores << item.image.pixelColor(0, 0);
  EXPECT_EQ(cores, (QList<QColor>{QColor(Qt::blue), QColor(Qt::green), QColor(Qt::red)}));
}

TEST(ReportLayout, BarCodes) {
  const QString boleto = QStringLiteral("23791234500000100001234512345678901234567890");
  const auto bars = barcodeBars(BarcodeType::Interleaved2of5, boleto, QRectF(10, 10, 103, 13));
  // Interleaved 2 of 5: 2 start bars, 5 bars per digit, 2 stop bars... plus/minus the stop's shape.
  EXPECT_GE(bars.size(), 44 / 2 * 5);
  for (const QRectF& b : bars) {
    EXPECT_GE(b.left(), 10 - 1e-9);
    EXPECT_LE(b.right(), 113 + 1e-9);
  }
  EXPECT_FALSE(barcodeBars(BarcodeType::Code128, QStringLiteral("ROMANEIO-123"), QRectF(0, 0, 50, 10)).isEmpty());
  EXPECT_THROW(barcodeBars(BarcodeType::Interleaved2of5, QStringLiteral("12AB"), QRectF(0, 0, 50, 10)), PrintError);

  VectorRowSource rows({QStringLiteral("LINHA")}, {{boleto}});
  Report r;
  r.data = &rows;
  r.detail.height = 20;
  r.detail.add(ReportItem::barcode(QStringLiteral("barras"), QRectF(0, 0, 103, 13), BarcodeType::Interleaved2of5,
                                   QStringLiteral("LINHA")));
  const ReportPages pages = r.generate();
  EXPECT_EQ(pages.pages.first().find(QStringLiteral("barras"))->text, boleto);
}

TEST(ReportPrinting, PageRangeCopiesAndPrintedCallback) {
  VectorRowSource rows = sixtyInvoices();
  Report r;
  r.data = &rows;
  fillBands(r);
  int printed = 0;
  r.onPrinted = [&] { ++printed; };

  ScriptedPrintDialogs dialogs;
  dialogs.printerDialogAnswers = {false};
  ReportCapture capture;
  EXPECT_FALSE(r.printWithDialog());
  EXPECT_EQ(printed, 0);
  EXPECT_TRUE(capture.jobs.isEmpty());

  r.fromPage = 2;
  r.toPage = 3;
  r.copies = 2;
  r.printerName = QStringLiteral("HP-Laser");
  r.print();
  ASSERT_EQ(capture.jobs.size(), 1);
  EXPECT_EQ(capture.jobs.first().pages.pages.size(), 2);
  EXPECT_EQ(capture.jobs.first().pages.pages.first().texts().last(), QStringLiteral("Pag.: 2 de 3"));
  EXPECT_EQ(capture.jobs.first().copies, 2);
  EXPECT_EQ(capture.jobs.first().printerName, QStringLiteral("HP-Laser"));
  EXPECT_EQ(printed, 1);
}

TEST(ReportPrinting, PreviewGoesThroughTheDialogsAndMayPrint) {
  VectorRowSource rows = invoices();
  Report r;
  r.data = &rows;
  fillBands(r);
  ScriptedPrintDialogs dialogs;
  ReportCapture capture;
  r.preview();
  ASSERT_EQ(dialogs.reportPreviews.size(), 1);
  EXPECT_EQ(dialogs.reportPreviews.first()->pages.size(), 1);
  EXPECT_TRUE(capture.jobs.isEmpty());
  dialogs.pressPrintInPreview = true;
  r.preview();
  EXPECT_EQ(capture.jobs.size(), 1);
}

TEST(ReportPrinting, PdfExportOpensWithItsTexts) {
  QTemporaryDir dir;
  QList<QVariantList> data;
  for (int i = 1; i <= 60; ++i) data.append({QStringLiteral("ALFA"), i, double(i) * 1000});
  VectorRowSource rows({QStringLiteral("CLIENTE"), QStringLiteral("NOTA"), QStringLiteral("VALOR")}, data);
  Report r;
  r.title = QStringLiteral("Relação");
  r.data = &rows;
  fillBands(r);
  const QString file = dir.filePath(QStringLiteral("relatorio.pdf"));
  bool printed = false;
  r.onPrinted = [&] { printed = true; };
  r.exportPdf(file);
  EXPECT_TRUE(printed);

  QProcess p;
  p.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
  ASSERT_TRUE(p.waitForFinished());
  ASSERT_EQ(p.exitCode(), 0);
  const QString text = QString::fromUtf8(p.readAllStandardOutput());
  EXPECT_EQ(text.count(QLatin1Char('\f')), 3);
  EXPECT_TRUE(text.contains(QStringLiteral("Pag.: 3 de 3")));
  EXPECT_TRUE(text.contains(QStringLiteral("60.000,00")));
  EXPECT_TRUE(text.contains(QStringLiteral("TITULO")));
}

// A job that cannot start says why: the printer's name alone tells the user nothing.
TEST(ReportPrinting, APrinterNamedThatDoesNotExistIsNamedInTheFailure) {
  const QString nome = QStringLiteral("Epson-LX300-Expedicao");
  ASSERT_TRUE(QPrinterInfo::printerInfo(nome).isNull());
  const std::string esperado =
      "Não foi possível iniciar a impressão na impressora Epson-LX300-Expedicao\n"
      "Motivo: a impressora Epson-LX300-Expedicao não existe neste computador.";
  VectorRowSource rows = invoices();
  Report r;
  r.data = &rows;
  fillBands(r);
  r.printerName = nome;
  bool impresso = false;
  r.onPrinted = [&] { impresso = true; };
  try {
    r.print();
    ADD_FAILURE() << "printed to a printer that does not exist";
  } catch (const PrintError& e) {
    EXPECT_EQ(e.message().toStdString(), esperado);
  }
  EXPECT_FALSE(impresso);
  // A matrix document sent to the spooler under that name.
  MatrixDocument doc;
  doc.pages.append(MatrixPage());
  try {
    sendMatrixDocument(doc, MatrixDestination{MatrixDestination::Kind::Spooler, nome});
    ADD_FAILURE() << "sent to a printer that does not exist";
  } catch (const PrintError& e) {
    EXPECT_EQ(e.message().toStdString(), esperado);
  }
}

TEST(ReportPrinting, AFailedStartCarriesItsReason) {
  VectorRowSource rows = invoices();
  Report r;
  r.data = &rows;
  fillBands(r);
  const ReportPages pages = r.generate();
  auto falha = [&](QPrinter& printer) {
    try {
      printReportPages(pages, printer);
    } catch (const PrintError& e) {
      return e.message().toStdString();
    }
    return std::string();
  };
  // A queue the system does not know: Qt forgets the name, the reason stays.
  QPrinter inexistente;
  inexistente.setPrinterName(QStringLiteral("Epson-LX300-Expedicao"));
  const std::string semFila = falha(inexistente);
  EXPECT_EQ(semFila.rfind("Não foi possível iniciar a impressão na impressora ", 0), 0u) << semFila;
  EXPECT_NE(semFila.find("\nMotivo: "), std::string::npos) << semFila;
  if (QPrinterInfo::availablePrinterNames().isEmpty()) {
    EXPECT_EQ(semFila, "Não foi possível iniciar a impressão na impressora \n"
                       "Motivo: nenhuma impressora está configurada neste computador (CUPS).");
  }
  QTemporaryDir dir;
  QPrinter arquivo;
  arquivo.setOutputFormat(QPrinter::PdfFormat);
  arquivo.setOutputFileName(dir.filePath(QStringLiteral("sem-pasta/relatorio.pdf")));
  EXPECT_EQ(falha(arquivo), ("Não foi possível iniciar a impressão na impressora \nMotivo: a pasta " +
                             dir.filePath(QStringLiteral("sem-pasta")) + " não permite gravar o arquivo relatorio.pdf.")
                                .toStdString());
  if (QPrinterInfo::availablePrinterNames().isEmpty()) {
    QPrinter nenhuma;
    nenhuma.setPrinterName(QString());
    EXPECT_EQ(falha(nenhuma), "Não foi possível iniciar a impressão na impressora \n"
                              "Motivo: nenhuma impressora está configurada neste computador (CUPS).");
  }
}

// The printer dialog as the operator meets it: "(Impressora padrão)" and the system's printers, "PDF"
// with its file only where printing to a file is allowed; the pages and copies chosen there go to the
// printer, and PDF writes the file.
TEST(ReportPrinting, ThePrinterDialogOffersThePrintersAndPrintingToAFile) {
  VectorRowSource rows = sixtyInvoices();
  Report r;
  r.data = &rows;
  fillBands(r);
  QtPrintDialogs qt;
  PrintDialogs* anterior = PrintDialogs::install(&qt);
  struct Volta {
    PrintDialogs* p;
    ~Volta() { PrintDialogs::install(p); }
  } volta{anterior};
  auto entradas = [](QDialog* d) {
    QStringList e;
    auto* impressoras = d->findChild<QComboBox*>(QStringLiteral("impressoras"));
    for (int i = 0; impressoras && i < impressoras->count(); ++i) e << impressoras->itemText(i);
    return e;
  };
  // Without printing to a file: the printers only; pages 2 to 3, two copies, to the default printer.
  QStringList semArquivo;
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    semArquivo = entradas(d);
    d->findChild<QRadioButton*>(QStringLiteral("intervalo"))->click();
    auto* de = d->findChild<QSpinBox*>(QStringLiteral("de"));
    auto* ate = d->findChild<QSpinBox*>(QStringLiteral("ate"));
    de->selectAll();
    QTest::keyClicks(de, QStringLiteral("2"));
    ate->selectAll();
    QTest::keyClicks(ate, QStringLiteral("3"));
    auto* copias = d->findChild<QSpinBox*>(QStringLiteral("copias"));
    copias->selectAll();
    QTest::keyClicks(copias, QStringLiteral("2"));
    d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  });
  {
    ReportCapture capture;
    ASSERT_TRUE(r.printWithDialog());
    ASSERT_EQ(capture.jobs.size(), 1);
    EXPECT_EQ(capture.jobs.first().printerName, QString());
    EXPECT_EQ(capture.jobs.first().copies, 2);
    ASSERT_EQ(capture.jobs.first().pages.pages.size(), 2);
    EXPECT_EQ(capture.jobs.first().pages.pages.first().texts().last(), QStringLiteral("Pag.: 2 de 3"));
  }
  ASSERT_FALSE(semArquivo.isEmpty());
  EXPECT_EQ(semArquivo.first(), QStringLiteral("(Impressora padrão)"));
  EXPECT_FALSE(semArquivo.contains(QStringLiteral("PDF")));
  // With printing to a file: "PDF" last, the file typed beside it; every page is written.
  r.allowPrintToFile = true;
  r.fromPage = r.toPage = 0;
  QTemporaryDir dir;
  const QString arquivo = dir.filePath(QStringLiteral("notas.pdf"));
  QStringList comArquivo;
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    comArquivo = entradas(d);
    auto* impressoras = d->findChild<QComboBox*>(QStringLiteral("impressoras"));
    impressoras->setCurrentIndex(impressoras->count() - 1);
    QTest::keyClicks(d->findChild<QLineEdit*>(QStringLiteral("arquivo")), arquivo);
    d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  });
  ReportCapture capture;
  int impressos = 0;
  r.onPrinted = [&] { ++impressos; };
  ASSERT_TRUE(r.printWithDialog());
  EXPECT_TRUE(capture.jobs.isEmpty());
  EXPECT_EQ(impressos, 1);
  ASSERT_GE(comArquivo.size(), 2);
  EXPECT_EQ(comArquivo.first(), QStringLiteral("(Impressora padrão)"));
  EXPECT_EQ(comArquivo.last(), QStringLiteral("PDF"));
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
  ASSERT_TRUE(p.waitForFinished());
  const QString texto = QString::fromUtf8(p.readAllStandardOutput());
  EXPECT_TRUE(texto.contains(QStringLiteral("Pag.: 3 de 3"))) << texto.toStdString();
}
