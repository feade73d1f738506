#pragma once
// PatchVendas' conversion of an "hh:mm" text to a fraction of a day (TextoParaValor, the other
// routine of the unit, is framework/rotinas').

#include <QString>

namespace zorda::salesparams {

// Characters 1-2 are the hours and 4-5 the minutes (character 3 is not examined); minutes / 24 / 60 +
// hours / 24. Either part not a number gives 0; no range is checked (25:90 gives 25/24 + 90/1440).
double HoraParaFracaoDia(const QString& Hora);

}  // namespace zorda::salesparams
