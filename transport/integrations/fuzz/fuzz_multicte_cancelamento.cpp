// libFuzzer target: any bytes as the loads service's reply to ConsultarDetalhesCancelamentoDaCarga,
// read as "Cancela" and "Resolve" read it: the reply wrapper, its code and message, and the details
// (date, user, reason, state, rejection reason) through the screen's readers. A reply is read or
// refused with SoapFault, XmlError or DataContractError; a date is read or refused with its EMultiCTe
// naming the text; the state is one of 'C', 'E', 'R' or nothing. Never a crash or another exception.
#include "platform/net/datacontract.h"
#include "platform/net/neterror.h"
#include "platform/net/soapenvelope.h"
#include "platform/net/xmldocument.h"
#include "transport/integrations/U_MultiCTe_Respostas.h"

#include <QFile>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace zorda::net;
using namespace zorda::net::dc;
using namespace zorda::transport::integrations;

#define check(ok)                                                                       \
  do {                                                                                  \
    if (!(ok)) {                                                                        \
      fprintf(stderr, "fuzz_multicte_cancelamento.cpp:%d: check failed\n", __LINE__); \
      abort();                                                                          \
    }                                                                                   \
  } while (0)

std::unique_ptr<Catalog> catalogoCargas() {
  QFile f(QString::fromUtf8(ZORDA_CARGAS_CONTRACT));
  if (!f.open(QIODevice::ReadOnly)) {
    fprintf(stderr, "fuzz: contract missing: %s\n", ZORDA_CARGAS_CONTRACT);
    abort();
  }
  return Catalog::parse(QStringList{QString::fromUtf8(f.readAll())},
                        {{QStringLiteral("service"), QStringLiteral("http://tempuri.org/")},
                         {QStringLiteral("datacontract"), QStringLiteral("http://schemas.datacontract.org/")},
                         {QStringLiteral("serialization"), QStringLiteral("http://schemas.microsoft.com/")},
                         {QStringLiteral("customer"), QStringLiteral("demo")}},
                        QString());
}

const OperationDef& operacao(const Catalog& c) {
  for (const OperationDef& op : c.service().operations)
    if (op.name == QLatin1String("ConsultarDetalhesCancelamentoDaCarga")) return op;
  fprintf(stderr, "fuzz: operation missing\n");
  abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 64 * 1024) return 0;
  static const std::unique_ptr<Catalog> catalogo = catalogoCargas();
  static const OperationDef& op = operacao(*catalogo);
  const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
  std::unique_ptr<DataObject> r;
  try {
    r = Reader::reply(bytes, SoapVersion::Soap11, op, *catalogo);
  } catch (const SoapFault&) {
    return 0;
  } catch (const XmlError&) {
    return 0;
  } catch (const DataContractError&) {
    return 0;
  }
  if (!r) return 0;
  (void)(r->value(QStringLiteral("CodigoMensagem")).toInt() + r->text(QStringLiteral("Mensagem")).size());
  const DataObject* detalhes = r->object(QStringLiteral("Objeto"));
  if (!detalhes) return 0;
  const QString data_ = detalhes->text(QStringLiteral("DataCancelamento"));
  if (!data_.trimmed().isEmpty()) {
    try {
      check(LeDataHoraPlataforma(data_).isValid());
    } catch (const EMultiCTe& e) {
      check(e.message().contains(data_));
    }
  }
  (void)(detalhes->text(QStringLiteral("UsuarioERP")).size() + detalhes->text(QStringLiteral("MotivoCancelamento")).size() +
         detalhes->text(QStringLiteral("MotivoRejeicaoCancelamento")).size());
  if (detalhes->isSpecified(QStringLiteral("SituacaoCancelamento"))) {
    const QString s = SituacaoCancelamento(detalhes->text(QStringLiteral("SituacaoCancelamento")));
    check(s.isEmpty() || s == QLatin1String("C") || s == QLatin1String("E") || s == QLatin1String("R"));
  }
  return 0;
}
