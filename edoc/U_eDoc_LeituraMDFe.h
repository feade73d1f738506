#pragma once
// Readers of the middleware's answers about MDF-e that need nothing but the text.

#include "edoc/zorda_edoc_export.h"

#include <QString>

namespace zorda::edoc {

// "mdfe/status": the environment, the current mode ("Normal" or a contingency mode) and the SEFAZ
// line, read between the markers AMBIENTE=, MODOATUAL=, NORMAL= and [Estatística].
struct ZORDA_EDOC_EXPORT TStatusMDFe {
  QString ambiente, modo, sefaz;
  bool contingencia() const { return modo != QLatin1String("Normal"); }
};
ZORDA_EDOC_EXPORT TStatusMDFe lerStatusMDFe(const QString& retorno);

}  // namespace zorda::edoc
