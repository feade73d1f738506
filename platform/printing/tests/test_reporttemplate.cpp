/*
 * Checks that a report layout survives being written as template text and read back, that a layout
 * read this way prints the rows of the sources bound to its pipeline names, and that unusable text
 * or an unbound name raises ReportTemplateError with the expected kind. One layout builder feeds
 * three of the tests, so moving, adding or removing an item there shifts the indexes, counts and
 * texts they expect. The refusal test works on handwritten texts instead.
 */
#include "platform/printing/reporttemplate.h"

#include <gtest/gtest.h>

using namespace zorda::printing;

namespace {

// An invoice layout: the header reads the note's pipeline, the detail walks its items, a group by
// unit, a sub-report of remarks, every kind of item once.
std::unique_ptr<Report> invoiceLayout() {
  auto r = std::make_unique<Report>();
  // The quotes inside the title matter: the template encloses text values in quotes, so these must
  // be escaped and restored.
  r->title = QStringLiteral("FACTURA \"CONTADO\"");
  r->pipeline = QStringLiteral("RBpp_ItemNota");
  r->setCustomPaper(180, 180);
  r->orientation = QPageLayout::Landscape;
  r->margins = QMarginsF(5, 6, 7, 8);
  r->printerName = QStringLiteral("Epson LX-300");
  r->pageHeader.height = 20;
  // NUMERO_DOCUMENTO is a column of the note's source only, so this item names its own pipeline
  // instead of relying on the report's RBpp_ItemNota.
  ReportItem numero = ReportItem::dataField(QStringLiteral("numero"), QRectF(10, 2, 30, 5), QStringLiteral("NUMERO_DOCUMENTO"));
  numero.pipeline = QStringLiteral("RBpp_NotaFiscal");
  numero.font = QFont(QStringLiteral("Courier New"), 12);
  numero.font.setBold(true);
  r->pageHeader.add(numero);
  // The template is read line by line, so a line break inside a value must not end its line; the
  // backslash checks that the escape character is itself escaped.
  r->pageHeader.add(ReportItem::label(QStringLiteral("rotulo"), QRectF(0, 10, 40, 5), QStringLiteral("Linha 1\nLinha \\ 2")));
  r->pageHeader.add(ReportItem::line(QStringLiteral("traco"), QRectF(0, 18, 170, 0), 0.5));
  ReportItem caixa = ReportItem::box(QStringLiteral("caixa"), QRectF(0, 0, 170, 19));
  // Qt reads this as #AARRGGBB: alpha 0x80 over pure red. Dropping the alpha on the way would make
  // the colour comparison fail.
  caixa.fill = QColor(QStringLiteral("#80ff0000"));
  r->pageHeader.add(caixa);
  r->detail.height = 5;
  // Each detail row prints twice, which is why the printing test counts two CARNE texts for a
  // single row.
  r->detail.printCount = 2;
  r->detail.add(ReportItem::dataField(QStringLiteral("desc"), QRectF(0, 0, 100, 5), QStringLiteral("DESCRICAO")));
  ReportItem valor = ReportItem::dataField(QStringLiteral("valor"), QRectF(110, 0, 30, 5), QStringLiteral("VALOR"), QStringLiteral("#,##0.00"));
  valor.alignment = Qt::AlignRight | Qt::AlignVCenter;
  r->detail.add(valor);
  r->pageFooter.height = 6;
  r->pageFooter.add(ReportItem::system(QStringLiteral("pag"), QRectF(0, 0, 40, 5), SystemField::PageNofM, QStringLiteral("%1/%2")));
  r->pageFooter.add(ReportItem::barcode(QStringLiteral("barras"), QRectF(50, 0, 60, 5), BarcodeType::Interleaved2of5, QStringLiteral("CHAVE")));
  // last() is the barcode just added, so this line has to stay right after that add. CHAVE comes
  // from the note's source, like the number in the header.
  r->pageFooter.items.last().pipeline = QStringLiteral("RBpp_NotaFiscal");
  // Width and height differ so that swapping them would show in the size check.
  QImage logo(4, 3, QImage::Format_ARGB32);
  logo.fill(Qt::blue);
  r->summary.height = 10;
  r->summary.add(ReportItem::picture(QStringLiteral("logo"), QRectF(0, 0, 10, 10), logo));
  ReportGroup g;
  g.name = QStringLiteral("unidade");
  g.field = QStringLiteral("UNIDADE");
  g.reprintHeader = true;
  g.header.height = 5;
  g.header.add(ReportItem::dataField(QStringLiteral("un"), QRectF(0, 0, 20, 5), QStringLiteral("UNIDADE")));
  r->groups.append(g);
  auto sub = std::make_shared<Report>();
  sub->pipeline = QStringLiteral("RBpp_Obs");
  sub->detail.height = 4;
  // The memo gets no fixed text; the next line ties it to a field, so its content comes from the
  // sub-report's own pipeline.
  sub->detail.add(ReportItem::memo(QStringLiteral("obs"), QRectF(0, 0, 100, 4), QString()));
  sub->detail.items.last().field = QStringLiteral("TEXTO");
  r->summary.add(ReportItem::sub(QStringLiteral("observacoes"), QRectF(20, 0, 100, 4), sub));
  return r;
}

}  // namespace

// Compares the two texts first, then the properties one by one: something that both the writer and
// the reader ignored would leave the texts equal and be caught only by the separate checks.
TEST(ReportTemplate, WrittenAndReadBackEqual) {
  auto original = invoiceLayout();
  const QByteArray text = writeReportTemplate(*original);
  ASSERT_TRUE(text.startsWith("ZORDA-RELATORIO 1\n"));
  auto back = readReportTemplate(text);
  EXPECT_EQ(writeReportTemplate(*back), text);
  EXPECT_EQ(back->title, original->title);
  EXPECT_EQ(back->pipeline, QStringLiteral("RBpp_ItemNota"));
  EXPECT_EQ(back->pageSizeMm(), original->pageSizeMm());
  EXPECT_EQ(back->orientation, QPageLayout::Landscape);
  EXPECT_EQ(back->margins, QMarginsF(5, 6, 7, 8));
  EXPECT_EQ(back->printerName, QStringLiteral("Epson LX-300"));
  // Fatal if it fails, because the indexes 0 to 3 used below would run past a shorter list.
  ASSERT_EQ(back->pageHeader.items.size(), 4);
  EXPECT_EQ(back->pageHeader.items.at(0).pipeline, QStringLiteral("RBpp_NotaFiscal"));
  EXPECT_EQ(back->pageHeader.items.at(0).font.family(), QStringLiteral("Courier New"));
  EXPECT_TRUE(back->pageHeader.items.at(0).font.bold());
  EXPECT_EQ(back->pageHeader.items.at(1).text, QStringLiteral("Linha 1\nLinha \\ 2"));
  EXPECT_EQ(back->pageHeader.items.at(3).fill, QColor(QStringLiteral("#80ff0000")));
  EXPECT_EQ(back->detail.printCount, 2);
  EXPECT_EQ(back->detail.items.at(1).alignment, Qt::AlignRight | Qt::AlignVCenter);
  EXPECT_EQ(back->detail.items.at(1).displayFormat, QStringLiteral("#,##0.00"));
  EXPECT_EQ(back->pageFooter.items.at(1).barcodeType, BarcodeType::Interleaved2of5);
  EXPECT_EQ(back->summary.items.at(0).image.size(), QSize(4, 3));
  ASSERT_EQ(back->groups.size(), 1);
  EXPECT_TRUE(back->groups.at(0).reprintHeader);
  ASSERT_TRUE(back->summary.items.at(1).subReport);
  EXPECT_EQ(back->summary.items.at(1).subReport->pipeline, QStringLiteral("RBpp_Obs"));
  // RBpp_NotaFiscal is used by two items, the number and the barcode, yet is expected once;
  // RBpp_Obs shows that the sub-report is searched too.
  EXPECT_EQ(reportPipelineNames(*back),
            (QStringList{QStringLiteral("RBpp_ItemNota"), QStringLiteral("RBpp_NotaFiscal"), QStringLiteral("RBpp_Obs")}));
}

// The layout passes through text before binding, so its pipelines are resolved by the names read
// back. The sources are bound by address and must stay alive until generate() has read them.
TEST(ReportTemplate, BoundPipelinesPrintTheirRows) {
  auto layout = readReportTemplate(writeReportTemplate(*invoiceLayout()));
  VectorRowSource nota({QStringLiteral("NUMERO_DOCUMENTO"), QStringLiteral("CHAVE")}, {{QStringLiteral("001-001-0000042"), QStringLiteral("12345678")}});
  VectorRowSource itens({QStringLiteral("DESCRICAO"), QStringLiteral("VALOR"), QStringLiteral("UNIDADE")},
                        {{QStringLiteral("CARNE"), 10.5, QStringLiteral("KG")}});
  VectorRowSource obs({QStringLiteral("TEXTO")}, {{QStringLiteral("SEM OBS")}});
  bindPipelines(*layout, {{QStringLiteral("RBpp_NotaFiscal"), &nota}, {QStringLiteral("RBpp_ItemNota"), &itens}, {QStringLiteral("RBpp_Obs"), &obs}});
  const ReportPages pages = layout->generate();
  ASSERT_EQ(pages.pages.size(), 1);
  const QStringList texts = pages.pages.at(0).texts();
  EXPECT_TRUE(texts.contains(QStringLiteral("001-001-0000042")));
  EXPECT_EQ(texts.count(QStringLiteral("CARNE")), 2);
  // The value 10.5 under the format #,##0.00 comes out with two decimals and a decimal comma.
  EXPECT_TRUE(texts.contains(QStringLiteral("10,50")));
  EXPECT_TRUE(texts.contains(QStringLiteral("SEM OBS")));
}

TEST(ReportTemplate, RefusesWhatIsNotItsOwn) {
  struct Case {
    const char* bytes;
    ReportTemplateError::Kind kind;
  };
  // The first three do not open with the expected header line; "ZORDA-RELATORIO 10" is there
  // because a plain prefix test for version 1 would accept it. The others have the right header
  // but, in turn, an unclosed quote, an item before any band, a rectangle of three numbers and no
  // closing END.
  const Case cases[] = {
      {"object ppReport1: TppReport\n  Template.Format = ftASCII\nend\n", ReportTemplateError::Kind::UnknownFormat},
      {"TPF0\x0bTppReport", ReportTemplateError::Kind::UnknownFormat},
      {"ZORDA-RELATORIO 10\nREPORT\nEND\n", ReportTemplateError::Kind::UnknownFormat},
      {"ZORDA-RELATORIO 1\nREPORT title=\"sem fim\nEND\n", ReportTemplateError::Kind::Malformed},
      {"ZORDA-RELATORIO 1\nREPORT\nITEM kind=label rect=0,0,1,1\nEND\n", ReportTemplateError::Kind::Malformed},
      {"ZORDA-RELATORIO 1\nREPORT\nBAND kind=detail\nITEM kind=label rect=0,0,1\nEND\n", ReportTemplateError::Kind::Malformed},
      {"ZORDA-RELATORIO 1\nREPORT\nBAND kind=detail\n", ReportTemplateError::Kind::Malformed},
  };
  for (const Case& c : cases) {
    try {
      readReportTemplate(QByteArray(c.bytes));
      // ADD_FAILURE records the text that was accepted and lets the loop go on to the remaining
      // cases, where FAIL would leave the test.
      ADD_FAILURE() << c.bytes;
    } catch (const ReportTemplateError& e) {
      EXPECT_EQ(e.kind(), c.kind) << c.bytes;
    }
  }
  // Empty input is the exception to the header rule: it must be read without an error.
  EXPECT_NO_THROW(readReportTemplate(QByteArray()));
}

// Neither RBpp_NotaFiscal nor RBpp_Obs is registered here, and the error is expected to name the
// former. The source can stay empty because nothing is generated.
TEST(ReportTemplate, UnregisteredPipelineIsNamed) {
  auto layout = invoiceLayout();
  VectorRowSource itens;
  try {
    bindPipelines(*layout, {{QStringLiteral("RBpp_ItemNota"), &itens}});
    FAIL();
  } catch (const ReportTemplateError& e) {
    EXPECT_EQ(e.kind(), ReportTemplateError::Kind::UnknownPipeline);
    EXPECT_EQ(e.detail(), QStringLiteral("O relatório usa a fonte de dados \"RBpp_NotaFiscal\", que não existe."));
  }
}
