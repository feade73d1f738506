#pragma once
// Whether the boleto of a bank account and collection species may be printed, for one account, one
// receivable title, or every title of an outgoing invoice. Each check shows its own warning boxes
// (caption ".:: Advertência ::.").

#include "framework/globallib/zorda_globallib_export.h"

#include <QString>

namespace zorda::framework {

// True when ZORDA_FIN.HOMOLOGACAO_BOLETO has a row for the species and account (its HOMOLOGADO flag is
// not looked at). Without one, and when Mostra is true, warns that the boleto cannot be issued.
ZORDA_GLOBALLIB_EXPORT bool BoletoHomologado(const QString& Conta, bool Mostra, double SequencialContaCorrente, double IdEspecieCobranca);
// The title's species and account (correspondent, else own, else the bank's default) must be homologated,
// and its NF-e, when it has one, authorised or issued in contingency. An unknown title gives false.
ZORDA_GLOBALLIB_EXPORT bool ValidaHomologacaoBoletoTitulo(double SequencialTituloReceber);
// Checks the lowest title of every (species, account) group of the invoice's titles; every group is
// checked, so several warnings may show. False when any group fails.
ZORDA_GLOBALLIB_EXPORT bool ValidaHomologacaoBoletoNotas(double SequencialNotaSaida);

}  // namespace zorda::framework
