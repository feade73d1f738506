#pragma once
// Components, owners, events and the library's application object.
//
// Every object of a screen is a TComponent: it has a Name, a Tag, the original's class name, and an
// Owner that frees it (a form frees its controls, the library's application frees its singletons).
// A component freed earlier by someone else leaves its owner's list by itself.
//
// Events are properties holding callables (TNotifyEvent and friends). A form binds each event of its
// components to its virtual handler member by default; code reads, replaces, wraps and restores them
// at run time. Handlers run from the event loop go through the exception handler of the library that
// owns the component (TApplication::OnException); code that calls a handler directly gets its
// exceptions as any other call does.
//
// TApplication is the library's application object: its exception handler, its format settings, its
// language and its singletons belong to that library only (a host may load several libraries).

#include "platform/ui/zorda_ui_export.h"

#include <QChar>
#include <QtCore/qnamespace.h>
#include <QHash>
#include <QList>
#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

class QObject;
class QWidget;

namespace zorda::data {
struct FormatSettings;
}

namespace zorda::ui {

class TComponent;
class TApplication;
class TsiLangDispatcher;

using TNotifyEvent = std::function<void(TComponent* Sender)>;
using TKeyPressEvent = std::function<void(TComponent* Sender, QChar& Key)>;
// Key: the original's virtual key code (keys.h); Shift: Qt's modifiers.
using TKeyEvent = std::function<void(TComponent* Sender, int& Key, Qt::KeyboardModifiers Shift)>;

class ZORDA_UI_EXPORT TComponent {
 public:
  explicit TComponent(TComponent* owner = nullptr, const QString& name = QString());
  virtual ~TComponent();
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  // The original's class name ("TSpeedButton", "TDBEdit"...): routines that act on exactly some
  // classes compare it, so a descendant kind never passes for its base.
  virtual const char* className() const = 0;
  // The Qt object behind the component (the widget of a control), or nullptr.
  virtual QObject* qobject() { return nullptr; }
  QWidget* widget();

  QString Name() const { return name_; }
  void setName(const QString& n);
  int Tag = 0;

  TComponent* Owner() const { return owner_; }
  // Owned components in creation order.
  const std::vector<TComponent*>& Components() const { return components_; }
  int ComponentCount() const { return int(components_.size()); }
  TComponent* FindComponent(const QString& name) const;  // without regard to letter case

  // The application object of the library that owns this component (walking up the owners); the
  // current library's when the chain ends elsewhere.
  TApplication* application() const;

  // Runs before the component is freed by its owner, Free or FreeAndNil (forms fire OnDestroy).
  virtual void BeforeDestruction() {}
  // Frees the component (after BeforeDestruction).
  void Free();
  // True while this component or one of its owners is freeing what it owns: events that Qt reports
  // as the widgets go (a page control losing its pages) are not the user's and run no handler.
  bool Destroying() const;

 protected:
  // Called by the owner when a component is inserted (forms bind default events here).
  virtual void componentAdded(TComponent*) {}
  // Frees the owned components; descendants call it first thing in their destructor so that the
  // components go while the owner is still whole.
  void destroyComponents();

 private:
  void insertComponent(TComponent* c);
  void removeComponent(TComponent* c);

  TComponent* owner_ = nullptr;
  QString name_;
  std::vector<TComponent*> components_;
  bool destroying_ = false;
};

// The text an exception carries for the user (DataError, PrintError, ui::Error and what()).
ZORDA_UI_EXPORT QString exceptionText(const std::exception& e);
// Aborts that end an action without any message: the data layer's SilentAbort, the printing layer's
// PrintCancelled and EAbort.
ZORDA_UI_EXPORT bool isSilentAbort(const std::exception_ptr& e);

// An error with the text the user must see.
class ZORDA_UI_EXPORT Error : public std::runtime_error {
 public:
  explicit Error(const QString& text);
  const QString& text() const { return text_; }

 private:
  QString text_;
};

// The kit's own silent abort (Abort in the original).
class ZORDA_UI_EXPORT EAbort : public std::exception {
 public:
  const char* what() const noexcept override { return "Operation aborted"; }
};
[[noreturn]] ZORDA_UI_EXPORT void Abort();

using TExceptionEvent = std::function<void(TComponent* Sender, const std::exception& E)>;

class ZORDA_UI_EXPORT TApplication : public TComponent {
 public:
  // name: the library's name ("PatchFaturamento"); it also scopes the library's connections.
  explicit TApplication(const QString& name);
  ~TApplication() override;
  const char* className() const override { return "TApplication"; }

  // The library whose code runs now: set by a Scope at each entry from the host and around every
  // handler the event loop runs for a component of the library.
  static TApplication* current();
  class Scope {
   public:
    explicit Scope(TApplication* app);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    TApplication* previous_;
  };

  // The library's exception handler; empty = the default one (an error message with the text).
  TExceptionEvent OnException;
  // Shows e as this library shows errors; silent aborts show nothing.
  void HandleException(TComponent* sender, std::exception_ptr e);
  void ShowException(const std::exception& e);

  // The library's number and date settings (short date format "dd/mm/yyyy" etc.).
  const std::shared_ptr<data::FormatSettings>& settings() const { return settings_; }
  void setSettings(std::shared_ptr<data::FormatSettings> s) { settings_ = std::move(s); }

  // The library's language dispatcher (1 Portuguese, 2 Spanish, 3 English).
  TsiLangDispatcher& language() { return *language_; }

  // Slots of the library's globals (see LibraryGlobal).
  TComponent* globalSlot(const void* key) const { return globals_.value(key); }
  void setGlobalSlot(const void* key, TComponent* c);
  // A component being freed leaves every slot that points at it.
  void forget(TComponent* c);

  // Process-wide fallback for components outside any library (tools, tests).
  static TApplication& fallback();
  // The live application of the library of that name, or nullptr (the screen launcher opens a
  // library's screens inside it).
  static TApplication* named(const QString& name);

 private:
  std::shared_ptr<data::FormatSettings> settings_;
  std::unique_ptr<TsiLangDispatcher> language_;
  QHash<const void*, TComponent*> globals_;
};

// A global instance of a library (F_Erro, DataModule_Library, F_Faturamento): one slot per library,
// resolved through the library whose code runs now, so two libraries in one process never share it.
// A freed component empties its slot.
template <class T>
class LibraryGlobal {
 public:
  T* get() const {
    TApplication* app = TApplication::current();
    return app ? dynamic_cast<T*>(app->globalSlot(this)) : nullptr;
  }
  T* getIn(const TApplication* app) const { return app ? dynamic_cast<T*>(app->globalSlot(this)) : nullptr; }
  LibraryGlobal& operator=(T* value) {
    TApplication* app = TApplication::current();
    if (!app)
      throw Error(QStringLiteral("Nenhuma biblioteca ativa"));
    app->setGlobalSlot(this, value);
    return *this;
  }
  T* operator->() const {
    T* p = get();
    if (!p)
      throw Error(QStringLiteral("Access violation: global instance not created"));
    return p;
  }
  T& operator*() const { return *operator->(); }
  operator T*() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
};

// Runs a handler as the event loop does: inside the owning library's scope, exceptions to its
// handler. Returns false when the handler raised.
ZORDA_UI_EXPORT bool dispatchEvent(TComponent* component, const std::function<void()>& handler);

// Frees a component (Free / Release in the original: nothing happens for nullptr).
ZORDA_UI_EXPORT void FreeAndNil(TComponent*& c);

}  // namespace zorda::ui
