#include "platform/ui/scripted.h"

#include "platform/ui/component.h"
#include "platform/ui/form.h"

namespace zorda::ui {

ScriptedMessages::ScriptedMessages() : previous_(MessageService::install(this)) {}
ScriptedMessages::~ScriptedMessages() { MessageService::install(previous_); }

ScriptedMessages& ScriptedMessages::expectMessage(const QString& text, int answer) {
  steps_.append({Step::Kind::Message, text, std::nullopt, answer, {}, {}, {}});
  return *this;
}

ScriptedMessages& ScriptedMessages::expectMessage(TMsgDlgType type, const QString& text, int answer) {
  steps_.append({Step::Kind::Message, text, type, answer, {}, {}, {}});
  return *this;
}

ScriptedMessages& ScriptedMessages::expectInput(const QString& prompt, std::optional<QString> answer) {
  steps_.append({Step::Kind::Input, prompt, std::nullopt, 0, answer, {}, {}});
  return *this;
}

ScriptedMessages& ScriptedMessages::expectFile(std::optional<QStringList> fileNames) {
  steps_.append({Step::Kind::File, QString(), std::nullopt, 0, {}, fileNames, {}});
  return *this;
}

ScriptedMessages& ScriptedMessages::expectModal(const QString& form, std::function<void(TForm&)> act) {
  steps_.append({Step::Kind::Modal, form, std::nullopt, 0, {}, {}, std::move(act)});
  return *this;
}

QString ScriptedMessages::describe(const Step& s) const {
  switch (s.kind) {
    case Step::Kind::Message: return QStringLiteral("message \"%1\"").arg(s.text);
    case Step::Kind::Input: return QStringLiteral("input \"%1\"").arg(s.text);
    case Step::Kind::File: return QStringLiteral("file dialog");
    case Step::Kind::Modal: return QStringLiteral("modal form %1").arg(s.text);
  }
  return {};
}

QString ScriptedMessages::verify() const {
  QStringList out = failures;
  for (const Step& s : steps_)
    out << QStringLiteral("expected but not shown: ") + describe(s);
  return out.join(QLatin1Char('\n'));
}

int ScriptedMessages::message(const MessageRequest& r) {
  messages << r;
  const bool box = r.kind == MessageRequest::Kind::MessageBox;
  if (steps_.isEmpty() || steps_.first().kind != Step::Kind::Message) {
    failures << QStringLiteral("unexpected message \"%1\"").arg(r.text) +
                    (steps_.isEmpty() ? QString() : QStringLiteral(" (expected ") + describe(steps_.first()) + ')');
    return box ? int(IDCANCEL) : int(mrCancel);
  }
  Step s = steps_.takeFirst();
  if (s.text != r.text || (s.type && *s.type != r.type)) {
    failures << QStringLiteral("message \"%1\" shown where %2 was expected").arg(r.text, describe(s));
    return box ? int(IDCANCEL) : int(mrCancel);
  }
  return s.answer;
}

bool ScriptedMessages::inputQuery(const QString& caption, const QString& prompt, QString& value, bool) {
  if (steps_.isEmpty() || steps_.first().kind != Step::Kind::Input || steps_.first().text != prompt) {
    failures << QStringLiteral("unexpected input box \"%1\" / \"%2\"").arg(caption, prompt);
    return false;
  }
  Step s = steps_.takeFirst();
  if (!s.input)
    return false;
  value = *s.input;
  return true;
}

bool ScriptedMessages::fileDialog(const FileDialogRequest& r, QStringList& fileNames) {
  if (steps_.isEmpty() || steps_.first().kind != Step::Kind::File) {
    failures << QStringLiteral("unexpected file dialog \"%1\"").arg(r.title);
    return false;
  }
  Step s = steps_.takeFirst();
  if (!s.files)
    return false;
  fileNames = *s.files;
  return true;
}

int ScriptedMessages::showModal(TForm& form) {
  const QString cls = QString::fromLatin1(form.className());
  modalForms << cls;
  if (steps_.isEmpty() || steps_.first().kind != Step::Kind::Modal ||
      (steps_.first().text != cls && steps_.first().text != form.Name())) {
    failures << QStringLiteral("unexpected modal form %1 \"%2\"").arg(cls, form.Caption());
    return mrCancel;
  }
  Step s = steps_.takeFirst();
  form.beginScriptedModal();
  try {
    if (s.act)
      s.act(form);
  } catch (const std::exception& e) {
    failures << QStringLiteral("the script of %1 raised: %2").arg(cls, exceptionText(e));
  }
  return form.endScriptedModal();
}

}  // namespace zorda::ui
