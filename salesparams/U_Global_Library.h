#pragma once
// PatchVendas' connection holder: the one database connection DBXConnection that every query of the
// library names. Unlike the other two libraries it adopts nothing: DBSyncXE hands it the connection
// as text and it connects by itself; its after-connect set-up enables the role, sets the NLS and the
// company context.

#include "salesparams/zorda_salesparams_export.h"
#include "platform/data/connection.h"
#include "platform/ui/component.h"

#include <QString>

namespace zorda::salesparams {

// The connection text of DBSyncXE: "NAME=value" lines split at CR LF, a lone CR or a lone LF. The
// name is everything before the first "=" (nothing trimmed), names compare without letter case and
// the first line of a name counts; lines without "=" and unknown names are ignored.
struct ZORDA_SALESPARAMS_EXPORT ParametrosConexao {
  QString servidor;  // "SERVER NAME"
  QString usuario;   // "USER NAME"
  QString senha;     // "PASSWORD"
  QString empresa;   // "DEFAULT COMPANY"
  static ParametrosConexao ler(const QString& texto);
};

class ZORDA_SALESPARAMS_EXPORT TGlobal_Library : public ui::TComponent {
 public:
  explicit TGlobal_Library(ui::TComponent* owner);
  ~TGlobal_Library() override;
  const char* className() const override { return "TGlobal_Library"; }

  // Field mapping FireDacRules; parameters placeholders until DBSyncXE.
  zorda::data::Connection DBXConnection;

  // Takes the parameters of the connection text (an empty company removes "DEFAULT COMPANY") and
  // connects; the after-connect set-up runs before it returns.
  void Conecta(const ParametrosConexao& p);
  // Role ZORDA_USER with the role password setting (skipped on an embedded file when none is
  // configured), ZORDA.SET_NLS_PARAMETERS, and the company of "DEFAULT COMPANY" (0 when absent,
  // empty or not a number).
  void DBXConnectionAfterConnect(zorda::data::Connection& connection);
  void SetEmpresa(double empresa);
};

// The library's holder (one per library, see ui::LibraryGlobal).
extern ZORDA_SALESPARAMS_EXPORT ui::LibraryGlobal<TGlobal_Library> Global_Library;

// DBXConnection of the running library's holder.
ZORDA_SALESPARAMS_EXPORT zorda::data::Connection& DBXConnection();

}  // namespace zorda::salesparams
