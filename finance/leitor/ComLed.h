#pragma once
// TComLed: the connection light of a reader's port, drawn as a round lamp: lit in its colour (green)
// while the port is connected, dark otherwise. The screen that owns the port sets its state on every
// change of the connection (LeitorSerial::estadoMudou).

#include "finance/leitor/zorda_leitor_export.h"
#include "platform/ui/form.h"

#include <QColor>
#include <QWidget>

namespace zorda::finance::leitor {

class ZORDA_LEITOR_EXPORT TComLed : public zorda::ui::TWidgetControl<QWidget> {
 public:
  TComLed(zorda::ui::TComponent* owner, QWidget* parent, const QString& name);
  const char* className() const override { return "TComLed"; }
  bool State() const { return aceso_; }  // lit
  void setState(bool aceso);
  // The colour the lamp shows now: LitColor lit, UnlitColor dark.
  QColor color() const { return aceso_ ? LitColor : UnlitColor; }
  QColor LitColor{0x00, 0xC8, 0x00};
  QColor UnlitColor{0x30, 0x50, 0x30};
  QSize sizeHint() const override { return {16, 16}; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  bool aceso_ = false;
};

}  // namespace zorda::finance::leitor
