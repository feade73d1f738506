#include "framework/C_Global_Form.h"

#include "platform/ui/dbgrid.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace zorda::framework {

void ToolBarStrip::build(TForm* form) {
  auto* layout = new QVBoxLayout(form);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  Panel_ToolBar = new TPanel(form, form, QStringLiteral("Panel_ToolBar"));
  Panel_ToolBar->setFixedHeight(37);
  Panel_ToolBar->setColor(Qt::white);
  auto* strip = new QVBoxLayout(Panel_ToolBar);
  strip->setContentsMargins(0, 0, 0, 0);
  strip->setSpacing(0);
  Panel_TopToolBar = new TPanel(form, Panel_ToolBar, QStringLiteral("Panel_TopToolBar"));
  Panel_TopToolBar->setFixedHeight(5);
  Panel_TopToolBar->setColor(Qt::white);
  ToolBar1 = new TToolBar(form, Panel_ToolBar, QStringLiteral("ToolBar1"));
  ToolBar1->setFixedHeight(30);
  ToolBar1->setAutoFillBackground(true);
  ToolBar1->setStyleSheet(QStringLiteral("background: white;"));
  Bevel_Panel = new TBevel(form, Panel_ToolBar, QStringLiteral("Bevel_Panel"));
  Bevel_Panel->setFixedHeight(3);
  strip->addWidget(Panel_TopToolBar);
  strip->addWidget(ToolBar1);
  strip->addWidget(Bevel_Panel);
  ClientArea = new QWidget(form);
  ClientArea->setObjectName(QStringLiteral("ClientArea"));
  layout->addWidget(Panel_ToolBar);
  layout->addWidget(ClientArea, 1);
  form->setCaption(QStringLiteral("<Inserir um Título>"));
  form->setPosition(TPosition::poScreenCenter);
}

TF_Global_Form::TF_Global_Form(TComponent* owner, const QString& name) : TForm(owner, name) {
  build(this);
  setBorderStyle(TBorderStyle::bsSingle);
}

void TF_Global_Form::B_SairClick(TComponent*) { Close(); }

void enterRule(TForm& form, QChar& key, bool memoKeepsEnter) {
  if (key != QChar(13))
    return;
  QWidget* active = form.ActiveControl();
  if (auto* grid = dynamic_cast<TDBGrid*>(active)) {
    const int last = grid->columnCount() - 1;
    grid->setSelectedIndex(grid->SelectedIndex() < last ? grid->SelectedIndex() + 1 : 0);
    return;  // the grid receives the Enter
  }
  if (memoKeepsEnter && qobject_cast<QPlainTextEdit*>(active))
    return;
  key = QChar(0);
  form.SelectNext(active, true);
}

}  // namespace zorda::framework
