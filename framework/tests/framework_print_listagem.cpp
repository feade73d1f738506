// Grid listings on the default pages: column placement, titles, alignment, display formats, the
// landscape switch, dropped columns, hidden columns per series and the logo rule.

#include "framework/U_Listagem.h"
#include "framework/U_Listagem5.h"
#include "platform/data/field.h"
#include "platform/data/memtable.h"
#include "platform/printing/printdialogs.h"
#include "platform/ui/dbgrid.h"

#include <QApplication>
#include <gtest/gtest.h>

using namespace zorda::framework;
using namespace zorda::printing;
using namespace zorda::ui;
namespace data = zorda::data;

// Must stand in the global namespace, where QString is, for GoogleTest to find it by
// argument-dependent lookup when it prints a failed comparison.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

constexpr double kMargin = 10;  // mm, the default pages' margins

// Members are built in this order: scope needs app, and source needs table. Grids made by grid()
// point to source, so a Grid must outlive the listings made from them.
struct Grid {
  TApplication app{QStringLiteral("Lib")};
  TApplication::Scope scope{&app};
  data::MemTable table;
  data::DataSource source{&table};

  // The values exercise the formats: 1234.5 needs a thousands separator and two decimals, and the
  // 10:00 time must vanish under dd/mm/yyyy. Only NOME has a display label, used where a column
  // brings no title.
  Grid() {
    table.addField(data::FieldType::Integer, QStringLiteral("CODIGO"));
    table.addField(data::FieldType::String, QStringLiteral("NOME"), 40).setDisplayLabel(QStringLiteral("Nome do cliente"));
    table.addField(data::FieldType::Float, QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral(",0.00"));
    table.addField(data::FieldType::DateTime, QStringLiteral("EMISSAO")).setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    table.addField(data::FieldType::String, QStringLiteral("OBS"), 10);
    table.createDataSet();
    table.appendRecord({7, QStringLiteral("Açougue Alfa"), 1234.5, QDateTime(QDate(2024, 3, 5), QTime(10, 0)), QStringLiteral("x")});
    table.appendRecord({12, QStringLiteral("Beta"), 2.0, QDateTime(QDate(2024, 3, 6), QTime(0, 0)), QStringLiteral("y")});
  }
  template <class G>
  G* grid(std::vector<TColumn> columns) {
    auto* g = new G(&app, nullptr, QStringLiteral("DBGrid1"));
    g->setDataSource(&source);
    g->setColumns(std::move(columns));
    return g;
  }
};

// An empty title leaves the choice to the listing, which takes the field's display label or,
// without one, the field name. The width is carried over one to one as report units.
TColumn col(const char* field, int width, const char* title = "", bool visible = true) {
  TColumn c;
  c.FieldName = QString::fromLatin1(field);
  c.Title = QString::fromUtf8(title);
  c.Width = width;
  c.Visible = visible;
  return c;
}

// Left edge on the page (mm) of an item laid at `units` report units from the band's left.
double pageX(double units) { return kMargin + qrUnits(units); }

// Collects the column titles in the order of the page's items; the prefix separates them from the
// data cells, which are named Campo_.
QStringList titles(const ReportPage& page) {
  QStringList out;
  for (const ReportPageItem& i : page.items)
    if (i.name.startsWith(QLatin1String("Titulo_")))
      out << i.text;
  return out;
}

}  // namespace

TEST(Listagem, ColumnsLineUpTenUnitsApartWithTitlesAlignmentAndDisplayFormats) {
  Grid g;
  auto* grid = g.grid<TDBGrid>({col("CODIGO", 60, "Código"), col("NOME", 200), col("VALOR", 90, "Valor"),
                                col("EMISSAO", 80, "Emissão")});
  TF_Listagem listagem(&g.app);
  listagem.CriaRelatorio(grid);
  // Set after CriaRelatorio and before generate, which turns the report's current texts into
  // pages.
  listagem.QRLabel1().text = QStringLiteral("Clientes");
  const ReportPages pages = listagem.Report.generate();
  ASSERT_EQ(pages.pages.size(), 1);
  const ReportPage& p = pages.pages[0];
  EXPECT_EQ(p.size, QSizeF(210, 297));
  EXPECT_EQ(titles(p), (QStringList{QStringLiteral("Código"), QStringLiteral("Nome do cliente"), QStringLiteral("Valor"),
                                    QStringLiteral("Emissão")}));
  // Expected left edges follow from the widths: each column starts ten units after the previous
  // one ends, so 1 + 60 + 10 = 71, 71 + 200 + 10 = 281 and 281 + 90 + 10 = 381.
  struct Case {
    const char* field;
    double left, width;  // units
    Qt::Alignment data;
    QStringList texts;  // both rows
  };
  const Case cases[] = {
      {"CODIGO", 1, 60, Qt::AlignRight, {QStringLiteral("7"), QStringLiteral("12")}},
      {"NOME", 71, 200, Qt::AlignLeft, {QStringLiteral("Açougue Alfa"), QStringLiteral("Beta")}},
      {"VALOR", 281, 90, Qt::AlignRight, {QStringLiteral("1.234,50"), QStringLiteral("2,00")}},
      {"EMISSAO", 381, 80, Qt::AlignLeft, {QStringLiteral("05/03/2024"), QStringLiteral("06/03/2024")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    const QString f = QString::fromLatin1(c.field);
    const ReportPageItem* title = p.find(QStringLiteral("Titulo_") + f);
    ASSERT_NE(title, nullptr);
    EXPECT_NEAR(title->rect.left(), pageX(c.left), 1e-6);
    EXPECT_NEAR(title->rect.width(), qrUnits(c.width), 1e-6);
    EXPECT_TRUE(title->font.bold());
    // Titles stay left-aligned in this series even over right-aligned numbers such as VALOR.
    EXPECT_TRUE(title->alignment & Qt::AlignLeft);  // the title's alignment
    // Each detail row yields one item of the same name, so the two records give two values.
    const auto values = p.findAll(QStringLiteral("Campo_") + f);
    ASSERT_EQ(values.size(), 2);
    for (int row = 0; row < 2; ++row) {
      EXPECT_EQ(values[row]->text, c.texts[row]);
      EXPECT_NEAR(values[row]->rect.left(), pageX(c.left), 1e-6);
      EXPECT_TRUE(values[row]->alignment & c.data);
    }
  }
  // The header and footer lines are off; the footer keeps its texts where designed.
  EXPECT_EQ(p.find(QStringLiteral("QRShape1")), nullptr);
  // find returns null for an item that was not printed, which is how a disabled line shows.
  EXPECT_EQ(p.find(QStringLiteral("QRShape2")), nullptr);
  EXPECT_EQ(p.find(QStringLiteral("QRLabel4"))->text, QStringLiteral("ZORDA - Sistemas Corporativos"));
  EXPECT_EQ(p.find(QStringLiteral("QRLabel6"))->text, QStringLiteral("Página:"));
  EXPECT_EQ(p.find(QStringLiteral("QRSysData2"))->text, QStringLiteral("1"));
  EXPECT_NEAR(p.find(QStringLiteral("QRLabel5"))->rect.left(), pageX(455), 1e-6);
  EXPECT_EQ(p.find(QStringLiteral("QRLabel1"))->text, QStringLiteral("Clientes"));
}

// Portrait bands are 190 mm (718 units) wide, landscape ones 277 mm (1046 units).
TEST(Listagem, WideGridSwitchesToLandscapeOnceAndLeavesOutWhatStillDoesNotFit) {
  // Trace of the third case: VALOR starts at 621 and would end at 921, beyond 718, so the page
  // turns. EMISSAO would then run from 931 to 1431, beyond 1046, and is left out; OBS takes its
  // place at 931 and ends at 1031.
  struct Case {
    const char* name;
    std::vector<int> widths;  // of CODIGO, NOME, VALOR, EMISSAO, OBS
    bool landscape;
    QStringList printed;
    std::vector<double> lefts;  // units, of the printed columns
  };
  // In the last case CODIGO would end at 1101, too wide even for landscape. A dropped column uses
  // no space, so NOME starts at 1.
  const Case cases[] = {
      {"fits in portrait", {100, 200, 150, 100, 100}, false,
       {"CODIGO", "NOME", "VALOR", "EMISSAO", "OBS"}, {1, 111, 321, 481, 591}},
      {"last column ends exactly at the band", {100, 200, 150, 100, 0}, false,
       {"CODIGO", "NOME", "VALOR", "EMISSAO", "OBS"}, {1, 111, 321, 481, 591}},
      {"third column crosses portrait", {300, 300, 300, 500, 100}, true,
       {"CODIGO", "NOME", "VALOR", "OBS"}, {1, 311, 621, 931}},
      {"a column too wide even for landscape", {1100, 100, 100, 100, 100}, true,
       {"NOME", "VALOR", "EMISSAO", "OBS"}, {1, 111, 221, 331}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Grid g;
    std::vector<int> widths = c.widths;
    // The 0 in the table asks for a computed width: 190 mm are 718 whole units, and 718 - 591
    // leaves 127. Rounding down keeps the column from crossing the edge.
    if (widths[4] == 0)  // the last column ends right at the portrait band's edge
      widths[4] = int(190 / qrUnits(1)) - 591;
    auto* grid = g.grid<TDBGrid>({col("CODIGO", widths[0]), col("NOME", widths[1]), col("VALOR", widths[2]),
                                  col("EMISSAO", widths[3]), col("OBS", widths[4])});
    TF_Listagem listagem(&g.app);
    listagem.CriaRelatorio(grid);
    // value(0) gives an empty page when none was generated, so the checks fail instead of reading
    // past the list.
    const ReportPage p = listagem.Report.generate().pages.value(0);
    EXPECT_EQ(p.size, c.landscape ? QSizeF(297, 210) : QSizeF(210, 297));
    QStringList printed;
    // Takes the field names from the item names: mid(7) cuts off the seven characters of Titulo_.
    for (const ReportPageItem& i : p.items)
      if (i.name.startsWith(QLatin1String("Titulo_")))
        printed << i.name.mid(7);
    QStringList expected;
    for (const QString& s : c.printed)
      expected << s;
    EXPECT_EQ(printed, expected);
    // The second bound keeps the loop inside the printed list when fewer columns came out than
    // expected; that difference was already reported above.
    for (int i = 0; i < int(c.lefts.size()) && i < printed.size(); ++i) {
      EXPECT_NEAR(p.find(QStringLiteral("Titulo_") + printed[i])->rect.left(), pageX(c.lefts[i]), 1e-6);
      EXPECT_EQ(p.findAll(QStringLiteral("Campo_") + printed[i]).size(), 2);
    }
    // The emission and page fields move 328 units right in landscape; the title spans the band.
    const double shift = c.landscape ? 328 : 0;
    // The shift is the difference of the band widths, 1046 - 718 = 328, so this label moves from
    // 455 to 783 and keeps its distance from the right edge.
    EXPECT_NEAR(p.find(QStringLiteral("QRLabel5"))->rect.left(), pageX(455 + shift), 1e-6);
    EXPECT_NEAR(p.find(QStringLiteral("QRSysData1"))->rect.left(), pageX(505 + shift), 1e-6);
    EXPECT_NEAR(p.find(QStringLiteral("QRLabel6"))->rect.left(), pageX(630 + shift), 1e-6);
    EXPECT_NEAR(p.find(QStringLiteral("QRSysData2"))->rect.left(), pageX(677 + shift), 1e-6);
    // The product text at the left is not shifted.
    EXPECT_NEAR(p.find(QStringLiteral("QRLabel4"))->rect.left(), pageX(0), 1e-6);
    // The title's right edge is the margin plus the band: 10 + 277 = 287 mm in landscape, 10 + 190
    // = 200 mm in portrait.
    EXPECT_NEAR(p.find(QStringLiteral("QRLabel1"))->rect.right(), kMargin + (c.landscape ? 277 : 190), 1e-6);
  }
}

TEST(Listagem, HiddenColumnIsLeftOutByTheFirstSeriesAndPrintedByTheSecond) {
  Grid g;
  // NOME is the hidden column. The same grid goes to both series, so the difference in the result
  // comes from the listing class alone.
  auto* grid = g.grid<TDBGrid>({col("CODIGO", 60), col("NOME", 200, "", false), col("VALOR", 90)});
  TF_Listagem first(&g.app);
  first.CriaRelatorio(grid);
  EXPECT_EQ(titles(first.Report.generate().pages[0]), (QStringList{QStringLiteral("CODIGO"), QStringLiteral("VALOR")}));
  TF_Listagem5 second(&g.app);
  second.CriaRelatorio(grid);
  const ReportPage p = second.Report.generate().pages[0];
  // The hidden column has an empty title, so its display label is printed.
  EXPECT_EQ(titles(p), (QStringList{QStringLiteral("CODIGO"), QStringLiteral("Nome do cliente"), QStringLiteral("VALOR")}));
  // Second-series data grid: numeric fields right-aligned, title and data alike; texts left.
  EXPECT_TRUE(p.find(QStringLiteral("Titulo_VALOR"))->alignment & Qt::AlignRight);
  EXPECT_TRUE(p.find(QStringLiteral("Campo_VALOR"))->alignment & Qt::AlignRight);
  EXPECT_TRUE(p.find(QStringLiteral("Titulo_NOME"))->alignment & Qt::AlignLeft);
  EXPECT_EQ(p.find(QStringLiteral("QRLabel1"))->font.pointSize(), 14);
  EXPECT_EQ(p.find(QStringLiteral("QRShape2")), nullptr);
  EXPECT_EQ(p.find(QStringLiteral("ShapeRodape")), nullptr);
  // The text begins with a space in this series, unlike in the first.
  EXPECT_EQ(p.find(QStringLiteral("QRLabel4"))->text, QStringLiteral(" ZORDA - Sistemas Corporativos"));
}

TEST(Listagem, TableViewsRightAlignStringsAndDateTimesToo) {
  Grid g;
  std::vector<TColumn> columns{col("CODIGO", 60), col("NOME", 200), col("EMISSAO", 80)};
  auto* view = g.grid<TcxGridDBTableView>(columns);
  auto* banded = g.grid<TcxGridDBBandedTableView>(columns);
  // Both views go through a common base pointer so that one loop checks them.
  for (TCustomDBGrid* v : {static_cast<TCustomDBGrid*>(view), static_cast<TCustomDBGrid*>(banded)}) {
    TF_Listagem5 listagem(&g.app);
    // The overload of CriaRelatorio is chosen by the pointer's static type, so the concrete type
    // has to be recovered before the call.
    if (auto* b = dynamic_cast<TcxGridDBBandedTableView*>(v))
      listagem.CriaRelatorio(b);
    else
      listagem.CriaRelatorio(static_cast<TcxGridDBTableView*>(v));
    const ReportPage p = listagem.Report.generate().pages[0];
    for (const char* f : {"CODIGO", "NOME", "EMISSAO"}) {
      // Under a TDBGrid the second series aligns the text NOME to the left; under these views
      // texts and dates go right, titles included.
      EXPECT_TRUE(p.find(QStringLiteral("Titulo_") + QLatin1String(f))->alignment & Qt::AlignRight) << f;
      EXPECT_TRUE(p.find(QStringLiteral("Campo_") + QLatin1String(f))->alignment & Qt::AlignRight) << f;
    }
  }
}

TEST(Listagem, GridWithoutDataSetBuildsNothing) {
  TApplication app{QStringLiteral("Lib")};
  TApplication::Scope scope{&app};
  // No data source is set, so the grid has no data set to list. CriaRelatorio must then return
  // without an error and leave the report empty.
  auto* grid = new TDBGrid(&app, nullptr, QStringLiteral("DBGrid1"));
  TF_Listagem listagem(&app);
  listagem.CriaRelatorio(grid);
  EXPECT_EQ(listagem.Report.data, nullptr);
  EXPECT_TRUE(listagem.Report.detail.items.isEmpty());
}

TEST(Listagem, WithoutACompanyLogoTheDesignedPictureStaysAndTheLogoIsTriedOnce) {
  Grid g;  // no data module: loading the logo fails, which is ignored
  auto* grid = g.grid<TDBGrid>({col("CODIGO", 60)});
  TF_Listagem5 listagem(&g.app);
  listagem.CriaRelatorio(grid);
  const ReportPage p = listagem.Report.generate().pages[0];
  EXPECT_EQ(p.find(QStringLiteral("QRImage1"))->image, TF_Relatorio_Default5::defaultPicture());
  // The tag records that loading was attempted, even though it failed, so a later pass need not
  // try again.
  EXPECT_EQ(listagem.QRImage1Tag, 1);
  TF_Listagem first(&g.app);
  // With the picture switched off, loading is not attempted at all and the tag stays 0, even after
  // the pages are generated.
  first.QRImage1Enabled = false;
  first.CriaRelatorio(grid);
  first.Report.generate();
  EXPECT_EQ(first.QRImage1Tag, 0);
}

TEST(Listagem, PreviewShowsTheListingPages) {
  Grid g;
  auto* grid = g.grid<TDBGrid>({col("NOME", 200)});
  TF_Listagem listagem(&g.app);
  listagem.CriaRelatorio(grid);
  // Created before Preview, so the pages arrive in its list instead of a window.
  ScriptedPrintDialogs dialogs;
  listagem.Preview();
  ASSERT_EQ(dialogs.reportPreviews.size(), 1);
  EXPECT_TRUE(dialogs.reportPreviews[0]->pages[0].texts().contains(QStringLiteral("Açougue Alfa")));
}

// The QApplication comes first because grids are widgets, and it stays alive until the tests have
// finished.
int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
