// ZORDA_FIN.PKG_TIPO_CLIENTE.ATUALIZAR_TABELA_PRECO_CLIENTE(sequencial_tipo_cliente, codigo_cliente):
// the customer's price tables follow its client type's standard set. Here the set is the type's one
// standard table (TIPO_CLIENTE.SEQUENCIAL_TABELA_PRECO): the customer's rows are replaced by that
// table as the default. A type that does not impose its tables leaves the rows as they are. Raises
// ORA-20001 for an unknown type or customer, or a type imposing tables without naming one.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

void registerZordaFinPkgTipoCliente(ora::Registry& registry) {
  registry.add(procedure(
      QStringLiteral("ZORDA_FIN.PKG_TIPO_CLIENTE.ATUALIZAR_TABELA_PRECO_CLIENTE"),
      {in(QStringLiteral("P_SEQUENCIAL_TIPO_CLIENTE"), ora::OraType::number()),
       in(QStringLiteral("P_CODIGO_CLIENTE"), ora::OraType::number())},
      [](ora::CallContext& c) {
        ora::Session& s = c.session;
        const QHash<QString, ora::Value> tipo{{QStringLiteral("T"), c.arg(0)}};
        if (queryValue(s, QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.TIPO_CLIENTE WHERE SEQUENCIAL_TIPO_CLIENTE = :T"), tipo)
                .asInteger() == 0)
          throw ora::OraError(20001, QStringLiteral("Tipo de cliente não encontrado."));
        if (queryValue(s, QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :C"),
                       {{QStringLiteral("C"), c.arg(1)}})
                .asInteger() == 0)
          throw ora::OraError(20001, QStringLiteral("Cliente não encontrado."));
        if (queryValue(s, QStringLiteral("SELECT NVL(UTILIZA_TABELA_PRECO_PADRAO, 0) FROM ZORDA_FIN.TIPO_CLIENTE"
                                         " WHERE SEQUENCIAL_TIPO_CLIENTE = :T"),
                       tipo)
                .asInteger() != 1)
          return;
        const ora::Value tabela = queryValue(
            s, QStringLiteral("SELECT SEQUENCIAL_TABELA_PRECO FROM ZORDA_FIN.TIPO_CLIENTE WHERE SEQUENCIAL_TIPO_CLIENTE = :T"), tipo);
        if (tabela.isNull())
          throw ora::OraError(20001, QStringLiteral("Tipo de cliente sem tabela de preço padrão."));
        s.execute(QStringLiteral("DELETE FROM ZORDA_FIN.CLIENTE_TABELA_PRECO WHERE CODIGO_CLIENTE = :C"),
                  {{QStringLiteral("C"), c.arg(1)}});
        s.execute(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE_TABELA_PRECO (ID_CLIENTE_TABELA_PRECO, CODIGO_CLIENTE,"
                                 " SEQUENCIAL_TABELA_PRECO, PADRAO) VALUES (ZORDA_FIN.SQ_CLIENTE_TABELA_PRECO.NEXTVAL, :C, :S, 1)"),
                  {{QStringLiteral("C"), c.arg(1)}, {QStringLiteral("S"), tabela}});
      }));
}

}  // namespace zorda::database::standins
