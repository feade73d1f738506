#pragma once
// TF_Simulador_Credito, "Simulador de Crédito" (a TFilter): the requested value in the quantity of a
// crop it buys at a base date (ZORDA_AGR.PKG_CPR.CONVERTE_VALOR_UNIDADE), in the crop's unit, in
// hectares of its average yield and in kilograms. The caller sets `valor`, shows the dialog and reads
// `valor` back: OK stores the value field, Cancel leaves it.

#include "entities/zorda_entities_export.h"
#include "framework/C_Filter.h"
#include "platform/data/datasource.h"
#include "platform/data/memtable.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

namespace zorda::entities {

using namespace zorda::ui;

class ZORDA_ENTITIES_EXPORT TF_Simulador_Credito : public zorda::framework::TFilter {
 public:
  explicit TF_Simulador_Credito(TComponent* owner);
  ~TF_Simulador_Credito() override;
  const char* className() const override { return "TF_Simulador_Credito"; }

  double valor = 0;
  TDBEdit *edValor, *edCultura, *edDataBase, *edQuantidade, *edQuantidadeHA, *edQuantidadeKG;
  TLabel *lbCultura, *lbUnidade;
  TSpeedButton* sbCultura;
  // The dialog's fields, one row kept in edit.
  zorda::data::MemTable Campos;
  zorda::data::DataSource dsCampos{&Campos};
  zorda::data::Query Q_Calculo_Quantidade, Q_Calculo_Conversao;

  void FormShow(TComponent* Sender) override;
  void B_OKClick(TComponent* Sender) override;
  void edCulturaExit(TComponent* Sender);
  void edDataBaseExit(TComponent* Sender);
  void edQuantidadeExit(TComponent* Sender);
  void sbCulturaClick(TComponent* Sender);
  // Value to quantity (then hectares and kilograms); quantity to hectares and kilograms.
  void CalculaQuantidade();
  void CalculaConversao();
};

}  // namespace zorda::entities
