// libFuzzer target: any bytes given as ApisulLog's reply to InsereSMP, BuscaSMP or CancelaSMP read
// into the contract's reply objects (or refused with SoapFault, XmlError or DataContractError, never a
// crash, a hang or another exception); what the screen reads of a reply reads without throwing.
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

const Catalog& catalogo() {
  static const std::unique_ptr<Catalog> c = [] {
    QFile f(QStringLiteral(ZORDA_APISUL_CONTRACT));
    if (!f.open(QIODevice::ReadOnly)) {
      fprintf(stderr, "fuzz_apisul_resposta: contract missing\n");
      abort();
    }
    return Catalog::parse(QString::fromUtf8(f.readAll()),
                          {{QStringLiteral("service"), QStringLiteral("http://tempuri.org/")},
                           {QStringLiteral("datacontract"), QStringLiteral("http://schemas.datacontract.org/")}});
  }();
  return *c;
}

void mensagens(const DataObject& r, const char* membro) {
  for (const DataObject* m : r.objects(QString::fromLatin1(membro)))
    if (m) (void)(m->text(QStringLiteral("Codigo")) + m->text(QStringLiteral("Mensagem")));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 64 * 1024) return 0;
  const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
  for (const char* nome : {"InsereSMP", "BuscaSMP", "CancelaSMP"}) {
    const OperationDef* op = catalogo().service().operation(QString::fromLatin1(nome));
    try {
      const auto r = Reader::reply(bytes, SoapVersion::Soap11, *op, catalogo());
      if (!r) continue;
      (void)r->value(QStringLiteral("TransacaoOk")).toBool();
      mensagens(*r, "MensagensErro");
      if (r->type().indexOf(QStringLiteral("MensagensSucesso")) >= 0) {
        mensagens(*r, "MensagensSucesso");
        mensagens(*r, "MensagensAviso");
        (void)(r->text(QStringLiteral("NumeroSMP")) + r->text(QStringLiteral("AnoSMP")));
      }
      if (r->type().indexOf(QStringLiteral("SMP")) >= 0)
        if (const DataObject* smp = r->object(QStringLiteral("SMP"))) (void)smp->text(QStringLiteral("Status"));
      if (r->type().indexOf(QStringLiteral("SMPCancelada")) >= 0) (void)r->value(QStringLiteral("SMPCancelada")).toBool();
    } catch (const SoapFault&) {
    } catch (const XmlError&) {
    } catch (const DataContractError&) {
    }
  }
  return 0;
}
