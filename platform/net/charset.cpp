#include "platform/net/charset.h"

#include "platform/net/neterror.h"

#include <QFile>
#include <QSaveFile>

namespace zorda::net {

namespace {

// Windows-1252 bytes 0x80..0x9F; 0 marks the five bytes the charset leaves undefined.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char encodeCp1252(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return char(c);
  for (int i = 0; i < 32; ++i)
    if (kCp1252High[i] != 0 && kCp1252High[i] == c) return char(0x80 + i);
  return '?';
}

}  // namespace

QByteArray encodeText(const QString& text, Charset charset) {
  switch (charset) {
    case Charset::Utf8: return text.toUtf8();
    case Charset::Latin1: {
      QByteArray out;
      out.reserve(text.size());
      for (QChar c : text) out.append(c.unicode() <= 0xFF ? char(c.unicode()) : '?');
      return out;
    }
    case Charset::Windows1252: {
      QByteArray out;
      out.reserve(text.size());
      for (QChar c : text) out.append(encodeCp1252(c.unicode()));
      return out;
    }
  }
  return {};
}

QString decodeText(const QByteArray& bytes, Charset charset) {
  switch (charset) {
    case Charset::Utf8: return QString::fromUtf8(bytes);
    case Charset::Latin1: return QString::fromLatin1(bytes);
    case Charset::Windows1252: {
      QString out;
      out.reserve(bytes.size());
      for (char b : bytes) {
        const auto u = uchar(b);
        if (u >= 0x80 && u <= 0x9F && kCp1252High[u - 0x80] != 0)
          out.append(QChar(kCp1252High[u - 0x80]));
        else
          out.append(QChar(u));  // undefined bytes pass through as their Latin-1 control codes
      }
      return out;
    }
  }
  return {};
}

bool charsetFromName(const QByteArray& name, Charset* charset) {
  const QByteArray n = name.trimmed().toLower();
  if (n == "utf-8" || n == "utf8") {
    *charset = Charset::Utf8;
  } else if (n == "iso-8859-1" || n == "iso8859-1" || n == "latin1" || n == "latin-1" || n == "l1" || n == "us-ascii" ||
             n == "ascii") {
    *charset = Charset::Latin1;
  } else if (n == "windows-1252" || n == "cp1252" || n == "win-1252" || n == "x-cp1252") {
    *charset = Charset::Windows1252;
  } else {
    return false;
  }
  return true;
}

QByteArray charsetName(Charset charset) {
  switch (charset) {
    case Charset::Utf8: return "utf-8";
    case Charset::Latin1: return "ISO-8859-1";
    case Charset::Windows1252: return "windows-1252";
  }
  return {};
}

QByteArray charsetParameter(const QByteArray& contentType) {
  const QList<QByteArray> parts = contentType.split(';');
  for (int i = 1; i < parts.size(); ++i) {
    const QByteArray p = parts[i].trimmed();
    const int eq = p.indexOf('=');
    if (eq > 0 && p.left(eq).trimmed().toLower() == "charset") {
      QByteArray v = p.mid(eq + 1).trimmed();
      if (v.size() >= 2 && v.startsWith('"') && v.endsWith('"')) v = v.mid(1, v.size() - 2);
      return v;
    }
  }
  return {};
}

QString readTextFile(const QString& path, Charset charset) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw NetError(NetError::Kind::File,
                   QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(path, file.errorString()));
  return decodeText(file.readAll(), charset);
}

void writeTextFile(const QString& path, const QString& text, Charset charset) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(encodeText(text, charset)) < 0 || !file.commit())
    throw NetError(NetError::Kind::File,
                   QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(path, file.errorString()));
}

}  // namespace zorda::net
