#include "platform/ui/form.h"

#include "platform/ui/keys.h"
#include "platform/ui/menus.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScreen>

namespace zorda::ui {

// ---------------------------------------------------------------- TControl

QObject* TControl::qobject() { return dynamic_cast<QObject*>(this); }

TForm* TControl::parentForm() {
  QWidget* w = widget();
  return w ? dynamic_cast<TForm*>(w->window()) : nullptr;
}

// ---------------------------------------------------------------- TForm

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
  qApp->installEventFilter(this);
}

TForm::~TForm() {
  qApp->removeEventFilter(this);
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

void TForm::placeOnScreen() {
  if (position_ != TPosition::poScreenCenter && position_ != TPosition::poMainFormCenter &&
      position_ != TPosition::poOwnerFormCenter)
    return;
  if (QScreen* s = QGuiApplication::primaryScreen()) {
    QRect r = frameGeometry();
    r.moveCenter(s->availableGeometry().center());
    move(r.topLeft());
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
  if (!CloseQuery()) {
    modalResult_ = 0;
    return false;
  }
  TCloseAction action = TCloseAction::caHide;
  if (OnClose)
    OnClose(this, action);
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
  dispatchEvent(this, [&] {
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
  return consumed;
}

bool TForm::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() != QEvent::KeyPress)
    return false;
  auto* w = qobject_cast<QWidget*>(watched);
  if (!w || w->window() != this || !isVisible())
    return false;
  auto* ke = static_cast<QKeyEvent*>(e);
  // A key travels up the parents when a control ignores it; the form sees it once, at its target.
  if (w != QApplication::focusWidget() && QApplication::focusWidget() && QApplication::focusWidget()->window() == this)
    return false;
  return processKey(w, ke->key(), ke->modifiers(), ke->text());
}

}  // namespace zorda::ui
