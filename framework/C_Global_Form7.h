#pragma once
// Root form of the third series: the strip with a separator tool button and panel, key preview with
// the Enter rule (no memo exception), and the provider-flag helpers of its datasets.

#include "framework/C_Global_Form.h"
#include "framework/zorda_framework_export.h"
#include "platform/data/dataset.h"

#include <QStringList>

namespace zorda::framework {

class ZORDA_FRAMEWORK_EXPORT TCF_Global_Form7 : public TForm, protected ToolBarStrip {
 public:
  explicit TCF_Global_Form7(TComponent* owner, const QString& name = QString());
  const char* className() const override { return "TCF_Global_Form7"; }
  using ToolBarStrip::Bevel_Panel;
  using ToolBarStrip::ClientArea;
  using ToolBarStrip::Panel_ToolBar;
  using ToolBarStrip::Panel_TopToolBar;
  using ToolBarStrip::ToolBar1;
  TToolButton* Template_Separator1;
  TPanel* Panel_Separator_1;

  void FormKeyPress(TComponent* Sender, QChar& Key) override;

  // Each named field gets exactly these provider flags and is no longer required.
  static void SetFlagField(zorda::data::DataSet& DataSet, const QStringList& Fields, zorda::data::ProviderFlags Flags);
  // Key fields get in update, in where and in key; every other field loses in where.
  static void SetFlagKey(zorda::data::DataSet& DataSet, const QStringList& Keys);
};

}  // namespace zorda::framework
