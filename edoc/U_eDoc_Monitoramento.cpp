// The seam through which the manager reaches the trip-monitoring screen of the transport
// integrations, which link this library (never the reverse).
#include "edoc/U_eDoc.h"

#include <QHash>

namespace zorda::edoc {

namespace {

// One hand-over per loaded library: each library has its own application.
QHash<TApplication*, TIntegracaoMonitoramentoViagem>& integracoes() {
  static QHash<TApplication*, TIntegracaoMonitoramentoViagem> i;
  return i;
}

}  // namespace

void setIntegracaoMonitoramentoViagem(TApplication* app, TIntegracaoMonitoramentoViagem integracao) {
  if (integracao)
    integracoes().insert(app, std::move(integracao));
  else
    integracoes().remove(app);
}

TIntegracaoMonitoramentoViagem integracaoMonitoramentoViagem() { return integracoes().value(TApplication::current()); }

}  // namespace zorda::edoc
