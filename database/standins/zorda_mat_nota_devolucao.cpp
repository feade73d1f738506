// The figures of an inbound invoice that books a customer return, as the return print statements call
// them (each takes the inbound invoice's SEQUENCIAL_NOTA_ENTRADA; a NULL invoice gives NULL):
// - ZORDA_MAT.F_BASE_ICMS, F_VALOR_ICMS, F_VALOR_IPI: the sums of its items' BASE_CALCULO_ICMS,
//   VALOR_ICMS, VALOR_IPI (ZORDA_MAT.ITEM_ENTRADA); 0 without items.
// - ZORDA_MAT.F_ALIQUOTA_ICMS: the highest ICMS rate of its items; 0 without any.
// - ZORDA_MAT.NATUREZA_DEVOLUCAO and F_NATUREZA_OPERACAO: the reverse nature
//   (NATUREZA_OPERACAO.CODIGO_NATUREZA_REVERSA) of the first ICMS line of the first outgoing invoice the
//   return brings back.
// - ZORDA_FIS.BASE_ICMS_SUBSTITUICAO_ENTR, VALOR_ICMS_SUBSTITUICAO_ENTR: the sums of its items'
//   BASE_CALCULO_ICMS_ST_RETIDO and VALOR_ICMS_ST_RETIDO; 0 without items.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

namespace {

ora::Routine porNotaEntrada(const char* nome, const QString& sql) {
  return function(QLatin1String(nome), {in(QStringLiteral("P_SEQUENCIAL_NOTA_ENTRADA"), ora::OraType::number())},
                  ora::OraType::number(), [sql](ora::CallContext& c) {
                    if (c.arg(0).isNull())
                      return;
                    c.result = queryValue(c.session, sql, {{QStringLiteral("S"), c.arg(0)}});
                  });
}

QString soma(const char* coluna) {
  return QStringLiteral("SELECT NVL(SUM(%1), 0) FROM ZORDA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :S")
      .arg(QLatin1String(coluna));
}

const char* kNaturezaReversa =
    "SELECT MIN(N.CODIGO_NATUREZA_REVERSA) FROM ZORDA_MAT.NATUREZA_OPERACAO N"
    " WHERE N.CODIGO_NATUREZA_OPERACAO = ("
    "  SELECT MIN(T.CODIGO_NATUREZA_OPERACAO) FROM ZORDA_FIS.TRIBUTACAO_SAIDA T"
    "   WHERE T.TIPO_IMPOSTO = 1 AND T.SEQUENCIAL_NOTA_SAIDA = ("
    "    SELECT MIN(DN.SEQUENCIAL_NOTA_SAIDA) FROM ZORDA_VEN.DEVOLUCAO_CLIENTE D, ZORDA_VEN.DEVOLUCAO_CLIENTE_NOTA DN"
    "     WHERE D.SEQUENCIAL_NOTA_ENTRADA = :S AND DN.ID_DEVOLUCAO_CLIENTE = D.ID_DEVOLUCAO_CLIENTE))";

}  // namespace

void registerZordaMatNotaDevolucao(ora::Registry& registry) {
  registry.add(porNotaEntrada("ZORDA_MAT.F_BASE_ICMS", soma("BASE_CALCULO_ICMS")));
  registry.add(porNotaEntrada("ZORDA_MAT.F_VALOR_ICMS", soma("VALOR_ICMS")));
  registry.add(porNotaEntrada("ZORDA_MAT.F_VALOR_IPI", soma("VALOR_IPI")));
  registry.add(porNotaEntrada("ZORDA_MAT.F_ALIQUOTA_ICMS",
                              QStringLiteral("SELECT NVL(MAX(ALIQUOTA_ICMS), 0) FROM ZORDA_MAT.ITEM_ENTRADA"
                                             " WHERE SEQUENCIAL_NOTA_ENTRADA = :S")));
  registry.add(porNotaEntrada("ZORDA_FIS.BASE_ICMS_SUBSTITUICAO_ENTR", soma("BASE_CALCULO_ICMS_ST_RETIDO")));
  registry.add(porNotaEntrada("ZORDA_FIS.VALOR_ICMS_SUBSTITUICAO_ENTR", soma("VALOR_ICMS_ST_RETIDO")));
  registry.add(porNotaEntrada("ZORDA_MAT.NATUREZA_DEVOLUCAO", QLatin1String(kNaturezaReversa)));
  registry.add(porNotaEntrada("ZORDA_MAT.F_NATUREZA_OPERACAO", QLatin1String(kNaturezaReversa)));
}

}  // namespace zorda::database::standins
