#pragma once
// The client registry check when a load is billed: the load and its child loads.

#include "framework/services/ConsultaClienteSefaz.h"
#include "framework/services/zorda_services_export.h"

namespace zorda::framework::services {

class ZORDA_SERVICES_EXPORT TF_FaturamentoConsultaClienteSefaz : public TConsultaClienteSefazBase {
 public:
  explicit TF_FaturamentoConsultaClienteSefaz(TComponent* owner)
      : TConsultaClienteSefazBase(owner, QStringLiteral("F_FaturamentoConsultaClienteSefaz")) {}
  const char* className() const override { return "TF_FaturamentoConsultaClienteSefaz"; }

 protected:
  QString listaSql() const override;
  QString colunaSituacao() const override { return QStringLiteral("SITUACAO_SEFAZ_FATURAMENTO"); }
  QString statusPessoaFisica() const override { return QStringLiteral(" HABILITADO      |     NAO    |"); }
};

}  // namespace zorda::framework::services
