#include "framework/rotinas/WorkstationSettings.h"

namespace zorda::rotinas {

WorkstationSettings& WorkstationSettings::current() {
  static WorkstationSettings settings;
  return settings;
}

}  // namespace zorda::rotinas
