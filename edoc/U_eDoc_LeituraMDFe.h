#pragma once
// Readers of the middleware's answers about MDF-e that need nothing but the text.

#include "edoc/zorda_edoc_export.h"

#include <QString>
#include <QStringList>

namespace zorda::edoc {

// "mdfe/status": the environment, the current mode ("Normal" or a contingency mode) and the SEFAZ
// line, read between the markers AMBIENTE=, MODOATUAL=, NORMAL= and [Estatística].
struct ZORDA_EDOC_EXPORT TStatusMDFe {
  QString ambiente, modo, sefaz;
  bool contingencia() const { return modo != QLatin1String("Normal"); }
};
ZORDA_EDOC_EXPORT TStatusMDFe lerStatusMDFe(const QString& retorno);

// "mdfe/envia": the access keys its answer lines name, one per line that names one, in order. A line
// holds the key in its second field, a contingency line (a field "999", or "CONTINGÊNCIA") in its first.
ZORDA_EDOC_EXPORT QStringList lerChavesEnvioMDFe(const QString& retorno, const QString& delimitador);
// The key of one consult line (its second field); empty when the line has no delimiter.
ZORDA_EDOC_EXPORT QString chaveLinhaMDFe(const QString& linha, const QString& delimitador);
// "xmlcancdestinatario": the cancellation XML, the answer's first nine characters dropped and cut
// right after its closing "</procCancMDFe>".
ZORDA_EDOC_EXPORT QString lerXMLCancelamentoMDFe(const QString& retorno);

}  // namespace zorda::edoc
