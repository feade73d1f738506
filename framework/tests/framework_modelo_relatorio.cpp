// Report templates kept in a BLOB column: written and read back by the row's name, loaded onto the
// caller's pipelines and printed.

#include "framework/ModeloRelatorio.h"
#include "librarytest.h"
#include "platform/printing/report.h"

using namespace zorda::framework;
using namespace zorda::printing;

namespace {

// Names, in this order, the table, the column that identifies a row and the BLOB column that holds
// the template.
const OrigemModeloRelatorio kLayouts{QStringLiteral("ZORDA_FIS.LAYOUT_NOTA_FISCAL"), QStringLiteral("DESCRICAO"),
                                     QStringLiteral("LAYOUT")};

// A pre-printed invoice: number and customer in the header from the note's pipeline, one line per
// item from the items' pipeline, the total in words at the foot.
QByteArray layoutFatura() {
  Report r;
  // The items drive the report, so the detail band is printed once per item; header and summary
  // fields name the note's pipeline themselves.
  r.pipeline = QStringLiteral("RBpp_ItemNota");
  r.setCustomPaper(180, 180);
  r.pageHeader.height = 30;
  // Sets the pipeline on the field itself; without that it would look for its column among the
  // items.
  auto campoNota = [&](const char* nome, double x, double y, const char* campo) {
    ReportItem i = ReportItem::dataField(QString::fromLatin1(nome), QRectF(x, y, 80, 5), QString::fromLatin1(campo));
    i.pipeline = QStringLiteral("RBpp_NotaFiscal");
    r.pageHeader.add(i);
  };
  campoNota("numero", 120, 5, "NUMERO_DOCUMENTO");
  campoNota("cliente", 10, 15, "RAZAO_SOCIAL_DEST");
  r.detail.height = 5;
  r.detail.add(ReportItem::dataField(QStringLiteral("descricao"), QRectF(10, 0, 90, 5), QStringLiteral("DESC_ITEM")));
  r.detail.add(ReportItem::dataField(QStringLiteral("total"), QRectF(120, 0, 30, 5), QStringLiteral("TOTAL_ITEM")));
  r.summary.height = 10;
  ReportItem extenso = ReportItem::dataField(QStringLiteral("extenso"), QRectF(10, 0, 150, 5), QStringLiteral("VALOR_TOTAL_EXTENSO"));
  extenso.pipeline = QStringLiteral("RBpp_NotaFiscal");
  r.summary.add(extenso);
  // Returns the stored form of the template. It holds pipeline names but no data, so the sources
  // are supplied when it is loaded.
  return writeReportTemplate(r);
}

}  // namespace

TEST_F(LibraryTest, ALayoutStoredByNamePrintsTheFixtureInvoice) {
  host.execute(QStringLiteral("INSERT INTO ZORDA_FIS.LAYOUT_NOTA_FISCAL (ID_LAYOUT_NOTA_FISCAL, DESCRICAO) VALUES (1, 'FACTURA CONTADO')"));
  // An existing row without a template gives an empty array, while an unknown name gives nullopt;
  // callers have to keep the two apart.
  EXPECT_EQ(LeModeloRelatorio(kLayouts, QStringLiteral("FACTURA CONTADO")), QByteArray(""));  // never designed
  EXPECT_EQ(LeModeloRelatorio(kLayouts, QStringLiteral("OUTRO")), std::nullopt);
  // Storing needs an existing row: for an unknown name the result is false.
  EXPECT_FALSE(GravaModeloRelatorio(kLayouts, QStringLiteral("OUTRO"), layoutFatura()));
  ASSERT_TRUE(GravaModeloRelatorio(kLayouts, QStringLiteral("FACTURA CONTADO"), layoutFatura()));
  // Read through committed, so the template must already be stored for good, with every byte
  // counted.
  EXPECT_EQ(committed(QStringLiteral("SELECT LENGTH(LAYOUT) FROM ZORDA_FIS.LAYOUT_NOTA_FISCAL")),
            QString::number(layoutFatura().size()));

  VectorRowSource nota({QStringLiteral("NUMERO_DOCUMENTO"), QStringLiteral("RAZAO_SOCIAL_DEST"), QStringLiteral("VALOR_TOTAL_EXTENSO")},
                       {{QStringLiteral("001-001-0000123"), QStringLiteral("SUPERMERCADO LA ESQUINA"),
                         QStringLiteral("GUARANIES CIENTO DIEZ MIL")}});
  VectorRowSource itens({QStringLiteral("DESC_ITEM"), QStringLiteral("TOTAL_ITEM")},
                        {{QStringLiteral("10 UNID. PICANHA 12,50 KG."), QStringLiteral("100000")},
                         {QStringLiteral("1 UNID. COSTELA 2,00 KG."), QStringLiteral("10000")}});
  // The sources are passed by address under the pipeline names used in the template, so they must
  // stay alive until print has finished.
  auto report = CarregaModeloRelatorio(kLayouts, QStringLiteral("FACTURA CONTADO"),
                                       {{QStringLiteral("RBpp_NotaFiscal"), &nota}, {QStringLiteral("RBpp_ItemNota"), &itens}});
  // Has to exist before print is called, as it collects the jobs that the test then inspects.
  ReportCapture capture;
  report->printerName = QStringLiteral("Epson LX-300");
  report->print();
  // ASSERT and not EXPECT, because first() on an empty list below would be undefined.
  ASSERT_EQ(capture.jobs.size(), 1);
  const ReportPages& pages = capture.jobs.first().pages;
  ASSERT_EQ(pages.pages.size(), 1);
  EXPECT_EQ(pages.pages.first().size, QSizeF(180, 180));
  // The page as read off the form, in the order the bands place it.
  EXPECT_EQ(pages.pages.first().texts(),
            (QStringList{QStringLiteral("001-001-0000123"), QStringLiteral("SUPERMERCADO LA ESQUINA"),
                         QStringLiteral("10 UNID. PICANHA 12,50 KG."), QStringLiteral("100000"),
                         QStringLiteral("1 UNID. COSTELA 2,00 KG."), QStringLiteral("10000"),
                         QStringLiteral("GUARANIES CIENTO DIEZ MIL")}));
  const ReportPageItem* numero = pages.pages.first().find(QStringLiteral("numero"));
  ASSERT_TRUE(numero);
  // The page position is the field's place in the band plus an offset of 6.35 on both axes: 126.35
  // across and 11.35 down. The header is the first band, so nothing else is added.
  EXPECT_EQ(numero->rect.topLeft(), QPointF(6.35 + 120, 6.35 + 5));
  EXPECT_EQ(capture.jobs.first().printerName, QStringLiteral("Epson LX-300"));
}

TEST_F(LibraryTest, AForeignOrMissingLayoutIsRefusedByName) {
  // Stores bytes that writeReportTemplate did not produce. Loading must report an unknown format
  // and not return an empty report.
  host.execute(QStringLiteral("INSERT INTO ZORDA_FIS.LAYOUT_NOTA_FISCAL (ID_LAYOUT_NOTA_FISCAL, DESCRICAO, LAYOUT) VALUES (2, 'ANTIGO', :l)"),
               {{QStringLiteral("l"), QByteArray("object ppReport1: TppReport\nend\n")}});
  try {
    CarregaModeloRelatorio(kLayouts, QStringLiteral("ANTIGO"), {});
    FAIL();
  } catch (const ReportTemplateError& e) {
    EXPECT_EQ(e.kind(), ReportTemplateError::Kind::UnknownFormat);
  }
  try {
    CarregaModeloRelatorio(kLayouts, QStringLiteral("NENHUM"), {});
    FAIL();
  } catch (const ReportTemplateError& e) {
    // Reading an unknown name gives nullopt, but loading one throws, with the name in the message.
    EXPECT_EQ(e.detail(), QStringLiteral("Modelo \"NENHUM\" não encontrado."));
  }
  // Table and column names cannot be bound as SQL parameters, so a name that is not a plain
  // identifier is refused with an exception.
  EXPECT_THROW(LeModeloRelatorio({QStringLiteral("T; DROP"), QStringLiteral("A"), QStringLiteral("B")}, QStringLiteral("X")),
               std::invalid_argument);
}
