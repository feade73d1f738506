// The split of a CMC-7 line (fuzzed on its own).
#include "finance/receivables/LeitorCheque.h"

#include "framework/globallib/TextosGlobais.h"

namespace zorda::finance::receivables {

LeituraCmc7 separaCmc7(const QString& lido) {
  LeituraCmc7 r;
  r.codigoBarra = zorda::framework::RetiraSeparadores(lido);
  // Positions as the line numbers them (1-based); a short line gives shorter or empty parts.
  r.banco = r.codigoBarra.mid(0, 3);
  r.agencia = r.codigoBarra.mid(3, 4);
  r.cheque = r.codigoBarra.mid(11, 6);
  r.conta = r.codigoBarra.mid(23, 6);
  return r;
}

}  // namespace zorda::finance::receivables
