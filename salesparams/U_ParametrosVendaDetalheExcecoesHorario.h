#pragma once
// "Detalhe Exceções": one typing-hour exception of the parameter editor's Q_ExcecoesUsuarioPedidos
// (a user and the two hours between which that user may type orders).

#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"
#include "salesparams/C_CampoHoraXE.h"
#include "salesparams/C_FormsXE.h"

namespace zorda::salesparams {

class TF_ParametrosVendaDetalhe;

class TF_ParametrosVendaDetalheExcecoesHorario : public TCF_DetailGridXE {
 public:
  explicit TF_ParametrosVendaDetalheExcecoesHorario(TF_ParametrosVendaDetalhe* editor,
                                                   const QString& name = QStringLiteral("F_ParametrosVendaDetalheExcecoesHorario"));
  const char* className() const override { return "TF_ParametrosVendaDetalheExcecoesHorario"; }

  TDBEdit* edtUsuario;
  TSpeedButton* btnUsuario;
  TMaskEdit *cxdbHoraInicial, *cxdbHoraFinal;

  void FormShow(TComponent* Sender) override;
  void B_GravaClick(TComponent* Sender) override;
  virtual void btnUsuarioClick(TComponent* Sender);
  virtual void edtUsuarioExit(TComponent* Sender);

 private:
  TCampoHoraXE horaInicial_, horaFinal_;
};

}  // namespace zorda::salesparams
