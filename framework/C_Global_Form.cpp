#include "framework/C_Global_Form.h"

#include "platform/ui/dbgrid.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace zorda::framework {

namespace {

// The original's bottom line is aligned to the panel's foot, over the tool bar's last row (5 + 30 + 3
// in 37 pixels): it lies on the panel, outside the column of the strip and the bar, so the panel
// keeps its height and the bar its own.
class FootLine : public QObject {
 public:
  FootLine(QWidget* panel, QWidget* line) : QObject(panel), line_(line) { panel->installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Resize || e->type() == QEvent::Show) {
      const auto* panel = static_cast<QWidget*>(watched);
      line_->setGeometry(0, panel->height() - line_->height(), panel->width(), line_->height());
      line_->raise();
    }
    return false;
  }

 private:
  QWidget* line_;
};

}  // namespace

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
  strip->addStretch();
  new FootLine(Panel_ToolBar, Bevel_Panel);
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
