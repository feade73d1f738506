// ZORDA_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_TRIBUTACAO_ITEM(p_sequencial_nota): the invoice's automatic tax
// lines in ZORDA_MAT.TRIBUTACAO_ENTRADA (ORIGEM 'A'), one per tax type whose items' values add up to
// more than 0: 1 ICMS (VALOR_ICMS), 2 IPI (VALOR_IPI), 3 PIS (VALOR_PIS), 4 COFINS (VALOR_COFINS),
// each with the items' total as base and the tax value as IMPOSTO_CREDITADO. Automatic lines already
// there are left alone (the callers delete them first); typed lines ('M') are never touched. Runs in
// the caller's transaction.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

void registerZordaMatPkgTributacaoEntrada(ora::Registry& registry) {
  registry.add(procedure(QStringLiteral("ZORDA_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_TRIBUTACAO_ITEM"),
                         {in(QStringLiteral("P_SEQUENCIAL_NOTA"), ora::OraType::number())}, [](ora::CallContext& c) {
                           static const char* const colunas[] = {"VALOR_ICMS", "VALOR_IPI", "VALOR_PIS", "VALOR_COFINS"};
                           for (int tipo = 1; tipo <= 4; ++tipo)
                             c.session.execute(
                                 QStringLiteral("INSERT INTO ZORDA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA,"
                                                " SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, BASE_CALCULO, IMPOSTO_CREDITADO, ORIGEM)"
                                                " SELECT ZORDA_MAT.SQ_TRIBUTACAO_ENTRADA.NEXTVAL, :N, %1, B, V, 'A' FROM"
                                                " (SELECT SUM(NVL(VALOR_TOTAL, 0)) B, SUM(NVL(%2, 0)) V FROM ZORDA_MAT.ITEM_ENTRADA"
                                                "   WHERE SEQUENCIAL_NOTA_ENTRADA = :N) WHERE V > 0")
                                     .arg(tipo)
                                     .arg(QLatin1String(colunas[tipo - 1])),
                                 {{QStringLiteral("N"), c.arg(0)}});
                         }));
}

}  // namespace zorda::database::standins
