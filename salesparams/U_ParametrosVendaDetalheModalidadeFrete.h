#pragma once
// "Detalhes Modalidade Frete": one NF-e freight modality of the parameter editor's list (shared by
// every company), written at once.

#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"
#include "salesparams/C_FormsXE.h"

namespace zorda::salesparams {

class TF_ParametrosVendaDetalhe;

class TF_ParametrosVendaDetalheModalidadeFrete : public TCF_DetailGridXE {
 public:
  explicit TF_ParametrosVendaDetalheModalidadeFrete(TF_ParametrosVendaDetalhe* editor,
                                                   const QString& name = QStringLiteral("F_ParametrosVendaDetalheModalidadeFrete"));
  const char* className() const override { return "TF_ParametrosVendaDetalheModalidadeFrete"; }

  TDBEdit *DBEdit18, *DBEdit1;
  TDBRadioGroup* cxDBRadioGroup1;
};

}  // namespace zorda::salesparams
