#include "finance/payables/NotaEntradaEmUso.h"

#include <QHash>

namespace zorda::finance::payables {

namespace {

QHash<const zorda::ui::TApplication*, TNotaEntradaEmUso>& acessos() {
  static QHash<const zorda::ui::TApplication*, TNotaEntradaEmUso> a;
  return a;
}

}  // namespace

void setNotaEntradaEmUso(zorda::ui::TApplication* app, TNotaEntradaEmUso acesso) {
  if (acesso)
    acessos().insert(app, std::move(acesso));
  else
    acessos().remove(app);
}

NotaEntradaEmUso* notaEntradaEmUso() {
  const TNotaEntradaEmUso acesso = acessos().value(zorda::ui::TApplication::current());
  return acesso ? acesso() : nullptr;
}

}  // namespace zorda::finance::payables
