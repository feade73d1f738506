#pragma once
// The standard controls, one class per original kind (className() tells them apart exactly).
// Every control is created with its owner (the form, which frees it), its parent widget and its Name.
// Captions keep the original's "&" accelerator marks. Events are properties holding callables;
// Click() runs OnClick as a direct call would, the user's click runs it through the library's
// exception handler.

#include "platform/ui/form.h"
#include "platform/ui/keys.h"
#include "platform/ui/zorda_ui_export.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QSplitter>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <vector>

class QButtonGroup;
class QHBoxLayout;

namespace zorda::ui {

// Events every control carries: focus in/out, keys, double click.
template <class QBase>
class TEventControl : public TWidgetControl<QBase> {
 public:
  using TWidgetControl<QBase>::TWidgetControl;
  TNotifyEvent OnEnter, OnExit, OnDblClick;
  TKeyPressEvent OnKeyPress;
  TKeyEvent OnKeyDown;

 protected:
  void focusInEvent(QFocusEvent* e) override {
    QBase::focusInEvent(e);
    // Entered once until it is left: back from another window or a popup, the control that stayed
    // its form's active one is not entered again.
    if (entered_)
      return;
    entered_ = true;
    if (OnEnter)
      dispatchEvent(this, [this] { OnEnter(this); });
  }
  void focusOutEvent(QFocusEvent* e) override {
    QBase::focusOutEvent(e);
    // Another window coming to the front (a message, another program) or a popup opening leaves the
    // control active on its form: no exit.
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason)
      return;
    entered_ = false;
    if (OnExit)
      dispatchEvent(this, [this] { OnExit(this); });
  }
  void showEvent(QShowEvent* e) override {
    // A form shown again enters its control anew.
    if (!e->spontaneous())
      entered_ = false;
    QBase::showEvent(e);
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    QBase::mouseDoubleClickEvent(e);
    if (OnDblClick)
      dispatchEvent(this, [this] { OnDblClick(this); });
  }
  void keyPressEvent(QKeyEvent* e) override {
    int vk = virtualKey(e->key());
    if (OnKeyDown && vk) {
      dispatchEvent(this, [&] { OnKeyDown(this, vk, e->modifiers()); });
      if (vk == 0)
        return;
    }
    QChar ch = keyChar(e->key(), e->text());
    if (OnKeyPress && !ch.isNull()) {
      const QChar before = ch;
      dispatchEvent(this, [&] { OnKeyPress(this, ch); });
      if (ch.isNull())
        return;
      if (ch != before) {
        QKeyEvent changed(e->type(), ch.unicode() < 32 ? e->key() : 0, e->modifiers(), QString(ch));
        controlKeyPress(&changed);
        return;
      }
    }
    controlKeyPress(e);
  }
  // What the control itself does with a key its events let through (a kind may take keys first).
  virtual void controlKeyPress(QKeyEvent* e) { QBase::keyPressEvent(e); }

 private:
  bool entered_ = false;  // entered and not left (another window or a popup in front leaves it entered)
};

// Typing into a date edit as into the original's masked date edits ("dd/mm/yyyy"): the digits fill
// the mask, the separators typed or not; Backspace takes the last character back and Esc gives the
// date back. Leaving the field for another control of its form (Tab, Enter, a click elsewhere, the
// active control set to none) takes what was typed: a whole, valid date with a four-digit year,
// within the edit's range, becomes the edit's date; anything else (an incomplete date, 31/02, a
// two-digit year, a date before the edit's first) shows InvalidDateMessage, the edit keeps its date,
// the focus and the typed text to be put right, and the exit does not happen (no OnExit; a button
// clicked to leave does not click).
// Another window coming to the front or the calendar opening takes nothing: the text stays typed; a
// form closing drops it.
class ZORDA_UI_EXPORT DateTyping {
 public:
  // apply sets a date as the user's change (an invalid date: the empty date of an edit that has one).
  DateTyping(QDateTimeEdit* edit, std::function<void(const QDate&)> apply, bool allowsEmpty);
  // A key of the edit: true when it was taken.
  bool key(QKeyEvent* e);
  // Takes the typed text, if any; false when it was refused.
  bool commit();
  // The edit is losing the focus: false when the exit is refused (the typed text was no date).
  bool leave(QFocusEvent* e);
  // Forgets the typed text and shows the edit's date again.
  void cancel();
  bool typing() const { return active_; }
  // The edit has the focus again: the text being typed shows (the edit would show its date).
  void entered() {
    if (active_)
      show();
  }
  // Shown for a text that is no date; %1 is the text as the mask shows it.
  QString InvalidDateMessage = QStringLiteral("'%1' não é uma data válida");

  // The date a typed text stands for ("19122026", "19/12/2026", "1/2/2026"); invalid when none.
  static QDate parse(const QString& typed);
  // The typed text in the mask, "__/__/____" filled from the left ("1912" -> "19/12/____").
  static QString maskText(const QString& typed);

 private:
  void show();
  QDateTimeEdit* edit_;
  std::function<void(const QDate&)> apply_;
  bool allowsEmpty_;
  bool active_ = false;
  bool committing_ = false;
  QString typed_;
};

// A caption as it shows with its accelerator marks read: "&Local" shows "Local" (the L underlined
// where the style underlines accelerators), "&&" shows one "&".
ZORDA_UI_EXPORT QString withoutAccelerators(const QString& caption);

// A label's "&" marks its accelerator, which is not shown (ShowAccelChar); with a buddy (the
// original's FocusControl) the accelerator focuses it. Caption() keeps the marks.
class ZORDA_UI_EXPORT TLabel : public TWidgetControl<QLabel> {
 public:
  TLabel(TComponent* owner, QWidget* parent, const QString& name, const QString& caption = QString());
  const char* className() const override { return "TLabel"; }
  QString Caption() const { return text(); }
  void setCaption(const QString& c) { setText(c); }
  bool ShowAccelChar() const { return showAccelChar_; }
  void setShowAccelChar(bool show);
  // The text the label shows.
  QString shownText() const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  bool showAccelChar_ = true;
};

class ZORDA_UI_EXPORT TPanel : public TWidgetControl<QFrame> {
 public:
  TPanel(TComponent* owner, QWidget* parent, const QString& name, const QString& caption = QString());
  const char* className() const override { return "TPanel"; }
  QString Caption() const;
  void setCaption(const QString& c);
  void setColor(const QColor& c);

 private:
  QLabel* caption_ = nullptr;
};

// A movable splitter between two areas (the original's TSplitter and DevExpress's cxSplitter): the
// areas are added in order; Vertical lays them one above the other.
class ZORDA_UI_EXPORT TSplitter : public TWidgetControl<QSplitter> {
 public:
  TSplitter(TComponent* owner, QWidget* parent, const QString& name, bool Vertical = true);
  const char* className() const override { return "TSplitter"; }
};

class ZORDA_UI_EXPORT TGroupBox : public TWidgetControl<QGroupBox> {
 public:
  TGroupBox(TComponent* owner, QWidget* parent, const QString& name, const QString& caption = QString());
  const char* className() const override { return "TGroupBox"; }
  QString Caption() const { return title(); }
  void setCaption(const QString& c) { setTitle(c); }
};

class ZORDA_UI_EXPORT TBevel : public TWidgetControl<QFrame> {
 public:
  TBevel(TComponent* owner, QWidget* parent, const QString& name);
  const char* className() const override { return "TBevel"; }
};

// Buttons: OnClick; TButton and TBitBtn set the form's ModalResult when theirs is not mrNone.
template <class QBase>
class TClickControl : public TEventControl<QBase> {
 public:
  TClickControl(TComponent* owner, QWidget* parent, const QString& name, const QString& caption)
      : TEventControl<QBase>(owner, parent, name) {
    QBase::setText(caption);
    QObject::connect(this, &QAbstractButton::clicked, [this] { dispatchEvent(this, [this] { Click(); }); });
  }
  QString Caption() const { return QBase::text(); }
  void setCaption(const QString& c) { QBase::setText(c); }
  TNotifyEvent OnClick;
  int ModalResult = 0;
  virtual void Click() {
    if (ModalResult != 0)
      if (TForm* f = this->parentForm())
        f->setModalResult(ModalResult);
    if (OnClick)
      OnClick(this);
  }

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    // The field being left refused it (a typed date that is no date): this press does not click.
    if (exitRefusedTo(this)) {
      e->accept();
      return;
    }
    QBase::mousePressEvent(e);
  }
};

class ZORDA_UI_EXPORT TSpeedButton : public TClickControl<QToolButton> {
 public:
  TSpeedButton(TComponent* owner, QWidget* parent, const QString& name, const QString& caption = QString());
  const char* className() const override { return "TSpeedButton"; }
  bool Flat = true;
  // The glyph's place: above the caption (second series) or beside it.
  void setGlyphAbove(bool above);
};

class ZORDA_UI_EXPORT TToolButton : public TClickControl<QToolButton> {
 public:
  enum class Style { tbsButton, tbsSeparator, tbsDivider };
  TToolButton(TComponent* owner, QWidget* parent, const QString& name, const QString& caption = QString(),
              Style style = Style::tbsButton);
  const char* className() const override { return "TToolButton"; }
  Style style() const { return style_; }

 private:
  Style style_;
};

class ZORDA_UI_EXPORT TButton : public TClickControl<QPushButton> {
 public:
  TButton(TComponent* owner, QWidget* parent, const QString& name, const QString& caption = QString());
  const char* className() const override { return "TButton"; }
};

// DevExpress's button: a kind of its own, so the routines that switch controls by class
// (HabilitaControles) leave it alone, as they leave the original's.
class ZORDA_UI_EXPORT TcxButton : public TButton {
 public:
  using TButton::TButton;
  const char* className() const override { return "TcxButton"; }
};

class ZORDA_UI_EXPORT TBitBtn : public TClickControl<QPushButton> {
 public:
  TBitBtn(TComponent* owner, QWidget* parent, const QString& name, const QString& caption = QString());
  const char* className() const override { return "TBitBtn"; }
};

// A tool bar: its buttons line up from the left, each ButtonHeight high and ButtonWidth wide, or as
// wide as its caption needs when that is more. Setting either size sizes every button already on
// the bar too.
class ZORDA_UI_EXPORT TToolBar : public TWidgetControl<QFrame> {
 public:
  // A button size: read as an int, and set as one.
  class ButtonSize {
   public:
    ButtonSize(TToolBar* bar, int value) : bar_(bar), value_(value) {}
    ButtonSize(const ButtonSize&) = delete;
    ButtonSize& operator=(int value) {
      value_ = value;
      bar_->sizeButtons();
      return *this;
    }
    operator int() const { return value_; }

   private:
    TToolBar* bar_;
    int value_;
  };

  TToolBar(TComponent* owner, QWidget* parent, const QString& name);
  const char* className() const override { return "TToolBar"; }
  ButtonSize ButtonWidth{this, 70};
  ButtonSize ButtonHeight{this, 26};
  // Adds a control at the end (or at position index).
  void addControl(QWidget* w, int index = -1);
  QList<QWidget*> controls() const;

 private:
  void sizeButton(QWidget* w);
  void sizeButtons();
  QHBoxLayout* layout_;
};

class ZORDA_UI_EXPORT TEdit : public TEventControl<QLineEdit> {
 public:
  TEdit(TComponent* owner, QWidget* parent, const QString& name);
  const char* className() const override { return "TEdit"; }
  QString Text() const { return text(); }
  void setText(const QString& t) { QLineEdit::setText(t); }
  bool ReadOnly() const { return isReadOnly(); }
  void setReadOnly(bool r) { QLineEdit::setReadOnly(r); }
  int MaxLength() const { return maxLength(); }
  void SelectAll() { selectAll(); }
  TNotifyEvent OnChange;
};

// The original's edit mask as a Qt input mask ("!99/99/0000;1;_" -> "00/00/9999;_"): its positions
// in Qt's letters, its literals escaped where Qt would read them as positions, its blank character.
ZORDA_UI_EXPORT QString qtInputMask(const QString& editMask);

class ZORDA_UI_EXPORT TMaskEdit : public TEventControl<QLineEdit> {
 public:
  TMaskEdit(TComponent* owner, QWidget* parent, const QString& name);
  const char* className() const override { return "TMaskEdit"; }
  QString Text() const { return text(); }
  void setText(const QString& t) { QLineEdit::setText(t); }
  // The original's edit mask ("99/99/9999;1;_"); its first section becomes the input mask.
  QString EditMask() const { return editMask_; }
  void setEditMask(const QString& m);
  TNotifyEvent OnChange;

 private:
  QString editMask_;
};

class ZORDA_UI_EXPORT TMemo : public TEventControl<QPlainTextEdit> {
 public:
  TMemo(TComponent* owner, QWidget* parent, const QString& name);
  const char* className() const override { return "TMemo"; }
  QString Text() const { return toPlainText(); }
  void setText(const QString& t) { setPlainText(t); }
  QStringList Lines() const;
  void setLines(const QStringList& lines);
  bool ReadOnly() const { return isReadOnly(); }
  void setReadOnly(bool r) { QPlainTextEdit::setReadOnly(r); }
  TNotifyEvent OnChange;
};

class ZORDA_UI_EXPORT TCheckBox : public TEventControl<QCheckBox> {
 public:
  TCheckBox(TComponent* owner, QWidget* parent, const QString& name, const QString& caption = QString());
  const char* className() const override { return "TCheckBox"; }
  bool Checked() const { return isChecked(); }
  void setChecked(bool c) { QCheckBox::setChecked(c); }
  QString Caption() const { return text(); }
  TNotifyEvent OnClick;
};

class ZORDA_UI_EXPORT TRadioButton : public TEventControl<QRadioButton> {
 public:
  TRadioButton(TComponent* owner, QWidget* parent, const QString& name, const QString& caption = QString());
  const char* className() const override { return "TRadioButton"; }
  bool Checked() const { return isChecked(); }
  void setChecked(bool c) { QRadioButton::setChecked(c); }
  TNotifyEvent OnClick;
};

// A group box of radio buttons, one per item; ItemIndex -1 when none is chosen.
class ZORDA_UI_EXPORT TRadioGroup : public TWidgetControl<QGroupBox> {
 public:
  TRadioGroup(TComponent* owner, QWidget* parent, const QString& name, const QString& caption = QString());
  const char* className() const override { return "TRadioGroup"; }
  QStringList Items() const { return items_; }
  void setItems(const QStringList& items);
  int ItemIndex() const;
  void setItemIndex(int i);
  // One item greyed out (the group's Buttons[i].Enabled); out-of-range indexes change nothing.
  void setItemEnabled(int i, bool enabled);
  bool ItemEnabled(int i) const;
  int Columns = 1;
  TNotifyEvent OnClick;

 protected:
  QStringList items_;
  QButtonGroup* group_;
  bool settingIndex_ = false;
};

class ZORDA_UI_EXPORT TComboBox : public TEventControl<QComboBox> {
 public:
  enum class Style { csDropDown, csDropDownList };
  TComboBox(TComponent* owner, QWidget* parent, const QString& name, Style style = Style::csDropDownList);
  const char* className() const override { return "TComboBox"; }
  QStringList Items() const;
  void setItems(const QStringList& items);
  int ItemIndex() const { return currentIndex(); }
  void setItemIndex(int i) { setCurrentIndex(i); }
  QString Text() const { return currentText(); }
  void setText(const QString& t);
  // An entry that carries the disabled mark is drawn grey; the mark is the entry's own (choosing it
  // is the screen's business to refuse).
  void setItemDisabledMark(int index, bool marked);
  bool ItemDisabledMark(int index) const;
  TNotifyEvent OnChange, OnClick;
};

// A read-only rich-text log: each line in its colour, bold or not. Tests read the lines back with
// their look.
class ZORDA_UI_EXPORT TRichEdit : public TEventControl<QTextEdit> {
 public:
  TRichEdit(TComponent* owner, QWidget* parent, const QString& name);
  const char* className() const override { return "TRichEdit"; }
  // Appends one line (an empty text appends an empty line).
  void addLine(const QString& text, const QColor& color, bool bold);
  void Clear();
  QStringList Lines() const;
  QColor lineColor(int line) const;
  bool lineBold(int line) const;

 private:
  bool empty_ = true;
};

class ZORDA_UI_EXPORT TDateTimePicker : public TEventControl<QDateTimeEdit>, public TTypingControl {
 public:
  TDateTimePicker(TComponent* owner, QWidget* parent, const QString& name);
  const char* className() const override { return "TDateTimePicker"; }
  QDateTime DateTime() const { return dateTime(); }
  void setDateTime(const QDateTime& d) { QDateTimeEdit::setDateTime(d); }
  // An edit without a date shows nothing and reads as a null date (not Qt's 01/01/2000).
  QDate Date() const { return Empty() ? QDate() : date(); }
  void setDate(const QDate& d);
  void Clear();
  bool Empty() const;
  TNotifyEvent OnChange;
  DateTyping Typing;
  void dropTyping() override { Typing.cancel(); }

 protected:
  void controlKeyPress(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override {
    TEventControl<QDateTimeEdit>::focusInEvent(e);
    Typing.entered();
  }
  void focusOutEvent(QFocusEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  // Tab leaves the field instead of walking its sections.
  bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
};

// DevExpress's date edit: its own kind, so it never passes for a TDateTimePicker.
class ZORDA_UI_EXPORT TcxDateEdit : public TDateTimePicker {
 public:
  using TDateTimePicker::TDateTimePicker;
  const char* className() const override { return "TcxDateEdit"; }
};

class ZORDA_UI_EXPORT TTabSheet : public TWidgetControl<QWidget> {
 public:
  TTabSheet(TComponent* owner, class TPageControl* pageControl, const QString& name, const QString& caption);
  const char* className() const override { return "TTabSheet"; }
  QString Caption() const;
  void setCaption(const QString& c);
  bool TabVisible() const;
  void setTabVisible(bool v);
  int PageIndex() const;

  // A sheet's controls may be built when the sheet is first shown, or earlier when code first reaches
  // one of them (OnTab): the steps run once, in the order they were added.
  void addContents(std::function<void()> step);
  bool contentsPending() const { return !steps_.empty(); }
  void buildContents();
  // Runs `then` on the built sheet: at once when nothing is pending, else after the build (a walk
  // that sets every control of a container thus reaches the controls still to be built).
  void whenBuilt(std::function<void()> then);

 protected:
  bool event(QEvent* e) override;

 private:
  class TPageControl* pageControl_;
  std::vector<std::function<void()>> steps_, after_;
  bool building_ = false, built_ = false;
};

// A control of a tab sheet whose contents are built on demand: reaching it builds the sheet's
// contents first, so code reads and sets it as if it had been built with the form.
template <class T>
class OnTab {
 public:
  explicit OnTab(TTabSheet* const& sheet) : sheet_(&sheet) {}
  // A copy (a list of controls to walk, say) reaches the control: it holds the built one.
  OnTab(const OnTab& o) : sheet_(o.sheet_), p_(o.get()) {}
  OnTab& operator=(const OnTab&) = delete;
  OnTab& operator=(T* p) {
    p_ = p;
    return *this;
  }
  T* get() const {
    if (!p_ && *sheet_)
      (*sheet_)->buildContents();
    return p_;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  operator T*() const { return get(); }
  // Whether the control exists, without building it.
  bool built() const { return p_ != nullptr; }

 private:
  TTabSheet* const* sheet_;
  T* p_ = nullptr;
};

class ZORDA_UI_EXPORT TPageControl : public TWidgetControl<QTabWidget> {
 public:
  TPageControl(TComponent* owner, QWidget* parent, const QString& name);
  const char* className() const override { return "TPageControl"; }
  TTabSheet* ActivePage() const;
  void setActivePage(TTabSheet* page);
  void setPageVisible(TTabSheet* page, bool visible);
  int ActivePageIndex() const { return currentIndex(); }
  int PageCount() const { return count(); }
  TNotifyEvent OnChange;
  std::function<void(TComponent* Sender, bool& AllowChange)> OnChanging;

 private:
  bool inCode_ = false;
  bool vetoNext_ = false;
  int lastIndex_ = -1;
};

class ZORDA_UI_EXPORT TImage : public TWidgetControl<QLabel> {
 public:
  TImage(TComponent* owner, QWidget* parent, const QString& name);
  const char* className() const override { return "TImage"; }
  // Loads a picture from bytes (a blob column); false and an empty picture when unreadable.
  bool loadFromData(const QByteArray& bytes);
  bool Stretch = false;
  QPixmap Picture() const { return pixmap(); }
};

// A timer: non-visual; OnTimer runs through the library's exception handler.
class ZORDA_UI_EXPORT TTimer : public TComponent {
 public:
  TTimer(TComponent* owner, const QString& name, int interval = 1000, bool enabled = true);
  ~TTimer() override;
  const char* className() const override { return "TTimer"; }
  QObject* qobject() override { return timer_; }
  bool Enabled() const { return enabled_; }
  void setEnabled(bool e);
  int Interval() const { return interval_; }
  void setInterval(int ms);
  TNotifyEvent OnTimer;
  // Runs OnTimer once, as one tick would (tests).
  void tick();

 private:
  void update();
  QTimer* timer_;
  int interval_;
  bool enabled_;
};

}  // namespace zorda::ui
