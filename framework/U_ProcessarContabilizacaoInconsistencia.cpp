/*
 * Shows the rows of the inconsistency table in a grid and prints them as a report. One query feeds
 * both: the grid through DS_Inconsistencia, the report through relatorioDados_. The constructor
 * sets the query text and lays out screen and report but does not open the query; the code that
 * creates the form does that before showing it. Company and period are computed in FormCreate and
 * copied into the page header just before printing.
 */
#include "framework/U_ProcessarContabilizacaoInconsistencia.h"

#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/screenregistry.h"
#include "platform/data/formatsettings.h"

#include <QVBoxLayout>

namespace zorda::framework {

LibraryGlobal<TF_ProcessarContabilizacaoInconsistencia> F_ProcessarContabilizacaoInconsistencia;

// The query is bound to Database1 while the form is constructed, so DataModule_Library must exist
// by then.
TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(TComponent* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_ProcessarContabilizacaoInconsistencia")),
      Q_Inconsistencia(&DataModule_Library->Database1),
      DS_Inconsistencia(&Q_Inconsistencia) {
  setCaption(QStringLiteral("Inconsistências Contábeis"));
  B_Imprime = new TSpeedButton(this, ToolBar1, QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"));
  B_Imprime->setHint(QStringLiteral("Imprimir o relatório"));
  B_Imprime->setGlyphAbove(true);
  ToolBar1->addControl(B_Imprime, 0);
  // DESCRICAO cuts the error text to 250 characters for the grid; the report reads the whole
  // DESCRICAO_ERRO, which I.* supplies.
  Q_Inconsistencia.sql().setText(QStringLiteral(
      "SELECT I.*, SUBSTR(I.DESCRICAO_ERRO, 1, 250) DESCRICAO FROM ZORDA_FIS.INCONSISTENCIA_CONTABILIZACAO I "
      "ORDER BY I.DATA, I.ESPECIE"));
  Grid = new TDBGrid(this, ClientArea, QStringLiteral("cxGrid1"));
  auto* layout = new QVBoxLayout(ClientArea);
  layout->addWidget(Grid);
  Grid->setColumns({{QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Empresa")},
                    {QStringLiteral("DATA"), QStringLiteral("Data")},
                    {QStringLiteral("CHAVE"), QStringLiteral("Chave")},
                    {QStringLiteral("ESPECIE"), QStringLiteral("Espécie")},
                    {QStringLiteral("DOCUMENTO"), QStringLiteral("Documento")},
                    {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição")}});
  Grid->setDataSource(&DS_Inconsistencia);
  TFooterSummary total;
  total.FieldName = QStringLiteral("CODIGO_EMPRESA");
  total.Kind = TSummaryKind::skCount;
  total.Format = QStringLiteral("Total:,0");
  Grid->setFooterSummaries({total});
  resize(800, 400);
  B_Imprime->OnClick = bindHandler<TF_ProcessarContabilizacaoInconsistencia>(
      this, &TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick);
  montaRelatorio();
}

// A4 portrait; a header with the title, the company and period and the column titles, one line per
// inconsistency (the description grows with its text), a footer with the emission and the page.
void TF_ProcessarContabilizacaoInconsistencia::montaRelatorio() {
  using zorda::printing::ReportItem;
  using zorda::printing::SystemField;
  Relatorio.title = QStringLiteral("Relação Inconsistências Contabilização");
  Relatorio.pageSize = QPageSize(QPageSize::A4);
  Relatorio.orientation = QPageLayout::Portrait;
  // Left, top, right, bottom in millimetres. A4 is 210 wide, so 210 - 2 x 6.35 leaves the 197.3
  // that the title and the lines span.
  Relatorio.margins = QMarginsF(6.35, 6.35, 6.35, 19.05);
  // The report keeps the address of a member of this form, and the callback below captures this,
  // so neither may be used after the form is gone.
  Relatorio.data = &relatorioDados_;
  Relatorio.beforePrint = [this] { RelatorioBeforePrint(); };
  const QFont text(QStringLiteral("Arial"), 7);
  QFont bold(QStringLiteral("Arial"), 8, QFont::Bold);

  auto& header = Relatorio.pageHeader;
  header.name = QStringLiteral("ppHeaderBand1");
  header.height = 31;
  ReportItem& title = header.add(ReportItem::label(QStringLiteral("ppTitulo"), QRectF(0, 1, 197.3, 8),
                                                   QStringLiteral("Relação Inconsistências Contabilização")));
  title.font = QFont(QStringLiteral("Arial"), 12, QFont::Bold);
  title.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
  header.add(ReportItem::label(QStringLiteral("ppLabelEmpresa"), QRectF(0, 12, 18, 5), QStringLiteral("Empresa:"))).font = bold;
  // Left empty here, like ppPeriodo below: RelatorioBeforePrint finds both by these names and
  // fills them.
  header.add(ReportItem::label(QStringLiteral("ppEmpresa"), QRectF(19, 12, 150, 5), QString())).font = bold;
  header.add(ReportItem::label(QStringLiteral("ppLabelPeriodo"), QRectF(0, 18, 18, 5), QStringLiteral("Período:"))).font = bold;
  header.add(ReportItem::label(QStringLiteral("ppPeriodo"), QRectF(19, 18, 80, 5), QString())).font = bold;

  // Columns: title, field, left, width (mm).
  struct Column {
    const char* title;
    const char* field;
    double left, width;
  };
  // Each column starts 1 mm after the previous one ends: 0 + 12 gives 12, and the next starts at
  // 13. The last ends at 133 + 64.3 = 197.3, the full printable width, so widening one column
  // means moving those after it and narrowing another.
  const Column columns[] = {{"Empresa", "CODIGO_EMPRESA", 0, 12},  {"Espécie", "ESPECIE", 13, 14},
                            {"Data", "DATA", 28, 24},             {"Chave", "CHAVE", 53, 58},
                            {"Documento", "DOCUMENTO", 112, 20},  {"Descrição", "DESCRICAO_ERRO", 133, 64.3}};
  auto& detail = Relatorio.detail;
  detail.name = QStringLiteral("ppDetailBand1");
  detail.height = 4.5;
  for (const Column& c : columns) {
    const QString field = QString::fromLatin1(c.field);
    // One table entry makes both the title in the header and the value in the detail band, at the
    // same left and width, which keeps them aligned. Titles are decoded as UTF-8 for their
    // accents; the field names are plain ASCII.
    header.add(ReportItem::label(QStringLiteral("ppTitulo_") + field, QRectF(c.left, 25, c.width, 5),
                                 QString::fromUtf8(c.title))).font = bold;
    ReportItem value = field == QLatin1String("DESCRICAO_ERRO")
                           ? ReportItem::memo(QStringLiteral("ppDBMemo1"), QRectF(c.left, 0.5, c.width, 3.5), QString(), true)
                           : ReportItem::dataField(QStringLiteral("ppDB_") + field, QRectF(c.left, 0.5, c.width, 3.5), field);
    value.field = field;
    // Only the description is a memo, so it alone wraps; the other fields stay on one line.
    value.wordWrap = value.kind == ReportItem::Kind::Memo;
    value.font = text;
    if (field == QLatin1String("CODIGO_EMPRESA"))
      value.alignment = Qt::AlignRight | Qt::AlignTop;
    detail.add(value);
  }
  // The titles end at 25 + 5 = 30, so the line at 30.5 lies below them and within the band's 31.
  header.add(ReportItem::line(QStringLiteral("ppLinhaCabecalho"), QRectF(0, 30.5, 197.3, 0)));

  auto& footer = Relatorio.pageFooter;
  footer.name = QStringLiteral("ppFooterBand1");
  footer.height = 8;
  footer.add(ReportItem::line(QStringLiteral("ppLinhaRodape"), QRectF(0, 0.5, 197.3, 0)));
  footer.add(ReportItem::label(QStringLiteral("ppSistema"), QRectF(0, 2, 80, 5),
                               QStringLiteral("ZORDA - Sistemas Corporativos"))).font = text;
  footer.add(ReportItem::label(QStringLiteral("ppLabelEmissao"), QRectF(110, 2, 14, 5), QStringLiteral("Emissão:"))).font = text;
  footer.add(ReportItem::system(QStringLiteral("ppEmissao"), QRectF(124, 2, 40, 5), SystemField::DateTime)).font = text;
  footer.add(ReportItem::label(QStringLiteral("ppLabelPagina"), QRectF(172, 2, 10, 5), QStringLiteral("Pag.:"))).font = text;
  ReportItem& page = footer.add(ReportItem::system(QStringLiteral("ppPagina"), QRectF(182, 2, 15.3, 5), SystemField::PageNumber));
  page.font = text;
  page.alignment = Qt::AlignRight | Qt::AlignTop;
}

// The company and period must be ready before the first print, as RelatorioBeforePrint only copies
// them.
void TF_ProcessarContabilizacaoInconsistencia::FormCreate(TComponent* Sender) {
  TF_Single_Form5::FormCreate(Sender);
  sEmpresaContabil = RetornaNomeEmpresa(RetornaEmpresa().toDouble());
  const QString hoje = DataModule_Library->Database1.settings()->dateToText(RetornaDataServidor());
  // Both ends of the period are the server's current date, formatted with the database's settings,
  // so one day is printed twice.
  sPeriodoContabil = hoje + QStringLiteral(" a ") + hoje;
}

void TF_ProcessarContabilizacaoInconsistencia::FormShow(TComponent* Sender) { TF_Single_Form5::FormShow(Sender); }

// Straight to the printer, without a preview.
void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick(TComponent*) { Relatorio.print(); }

// Runs as the report's beforePrint callback. The results of item are used directly, so a header
// item renamed in montaRelatorio must be renamed here too.
void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint() {
  Relatorio.pageHeader.item(QStringLiteral("ppEmpresa"))->text = sEmpresaContabil;
  Relatorio.pageHeader.item(QStringLiteral("ppPeriodo"))->text = sPeriodoContabil;
}

namespace {

// As the exception handler shows it for a "CTB_ONLINE" error, on what the inconsistency table holds.
const ScreenRegistration registro({QStringLiteral("TF_ProcessarContabilizacaoInconsistencia"), {}, {}, [](const QStringList&) {
                                     F_ProcessarContabilizacaoInconsistencia =
                                         zorda::ui::create<TF_ProcessarContabilizacaoInconsistencia>(TApplication::current());
                                     TF_ProcessarContabilizacaoInconsistencia* f = F_ProcessarContabilizacaoInconsistencia;
                                     // Until showModalAndFree takes over, the form has to be freed
                                     // here when the query cannot be opened; the error then goes
                                     // on to the caller.
                                     try {
                                       f->Q_Inconsistencia.open();
                                     } catch (...) {
                                       f->Free();
                                       throw;
                                     }
                                     showModalAndFree(f);
                                   }});

}  // namespace


}  // namespace zorda::framework
