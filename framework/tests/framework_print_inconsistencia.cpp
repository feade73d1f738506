// The accounting inconsistencies' printed list, the consultation forms' title sort, and the company
// logo on the default pages, on the library's connection.

#include "framework/C_Consult_Form5.h"
#include "framework/U_Listagem.h"
#include "framework/U_ProcessarContabilizacaoInconsistencia.h"
#include "librarytest.h"
#include "platform/data/memtable.h"
#include "platform/printing/report.h"
#include "platform/ui/dbgrid.h"

#include <QApplication>
#include <QBuffer>
#include <QPainter>

using namespace zorda::framework;
using namespace zorda::printing;
using namespace zorda::ui;
namespace data = zorda::data;

namespace {
// At 263 characters it is longer than the grid's 250, so a cut text would be noticed. It is pasted
// between apostrophes into an SQL statement below and must therefore contain none itself.
const QString kLonga =
    QStringLiteral("Conta contábil sem plano de contas vinculado para o histórico padrão da operação de venda "
                   "de carne bovina resfriada em carcaça; verifique o cadastro da natureza de operação e o "
                   "vínculo com o plano de contas da empresa antes de reprocessar a contabilização do dia.");
}

TEST_F(LibraryTest, InconsistencyReportPrintsHeaderRowsAndFooterWithoutPreview) {
  // The name is stored in mixed case, while the printed header is expected in capitals.
  host.execute(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Frigorífico Modelo Ltda')"));
  // The later date is inserted first, so the printed order can only match if the rows are sorted
  // and not taken as inserted.
  host.execute(QStringLiteral(
      "INSERT INTO ZORDA_FIS.INCONSISTENCIA_CONTABILIZACAO (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO) "
      "VALUES (1, TO_DATE('05/03/2024','DD/MM/YYYY'), 'NF-123', 'NFS', '000123', 'Centro de custo inválido')"));
  host.execute(QStringLiteral(
      "INSERT INTO ZORDA_FIS.INCONSISTENCIA_CONTABILIZACAO (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO) "
      "VALUES (1, TO_DATE('04/03/2024','DD/MM/YYYY'), 'NF-77', 'NFE', '000077', '") + kLonga + QStringLiteral("')"));
  // In place before the click, so that a preview or a printer dialog would be counted; both counts
  // must stay 0, as this button prints directly.
  ScriptedPrintDialogs dialogs;
  ReportCapture capture;
  auto* f = create<TF_ProcessarContabilizacaoInconsistencia>(&app);
  f->Q_Inconsistencia.open();
  // The grid's footer counts the rows, which confirms that both inserts reached the query before
  // printing.
  EXPECT_EQ(f->Grid->footerTextOf(QStringLiteral("CODIGO_EMPRESA")), QStringLiteral("Total:2"));
  // Today's date is asked of the database, so the expected period and emission texts follow its
  // clock and not the test machine's.
  const QString hoje = scalar(QStringLiteral("SELECT TO_CHAR(SYSDATE, 'DD/MM/YYYY') FROM DUAL"));
  EXPECT_EQ(f->B_Imprime->Hint(), QStringLiteral("Imprimir o relatório"));
  f->B_Imprime->Click();
  EXPECT_TRUE(dialogs.reportPreviews.isEmpty());
  EXPECT_EQ(dialogs.printerDialogCalls, 0);
  ASSERT_EQ(capture.jobs.size(), 1);
  const ReportPages& pages = capture.jobs[0].pages;
  ASSERT_EQ(pages.pages.size(), 1);
  const ReportPage& p = pages.pages[0];
  EXPECT_EQ(p.size, QSizeF(210, 297));
  auto text = [&](const char* name) {
    const ReportPageItem* i = p.find(QString::fromLatin1(name));
    return i ? i->text : QStringLiteral("<none>");
  };
  EXPECT_EQ(text("ppTitulo"), QStringLiteral("Relação Inconsistências Contabilização"));
  EXPECT_EQ(text("ppLabelEmpresa"), QStringLiteral("Empresa:"));
  EXPECT_EQ(text("ppEmpresa"), QStringLiteral("FRIGORÍFICO MODELO LTDA"));
  EXPECT_EQ(text("ppLabelPeriodo"), QStringLiteral("Período:"));
  // No period was chosen on the form, and the header then shows today for both ends, not the March
  // dates of the rows.
  EXPECT_EQ(text("ppPeriodo"), hoje + QStringLiteral(" a ") + hoje);
  QStringList titulos;
  // The underscore keeps the report's own title, ppTitulo, out of the list of column titles.
  for (const ReportPageItem& i : p.items)
    if (i.name.startsWith(QLatin1String("ppTitulo_")))
      titulos << i.text;
  EXPECT_EQ(titulos, (QStringList{QStringLiteral("Empresa"), QStringLiteral("Espécie"), QStringLiteral("Data"),
                                  QStringLiteral("Chave"), QStringLiteral("Documento"), QStringLiteral("Descrição")}));
  // Rows ordered by date: the 04/03 one first; the long description grows its line.
  const auto especies = p.findAll(QStringLiteral("ppDB_ESPECIE"));
  ASSERT_EQ(especies.size(), 2);
  EXPECT_EQ(especies[0]->text, QStringLiteral("NFE"));
  EXPECT_EQ(especies[1]->text, QStringLiteral("NFS"));
  // findAll is expected to follow the printed rows: index 0 is the 04/03 record and index 1 the
  // 05/03 one.
  EXPECT_EQ(p.findAll(QStringLiteral("ppDB_DATA"))[0]->text, QStringLiteral("04/03/2024"));
  EXPECT_EQ(p.findAll(QStringLiteral("ppDB_CHAVE"))[1]->text, QStringLiteral("NF-123"));
  EXPECT_EQ(p.findAll(QStringLiteral("ppDB_DOCUMENTO"))[0]->text, QStringLiteral("000077"));
  EXPECT_EQ(p.findAll(QStringLiteral("ppDB_CODIGO_EMPRESA"))[0]->text, QStringLiteral("1"));
  const auto memos = p.findAll(QStringLiteral("ppDBMemo1"));
  ASSERT_EQ(memos.size(), 2);
  EXPECT_EQ(memos[0]->text, kLonga);  // the whole description, not the grid's 250 characters
  // The short description takes one line's height, so more than three times that shows the long
  // text wrapped over several lines.
  EXPECT_GT(memos[0]->rect.height(), 3 * memos[1]->rect.height());
  // The small tolerance allows for rounding in the millimetre positions.
  EXPECT_GE(especies[1]->rect.top(), memos[0]->rect.bottom() - 1e-6);  // the next line starts below it
  EXPECT_EQ(text("ppSistema"), QStringLiteral("ZORDA - Sistemas Corporativos"));
  EXPECT_EQ(text("ppLabelEmissao"), QStringLiteral("Emissão:"));
  // Only the beginning is compared, since the time of printing follows the date.
  EXPECT_TRUE(text("ppEmissao").startsWith(hoje + QLatin1Char(' ')));
  EXPECT_EQ(text("ppLabelPagina"), QStringLiteral("Pag.:"));
  EXPECT_EQ(text("ppPagina"), QStringLiteral("1"));
  // Margins: 6.35 mm left and top.
  EXPECT_NEAR(p.find(QStringLiteral("ppLabelEmpresa"))->rect.left(), 6.35, 1e-6);
  f->Free();
}

TEST_F(LibraryTest, TitleClickReopensTheQueryOrderedByTheColumn) {
  auto* f = create<TF_Consult_Form5>(&app);
  data::Query q(&dm->Database1);
  // The rows start as 2/x and 1/y. Sorting by A puts 1 first and sorting by B puts x first, so
  // each click leads to a different first row.
  q.sql().add(QStringLiteral("SELECT 2 A, 'x' B FROM DUAL UNION ALL SELECT 1 A, 'y' B FROM DUAL"));
  data::DataSource ds(&q);
  auto* grid = new TcxGridDBTableView(f, f->ClientArea, QStringLiteral("cxGrid1DBTableView1"));
  grid->setDataSource(&ds);
  q.open();
  // Shows that the method fits the grid's event. The test then calls it directly, with the
  // column's index as the second argument.
  grid->OnTitleClick = bindHandler<TF_Consult_Form5>(f, &TF_Consult_Form5::CliqueTitulo);
  f->CliqueTitulo(grid, 0);
  // The first click adds three lines to the query: two marker comments and the ORDER BY with the
  // quoted column name.
  EXPECT_EQ(q.sql().lines(), (QStringList{QStringLiteral("SELECT 2 A, 'x' B FROM DUAL UNION ALL SELECT 1 A, 'y' B FROM DUAL"),
                                          QStringLiteral("/* Clausula WHERE */"), QStringLiteral("/* Clausula ORDER BY */"),
                                          QStringLiteral("ORDER BY \"A\"")}));
  ASSERT_TRUE(q.isActive());
  q.first();
  EXPECT_EQ(q.fieldByName(QStringLiteral("A")).asInteger(), 1);
  f->CliqueTitulo(grid, 1);
  // Still four lines: the second click replaces the ORDER BY line instead of adding another, which
  // would make the statement invalid.
  EXPECT_EQ(q.sql().count(), 4);
  EXPECT_EQ(q.sql().at(3), QStringLiteral("ORDER BY \"B\""));
  q.first();
  EXPECT_EQ(q.fieldByName(QStringLiteral("B")).asString(), QStringLiteral("x"));
  // Freed while q and ds still exist, because the form's grid points to ds.
  f->Free();
}

TEST_F(LibraryTest, ListingCarriesTheCompanyLogo) {
  // One plain colour in PNG, a lossless format, so the printed picture can be compared pixel by
  // pixel.
  QImage logo(40, 20, QImage::Format_RGB32);
  logo.fill(Qt::red);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  logo.save(&buffer, "PNG");
  data::Query ins(&host);
  ins.sql().setText(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, LOGOTIPO) VALUES (1, 'X', :LOGO)"));
  // The picture is bound as a blob parameter, since its bytes cannot be written into the SQL text.
  ins.paramByName(QStringLiteral("LOGO")).setAsBlob(png);
  ins.execSql();
  data::MemTable table;
  table.addField(data::FieldType::String, QStringLiteral("NOME"), 10);
  table.createDataSet();
  table.appendRecord({QStringLiteral("a")});
  data::DataSource source(&table);
  auto* grid = new TDBGrid(&app, nullptr, QStringLiteral("DBGrid1"));
  grid->setDataSource(&source);
  TF_Listagem listagem(&app);
  listagem.CriaRelatorio(grid);
  // The page is copied, because the pages returned by generate() are a temporary that ends with
  // this statement.
  const ReportPage p = listagem.Report.generate().pages[0];
  // Decoding a PNG may give another pixel format, and images of different formats do not compare
  // equal, so the format is aligned first.
  EXPECT_EQ(p.find(QStringLiteral("QRImage1"))->image.convertToFormat(QImage::Format_RGB32), logo);
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
