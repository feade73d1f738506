// The recipient-manifest package (ZORDA_FIS.PKG_MDE) as the inbound invoice close calls it.
// - FN_SITUACAO_CHAVE(codigo_empresa, tipo_consulta, chave): the key's situation at the tax authority as
//   the last consultation stored it: ZORDA_FIS.MDE_CONSULTARETORNO.SITUACAO of the key (highest id), as
//   stored ("100|AUTORIZADA" style: a status code, "|", the situation); "217|NÃO LOCALIZADA" when the
//   key was never consulted.
// - MANIFESTO_MDE_INDIVIDUAL(tipo_manifesto, tipo_consulta, chave, codigo_empresa, justificativa): the
//   event sent for the key, recorded in ZORDA_NFE.HISTORICO_MANIFESTO (EVENTO the manifest type, DATA
//   SYSDATE). Runs in the caller's transaction.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

void registerZordaFisPkgMde(ora::Registry& registry) {
  registry.add(function(QStringLiteral("ZORDA_FIS.PKG_MDE.FN_SITUACAO_CHAVE"),
                        {in(QStringLiteral("P_CODIGO_EMPRESA"), ora::OraType::number()),
                         in(QStringLiteral("P_TIPO_CONSULTA"), ora::OraType::varchar2(10)),
                         in(QStringLiteral("P_CHAVE"), ora::OraType::varchar2(44))},
                        ora::OraType::varchar2(200), [](ora::CallContext& c) {
                          const ora::Value v = queryValue(
                              c.session,
                              QStringLiteral("SELECT SITUACAO FROM ZORDA_FIS.MDE_CONSULTARETORNO WHERE CHAVE = :C"
                                             " ORDER BY ID_MDE_CONSULTARETORNO DESC"),
                              {{QStringLiteral("C"), c.arg(2)}});
                          c.result = v.isNull() ? ora::Value::text(QStringLiteral("217|NÃO LOCALIZADA")) : v;
                        }));
  registry.add(procedure(QStringLiteral("ZORDA_FIS.PKG_MDE.MANIFESTO_MDE_INDIVIDUAL"),
                         {in(QStringLiteral("P_TIPO_MANIFESTO"), ora::OraType::varchar2(2)),
                          in(QStringLiteral("P_TIPO_CONSULTA"), ora::OraType::varchar2(10)),
                          in(QStringLiteral("P_CHAVE"), ora::OraType::varchar2(44)),
                          in(QStringLiteral("P_CODIGO_EMPRESA"), ora::OraType::number()),
                          in(QStringLiteral("P_JUSTIFICATIVA"), ora::OraType::varchar2(255))},
                         [](ora::CallContext& c) {
                           c.session.execute(
                               QStringLiteral("INSERT INTO ZORDA_NFE.HISTORICO_MANIFESTO (ID_HISTORICO_MANIFESTO, CHAVE_ACESSO,"
                                              " EVENTO, CODIGO_EMPRESA, DATA, JUSTIFICATIVA) VALUES"
                                              " (ZORDA_NFE.SQ_HISTORICO_MANIFESTO.NEXTVAL, :C, :T, :E, SYSDATE, :J)"),
                               {{QStringLiteral("C"), c.arg(2)},
                                {QStringLiteral("T"), c.arg(0)},
                                {QStringLiteral("E"), c.arg(3)},
                                {QStringLiteral("J"), c.arg(4)}});
                         }));
}

}  // namespace zorda::database::standins
