#pragma once
// The value a list's search binds: the wildcards of the "Contendo", "Iniciado" and "Finalizado"
// operators, and the typed text converted as its field's parameter wants it.
#include "framework/zorda_framework_export.h"
#include "platform/data/formatsettings.h"
#include "platform/data/param.h"

#include <QString>

namespace zorda::framework {

enum class TipoValorPesquisa {
  Texto,
  Numero,        // a number, or the data layer's "not a valid float" error
  NumeroOuZero,  // a number, 0 when the text is none
  Data,
};

// "%v%" for "Contendo", "v%" for "Iniciado", "%v" for "Finalizado"; any other operator keeps it.
ZORDA_FRAMEWORK_EXPORT QString comCuringas(const QString& operador, const QString& valor);

// Binds the text by its kind with the connection's format settings.
ZORDA_FRAMEWORK_EXPORT void atribuiValorPesquisa(zorda::data::Param& p, TipoValorPesquisa tipo, const QString& valor,
                                                 const zorda::data::FormatSettings& fs);

}  // namespace zorda::framework
