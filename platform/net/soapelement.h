#pragma once

#include "platform/net/zorda_net_export.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace zorda::net {

// A qualified name: namespace URI and local name. An empty namespace means unqualified.
struct ZORDA_NET_EXPORT QualifiedName {
  QString ns;
  QString name;
  bool isEmpty() const { return name.isEmpty(); }
};

// One element of a SOAP message: a text, children, or nil. Elements are plain values; the
// envelope writer chooses the prefixes.
//
// Each scalar element remembers its XML Schema type. The type is written (as xsi:type) only in
// RPC/encoded messages; document/literal messages carry elements and text alone.
class ZORDA_NET_EXPORT SoapElement {
 public:
  SoapElement() = default;
  explicit SoapElement(const QString& name, const QString& ns = {});

  // Scalars. ns is the element's namespace (empty: unqualified).
  static SoapElement string(const QString& name, const QString& value, const QString& ns = {});
  static SoapElement integer(const QString& name, qint64 value, const QString& ns = {});      // xsd:int
  static SoapElement longInteger(const QString& name, qint64 value, const QString& ns = {});  // xsd:long
  static SoapElement boolean(const QString& name, bool value, const QString& ns = {});
  static SoapElement number(const QString& name, double value, const QString& ns = {});  // xsd:double
  static SoapElement decimal(const QString& name, const QString& text, const QString& ns = {});
  static SoapElement dateTime(const QString& name, const QDateTime& value, const QString& ns = {});
  static SoapElement date(const QString& name, const QDate& value, const QString& ns = {});
  // Base64 in lines of 76 characters; no bytes at all is written as a nil element.
  static SoapElement base64(const QString& name, const QByteArray& data, const QString& ns = {});
  // An element marked xsi:nil="true".
  static SoapElement nil(const QString& name, const QString& ns = {});

  // An array: one item element per entry, named itemName in itemNs. In RPC/encoded messages
  // it also carries the SOAP-encoding array type built from itemType.
  static SoapElement array(const QString& name, const QString& ns, const QString& itemName, const QString& itemNs,
                           const QualifiedName& itemType, const QList<SoapElement>& items);
  static SoapElement stringArray(const QString& name, const QString& ns, const QString& itemName, const QString& itemNs,
                                 const QStringList& values);

  SoapElement& add(const SoapElement& child);  // returns this element, for chaining
  SoapElement& setAttribute(const QString& name, const QString& value, const QString& ns = {});
  // The xsi:type of a structure in RPC/encoded messages, e.g. {"urn:ActionWebService", "CepStruct"}.
  SoapElement& setType(const QualifiedName& type);
  SoapElement& setNamespace(const QString& ns);

  QString name() const { return m_name; }
  QString ns() const { return m_ns; }
  QString text() const { return m_text; }
  bool hasText() const { return m_hasText; }
  bool isNil() const { return m_nil; }
  bool isBase64() const { return m_base64; }
  QualifiedName type() const { return m_type; }
  bool isArray() const { return m_array; }
  QualifiedName arrayItemType() const { return m_itemType; }
  const QList<SoapElement>& children() const { return m_children; }
  struct Attribute {
    QualifiedName name;
    QString value;
  };
  const QList<Attribute>& attributes() const { return m_attributes; }

 private:
  static SoapElement scalar(const QString& name, const QString& ns, const QString& xsdType, const QString& text);

  QString m_name;
  QString m_ns;
  QString m_text;
  bool m_hasText = false;
  bool m_nil = false;
  bool m_base64 = false;
  bool m_array = false;
  QualifiedName m_type;
  QualifiedName m_itemType;
  QList<SoapElement> m_children;
  QList<Attribute> m_attributes;
};

}  // namespace zorda::net
