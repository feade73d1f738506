#include "framework/U_Relatorio_Default5.h"

#include <QPainter>

namespace zorda::framework {

using zorda::printing::ReportBand;
using zorda::printing::ReportItem;
using zorda::printing::SystemField;

namespace {
QRectF units(double left, double top, double width, double height) {
  return QRectF(qrUnits(left), qrUnits(top), qrUnits(width), qrUnits(height));
}
}  // namespace

QImage TF_Relatorio_Default5::defaultPicture() {
  // A plain emblem: a dark red block with three white bars.
  QImage image(240, 100, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(128, 0, 0));
  p.drawRoundedRect(QRectF(4, 4, 232, 92), 12, 12);
  p.setBrush(Qt::white);
  for (int i = 0; i < 3; ++i)
    p.drawRect(QRectF(30, 24 + i * 20, 180 - i * 40, 10));
  return image;
}

TF_Relatorio_Default5::TF_Relatorio_Default5(zorda::ui::TComponent* owner, const QString& name)
    : DefaultReportPage(owner, name) {
  const double width = bandWidth() / qrUnits(1);
  ReportBand& header = Report.pageHeader;
  header.height = qrUnits(60);
  header.add(ReportItem::picture(QStringLiteral("QRImage1"), units(0, 2, 120, 50), defaultPicture()));
  ReportItem& title = header.add(ReportItem::label(QStringLiteral("QRLabel1"), units(0, 16, width, 24),
                                                   QStringLiteral("Título do Relatório")));
  title.alignment = Qt::AlignRight | Qt::AlignVCenter;
  title.font = QFont(QStringLiteral("Arial"), 12, QFont::Bold);
  header.add(ReportItem::line(QStringLiteral("QRShape2"), units(0, 56, width, 0)));
  header.beforePrint = [this](ReportBand&) { loadLogo(); };

  ReportBand& footer = Report.pageFooter;
  footer.height = qrUnits(24);
  const QFont small(QStringLiteral("Arial"), 8);
  footer.add(ReportItem::label(QStringLiteral("QRLabel4"), units(0, 6, 250, 16),
                               QStringLiteral(" ZORDA - Sistemas Corporativos"))).font = small;
  footer.add(ReportItem::label(QStringLiteral("QRLabel5"), units(455, 6, 48, 16), QStringLiteral("Emissão:"))).font = small;
  footer.add(ReportItem::system(QStringLiteral("QRSysData1"), units(505, 6, 120, 16), SystemField::DateTime)).font = small;
  footer.add(ReportItem::label(QStringLiteral("QRLabel6"), units(630, 6, 45, 16), QStringLiteral("Página:"))).font = small;
  footer.add(ReportItem::system(QStringLiteral("QRSysData2"), units(677, 6, 38, 16), SystemField::PageNumber)).font = small;
  footer.add(ReportItem::line(QStringLiteral("ShapeRodape"), units(0, 2, width, 0)));
  bandWide_ = {QStringLiteral("QRLabel1"), QStringLiteral("QRShape2"), QStringLiteral("ShapeRodape")};
}

}  // namespace zorda::framework
