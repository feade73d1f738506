// The readers' framing of the port's bytes (fuzzed on its own).
#include "finance/leitor/LeitorSerial.h"

namespace zorda::finance::leitor {

QuadroLeitor::QuadroLeitor(QByteArray inicio, QByteArray fim, int maximo)
    : inicio_(std::move(inicio)), fim_(std::move(fim)), maximo_(maximo) {
  dentro_ = inicio_.isEmpty();
}

void QuadroLeitor::recomeca() {
  pendente_.clear();
  dentro_ = inicio_.isEmpty();
  descartando_ = false;
}

QStringList QuadroLeitor::recebe(const QByteArray& bytes) {
  QStringList linhas;
  for (char c : bytes) {
    pendente_.append(c);
    if (!dentro_) {
      // Only the start string is kept outside a packet.
      if (pendente_.endsWith(inicio_)) {
        dentro_ = true;
        pendente_.clear();
      } else if (pendente_.size() >= inicio_.size()) {
        pendente_.remove(0, pendente_.size() - inicio_.size() + 1);
      }
      continue;
    }
    if (pendente_.endsWith(fim_)) {
      pendente_.chop(fim_.size());
      if (!descartando_)
        linhas << QString::fromLatin1(pendente_);
      pendente_.clear();
      descartando_ = false;
      dentro_ = inicio_.isEmpty();
    } else if (pendente_.size() >= maximo_ + fim_.size()) {
      if (inicio_.isEmpty()) {
        // Without a start string the rest of the packet is skipped up to its stop string; only the
        // bytes that may begin the stop string are kept.
        descartando_ = true;
        pendente_.remove(0, pendente_.size() - fim_.size());
      } else {
        pendente_.clear();
        dentro_ = false;
      }
    }
  }
  return linhas;
}

}  // namespace zorda::finance::leitor
