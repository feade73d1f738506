// libFuzzer target: any bytes given as the answer of an operation with a text result (the Safe Trace
// traceability service's xml, the VisiLog route planner's getRotas, deletePedidosLote and
// getRotasPer) read into the operation's result (or refused with SoapFault, XmlError or
// DataContractError, never a crash, a hang or another exception).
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

std::unique_ptr<Catalog> le(const char* caminho) {
  QFile f(QString::fromUtf8(caminho));
  if (!f.open(QIODevice::ReadOnly)) {
    fprintf(stderr, "fuzz_contratos_texto: %s missing\n", caminho);
    abort();
  }
  return Catalog::parse(QString::fromUtf8(f.readAll()), {{QStringLiteral("service"), QStringLiteral("http://rastreio.test/")}});
}

const Catalog& safeTrace() {
  static const std::unique_ptr<Catalog> c = le(ZORDA_SAFETRACE_CONTRACT);
  return *c;
}

const Catalog& visiLog() {
  static const std::unique_ptr<Catalog> c = le(ZORDA_VISILOG_CONTRACT);
  return *c;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 64 * 1024) return 0;
  const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
  for (const Catalog* c : {&safeTrace(), &visiLog()}) {
    for (const OperationDef& op : c->service().operations) {
      try {
        const auto r = Reader::reply(bytes, SoapVersion::Soap11, op, *c);
        if (r) (void)r->text(op.name + QStringLiteral("Result"));
      } catch (const SoapFault&) {
      } catch (const XmlError&) {
      } catch (const DataContractError&) {
      }
    }
  }
  return 0;
}
