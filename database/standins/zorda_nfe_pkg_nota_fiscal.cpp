// ZORDA_NFE.PKG_NOTA_FISCAL.ATUALIZA_LINHA_DIGITAVEL(p_sequencial_romaneio, p_codigo_empresa): writes
// the digitable lines of the boletos of each invoice of the load and its child loads (company given)
// into the invoice's NF-e (ZORDA_NFE.NOTA_FISCAL.LINHA_DIGITAVEL), one line per receivable title
// related to the invoice, by due date, separated by " / ". An invoice without any digitable line keeps
// what its NF-e had. No commit: billing commits right after the call in its own block.
// ZORDA_NFE.PKG_NOTA_FISCAL.LINHA_DIGITAVEL_NOTA(p_sequencial_nota): the digitable lines stored on the
// NF-e of that invoice (NOTA_FISCAL.SEQUENCIAL_NOTA), NULL when none.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

#include <QStringList>

namespace zorda::database::standins {

void registerZordaNfePkgNotaFiscal(ora::Registry& registry) {
  registry.add(function(QStringLiteral("ZORDA_NFE.PKG_NOTA_FISCAL.LINHA_DIGITAVEL_NOTA"),
                        {in(QStringLiteral("P_SEQUENCIAL_NOTA"), ora::OraType::number())}, ora::OraType::varchar2(4000),
                        [](ora::CallContext& c) {
                          if (c.arg(0).isNull()) return;
                          c.result = queryValue(c.session,
                                                QStringLiteral("SELECT MAX(LINHA_DIGITAVEL) FROM ZORDA_NFE.NOTA_FISCAL"
                                                               " WHERE SEQUENCIAL_NOTA = :S"),
                                                {{QStringLiteral("S"), c.arg(0)}});
                        }));
  registry.add(procedure(
      QStringLiteral("ZORDA_NFE.PKG_NOTA_FISCAL.ATUALIZA_LINHA_DIGITAVEL"),
      {in(QStringLiteral("P_SEQUENCIAL_ROMANEIO"), ora::OraType::number()),
       in(QStringLiteral("P_CODIGO_EMPRESA"), ora::OraType::number())},
      [](ora::CallContext& c) {
        auto notas = c.session.prepare(QStringLiteral(
            "SELECT NS.SEQUENCIAL_NOTA_SAIDA, NS.ID_NOTA_FISCAL FROM ZORDA_MAT.NOTA_SAIDA NS, ZORDA_VEN.ROMANEIO R"
            " WHERE R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO AND NS.ID_NOTA_FISCAL IS NOT NULL"
            " AND NS.CODIGO_EMPRESA = :E"
            " AND (R.SEQUENCIAL_ROMANEIO = :R OR R.SEQUENCIAL_ROMANEIO_MESTRE = :R)"
            " ORDER BY NS.SEQUENCIAL_NOTA_SAIDA"));
        notas->bind(QStringLiteral("R"), c.arg(0));
        notas->bind(QStringLiteral("E"), c.arg(1));
        notas->execute();
        std::vector<std::pair<ora::Value, ora::Value>> lista;
        while (notas->next()) lista.emplace_back(notas->value(0), notas->value(1));
        for (const auto& [nota, nfe] : lista) {
          auto linhas = c.session.prepare(QStringLiteral(
              "SELECT T.LINHA_DIGITAVEL_BOLETO FROM ZORDA_FIN.TITULO_RECEBER T, ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER RT"
              " WHERE RT.SEQUENCIAL_NOTA_SAIDA = :N AND T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER"
              " AND T.LINHA_DIGITAVEL_BOLETO IS NOT NULL ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO"));
          linhas->bind(QStringLiteral("N"), nota);
          linhas->execute();
          QStringList texto;
          while (linhas->next()) texto << linhas->value(0).debugText();
          if (texto.isEmpty()) continue;
          c.session.execute(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET LINHA_DIGITAVEL = :L WHERE ID_NOTA_FISCAL = :ID"),
                            {{QStringLiteral("L"), ora::Value::text(texto.join(QStringLiteral(" / ")))},
                             {QStringLiteral("ID"), nfe}});
        }
      }));
}

}  // namespace zorda::database::standins
