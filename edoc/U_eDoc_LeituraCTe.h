#pragma once
// Readers of the peers' answers about CT-e that need nothing but the text: the middleware's answer to
// a cancellation and the insurer's answer to an endorsement (U_AverbacaoSeguro.h).

#include "edoc/zorda_edoc_export.h"

#include <QString>

namespace zorda::edoc {

// "cte/cancela": protocol, status code (cStat) and the message, separated by the delimiter.
struct ZORDA_EDOC_EXPORT TRespostaCancelamentoCTe {
  QString protocolo, codigo, mensagem;
  // "101" (cancellation granted) and "135" (event registered).
  bool aceito() const { return codigo == QLatin1String("101") || codigo == QLatin1String("135"); }
};
ZORDA_EDOC_EXPORT TRespostaCancelamentoCTe lerRespostaCancelamentoCTe(const QString& retorno, const QString& delimitador);

}  // namespace zorda::edoc
