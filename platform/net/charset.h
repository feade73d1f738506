#pragma once

#include <QByteArray>
#include <QString>

namespace zorda::net {

// The character sets the peers speak. Windows-1252 is done here rather than through the
// platform's converters, which do not all carry it.
enum class Charset { Utf8, Latin1, Windows1252 };

// Encodes text; characters the charset cannot hold become '?'.
QByteArray encodeText(const QString &text, Charset charset);
QString decodeText(const QByteArray &bytes, Charset charset);

// Maps a charset label ("utf-8", "ISO-8859-1", "windows-1252", "cp1252", "latin1"...) to a
// Charset; returns false for an unknown or empty label and leaves *charset untouched.
bool charsetFromName(const QByteArray &name, Charset *charset);
QByteArray charsetName(Charset charset);

// The charset parameter of a Content-Type header value, empty when absent.
QByteArray charsetParameter(const QByteArray &contentType);

// Whole-file text helpers for files exchanged with peers in their charsets. Reading throws
// NetError(File) when the file cannot be read; writing replaces the file atomically.
QString readTextFile(const QString &path, Charset charset);
void writeTextFile(const QString &path, const QString &text, Charset charset);

} // namespace zorda::net
