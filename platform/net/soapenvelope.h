#pragma once

#include "platform/net/soapelement.h"
#include "platform/net/xmldocument.h"
#include "platform/net/zorda_net_export.h"

#include <stdexcept>

namespace zorda::net {

enum class SoapVersion { Soap11, Soap12 };
enum class SoapStyle { DocumentLiteral, RpcEncoded };

namespace soap {
inline const QString kEnvelope11 = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
inline const QString kEnvelope12 = QStringLiteral("http://www.w3.org/2003/05/soap-envelope");
inline const QString kEncoding11 = QStringLiteral("http://schemas.xmlsoap.org/soap/encoding/");
inline const QString kEncoding12 = QStringLiteral("http://www.w3.org/2003/05/soap-encoding");
ZORDA_NET_EXPORT QString envelopeNamespace(SoapVersion version);
ZORDA_NET_EXPORT QString encodingNamespace(SoapVersion version);
}  // namespace soap

// A fault answered by the peer; its text is what the user sees.
class ZORDA_NET_EXPORT SoapFault : public std::runtime_error {
 public:
  SoapFault(const QString& code, const QString& reason, const QString& detail);
  QString code() const { return m_code; }      // "soap:Server", "env:Receiver"... as sent
  QString reason() const { return m_reason; }  // faultstring / Reason/Text
  QString detail() const { return m_detail; }  // the detail element's text, may be empty

 private:
  QString m_code;
  QString m_reason;
  QString m_detail;
};

// Writes and reads SOAP envelopes.
//
// Writing: UTF-8 (or the charset given, characters it cannot hold written as character
// references) with an XML declaration naming it; the envelope declares the prefixes "soap" (envelope),
// "xsi", "xsd", "soapenc" (RPC/encoded only) and "ns1".."nsN" for every other namespace, in
// order of first use. In RPC/encoded messages the body's first element carries
// soap:encodingStyle, scalars carry xsi:type and arrays the SOAP-encoding array type
// (soapenc:arrayType="ns1:Item[3]" in 1.1, soapenc:itemType and soapenc:arraySize in 1.2).
class ZORDA_NET_EXPORT SoapEnvelope {
 public:
  static QByteArray write(SoapVersion version, SoapStyle style, const QList<SoapElement>& headerElements,
                          const QList<SoapElement>& bodyElements, Charset charset = Charset::Utf8);

  // Parses an answer. Throws SoapFault when the body holds a fault and XmlError when the text
  // is not an envelope of that version.
  static SoapEnvelope read(const QByteArray& bytes, SoapVersion version, Charset fallback = Charset::Utf8);

  XmlNode header() const { return m_header; }  // null when the answer has none
  XmlNode body() const { return m_body; }
  // The first element of the body: the operation's response element.
  XmlNode response() const { return m_body.elements().value(0); }

 private:
  XmlDocument m_document;
  XmlNode m_header;
  XmlNode m_body;
};

}  // namespace zorda::net
