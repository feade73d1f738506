#include "platform/net/soapelement.h"

#include "platform/net/xsd.h"

namespace zorda::net {

SoapElement::SoapElement(const QString& name, const QString& ns) : m_name(name), m_ns(ns) {}

SoapElement SoapElement::scalar(const QString& name, const QString& ns, const QString& xsdType, const QString& text) {
  SoapElement e(name, ns);
  e.m_text = text;
  e.m_hasText = true;
  e.m_type = {xsd::kNamespace, xsdType};
  return e;
}

SoapElement SoapElement::string(const QString& name, const QString& value, const QString& ns) {
  return scalar(name, ns, QStringLiteral("string"), value);
}

SoapElement SoapElement::integer(const QString& name, qint64 value, const QString& ns) {
  return scalar(name, ns, QStringLiteral("int"), QString::number(value));
}

SoapElement SoapElement::longInteger(const QString& name, qint64 value, const QString& ns) {
  return scalar(name, ns, QStringLiteral("long"), QString::number(value));
}

SoapElement SoapElement::boolean(const QString& name, bool value, const QString& ns) {
  return scalar(name, ns, QStringLiteral("boolean"), xsd::boolean(value));
}

SoapElement SoapElement::number(const QString& name, double value, const QString& ns) {
  return scalar(name, ns, QStringLiteral("double"), xsd::number(value));
}

SoapElement SoapElement::decimal(const QString& name, const QString& text, const QString& ns) {
  return scalar(name, ns, QStringLiteral("decimal"), text);
}

SoapElement SoapElement::dateTime(const QString& name, const QDateTime& value, const QString& ns) {
  if (!value.isValid()) return nil(name, ns);
  return scalar(name, ns, QStringLiteral("dateTime"), xsd::dateTime(value));
}

SoapElement SoapElement::date(const QString& name, const QDate& value, const QString& ns) {
  if (!value.isValid()) return nil(name, ns);
  return scalar(name, ns, QStringLiteral("date"), xsd::date(value));
}

SoapElement SoapElement::base64(const QString& name, const QByteArray& data, const QString& ns) {
  if (data.isEmpty()) return nil(name, ns);
  SoapElement e = scalar(name, ns, QStringLiteral("base64Binary"), QString::fromLatin1(xsd::base64Lines(data)));
  e.m_base64 = true;
  return e;
}

SoapElement SoapElement::nil(const QString& name, const QString& ns) {
  SoapElement e(name, ns);
  e.m_nil = true;
  return e;
}

SoapElement SoapElement::array(const QString& name, const QString& ns, const QString& itemName, const QString& itemNs,
                               const QualifiedName& itemType, const QList<SoapElement>& items) {
  SoapElement e(name, ns);
  e.m_array = true;
  e.m_itemType = itemType;
  for (SoapElement item : items) {
    item.m_name = itemName;
    item.m_ns = itemNs;
    e.m_children.append(item);
  }
  return e;
}

SoapElement SoapElement::stringArray(const QString& name, const QString& ns, const QString& itemName,
                                     const QString& itemNs, const QStringList& values) {
  QList<SoapElement> items;
  for (const QString& v : values) items.append(string(itemName, v, itemNs));
  return array(name, ns, itemName, itemNs, {xsd::kNamespace, QStringLiteral("string")}, items);
}

SoapElement& SoapElement::add(const SoapElement& child) {
  m_children.append(child);
  return *this;
}

SoapElement& SoapElement::setAttribute(const QString& name, const QString& value, const QString& ns) {
  m_attributes.append({{ns, name}, value});
  return *this;
}

SoapElement& SoapElement::setType(const QualifiedName& type) {
  m_type = type;
  return *this;
}

SoapElement& SoapElement::setNamespace(const QString& ns) {
  m_ns = ns;
  return *this;
}

}  // namespace zorda::net
