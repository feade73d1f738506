#pragma once
// TF_Entidade2_ClienteLinha, "Preferências por Linha de Produto": one product line of the customer
// (ZORDA_VEN.LINHA_CLIENTE, the oldest goods it accepts) edited on the customer form's list handed to
// Prepara, with the SIF codes the customer refuses for it (ZORDA_VEN.RESTRICAO_SIF_CLIENTE), typed in
// their grid and written at once; the line is saved before its first SIF code.

#include "entities/zorda_entities_export.h"
#include "framework/C_DetailGrid5.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"

namespace zorda::entities {

using namespace zorda::ui;

class ZORDA_ENTITIES_EXPORT TF_Entidade2_ClienteLinha : public zorda::framework::TF_DetailGrid5 {
 public:
  explicit TF_Entidade2_ClienteLinha(TComponent* owner);
  ~TF_Entidade2_ClienteLinha() override;
  const char* className() const override { return "TF_Entidade2_ClienteLinha"; }
  // The customer's line list (its rows ID_LINHA_CLIENTE, SEQUENCIAL_LINHA, CODIGO_CLIENTE,
  // LIMITE_DATA_PRODUCAO, CODIGO_LINHA and DESCRICAO) and the customer.
  void Prepara(zorda::data::Query* Lista, const QVariant& CodigoCliente);

  TDBEdit *dbCodigoLinha, *txtLinha, *dbLimiteProducao;
  TSpeedButton *psqLinha, *b_addRestricao, *b_ExcluiRestricao;
  TDBGrid* dbgRestricao;
  zorda::data::DataSource dsLista;
  zorda::data::Query Q_RestricaoSIFCliente;
  zorda::data::DataSource DS_RestricaoSIFCliente{&Q_RestricaoSIFCliente};
  zorda::data::UpdateSql UPD_RestricaoSIFCliente;

  void FormShow(TComponent* Sender) override;
  void dbCodigoLinhaExit(TComponent* Sender);
  void psqLinhaClick(TComponent* Sender);
  void b_addRestricaoClick(TComponent* Sender);
  void b_ExcluiRestricaoClick(TComponent* Sender);

 private:
  zorda::data::Query* lista_ = nullptr;
  QVariant cliente_;
  bool editandoLinha() const;
  void salvaLinha();
};

}  // namespace zorda::entities
