#pragma once
// Small text routines of the global library. The text and number routines every module shares
// (SubstituiTexto, ArredondaInteiro, the fixed-width fields...) live in framework/rotinas and are
// visible here under their own names.

#include "framework/rotinas/Rotinas.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace zorda::framework {

using zorda::rotinas::ArredondaInteiro;
using zorda::rotinas::RetornaNomeEstacao;
using zorda::rotinas::SubstituiTexto;

// Every \ / : * ? " < > | becomes "-".
QString NomeArquivoValido(const QString& Texto);
// Removes every ! : < > ? Ç ç.
QString RetiraSeparadores(const QString& Texto);
// The lines, each trimmed and followed by one blank, the whole trimmed.
QString TextoEmLinha(const QString& Texto);
// Line breaks removed (no blank in their place), then split at any character of Separador.
QStringList SeparaTexto(const QString& Texto, const QString& Separador);
// "Janeiro" ... "Dezembro"; empty text outside 1..12.
QString MesExtenso(int Mes);
QVariant IIf(bool Condicao, const QVariant& Verdadeiro, const QVariant& Falso);

}  // namespace zorda::framework
