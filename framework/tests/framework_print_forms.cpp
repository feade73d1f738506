// Print forms: the re-entry guard around the descendant's handlers, preview and print, PDF and
// spreadsheet exports, the export dialog and the consultation forms' search button.

#include "framework/C_Consult_Form.h"
#include "framework/C_Consult_Form5.h"
#include "framework/C_Print_Form.h"
#include "framework/C_Print_Form5.h"
#include "framework/U_RelatorioExportar.h"
#include "platform/data/field.h"
#include "platform/data/memtable.h"
#include "platform/printing/desktoplauncher.h"
#include "platform/printing/printerror.h"
#include "platform/ui/controls.h"
#include "platform/ui/scripted.h"

#include <QApplication>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <map>

using namespace zorda::framework;
using namespace zorda::printing;
using namespace zorda::ui;
namespace data = zorda::data;

// GoogleTest finds this printer by argument-dependent lookup. QString lives in the global
// namespace, so the function must too; inside the anonymous namespace below it would not be found
// when an assertion prints its values.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// A report form as a descendant writes one: its own handlers bound to the buttons.
template <class Base>
class TF_Teste : public Base {
 public:
  // The handlers are assigned after Base's constructor has run, so Base cannot have wrapped them
  // there. This constructor makes no wrapButtons call, yet the guard test expects forms made
  // through create to have both handlers guarded.
  explicit TF_Teste(TComponent* owner) : Base(owner, QStringLiteral("F_Teste")) {
    this->B_Visualiza->OnClick = bindHandler<TF_Teste>(this, &TF_Teste::VisualizaClick);
    this->B_Imprime->OnClick = bindHandler<TF_Teste>(this, &TF_Teste::ImprimeClick);
    // The report has no data set. With this flag its detail band is still printed, which gives the
    // tests a page holding the one text they look for.
    report.detailWithoutData = true;
    report.detail.height = 10;
    report.detail.add(ReportItem::label(QStringLiteral("L"), QRectF(0, 0, 80, 6), QStringLiteral("Relatório de teste")));
  }
  // Counter and sender are recorded before the preview, so the tests count handler calls and not
  // finished previews.
  void VisualizaClick(TComponent* Sender) {
    ++previews;
    senders.append(Sender);
    report.preview();
  }
  // The call is counted before the possible throw, so a failed print still raises prints and adds
  // a sender. That is why the senders are checked before the failing click.
  void ImprimeClick(TComponent* Sender) {
    ++prints;
    senders.append(Sender);
    // The error leaves the handler before the nested clicks and the print, so the guard has to be
    // released by whoever called this handler.
    if (fail)
      throw Error(QStringLiteral("Falha na impressora"));
    this->B_Imprime->Click();  // a second click while the first print runs
    this->B_Visualiza->Click();
    report.print();
  }
  // Public, because the tests pass it to Preview, exportar_pdf and exportar_relatorio, and change
  // its label between two exports.
  Report report;
  int previews = 0, prints = 0;
  bool fail = false;
  QList<TComponent*> senders;
};

// Member order matters: scope takes the address of app, so app is built first and destroyed last.
// Each test declares its App before anything else, which makes the application outlive the test's
// other locals.
struct App {
  TApplication app{QStringLiteral("Lib")};
  TApplication::Scope scope{&app};
};

// Runs a program to its end and returns its standard output read as UTF-8. A non-zero exit code
// marks the test as failed but the output is still returned, since an ASSERT cannot be used in a
// function that returns a value. The program must be on the PATH.
QString run(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  p.waitForFinished();
  EXPECT_EQ(p.exitCode(), 0) << program.toStdString() << " " << args.join(' ').toStdString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

// An xlsx file is a zip archive; -p writes the named entry to standard output without unpacking
// anything to disk. This entry holds the cells, their types and the column widths.
QString sheetXml(const QString& file) {
  return run(QStringLiteral("unzip"), {QStringLiteral("-p"), file, QStringLiteral("xl/worksheets/sheet1.xml")});
}
// Texts are kept once in this entry, and a cell marked t="s" holds just an index into it. The
// tests therefore look for wording here and for cell types in the sheet.
QString sharedStrings(const QString& file) {
  return run(QStringLiteral("unzip"), {QStringLiteral("-p"), file, QStringLiteral("xl/sharedStrings.xml")});
}

// A query's rows: a text holding a number, a float, an integer, a date, a plain text.
struct Rows {
  data::MemTable table;
  // Field order fixes the sheet columns: CODIGO is A, VALOR B, QTDE C, EMISSAO D and NOME E.
  // Titles take row 1, so the two records below land in rows 2 and 3, which is how names such as
  // A2 and E3 in the tests are to be read.
  Rows() {
    table.addField(data::FieldType::String, QStringLiteral("CODIGO"), 10).setDisplayLabel(QStringLiteral("Código"));
    table.addField(data::FieldType::Float, QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral(",0.00"));
    table.addField(data::FieldType::Integer, QStringLiteral("QTDE"));
    table.addField(data::FieldType::DateTime, QStringLiteral("EMISSAO"));
    table.addField(data::FieldType::String, QStringLiteral("NOME"), 20);
    table.createDataSet();
    // The code is a text made of digits, the case where the two spreadsheet exports differ. The
    // time is midnight, so the date's serial number has no fraction.
    table.appendRecord({QStringLiteral("123"), 1234.5, 3, QDateTime(QDate(2024, 3, 5), QTime(0, 0)), QStringLiteral("Açougue")});
    // The counterpart row: a code that cannot be read as a number, an empty date, and a name that
    // looks like a date.
    table.appendRecord({QStringLiteral("A-9"), 2.25, 4, QVariant(), QStringLiteral("05/03/2024")});
  }
};

// Takes over as the current launcher while it exists and puts back the earlier one when it goes.
// Because each instance remembers its predecessor, launchers have to be destroyed in the reverse
// order of their creation, as local variables are.
class FailingLauncher : public DesktopLauncher {
 public:
  FailingLauncher() : previous_(DesktopLauncher::install(this)) {}
  ~FailingLauncher() override { DesktopLauncher::install(previous_); }
  void open(const QString&) override { throw PrintError(QStringLiteral("xdg-open não encontrado")); }
  void print(const QString&, const QString&) override {}

 private:
  // Not owned: it is handed back to install by the destructor and not deleted here.
  DesktopLauncher* previous_;
};

}  // namespace

TEST(PrintForm, DesignOfBothSeries) {
  App a;
  auto* f = create<TF_Print_Form>(&a.app);
  EXPECT_EQ(f->Caption(), QStringLiteral("Relatorio"));
  EXPECT_TRUE(f->KeyPreview);
  EXPECT_EQ(f->B_Visualiza->Caption(), QStringLiteral("&Visualiza"));
  EXPECT_EQ(f->B_Visualiza->Hint(), QStringLiteral("Exibe o relatório no vídeo"));
  EXPECT_EQ(f->B_Imprime->Hint(), QStringLiteral("Imprime o relatório"));
  EXPECT_EQ(f->B_Sair->Hint(), QStringLiteral("Fecha a tela"));
  EXPECT_EQ(f->Imprime1->ShortCut, ShortCut('P', Qt::ControlModifier));
  EXPECT_EQ(f->Visualiza1->ShortCut, ShortCut('L', Qt::ControlModifier));
  // Disabled on purpose, so the check after Show proves that showing the form enables the button
  // again.
  f->B_Imprime->setEnabled(false);
  f->Show();
  EXPECT_TRUE(f->B_Imprime->isEnabled());  // every form may print
  EXPECT_TRUE(f->B_Visualiza->isEnabled());
  auto* f5 = create<TF_Print_Form5>(&a.app);
  EXPECT_EQ(f5->B_Visualiza->Hint(), QStringLiteral("Exibir o relatório em vídeo"));
  EXPECT_EQ(f5->B_Imprime->Hint(), QStringLiteral("Imprimir o relatório"));
  EXPECT_EQ(f5->B_Sair->Hint(), QStringLiteral("Fechar a janela"));
  EXPECT_EQ(f5->B_Exportar->Caption(), QStringLiteral("E&xportar"));
  EXPECT_EQ(f5->B_Envia->Hint(), QStringLiteral("Enviar E-mail"));
  f5->Show();
  // isVisible is true just for a widget whose window is shown, so Show must come first. The check
  // on B_Imprime below proves the form is on screen and that the two hidden buttons are hidden by
  // themselves.
  EXPECT_FALSE(f5->B_Exportar->isVisible());
  EXPECT_FALSE(f5->B_Envia->isVisible());
  EXPECT_TRUE(f5->B_Imprime->isVisible());
}

// An empty fixture whose only role is to run the guard test once for each type in Series, with the
// form under test given as TypeParam.
template <class T>
class PrintFormGuard : public ::testing::Test {};
using Series = ::testing::Types<TF_Print_Form, TF_Print_Form5>;
TYPED_TEST_SUITE(PrintFormGuard, Series);

TYPED_TEST(PrintFormGuard, SecondClickWhileAReportRunsDoesNothingAndAnErrorReleasesTheGuard) {
  App a;
  // Both objects must exist before the first click: the scripted dialogs receive previews instead
  // of opening a window, and the capture collects the printed jobs.
  ScriptedPrintDialogs dialogs;
  ReportCapture capture;
  auto* f = create<TF_Teste<TypeParam>>(&a.app);
  f->B_Imprime->Click();
  EXPECT_EQ(f->prints, 1);
  EXPECT_EQ(f->previews, 0);  // the preview button is guarded by the same flag
  // The one job comes from the outer handler, which goes on to report.print() after its two nested
  // clicks were ignored. Unguarded, the nested print click would call the handler again without
  // end.
  EXPECT_EQ(capture.jobs.size(), 1);
  EXPECT_FALSE(f->BotaoClicado);
  ASSERT_EQ(f->senders.size(), 1);
  EXPECT_EQ(f->senders[0], f->B_Imprime);  // the kept handler gets the button as sender

  // From here ImprimeClick throws. The error must reach the caller of Click and still leave
  // BotaoClicado false.
  f->fail = true;
  EXPECT_THROW(f->B_Imprime->Click(), Error);
  EXPECT_FALSE(f->BotaoClicado);
  // The flag alone could mislead, so a real click follows: had the failed print left the guard
  // set, this preview would be ignored and previews would stay 0.
  f->B_Visualiza->Click();
  EXPECT_EQ(f->previews, 1);
  ASSERT_EQ(dialogs.reportPreviews.size(), 1);
  EXPECT_EQ(dialogs.reportPreviews[0]->pages[0].texts(), QStringList{QStringLiteral("Relatório de teste")});
}

TEST(PrintForm, ClickRunsTheFocusedControlsExitHandlingFirst) {
  App a;
  auto* f = create<TF_Teste<TF_Print_Form5>>(&a.app);
  auto* edit = new TEdit(f, f->ClientArea, QStringLiteral("Edit1"));
  QStringList order;
  // The lambdas write to the local list by reference, so the list's order shows which handler ran
  // first.
  edit->OnExit = [&](TComponent*) { order << QStringLiteral("exit"); };
  // This assignment replaces the handler bound in the constructor together with its guard, hence
  // the wrapButtons call that follows.
  f->B_Visualiza->OnClick = [&](TComponent*) { order << QStringLiteral("click"); };
  // Rewrap as a descendant's design would have bound the handler.
  f->wrapButtons(f);
  f->Show();
  // A control gets the keyboard focus only in an active window, and the change may arrive as an
  // event. Activation, setFocus and event processing are all needed before ActiveControl can be
  // relied on.
  QApplication::setActiveWindow(f);
  edit->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(f->ActiveControl(), edit);
  // Click() is called from code, so no mouse event moves the focus. The exit handler runs because
  // the wrapped click takes the focus away first, which is also why ActiveControl is null
  // afterwards.
  f->B_Visualiza->Click();
  EXPECT_EQ(order, (QStringList{QStringLiteral("exit"), QStringLiteral("click")}));
  EXPECT_EQ(f->ActiveControl(), nullptr);
}

TEST(PrintForm, ADateTypedWrongStopsThePreviewAndEscClosesWithoutAMessage) {
  App a;
  auto* f = create<TF_Teste<TF_Print_Form5>>(&a.app);
  auto* data = new TcxDateEdit(f, f->ClientArea, QStringLiteral("cxDataInicial"));
  data->setDate(QDate(2026, 1, 5));
  QStringList order;
  data->OnExit = [&](TComponent*) { order << QStringLiteral("exit"); };
  // The date is read when the click handler runs, so the recorded text shows which value a preview
  // would have used, the old one or the one just typed.
  f->B_Visualiza->OnClick = [&](TComponent*) { order << QStringLiteral("preview ") + data->Date().toString(Qt::ISODate); };
  f->wrapButtons(f);
  f->Show();
  QApplication::setActiveWindow(f);
  data->setFocus();
  QApplication::processEvents();
  {
    ScriptedMessages script;
    // The typed digits 1912 fill day and month, and the year keeps its placeholders, which gives
    // '19/12/____' in the message.
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("'19/12/____' não é uma data válida"));
    QTest::keyClicks(data, QStringLiteral("1912"));
    // A real mouse click, unlike Click() from code, also goes through Qt's event handling, as a
    // user's click would.
    QTest::mouseClick(f->B_Visualiza, Qt::LeftButton);
    // An empty text from verify means that the expected messages came and no problem was noted;
    // the other tests rely on the same convention.
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(order, QStringList()) << "no exit, no preview with the old date";
  // The focus is still on the date field and the digits typed so far are kept. The next step
  // depends on that: it types just 2026 to reach 19/12/2026.
  EXPECT_EQ(f->ActiveControl(), data);
  // The date completed: the exit, then the preview on it.
  QTest::keyClicks(data, QStringLiteral("2026"));
  QTest::mouseClick(f->B_Visualiza, Qt::LeftButton);
  EXPECT_EQ(order, (QStringList{QStringLiteral("exit"), QStringLiteral("preview 2026-12-19")}));
  // Esc, a shortcut of the form's menu: a half-typed date is dropped without a message.
  data->setFocus();
  {
    // This script expects nothing, so verify would report a message shown while the field is left
    // through Esc.
    ScriptedMessages script;
    QTest::keyClicks(data, QStringLiteral("01"));
    QTest::keyClick(data, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(script.verify(), QString());
  }
  // Typing has ended and the earlier date is back: the typed 01 filled no more than the day and
  // did not touch the stored 2026-12-19.
  EXPECT_FALSE(data->Typing.typing());
  EXPECT_EQ(data->Date(), QDate(2026, 12, 19));
}

TEST(PrintForm, PreviewRunsThePreviewWindowOnTheReport) {
  App a;
  ScriptedPrintDialogs dialogs;
  auto* f = create<TF_Teste<TF_Print_Form5>>(&a.app);
  // Calls the form's method directly with a report. The button and TF_Teste's handler are not
  // involved, so this covers Preview without the guard.
  f->Preview(f, f->report);
  ASSERT_EQ(dialogs.reportPreviews.size(), 1);
  EXPECT_EQ(dialogs.reportPreviews[0]->pages.size(), 1);
}

TEST(PrintForm, PdfExportAsksBeforeOverwritingAndReportsSuccess) {
  App a;
  QTemporaryDir dir;
  auto* f = create<TF_Teste<TF_Print_Form5>>(&a.app);
  // The temporary folder is new, so the first export finds no file and shows the success message
  // without a question.
  const QString file = dir.filePath(QStringLiteral("relatorio.pdf"));
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Relatório exportado com sucesso"));
    f->exportar_pdf(f->report, file);
    EXPECT_EQ(script.verify(), QString());
  }
  // The argument "-" makes pdftotext write to standard output. Reading the text back shows that
  // the file is a readable PDF with the report's content, not merely that a file exists.
  EXPECT_TRUE(run(QStringLiteral("pdftotext"), {file, QStringLiteral("-")}).contains(QStringLiteral("Relatório de teste")));
  // The bytes are read inside a lambda so that the file is closed again before the next export
  // opens it.
  const QByteArray before = [&] { QFile in(file); in.open(QIODevice::ReadOnly); return in.readAll(); }();
  // The label is changed so that the two answers can be told apart: after No the old bytes must
  // remain, after Yes the new text must be in the file.
  f->report.detail.item(QStringLiteral("L"))->text = QStringLiteral("Outro conteúdo");
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtWarning,
                         QStringLiteral("O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?"), mrNo);
    f->exportar_pdf(f->report, file);
    EXPECT_EQ(script.verify(), QString());
  }
  QFile in(file);
  in.open(QIODevice::ReadOnly);
  EXPECT_EQ(in.readAll(), before);  // No: nothing written
  {
    ScriptedMessages script;
    // With Yes, two messages are expected in this order: the question first, the success message
    // after the file is written.
    script.expectMessage(QStringLiteral("O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?"), mrYes);
    script.expectMessage(QStringLiteral("Relatório exportado com sucesso"));
    f->exportar_pdf(f->report, file);
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_TRUE(run(QStringLiteral("pdftotext"), {file, QStringLiteral("-")}).contains(QStringLiteral("Outro conteúdo")));
}

TEST(PrintForm, SpreadsheetByFieldClassKeepsTextsAsTextAndOffersToShowTheFile) {
  App a;
  QTemporaryDir dir;
  Rows rows;
  auto* f = create<TF_Print_Form5>(&a.app);
  // Records the request to open the file, so answering Yes starts no spreadsheet program.
  RecordingLauncher launcher;
  const QString file = dir.filePath(QStringLiteral("lista.xlsx"));
  ScriptedMessages script;
  script.expectMessage(QStringLiteral("Exportação concluída! \r\nDeseja visualizar a planilha?"), IDYES);
  f->exportar_excel2(rows.table, file);
  EXPECT_EQ(script.verify(), QString());
  ASSERT_EQ(script.messages.size(), 1);
  // The caption is checked apart from the script, which was given only the message text and the
  // answer.
  EXPECT_EQ(script.messages[0].caption, QStringLiteral(".:: Processo Concluído ::."));
  ASSERT_EQ(launcher.requests.size(), 1);
  EXPECT_EQ(launcher.requests[0].verb, QStringLiteral("open"));
  EXPECT_EQ(launcher.requests[0].fileName, file);
  const QString sheet = sheetXml(file);
  const QString strings = sharedStrings(file);
  EXPECT_TRUE(run(QStringLiteral("unzip"), {QStringLiteral("-p"), file, QStringLiteral("xl/workbook.xml")})
                  .contains(QStringLiteral("name=\"Relatório\"")));
  // Titles come from the display label where one is set, as in Código, and otherwise from the
  // field name, as in VALOR.
  for (const char* s : {"Código", "VALOR", "EMISSAO", "123", "Açougue", "05/03/2024"})
    EXPECT_TRUE(strings.contains(QString::fromUtf8(s))) << s;
  EXPECT_TRUE(sheet.contains(QStringLiteral("<c r=\"A2\" t=\"s\">"))) << sheet.toStdString();  // "123" stays text
  // The number is stored as it is, 1234.5, and the field's display format ",0.00" does not turn it
  // into text.
  EXPECT_TRUE(sheet.contains(QStringLiteral("<c r=\"B2\"><v>1234.5</v></c>")));
  EXPECT_TRUE(sheet.contains(QStringLiteral("<c r=\"C2\"><v>3</v></c>")));
  // Spreadsheets count days: 1 January 2024 is 45292, and 31 + 29 + 4 days later, 5 March, is
  // 45356.
  EXPECT_TRUE(sheet.contains(QStringLiteral("<v>45356</v>")));  // the date as a date serial
  EXPECT_TRUE(sheet.contains(QStringLiteral("<c r=\"E3\" t=\"s\">")));  // a date-like text stays text
}

TEST(PrintForm, SpreadsheetByCellTextTurnsNumericTextsIntoNumbers) {
  App a;
  QTemporaryDir dir;
  Rows rows;
  auto* f = create<TF_Print_Form5>(&a.app);
  const QString file = dir.filePath(QStringLiteral("lista.xlsx"));
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Relatório exportado com sucesso"));
  // The last argument limits the columns: 0 exports all of them, while the call with 2 below stops
  // after column B.
  f->exportar_excel(rows.table, file, 0);
  const QString sheet = sheetXml(file);
  // No t="s" here: the text 123 became a number, whereas exportar_excel2 keeps the same cell as
  // text.
  EXPECT_TRUE(sheet.contains(QStringLiteral("<c r=\"A2\"><v>123</v></c>"))) << sheet.toStdString();
  EXPECT_TRUE(sheet.contains(QStringLiteral("<c r=\"A3\" t=\"s\">")));  // "A-9" is no number
  EXPECT_TRUE(sheet.contains(QStringLiteral("<c r=\"B2\"><v>1234.5</v></c>")));
  // The name 05/03/2024 in E3 becomes the serial 45356. The cell is accepted with style 1, or with
  // other attributes when it closes the last row, as E3 is the sheet's final cell.
  EXPECT_TRUE(sheet.contains(QStringLiteral("<c r=\"E3\" s=\"1\"><v>45356</v></c>")) ||
              sheet.contains(QStringLiteral("<v>45356</v></c></row></sheetData>")));  // a date text as a date
  // Only the first two columns; an existing file and No writes nothing.
  const QString two = dir.filePath(QStringLiteral("duas.xls"));
  script.expectMessage(QStringLiteral("Relatório exportado com sucesso"));
  f->exportar_excel(rows.table, two, 2);
  // The given name ends in .xls, but the workbook is written as .xlsx: duas.xls becomes duas.xlsx.
  // ArquivoExportado holds the name really used, so the sheet is read through it.
  EXPECT_EQ(f->ArquivoExportado, two + QLatin1Char('x'));
  const QString twoSheet = sheetXml(f->ArquivoExportado);
  EXPECT_TRUE(twoSheet.contains(QStringLiteral("r=\"B3\"")));
  EXPECT_FALSE(twoSheet.contains(QStringLiteral("r=\"C1\"")));
  EXPECT_EQ(script.verify(), QString());
  // The first output is removed; otherwise the later check that No writes nothing would find this
  // file and fail.
  QFile::remove(f->ArquivoExportado);
  // Opening for writing creates an empty duas.xls. The question is thus triggered by the name as
  // given, not by the .xlsx name the export would write.
  QFile(two).open(QIODevice::WriteOnly);
  script.expectMessage(TMsgDlgType::mtWarning,
                       QStringLiteral("O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?"), mrNo);
  f->exportar_excel(rows.table, two, 2);
  EXPECT_FALSE(QFile::exists(two + QLatin1Char('x')));
  EXPECT_EQ(script.verify(), QString());
}

// The <col> widths of a sheet by column number (1-based).
static QMap<int, double> columnWidths(const QString& sheet) {
  QMap<int, double> widths;
  // Matches only when min, max and width follow each other in this order. It is static, so the
  // pattern is built once.
  static const QRegularExpression col(QStringLiteral("<col min=\"(\\d+)\" max=\"(\\d+)\" width=\"([0-9.]+)\""));
  for (auto it = col.globalMatch(sheet); it.hasNext();) {
    const auto m = it.next();
    for (int c = m.captured(1).toInt(); c <= m.captured(2).toInt(); ++c)
      widths[c] = m.captured(3).toDouble();
  }
  return widths;
}

TEST(PrintForm, SpreadsheetByCellTextWidensColumnsToTitlesAndTexts) {
  App a;
  QTemporaryDir dir;
  Rows rows;
  // Changing the label alone is enough to widen column C: its values 3, 4 and 5 are short, so the
  // title decides.
  rows.table.fieldByName(QStringLiteral("QTDE")).setDisplayLabel(QStringLiteral("Quantidade expedida"));  // 19
  rows.table.appendRecord({QStringLiteral("7"), 1.0, 5, QVariant(), QString::fromUtf8("Frigorífico Central Ltda")});  // 24
  auto* f = create<TF_Print_Form5>(&a.app);
  ScriptedMessages script;
  script.expectMessage(QStringLiteral("Relatório exportado com sucesso"));
  const QString file = dir.filePath(QStringLiteral("larguras.xlsx"));
  f->exportar_excel(rows.table, file, 0);
  EXPECT_EQ(script.verify(), QString());
  // Requested widths: C the title 19 + 3; D "05/03/2024" 10 + 5; E first "05/03/2024" 10 + 5 = 15,
  // then the 24-character name + 5. A and B fit the default width and keep it.
  const std::map<int, double> expected = {{3, 22}, {4, 15}, {5, 29}};
  const QMap<int, double> written = columnWidths(sheetXml(file));
  // Comparing the count also proves that columns 1 and 2 have no entry, so a width written for A
  // or B would fail here.
  EXPECT_EQ(written.size(), int(expected.size())) << sheetXml(file).toStdString();
  // Worked for column C: requested 22, and the file is expected to hold 22 + 5/7, about 22.71.
  for (const auto& [col, width] : expected) {
    ASSERT_TRUE(written.contains(col)) << col;
    // The file holds the width plus the writer's cell padding (5 pixels of a 7-pixel digit).
    EXPECT_NEAR(written[col], width + 5.0 / 7.0, 0.01) << col;
  }
}

TEST(PrintForm, SpreadsheetFailuresShowTheirMessages) {
  App a;
  QTemporaryDir dir;
  Rows rows;
  auto* f = create<TF_Print_Form5>(&a.app);
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtInformation,
                       QStringLiteral("Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice."));
  // The folder nao/existe was not created, so the file cannot be written. One message tells the
  // user, and the question about viewing the sheet does not follow.
  f->exportar_excel2(rows.table, dir.filePath(QStringLiteral("nao/existe/lista.xlsx")));
  // Installed after the first export, so only the second meets it. That export succeeds; answering
  // Yes then calls open, which throws, and the form turns the error into a warning.
  FailingLauncher launcher;
  script.expectMessage(QStringLiteral("Exportação concluída! \r\nDeseja visualizar a planilha?"), IDYES);
  script.expectMessage(QStringLiteral("Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\r\n"
                                      "Verifique se algum destes softwares estão instalado!"));
  f->exportar_excel2(rows.table, dir.filePath(QStringLiteral("lista.xlsx")));
  EXPECT_EQ(script.verify(), QString());
  // One message from the first export and two from the second, so index 2 is the launcher's
  // warning.
  ASSERT_EQ(script.messages.size(), 3);
  EXPECT_EQ(script.messages[2].caption, QStringLiteral(".:: Advertência ::."));
  // Masking ignores other bits, such as those for the buttons, and comparing with the whole value
  // rejects an icon that shares just some of them.
  EXPECT_EQ(script.messages[2].boxFlags & MB_ICONWARNING, MB_ICONWARNING);
}

TEST(PrintForm, ExportDialogWritesPdfWithTheExtensionAddedAndExcelAsTyped) {
  App a;
  QTemporaryDir dir;
  Rows rows;
  auto* f = create<TF_Teste<TF_Print_Form5>>(&a.app);
  ScriptedMessages script;
  const QString base = dir.filePath(QStringLiteral("saida"));
  // Drives one pass through the dialog. The callback is registered first, because
  // exportar_relatorio opens the dialog modally and returns only after the callback has pressed
  // B_Sair. Path, format and expectation vary from call to call.
  auto save = [&](const QString& path, const QString& format, const std::function<void()>& expect) {
    script.expectModal(QStringLiteral("TF_RelatorioExportar"), [&, path, format, expect](TForm& form) {
      // The cast relies on the expectation above, which names this class as the modal form to
      // come.
      auto& d = static_cast<TF_RelatorioExportar&>(form);
      EXPECT_EQ(d.Caption(), QStringLiteral("Exportar"));
      EXPECT_EQ(d.B_Localiza->Caption(), QStringLiteral("&Salvar"));
      EXPECT_EQ(d.cxComboFormaExportar->Text(), QStringLiteral("Excel"));
      EXPECT_FALSE(d.b_detalhe->isVisible());
      EXPECT_NE(F_Print_Form5.get(), nullptr);
      d.caminho->setText(path);
      d.cxComboFormaExportar->setText(format);
      // The message is announced inside the callback, after the dialog itself was met, because the
      // save button shows it while the dialog is still open.
      expect();
      d.B_Localiza->Click();
      d.B_Sair->Click();
    });
    // Data set and report are both passed; the format chosen in the dialog decides which is
    // exported, the report for PDF and the rows for Excel.
    f->exportar_relatorio(&rows.table, &f->report, 0);
  };
  save(base, QStringLiteral("PDF"), [&] { script.expectMessage(QStringLiteral("Relatório exportado com sucesso")); });
  EXPECT_TRUE(QFile::exists(base + QStringLiteral(".pdf")));
  EXPECT_FALSE(QFile::exists(base));
  // The dialog's global pointer is empty again after closing, so a later export does not meet a
  // stale form.
  EXPECT_EQ(F_RelatorioExportar.get(), nullptr);
  EXPECT_EQ(F_Print_Form5.get(), nullptr);  // freed with the dialog
  save(base, QStringLiteral("Excel"), [&] {
    // This question belongs to exportar_excel2, which shows that the dialog uses the export by
    // field class. The answer No means no launcher is needed.
    script.expectMessage(QStringLiteral("Exportação concluída! \r\nDeseja visualizar a planilha?"), IDNO);
  });
  EXPECT_TRUE(QFile::exists(base));  // the path as typed
  EXPECT_TRUE(sharedStrings(base).contains(QStringLiteral("Açougue")));
  // With an empty path the save button shows just this message, and the dialog stays open until
  // B_Sair is pressed.
  save(QString(), QStringLiteral("Excel"), [&] {
    script.expectMessage(TMsgDlgType::mtInformation,
                         QStringLiteral("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"));
  });
  EXPECT_EQ(script.verify(), QString());
}

TEST(PrintForm, ExportDialogFileButtonPutsTheChosenName) {
  App a;
  ScriptedMessages script;
  // Created but not shown, since pressing its file button from code is enough for this test.
  auto* d = create<TF_RelatorioExportar>(&a.app);
  script.expectFile(QStringList{QStringLiteral("/tmp/planilha.xlsx")});
  d->b_arquivo->Click();
  EXPECT_EQ(d->caminho->Text(), QStringLiteral("/tmp/planilha.xlsx"));
  // nullopt plays a cancelled file choice; the path chosen before must stay in the field.
  script.expectFile(std::nullopt);
  d->b_arquivo->Click();
  EXPECT_EQ(d->caminho->Text(), QStringLiteral("/tmp/planilha.xlsx"));
  EXPECT_EQ(script.verify(), QString());
  d->Free();
}

TEST(ConsultForm, DesignOfBothSeries) {
  App a;
  auto* f = create<TF_Consult_Form>(&a.app);
  f->Show();
  // Checked after Show, so the result means that the button itself is hidden and not merely that
  // its form is.
  EXPECT_FALSE(f->b_legenda->isVisible());
  EXPECT_FALSE(f->b_grafico->isVisible());
  EXPECT_EQ(f->b_detalhe->Hint(), QStringLiteral("Exibe detalhes"));
  EXPECT_EQ(f->b_imprime->Hint(), QStringLiteral("Imprime os dados"));
  auto* f5 = create<TF_Consult_Form5>(&a.app);
  f5->Show();
  EXPECT_EQ(f5->B_Localiza->Caption(), QStringLiteral("&Localizar"));
  EXPECT_EQ(f5->B_Localiza->Hint(), QStringLiteral("Localiza um registro"));
  EXPECT_EQ(f5->b_detalhe->Hint(), QStringLiteral("Exibir detalhes do item selecionado"));
  EXPECT_EQ(f5->b_imprime->Hint(), QStringLiteral("Imprimir os dados da consulta"));
  EXPECT_FALSE(f5->b_grafico->isVisible());
  EXPECT_TRUE(f5->b_imprime->isVisible());
}

// Widgets need a QApplication, so it is created before the tests and outlives them. InitGoogleTest
// then takes its own flags out of argc and argv.
int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
