// The tax figures of an outgoing invoice, read from its tax lines (ZORDA_FIS.TRIBUTACAO_SAIDA:
// TIPO_IMPOSTO 1 ICMS, 2 IPI, 3 PIS, 4 COFINS), as the invoice print statements call them:
// - ZORDA_VEN.CODIGO_NATUREZA(seq_nota): the nature of operation of its first ICMS line (lowest
//   CONTADOR); ZORDA_VEN.DESCRICAO_NATUREZA(seq_nota): that nature's name (ZORDA_MAT.NATUREZA_OPERACAO).
// - ZORDA_FIS.BASE_ICMS, VALOR_ICMS, VALOR_IPI (seq_nota): the sums of BASE_CALCULO or
//   IMPOSTO_DEBITADO over its lines of that tax; 0 without any.
// - ZORDA_FIS.BASE_ICMS_SUBSTITUICAO, VALOR_ICMS_SUBSTITUICAO (seq_nota): the sums of its items' ST
//   base and value (ZORDA_VEN.ITEM_SAIDA_PRODUTO), no tax line carrying the substitution; 0 without any.
// - ZORDA_FIS.ALIQUOTA_ICMS(seq_nota): the rate of its first ICMS line; 0 without any.
// A NULL invoice gives NULL.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

namespace {

ora::Routine porNota(const char* nome, const QString& sql) {
  return function(QLatin1String(nome), {in(QStringLiteral("P_SEQUENCIAL_NOTA_SAIDA"), ora::OraType::number())},
                  ora::OraType::number(), [sql](ora::CallContext& c) {
                    if (c.arg(0).isNull())
                      return;
                    c.result = queryValue(c.session, sql, {{QStringLiteral("S"), c.arg(0)}});
                  });
}

ora::Routine somaItens(const char* nome, const char* coluna) {
  return porNota(nome, QStringLiteral("SELECT NVL(SUM(%1), 0) FROM ZORDA_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = :S")
                           .arg(QLatin1String(coluna)));
}

ora::Routine soma(const char* nome, const char* coluna, int tipo) {
  const QString sql = QStringLiteral("SELECT NVL(SUM(%1), 0) FROM ZORDA_FIS.TRIBUTACAO_SAIDA"
                                     " WHERE SEQUENCIAL_NOTA_SAIDA = :S AND TIPO_IMPOSTO = %2")
                          .arg(QLatin1String(coluna))
                          .arg(tipo);
  return function(QLatin1String(nome), {in(QStringLiteral("P_SEQUENCIAL_NOTA_SAIDA"), ora::OraType::number())},
                  ora::OraType::number(), [sql](ora::CallContext& c) {
                    if (c.arg(0).isNull())
                      return;
                    c.result = queryValue(c.session, sql, {{QStringLiteral("S"), c.arg(0)}});
                  });
}

const char* kPrimeiraNatureza =
    "(SELECT T.CODIGO_NATUREZA_OPERACAO FROM ZORDA_FIS.TRIBUTACAO_SAIDA T"
    "  WHERE T.SEQUENCIAL_NOTA_SAIDA = :S AND T.TIPO_IMPOSTO = 1"
    "    AND T.CONTADOR = (SELECT MIN(X.CONTADOR) FROM ZORDA_FIS.TRIBUTACAO_SAIDA X"
    "                       WHERE X.SEQUENCIAL_NOTA_SAIDA = :S AND X.TIPO_IMPOSTO = 1))";

}  // namespace

void registerZordaFisImpostosNota(ora::Registry& registry) {
  registry.add(soma("ZORDA_FIS.BASE_ICMS", "BASE_CALCULO", 1));
  registry.add(soma("ZORDA_FIS.VALOR_ICMS", "IMPOSTO_DEBITADO", 1));
  registry.add(soma("ZORDA_FIS.VALOR_IPI", "IMPOSTO_DEBITADO", 2));
  registry.add(somaItens("ZORDA_FIS.BASE_ICMS_SUBSTITUICAO", "BASE_CALCULO_ICMS_ST"));
  registry.add(function(QStringLiteral("ZORDA_FIS.ALIQUOTA_ICMS"),
                        {in(QStringLiteral("P_SEQUENCIAL_NOTA_SAIDA"), ora::OraType::number())}, ora::OraType::number(),
                        [](ora::CallContext& c) {
                          if (c.arg(0).isNull())
                            return;
                          c.result = queryValue(c.session,
                                                QStringLiteral("SELECT NVL(MIN(T.ALIQUOTA), 0) FROM ZORDA_FIS.TRIBUTACAO_SAIDA T"
                                                               " WHERE T.SEQUENCIAL_NOTA_SAIDA = :S AND T.TIPO_IMPOSTO = 1"
                                                               "   AND T.CONTADOR = (SELECT MIN(X.CONTADOR) FROM ZORDA_FIS.TRIBUTACAO_SAIDA X"
                                                               "  WHERE X.SEQUENCIAL_NOTA_SAIDA = :S AND X.TIPO_IMPOSTO = 1)"),
                                                {{QStringLiteral("S"), c.arg(0)}});
                        }));
  registry.add(somaItens("ZORDA_FIS.VALOR_ICMS_SUBSTITUICAO", "VALOR_ICMS_ST"));
  registry.add(function(QStringLiteral("ZORDA_VEN.CODIGO_NATUREZA"),
                        {in(QStringLiteral("P_SEQUENCIAL_NOTA_SAIDA"), ora::OraType::number())}, ora::OraType::number(),
                        [](ora::CallContext& c) {
                          if (c.arg(0).isNull())
                            return;
                          c.result = queryValue(c.session, QStringLiteral("SELECT ") + QLatin1String(kPrimeiraNatureza) +
                                                               QStringLiteral(" FROM DUAL"),
                                                {{QStringLiteral("S"), c.arg(0)}});
                        }));
  registry.add(function(QStringLiteral("ZORDA_VEN.DESCRICAO_NATUREZA"),
                        {in(QStringLiteral("P_SEQUENCIAL_NOTA_SAIDA"), ora::OraType::number())},
                        ora::OraType::varchar2(4000), [](ora::CallContext& c) {
                          if (c.arg(0).isNull())
                            return;
                          c.result = queryValue(c.session,
                                                QStringLiteral("SELECT N.NOME FROM ZORDA_MAT.NATUREZA_OPERACAO N"
                                                               " WHERE N.CODIGO_NATUREZA_OPERACAO = ") +
                                                    QLatin1String(kPrimeiraNatureza),
                                                {{QStringLiteral("S"), c.arg(0)}});
                        }));
}

}  // namespace zorda::database::standins
