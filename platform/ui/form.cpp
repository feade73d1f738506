#include "platform/ui/form.h"

#include "platform/ui/keys.h"
#include "platform/ui/menus.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QKeyEvent>
#include <QBoxLayout>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

namespace zorda::ui {

// ---------------------------------------------------------------- TControl

QObject* TControl::qobject() { return dynamic_cast<QObject*>(this); }

TForm* TControl::parentForm() {
  QWidget* w = widget();
  return w ? dynamic_cast<TForm*>(w->window()) : nullptr;
}

// ---------------------------------------------------------------- leaving a control

namespace {
int exitRefusals = 0;
QPointer<QWidget> refusedTaker;
}  // namespace

bool leaveControl(QWidget* w) {
  if (!w)
    return true;
  const int before = exitRefusals;
  w->clearFocus();
  return exitRefusals == before;
}

void noteExitRefused(QWidget* taker) {
  ++exitRefusals;
  refusedTaker = taker;
}

bool exitRefusedTo(QWidget* w) {
  const bool refused = w && refusedTaker && (refusedTaker == w || refusedTaker->isAncestorOf(w));
  refusedTaker = nullptr;
  return refused;
}

// ---------------------------------------------------------------- TForm

namespace {

// Keys reach a form before its controls (KeyPreview, the menu shortcuts), a press on a control can be
// refused, a layout redone keeps its controls whole: the forms see their controls' events through
// the application. One filter for every form, which hands an event to the form of the control's
// window, the only one that acts on it; every event of the program passes through it, so it looks
// no further than the event's type for all the others.
class FormEvents : public QObject {
 public:
  void add(TForm* f) {
    if (installedOn_ != QCoreApplication::instance()) {
      installedOn_ = QCoreApplication::instance();
      if (installedOn_)
        installedOn_->installEventFilter(this);
    }
    forms_.insert(static_cast<QWidget*>(f), f);
  }
  void remove(TForm* f) { forms_.remove(static_cast<QWidget*>(f)); }

  bool eventFilter(QObject* watched, QEvent* e) override {
    switch (e->type()) {
      case QEvent::LayoutRequest:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::KeyPress: {
        if (!watched->isWidgetType())
          return false;
        TForm* f = forms_.value(static_cast<QWidget*>(watched)->window());
        return f && static_cast<QObject*>(f)->eventFilter(watched, e);
      }
      case QEvent::ShortcutOverride:
      case QEvent::KeyRelease:
        // A new key is on its way: every form forgets the one it saw.
        for (TForm* f : std::as_const(forms_))
          static_cast<QObject*>(f)->eventFilter(watched, e);
        return false;
      default:
        return false;
    }
  }

 private:
  QHash<const QWidget*, TForm*> forms_;
  QPointer<QCoreApplication> installedOn_;
};

FormEvents& formEvents() {
  // Never freed: a form may go after the program's statics.
  static auto* events = new FormEvents;
  return *events;
}

}  // namespace

TForm::TForm(TComponent* owner, const QString& name) : QDialog(nullptr), TControl(owner, name) {
  setObjectName(name);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
  OnCreate = bindHandler(this, &TForm::FormCreate);
  OnShow = bindHandler(this, &TForm::FormShow);
  OnActivate = bindHandler(this, &TForm::FormActivate);
  OnHide = bindHandler(this, &TForm::FormHide);
  OnDestroy = bindHandler(this, &TForm::FormDestroy);
  OnClose = bindHandler(this, &TForm::FormClose);
  OnCloseQuery = bindHandler(this, &TForm::FormCloseQuery);
  OnKeyPress = bindHandler(this, &TForm::FormKeyPress);
  OnKeyDown = bindHandler(this, &TForm::FormKeyDown);
  // Keys reach the form before its controls: KeyPreview and the menu shortcuts.
  formEvents().add(this);
}

TForm::~TForm() {
  formEvents().remove(this);
  destroyComponents();
}

void TForm::afterConstruction() {
  TApplication::Scope scope(application());
  if (OnCreate)
    OnCreate(this);
}

void TForm::BeforeDestruction() {
  if (destroyFired_)
    return;
  destroyFired_ = true;
  dispatchEvent(this, [this] {
    if (OnDestroy)
      OnDestroy(this);
  });
}

void TForm::Free() { TComponent::Free(); }

void TForm::Release() {
  hide();
  QObject::deleteLater();
  // deleteLater bypasses the owner: fire OnDestroy now and leave the owner's list at destruction.
  BeforeDestruction();
}

void TForm::setWindowState(TWindowState s) {
  windowState_ = s;
  if (s == TWindowState::wsMaximized)
    QWidget::setWindowState(Qt::WindowMaximized);
  else if (s == TWindowState::wsMinimized)
    QWidget::setWindowState(Qt::WindowMinimized);
  else
    QWidget::setWindowState(Qt::WindowNoState);
}

void TForm::setBorderStyle(TBorderStyle b) {
  borderStyle_ = b;
  setWindowFlag(Qt::FramelessWindowHint, b == TBorderStyle::bsNone);
  setSizeGripEnabled(b == TBorderStyle::bsSizeable);
}

// The window's frame around its client area: known once shown, guessed before.
static QMargins frameMargins(const QWidget& w) {
  const QRect frame = w.frameGeometry();
  const QRect client = w.geometry();
  if (w.isVisible() && frame != client)
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
  return {4, 28, 4, 4};
}

// A height a screen gives a panel is the original's, where its controls sat by hand; here they sit in
// a layout with margins, so a control never takes less height than its layout needs (its controls
// would be cut to slivers). A height of 0 still folds it away; a fixed height stays fixed, at that need.
static void keepWhole(QWidget& c) {
  const QLayout* own = c.layout();
  const int set = c.minimumHeight();
  if (!own || set <= 0 || c.isWindow())
    return;
  const int need = own->totalMinimumSize().height();
  if (set >= need)
    return;
  const bool fixed = c.maximumHeight() == set;
  c.setMinimumHeight(need);
  if (fixed)
    c.setMaximumHeight(need);
}

// A layout being redone: the control it belongs to and the controls it places.
static void keepControlsWhole(QWidget& w) {
  keepWhole(w);
  for (QObject* o : w.children())
    if (auto* c = qobject_cast<QWidget*>(o))
      keepWhole(*c);
}

void TForm::wrapInScrollArea(const QSize& keep) {
  if (scrollArea_)
    return;
  // The client area moves whole into a scroll area that takes its place: its layout and its
  // controls, whatever their geometry.
  auto* area = new QScrollArea(this);
  area->setObjectName(QStringLiteral("ScrollBox_Form"));
  area->setFrameShape(QFrame::NoFrame);
  auto* client = new QWidget;
  client->setObjectName(QStringLiteral("ClientArea_Form"));
  const QSize clientSize = layout() ? layout()->totalMinimumSize().expandedTo(size()) : size();
  QLayout* own = layout();
  // The tool bar on top stays where it is, over the scrolling area: its buttons are always at hand.
  QWidget* toolBar = nullptr;
  if (auto* box = qobject_cast<QBoxLayout*>(own); box && box->direction() == QBoxLayout::TopToBottom && box->count() > 1)
    if (QWidget* first = box->itemAt(0)->widget();
        first && (first->objectName() == u"Panel_ToolBar" || first->objectName() == u"Template_Panel1")) {
      toolBar = first;
      box->removeWidget(first);
    }
  // The layout first, with the controls it places (a control moved alone would leave it); then the
  // controls placed by hand, each where it was.
  if (own)
    client->setLayout(own);
  for (QObject* child : children()) {
    auto* w = qobject_cast<QWidget*>(child);
    if (!w || w == area || w == toolBar || w->isWindow())
      continue;
    const QRect g = w->geometry();
    const bool shown = !w->isHidden();
    w->setParent(client);
    w->setGeometry(g);
    w->setVisible(shown);
  }
  if (!own)
    client->resize(clientSize);
  area->setWidgetResizable(own != nullptr);
  area->setWidget(client);
  // Controls placed by hand keep the area they had; a layout sets its own least size as the window
  // changes (what a page shows later, the tabs it hides): a size taken now would outlive them.
  if (!own)
    client->setMinimumSize(clientSize.expandedTo(keep));
  else if (keep.isValid())
    client->setMinimumSize(keep);
  auto* holder = new QVBoxLayout(this);
  holder->setContentsMargins(0, 0, 0, 0);
  holder->setSpacing(0);
  if (toolBar)
    holder->addWidget(toolBar);
  holder->addWidget(area);
  // Wrapped while already shown (its show handler grew it): a new child stays hidden unless shown.
  if (isVisible())
    area->show();
  scrollArea_ = area;
}

// The size the form's controls ask for. Once they scroll, the scroll area asks for a small window
// whatever it holds: the controls' own size is read inside it, with the bars beside it and what stays
// above it (the tool bar).
// With least, the size they cannot do without (their minimum sizes) instead.
static QSize naturalSize(QWidget& form, QScrollArea* area, bool least = false) {
  if (!area)
    return least ? form.minimumSizeHint() : form.sizeHint().expandedTo(form.minimumSizeHint());
  QWidget* client = area->widget();
  QSize inner = (least ? client->minimumSizeHint() : client->sizeHint()).expandedTo(client->minimumSize());
  if (QLayout* own = client->layout())
    inner = inner.expandedTo(least ? own->totalMinimumSize() : own->totalSizeHint());
  const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
  QSize total(inner.width() + bar, inner.height() + bar);
  if (QLayout* holder = form.layout())
    for (int i = 0; i < holder->count(); ++i)
      if (QWidget* w = holder->itemAt(i)->widget(); w && w != area && !w->isHidden()) {
        const QSize own = least ? w->minimumSizeHint() : w->sizeHint();
        total.rheight() += own.height();
        total.setWidth(std::max(total.width(), own.width()));
      }
  return total;
}

void TForm::fitToScreen() {
  QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!s)
    return;
  for (QWidget* w : findChildren<QWidget*>())
    keepWhole(*w);
  const QMargins frame = frameMargins(*this);
  const QRect avail = s->availableGeometry();
  const QSize room(std::max(200, avail.width() - frame.left() - frame.right()),
                   std::max(150, avail.height() - frame.top() - frame.bottom()));
  // What the controls need at the least: beyond the screen, the client area scrolls.
  // A form of a fixed size keeps that size inside the scroll area.
  const QSize least = minimumSizeHint().expandedTo(minimumSize());
  if (least.width() > room.width() || least.height() > room.height())
    wrapInScrollArea(maximumSize() == minimumSize() ? minimumSize() : QSize());
  const QSize natural = naturalSize(*this, scrollArea_);
  if (minimumWidth() > room.width() || minimumHeight() > room.height())
    setMinimumSize(std::min(minimumWidth(), room.width()), std::min(minimumHeight(), room.height()));
  // The designed size when it fits; else the screen's (a maximised form takes the whole area, also
  // where no window manager maximises it). A designed size smaller than what the controls cannot do
  // without grows to it, as far as the screen allows (else they scroll or are squeezed).
  QSize wanted = windowState_ == TWindowState::wsMaximized ? room
                 : testAttribute(Qt::WA_Resized)          ? size().expandedTo(naturalSize(*this, scrollArea_, true))
                                                          : natural;
  if (!wanted.isValid())
    wanted = size();
  const QSize fitted = wanted.boundedTo(room);
  if (fitted != size() || !testAttribute(Qt::WA_Resized))
    resize(fitted);
  // Never partly off the screen.
  QRect r(pos(), fitted + QSize(frame.left() + frame.right(), frame.top() + frame.bottom()));
  if (r.right() > avail.right())
    r.moveRight(avail.right());
  if (r.bottom() > avail.bottom())
    r.moveBottom(avail.bottom());
  if (r.left() < avail.left())
    r.moveLeft(avail.left());
  if (r.top() < avail.top())
    r.moveTop(avail.top());
  if (r.topLeft() != pos())
    move(r.topLeft());
}

void TForm::placeOnScreen() {
  fitToScreen();
  if (position_ != TPosition::poScreenCenter && position_ != TPosition::poMainFormCenter &&
      position_ != TPosition::poOwnerFormCenter)
    return;
  if (QScreen* s = QGuiApplication::primaryScreen()) {
    if (windowState_ == TWindowState::wsMaximized)
      return;  // placed at the area's corner by fitToScreen
    const QMargins frame = frameMargins(*this);
    QRect r(pos(), size() + QSize(frame.left() + frame.right(), frame.top() + frame.bottom()));
    r.moveCenter(s->availableGeometry().center());
    const QRect avail = s->availableGeometry();
    move(std::max(r.left(), avail.left()), std::max(r.top(), avail.top()));
  }
}

// ---- showing

int TForm::ShowModal() {
  modalResult_ = 0;
  freeAfterModal_ = false;
  const int r = MessageService::instance().showModal(*this);
  if (freeAfterModal_)
    Release();
  return r;
}

int TForm::execModal() {
  modal_ = true;
  realExec_ = true;
  placeOnScreen();
  const int r = QDialog::exec();
  modal_ = false;
  realExec_ = false;
  return modalResult_ ? modalResult_ : (r ? r : int(mrCancel));
}

void TForm::beginScriptedModal() {
  modal_ = true;
  realExec_ = false;
  placeOnScreen();
  QDialog::show();
}

int TForm::endScriptedModal() {
  const bool wasOpen = modal_;
  if (wasOpen && modalResult_ == 0)
    setModalResult(mrCancel);
  if (modal_) {
    // OnCloseQuery or OnClose refused to close: a scripted run cannot go on waiting.
    modal_ = false;
    hide();
  }
  return modalResult_;
}

void TForm::Show() {
  placeOnScreen();
  QDialog::show();
}

void TForm::Hide() { hide(); }

bool TForm::CloseQuery() {
  bool canClose = true;
  if (OnCloseQuery)
    OnCloseQuery(this, canClose);
  return canClose;
}

void TForm::Close() {
  if (modal_) {
    setModalResult(mrCancel);
    return;
  }
  if (!CloseQuery())
    return;
  TCloseAction action = TCloseAction::caHide;
  if (OnClose)
    OnClose(this, action);
  switch (action) {
    case TCloseAction::caHide: hide(); break;
    case TCloseAction::caFree: Release(); break;
    case TCloseAction::caMinimize: showMinimized(); break;
    case TCloseAction::caNone: break;
  }
}

void TForm::setModalResult(int r) {
  modalResult_ = r;
  if (modal_ && r != 0)
    tryEndModal();
}

bool TForm::tryEndModal() {
  TCloseAction action = TCloseAction::caHide;
  try {
    if (!CloseQuery()) {
      modalResult_ = 0;
      return false;
    }
    if (OnClose)
      OnClose(this, action);
  } catch (...) {
    // A close handler that failed (or a control that refused to be left) keeps the form open.
    modalResult_ = 0;
    throw;
  }
  if (action == TCloseAction::caNone) {
    modalResult_ = 0;
    return false;
  }
  freeAfterModal_ = action == TCloseAction::caFree;
  modal_ = false;
  if (realExec_)
    QDialog::done(modalResult_);
  else
    hide();
  return true;
}

void TForm::reject() {
  // The window's close box and Esc of the dialog class: Close, as the original does.
  dispatchEvent(this, [this] { Close(); });
}

void TForm::closeEvent(QCloseEvent* e) {
  if (!isVisible()) {
    e->accept();
    return;
  }
  e->ignore();
  dispatchEvent(this, [this] { Close(); });
}

void TForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (e->spontaneous())
    return;
  dispatchEvent(this, [this] {
    if (OnShow)
      OnShow(this);
  });
  // A size the show handler gave the form is kept within the screen too.
  if (isVisible())
    fitToScreen();
}

void TForm::hideEvent(QHideEvent* e) {
  QDialog::hideEvent(e);
  if (e->spontaneous())
    return;
  dispatchEvent(this, [this] {
    if (OnHide)
      OnHide(this);
  });
}

bool TForm::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate)
    dispatchEvent(this, [this] {
      if (OnActivate)
        OnActivate(this);
    });
  return QDialog::event(e);
}

void TForm::keyPressEvent(QKeyEvent* e) {
  // Not the dialog class's Enter (default button) and Esc (reject): the form's handlers and menu
  // shortcuts decide what those keys do.
  QWidget::keyPressEvent(e);
}

// ---- focus

QWidget* TForm::ActiveControl() const {
  QWidget* f = QApplication::focusWidget();
  if (f && f->window() == this && f != this)
    return f;
  QWidget* w = focusWidget();
  return w == this ? nullptr : w;
}

void TForm::setActiveControl(QWidget* w) {
  if (w)
    w->setFocus(Qt::OtherFocusReason);
}

void TForm::SelectNext(QWidget* current, bool forward) {
  QWidget* start = current ? current : this;
  QWidget* w = start;
  for (int guard = 0; guard < 10000; ++guard) {
    w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
    if (!w || w == start)
      return;
    if (w->window() != this || w == this)
      continue;
    if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(this) && !w->focusProxy()) {
      w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return;
    }
  }
}

// ---- keys

bool TForm::runShortcut(QWidget* target, int vk, Qt::KeyboardModifiers mods) {
  if (vk == 0)
    return false;
  const TShortCut sc{vk, mods & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)};
  QList<TPopupMenu*> menus;
  for (QWidget* w = target; w && w != this; w = w->parentWidget())
    if (auto* c = dynamic_cast<TControl*>(w); c && c->PopupMenu)
      menus << c->PopupMenu;
  if (PopupMenu)
    menus << PopupMenu;
  for (const TComponent* c : Components())
    if (auto* m = dynamic_cast<const TMainMenu*>(c))
      if (TMenuItem* item = m->findShortCut(sc)) {
        item->Click();
        return true;
      }
  for (TPopupMenu* m : menus)
    if (TMenuItem* item = m->findShortCut(sc)) {
      item->Click();
      return true;
    }
  return false;
}

bool TForm::processKey(QWidget* target, int qtk, Qt::KeyboardModifiers mods, const QString& text) {
  bool consumed = false;
  if (qtk == Qt::Key_Escape)
    if (auto* typing = dynamic_cast<TTypingControl*>(target))
      typing->dropTyping();
  const bool handled = dispatchEvent(this, [&] {
    int vk = virtualKey(qtk);
    if (KeyPreview && OnKeyDown && vk) {
      OnKeyDown(this, vk, mods);
      if (vk == 0) {
        consumed = true;
        return;
      }
    }
    if (runShortcut(target, vk, mods)) {
      consumed = true;
      return;
    }
    QChar ch = keyChar(qtk, text);
    if (KeyPreview && OnKeyPress && !ch.isNull()) {
      OnKeyPress(this, ch);
      if (ch.isNull())
        consumed = true;
    }
  });
  // A handler that failed (an abort included) ends the key: the control does not get it as well.
  return consumed || !handled;
}

bool TForm::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::LayoutRequest) {
    // A height set while the form is open (a panel that grows with what it shows) is kept whole too.
    if (auto* w = qobject_cast<QWidget*>(watched); w && w->window() == this)
      keepControlsWhole(*w);
    return false;
  }
  if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
    // The field being left refused it (a typed date that is no date): the control clicked to leave
    // it does not act on this press (a box is not ticked, a grid keeps its row, a button does not click).
    auto* w = qobject_cast<QWidget*>(watched);
    return w && w->window() == this && exitRefusedTo(w);
  }
  if (e->type() == QEvent::ShortcutOverride || e->type() == QEvent::KeyRelease) {
    // A new key is on its way: the one delivered before has ended.
    keyEvent_ = nullptr;
    keyTarget_ = nullptr;
    return false;
  }
  if (e->type() != QEvent::KeyPress)
    return false;
  auto* w = qobject_cast<QWidget*>(watched);
  if (!w || w->window() != this || !isVisible())
    return false;
  auto* ke = static_cast<QKeyEvent*>(e);
  // A key travels up the parents when a control ignores it; the form sees it once, at its target.
  if (w != QApplication::focusWidget() && QApplication::focusWidget() && QApplication::focusWidget()->window() == this)
    return false;
  if (e == keyEvent_ && keyTarget_ && w != keyTarget_ && w->isAncestorOf(keyTarget_))
    return false;
  keyEvent_ = e;
  keyTarget_ = w;
  return processKey(w, ke->key(), ke->modifiers(), ke->text());
}

}  // namespace zorda::ui
