#pragma once

#include "platform/net/zorda_net_export.h"

#include <QByteArray>
#include <QString>

namespace zorda::net {

// The character sets the peers speak. Windows-1252 is done here rather than through the
// platform's converters, which do not all carry it.
enum class Charset { Utf8, Latin1, Windows1252 };

// Encodes text; characters the charset cannot hold become '?'.
ZORDA_NET_EXPORT QByteArray encodeText(const QString &text, Charset charset);
ZORDA_NET_EXPORT QString decodeText(const QByteArray &bytes, Charset charset);

// Maps a charset label ("utf-8", "ISO-8859-1", "windows-1252", "cp1252", "latin1"...) to a
// Charset; returns false for an unknown or empty label and leaves *charset untouched.
ZORDA_NET_EXPORT bool charsetFromName(const QByteArray &name, Charset *charset);
ZORDA_NET_EXPORT QByteArray charsetName(Charset charset);

// The charset parameter of a Content-Type header value, empty when absent.
ZORDA_NET_EXPORT QByteArray charsetParameter(const QByteArray &contentType);

// Whole-file text helpers for files exchanged with peers in their charsets. Reading throws
// NetError(File) when the file cannot be read; writing replaces the file atomically.
ZORDA_NET_EXPORT QString readTextFile(const QString &path, Charset charset);
ZORDA_NET_EXPORT void writeTextFile(const QString &path, const QString &text, Charset charset);

} // namespace zorda::net
