// The reader's text: framing of the port's bytes and the split of a CMC-7 line (fuzzed on their own).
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

QStringList QuadroLeitorCheque::recebe(const QByteArray& bytes) {
  static const QByteArray inicio("\x02<", 2), fim(":\x03", 2);
  QStringList linhas;
  for (char c : bytes) {
    pendente_.append(c);
    if (!dentro_) {
      // Only the start string is kept outside a frame.
      if (pendente_.endsWith(inicio)) {
        dentro_ = true;
        pendente_.clear();
      } else if (pendente_.size() > 1) {
        pendente_.remove(0, pendente_.size() - 1);
      }
      continue;
    }
    if (pendente_.endsWith(fim)) {
      pendente_.chop(fim.size());
      linhas << QString::fromLatin1(pendente_);
      pendente_.clear();
      dentro_ = false;
    } else if (pendente_.size() > kMaximo + 1) {
      pendente_.clear();
      dentro_ = false;
    }
  }
  return linhas;
}

}  // namespace zorda::finance::receivables
