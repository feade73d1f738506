#pragma once
// The body of the document services' reply fuzzers (fuzz_nfe_resposta, fuzz_cte_resposta,
// fuzz_mdfe_resposta): any bytes given as the reply to an operation of the service (the first byte
// picks which) read into the operation's reply wrapper, or refused with SoapFault, XmlError or
// DataContractError, never a crash, a hang or another exception; what a caller reads of a reply
// (code, message, status, the object and the entries of a page) reads without throwing.
#include "platform/net/datacontract.h"
#include "platform/net/neterror.h"
#include "platform/net/soapenvelope.h"
#include "platform/net/xmldocument.h"

#include <QFile>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace zorda_fuzz {

using namespace zorda::net;
using namespace zorda::net::dc;

inline QString contractText(const char* path) {
  QFile f(QString::fromUtf8(path));
  if (!f.open(QIODevice::ReadOnly)) {
    fprintf(stderr, "fuzz: contract missing: %s\n", path);
    abort();
  }
  return QString::fromUtf8(f.readAll());
}

// The catalogue of a document service: the shared types, then its own file.
inline std::unique_ptr<Catalog> documentCatalog(const char* ownFile, const char* contract) {
  return Catalog::parse(QStringList{contractText(ZORDA_DOCUMENTOS_CONTRACT), contractText(ownFile)},
                        {{QStringLiteral("service"), QStringLiteral("http://tempuri.org/")},
                         {QStringLiteral("datacontract"), QStringLiteral("http://schemas.datacontract.org/")},
                         {QStringLiteral("serialization"), QStringLiteral("http://schemas.microsoft.com/")}},
                        QString::fromLatin1(contract));
}

// Everything a reader may touch, down the tree.
inline void visit(const DataObject& o, int depth) {
  if (depth > 64) return;
  for (const MemberDef& m : o.type().members) {
    (void)o.isSpecified(m.name);
    switch (m.type.kind) {
      case Kind::Object:
        if (const DataObject* child = o.object(m.name)) visit(*child, depth + 1);
        break;
      case Kind::Array:
        if (m.type.array->itemClass) {
          for (const DataObject* item : o.objects(m.name))
            if (item) visit(*item, depth + 1);
        } else {
          (void)o.items(m.name).size();
        }
        break;
      case Kind::Enum: (void)o.ordinal(m.name); break;
      default: (void)o.text(m.name);
    }
  }
}

// Any bytes as the reply to one of the catalogue's operations (the first byte picks which).
inline int readReply(const Catalog& catalogo, const uint8_t* data, size_t size) {
  if (size < 1 || size > 64 * 1024) return 0;
  const QList<OperationDef>& ops = catalogo.service().operations;
  const OperationDef& op = ops.at(data[0] % ops.size());
  const QByteArray bytes(reinterpret_cast<const char*>(data + 1), int(size - 1));
  try {
    const auto r = Reader::reply(bytes, SoapVersion::Soap11, op, catalogo);
    if (!r) return 0;
    (void)(r->value(QStringLiteral("CodigoMensagem")).toInt() + r->text(QStringLiteral("Mensagem")).size());
    (void)r->value(QStringLiteral("Status")).toBool();
    visit(*r, 0);
  } catch (const SoapFault&) {
  } catch (const XmlError&) {
  } catch (const DataContractError&) {
  }
  return 0;
}

}  // namespace zorda_fuzz
