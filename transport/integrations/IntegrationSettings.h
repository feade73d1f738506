#pragma once
// Deployment settings of the integrations, never constants of the code: each value comes from an
// environment variable, else from a key of the library's settings file
// (framework::LibrarySettings::settingsFile()), else from its default.

#include <QString>

namespace zorda::transport::integrations {

// The value of `env`, else the non-empty value of `key` in the settings file, else `fallback`.
QString setting(const char* env, const QString& key, const QString& fallback = {});
// A time-out setting: a positive whole number of milliseconds, else `fallback`.
int milliseconds(const char* env, const QString& key, int fallback);

}  // namespace zorda::transport::integrations
