#include "platform/net/xmlsender.h"

#include "platform/net/charset.h"

#include <QFileInfo>
#include <QLibrary>

namespace zorda::net {

NativeSenderError::NativeSenderError(Kind kind, const QString& message)
    : std::runtime_error(message.toStdString()), m_kind(kind), m_message(message) {}

XmlSender::~XmlSender() = default;

NativeXmlSender::NativeXmlSender(QString libraryPath, QByteArray entry)
    : m_path(std::move(libraryPath)), m_entry(std::move(entry)) {}

QString NativeXmlSender::send(const QString& url, const QString& xml, const QString& user, const QString& password) {
  const QFileInfo file(m_path);
  if (!file.isAbsolute() || !file.isFile()) throw NativeSenderError(NativeSenderError::Kind::MissingFile, m_path);
  QLibrary library(file.absoluteFilePath());
  if (!library.load()) throw NativeSenderError(NativeSenderError::Kind::LoadFailed, library.errorString());
  using Entry = const char* (*)(const char*, const char*, const char*, const char*);
  const auto call = reinterpret_cast<Entry>(library.resolve(m_entry.constData()));
  if (!call) {
    const QString text = library.errorString();
    library.unload();
    throw NativeSenderError(NativeSenderError::Kind::MissingEntry, text);
  }
  const QByteArray u = encodeText(url, Charset::Windows1252);
  const QByteArray x = encodeText(xml, Charset::Windows1252);
  const QByteArray s = encodeText(user, Charset::Windows1252);
  const QByteArray p = encodeText(password, Charset::Windows1252);
  const char* answer = call(u.constData(), x.constData(), s.constData(), p.constData());
  // Copied at once: the text belongs to the library, which goes away below.
  const QByteArray copy = answer ? QByteArray(answer) : QByteArray();
  library.unload();
  return decodeText(copy, Charset::Windows1252);
}

}  // namespace zorda::net
