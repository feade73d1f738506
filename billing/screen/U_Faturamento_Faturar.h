#pragma once
// What billing a load ("&Faturar" of TF_Faturamento) meets outside the billing screen:
//
// - The order export procedures. ZORDA_VEN.ARQUIVO_FATURAMENTO.COMANDO of a client names an export of
//   the library of the family PrintFamily::ExportacaoFaturamento (framework/PrintDispatch.h); each
//   takes the open query positioned on one billed order (columns COMANDO, SEQUENCIAL_PEDIDO,
//   CODIGO_EMPRESA, DIRETORIO, SITUACAO_NOTA, GERA_LOG). A name of another family, or unknown, is
//   never called.
//
// - The boleto generation of the billed invoices (the screen "Detalhe Nota Faturada" of accounts
//   receivable, which numbers, composes and stores the boletos without printing them), installed
//   through setGeracaoBoletosFaturamento when the library loads.

#include "billing/zorda_billing_export.h"
#include "platform/data/query.h"
#include "platform/ui/component.h"

#include <functional>

namespace zorda::billing {

// The signature of the export procedures of the order export family.
using TExportacaoPedido = void(zorda::data::Query* pedido);

// The boleto generation of the invoices handed over under ZORDA.CLAUSULA_IN keys 7 (ID_NOTA_FISCAL)
// and 9 (SEQUENCIAL_NOTA_SAIDA), for the company of the newest of them, called by billing only with
// homologated boletos. Its refusals are raised to billing, which rolls its transaction back.
using TGeracaoBoletosFaturamento = std::function<void(double empresa, bool somenteLinhaDigitavel)>;

// Installs (or, with an empty function, removes) the boleto generation of a library.
ZORDA_BILLING_EXPORT void setGeracaoBoletosFaturamento(ui::TApplication* app, TGeracaoBoletosFaturamento geracao);
// The boleto generation of the library whose code runs now; empty when none is installed.
ZORDA_BILLING_EXPORT TGeracaoBoletosFaturamento geracaoBoletosFaturamento();

}  // namespace zorda::billing
