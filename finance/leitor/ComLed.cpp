#include "finance/leitor/ComLed.h"

#include <QPainter>
#include <algorithm>

namespace zorda::finance::leitor {

TComLed::TComLed(zorda::ui::TComponent* owner, QWidget* parent, const QString& name)
    : zorda::ui::TWidgetControl<QWidget>(owner, parent, name) {
  setFixedSize(16, 16);
}

void TComLed::setState(bool aceso) {
  if (aceso == aceso_)
    return;
  aceso_ = aceso;
  update();
}

void TComLed::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const int lado = std::min(width(), height()) - 2;
  const QRectF lampada((width() - lado) / 2.0, (height() - lado) / 2.0, lado, lado);
  p.setPen(QColor(0x20, 0x20, 0x20));
  p.setBrush(color());
  p.drawEllipse(lampada);
}

}  // namespace zorda::finance::leitor
