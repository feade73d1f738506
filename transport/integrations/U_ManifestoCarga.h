#pragma once
// TF_ManifestoCarga, "Emissão de Manifesto Carga ": the cargo manifests of a company in the ticked
// situations. The freight bill list creates it hidden for its "&Manifesto": it only holds the
// manifest query, the company and the new-manifest action, which opens the manifest editor.

#include "framework/C_EntryGrid2.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"
#include "transport/integrations/zorda_transport_integrations_export.h"

namespace zorda::transport::integrations {

using namespace zorda::ui;

class ZORDA_TRANSPORT_INTEGRATIONS_EXPORT TF_ManifestoCarga : public zorda::framework::TF_EntryGrid2 {
 public:
  explicit TF_ManifestoCarga(TComponent* owner);
  ~TF_ManifestoCarga() override;
  const char* className() const override { return "TF_ManifestoCarga"; }

  zorda::data::Query Q_ManifestoCarga;
  zorda::data::UpdateSql UpdateSQL1;
  zorda::data::DataSource DS_ManifestoCarga{&Q_ManifestoCarga};
  zorda::data::Query Q_Empresa;
  zorda::data::DataSource DS_Empresa{&Q_Empresa};
  TDBLookupComboBox* DBLookupComboBox1;
  TCheckBox *CheckBox_Geradas, *CheckBox_Impressos, *CheckBox_Cancelados;

  // Started from the freight bill list: a new manifest takes the list's current bill.
  bool frete = false;

  double empresaSelecionada() const;
  // The manifests of the selected company in the ticked situations.
  void AbreManifestos();
  // The new-manifest action: the editor on a new row of Q_ManifestoCarga, shown modally.
  virtual void B_NovoClick(TComponent* Sender);
};

}  // namespace zorda::transport::integrations
