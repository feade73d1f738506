// The supplier advances as the supplier-XML import reads them when it lists the open advances of the
// sender. Both read only.
//
// - ZORDA_FIN.PKG_ADIANTAMENTO_FORNECEDOR.VALOR_RESSARCIMENTO(p_id_adiantamento_fornecedor): what the
//   supplier paid back of the advance (VALOR_RESSARCIDO); 0 for a null or unknown advance.
// - ZORDA_FIN.PKG_TITULO_PAGAR.VALORCOMPENSACAOADIANTAMENTO(p_sequencial_titulo_pagar): what other
//   payables already took from the advance of the title (VALOR_COMPENSADO of its advance); 0 for a
//   title without one.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

void registerZordaFinPkgAdiantamentoFornecedor(ora::Registry& registry) {
  registry.add(readsOnly(function(
      QStringLiteral("ZORDA_FIN.PKG_ADIANTAMENTO_FORNECEDOR.VALOR_RESSARCIMENTO"),
      {in(QStringLiteral("P_ID_ADIANTAMENTO_FORNECEDOR"), ora::OraType::number())}, ora::OraType::number(), [](ora::CallContext& c) {
        c.result = queryValue(c.session,
                              QStringLiteral("SELECT NVL(MAX(VALOR_RESSARCIDO), 0) FROM ZORDA_FIN.ADIANTAMENTO_FORNECEDOR"
                                             " WHERE ID_ADIANTAMENTO_FORNECEDOR = :A"),
                              {{QStringLiteral("A"), c.arg(0)}});
      })));
  registry.add(readsOnly(function(
      QStringLiteral("ZORDA_FIN.PKG_TITULO_PAGAR.VALORCOMPENSACAOADIANTAMENTO"),
      {in(QStringLiteral("P_SEQUENCIAL_TITULO_PAGAR"), ora::OraType::number())}, ora::OraType::number(), [](ora::CallContext& c) {
        c.result = queryValue(c.session,
                              QStringLiteral("SELECT NVL(MAX(A.VALOR_COMPENSADO), 0) FROM ZORDA_FIN.TITULO_PAGAR T"
                                             " JOIN ZORDA_FIN.ADIANTAMENTO_FORNECEDOR A"
                                             " ON A.ID_ADIANTAMENTO_FORNECEDOR = T.ID_ADIANTAMENTO_FORNECEDOR"
                                             " WHERE T.SEQUENCIAL_TITULO_PAGAR = :T"),
                              {{QStringLiteral("T"), c.arg(0)}});
      })));
}

}  // namespace zorda::database::standins
