#pragma once
// Controls' common base and the form.
//
// A form is created with an owner that frees it (create<T>(owner) runs OnCreate once the whole form
// is built); it is shown modally (ShowModal, through the message service, so tests act on it and close
// it with a result) or not (Show), closed (Close: OnCloseQuery, OnClose with its action), hidden and
// released. A form may be created, driven and freed without ever being shown.
//
// Keys: with KeyPreview the form sees every key first (OnKeyDown, then OnKeyPress); a key set to 0
// is consumed. Shortcuts of menu items run after OnKeyDown: those of the popup menus of the focused
// control and its parents, then the form's own popup menu.

#include "platform/ui/component.h"
#include "platform/ui/messages.h"
#include "platform/ui/zorda_ui_export.h"

#include <QDialog>
#include <QPointer>
#include <QString>

class QScrollArea;

namespace zorda::ui {

class TPopupMenu;
class TMenuItem;
class TForm;

// What every visual control adds to a component.
class ZORDA_UI_EXPORT TControl : public TComponent {
 public:
  using TComponent::TComponent;
  QObject* qobject() override;
  TPopupMenu* PopupMenu = nullptr;
  // The form the control sits on (nullptr when none).
  TForm* parentForm();
};

// A control of one original kind over one Qt widget class.
template <class QBase>
class TWidgetControl : public QBase, public TControl {
 public:
  TWidgetControl(TComponent* owner, QWidget* parent, const QString& name) : QBase(parent), TControl(owner, name) {
    QBase::setObjectName(name);
  }
  QString Hint() const { return QBase::toolTip(); }
  void setHint(const QString& h) { QBase::setToolTip(h); }
};

enum class TCloseAction { caNone, caHide, caFree, caMinimize };
enum class TPosition { poDesigned, poScreenCenter, poMainFormCenter, poOwnerFormCenter };
enum class TWindowState { wsNormal, wsMinimized, wsMaximized };
enum class TBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow };

using TCloseEvent = std::function<void(TComponent* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TComponent* Sender, bool& CanClose)>;

// Binds an event property to a member handler: the call goes through the virtual member, so a
// descendant's override is what runs.
template <class Self, class... Args>
auto bindHandler(Self* self, void (Self::*method)(TComponent*, Args...)) {
  return [self, method](TComponent* sender, Args... args) { (self->*method)(sender, std::forward<Args>(args)...); };
}

class ZORDA_UI_EXPORT TForm : public QDialog, public TControl {
  Q_OBJECT
 public:
  explicit TForm(TComponent* owner, const QString& name = QString());
  ~TForm() override;
  const char* className() const override { return "TForm"; }
  QObject* qobject() override { return this; }

  // ---- properties
  QString Caption() const { return windowTitle(); }
  void setCaption(const QString& c) { setWindowTitle(c); }
  TPosition Position() const { return position_; }
  void setPosition(TPosition p) { position_ = p; }
  TWindowState WindowState() const { return windowState_; }
  void setWindowState(TWindowState s);
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void setBorderStyle(TBorderStyle b);
  bool KeyPreview = false;
  int ModalResult() const { return modalResult_; }
  // Setting a result on a modal form closes it (unless OnCloseQuery or OnClose keeps it open).
  void setModalResult(int r);
  bool Visible() const { return isVisible(); }
  bool isModalRunning() const { return modal_; }

  // ---- events, bound by default to the handlers below
  TNotifyEvent OnCreate, OnShow, OnActivate, OnHide, OnDestroy;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;
  TKeyPressEvent OnKeyPress;
  TKeyEvent OnKeyDown;

  // ---- handlers (no behaviour at this level)
  virtual void FormCreate(TComponent* Sender) {}
  virtual void FormShow(TComponent* Sender) {}
  virtual void FormActivate(TComponent* Sender) {}
  virtual void FormHide(TComponent* Sender) {}
  virtual void FormDestroy(TComponent* Sender) {}
  virtual void FormClose(TComponent* Sender, TCloseAction& Action) {}
  virtual void FormCloseQuery(TComponent* Sender, bool& CanClose) {}
  virtual void FormKeyPress(TComponent* Sender, QChar& Key) {}
  virtual void FormKeyDown(TComponent* Sender, int& Key, Qt::KeyboardModifiers Shift) {}

  // ---- showing
  int ShowModal();
  void Show();
  void Hide();
  void Close();
  // Frees the form once the current handler has returned.
  void Release();
  // Runs OnDestroy and frees the form now.
  void Free();
  bool CloseQuery();

  // ---- focus
  QWidget* ActiveControl() const;
  void setActiveControl(QWidget* w);
  // Moves the focus to the next (or previous) control in tab order that can take it.
  void SelectNext(QWidget* current, bool forward = true);

  // ---- used by the message service and tests
  int execModal();            // a real modal loop
  void beginScriptedModal();  // shows the form as modal without a loop
  int endScriptedModal();     // ends it; mrCancel when nothing closed it
  // Delivers a key as the form sees it before the control (returns true when consumed).
  bool processKey(QWidget* target, int qtKey, Qt::KeyboardModifiers mods, const QString& text);
  // Runs OnCreate (create<T> does it; for forms built by hand).
  void afterConstruction();
  void BeforeDestruction() override;

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  bool event(QEvent* e) override;

 public:
  void reject() override;

 private:
  bool tryEndModal();
  bool runShortcut(QWidget* target, int vk, Qt::KeyboardModifiers mods);
  void placeOnScreen();
  // Within the screen's available area: the designed size when it fits, else the screen's; a client
  // area larger than the screen scrolls.
  void fitToScreen();
  // keep: the least size of the client area (a fixed-size form's size).
  void wrapInScrollArea(const QSize& keep = QSize());

  TPosition position_ = TPosition::poDesigned;
  TWindowState windowState_ = TWindowState::wsNormal;
  TBorderStyle borderStyle_ = TBorderStyle::bsSizeable;
  int modalResult_ = 0;
  bool modal_ = false;
  bool realExec_ = false;
  // The key press being delivered and the control it was meant for: Qt hands an unconsumed key to
  // the parents of its target, and when a dialog shown by the key took the focus away meanwhile the
  // parents no longer look like passers-by.
  const QEvent* keyEvent_ = nullptr;
  QPointer<QWidget> keyTarget_;
  bool freeAfterModal_ = false;
  bool destroyFired_ = false;
  QScrollArea* scrollArea_ = nullptr;
};

// A control holding a text being typed that is not its value yet (a date edit's mask). Esc gives the
// value back before the form's keys see it: a form that Esc closes neither takes nor refuses it.
class ZORDA_UI_EXPORT TTypingControl {
 public:
  virtual ~TTypingControl() = default;
  virtual void dropTyping() = 0;
};

// ---- leaving a control
// The control loses the focus, as when the form's active control is set to none, so its exit
// handling runs (the text typed into it reaches its value). False when it refused to be left: it
// said why and kept the focus, and the action that wanted it left must not go on.
ZORDA_UI_EXPORT bool leaveControl(QWidget* w);
// A control refusing to be left tells it here; taker is the widget a click was giving the focus to
// (nullptr when none), whose click then does not happen.
ZORDA_UI_EXPORT void noteExitRefused(QWidget* taker);
// True, once, when a refused exit kept the focus from w (or the control w is part of) as it was
// clicked. A form's own mouse filter asks it of every press on it.
ZORDA_UI_EXPORT bool exitRefusedTo(QWidget* w);

// Creates a form (or any component) and runs its OnCreate once it is whole: Application.CreateForm.
template <class T, class... A>
T* create(A&&... args) {
  T* f = new T(std::forward<A>(args)...);
  if constexpr (std::is_base_of_v<TForm, T>)
    f->afterConstruction();
  return f;
}

}  // namespace zorda::ui
