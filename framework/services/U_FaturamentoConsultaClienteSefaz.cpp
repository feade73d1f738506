/*
 * Selects a load together with its child loads: a load without a master counts as its own master.
 */
#include "framework/services/U_FaturamentoConsultaClienteSefaz.h"

namespace zorda::framework::services {


QString TF_FaturamentoConsultaClienteSefaz::listaSql() const {
  return listaPedidos(QStringLiteral("NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) = :ROMANEIO"),
               QStringLiteral("NVL(CP.GERAR_NOTA_REMESSA, 1)"));
}

}  // namespace zorda::framework::services
