#pragma once

#include "platform/net/charset.h"
#include "platform/net/zorda_net_export.h"

#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QString>

#include <stdexcept>

namespace zorda::net {

class ZORDA_NET_EXPORT XmlError : public std::runtime_error {
 public:
  explicit XmlError(const QString& message);
  QString message() const { return m_message; }

 private:
  QString m_message;
};

// An element of a parsed document, read by path.
//
// A path is a list of element names separated by "/", taken from this element's children
// downwards: "infCons/infCad/cSit". Names match the local name whatever the prefix or namespace
// ("ns2:cSit" and "cSit" are the same step); "*" matches any element; "name[2]" takes the
// second match (from 1). Reading a path that is not there gives an empty text or a null node,
// never an error: the peers leave out what they have nothing to say about.
class ZORDA_NET_EXPORT XmlNode {
 public:
  XmlNode() = default;
  explicit XmlNode(const QDomElement& element) : m_element(element) {}

  bool isNull() const { return m_element.isNull(); }
  QString name() const;  // local name
  QString namespaceUri() const { return m_element.namespaceURI(); }
  QString text() const { return m_element.text(); }
  QString text(const QString& path) const { return child(path).text(); }
  QString attribute(const QString& localName) const;
  bool isNil() const;  // carries xsi:nil="true"

  XmlNode child(const QString& path) const;            // the first match
  QList<XmlNode> children(const QString& path) const;  // every match, in document order
  QList<XmlNode> elements() const;                     // the element children
  XmlNode descendant(const QString& localName) const;  // the first such element anywhere below

  QDomElement element() const { return m_element; }

 private:
  QDomElement m_element;
};

class ZORDA_NET_EXPORT XmlDocument {
 public:
  // Honours the encoding of the XML declaration, Windows-1252 and ISO-8859-1 included; a
  // document without one is taken in the fallback charset (UTF-8 unless a peer says
  // otherwise). Throws XmlError on text that is not well-formed or nests elements deeper than
  // maxDepth.
  static constexpr int maxDepth = 512;
  static XmlDocument parse(const QByteArray& bytes, Charset fallback = Charset::Utf8);
  static XmlDocument parse(const QString& text);

  XmlNode root() const { return XmlNode(m_document.documentElement()); }
  // Paths from the document: the first step names the root element ("retConsCad/infCons/cStat").
  QString text(const QString& path) const;
  XmlNode node(const QString& path) const;
  QList<XmlNode> nodes(const QString& path) const;

 private:
  QDomDocument m_document;
};

}  // namespace zorda::net
