#include "platform/ui/messages.h"

#include "platform/ui/form.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

namespace zorda::ui {

MessageService::~MessageService() = default;

namespace {
MessageService* g_installed = nullptr;
int g_hourglass = 0;

struct ButtonSpec {
  TMsgDlgBtn btn;
  int result;
  const char* caption;
};
// Order and captions of the original's dialog buttons (Portuguese workstation).
const ButtonSpec kButtons[] = {
    {TMsgDlgBtn::mbYes, mrYes, "&Sim"},         {TMsgDlgBtn::mbNo, mrNo, "&Não"},
    {TMsgDlgBtn::mbOK, mrOk, "OK"},             {TMsgDlgBtn::mbCancel, mrCancel, "Cancelar"},
    {TMsgDlgBtn::mbAbort, mrAbort, "&Abortar"}, {TMsgDlgBtn::mbRetry, mrRetry, "&Repetir"},
    {TMsgDlgBtn::mbIgnore, mrIgnore, "&Ignorar"}, {TMsgDlgBtn::mbAll, mrAll, "&Todos"},
    {TMsgDlgBtn::mbNoToAll, mrNoToAll, "N&ão para todos"}, {TMsgDlgBtn::mbYesToAll, mrYesToAll, "Sim para &todos"},
};

QString dlgCaption(TMsgDlgType t) {
  switch (t) {
    case TMsgDlgType::mtWarning: return QStringLiteral("Aviso");
    case TMsgDlgType::mtError: return QStringLiteral("Erro");
    case TMsgDlgType::mtInformation: return QStringLiteral("Informação");
    case TMsgDlgType::mtConfirmation: return QStringLiteral("Confirmação");
    case TMsgDlgType::mtCustom: break;
  }
  return QApplication::applicationDisplayName();
}

// MessageBox flags to dialog type, buttons and default.
void boxToDlg(int flags, TMsgDlgType& type, TMsgDlgButtons& buttons, int& def) {
  switch (flags & 0xF0) {
    case MB_ICONERROR: type = TMsgDlgType::mtError; break;
    case MB_ICONQUESTION: type = TMsgDlgType::mtConfirmation; break;
    case MB_ICONWARNING: type = TMsgDlgType::mtWarning; break;
    case MB_ICONINFORMATION: type = TMsgDlgType::mtInformation; break;
    default: type = TMsgDlgType::mtCustom; break;
  }
  QList<int> order;
  switch (flags & 0xF) {
    case MB_OKCANCEL: buttons = TMsgDlgBtn::mbOK | TMsgDlgBtn::mbCancel; order = {mrOk, mrCancel}; break;
    case MB_ABORTRETRYIGNORE: buttons = TMsgDlgBtn::mbAbort | TMsgDlgBtn::mbRetry | TMsgDlgBtn::mbIgnore; order = {mrAbort, mrRetry, mrIgnore}; break;
    case MB_YESNOCANCEL: buttons = TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo | TMsgDlgBtn::mbCancel; order = {mrYes, mrNo, mrCancel}; break;
    case MB_YESNO: buttons = TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo; order = {mrYes, mrNo}; break;
    case MB_RETRYCANCEL: buttons = TMsgDlgBtn::mbRetry | TMsgDlgBtn::mbCancel; order = {mrRetry, mrCancel}; break;
    default: buttons = TMsgDlgBtn::mbOK; order = {mrOk}; break;
  }
  const int idx = (flags & 0xF00) >> 8;
  def = idx < order.size() ? order[idx] : order[0];
}
}  // namespace

// The window a box belongs to: the modal one, else the active one, else the one the user worked in
// last (right after a box closes the window manager gives the activation back only later).
static QWidget* boxOwner() {
  static QPointer<QWidget> ultima;
  static bool seguindo = false;
  if (!seguindo) {
    seguindo = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* agora) {
      if (agora && !qobject_cast<QMessageBox*>(agora->window()))
        ultima = agora->window();
    });
  }
  QWidget* dono = QApplication::activeModalWidget();
  if (!dono || qobject_cast<QMessageBox*>(dono))
    dono = QApplication::activeWindow();
  if (dono && qobject_cast<QMessageBox*>(dono))
    dono = nullptr;
  if (dono)
    ultima = dono;
  else if (ultima && ultima->isVisible())
    dono = ultima;
  return dono;
}

static Qt::WindowFlags messageBoxFlags() {
  return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
}

static QString messageBoxTitle(const MessageRequest& r, TMsgDlgType type) {
  QString titulo = r.kind == MessageRequest::Kind::MessageBox ? r.caption : dlgCaption(type);
  if (titulo.trimmed().isEmpty())
    titulo = QApplication::applicationDisplayName();
  if (titulo.trimmed().isEmpty())
    titulo = QCoreApplication::applicationName();
  return titulo;
}

MessageService& MessageService::instance() {
  static QtMessageService qt;
  return g_installed ? *g_installed : qt;
}

MessageService* MessageService::install(MessageService* service) {
  MessageService* prev = g_installed;
  g_installed = service;
  return prev;
}

int QtMessageService::message(const MessageRequest& r) {
  TMsgDlgType type = r.type;
  TMsgDlgButtons buttons = r.buttons;
  int def = r.defaultButton;
  if (r.kind == MessageRequest::Kind::MessageBox)
    boxToDlg(r.boxFlags, type, buttons, def);
  // The box belongs to the window the user works in (the window manager frames it as that window's
  // dialog and keeps it above it), with a title bar, a close button, its title and its icon.
  QMessageBox box(boxOwner());
  box.setWindowFlags(messageBoxFlags());
  box.setWindowModality(Qt::ApplicationModal);
  box.setText(r.text);
  box.setWindowTitle(messageBoxTitle(r, type));
  QStyle::StandardPixmap icone = QStyle::SP_MessageBoxInformation;
  switch (type) {
    case TMsgDlgType::mtWarning: box.setIcon(QMessageBox::Warning); icone = QStyle::SP_MessageBoxWarning; break;
    case TMsgDlgType::mtError: box.setIcon(QMessageBox::Critical); icone = QStyle::SP_MessageBoxCritical; break;
    case TMsgDlgType::mtConfirmation: box.setIcon(QMessageBox::Question); icone = QStyle::SP_MessageBoxQuestion; break;
    case TMsgDlgType::mtInformation:
    case TMsgDlgType::mtCustom: box.setIcon(QMessageBox::Information); break;
  }
  box.setWindowIcon(QApplication::windowIcon().isNull() ? box.style()->standardIcon(icone) : QApplication::windowIcon());
  QHash<QAbstractButton*, int> results;
  QPushButton* first = nullptr;
  for (const ButtonSpec& b : kButtons) {
    if (!buttons.testFlag(b.btn))
      continue;
    QPushButton* pb = box.addButton(QString::fromUtf8(b.caption), QMessageBox::ActionRole);
    results.insert(pb, b.result);
    if (!first)
      first = pb;
    if (b.result == def)
      box.setDefaultButton(pb);
    if (b.result == mrCancel || (b.result == mrNo && !buttons.testFlag(TMsgDlgBtn::mbCancel)))
      box.setEscapeButton(pb);
  }
  if (!def && first)
    box.setDefaultButton(first);
  box.exec();
  int result = results.value(box.clickedButton(), mrCancel);
  if (r.kind == MessageRequest::Kind::MessageBox)
    return result;  // the ID* answers have the same values as the modal results
  return result;
}

bool QtMessageService::inputQuery(const QString& caption, const QString& prompt, QString& value, bool password) {
  bool ok = false;
  const QString v = QInputDialog::getText(QApplication::activeWindow(), caption, prompt,
                                          password ? QLineEdit::Password : QLineEdit::Normal, value, &ok);
  if (ok)
    value = v;
  return ok;
}

static QString qtFilter(const QString& vclFilter) {
  // "Texto (*.txt)|*.txt|Todos|*.*" -> "Texto (*.txt) (*.txt);;Todos (*.*)"
  const QStringList parts = vclFilter.split(QLatin1Char('|'));
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2)
    out << parts[i] + QStringLiteral(" (") + QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')) + QLatin1Char(')');
  return out.join(QStringLiteral(";;"));
}

bool QtMessageService::fileDialog(const FileDialogRequest& r, QStringList& fileNames) {
  QFileDialog dlg(QApplication::activeWindow(), r.title, r.initialDir, qtFilter(r.filter));
  dlg.setAcceptMode(r.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dlg.setFileMode(r.directory ? QFileDialog::Directory
                  : r.save    ? QFileDialog::AnyFile
                  : r.multiSelect ? QFileDialog::ExistingFiles
                                  : QFileDialog::ExistingFile);
  if (r.directory)
    dlg.setOption(QFileDialog::ShowDirsOnly);
  if (!r.defaultExt.isEmpty())
    dlg.setDefaultSuffix(r.defaultExt);
  if (!r.fileName.isEmpty())
    dlg.selectFile(r.fileName);
  if (dlg.exec() != QDialog::Accepted)
    return false;
  fileNames = dlg.selectedFiles();
  return !fileNames.isEmpty();
}

int QtMessageService::showModal(TForm& form) { return form.execModal(); }

void QtMessageService::setClipboardText(const QString& text) { QGuiApplication::clipboard()->setText(text); }
QString QtMessageService::clipboardText() { return QGuiApplication::clipboard()->text(); }
void QtMessageService::beep() { QApplication::beep(); }

// ---------------------------------------------------------------- the original's calls

int MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons, int) {
  return MessageDlgDef(text, type, buttons, 0);
}

int MessageDlgDef(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons, int defaultButton) {
  MessageRequest r;
  r.kind = MessageRequest::Kind::MessageDlg;
  r.text = text;
  r.type = type;
  r.buttons = buttons;
  r.defaultButton = defaultButton;
  return MessageService::instance().message(r);
}

void ShowMessage(const QString& text) {
  MessageRequest r;
  r.kind = MessageRequest::Kind::ShowMessage;
  r.text = text;
  r.type = TMsgDlgType::mtCustom;
  r.buttons = TMsgDlgBtn::mbOK;
  MessageService::instance().message(r);
}

int MessageBox(const QString& text, const QString& caption, int flags) {
  MessageRequest r;
  r.kind = MessageRequest::Kind::MessageBox;
  r.text = text;
  r.caption = caption;
  r.boxFlags = flags;
  boxToDlg(flags, r.type, r.buttons, r.defaultButton);
  return MessageService::instance().message(r);
}

bool InputQuery(const QString& caption, const QString& prompt, QString& value) {
  return MessageService::instance().inputQuery(caption, prompt, value, false);
}

bool InputPassword(const QString& caption, const QString& prompt, QString& value) {
  return MessageService::instance().inputQuery(caption, prompt, value, true);
}

QString InputBox(const QString& caption, const QString& prompt, const QString& defaultValue) {
  QString v = defaultValue;
  if (!InputQuery(caption, prompt, v))
    return defaultValue;
  return v;
}

void Beep() { MessageService::instance().beep(); }

HourglassCursor::HourglassCursor() {
  ++g_hourglass;
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

HourglassCursor::~HourglassCursor() {
  --g_hourglass;
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    QGuiApplication::restoreOverrideCursor();
}

int HourglassCursor::depth() { return g_hourglass; }

}  // namespace zorda::ui
