#pragma once
// Deployment settings of the library, never constants of the code:
//   - the password of the role ZORDA_USER (environment ZORDA_ROLE_PASSWORD, else the key
//     "database/role_password" of the settings file, which is read only when no one but its owner
//     can read it);
//   - the workstation's decimal separator (environment ZORDA_DECIMAL_SEPARATOR, else the key
//     "workstation/decimal_separator"; the older ZORDA_CLAUSULA_IN_DECIMAL and
//     "clausula_in/decimal_separator" are still read; default ","). Applied once when the library
//     starts, so that the numeric edit, TextoParaValor and InsereClausulaIn agree; the texts
//     InsereClausulaIn hands to SQL must match the session's NLS, which ZORDA.SET_NLS_PARAMETERS
//     sets to a decimal comma.
//   - the text cipher's key text (environment ZORDA_CHAVE_CRIPTOGRAFIA, else "crypto/chave", read
//     from the settings file under the same owner-only rule as the role password).
// The settings file is $ZORDA_SETTINGS, else $XDG_CONFIG_HOME/zorda/zorda.ini.

#include "framework/zorda_framework_export.h"

#include <QChar>
#include <QString>

namespace zorda::ui {
class TApplication;
}

namespace zorda::framework {

struct ZORDA_FRAMEWORK_EXPORT LibrarySettings {
  static QString settingsFile();
  // Throws ui::Error when no password is configured or the file is readable by others.
  static QString rolePassword();
  // Whether a role password is configured; a settings file that others can read is an error.
  static bool hasRolePassword();
  static QChar decimalSeparator();
  // The driver of a connection the library opens itself (PatchVendas): ZORDA_DATABASE_DRIVER, else
  // "database/driver" of the settings file, else "ENGINE" (the embedded engine; SERVER NAME is its
  // file). "ODBC" reaches the server through ODBC, SERVER NAME being the data source. Any other
  // value is refused with ui::Error.
  static QString databaseDriver();
  // The text cipher's key text: ZORDA_CHAVE_CRIPTOGRAFIA, else "crypto/chave" of the settings file
  // (refused, with ui::Error, when others can read it); empty when neither is set. Never logged.
  static QString chaveCriptografia();
  // Another secret of the settings file by its key ("" when the file or the key is absent); a file
  // that others can read is refused with ui::Error. Never logged.
  static QString secret(const QString& key);
  // The folder of the load editor's per-order weight files: ZORDA_PASTA_PESOS, else
  // "romaneio/pasta_pesos" of the settings file, else the user's own data folder ("zorda/pesos" under
  // the generic data location), never a folder other users write into.
  static QString pastaArquivosPeso();
  // A client datum a print layout leaves to the installation (a plant's address line, a fiscal post's
  // code): "layouts/<key>" of the settings file; empty when the file or the key is absent.
  static QString layoutSetting(const QString& key);
  // The web map service whose search page shows a place's coordinates: ZORDA_SERVICO_MAPA, else
  // "mapas/endereco" of the settings file, else "https://www.google.com" (scheme and host only; the
  // search path and its query keys belong to the screens).
  static QString servicoMapa();
  // Once, where the library starts: sets the library's format settings and the routines'
  // workstation settings from decimalSeparator() (the thousands separator becomes "," when the
  // decimal one is "."), and has the text cipher read chaveCriptografia() when it needs its key.
  static void applyAtStart(ui::TApplication& app);
};

}  // namespace zorda::framework
