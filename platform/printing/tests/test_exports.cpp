#include "platform/printing/desktoplauncher.h"
#include "platform/printing/pdfmerge.h"
#include "platform/printing/printerror.h"
#include "platform/printing/report.h"
#include "platform/printing/spreadsheetexport.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace zorda::printing;

namespace {
QString run(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  p.waitForFinished();
  EXPECT_EQ(p.exitCode(), 0) << program.toStdString() << " " << args.join(' ').toStdString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

void onePdf(const QString& file, const QStringList& pageTexts) {
  ReportPages pages;
  for (const QString& t : pageTexts) {
    ReportPage page;
    page.size = QSizeF(210, 297);
    ReportPageItem item;
    item.rect = QRectF(20, 20, 150, 10);
    item.text = t;
    page.items.append(item);
    pages.pages.append(page);
  }
  writeReportPdf(pages, file);
}
}  // namespace

TEST(Spreadsheet, WritesTitlesNumbersDatesAndTexts) {
  QTemporaryDir dir;
  VectorRowSource rows(
      {QStringLiteral("EMPRESA"), QStringLiteral("VALOR"), QStringLiteral("DATA")},
      {{QStringLiteral("Açougue Alfa"), 1234.5, QDate(2024, 3, 5)}, {QStringLiteral("Beta"), 7, QVariant()}});
  const QString written =
      SpreadsheetExport::write(rows, rows.fields(), {QStringLiteral("Empresa"), QStringLiteral("Valor")},
                               dir.filePath(QStringLiteral("lista.xlsx")));
  EXPECT_EQ(written, dir.filePath(QStringLiteral("lista.xlsx")));
  const QString sheet =
      run(QStringLiteral("unzip"), {QStringLiteral("-p"), written, QStringLiteral("xl/worksheets/sheet1.xml")});
  const QString strings =
      run(QStringLiteral("unzip"), {QStringLiteral("-p"), written, QStringLiteral("xl/sharedStrings.xml")});
  const QString book = run(QStringLiteral("unzip"), {QStringLiteral("-p"), written, QStringLiteral("xl/workbook.xml")});
  EXPECT_TRUE(book.contains(QStringLiteral("name=\"Relatório\"")));
  EXPECT_TRUE(strings.contains(QStringLiteral("Empresa")));
  EXPECT_TRUE(strings.contains(QStringLiteral("DATA")));  // no title given: the field name
  EXPECT_TRUE(strings.contains(QStringLiteral("Açougue Alfa")));
  EXPECT_TRUE(sheet.contains(QStringLiteral("<c r=\"B2\"><v>1234.5</v></c>"))) << sheet.toStdString();
  EXPECT_TRUE(sheet.contains(QStringLiteral("<v>45356</v>"))) << sheet.toStdString();  // 05/03/2024 as a date serial
  EXPECT_TRUE(sheet.contains(QStringLiteral("<c r=\"B3\"><v>7</v></c>")));
  EXPECT_FALSE(sheet.contains(QStringLiteral("r=\"C3\"")));
}

TEST(Spreadsheet, XlsRequestWritesAnXlsxWorkbook) {
  QTemporaryDir dir;
  VectorRowSource rows({QStringLiteral("A")}, {QVariantList{1}});
  const QString written = SpreadsheetExport::write(rows, rows.fields(), {}, dir.filePath(QStringLiteral("velho.xls")));
  EXPECT_EQ(written, dir.filePath(QStringLiteral("velho.xlsx")));
  EXPECT_TRUE(QFile::exists(written));
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("velho.xls"))));
}

TEST(Spreadsheet, UnwritableFileIsReported) {
  VectorRowSource rows({QStringLiteral("A")}, {QVariantList{1}});
  EXPECT_THROW(SpreadsheetExport::write(rows, rows.fields(), {}, QStringLiteral("/nao/existe/lista.xlsx")), PrintError);
}

TEST(PdfMergeTest, JoinsPagesInFileOrder) {
  QTemporaryDir dir;
  const QString a = dir.filePath(QStringLiteral("pb_1_1.pdf"));
  const QString b = dir.filePath(QStringLiteral("pb_2_1.pdf"));
  onePdf(a, {QStringLiteral("BOLETO UM")});
  onePdf(b, {QStringLiteral("BOLETO DOIS"), QStringLiteral("BOLETO TRES")});
  const QString out = dir.filePath(QStringLiteral("NORVALISPlugBoleto.pdf"));
  PdfMerge::merge({a, b}, out);
  EXPECT_EQ(PdfMerge::pageCount(out), 3);
  const QString text = run(QStringLiteral("pdftotext"), {out, QStringLiteral("-")});
  const int one = text.indexOf(QStringLiteral("BOLETO UM"));
  const int two = text.indexOf(QStringLiteral("BOLETO DOIS"));
  const int three = text.indexOf(QStringLiteral("BOLETO TRES"));
  EXPECT_TRUE(one >= 0 && one < two && two < three) << text.toStdString();
}

TEST(PdfMergeTest, UnreadableInputIsNamed) {
  QTemporaryDir dir;
  const QString bad = dir.filePath(QStringLiteral("ruim.pdf"));
  QFile f(bad);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("isto não é pdf");
  f.close();
  try {
    PdfMerge::merge({bad}, dir.filePath(QStringLiteral("saida.pdf")));
    FAIL();
  } catch (const PrintError& e) {
    EXPECT_TRUE(e.message().startsWith(QStringLiteral("Não foi possível ler o arquivo PDF ") + bad));
  }
}

TEST(Launcher, RecordingLauncherRecordsInsteadOfLaunching) {
  RecordingLauncher launcher;
  DesktopLauncher::instance().open(QStringLiteral("/tmp/planilha.xlsx"));
  DesktopLauncher::instance().print(QStringLiteral("/tmp/boletos.pdf"), QStringLiteral("HP"));
  ASSERT_EQ(launcher.requests.size(), 2);
  EXPECT_EQ(launcher.requests.at(0).verb, QStringLiteral("open"));
  EXPECT_EQ(launcher.requests.at(0).fileName, QStringLiteral("/tmp/planilha.xlsx"));
  EXPECT_EQ(launcher.requests.at(1).verb, QStringLiteral("print"));
  EXPECT_EQ(launcher.requests.at(1).printer, QStringLiteral("HP"));
}

TEST(Launcher, SystemLauncherRefusesAMissingFile) {
  SystemLauncher launcher;
  EXPECT_THROW(launcher.open(QStringLiteral("/nao/existe.pdf")), PrintError);
  EXPECT_THROW(launcher.print(QStringLiteral("/nao/existe.pdf")), PrintError);
}

// A file nothing on the desktop opens: the message names it where it stays, out of the temporary
// folder that goes at exit.
TEST(Launcher, AFileNothingOpensIsKeptAndNamed) {
  QTemporaryDir casa;
  QTemporaryDir temporaria;
  const QByteArray home = qgetenv("HOME"), config = qgetenv("XDG_CONFIG_HOME");
  qputenv("HOME", QFile::encodeName(casa.path()));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(casa.filePath(QStringLiteral(".config"))));
  const QString arquivo = temporaria.filePath(QStringLiteral("remessa.zordax"));
  {
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("\x01\x02\x03 conteudo sem tipo", 21));
  }
  SystemLauncher launcher;
  QString mensagem;
  try {
    launcher.open(arquivo);
  } catch (const PrintError& e) {
    mensagem = e.message();
  }
  qputenv("HOME", home);
  if (config.isEmpty())
    qunsetenv("XDG_CONFIG_HOME");
  else
    qputenv("XDG_CONFIG_HOME", config);
  const QString guardado = casa.filePath(QStringLiteral("Documents/ZORDA/remessa.zordax"));
  EXPECT_TRUE(mensagem.startsWith(QStringLiteral("Não foi possível abrir o arquivo ") + guardado + u'\n')) << mensagem.toStdString();
  EXPECT_TRUE(mensagem.endsWith(QStringLiteral("; o arquivo ficou em ") + guardado + u'.')) << mensagem.toStdString();
  EXPECT_TRUE(QFile::exists(guardado));
}
