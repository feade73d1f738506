// How a load is closed: the transfer-order process and the freight charged to the customer.
#include "billing/loadeditor/U_Faturamento_FechamentoRomaneio.h"
#include "billing/screen/U_Faturamento.h"

#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"

namespace zorda::billing {

using zorda::framework::novaQuery;
using zorda::framework::RetornaValor;

// One matching transfer order is enough. The true branch also opens a dialog, so calling this has
// a visible effect and the caller needs no message of its own.
bool RomaneioOrdemTransferenciaAbate(double Romaneio) {
  auto q = novaQuery(QStringLiteral("SELECT COUNT(*) FROM ZORDA_PCP.ORDEM_TRANSFERENCIA WHERE TRANSF_ROMANEIO = :ROMANEIO"));
  q->paramByName(QStringLiteral("ROMANEIO")).setAsFloat(Romaneio);
  q->open();
  // COUNT(*) without GROUP BY yields one row, so field(0) needs no empty check.
  if (q->field(0).asFloat() <= 0)
    return false;
  MessageDlg(QStringLiteral("Operação Não Permitida, Romaneio Fechado Automaticamente através do processo Ordem de"
                            " Transferência Abate"),
             TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
  return true;
}

bool cobrarFreteCliente(double Romaneio) {
  // With flags 0, null and 1, NVL turns the null into 0 and MAX gives 1. A null result reads as 0,
  // hence false.
  const QVariant cobrar = RetornaValor(QStringLiteral("ZORDA_VEN.PEDIDO"), QStringLiteral("MAX(NVL(COBRAR_FRETE_VENDA, 0))"),
                                       QStringLiteral("SEQUENCIAL_ROMANEIO"), QString(), Romaneio);
  return cobrar.toDouble() > 0;
}

// The billing:: qualifier selects the free function; without it the member would call itself.
bool TF_Faturamento::RomaneioOrdemTransferenciaAbate(double Romaneio) { return billing::RomaneioOrdemTransferenciaAbate(Romaneio); }

bool TF_Faturamento::cobrarFreteCliente(double Romaneio) { return billing::cobrarFreteCliente(Romaneio); }

}  // namespace zorda::billing
