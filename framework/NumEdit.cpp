#include "framework/NumEdit.h"

#include "platform/data/formatsettings.h"
#include "platform/engine/exact.h"
#include "platform/engine/oraerror.h"

#include <QPainter>
#include <QStyleOptionFrame>
#include <QTimer>
#include <cmath>

namespace zorda::framework {

TNumEdit::TNumEdit(TComponent* owner, QWidget* parent, const QString& name) : TEventControl<QLineEdit>(owner, parent, name) {
  QLineEdit::setAlignment(alignment_ | Qt::AlignVCenter);
  setText(fixedText(0));
  QObject::connect(this, &QLineEdit::textChanged, [this] {
    if (OnChange)
      dispatchEvent(this, [this] { OnChange(this); });
  });
}

QChar TNumEdit::decimalSeparator() const { return application()->settings()->decimalSeparator; }
QChar TNumEdit::thousandSeparator() const { return application()->settings()->thousandSeparator; }

namespace {

// The number's decimal (the NUMBER it was read from) cut to `casas` places, halves away from zero on
// the decimal's own digits, as plain fixed text with '.': 1.005 with two places is "1.01", where the
// binary form (1.00499...) would show "1.00".
QString fixoNoDecimal(double v, int casas) {
  QString t;
  try {
    t = ora::Exact::fromNumber(v).rounded(casas, ora::Rounding::HalfUp).toString();
  } catch (const ora::OraError&) {
    return QString::number(v, 'f', casas);  // no NUMBER (infinite, not a number, out of its range)
  }
  const qsizetype ponto = t.indexOf(QLatin1Char('.'));
  const qsizetype tem = ponto < 0 ? 0 : t.size() - ponto - 1;
  if (casas > 0 && ponto < 0)
    t += QLatin1Char('.');
  return t + QString(casas - tem, QLatin1Char('0'));
}

}  // namespace

QString TNumEdit::fixedText(double v) const {
  QString s = fixoNoDecimal(v, decimals_);
  s.replace(QLatin1Char('.'), decimalSeparator());
  return s;
}

void TNumEdit::setAlignment(Qt::Alignment a) {
  alignment_ = a;
  QLineEdit::setAlignment(a | Qt::AlignVCenter);
  if (hasFocus())
    selectAll();
  update();
}

void TNumEdit::setDecimals(int d) {
  const double v = Value();
  decimals_ = qBound(0, d, 255);
  setText(fixedText(v));
}

void TNumEdit::setShowSeparator(bool s) {
  showSeparator_ = s;
  update();
}

double TNumEdit::Value() const {
  const QString t = text();
  if (t == Name())
    return 0;
  const QChar sep = decimalSeparator();
  QString n = QStringLiteral("0");
  bool hasSep = false;
  for (QChar c : t) {
    if (c == sep && !hasSep) {
      hasSep = true;
      n += QLatin1Char('.');
    } else if (c.isDigit()) {
      n += c;
    }
  }
  double v = n.toDouble();
  if (v != 0 && t.startsWith(QLatin1Char('-')))
    v = -v;
  return v;
}

void TNumEdit::setValue(double v) {
  setText(fixedText(v));
  if (hasFocus())
    selectAll();
  update();
}

QString TNumEdit::displayText() const {
  const double v = Value();
  if (!showSeparator_)
    return fixedText(v);
  // Fixed decimals with thousands groups: 1234567.5 -> "1.234.567,50".
  QString digits = fixoNoDecimal(std::fabs(v), decimals_);
  QString frac;
  if (const int dot = digits.indexOf(QLatin1Char('.')); dot >= 0) {
    frac = digits.mid(dot + 1);
    digits.truncate(dot);
  }
  for (int i = digits.size() - 3; i > 0; i -= 3)
    digits.insert(i, thousandSeparator());
  QString out = (v < 0 ? QStringLiteral("-") : QString()) + digits;
  if (decimals_ > 0)
    out += decimalSeparator() + frac;
  return out;
}

bool TNumEdit::allSelected() const { return selectedText().size() == text().size(); }

void TNumEdit::enter() {
  setText(fixedText(Value()));
  selectAll();
}

bool TNumEdit::exitCheck() {
  const double v = Value();
  if ((MaxValue == 0 && MinValue == 0) || (MinValue <= v && v <= MaxValue)) {
    update();
    return true;
  }
  if (OnOutOfRange)
    OnOutOfRange(this);
  else
    Beep();
  selectAll();
  return false;
}

void TNumEdit::standardKey(QChar key) {
  if (key == QChar(8))
    backspace();
  else if (key == QChar(3))
    copy();
  else if (key == QChar(0x16))
    paste();
  else if (key == QChar(0x18))
    cut();
  else
    insert(QString(key));
}

void TNumEdit::pressKey(QChar key) {
  const QChar sep = decimalSeparator();
  // 1. Filter.
  if (key == QLatin1Char(',') || key == QLatin1Char('.'))
    key = sep;
  const bool allowed = key == QChar(3) || key == QChar(0x16) || key == QChar(0x18) || key == QChar(8) ||
                       key == sep || key == QLatin1Char('-') || key.isDigit();
  const bool nothingSelected = !hasSelectedText();
  if (!allowed || (key != QLatin1Char('-') && cursorPosition() == 0 && nothingSelected && Value() < 0) ||
      (key == sep && decimals_ == 0)) {
    Beep();
    return;
  }
  // 2. Sign.
  if (key == QLatin1Char('-')) {
    if (allSelected()) {
      standardKey(key);
      return;
    }
    const double v = Value();
    const int caret = cursorPosition();
    if (v > 0) {
      setText(QLatin1Char('-') + text());
      setCursorPosition(caret + 1);
    } else if (v < 0) {
      setText(text().mid(1));
      setCursorPosition(qMax(0, caret - 1));
    }
    return;
  }
  // 3. Decimal separator.
  if (key == sep) {
    const int at = text().indexOf(sep);
    if (at >= 0 && !allSelected()) {
      setCursorPosition(at + 1);
      return;
    }
    if (!allSelected() && text().size() - cursorPosition() > decimals_) {
      const int caret = cursorPosition();
      setText(text().left(caret + decimals_));
      setCursorPosition(caret);
    }
    standardKey(key);
    return;
  }
  // 4. Digits and the rest: the decimal part never grows beyond Decimals.
  const int at = text().indexOf(sep);
  if (at >= 0 && cursorPosition() > at && text().size() - at - 1 >= decimals_ && nothingSelected) {
    if (cursorPosition() < text().size()) {
      const int caret = cursorPosition();
      setText(text().left(text().size() - 1));
      setCursorPosition(caret);
    } else if (key != QChar(8)) {
      Beep();
      return;
    }
  }
  standardKey(key);
}

void TNumEdit::keyPressEvent(QKeyEvent* e) {
  QChar ch = keyChar(e->key(), e->text());
  if (e->modifiers() & Qt::ControlModifier) {
    if (e->key() == Qt::Key_C) ch = QChar(3);
    else if (e->key() == Qt::Key_V) ch = QChar(0x16);
    else if (e->key() == Qt::Key_X) ch = QChar(0x18);
  }
  if (ch.isNull() || ch == QChar(13) || ch == QChar(27) || ch == QChar(9)) {
    // Not a character: cursor keys, Delete, Home... as the plain edit does.
    TEventControl<QLineEdit>::keyPressEvent(e);
    return;
  }
  // The standard key-press event first, then the control's rules.
  int vk = virtualKey(e->key());
  if (OnKeyDown && vk) {
    dispatchEvent(this, [&] { OnKeyDown(this, vk, e->modifiers()); });
    if (vk == 0)
      return;
  }
  if (OnKeyPress) {
    dispatchEvent(this, [&] { OnKeyPress(this, ch); });
    if (ch.isNull())
      return;
  }
  pressKey(ch);
}

void TNumEdit::focusInEvent(QFocusEvent* e) {
  TEventControl<QLineEdit>::focusInEvent(e);
  enter();
}

void TNumEdit::focusOutEvent(QFocusEvent* e) {
  if (!exitCheck()) {
    QLineEdit::focusOutEvent(e);
    QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
    return;
  }
  TEventControl<QLineEdit>::focusOutEvent(e);
}

void TNumEdit::mousePressEvent(QMouseEvent* e) {
  const bool wasFocused = hasFocus();
  QLineEdit::mousePressEvent(e);
  if (!wasFocused && e->button() == Qt::LeftButton)
    selectAll();
}

void TNumEdit::paintEvent(QPaintEvent* e) {
  if (hasFocus()) {
    QLineEdit::paintEvent(e);
    return;
  }
  QPainter p(this);
  QStyleOptionFrame opt;
  initStyleOption(&opt);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opt, &p, this);
  const QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &opt, this).adjusted(2, 0, -2, 0);
  p.setPen(isEnabled() ? palette().color(QPalette::Text) : palette().color(QPalette::Disabled, QPalette::Text));
  p.drawText(r, int(alignment_ | Qt::AlignVCenter), displayText());
}

}  // namespace zorda::framework
