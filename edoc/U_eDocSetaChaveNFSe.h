#pragma once
// TF_eDocSetaChaveNFSe, "Informe Chave NFSe": when the city hall's answer for an NFS-e lacks the
// note's key, the user types the key read at the city hall and the dialog writes it into the
// middleware's own NFS-e store ("EdocNFSe", table "TspdNFSe"), so that the next resolve succeeds.

#include "edoc/zorda_edoc_export.h"
#include "framework/C_Filter.h"
#include "platform/data/connection.h"
#include "platform/ui/controls.h"

namespace zorda::edoc {

// The middleware's NFS-e store as this installation reaches it: the driver (ZORDA_EDOC_NFSE_DRIVER /
// "edoc/nfse_driver", "ODBC" unless set; "ENGINE" opens an embedded database file), the data source
// or file (ZORDA_EDOC_NFSE_DSN / "edoc/nfse_dsn", "EdocNFSe" unless set), the user
// (ZORDA_EDOC_NFSE_USUARIO / "edoc/nfse_usuario") and the password, a secret
// (ZORDA_EDOC_NFSE_SENHA / "edoc/nfse_senha" of the owner-only settings file), never logged.
ZORDA_EDOC_EXPORT void configurarConexaoEdocNFSe(zorda::data::Connection& conexao);

class ZORDA_EDOC_EXPORT TF_eDocSetaChaveNFSe : public zorda::framework::TFilter {
 public:
  explicit TF_eDocSetaChaveNFSe(zorda::ui::TComponent* owner);
  const char* className() const override { return "TF_eDocSetaChaveNFSe"; }

  zorda::ui::TEdit* edNFSe;  // the RPS number, filled by the caller
  zorda::ui::TEdit* edChave;
  zorda::ui::TLabel *Label1, *Label2, *lblExplicacao;
  zorda::data::Connection Database1;

  void B_OKClick(zorda::ui::TComponent* Sender) override;
};

extern ZORDA_EDOC_EXPORT TF_eDocSetaChaveNFSe* F_eDocSetaChaveNFSe;

}  // namespace zorda::edoc
