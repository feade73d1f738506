#include "platform/net/xmldocument.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace zorda::net {

namespace {

const QString kXsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

QString localNameOf(const QDomElement& e) {
  const QString local = e.localName();
  if (!local.isEmpty()) return local;
  const QString tag = e.tagName();
  const auto colon = tag.indexOf(QLatin1Char(':'));
  return colon < 0 ? tag : tag.mid(colon + 1);
}

struct Step {
  QString name;   // "*" for any
  int index = 0;  // 0: every match; n: the n-th match
};

QList<Step> parsePath(const QString& path) {
  QList<Step> steps;
  static const QRegularExpression indexed(QStringLiteral("^(.*)\\[(\\d+)\\]$"));
  for (QString part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
    Step step;
    const auto m = indexed.match(part);
    if (m.hasMatch()) {
      part = m.captured(1);
      step.index = m.captured(2).toInt();
    }
    const auto colon = part.indexOf(QLatin1Char(':'));
    step.name = colon < 0 ? part : part.mid(colon + 1);
    steps.append(step);
  }
  return steps;
}

QList<QDomElement> matchStep(const QList<QDomElement>& from, const Step& step) {
  QList<QDomElement> out;
  for (const QDomElement& parent : from) {
    int seen = 0;
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
      if (step.name != QLatin1String("*") && localNameOf(e) != step.name) continue;
      ++seen;
      if (step.index == 0 || step.index == seen) out.append(e);
    }
  }
  return out;
}

QList<QDomElement> walk(QList<QDomElement> current, const QList<Step>& steps) {
  for (const Step& step : steps) {
    current = matchStep(current, step);
    if (current.isEmpty()) break;
  }
  return current;
}

// The encoding named by the XML declaration, empty when there is none.
QByteArray declaredEncoding(const QByteArray& bytes) {
  if (!bytes.startsWith("<?xml")) return {};
  const int end = int(bytes.indexOf("?>"));
  if (end < 0) return {};
  static const QRegularExpression re(QStringLiteral("encoding\\s*=\\s*[\"']([A-Za-z0-9._-]+)[\"']"));
  const auto m = re.match(QString::fromLatin1(bytes.left(end)));
  return m.hasMatch() ? m.captured(1).toLatin1() : QByteArray();
}

}  // namespace

XmlError::XmlError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}

QString XmlNode::name() const {
  return m_element.isNull() ? QString() : localNameOf(m_element);
}

QString XmlNode::attribute(const QString& localName) const {
  const QDomNamedNodeMap attrs = m_element.attributes();
  for (int i = 0; i < attrs.count(); ++i) {
    const QDomAttr a = attrs.item(i).toAttr();
    QString name = a.localName().isEmpty() ? a.name() : a.localName();
    const auto colon = name.indexOf(QLatin1Char(':'));
    if (colon >= 0) name = name.mid(colon + 1);
    if (name == localName) return a.value();
  }
  return {};
}

bool XmlNode::isNil() const {
  const QString v = m_element.attributeNS(kXsi, QStringLiteral("nil"));
  return v == QLatin1String("true") || v == QLatin1String("1");
}

XmlNode XmlNode::child(const QString& path) const {
  if (m_element.isNull()) return {};
  const QList<QDomElement> found = walk({m_element}, parsePath(path));
  return found.isEmpty() ? XmlNode() : XmlNode(found.first());
}

QList<XmlNode> XmlNode::children(const QString& path) const {
  QList<XmlNode> out;
  if (m_element.isNull()) return out;
  for (const QDomElement& e : walk({m_element}, parsePath(path))) out.append(XmlNode(e));
  return out;
}

QList<XmlNode> XmlNode::elements() const {
  return children(QStringLiteral("*"));
}

XmlNode XmlNode::descendant(const QString& localName) const {
  if (m_element.isNull()) return {};
  // depth first, document order
  QList<QDomElement> stack;
  for (QDomElement e = m_element.lastChildElement(); !e.isNull(); e = e.previousSiblingElement()) stack.append(e);
  while (!stack.isEmpty()) {
    const QDomElement e = stack.takeLast();
    if (localNameOf(e) == localName) return XmlNode(e);
    for (QDomElement c = e.lastChildElement(); !c.isNull(); c = c.previousSiblingElement()) stack.append(c);
  }
  return {};
}

XmlDocument XmlDocument::parse(const QByteArray& bytes, Charset fallback) {
  QByteArray data = bytes;
  if (data.startsWith("\xEF\xBB\xBF")) return parse(QString::fromUtf8(data.mid(3)));
  const QByteArray declared = declaredEncoding(data);
  Charset charset = fallback;
  if (!declared.isEmpty() && !charsetFromName(declared, &charset))
    throw XmlError(QStringLiteral("XML em codificação não suportada: %1").arg(QString::fromLatin1(declared)));
  return parse(decodeText(data, charset));
}

XmlDocument XmlDocument::parse(const QString& text) {
  // QDom takes time that grows with the square of the nesting depth (an answer of 350 KB nested
  // 50 000 deep holds the calling thread for half a minute), so the depth is checked first, in
  // one linear pass; real documents nest a few dozen levels.
  QXmlStreamReader scan(text);
  for (int depth = 0; !scan.atEnd();) {
    const QXmlStreamReader::TokenType token = scan.readNext();
    if (token == QXmlStreamReader::EndElement)
      --depth;
    else if (token == QXmlStreamReader::StartElement && ++depth > maxDepth)
      throw XmlError(QStringLiteral("XML inválido (linha %1, coluna %2): aninhamento profundo demais")
                         .arg(scan.lineNumber())
                         .arg(scan.columnNumber()));
  }

  XmlDocument doc;
  QString error;
  int line = 0;
  int column = 0;
  if (!doc.m_document.setContent(text, true, &error, &line, &column))
    throw XmlError(QStringLiteral("XML inválido (linha %1, coluna %2): %3").arg(line).arg(column).arg(error));
  return doc;
}

QString XmlDocument::text(const QString& path) const {
  return node(path).text();
}

XmlNode XmlDocument::node(const QString& path) const {
  const QList<XmlNode> found = nodes(path);
  return found.isEmpty() ? XmlNode() : found.first();
}

QList<XmlNode> XmlDocument::nodes(const QString& path) const {
  QList<Step> steps = parsePath(path);
  const QDomElement root = m_document.documentElement();
  if (steps.isEmpty() || root.isNull()) return {};
  const Step first = steps.takeFirst();
  if ((first.name != QLatin1String("*") && first.name != localNameOf(root)) || first.index > 1) return {};
  QList<XmlNode> out;
  for (const QDomElement& e : walk({root}, steps)) out.append(XmlNode(e));
  return out;
}

}  // namespace zorda::net
