#pragma once
// TF_HistoricoManifesto, "Histórico de Manifestação do Destinatário": the recipient-manifest events
// of one access key, newest first, with the tax authority's answer of the current event. Opened from
// the MDe cells of the inbound list's two pages; "&Sincronizar" (shown only from the invoice page)
// reads the key's history again and sends nothing.

#include "framework/C_DetailGrid5.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbgrid.h"

#include <QString>

namespace zorda::purchasing::inbound {

using namespace zorda::ui;

class TF_HistoricoManifesto : public zorda::framework::TF_DetailGrid5 {
 public:
  explicit TF_HistoricoManifesto(TComponent* owner);
  ~TF_HistoricoManifesto() override;
  const char* className() const override { return "TF_HistoricoManifesto"; }

  zorda::data::Query Q_Historico;  // parameter "chave"
  zorda::data::DataSource DS_Historico{&Q_Historico};
  TcxGridDBTableView* view_Historico;
  TLabel* lblRetorno;
  // WEBSERVICE_RETORNO of the current event (up to 512 characters); what is typed here is never saved.
  TMemo* MemoRetorno;

  // Opens the history of a key.
  void abre(const QString& chave);
  QString chave() const { return chave_; }

  void B_GravaClick(TComponent* Sender) override;
  void FormShow(TComponent* Sender) override;

 private:
  QString chave_;
  void mostraRetorno();
};

}  // namespace zorda::purchasing::inbound
