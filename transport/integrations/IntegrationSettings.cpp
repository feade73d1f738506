#include "transport/integrations/IntegrationSettings.h"

#include "transport/contracts/ServiceContract.h"

namespace zorda::transport::integrations {

QString setting(const char* env, const QString& key, const QString& fallback) {
  return contracts::freightSetting(env, key, fallback);
}

int milliseconds(const char* env, const QString& key, int fallback) {
  bool ok = false;
  const int v = setting(env, key).toInt(&ok);
  return ok && v > 0 ? v : fallback;
}

}  // namespace zorda::transport::integrations
