// ZORDA_MAT.PKG_INTEGRACAO_LOG.INSERIR_LOG: one entry of the integration log, written inside the
// caller's transaction (the caller commits or rolls back with its own work).
//   INSERIR_LOG(p_id_integracao_recurso, p_identificador, p_chave, p_situacao, p_jsonenvio,
//               p_jsonretorno, p_mensagemretorno, p_resolve_pendencia, p_id_norvalisapi_contingencia)
// The entry takes the next ZORDA_MAT.SQ_INTEGRACAO_LOG, SYSDATE as its time and creation date, and
// p_resolve_pendencia as RESOLVE_INTEGRACAO. The contingency id names a row of the contingency queue,
// which this database does not keep: it is accepted and not stored.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

void registerZordaMatPkgIntegracaoLog(ora::Registry& registry) {
  const auto texto = [](const char* n) { return in(QString::fromLatin1(n), ora::OraType::varchar2(4000)); };
  const auto numero = [](const char* n) { return in(QString::fromLatin1(n), ora::OraType::number()); };
  const auto longo = [](const char* n) { return in(QString::fromLatin1(n), ora::OraType::clob()); };
  registry.add(procedure(
      QStringLiteral("ZORDA_MAT.PKG_INTEGRACAO_LOG.INSERIR_LOG"),
      {numero("P_ID_INTEGRACAO_RECURSO"), texto("P_IDENTIFICADOR"), texto("P_CHAVE"), texto("P_SITUACAO"), longo("P_JSONENVIO"),
       longo("P_JSONRETORNO"), longo("P_MENSAGEMRETORNO"), numero("P_RESOLVE_PENDENCIA"), numero("P_ID_NORVALISAPI_CONTINGENCIA")},
      [](ora::CallContext& c) {
        c.session.execute(
            QStringLiteral("INSERT INTO ZORDA_MAT.INTEGRACAO_LOG (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, TIMESTAMP_LOG, IDENTIFICADOR,"
                           " CHAVE, SITUACAO, JSON_ENVIO, JSON_RETORNO, MENSAGEM_RETORNO, RESOLVE_INTEGRACAO, DATA_CRIACAO_LOG)"
                           " VALUES (:ID, :RECURSO, SYSDATE, :IDENTIFICADOR, :CHAVE, :SITUACAO, :ENVIO, :RETORNO, :MENSAGEM,"
                           " :RESOLVE, SYSDATE)"),
            {{QStringLiteral("ID"), ora::Value::integer(c.session.nextval(QStringLiteral("ZORDA_MAT"), QStringLiteral("SQ_INTEGRACAO_LOG")))},
             {QStringLiteral("RECURSO"), c.arg(0)},
             {QStringLiteral("IDENTIFICADOR"), c.arg(1)},
             {QStringLiteral("CHAVE"), c.arg(2)},
             {QStringLiteral("SITUACAO"), c.arg(3)},
             {QStringLiteral("ENVIO"), c.arg(4)},
             {QStringLiteral("RETORNO"), c.arg(5)},
             {QStringLiteral("MENSAGEM"), c.arg(6)},
             {QStringLiteral("RESOLVE"), c.arg(7)}});
      }));
}

}  // namespace zorda::database::standins
