#pragma once
// Senders of an XML message to an outside service that the system reaches only through a native
// library of the provider's (in place of a Windows DLL loaded at run time). The interface lets a
// caller take another sender; the default one loads the library from one absolute path for each
// call, calls its C export with the four texts in Windows-1252 and copies the answer at once.

#include "platform/net/zorda_net_export.h"

#include <QByteArray>
#include <QString>

#include <stdexcept>

namespace zorda::net {

// A failure of the native sender. kind() tells where: the file is not there, the library does not
// load (text: the loader's own), the export is missing.
class ZORDA_NET_EXPORT NativeSenderError : public std::runtime_error {
 public:
  enum class Kind { MissingFile, LoadFailed, MissingEntry };
  NativeSenderError(Kind kind, const QString& message);
  Kind kind() const { return m_kind; }
  QString message() const { return m_message; }

 private:
  Kind m_kind;
  QString m_message;
};

class ZORDA_NET_EXPORT XmlSender {
 public:
  virtual ~XmlSender();
  // Sends the message; returns the service's answer as text.
  virtual QString send(const QString& url, const QString& xml, const QString& user, const QString& password) = 0;
};

// The library at libraryPath (absolute; a relative path is refused as missing, so nothing is ever
// looked up in a search path or the working folder) with the C export
//   const char* <entry>(const char* url, const char* xml, const char* user, const char* password)
// taking and answering zero-terminated Windows-1252 texts. Loaded and released around each call.
class ZORDA_NET_EXPORT NativeXmlSender : public XmlSender {
 public:
  NativeXmlSender(QString libraryPath, QByteArray entry);
  QString send(const QString& url, const QString& xml, const QString& user, const QString& password) override;
  const QString& libraryPath() const { return m_path; }

 private:
  QString m_path;
  QByteArray m_entry;
};

}  // namespace zorda::net
