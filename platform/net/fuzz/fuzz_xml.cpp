// libFuzzer target: any bytes given to the XML reader (in each fallback charset) and to the SOAP
// envelope reader (both versions) give a document, an XmlError or a SoapFault, never a crash, a
// hang or another exception; reading a parsed document by path, by name and element by element
// never fails.
#include "platform/net/soapenvelope.h"
#include "platform/net/xmldocument.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

#define check(ok)                                                   \
  do {                                                              \
    if (!(ok)) {                                                    \
      fprintf(stderr, "fuzz_xml.cpp:%d: check failed\n", __LINE__); \
      abort();                                                      \
    }                                                               \
  } while (0)

using zorda::net::XmlNode;

// Every element once, document order, without recursion (documents may nest deeply).
void visit(const XmlNode& root) {
  QList<XmlNode> stack{root};
  int seen = 0;
  while (!stack.isEmpty() && ++seen < 4096) {
    const XmlNode node = stack.takeLast();
    check(!node.isNull());
    (void)node.name();
    (void)node.namespaceUri();
    (void)node.attribute(QStringLiteral("nil"));
    (void)node.isNil();
    const QList<XmlNode> elements = node.elements();
    check(node.children(QStringLiteral("*")).size() == elements.size());
    if (!elements.isEmpty()) {
      check(node.child(QStringLiteral("*")).element() == elements.first().element());
      const QString first = elements.first().name();
      check(node.child(first + QStringLiteral("[1]")).element() == node.child(first).element());
      check(!node.descendant(first).isNull());
    }
    for (auto it = elements.crbegin(); it != elements.crend(); ++it) stack.append(*it);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 16384) return 0;
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  using zorda::net::Charset;
  for (const Charset fallback : {Charset::Utf8, Charset::Latin1, Charset::Windows1252}) {
    try {
      const zorda::net::XmlDocument document = zorda::net::XmlDocument::parse(bytes, fallback);
      const XmlNode root = document.root();
      check(!root.isNull());
      visit(root);
      check(document.node(QStringLiteral("*")).element() == root.element());
      (void)document.text(root.name() + QStringLiteral("/*/*"));
      (void)document.nodes(QStringLiteral("*/*[2]"));
    } catch (const zorda::net::XmlError&) {
    }
  }
  for (const auto version : {zorda::net::SoapVersion::Soap11, zorda::net::SoapVersion::Soap12}) {
    try {
      const zorda::net::SoapEnvelope envelope = zorda::net::SoapEnvelope::read(bytes, version);
      check(!envelope.body().isNull());
      (void)envelope.response().text();
      (void)envelope.header().text();
    } catch (const zorda::net::XmlError&) {
    } catch (const zorda::net::SoapFault&) {
    }
  }
  return 0;
}
