#pragma once
// The second series' default report page: as the first series', with a designed default picture in
// the logo box (kept when the company has no logo), the logo also loaded when the page header is
// about to print, and its own footer line.

#include "framework/U_Relatorio_Default.h"
#include "framework/zorda_framework_export.h"

namespace zorda::framework {

class ZORDA_FRAMEWORK_EXPORT TF_Relatorio_Default5 : public DefaultReportPage {
 public:
  explicit TF_Relatorio_Default5(zorda::ui::TComponent* owner, const QString& name = QStringLiteral("F_Relatorio_Default5"));
  const char* className() const override { return "TF_Relatorio_Default5"; }

  // The designed picture of QRImage1.
  static QImage defaultPicture();
};

}  // namespace zorda::framework
