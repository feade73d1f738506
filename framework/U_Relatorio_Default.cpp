#include "framework/U_Relatorio_Default.h"

#include "framework/U_ZORDA.h"

namespace zorda::framework {

using zorda::printing::ReportBand;
using zorda::printing::ReportItem;
using zorda::printing::SystemField;

namespace {
QRectF units(double left, double top, double width, double height) {
  return QRectF(qrUnits(left), qrUnits(top), qrUnits(width), qrUnits(height));
}
}  // namespace

DefaultReportPage::DefaultReportPage(zorda::ui::TComponent* owner, const QString& name) : TComponent(owner, name) {
  Report.pageSize = QPageSize(QPageSize::A4);
  Report.orientation = QPageLayout::Portrait;
  Report.margins = QMarginsF(10, 10, 10, 10);
  Report.pageHeaderOnFirstPage = true;
  Report.pageFooterOnLastPage = true;
  Report.pageHeader.name = QStringLiteral("QRBand2");
  Report.pageFooter.name = QStringLiteral("QRBand4");
  Report.beforePrint = [this] { loadLogo(); };
}

ReportItem* DefaultReportPage::item(const QString& name) {
  for (ReportBand* band : {&Report.titleBand, &Report.pageHeader, &Report.columnHeader, &Report.detail,
                           &Report.summary, &Report.pageFooter})
    if (ReportItem* i = band->item(name))
      return i;
  return nullptr;
}

double DefaultReportPage::bandWidth() const {
  return Report.pageSizeMm().width() - Report.margins.left() - Report.margins.right();
}

void DefaultReportPage::alignToBand() {
  for (const QString& name : bandWide_)
    if (ReportItem* i = item(name))
      i->rect.setWidth(bandWidth() - i->rect.left());
}

void DefaultReportPage::loadLogo() {
  if (!QRImage1Enabled || QRImage1Tag != 0)
    return;
  QRImage1Tag = 1;
  try {
    const QImage logo = CarregaLogotipo();
    if (!logo.isNull())
      QRImage1().image = logo;
  } catch (...) {
    // A missing logo or an unreachable database leaves the designed picture.
  }
}

TF_Relatorio_Default::TF_Relatorio_Default(zorda::ui::TComponent* owner, const QString& name)
    : DefaultReportPage(owner, name) {
  const double width = bandWidth() / qrUnits(1);
  ReportBand& header = Report.pageHeader;
  header.height = qrUnits(60);
  header.add(ReportItem::picture(QStringLiteral("QRImage1"), units(0, 2, 120, 50), QImage()));
  ReportItem& title = header.add(ReportItem::label(QStringLiteral("QRLabel1"), units(0, 16, width, 24),
                                                   QStringLiteral("Título do Relatório")));
  title.alignment = Qt::AlignRight | Qt::AlignVCenter;
  title.font = QFont(QStringLiteral("Arial"), 12, QFont::Bold);
  header.add(ReportItem::line(QStringLiteral("QRShape1"), units(0, 56, width, 0)));

  ReportBand& footer = Report.pageFooter;
  footer.height = qrUnits(24);
  footer.add(ReportItem::line(QStringLiteral("QRShape2"), units(0, 2, width, 0)));
  const QFont small(QStringLiteral("Arial"), 8);
  footer.add(ReportItem::label(QStringLiteral("QRLabel4"), units(0, 6, 250, 16),
                               QStringLiteral("ZORDA - Sistemas Corporativos"))).font = small;
  footer.add(ReportItem::label(QStringLiteral("QRLabel5"), units(455, 6, 48, 16), QStringLiteral("Emissão:"))).font = small;
  footer.add(ReportItem::system(QStringLiteral("QRSysData1"), units(505, 6, 120, 16), SystemField::DateTime)).font = small;
  footer.add(ReportItem::label(QStringLiteral("QRLabel6"), units(630, 6, 45, 16), QStringLiteral("Página:"))).font = small;
  footer.add(ReportItem::system(QStringLiteral("QRSysData2"), units(677, 6, 38, 16), SystemField::PageNumber)).font = small;
  bandWide_ = {QStringLiteral("QRLabel1"), QStringLiteral("QRShape1"), QStringLiteral("QRShape2")};
}

}  // namespace zorda::framework
