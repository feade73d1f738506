#pragma once
// The library's own reversible text cipher (not a standard cipher; its callers store short secrets
// enciphered with it). The working key is the caller's key followed by the deployment's key text,
// which is a setting and never part of the code: values stored earlier were enciphered with the
// delivered key text, so the setting must hold that same text. The key is never logged or shown.
//
// Characters are Latin-1 code units. The text must consist of characters 1 to 254 and the key of
// characters up to 255; anything else is refused with rotinas::ErroRotina.

#include "framework/globallib/zorda_globallib_export.h"

#include <QString>
#include <functional>

namespace zorda::framework {

// Mode "E" enciphers (2 + 2 x length upper-case hexadecimal digits), "D" deciphers; any other mode
// gives empty text. Without a configured key text: ErroRotina.
ZORDA_GLOBALLIB_EXPORT QString CriptografaTexto(const QString& Modo, const QString& Texto, const QString& Chave);

// The deployment's key text, when a caller sets it explicitly (tests do); it then wins over the reader.
ZORDA_GLOBALLIB_EXPORT void definirChaveCriptografia(const QString& chave);

// Where the key text is read each time the cipher needs it. The library installs its settings
// reader when it starts (environment ZORDA_CHAVE_CRIPTOGRAFIA, else the owner-only settings file);
// without a reader the environment variable ZORDA_CHAVE_CRIPTOGRAFIA alone is read. nullptr removes it.
ZORDA_GLOBALLIB_EXPORT void definirLeitorChaveCriptografia(std::function<QString()> leitor);

// The random source of "E" (a number from 0 to 255); tests install a fixed one. nullptr restores the
// system's generator.
ZORDA_GLOBALLIB_EXPORT void definirFonteAleatoriaCriptografia(std::function<int()> fonte);

}  // namespace zorda::framework
