/*
 * Narrows the shared order list to one load; a null LOCAL_EXPEDICAO on the load counts as not 'M'
 * and keeps its orders.
 */
#include "framework/services/U_ExpedicaoNovoConsultaClienteSefaz.h"

namespace zorda::framework::services {

QString TF_ExpedicaoNovoConsultaClienteSefaz::listaSql() const {
  return listaPedidos(QStringLiteral("PD.SEQUENCIAL_ROMANEIO = :ROMANEIO AND (NVL(R.LOCAL_EXPEDICAO, ' ') <> 'M' OR "
                              "PD.LOCAL_EXPEDICAO = 'L')"),
               QStringLiteral("NVL(CP.GERAR_NOTA_REMESSA, 0)"));
}

}  // namespace zorda::framework::services
