#pragma once
// Every dialog of the system goes through one replaceable service: message dialogs, ShowMessage,
// Application.MessageBox, input boxes, file dialogs, the clipboard and every modal form. The Qt
// service shows real dialogs; tests install a ScriptedMessages (scripted.h) that answers from a
// script, acts on modal forms and fails on anything unexpected. Printer dialogs belong to the
// printing layer's PrintDialogs.

#include "platform/ui/zorda_ui_export.h"

#include <QFlags>
#include <QString>
#include <QStringList>

namespace zorda::ui {

class TForm;

// Modal results (the original's values).
enum ModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7, mrAll = 8, mrNoToAll = 9, mrYesToAll = 10 };

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum class TMsgDlgBtn { mbYes = 1, mbNo = 2, mbOK = 4, mbCancel = 8, mbAbort = 16, mbRetry = 32, mbIgnore = 64, mbAll = 128, mbNoToAll = 256, mbYesToAll = 512 };
Q_DECLARE_FLAGS(TMsgDlgButtons, TMsgDlgBtn)
Q_DECLARE_OPERATORS_FOR_FLAGS(TMsgDlgButtons)

// Application.MessageBox flags and answers (the Windows values the code passes).
enum MessageBoxFlag {
  MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_ABORTRETRYIGNORE = 0x2, MB_YESNOCANCEL = 0x3, MB_YESNO = 0x4, MB_RETRYCANCEL = 0x5,
  MB_ICONERROR = 0x10, MB_ICONSTOP = 0x10, MB_ICONQUESTION = 0x20, MB_ICONWARNING = 0x30, MB_ICONEXCLAMATION = 0x30,
  MB_ICONINFORMATION = 0x40, MB_ICONASTERISK = 0x40,
  MB_DEFBUTTON1 = 0x0, MB_DEFBUTTON2 = 0x100, MB_DEFBUTTON3 = 0x200
};
enum MessageBoxAnswer { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

// One message as the user would see it; what scripts match and tests assert.
struct ZORDA_UI_EXPORT MessageRequest {
  enum class Kind { MessageDlg, ShowMessage, MessageBox };
  Kind kind = Kind::MessageDlg;
  QString text;
  QString caption;                      // MessageBox caption; empty for the others
  TMsgDlgType type = TMsgDlgType::mtInformation;
  TMsgDlgButtons buttons = TMsgDlgBtn::mbOK;
  int defaultButton = 0;                // a modal result; 0 = the dialog's first button
  int boxFlags = 0;                     // MessageBox flags
};

struct ZORDA_UI_EXPORT FileDialogRequest {
  bool save = false;
  QString title;
  QString filter;       // the original's "Texto|*.txt|Todos|*.*"
  QString initialDir;
  QString fileName;     // proposed name
  QString defaultExt;
  bool multiSelect = false;
  bool directory = false;  // a folder is chosen (fileNames holds it)
};

class ZORDA_UI_EXPORT MessageService {
 public:
  virtual ~MessageService();

  // MessageDlg/ShowMessage: a modal result. MessageBox: an ID* answer.
  virtual int message(const MessageRequest& request) = 0;
  // InputQuery: false when cancelled; value in/out.
  virtual bool inputQuery(const QString& caption, const QString& prompt, QString& value, bool password) = 0;
  // File dialogs: false when cancelled; the chosen names.
  virtual bool fileDialog(const FileDialogRequest& request, QStringList& fileNames) = 0;
  // Runs a form modally and returns its modal result.
  virtual int showModal(TForm& form) = 0;
  virtual void setClipboardText(const QString& text) = 0;
  virtual QString clipboardText() = 0;
  // A beep (invalid key and the like).
  virtual void beep() = 0;

  // The service in use: the installed one, else the Qt one.
  static MessageService& instance();
  // Installs a service (not owned); nullptr returns to Qt's. Returns the previous one.
  static MessageService* install(MessageService* service);
};

class ZORDA_UI_EXPORT QtMessageService : public MessageService {
 public:
  int message(const MessageRequest& request) override;
  bool inputQuery(const QString& caption, const QString& prompt, QString& value, bool password) override;
  bool fileDialog(const FileDialogRequest& request, QStringList& fileNames) override;
  int showModal(TForm& form) override;
  void setClipboardText(const QString& text) override;
  QString clipboardText() override;
  void beep() override;
};

// The original's calls.
ZORDA_UI_EXPORT int MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext = 0);
ZORDA_UI_EXPORT int MessageDlgDef(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons, int defaultButton);
ZORDA_UI_EXPORT void ShowMessage(const QString& text);
ZORDA_UI_EXPORT int MessageBox(const QString& text, const QString& caption, int flags);
ZORDA_UI_EXPORT bool InputQuery(const QString& caption, const QString& prompt, QString& value);
ZORDA_UI_EXPORT QString InputBox(const QString& caption, const QString& prompt, const QString& defaultValue);
ZORDA_UI_EXPORT bool InputPassword(const QString& caption, const QString& prompt, QString& value);
ZORDA_UI_EXPORT void Beep();

// Clipboard.
struct ZORDA_UI_EXPORT Clipboard {
  static void setAsText(const QString& text) { MessageService::instance().setClipboardText(text); }
  static QString asText() { return MessageService::instance().clipboardText(); }
};

// Hourglass cursor for the lifetime of the guard; the previous cursor comes back also on error.
class ZORDA_UI_EXPORT HourglassCursor {
 public:
  HourglassCursor();
  ~HourglassCursor();
  HourglassCursor(const HourglassCursor&) = delete;
  HourglassCursor& operator=(const HourglassCursor&) = delete;
  // How many guards are alive (tests check that an error restored the cursor).
  static int depth();
};

}  // namespace zorda::ui
