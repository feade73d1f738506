#pragma once
// Deployment settings of the library, never constants of the code:
//   - the password of the role ZORDA_USER (environment ZORDA_ROLE_PASSWORD, else the key
//     "database/role_password" of the settings file, which is read only when no one but its owner
//     can read it);
//   - the decimal separator InsereClausulaIn writes numbers with (environment
//     ZORDA_CLAUSULA_IN_DECIMAL, else "clausula_in/decimal_separator", default ","); it must match
//     the session's NLS, which ZORDA.SET_NLS_PARAMETERS sets to a decimal comma.
// The settings file is $ZORDA_SETTINGS, else $XDG_CONFIG_HOME/zorda/zorda.ini.

#include <QChar>
#include <QString>

namespace zorda::framework {

struct LibrarySettings {
  static QString settingsFile();
  // Throws ui::Error when no password is configured or the file is readable by others.
  static QString rolePassword();
  // Whether a role password is configured; a settings file that others can read is an error.
  static bool hasRolePassword();
  static QChar clausulaInDecimalSeparator();
};

}  // namespace zorda::framework
