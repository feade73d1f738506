#pragma once
// The client registry check when a load is recorded for expedition: the load's own orders, only those
// leaving from 'L' when the load leaves from 'M'.

#include "framework/services/ConsultaClienteSefaz.h"
#include "framework/services/zorda_services_export.h"

namespace zorda::framework::services {

class ZORDA_SERVICES_EXPORT TF_ExpedicaoNovoConsultaClienteSefaz : public TConsultaClienteSefazBase {
 public:
  explicit TF_ExpedicaoNovoConsultaClienteSefaz(TComponent* owner)
      : TConsultaClienteSefazBase(owner, QStringLiteral("F_ExpedicaoNovoConsultaClienteSefaz")) {}
  const char* className() const override { return "TF_ExpedicaoNovoConsultaClienteSefaz"; }

 protected:
  QString listaSql() const override;
  QString colunaSituacao() const override { return QStringLiteral("SITUACAO_SEFAZ_EXPEDICAO"); }
  QString statusPessoaFisica() const override { return QStringLiteral(" HABILITADO      |     NÃO    |"); }
};

}  // namespace zorda::framework::services
