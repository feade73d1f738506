#pragma once
// TF_Frete_CTRC_Nota (F_Frete_CTRC_Nota), "Frete CTRC - Notas Fiscais Transportadas": one document a
// freight bill carries, on the bill editor's Q_FreteCTRCNota: an own outgoing NF-e, another issuer's
// NF-e by its access key, or a paper invoice of model 1A typed in full. Every document of a bill is of
// the species of the first one stored.

#include "framework/C_DetailGrid2.h"
#include "platform/data/datasource.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"
#include "transport/integrations/zorda_transport_integrations_export.h"

#include <QHash>
#include <functional>

namespace zorda::transport::integrations {

using namespace zorda::ui;

class ZORDA_TRANSPORT_INTEGRATIONS_EXPORT TF_Frete_CTRC_Nota : public zorda::framework::TF_DetailGrid2 {
 public:
  explicit TF_Frete_CTRC_Nota(TComponent* owner);
  ~TF_Frete_CTRC_Nota() override;
  const char* className() const override { return "TF_Frete_CTRC_Nota"; }

  zorda::data::DataSource DS_Nota;
  TDBRadioGroup* RG_Especie;
  TPanel *Panel_Modelo1A, *Panel_NFe, *Panel_Propria, *Panel_Terceiros;
  TDBCheckBox* CB_NotaPropria;
  TDBEdit *E_NotaSaida, *E_ChaveAcesso;
  TSpeedButton* b_nota_saida;
  TLabel* lbChaveAcesso;
  // The model 1A panel's edits by column.
  TDBEdit* campo1A(const QString& coluna) const { return campos1A_.value(coluna); }

  // The key of the bill the documents belong to (the bill editor's row).
  double idFrete = 0;

  void FormShow(TComponent* Sender) override;
  void FormClose(TComponent* Sender, TCloseAction& Action) override;
  // The panels of the species (the row's own when none is given).
  void MostraPaineis(const QString& especie = QString());
  void LimparCampos();
  void b_nota_saidaClick(TComponent* Sender);
  void NotaSaidaExit();
  // The checks before each post of Q_FreteCTRCNota (installed while shown).
  void ValidaNota();
  // Run after the editor closed (the bill editor reads its rows again).
  std::function<void()> aoFechar;

 private:
  zorda::data::Field& f(const char* coluna) const;
  QHash<QString, TDBEdit*> campos1A_;
  QString especieMostrada_;
};

extern ZORDA_TRANSPORT_INTEGRATIONS_EXPORT LibraryGlobal<TF_Frete_CTRC_Nota> F_Frete_CTRC_Nota;

}  // namespace zorda::transport::integrations
