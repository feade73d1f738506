#pragma once
// The message service of tests: every dialog and modal form must have been expected, in order.
// Messages are matched by their exact text (and kind and type when given) and answered; modal forms
// are matched by class name or Name, shown without a loop, handed to the script (which fills fields,
// clicks buttons and closes the form with a result) and ended. Anything unexpected is recorded as a
// failure and answered with a cancel; verify() lists what went wrong.

#include "platform/ui/messages.h"
#include "platform/ui/zorda_ui_export.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace zorda::ui {

class ZORDA_UI_EXPORT ScriptedMessages : public MessageService {
 public:
  // Installs itself for its lifetime.
  ScriptedMessages();
  ~ScriptedMessages() override;

  // A message of any kind with exactly this text.
  ScriptedMessages& expectMessage(const QString& text, int answer = mrOk);
  // A message dialog of this type (MessageDlg, MessageBox or ShowMessage with mtCustom).
  ScriptedMessages& expectMessage(TMsgDlgType type, const QString& text, int answer = mrOk);
  // An input box; nullopt = the user cancels.
  ScriptedMessages& expectInput(const QString& prompt, std::optional<QString> answer);
  // A file dialog; nullopt = cancelled.
  ScriptedMessages& expectFile(std::optional<QStringList> fileNames);
  // A modal form (class name such as "TF_Erro", or its Name); act runs while it is shown.
  ScriptedMessages& expectModal(const QString& form, std::function<void(TForm&)> act);

  // What the code showed, in order.
  QList<MessageRequest> messages;
  QStringList modalForms;  // class names
  QStringList failures;
  // "" when every expectation was met and nothing unexpected happened; else a report.
  QString verify() const;
  int pending() const { return int(steps_.size()); }

  QString clipboard;
  int beeps = 0;

  int message(const MessageRequest& request) override;
  bool inputQuery(const QString& caption, const QString& prompt, QString& value, bool password) override;
  bool fileDialog(const FileDialogRequest& request, QStringList& fileNames) override;
  int showModal(TForm& form) override;
  void setClipboardText(const QString& text) override { clipboard = text; }
  QString clipboardText() override { return clipboard; }
  void beep() override { ++beeps; }

 private:
  struct Step {
    enum class Kind { Message, Input, File, Modal } kind;
    QString text;
    std::optional<TMsgDlgType> type;
    int answer = 0;
    std::optional<QString> input;
    std::optional<QStringList> files;
    std::function<void(TForm&)> act;
  };
  QString describe(const Step& s) const;
  QList<Step> steps_;
  MessageService* previous_;
};

}  // namespace zorda::ui
