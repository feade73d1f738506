#pragma once
// What the XML source dialog reads of a supplier document before any form does: the middleware's
// answer checked for an error, an NF-e's layout version found in its text, the import form generation
// of a kind and version, and the character cleaning of a text.

#include "purchasing/xmlimport/zorda_xmlimport_export.h"

#include <QString>

#include <optional>

namespace zorda::purchasing::xmlimport {

// The layout version an NF-e's text names: versao="2.00" anywhere gives "2.00"; else the last of
// versao="3.10" and versao="4.00" tested ("4.00" wins when both are there); none: "".
ZORDA_XMLIMPORT_EXPORT QString VersaoTextoNFe(const QString& retorno);
// The import form generation of a kind ("NFE" or "CTE") and version: 1, 2 or 3; 0 for an NF-e
// version no form reads.
ZORDA_XMLIMPORT_EXPORT int GeracaoImportacao(const QString& especie, const QString& versao);
// A middleware answer read as an error: nullopt when it holds no "EXCEPTION" (any case); else the
// error's text, `naoEncontrada` telling the not-found exception apart.
ZORDA_XMLIMPORT_EXPORT std::optional<QString> ErroRetornoMiddleware(const QString& retorno, const QString& delimitador,
                                                                    bool* naoEncontrada = nullptr);
// The text shown for a key the middleware does not hold.
ZORDA_XMLIMPORT_EXPORT QString TextoNotaNaoEncontrada();

// Accented letters and signs replaced or removed, one rule after another in the system's order; the
// result trimmed.
ZORDA_XMLIMPORT_EXPORT QString RetiraCaracteresXml(const QString& retorno);

}  // namespace zorda::purchasing::xmlimport
