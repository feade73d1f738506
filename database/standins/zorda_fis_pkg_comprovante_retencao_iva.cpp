// ZORDA_FIS.PKG_COMPROVANTE_RETENCAO_IVA.RETORNA_TITULOS_COMPROVANTE(p_id_relacionamento): the payable
// titles an IVA withholding receipt covers, as the receipt prints them: the titles' numbers of the
// receipt's rows (ZORDA_FIS.COMPROVANTE_RETENCAO_IVA of that ID_RELACIONAMENTO_RETENCAO_IVA) in the
// order they were withheld, each once, joined with ", "; null for a receipt without rows.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

#include <QStringList>

namespace zorda::database::standins {

void registerZordaFisPkgComprovanteRetencaoIva(ora::Registry& registry) {
  registry.add(function(QStringLiteral("ZORDA_FIS.PKG_COMPROVANTE_RETENCAO_IVA.RETORNA_TITULOS_COMPROVANTE"),
                        {in(QStringLiteral("P_ID_RELACIONAMENTO"), ora::OraType::number())}, ora::OraType::varchar2(4000),
                        [](ora::CallContext& c) {
                          auto q = c.session.prepare(QStringLiteral(
                              "SELECT NVL(NUMERO_TITULO, TO_CHAR(SEQUENCIAL_TITULO_PAGAR)) FROM ZORDA_FIS.COMPROVANTE_RETENCAO_IVA"
                              " WHERE ID_RELACIONAMENTO_RETENCAO_IVA = :R ORDER BY ID_COMPROVANTE_RETENCAO_IVA"));
                          q->bind(QStringLiteral("R"), c.arg(0));
                          q->execute();
                          QStringList titulos;
                          while (q->next()) {
                            if (q->value(0).isNull()) continue;
                            const QString t = q->value(0).asText().trimmed();
                            if (!titulos.contains(t)) titulos << t;
                          }
                          c.result = titulos.isEmpty() ? ora::Value() : ora::Value::text(titulos.join(QStringLiteral(", ")));
                        }));
}

}  // namespace zorda::database::standins
