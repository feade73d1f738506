// libFuzzer target: any bytes given as the NF-e service's reply to an operation (the first byte
// picks which of the 34) read into the operation's reply wrapper, or refused with SoapFault,
// XmlError or DataContractError, never a crash, a hang or another exception; what a caller reads of
// a reply (code, message, status, the object and the entries of a page) reads without throwing.
#include "platform/net/datacontract.h"
#include "platform/net/neterror.h"
#include "platform/net/soapenvelope.h"
#include "platform/net/xmldocument.h"

#include <QFile>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace zorda::net;
using namespace zorda::net::dc;

QString contractText(const char* path) {
  QFile f(QString::fromUtf8(path));
  if (!f.open(QIODevice::ReadOnly)) {
    fprintf(stderr, "fuzz_nfe_resposta: contract missing: %s\n", path);
    abort();
  }
  return QString::fromUtf8(f.readAll());
}

const Catalog& catalogo() {
  static const std::unique_ptr<Catalog> c =
      Catalog::parse(QStringList{contractText(ZORDA_DOCUMENTOS_CONTRACT), contractText(ZORDA_NFE_CONTRACT)},
                     {{QStringLiteral("service"), QStringLiteral("http://tempuri.org/")},
                      {QStringLiteral("datacontract"), QStringLiteral("http://schemas.datacontract.org/")},
                      {QStringLiteral("serialization"), QStringLiteral("http://schemas.microsoft.com/")}},
                     QStringLiteral("nfe"));
  return *c;
}

// Everything a reader may touch, down the tree.
void visit(const DataObject& o, int depth) {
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 64 * 1024) return 0;
  const QList<OperationDef>& ops = catalogo().service().operations;
  const OperationDef& op = ops.at(data[0] % ops.size());
  const QByteArray bytes(reinterpret_cast<const char*>(data + 1), int(size - 1));
  try {
    const auto r = Reader::reply(bytes, SoapVersion::Soap11, op, catalogo());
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
