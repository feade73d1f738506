#pragma once
// Fiscal document numbers: the NF-e access-key check against the typed invoice data and the CNPJ and
// CPF display formats. Messages end each with a line break ("\n").

#include "framework/globallib/zorda_globallib_export.h"

#include <QDate>
#include <QString>

namespace zorda::framework {

// Empty when the key is valid (and, with a CNPJ given, matches the typed data); otherwise the
// messages the invoice screens show. Non-digits in the key raise rotinas::ErroRotina.
ZORDA_GLOBALLIB_EXPORT QString ValidaChaveAcesso(const QString& Chave, int Estado, const QString& CNPJ, const QDate& Data, int Modelo,
                          int Serie, int Numero, const QString& CNPJ2 = QString());

// The digits as a 14-digit CNPJ "99.999.999/9999-99" (11-digit CPF "999.999.999-99"), also written
// back into the argument. Text without digits, or with more digits than the number has, raises
// rotinas::ErroRotina.
ZORDA_GLOBALLIB_EXPORT QString FormataCNPJ(QString& Texto);
ZORDA_GLOBALLIB_EXPORT QString FormataCPF(QString& Texto);

}  // namespace zorda::framework
