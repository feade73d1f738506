#include "platform/net/soapenvelope.h"

#include "platform/net/xsd.h"

#include <QHash>

namespace zorda::net {

namespace soap {

QString envelopeNamespace(SoapVersion version) {
  return version == SoapVersion::Soap11 ? kEnvelope11 : kEnvelope12;
}

QString encodingNamespace(SoapVersion version) {
  return version == SoapVersion::Soap11 ? kEncoding11 : kEncoding12;
}

}  // namespace soap

SoapFault::SoapFault(const QString& code, const QString& reason, const QString& detail)
    : std::runtime_error(reason.toStdString()), m_code(code), m_reason(reason), m_detail(detail) {}

namespace {

void escape(QString& out, const QString& text, bool attribute, bool rawLineBreaks) {
  for (QChar c : text) {
    switch (c.unicode()) {
      case '&': out += QLatin1String("&amp;"); break;
      case '<': out += QLatin1String("&lt;"); break;
      case '>': out += QLatin1String("&gt;"); break;
      case '"': out += attribute ? QLatin1String("&quot;") : QLatin1String("\""); break;
      case '\r': out += rawLineBreaks ? QLatin1String("\r") : QLatin1String("&#13;"); break;
      case '\n': out += attribute ? QLatin1String("&#10;") : QLatin1String("\n"); break;
      case '\t': out += attribute ? QLatin1String("&#9;") : QLatin1String("\t"); break;
      default:
        // Control characters cannot stand in XML 1.0 at all, not even escaped.
        out += c.unicode() < 0x20 ? QChar(QLatin1Char(' ')) : c;
    }
  }
}

class Writer {
 public:
  Writer(SoapVersion version, SoapStyle style) : m_version(version), m_style(style) {
    m_prefix.insert(soap::envelopeNamespace(version), QStringLiteral("soap"));
    m_prefix.insert(xsd::kInstanceNamespace, QStringLiteral("xsi"));
    m_prefix.insert(xsd::kNamespace, QStringLiteral("xsd"));
    if (encoded()) m_prefix.insert(soap::encodingNamespace(version), QStringLiteral("soapenc"));
  }

  void collect(const SoapElement& e) {
    use(e.ns());
    for (const auto& a : e.attributes()) use(a.name.ns);
    if (encoded()) {
      use(e.type().ns);
      if (e.isArray()) use(e.arrayItemType().ns);
    }
    for (const SoapElement& c : e.children()) collect(c);
  }

  QString declarations() const {
    QString out;
    const QString env = soap::envelopeNamespace(m_version);
    out += QStringLiteral(" xmlns:soap=\"%1\"").arg(env);
    out += QStringLiteral(" xmlns:xsi=\"%1\" xmlns:xsd=\"%2\"").arg(xsd::kInstanceNamespace, xsd::kNamespace);
    if (encoded()) out += QStringLiteral(" xmlns:soapenc=\"%1\"").arg(soap::encodingNamespace(m_version));
    for (const QString& ns : m_order) {
      out += QStringLiteral(" xmlns:%1=\"").arg(m_prefix.value(ns));
      escape(out, ns, true, false);
      out += QLatin1Char('"');
    }
    return out;
  }

  void element(QString& out, const SoapElement& e, bool encodingStyle) {
    const QString tag = qname(e.ns(), e.name());
    out += QLatin1Char('<') + tag;
    if (encodingStyle) out += QStringLiteral(" soap:encodingStyle=\"%1\"").arg(soap::encodingNamespace(m_version));
    for (const auto& a : e.attributes()) {
      out += QLatin1Char(' ') + qname(a.name.ns, a.name.name) + QStringLiteral("=\"");
      escape(out, a.value, true, false);
      out += QLatin1Char('"');
    }
    if (encoded() && !e.isNil()) {
      if (e.isArray()) {
        const QString item = qname(e.arrayItemType().ns, e.arrayItemType().name);
        const auto count = e.children().size();
        if (m_version == SoapVersion::Soap11)
          out += QStringLiteral(" xsi:type=\"soapenc:Array\" soapenc:arrayType=\"%1[%2]\"").arg(item).arg(count);
        else
          out += QStringLiteral(" soapenc:itemType=\"%1\" soapenc:arraySize=\"%2\"").arg(item).arg(count);
      } else if (!e.type().isEmpty()) {
        out += QStringLiteral(" xsi:type=\"%1\"").arg(qname(e.type().ns, e.type().name));
      }
    }
    if (e.isNil()) {
      out += QStringLiteral(" xsi:nil=\"true\"/>");
      return;
    }
    if (e.children().isEmpty() && (!e.hasText() || e.text().isEmpty())) {
      out += QStringLiteral("/>");
      return;
    }
    out += QLatin1Char('>');
    if (e.hasText()) escape(out, e.text(), false, e.isBase64());
    for (const SoapElement& c : e.children()) element(out, c, false);
    out += QStringLiteral("</") + tag + QLatin1Char('>');
  }

  bool encoded() const { return m_style == SoapStyle::RpcEncoded; }

 private:
  void use(const QString& ns) {
    if (ns.isEmpty() || m_prefix.contains(ns)) return;
    m_order.append(ns);
    m_prefix.insert(ns, QStringLiteral("ns%1").arg(m_order.size()));
  }

  QString qname(const QString& ns, const QString& name) const {
    return ns.isEmpty() ? name : m_prefix.value(ns) + QLatin1Char(':') + name;
  }

  SoapVersion m_version;
  SoapStyle m_style;
  QHash<QString, QString> m_prefix;
  QStringList m_order;
};

}  // namespace

QByteArray SoapEnvelope::write(SoapVersion version, SoapStyle style, const QList<SoapElement>& headerElements,
                               const QList<SoapElement>& bodyElements, Charset charset) {
  Writer writer(version, style);
  for (const SoapElement& e : headerElements) writer.collect(e);
  for (const SoapElement& e : bodyElements) writer.collect(e);

  QString out = QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>").arg(QString::fromLatin1(charsetName(charset)));
  out += QStringLiteral("<soap:Envelope") + writer.declarations() + QLatin1Char('>');
  if (!headerElements.isEmpty()) {
    out += QStringLiteral("<soap:Header>");
    for (const SoapElement& e : headerElements) writer.element(out, e, false);
    out += QStringLiteral("</soap:Header>");
  }
  out += QStringLiteral("<soap:Body>");
  for (const SoapElement& e : bodyElements) writer.element(out, e, writer.encoded());
  out += QStringLiteral("</soap:Body></soap:Envelope>");
  if (charset == Charset::Utf8) return out.toUtf8();
  // Names are ASCII; a text or attribute character the charset cannot hold goes as a reference.
  QByteArray bytes;
  bytes.reserve(out.size());
  for (const char32_t c : out.toUcs4()) {
    const QString one = QString::fromUcs4(&c, 1);
    const QByteArray b = encodeText(one, charset);
    if (b == "?" && c != U'?')
      bytes += "&#" + QByteArray::number(quint32(c)) + ';';
    else
      bytes += b;
  }
  return bytes;
}

SoapEnvelope SoapEnvelope::read(const QByteArray& bytes, SoapVersion version, Charset fallback) {
  SoapEnvelope envelope;
  envelope.m_document = XmlDocument::parse(bytes, fallback);
  const XmlNode root = envelope.m_document.root();
  const QString ns = soap::envelopeNamespace(version);
  if (root.name() != QLatin1String("Envelope") || root.namespaceUri() != ns)
    throw XmlError(QStringLiteral("Resposta SOAP inválida: esperado Envelope de %1, recebido %2 de %3")
                       .arg(ns, root.name(), root.namespaceUri()));
  for (const XmlNode& child : root.elements()) {
    if (child.namespaceUri() != ns) continue;
    if (child.name() == QLatin1String("Header"))
      envelope.m_header = child;
    else if (child.name() == QLatin1String("Body"))
      envelope.m_body = child;
  }
  if (envelope.m_body.isNull()) throw XmlError(QStringLiteral("Resposta SOAP inválida: envelope sem Body"));

  const XmlNode first = envelope.response();
  if (first.name() == QLatin1String("Fault") && first.namespaceUri() == ns) {
    if (version == SoapVersion::Soap11)
      throw SoapFault(first.text(QStringLiteral("faultcode")).trimmed(),
                      first.text(QStringLiteral("faultstring")).trimmed(),
                      first.text(QStringLiteral("detail")).trimmed());
    throw SoapFault(first.text(QStringLiteral("Code/Value")).trimmed(),
                    first.text(QStringLiteral("Reason/Text")).trimmed(),
                    first.text(QStringLiteral("Detail")).trimmed());
  }
  return envelope;
}

}  // namespace zorda::net
