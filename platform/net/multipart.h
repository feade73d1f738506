#pragma once

#include "platform/net/zorda_net_export.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace zorda::net {

// A multipart/form-data body. Part names and file names are UTF-8; text fields carry the
// charset they were encoded in.
class ZORDA_NET_EXPORT MultipartBody {
 public:
  // A fixed boundary makes bodies comparable in tests; the default one is random.
  explicit MultipartBody(const QByteArray& boundary = {});

  void addField(const QString& name, const QString& value);
  void addFile(const QString& name, const QString& fileName, const QByteArray& contentType, const QByteArray& data);
  // Reads the file now; throws NetError(File) when it cannot be read.
  void addFileFromDisk(const QString& name, const QString& path, const QByteArray& contentType);

  QByteArray boundary() const { return m_boundary; }
  QByteArray contentType() const;
  QByteArray toBytes() const;

 private:
  struct Part {
    QByteArray headers;
    QByteArray data;
  };
  QByteArray m_boundary;
  QList<Part> m_parts;
};

}  // namespace zorda::net
