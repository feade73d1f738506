#include "salesparams/RotinasXE.h"

namespace zorda::salesparams {

double HoraParaFracaoDia(const QString& Hora) {
  bool okHoras = false;
  bool okMinutos = false;
  const double horas = Hora.mid(0, 2).trimmed().toDouble(&okHoras);
  const double minutos = Hora.mid(3, 2).trimmed().toDouble(&okMinutos);
  if (!okHoras || !okMinutos)
    return 0;
  return minutos / 24 / 60 + horas / 24;
}

}  // namespace zorda::salesparams
