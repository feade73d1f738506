#include "platform/net/multipart.h"

#include "platform/net/neterror.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace zorda::net {

namespace {

// Quotes and line breaks would end the header parameter early.
QByteArray quoted(const QString& value) {
  QByteArray v = value.toUtf8();
  v.replace('\\', "\\\\").replace('"', "\\\"").replace('\r', "%0D").replace('\n', "%0A");
  return '"' + v + '"';
}

}  // namespace

MultipartBody::MultipartBody(const QByteArray& boundary) : m_boundary(boundary) {
  if (m_boundary.isEmpty()) {
    m_boundary = "----zorda";
    for (int i = 0; i < 4; ++i) m_boundary += QByteArray::number(QRandomGenerator::global()->generate(), 16);
  }
}

void MultipartBody::addField(const QString& name, const QString& value) {
  m_parts.append({"Content-Disposition: form-data; name=" + quoted(name) +
                      "\r\n"
                      "Content-Type: text/plain; charset=utf-8\r\n",
                  value.toUtf8()});
}

void MultipartBody::addFile(const QString& name, const QString& fileName, const QByteArray& contentType,
                            const QByteArray& data) {
  m_parts.append({"Content-Disposition: form-data; name=" + quoted(name) + "; filename=" + quoted(fileName) +
                      "\r\nContent-Type: " +
                      (contentType.isEmpty() ? QByteArray("application/octet-stream") : contentType) + "\r\n",
                  data});
}

void MultipartBody::addFileFromDisk(const QString& name, const QString& path, const QByteArray& contentType) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw NetError(NetError::Kind::File,
                   QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(path, file.errorString()));
  addFile(name, QFileInfo(path).fileName(), contentType, file.readAll());
}

QByteArray MultipartBody::contentType() const {
  return "multipart/form-data; boundary=" + m_boundary;
}

QByteArray MultipartBody::toBytes() const {
  QByteArray out;
  for (const Part& p : m_parts) out += "--" + m_boundary + "\r\n" + p.headers + "\r\n" + p.data + "\r\n";
  out += "--" + m_boundary + "--\r\n";
  return out;
}

}  // namespace zorda::net
