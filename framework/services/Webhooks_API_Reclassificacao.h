#pragma once
// Builds the stock-reclassification document of a production order ("OP", "EP"), an inbound invoice
// ("NF") or a billed load ("FAT") and sends it to the webhooks service through TConexao.

#include "framework/services/zorda_services_export.h"
#include "platform/data/query.h"
#include "platform/ui/component.h"

namespace zorda::framework::services {

class ZORDA_SERVICES_EXPORT TReclassificacao : public ui::TComponent {
 public:
  explicit TReclassificacao(ui::TComponent* owner = nullptr);
  const char* className() const override { return "TReclassificacao"; }

  // "OK" on success or when there is nothing to send, else the error text.
  QString Post_Reclassificacao(const QString& AId_Reclassificacao, const QString& AOperacao,
                               const QString& ATipoReclassificacao, const QString& AJsonRetorno);

  // On "Data_Base", parameters :id_reclassificacao and :tipo (Webhooks_API_Reclassificacao_sql.h). The
  // header gives codigo_empresa, data and documento; the items the origin and destination product,
  // warehouse, quantity and weight.
  zorda::data::Query Cabecalho;
  zorda::data::Query TItemReclassificacao;
};

extern ZORDA_SERVICES_EXPORT ui::LibraryGlobal<TReclassificacao> Reclassificacao;

}  // namespace zorda::framework::services
