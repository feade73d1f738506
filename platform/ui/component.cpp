/*
 * Keeps the tree of owned components and ties each one to the application object of its library.
 * An event handler started through dispatchEvent runs with that application as the current one,
 * and what it throws goes to HandleException, then to OnException or to a message box. Freeing
 * runs the other way: an owner frees its components, and each of them clears the application slots
 * that point at it. The current application, the list of live ones and the slot counts are shared
 * by the whole process.
 */
#include "platform/ui/component.h"

#include "platform/data/dataerror.h"
#include "platform/data/formatsettings.h"
#include "platform/printing/printerror.h"
#include "platform/ui/language.h"
#include "platform/ui/messages.h"

#include <QObject>
#include <QWidget>
#include <algorithm>

namespace zorda::ui {

// ---------------------------------------------------------------- TComponent

TComponent::TComponent(TComponent* owner, const QString& name) : name_(name) {
  // The owner's componentAdded runs from here, while the new object is still only a TComponent:
  // the descendant's members and overrides are not available to it yet.
  if (owner)
    owner->insertComponent(this);
}

void TComponent::destroyComponents() {
  // Owned components go first, last created first, while this owner is still whole.
  destroying_ = true;
  // The back is read anew on each turn, so a component added to this owner during a
  // BeforeDestruction is freed as well. BeforeDestruction is called before the delete because
  // inside the base destructor a descendant's override would no longer be reached.
  while (!components_.empty()) {
    TComponent* c = components_.back();
    components_.pop_back();
    c->BeforeDestruction();
    delete c;
  }
}

TComponent::~TComponent() {
  destroyComponents();
  // The library is found through the owner chain, so look it up before leaving the owner.
  TApplication* app = application();
  if (owner_)
    owner_->removeComponent(this);
  if (app)
    app->forget(this);
  // A global assigned while no library was current sits in the fallback's slots, even if the
  // component's owners lead to another application.
  TApplication::fallback().forget(this);
}

bool TComponent::Destroying() const {
  for (const TComponent* c = this; c; c = c->owner_)
    if (c->destroying_)
      return true;
  return false;
}

// Gives nullptr both without a Qt object and with one that is not a widget.
QWidget* TComponent::widget() { return qobject_cast<QWidget*>(qobject()); }

void TComponent::setName(const QString& n) {
  name_ = n;
  if (QObject* o = qobject())
    o->setObjectName(n);
}

// Searches the direct components only; among equal names the first created wins.
TComponent* TComponent::FindComponent(const QString& name) const {
  for (TComponent* c : components_)
    if (c->name_.compare(name, Qt::CaseInsensitive) == 0)
      return c;
  return nullptr;
}

// The search starts at the component itself, so an application finds itself, and the nearest one
// wins. The result is never nullptr, since current() ends at the fallback.
TApplication* TComponent::application() const {
  for (const TComponent* c = this; c; c = c->owner_)
    if (auto* app = dynamic_cast<const TApplication*>(c))
      return const_cast<TApplication*>(app);
  return TApplication::current();
}

void TComponent::insertComponent(TComponent* c) {
  c->owner_ = this;
  components_.push_back(c);
  componentAdded(c);
}

void TComponent::removeComponent(TComponent* c) {
  // The owner's freeing loop has already taken the component off the list.
  if (destroying_)
    return;
  components_.erase(std::remove(components_.begin(), components_.end(), c), components_.end());
  c->owner_ = nullptr;
}

void TComponent::Free() {
  BeforeDestruction();
  delete this;
}

// The caller's pointer is cleared first, so code that runs during the freeing already sees
// nullptr.
void FreeAndNil(TComponent*& c) {
  TComponent* p = c;
  c = nullptr;
  if (p)
    p->Free();
}

// ---------------------------------------------------------------- errors

Error::Error(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}

void Abort() { throw EAbort(); }

QString exceptionText(const std::exception& e) {
  if (auto* x = dynamic_cast<const Error*>(&e))
    return x->text();
  if (auto* x = dynamic_cast<const data::DataError*>(&e))
    return x->text();
  if (auto* x = dynamic_cast<const printing::PrintError*>(&e))
    return x->message();
  return QString::fromUtf8(e.what());
}

// Needs a non-null pointer, as rethrowing an empty one is undefined; HandleException tests for
// that beforehand.
bool isSilentAbort(const std::exception_ptr& e) {
  try {
    std::rethrow_exception(e);
  } catch (const EAbort&) {
    return true;
  } catch (const data::SilentAbort&) {
    return true;
  } catch (const printing::PrintCancelled&) {
    return true;
  } catch (...) {
    return false;
  }
}

// ---------------------------------------------------------------- TApplication

namespace {
TApplication* g_current = nullptr;

// A local static exists from its first use, so an application built during static initialization
// can already register.
std::vector<TApplication*>& liveApplications() {
  static std::vector<TApplication*> apps;
  return apps;
}
}  // namespace

TApplication::TApplication(const QString& name)
    : TComponent(nullptr, name),
      settings_(std::make_shared<data::FormatSettings>(data::FormatSettings::brazilian())),
      language_(std::make_unique<TsiLangDispatcher>()) {
  liveApplications().push_back(this);
}

namespace {
// How many slots of every library hold each component: a component freed (every control of every
// form) looks through the slots only when one holds it.
QHash<const TComponent*, int>& inSlots() {
  // Never freed: an application may go after the program's statics (a library closed at exit).
  static auto* held = new QHash<const TComponent*, int>;
  return *held;
}
// A component held by two slots has count 2: the first release leaves 1, the second removes the
// entry, so being in the table means being held.
void releaseSlot(const TComponent* c) {
  auto it = inSlots().find(c);
  if (it != inSlots().end() && --it.value() <= 0)
    inSlots().erase(it);
}
}  // namespace

TApplication::~TApplication() {
  // Must come first: the components find this application by dynamic_cast and call its forget(),
  // which works only while the TApplication part and globals_ are alive.
  destroyComponents();
  for (TComponent* c : std::as_const(globals_))
    releaseSlot(c);
  if (g_current == this)
    g_current = nullptr;
  std::erase(liveApplications(), this);
}

TApplication* TApplication::named(const QString& name) {
  for (TApplication* app : liveApplications())
    if (app->Name() == name)
      return app;
  return nullptr;
}

TApplication* TApplication::current() { return g_current ? g_current : &fallback(); }

// Scopes nest: each restores the one before it, so they must end in reverse order. A null app
// makes the fallback current.
TApplication::Scope::Scope(TApplication* app) : previous_(g_current) { g_current = app; }
TApplication::Scope::~Scope() { g_current = previous_; }

TApplication& TApplication::fallback() {
  static TApplication* app = new TApplication(QStringLiteral("Application"));
  return *app;
}

// Setting the same component again takes its count from 1 to 0 and back to 1. A null component
// removes the key.
void TApplication::setGlobalSlot(const void* key, TComponent* c) {
  if (TComponent* old = globals_.value(key))
    releaseSlot(old);
  if (c) {
    globals_.insert(key, c);
    ++inSlots()[c];
  } else {
    globals_.remove(key);
  }
}

void TApplication::forget(TComponent* c) {
  // The counts cover all libraries, so a component held only by another one passes this test and
  // the loop then finds nothing.
  if (!inSlots().contains(c))
    return;
  for (auto it = globals_.begin(); it != globals_.end();) {
    if (it.value() == c) {
      releaseSlot(c);
      it = globals_.erase(it);
    } else {
      ++it;
    }
  }
}

void TApplication::ShowException(const std::exception& e) {
  MessageRequest r;
  r.kind = MessageRequest::Kind::MessageDlg;
  r.text = exceptionText(e);
  r.type = TMsgDlgType::mtError;
  r.buttons = TMsgDlgBtn::mbOK;
  MessageService::instance().message(r);
}

void TApplication::HandleException(TComponent* sender, std::exception_ptr e) {
  if (!e || isSilentAbort(e))
    return;
  // Makes this library current for its own handler and message, also when the call does not come
  // through dispatchEvent.
  Scope scope(this);
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    if (!OnException) {
      ShowException(ex);
      return;
    }
    try {
      OnException(sender, ex);
    } catch (...) {
      // The handler itself failed: the user still sees the first error.
      if (!isSilentAbort(std::current_exception()))
        ShowException(ex);
    }
  } catch (...) {
    ShowException(Error(QStringLiteral("Erro desconhecido")));
  }
}

// A null component runs under the current application. False is also returned for a silent abort,
// although the user sees nothing.
bool dispatchEvent(TComponent* component, const std::function<void()>& handler) {
  TApplication* app = component ? component->application() : TApplication::current();
  TApplication::Scope scope(app);
  try {
    handler();
    return true;
  } catch (...) {
    app->HandleException(component, std::current_exception());
    return false;
  }
}

}  // namespace zorda::ui
