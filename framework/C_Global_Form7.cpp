#include "framework/C_Global_Form7.h"

namespace zorda::framework {

using zorda::data::ProviderFlag;

TCF_Global_Form7::TCF_Global_Form7(TComponent* owner, const QString& name) : TForm(owner, name) {
  build(this);
  setBorderStyle(TBorderStyle::bsSingle);
  KeyPreview = true;
  Template_Separator1 = new TToolButton(this, ToolBar1, QStringLiteral("Template_Separator1"), QString(),
                                        TToolButton::Style::tbsSeparator);
  ToolBar1->addControl(Template_Separator1);
  Panel_Separator_1 = new TPanel(this, ToolBar1, QStringLiteral("Panel_Separator_1"));
  Panel_Separator_1->setFixedWidth(1);
  Panel_Separator_1->setColor(Qt::white);
  ToolBar1->addControl(Panel_Separator_1);
}

void TCF_Global_Form7::FormKeyPress(TComponent*, QChar& Key) { enterRule(*this, Key, false); }

void TCF_Global_Form7::SetFlagField(zorda::data::DataSet& DataSet, const QStringList& Fields,
                                    zorda::data::ProviderFlags Flags) {
  for (const QString& name : Fields) {
    zorda::data::Field& f = DataSet.fieldByName(name);
    f.setProviderFlags(Flags);
    f.setRequired(false);
  }
}

void TCF_Global_Form7::SetFlagKey(zorda::data::DataSet& DataSet, const QStringList& Keys) {
  for (zorda::data::Field* f : DataSet.fields()) {
    bool key = false;
    for (const QString& k : Keys)
      key = key || f->fieldName().compare(k, Qt::CaseInsensitive) == 0;
    if (key)
      f->setProviderFlags(f->providerFlags() | ProviderFlag::InUpdate | ProviderFlag::InWhere | ProviderFlag::InKey);
    else
      f->setProviderFlags(f->providerFlags() & ~zorda::data::ProviderFlags(ProviderFlag::InWhere));
  }
}

}  // namespace zorda::framework
