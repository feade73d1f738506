#pragma once
// TF_ManifestoCargaDetalhe, "Manifesto Carga Detalhe": one cargo manifest of the manifest list's
// query: its number (one series over all companies), date, observation, the freight bill it belongs
// to and the outgoing invoices it lists. F8 adds the invoices the bill names in NOTAS_MANIFESTO.

#include "framework/C_DetailGrid2.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "transport/integrations/U_ManifestoCarga_Notas.h"
#include "transport/integrations/zorda_transport_integrations_export.h"

#include <optional>
#include <vector>

namespace zorda::transport::integrations {

using namespace zorda::ui;

class ZORDA_TRANSPORT_INTEGRATIONS_EXPORT TF_ManifestoCargaDetalhe : public zorda::framework::TF_DetailGrid2 {
 public:
  explicit TF_ManifestoCargaDetalhe(TComponent* owner);
  ~TF_ManifestoCargaDetalhe() override;
  const char* className() const override { return "TF_ManifestoCargaDetalhe"; }

  zorda::data::DataSource DS_Manifesto;
  zorda::data::Query Q_Itens;
  zorda::data::UpdateSql UpdateSQL_Itens;
  zorda::data::DataSource DS_Itens{&Q_Itens};
  TDBEdit *E_Numero, *E_DataEmissao, *E_Observacao, *E_Frete;
  TSpeedButton *SpeedButton1, *SpeedButton2, *b_Exclui;
  TDBGrid* DBGrid1;

  // The bill's invoice numbers, as the last "Frete CTRC" exit read them.
  QString notasManifesto;

  void FormShow(TComponent* Sender) override;
  void AbreItens();
  void FreteExit();
  void SpeedButton1Click(TComponent* Sender);
  void SpeedButton2Click(TComponent* Sender);
  void b_ExcluiClick(TComponent* Sender);

 private:
  zorda::data::Field& f(const char* coluna) const;
  // The first bill of the number typed, any company: its key (0 when none) and NOTAS_MANIFESTO.
  double localizaFrete();
};

}  // namespace zorda::transport::integrations
