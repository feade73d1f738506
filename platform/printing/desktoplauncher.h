#pragma once
// Opening and printing a file through the desktop (xdg-open, lp) in place of the shell's "open"
// and "print" verbs. Replaceable: RecordingLauncher records the requests instead of launching.

#include "platform/printing/zorda_printing_export.h"

#include <QList>
#include <QString>

namespace zorda::printing {

class ZORDA_PRINTING_EXPORT DesktopLauncher {
 public:
  virtual ~DesktopLauncher();
  // Shows the file in the application the desktop associates with it.
  virtual void open(const QString& fileName) = 0;
  // Prints the file on a print queue (empty = the default queue).
  virtual void print(const QString& fileName, const QString& printer = QString()) = 0;
  // Shows a web address in the desktop's browser. Only http and https addresses with a host are
  // handed on; any other is refused with PrintError "Endereço não permitido: " + the address.
  void openUrl(const QString& address);

  static DesktopLauncher& instance();

 protected:
  // The checked address; xdg-open, started without a shell, by default.
  virtual void launchUrl(const QString& address);

 public:
  // Installs a launcher (not owned); nullptr returns to the system one. Returns the previous.
  static DesktopLauncher* install(DesktopLauncher* launcher);
};

// xdg-open and lp, started without a shell; throws PrintError when they cannot start or lp fails.
class ZORDA_PRINTING_EXPORT SystemLauncher : public DesktopLauncher {
 public:
  void open(const QString& fileName) override;
  void print(const QString& fileName, const QString& printer = QString()) override;
};

// Records the requests; installs itself for its lifetime.
class ZORDA_PRINTING_EXPORT RecordingLauncher : public DesktopLauncher {
 public:
  RecordingLauncher();
  ~RecordingLauncher() override;

  struct Request {
    QString verb;  // "open", "print" or "url"
    QString fileName;
    QString printer;
  };
  QList<Request> requests;

  void open(const QString& fileName) override;
  void print(const QString& fileName, const QString& printer = QString()) override;

 protected:
  void launchUrl(const QString& address) override;

 private:
  DesktopLauncher* m_previous = nullptr;
};

}  // namespace zorda::printing
