#include "transport/integrations/IntegrationSettings.h"

#include "framework/LibrarySettings.h"

#include <QFileInfo>
#include <QSettings>

namespace zorda::transport::integrations {

QString setting(const char* env, const QString& key, const QString& fallback) {
  const QString fromEnv = qEnvironmentVariable(env);
  if (!fromEnv.isEmpty()) return fromEnv;
  const QString file = framework::LibrarySettings::settingsFile();
  if (QFileInfo::exists(file)) {
    const QString v = QSettings(file, QSettings::IniFormat).value(key).toString();
    if (!v.isEmpty()) return v;
  }
  return fallback;
}

int milliseconds(const char* env, const QString& key, int fallback) {
  bool ok = false;
  const int v = setting(env, key).toInt(&ok);
  return ok && v > 0 ? v : fallback;
}

}  // namespace zorda::transport::integrations
