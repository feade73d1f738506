#pragma once
// The rules that decide how a load is closed, shared by the billing screen's "F&echamento" and the
// load editor: whether the slaughter transfer-order process already closed it, and whether its freight
// is charged to the customer. Neither needs an open screen; TF_Faturamento offers both as its own
// public operations.

namespace zorda::billing {

// True when a transfer order of production (ZORDA_PCP.ORDEM_TRANSFERENCIA) closed the load; the
// information message is shown first.
bool RomaneioOrdemTransferenciaAbate(double Romaneio);

// True when at least one order of the load charges its freight to the customer (COBRAR_FRETE_VENDA).
bool cobrarFreteCliente(double Romaneio);

}  // namespace zorda::billing
