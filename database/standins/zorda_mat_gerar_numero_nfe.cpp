// ZORDA_MAT.GERAR_NUMERO_NFE(codigo_empresa, tipo): the number of an invoice the company prints itself
// for an entry: 'NE' an own inbound invoice, 'DS' an own return invoice, 'NEP' an own rural-producer
// NF-e. The numbers of one company and kind follow each other: one more than the highest NOTA_ENTRADA
// among the company's invoices of categories that print their own invoice (IMPRIME_NOTA_DEVOLUCAO 1)
// of that kind ('DS': return categories, DEVOLUCAO 1; 'NE' and 'NEP': the others), 1 for the first.
// Runs in the caller's transaction; two sessions numbering at once must hold the tables' lock (the
// inbound save rules lock NOTA_SAIDA and NOTA_ENTRADA for own return invoices in production).
// 'NS' numbers an outgoing NF-e: one more than the highest NOTA_SAIDA among the company's outgoing
// invoices of categories with fiscal validity (GERA_DOC_SEM_VALIDADE_FISCAL not 1), 1 for the first.
// Another kind is ORA-20001.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"
#include "platform/engine/oraerror.h"

namespace zorda::database::standins {

void registerZordaMatGerarNumeroNfe(ora::Registry& registry) {
  registry.add(function(
      QStringLiteral("ZORDA_MAT.GERAR_NUMERO_NFE"),
      {in(QStringLiteral("P_CODIGO_EMPRESA"), ora::OraType::number()), in(QStringLiteral("P_TIPO"), ora::OraType::varchar2(3))},
      ora::OraType::number(10), [](ora::CallContext& c) {
        const QString tipo = c.arg(1).isNull() ? QString() : c.arg(1).asText();
        if (tipo == QLatin1String("NS")) {
          const ora::Value maior = queryValue(
              c.session,
              QStringLiteral("SELECT NVL(MAX(N.NOTA_SAIDA), 0) FROM ZORDA_MAT.NOTA_SAIDA N"
                             " LEFT JOIN ZORDA_VEN.CATEGORIA_PEDIDO C ON C.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO"
                             " WHERE N.CODIGO_EMPRESA = :E AND NVL(C.GERA_DOC_SEM_VALIDADE_FISCAL, 0) <> 1"),
              {{QStringLiteral("E"), c.arg(0)}});
          c.result = ora::Value::integer(maior.asInteger() + 1);
          return;
        }
        if (tipo != QLatin1String("NE") && tipo != QLatin1String("DS") && tipo != QLatin1String("NEP"))
          throw ora::OraError(20001, QStringLiteral("Tipo de numeração inválido: ") + tipo);
        const ora::Value maior = queryValue(
            c.session,
            QStringLiteral("SELECT NVL(MAX(N.NOTA_ENTRADA), 0) FROM ZORDA_MAT.NOTA_ENTRADA N"
                           " JOIN ZORDA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA"
                           " WHERE N.CODIGO_EMPRESA = :E AND C.IMPRIME_NOTA_DEVOLUCAO = 1 AND NVL(C.DEVOLUCAO, 0) = :D"),
            {{QStringLiteral("E"), c.arg(0)}, {QStringLiteral("D"), ora::Value::integer(tipo == QLatin1String("DS") ? 1 : 0)}});
        c.result = ora::Value::integer(maior.asInteger() + 1);
      }));
}

}  // namespace zorda::database::standins
