#pragma once
// Small text routines of the global library. The text and number routines every module shares
// (SubstituiTexto, ArredondaInteiro, the fixed-width fields...) live in framework/rotinas and are
// visible here under their own names.

#include "framework/globallib/zorda_globallib_export.h"
#include "framework/rotinas/Rotinas.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace zorda::framework {

using zorda::rotinas::ArredondaInteiro;
using zorda::rotinas::RetornaNomeEstacao;
using zorda::rotinas::SubstituiTexto;

// Every \ / : * ? " < > | becomes "-".
ZORDA_GLOBALLIB_EXPORT QString NomeArquivoValido(const QString& Texto);
// Removes every ! : < > ? Ç ç.
ZORDA_GLOBALLIB_EXPORT QString RetiraSeparadores(const QString& Texto);
// The lines, each trimmed and followed by one blank, the whole trimmed.
ZORDA_GLOBALLIB_EXPORT QString TextoEmLinha(const QString& Texto);
// Line breaks removed (no blank in their place), then split at any character of Separador.
ZORDA_GLOBALLIB_EXPORT QStringList SeparaTexto(const QString& Texto, const QString& Separador);
// "Janeiro" ... "Dezembro"; empty text outside 1..12.
ZORDA_GLOBALLIB_EXPORT QString MesExtenso(int Mes);
ZORDA_GLOBALLIB_EXPORT QVariant IIf(bool Condicao, const QVariant& Verdadeiro, const QVariant& Falso);

}  // namespace zorda::framework
