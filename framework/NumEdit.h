#pragma once
// The numeric edit: while focused the user types a plain number (digits, one decimal separator, a
// sign); unfocused it paints the value with Decimals decimals and, when ShowSeparator, thousands
// separators. A value outside MinValue..MaxValue (unless both are 0) keeps the focus on exit.
// The separators are the owning library's settings, set from the workstation's decimal separator
// when the library starts (LibrarySettings::applyAtStart; decimal ",", thousands ".").

#include "framework/zorda_framework_export.h"
#include "platform/ui/controls.h"

namespace zorda::framework {

using namespace zorda::ui;

class ZORDA_FRAMEWORK_EXPORT TNumEdit : public TEventControl<QLineEdit> {
 public:
  TNumEdit(TComponent* owner, QWidget* parent, const QString& name);
  const char* className() const override { return "TNumEdit"; }

  Qt::Alignment Alignment() const { return alignment_; }
  void setAlignment(Qt::Alignment a);
  int Decimals() const { return decimals_; }
  void setDecimals(int d);
  double MaxValue = 0;
  double MinValue = 0;
  bool ShowSeparator() const { return showSeparator_; }
  void setShowSeparator(bool s);
  double Value() const;
  void setValue(double v);
  TNotifyEvent OnOutOfRange;
  TNotifyEvent OnChange;

  QString Text() const { return text(); }
  void setText(const QString& t) { QLineEdit::setText(t); }
  // The text painted while the control has no focus.
  QString displayText() const;

  // One typed character through the control's key rules (what a key press does).
  void pressKey(QChar key);
  // The exit range check: true when the focus may leave.
  bool exitCheck();
  // What entering the control does (fixed text, all selected).
  void enter();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  QChar decimalSeparator() const;
  QChar thousandSeparator() const;
  QString fixedText(double v) const;
  bool allSelected() const;
  void standardKey(QChar key);

  Qt::Alignment alignment_ = Qt::AlignRight;
  int decimals_ = 2;
  bool showSeparator_ = true;
};

}  // namespace zorda::framework
