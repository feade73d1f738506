// ZORDA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO(p_sequencial_romaneio, p_automatico): opens the MDF-e of a
// billed load: one ZORDA_FIS.MDFE row in situation 'D' (typing), open for closing, normal emission,
// number the company's next one, series '1', dated today. A load that already has an MDF-e that is
// not cancelled, and a load without invoices (a child load whose orders went with its master), get
// nothing. ORA-20001 for an unknown load. No commit.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"
#include "platform/engine/oraerror.h"

namespace zorda::database::standins {

void registerZordaFisPkgMdfe(ora::Registry& registry) {
  registry.add(procedure(
      QStringLiteral("ZORDA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO"),
      {in(QStringLiteral("P_SEQUENCIAL_ROMANEIO"), ora::OraType::number()),
       in(QStringLiteral("P_AUTOMATICO"), ora::OraType::number())},
      [](ora::CallContext& c) {
        const QHash<QString, ora::Value> r = {{QStringLiteral("R"), c.arg(0)}};
        const ora::Value empresa =
            queryValue(c.session, QStringLiteral("SELECT CODIGO_EMPRESA FROM ZORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R"), r);
        if (empresa.isNull())
          throw ora::OraError(20001, QStringLiteral("Romaneio %1 não encontrado.").arg(c.arg(0).debugText()));
        const ora::Value existe = queryValue(
            c.session,
            QStringLiteral("SELECT (SELECT COUNT(*) FROM ZORDA_FIS.MDFE M WHERE M.SEQUENCIAL_ROMANEIO = :R"
                           " AND NVL(M.SITUACAO_MDFE, 'D') <> 'C') * 1000"
                           " + (SELECT COUNT(*) FROM ZORDA_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_ROMANEIO = :R) FROM DUAL"),
            r);
        const qint64 n = existe.asInteger();
        if (n >= 1000 || n == 0) return;
        c.session.execute(
            QStringLiteral("INSERT INTO ZORDA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO, NUMERO_MDFE, SERIE,"
                           " SITUACAO_MDFE, SITUACAO_FECHAMENTO, FORMA_EMISSAO, DATA_EMISSAO, USUARIO_INCLUSAO)"
                           " SELECT :ID, :E, :R, (SELECT NVL(MAX(M.NUMERO_MDFE), 0) + 1 FROM ZORDA_FIS.MDFE M"
                           " WHERE M.CODIGO_EMPRESA = :E), '1', 'D', 'A', 1, TRUNC(SYSDATE), USER FROM DUAL"),
            {{QStringLiteral("ID"), ora::Value::integer(c.session.nextval(QStringLiteral("ZORDA_FIS"), QStringLiteral("SQ_MDFE")))},
             {QStringLiteral("E"), empresa},
             {QStringLiteral("R"), c.arg(0)}});
      }));
}

}  // namespace zorda::database::standins
