#pragma once
// The default report pages the system's listings and page reports derive from: A4 portrait, the
// company logo and a title in the page header, the system's name, the emission date and time and
// the page number in the page footer.
//
// Positions and sizes given to these pages are in report units: a unit is a screen pixel at 96 per
// inch, the unit of grid column widths, so a grid column prints as wide as it is shown (the reports
// themselves hold millimetres).

#include "framework/zorda_framework_export.h"
#include "platform/printing/report.h"
#include "platform/ui/component.h"

namespace zorda::framework {

// Millimetres of `units` report units.
constexpr double qrUnits(double units) { return units * 25.4 / 96.0; }

// What both series' default pages share: the report, the logo rule and the band-wide items.
class ZORDA_FRAMEWORK_EXPORT DefaultReportPage : public zorda::ui::TComponent {
 public:
  explicit DefaultReportPage(zorda::ui::TComponent* owner, const QString& name);

  zorda::printing::Report Report;

  // The items by design name, in any band (nullptr when there is none).
  zorda::printing::ReportItem* item(const QString& name);
  zorda::printing::ReportItem& QRImage1() { return *item(QStringLiteral("QRImage1")); }
  zorda::printing::ReportItem& QRLabel1() { return *item(QStringLiteral("QRLabel1")); }

  // The logo is loaded only while QRImage1 is enabled and its tag is 0 (once per report object).
  bool QRImage1Enabled = true;
  int QRImage1Tag = 0;

  // Width of the bands between the margins, in millimetres.
  double bandWidth() const;
  // Stretches the band-wide items (title, lines) to the bands' width after a change of orientation.
  void alignToBand();

  void Preview() { Report.preview(); }
  void Print() { Report.print(); }

 protected:
  // Replaces the picture of QRImage1 by the company logo; errors and a missing logo leave the
  // designed picture.
  void loadLogo();
  // The items stretched over the band's width.
  QStringList bandWide_;
};

class ZORDA_FRAMEWORK_EXPORT TF_Relatorio_Default : public DefaultReportPage {
 public:
  explicit TF_Relatorio_Default(zorda::ui::TComponent* owner, const QString& name = QStringLiteral("F_Relatorio_Default"));
  const char* className() const override { return "TF_Relatorio_Default"; }
};

}  // namespace zorda::framework
