#pragma once
// The host's own engine session, for the baselines that step a screen's statement on raw SQLite: the
// session the screen's statements run on, with the host's NLS and company, so the baseline runs the
// statement as the screen does.

#include "platform/data/connection.h"
#include "platform/data/enginedriver.h"
#include "platform/engine/engine.h"

namespace zorda::bench {

// Null unless the host opened the plant on the engine (its SERVER NAME is the file).
inline ora::Session* sessaoDoHost(zorda::data::Connection& host) {
  zorda::data::Driver* d = host.driver();
  return d && d->name() == QLatin1String("ENGINE") ? static_cast<zorda::data::EngineDriver*>(d)->session() : nullptr;
}

}  // namespace zorda::bench
