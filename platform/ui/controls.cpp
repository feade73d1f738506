#include "platform/ui/controls.h"

#include "platform/data/editmask.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QHash>
#include <QSet>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

#include <utility>

namespace zorda::ui {

QString withoutAccelerators(const QString& caption) {
  QString shown;
  shown.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == u'&' && i + 1 < caption.size())
      ++i;  // "&&" shows one "&"; "&x" shows "x"
    else if (caption[i] == u'&')
      continue;
    shown += caption[i];
  }
  return shown;
}

TLabel::TLabel(TComponent* owner, QWidget* parent, const QString& name, const QString& caption)
    : TWidgetControl<QLabel>(owner, parent, name) {
  setText(caption);
}

void TLabel::setShowAccelChar(bool show) {
  showAccelChar_ = show;
  update();
}

namespace {

// Qt reads a label's "&" only when it has a buddy; a plain text with an accelerator is drawn here.
bool drawsAccelerator(const QLabel& l, bool showAccelChar) {
  if (!showAccelChar || l.buddy() || !l.pixmap().isNull() || !l.text().contains(u'&'))
    return false;
  return l.textFormat() == Qt::PlainText || (l.textFormat() == Qt::AutoText && !Qt::mightBeRichText(l.text()));
}

}  // namespace

QString TLabel::shownText() const {
  return showAccelChar_ && (buddy() || drawsAccelerator(*this, true)) ? withoutAccelerators(text()) : text();
}

void TLabel::paintEvent(QPaintEvent* e) {
  if (!drawsAccelerator(*this, showAccelChar_)) {
    QLabel::paintEvent(e);
    return;
  }
  QPainter p(this);
  drawFrame(&p);
  const int m = margin();
  const QRect r = contentsRect().adjusted(m, m, -m, -m);
  int flags = int(QStyle::visualAlignment(layoutDirection(), alignment())) | Qt::TextShowMnemonic;
  QStyleOption option;
  option.initFrom(this);
  if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
    flags |= Qt::TextHideMnemonic;
  if (wordWrap())
    flags |= Qt::TextWordWrap;
  style()->drawItemText(&p, r, flags, palette(), isEnabled(), text(), foregroundRole());
}

TPanel::TPanel(TComponent* owner, QWidget* parent, const QString& name, const QString& caption)
    : TWidgetControl<QFrame>(owner, parent, name) {
  setFrameShape(QFrame::NoFrame);
  setAutoFillBackground(true);
  if (!caption.isEmpty())
    setCaption(caption);
}

TSplitter::TSplitter(TComponent* owner, QWidget* parent, const QString& name, bool Vertical)
    : TWidgetControl<QSplitter>(owner, parent, name) {
  setOrientation(Vertical ? Qt::Vertical : Qt::Horizontal);
  setChildrenCollapsible(false);
}

QString TPanel::Caption() const { return caption_ ? caption_->text() : QString(); }

void TPanel::setCaption(const QString& c) {
  if (!caption_) {
    caption_ = new QLabel(this);
    caption_->setAlignment(Qt::AlignCenter);
    caption_->lower();
  }
  caption_->setText(c);
  caption_->setGeometry(rect());
}

void TPanel::setColor(const QColor& c) {
  QPalette p = palette();
  p.setColor(QPalette::Window, c);
  setPalette(p);
}

TGroupBox::TGroupBox(TComponent* owner, QWidget* parent, const QString& name, const QString& caption)
    : TWidgetControl<QGroupBox>(owner, parent, name) {
  setTitle(caption);
}

TBevel::TBevel(TComponent* owner, QWidget* parent, const QString& name) : TWidgetControl<QFrame>(owner, parent, name) {
  setFrameShape(QFrame::HLine);
  setFrameShadow(QFrame::Sunken);
}

TSpeedButton::TSpeedButton(TComponent* owner, QWidget* parent, const QString& name, const QString& caption)
    : TClickControl<QToolButton>(owner, parent, name, caption) {
  setAutoRaise(true);
  setFocusPolicy(Qt::NoFocus);  // speed buttons never take the focus
  setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

void TSpeedButton::setGlyphAbove(bool above) {
  setToolButtonStyle(above ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextBesideIcon);
}

TToolButton::TToolButton(TComponent* owner, QWidget* parent, const QString& name, const QString& caption, Style style)
    : TClickControl<QToolButton>(owner, parent, name, caption), style_(style) {
  setAutoRaise(true);
  setFocusPolicy(Qt::NoFocus);
  if (style != Style::tbsButton) {
    setEnabled(false);
    setFixedWidth(8);
  }
}

TButton::TButton(TComponent* owner, QWidget* parent, const QString& name, const QString& caption)
    : TClickControl<QPushButton>(owner, parent, name, caption) {
  setAutoDefault(false);
}

TBitBtn::TBitBtn(TComponent* owner, QWidget* parent, const QString& name, const QString& caption)
    : TClickControl<QPushButton>(owner, parent, name, caption) {
  setAutoDefault(false);
}

TToolBar::TToolBar(TComponent* owner, QWidget* parent, const QString& name)
    : TWidgetControl<QFrame>(owner, parent, name), layout_(new QHBoxLayout(this)) {
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(0);
  layout_->addStretch(1);
}

void TToolBar::sizeButton(QWidget* w) {
  if (!qobject_cast<QAbstractButton*>(w) ||
      (dynamic_cast<TToolButton*>(w) && static_cast<TToolButton*>(w)->style() != TToolButton::Style::tbsButton))
    return;
  // ButtonWidth is the least: a longer caption widens its button (the original's auto-sized
  // speed buttons), also when the caption changes later.
  w->setMinimumWidth(ButtonWidth);
  w->setMaximumWidth(QWIDGETSIZE_MAX);
  w->setFixedHeight(ButtonHeight);
  w->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TToolBar::sizeButtons() {
  for (QWidget* w : controls())
    sizeButton(w);
}

void TToolBar::addControl(QWidget* w, int index) {
  const int stretchAt = layout_->count() - 1;
  sizeButton(w);
  layout_->insertWidget(index < 0 || index > stretchAt ? stretchAt : index, w);
}

QList<QWidget*> TToolBar::controls() const {
  QList<QWidget*> out;
  for (int i = 0; i < layout_->count(); ++i)
    if (QWidget* w = layout_->itemAt(i)->widget())
      out << w;
  return out;
}

TEdit::TEdit(TComponent* owner, QWidget* parent, const QString& name) : TEventControl<QLineEdit>(owner, parent, name) {
  QObject::connect(this, &QLineEdit::textChanged, [this] {
    if (OnChange)
      dispatchEvent(this, [this] { OnChange(this); });
  });
}

TMaskEdit::TMaskEdit(TComponent* owner, QWidget* parent, const QString& name)
    : TEventControl<QLineEdit>(owner, parent, name) {
  QObject::connect(this, &QLineEdit::textChanged, [this] {
    if (OnChange)
      dispatchEvent(this, [this] { OnChange(this); });
  });
}

namespace {
// Characters Qt's input mask reads as positions, case switches or reserved: as literals they are escaped.
bool qtMaskCharacter(QChar c) {
  return QStringView(u"AaNnXx90Dd#HhBb><!\\[]{}").contains(c);
}
}  // namespace

QString qtInputMask(const QString& editMask) {
  // "!99/99/0000;1;_": the picture, whether literals are kept, the blank character. The picture is
  // read position by position as the data layer reads it, so that the Qt edit has one position for
  // each of the mask's and its display text lines up with what the field is given.
  const zorda::data::EditMask parsed(editMask);
  if (parsed.isEmpty())
    return {};
  QString qt;
  const auto literal = [&qt](QChar c) {
    if (qtMaskCharacter(c))
      qt += QLatin1Char('\\');
    qt += c;
  };
  for (int i = 0; i < editMask.size(); ++i) {
    const QChar c = editMask.at(i);
    if (c == QLatin1Char(';'))
      break;
    switch (c.unicode()) {
      // Leading blanks for optional positions have no counterpart, and Qt's '!' means no case change.
      case '!': break;
      case '>': qt += QLatin1Char('>'); break;
      case '<':
        if (i + 1 < editMask.size() && editMask.at(i + 1) == QLatin1Char('>')) {
          qt += QLatin1Char('!');
          ++i;
        } else {
          qt += QLatin1Char('<');
        }
        break;
      case '\\':
        if (i + 1 < editMask.size() && editMask.at(i + 1) == QLatin1Char(';'))
          return {};  // Qt ends its mask at any ';': such a picture is shown and read without one
        literal(i + 1 < editMask.size() ? editMask.at(++i) : c);
        break;
      // The original's 0 is a required digit and 9 an optional one; Qt's are the other way round.
      case '0': qt += QLatin1Char('9'); break;
      case '9': qt += QLatin1Char('0'); break;
      case '#': qt += QLatin1Char('#'); break;
      case 'L': qt += QLatin1Char('A'); break;
      case 'l': qt += QLatin1Char('a'); break;
      case 'A': qt += QLatin1Char('N'); break;
      case 'a': qt += QLatin1Char('n'); break;
      case 'C': qt += QLatin1Char('X'); break;
      case 'c': qt += QLatin1Char('x'); break;
      case '_': qt += QLatin1Char(' '); break;
      default: literal(c); break;
    }
  }
  return qt + QLatin1Char(';') + parsed.blank();
}

void TMaskEdit::setEditMask(const QString& m) {
  editMask_ = m;
  setInputMask(qtInputMask(m));
}

TMemo::TMemo(TComponent* owner, QWidget* parent, const QString& name) : TEventControl<QPlainTextEdit>(owner, parent, name) {
  QObject::connect(this, &QPlainTextEdit::textChanged, [this] {
    if (OnChange)
      dispatchEvent(this, [this] { OnChange(this); });
  });
}

QStringList TMemo::Lines() const {
  const QString t = toPlainText();
  return t.isEmpty() ? QStringList() : t.split(QLatin1Char('\n'));
}

void TMemo::setLines(const QStringList& lines) { setPlainText(lines.join(QLatin1Char('\n'))); }

TCheckBox::TCheckBox(TComponent* owner, QWidget* parent, const QString& name, const QString& caption)
    : TEventControl<QCheckBox>(owner, parent, name) {
  setText(caption);
  // The original's OnClick also runs when code changes Checked.
  QObject::connect(this, &QCheckBox::toggled, [this] {
    if (OnClick)
      dispatchEvent(this, [this] { OnClick(this); });
  });
}

TRadioButton::TRadioButton(TComponent* owner, QWidget* parent, const QString& name, const QString& caption)
    : TEventControl<QRadioButton>(owner, parent, name) {
  setText(caption);
  QObject::connect(this, &QRadioButton::toggled, [this](bool on) {
    if (on && OnClick)
      dispatchEvent(this, [this] { OnClick(this); });
  });
}

TRadioGroup::TRadioGroup(TComponent* owner, QWidget* parent, const QString& name, const QString& caption)
    : TWidgetControl<QGroupBox>(owner, parent, name), group_(new QButtonGroup(this)) {
  setTitle(caption);
  new QGridLayout(this);
  QObject::connect(group_, &QButtonGroup::idToggled, [this](int, bool on) {
    if (on && !settingIndex_ && OnClick)
      dispatchEvent(this, [this] { OnClick(this); });
  });
}

void TRadioGroup::setItems(const QStringList& items) {
  for (QAbstractButton* b : group_->buttons()) {
    group_->removeButton(b);
    delete b;
  }
  items_ = items;
  auto* grid = static_cast<QGridLayout*>(layout());
  const int cols = qMax(1, Columns);
  const int rows = (int(items.size()) + cols - 1) / cols;
  for (int i = 0; i < items.size(); ++i) {
    auto* rb = new QRadioButton(items[i], this);
    group_->addButton(rb, i);
    grid->addWidget(rb, i % qMax(1, rows), i / qMax(1, rows));
  }
}

int TRadioGroup::ItemIndex() const { return group_->checkedId(); }

void TRadioGroup::setItemEnabled(int i, bool enabled) {
  if (QAbstractButton* b = group_->button(i))
    b->setEnabled(enabled);
}

bool TRadioGroup::ItemEnabled(int i) const {
  const QAbstractButton* b = group_->button(i);
  return b && b->isEnabled();
}

void TRadioGroup::setItemIndex(int i) {
  if (QAbstractButton* b = group_->button(i)) {
    if (b->isChecked())
      return;
    b->setChecked(true);  // OnClick runs, as the original's does when ItemIndex changes
  } else if (QAbstractButton* c = group_->checkedButton()) {
    group_->setExclusive(false);
    c->setChecked(false);
    group_->setExclusive(true);
  }
}

TComboBox::TComboBox(TComponent* owner, QWidget* parent, const QString& name, Style style)
    : TEventControl<QComboBox>(owner, parent, name) {
  setEditable(style == Style::csDropDown);
  QObject::connect(this, &QComboBox::activated, [this] {
    if (OnClick)
      dispatchEvent(this, [this] { OnClick(this); });
  });
  QObject::connect(this, &QComboBox::currentTextChanged, [this] {
    if (OnChange)
      dispatchEvent(this, [this] { OnChange(this); });
  });
}

QStringList TComboBox::Items() const {
  QStringList out;
  for (int i = 0; i < count(); ++i)
    out << itemText(i);
  return out;
}

void TComboBox::setItems(const QStringList& items) {
  clear();
  addItems(items);
  setCurrentIndex(-1);
}

void TComboBox::setItemDisabledMark(int index, bool marked) {
  if (index < 0 || index >= count())
    return;
  setItemData(index, marked ? QVariant(true) : QVariant(), Qt::UserRole + 1);
  setItemData(index, marked ? QVariant(QColor(Qt::gray)) : QVariant(), Qt::ForegroundRole);
}

bool TComboBox::ItemDisabledMark(int index) const { return itemData(index, Qt::UserRole + 1).toBool(); }

TRichEdit::TRichEdit(TComponent* owner, QWidget* parent, const QString& name) : TEventControl<QTextEdit>(owner, parent, name) {
  setReadOnly(true);
  setAcceptRichText(false);
}

void TRichEdit::addLine(const QString& text, const QColor& color, bool bold) {
  QTextCursor cursor(document());
  cursor.movePosition(QTextCursor::End);
  QTextCharFormat format;
  format.setForeground(color);
  format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
  // One edit: the document tells its layout of the new line once, not after each step.
  cursor.beginEditBlock();
  if (empty_)
    cursor.setBlockCharFormat(format);
  else
    cursor.insertBlock(cursor.blockFormat(), format);
  empty_ = false;
  cursor.insertText(text, format);
  cursor.endEditBlock();
  setTextCursor(cursor);
  ensureCursorVisible();
}

void TRichEdit::Clear() {
  clear();
  empty_ = true;
}

QStringList TRichEdit::Lines() const {
  if (empty_)
    return {};
  return toPlainText().split(QLatin1Char('\n'));
}

QColor TRichEdit::lineColor(int line) const {
  const QTextBlock block = document()->findBlockByNumber(line);
  return block.isValid() ? block.charFormat().foreground().color() : QColor();
}

bool TRichEdit::lineBold(int line) const {
  const QTextBlock block = document()->findBlockByNumber(line);
  return block.isValid() && block.charFormat().fontWeight() >= QFont::Bold;
}

void TComboBox::setText(const QString& t) {
  const int i = findText(t);
  if (isEditable())
    setEditText(t);
  else
    setCurrentIndex(i);
}

TDateTimePicker::TDateTimePicker(TComponent* owner, QWidget* parent, const QString& name)
    : TEventControl<QDateTimeEdit>(owner, parent, name),
      Typing(this, [this](const QDate& d) { if (d.isValid()) QDateTimeEdit::setDate(d); }, false) {
  setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  setCalendarPopup(true);
  QObject::connect(this, &QDateTimeEdit::dateTimeChanged, [this] {
    if (OnChange)
      dispatchEvent(this, [this] { OnChange(this); });
  });
}

namespace {
// The value that stands for "no date": below every date the screens use.
const QDate kSemData(100, 1, 1);
}  // namespace

void TDateTimePicker::setDate(const QDate& d) {
  if (!d.isValid()) {
    Clear();
    return;
  }
  QDateTimeEdit::setDate(d);
}

void TDateTimePicker::Clear() {
  setSpecialValueText(QStringLiteral(" "));
  setMinimumDate(kSemData);
  QDateTimeEdit::setDate(kSemData);
}

bool TDateTimePicker::Empty() const { return !specialValueText().isEmpty() && date() == minimumDate(); }

void TDateTimePicker::controlKeyPress(QKeyEvent* e) {
  if (!Typing.key(e))
    QDateTimeEdit::keyPressEvent(e);
}

void TDateTimePicker::focusOutEvent(QFocusEvent* e) {
  // The typed date is the edit's before its exit handler reads it; a refused one ends the exit.
  // (Refused, the edit has the focus back and keeps the text typed: not read back as its date.)
  if (Typing.leave(e))
    TEventControl<QDateTimeEdit>::focusOutEvent(e);
  else
    QWidget::focusOutEvent(e);
}

void TDateTimePicker::hideEvent(QHideEvent* e) {
  Typing.cancel();
  TEventControl<QDateTimeEdit>::hideEvent(e);
}

// ---------------------------------------------------------------- typing a date

DateTyping::DateTyping(QDateTimeEdit* edit, std::function<void(const QDate&)> apply, bool allowsEmpty)
    : edit_(edit), apply_(std::move(apply)), allowsEmpty_(allowsEmpty) {
  // A date chosen otherwise (the calendar, code) ends the typing.
  QObject::connect(edit, &QDateTimeEdit::dateChanged, [this] {
    if (!committing_)
      active_ = false, typed_.clear();
  });
}

QString DateTyping::maskText(const QString& typed) {
  // Day, month and year fields: a separator typed closes its field early ("1/2/2026").
  QStringList fields{QString(), QString(), QString()};
  const int widths[] = {2, 2, 4};
  int at = 0;
  for (const QChar c : typed) {
    if (c == u'/') {
      if (at < 2 && !fields[at].isEmpty())
        ++at;
      continue;
    }
    if (at < 2 && fields[at].size() == widths[at])
      ++at;
    if (fields[at].size() < widths[at])
      fields[at] += c;
  }
  auto field = [&](int i) {
    QString f = fields[i];
    if (!f.isEmpty() && f.size() < widths[i] && (i < at))
      f = f.rightJustified(widths[i], u'0');  // closed by its separator: "1/" is day 01
    return f.leftJustified(widths[i], u'_');
  };
  return field(0) + u'/' + field(1) + u'/' + field(2);
}

QDate DateTyping::parse(const QString& typed) {
  const QString m = maskText(typed);
  if (m.contains(u'_'))
    return {};  // incomplete, or a year of fewer than four digits
  const QDate d(m.mid(6, 4).toInt(), m.mid(3, 2).toInt(), m.left(2).toInt());
  return d.isValid() ? d : QDate();
}

void DateTyping::show() {
  QLineEdit* line = edit_->findChild<QLineEdit*>();
  if (!line)
    return;
  QString text;
  if (active_)
    text = maskText(typed_);
  else if (edit_->date() == edit_->minimumDate() && !edit_->specialValueText().isEmpty())
    text = edit_->specialValueText();
  else
    text = edit_->date().toString(edit_->displayFormat());
  // The edit's own reading of its text stays out of the typing.
  const QSignalBlocker block(line);
  line->setText(text);
  if (active_) {
    const int filled = text.indexOf(u'_');
    line->setCursorPosition(filled < 0 ? int(text.size()) : filled);
  }
}

bool DateTyping::key(QKeyEvent* e) {
  if (edit_->isReadOnly() || (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
    return false;
  const QString t = e->text();
  const int k = e->key();
  if (t.size() == 1 && (t[0].isDigit() || t[0] == u'/')) {
    if (!active_) {
      active_ = true;
      typed_.clear();
    }
    if (!maskText(typed_ + t).contains(u'_') && !maskText(typed_).contains(u'_'))
      return true;  // the mask is full
    typed_ += t;
    show();
    return true;
  }
  if (!active_)
    return false;
  if (k == Qt::Key_Backspace) {
    typed_.chop(1);
    show();
    return true;
  }
  if (k == Qt::Key_Escape) {
    cancel();
    return true;
  }
  if (k == Qt::Key_Return || k == Qt::Key_Enter)
    return !commit();  // a refused date keeps the key from moving on
  if (k == Qt::Key_Delete || (t.size() == 1 && t[0].isPrint()))
    return true;  // nothing else goes into the mask
  return false;
}

void DateTyping::cancel() {
  if (!active_)
    return;
  active_ = false;
  typed_.clear();
  show();
}

bool DateTyping::leave(QFocusEvent* e) {
  if (!active_)
    return true;
  // Only a move to another control of the form takes the typed text.
  if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason)
    return true;
  if (QWidget* next = QApplication::focusWidget(); next && next->window() != edit_->window())
    return true;
  QWidget* taker = e->reason() == Qt::MouseFocusReason ? QApplication::focusWidget() : nullptr;
  if (commit())
    return true;
  noteExitRefused(taker);
  return false;
}

bool DateTyping::commit() {
  if (!active_ || committing_)
    return true;
  const QString typed = typed_;
  active_ = false;
  typed_.clear();
  const bool empty = maskText(typed) == QStringLiteral("__/__/____");
  QDate d = parse(typed);
  // Outside the edit's range is no date either; an edit with an empty date keeps its first for it.
  const QDate first = edit_->minimumDate();
  if (d.isValid() && (d < first || d > edit_->maximumDate() || (allowsEmpty_ && d == first)))
    d = QDate();
  if (d.isValid() || (empty && allowsEmpty_)) {
    committing_ = true;
    try {
      apply_(d);
    } catch (...) {
      committing_ = false;
      show();
      throw;
    }
    committing_ = false;
    show();
    return true;
  }
  if (!empty) {
    // The text stays typed, for the user to put right (or Esc to give the date back).
    active_ = true;
    typed_ = typed;
    show();
    MessageDlg(InvalidDateMessage.arg(maskText(typed)), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    edit_->setFocus(Qt::OtherFocusReason);
    show();
    return false;
  }
  show();
  return true;
}

namespace {

// Qt's tab bar lays out every tab it holds on each insertion (it looks for the tab under the mouse),
// so a page control made with thirty sheets measured each tab thirty times over. While a sheet is
// being added the bar measures nothing, and the insertion leaves the layout to be done once, with
// the real sizes, when the bar is next shown or asked its size.
//
// A tab's size is that of its caption, which the bar measures (shapes the text of) for every tab each
// time it lays itself out or is asked its size: on each show, resize, tab hidden or shown, current tab
// changed. A plain caption's size is kept by its text (the elided one the least size measures
// included), the current tab apart, until the font, the style or the bar's shape changes; and for
// the program by the text, font, style, resolution and shape.
class PaginaTabBar : public QTabBar {
 public:
  using QTabBar::QTabBar;
  bool inserindo = false;

 protected:
  QSize tabSizeHint(int index) const override {
    if (inserindo)
      return QSize(1, 1);
    // Under a style sheet a tab's size may follow its place and its neighbours (:first, :only-one,
    // :next-selected) and the sheet may change while its style stays the same: measured each time.
    if (!tabIcon(index).isNull() || tabButton(index, LeftSide) || tabButton(index, RightSide) ||
        testAttribute(Qt::WA_StyleSheet))
      return QTabBar::tabSizeHint(index);
    if (shape() != medidasForma_ || documentMode() != medidasDocumento_) {
      medidas_.clear();
      medidasAtual_.clear();
      medidasForma_ = shape();
      medidasDocumento_ = documentMode();
    }
    auto& guardadas = index == currentIndex() ? medidasAtual_ : medidas_;
    const QString texto = tabText(index);
    if (auto it = guardadas.constFind(texto); it != guardadas.constEnd())
      return *it;
    // Every form makes its bars anew: the same captions in the same font and style measure the same
    // in every bar of the program.
    auto& todas = medidasDoPrograma();
    if (todas.size() > 4096)
      todas.clear();
    esqueceAoLiberar(style());
    const QString chave = texto + QChar(0x1f) + font().key() + QChar(0x1f) +
                          QString::number(quintptr(style())) + QChar(0x1f) + QString::number(logicalDpiY()) + QChar(0x1f) +
                          QString::number(int(shape())) + (documentMode() ? u'D' : u'd') +
                          (index == currentIndex() ? u'C' : u'c');
    auto it = todas.constFind(chave);
    const QSize s = it != todas.constEnd() ? *it : QTabBar::tabSizeHint(index);
    if (it == todas.constEnd())
      todas.insert(chave, s);
    guardadas.insert(texto, s);
    return s;
  }
  static QHash<QString, QSize>& medidasDoPrograma() {
    static auto* medidas = new QHash<QString, QSize>;
    return *medidas;
  }
  // A style is known by its address, which a style made after it may take: the program's sizes go
  // with the style they were measured in.
  static void esqueceAoLiberar(QStyle* estilo) {
    static auto* vigiados = new QSet<const QStyle*>;
    if (!estilo || vigiados->contains(estilo))
      return;
    vigiados->insert(estilo);
    QObject::connect(estilo, &QObject::destroyed, [estilo] {
      vigiados->remove(estilo);
      medidasDoPrograma().clear();
    });
  }
  void changeEvent(QEvent* e) override {
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) {
      medidas_.clear();
      medidasAtual_.clear();
    }
    QTabBar::changeEvent(e);
  }
  QSize minimumTabSizeHint(int index) const override {
    return inserindo ? QSize(1, 1) : QTabBar::minimumTabSizeHint(index);
  }
  void tabInserted(int index) override {
    // The same caption again: the bar drops the layout it made with the placeholder sizes (laid out
    // anew at once only when it is on screen).
    if (std::exchange(inserindo, false))
      setTabText(index, tabText(index));
    QTabBar::tabInserted(index);
  }

 private:
  mutable QHash<QString, QSize> medidas_, medidasAtual_;
  mutable Shape medidasForma_ = RoundedNorth;
  mutable bool medidasDocumento_ = false;
};

}  // namespace

TTabSheet::TTabSheet(TComponent* owner, TPageControl* pageControl, const QString& name, const QString& caption)
    : TWidgetControl<QWidget>(owner, nullptr, name), pageControl_(pageControl) {
  auto* bar = dynamic_cast<PaginaTabBar*>(pageControl->tabBar());
  if (bar)
    bar->inserindo = true;
  pageControl->addTab(this, caption);
  if (bar)
    bar->inserindo = false;
}

QString TTabSheet::Caption() const { return pageControl_->tabText(pageControl_->indexOf(this)); }
void TTabSheet::setCaption(const QString& c) { pageControl_->setTabText(pageControl_->indexOf(this), c); }
bool TTabSheet::TabVisible() const { return pageControl_->isTabVisible(pageControl_->indexOf(this)); }
void TTabSheet::setTabVisible(bool v) { pageControl_->setPageVisible(this, v); }
int TTabSheet::PageIndex() const { return pageControl_->indexOf(this); }

void TTabSheet::addContents(std::function<void()> step) {
  // Once built, a further step runs at once: its controls' members are reached as built ones.
  if (built_ && !building_)
    step();
  else
    steps_.push_back(std::move(step));
}

void TTabSheet::buildContents() {
  if (building_ || steps_.empty())
    return;
  // A sheet inside an unbuilt sheet is built after it: the walks recorded on the outer sheet reach
  // this one as they would have.
  for (QWidget* p = parentWidget(); p; p = p->parentWidget())
    if (auto* fora = dynamic_cast<TTabSheet*>(p); fora && fora->contentsPending()) {
      fora->buildContents();
      if (steps_.empty())
        return;
      break;
    }
  building_ = true;
  // A step may reach a control of a step still to come: the whole list runs, each step once.
  const auto steps = std::move(steps_);
  steps_.clear();
  for (const auto& step : steps)
    step();
  building_ = false;
  built_ = true;
  // Controls made under a sheet already on screen appear with it, as the form's own did.
  if (isVisible())
    for (QObject* o : children())
      if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() && !w->testAttribute(Qt::WA_WState_ExplicitShowHide))
        w->show();
  const auto after = std::move(after_);
  after_.clear();
  for (const auto& then : after)
    then();
}

void TTabSheet::whenBuilt(std::function<void()> then) {
  if (steps_.empty() && !building_)
    then();
  else
    after_.push_back(std::move(then));
}

bool TTabSheet::event(QEvent* e) {
  if (e->type() == QEvent::Show && !steps_.empty())
    buildContents();
  return TWidgetControl<QWidget>::event(e);
}

TPageControl::TPageControl(TComponent* owner, QWidget* parent, const QString& name)
    : TWidgetControl<QTabWidget>(owner, parent, name) {
  // As Qt makes its own bar, before any tab.
  auto* bar = new PaginaTabBar(this);
  bar->setObjectName(QStringLiteral("qt_tabwidget_tabbar"));
  bar->setDrawBase(false);
  setTabBar(bar);
  // The user's choice of a tab asks OnChanging first and reports OnChange after.
  QObject::connect(tabBar(), &QTabBar::tabBarClicked, [this](int index) {
    if (index < 0 || index == currentIndex() || !OnChanging)
      return;
    bool allow = true;
    OnChanging(this, allow);
    if (!allow)
      vetoNext_ = true;
  });
  QObject::connect(this, &QTabWidget::currentChanged, [this](int) {
    if (vetoNext_) {
      vetoNext_ = false;
      QSignalBlocker block(this);
      setCurrentIndex(lastIndex_);
      return;
    }
    lastIndex_ = currentIndex();
    if (OnChange && !inCode_ && !Destroying())
      dispatchEvent(this, [this] { OnChange(this); });
  });
}

TTabSheet* TPageControl::ActivePage() const { return dynamic_cast<TTabSheet*>(currentWidget()); }

// Hiding the active page moves to another one as code does: no OnChange.
void TPageControl::setPageVisible(TTabSheet* page, bool visible) {
  inCode_ = true;
  setTabVisible(indexOf(page), visible);
  lastIndex_ = currentIndex();
  inCode_ = false;
}

// A page chosen by code changes the page only: neither OnChanging nor OnChange runs.
void TPageControl::setActivePage(TTabSheet* page) {
  inCode_ = true;
  setCurrentWidget(page);
  lastIndex_ = currentIndex();
  inCode_ = false;
}

TImage::TImage(TComponent* owner, QWidget* parent, const QString& name) : TWidgetControl<QLabel>(owner, parent, name) {}

bool TImage::loadFromData(const QByteArray& bytes) {
  QImage img;
  if (bytes.isEmpty() || !img.loadFromData(bytes)) {
    clear();
    return false;
  }
  setScaledContents(Stretch);
  setPixmap(QPixmap::fromImage(img));
  return true;
}

TTimer::TTimer(TComponent* owner, const QString& name, int interval, bool enabled)
    : TComponent(owner, name), timer_(new QTimer), interval_(interval), enabled_(enabled) {
  timer_->setObjectName(name);
  QObject::connect(timer_, &QTimer::timeout, [this] { tick(); });
  update();
}

TTimer::~TTimer() { delete timer_; }

void TTimer::setEnabled(bool e) {
  enabled_ = e;
  update();
}

void TTimer::setInterval(int ms) {
  interval_ = ms;
  update();
}

void TTimer::update() {
  if (enabled_ && interval_ > 0)
    timer_->start(interval_);  // OnTimer may be assigned later; an empty tick does nothing
  else
    timer_->stop();
}

void TTimer::tick() {
  if (OnTimer)
    dispatchEvent(this, [this] { OnTimer(this); });
}

}  // namespace zorda::ui
