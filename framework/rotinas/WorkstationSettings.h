#pragma once
// The workstation's regional settings that routines, the numeric edit and the hand-over routines
// read: one process-wide instance, so that typing, parsing and the texts handed to SQL agree.
// Defaults are the Brazilian workstation's (decimal ",", thousands ".").

#include "framework/rotinas/zorda_rotinas_export.h"

#include <QChar>

namespace zorda::rotinas {

struct ZORDA_ROTINAS_EXPORT WorkstationSettings {
  QChar decimalSeparator = QLatin1Char(',');
  QChar thousandSeparator = QLatin1Char('.');

  // The settings in use. Tests and the library's start-up may change them.
  static WorkstationSettings& current();
};

}  // namespace zorda::rotinas
