#pragma once
// "Detalhes Observação Certificado Inspeção Sanitária": one standard observation of the sanitary
// certificate, a row of the parameter editor's certificate observations, saved in its own
// transaction.

#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"
#include "salesparams/C_FormsXE.h"

namespace zorda::salesparams {

class TF_ParametrosVendaDetalhe;

class TF_ParametrosVendaDetalheCertificadoInspecao : public TCF_DetailGridXE {
 public:
  explicit TF_ParametrosVendaDetalheCertificadoInspecao(TF_ParametrosVendaDetalhe* editor,
                                                       const QString& name = QStringLiteral("F_ParametrosVendaDetalheCertificadoInspecao"));
  const char* className() const override { return "TF_ParametrosVendaDetalheCertificadoInspecao"; }

  TDBText* DBText1;
  TDBMemo *DBMemo1, *DBMemo2;

  // The list holds the body's first 250 characters: an observation opened for a change edits its
  // whole stored body.
  void FormShow(TComponent* Sender) override;
};

}  // namespace zorda::salesparams
