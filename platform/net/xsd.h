#pragma once

#include "platform/net/zorda_net_export.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

// Lexical forms of the XML Schema types the SOAP peers exchange.
namespace zorda::net::xsd {

inline const QString kNamespace = QStringLiteral("http://www.w3.org/2001/XMLSchema");
inline const QString kInstanceNamespace = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

// "2024-05-31T14:03:00", milliseconds only when not zero, then "Z" for UTC or the offset
// ("-03:00") for local and offset times.
ZORDA_NET_EXPORT QString dateTime(const QDateTime &value);
// Reads a dateTime with or without fraction (any number of digits) and offset; a value without
// offset is local time. Invalid QDateTime when the text is no dateTime.
ZORDA_NET_EXPORT QDateTime parseDateTime(const QString &text);
ZORDA_NET_EXPORT QString date(const QDate &value); // "2024-05-31"
ZORDA_NET_EXPORT QString boolean(bool value);      // "true" / "false"
ZORDA_NET_EXPORT QString number(double value);     // shortest text that reads back the same, decimal point

// Standard base64 broken into lines of 76 characters separated by CR LF.
ZORDA_NET_EXPORT QByteArray base64Lines(const QByteArray &data);

} // namespace zorda::net::xsd
